// The gigalith: the element it feels and the rhythm of its changes, the answer it queues for every blow, and its
// fall, which halves it for good.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

// The gigalith is fought with no companion, so every action and queued answer seen belongs to it.
const Wave kAlone{{"BossGigalith", 0, 762, 377}};

// The first actions of its next turns, each played out with the free action that follows a change, while it keeps
// these statuses.
std::vector<std::string> nextActions(FoeBout& bout, Foe& stone, int turns, const std::vector<Status>& statuses = {}) {
    std::vector<std::string> actions;
    for (int turn = 0; turn < turns; ++turn) {
        // Renewed before each turn, since statuses wear off and a change of element clears them.
        for (const Status status : statuses) stone.status[status] = 3;
        stage().run([&] {
            stone.animate("stand");
            stone.takeTurn();
        });
        // Read before the bout settles, while the clip that the turn began with is still the
        // latest.
        actions.push_back(stone.graphic->lastAnim);
        bout.settle();
        // After a change the turn is not yet marked as taken. The free action is played here and
        // left out of the list, so that one entry stands for one turn.
        if (!stone.turnTaken) {
            stage().run([&] { stone.takeTurn(); });
            bout.settle();
        }
        // Answers queued in this turn must not spill over into the next.
        Battle::counterStack.clear();
    }
    return actions;
}

int shiftsIn(const std::vector<std::string>& actions) {
    return static_cast<int>(std::ranges::count(actions, "magic3"));
}

TEST(Gigalith, ChangesItsElementOnTheSixthActionThenEveryFifth) {
    FoeBout bout;
    bout.fight(kAlone);
    Foe& stone = bout.foe();
    const std::vector<std::string> actions = nextActions(bout, stone, 16);
    for (int turn = 0; turn < 16; ++turn) {
        // Counted from 0, turns 5, 10 and 15 are the sixth, eleventh and sixteenth: a wait of six,
        // then five each time.
        EXPECT_EQ(actions[turn] == "magic3", turn == 5 || turn == 10 || turn == 15) << "turn " << turn + 1;
    }
}

TEST(Gigalith, WearingStatusesBringTheChangeSooner) {
    const struct {
        std::vector<Status> statuses;
        int firstShift;  // counted from 1
    } cases[] = {
        {{Status::SYPHON}, 1},
        {{Status::CURSE, Status::WEAKEN, Status::TIRED}, 3},
        {{Status::CURSE}, 4},
    };
    for (const auto& [statuses, firstShift] : cases) {
        FoeBout bout;
        bout.fight(kAlone);
        Foe& stone = bout.foe();
        // Exactly firstShift turns are played. One change among them, and that one last, proves
        // that none came earlier. Without statuses it would take six.
        const std::vector<std::string> actions = nextActions(bout, stone, firstShift, statuses);
        EXPECT_EQ(shiftsIn(actions), 1) << statuses.size() << " statuses";
        EXPECT_EQ(actions.back(), "magic3") << statuses.size() << " statuses";
        // The statuses were renewed just before the last turn, so it is the change itself that has
        // removed them.
        EXPECT_FALSE(stone.has(Status::SYPHON));
        EXPECT_FALSE(stone.has(Status::CURSE));
    }
}

// One element hurts four times over and the rest glance off, heal it on hard, or heal it fully with the extra
// resistance; outside the last battle it starts neutral.
TEST(Gigalith, FeelsOneElementInTheLastBattle) {
    const struct {
        int event;
        bool hard, extra;
        double others;
    } cases[] = {
        {Flags::FINAL_BOSS, false, false, 0},
        {Flags::FINAL_BOSS, true, false, -0.5},
        {Flags::FINAL_BOSS, false, true, -1},
        {Flags::NONE, false, false, 1},
    };
    for (const auto& [event, hard, extra, others] : cases) {
        FoeBout bout;
        Flags::battleEvent = event;
        Options::difficulty = hard ? Options::HARD : Options::NORMAL;
        Options::extraFoeResistance = extra;
        bout.fight(kAlone);
        const Foe& stone = bout.foe();
        int weak = 0, glancing = 0;
        for (const Element element : Element::ELEMENTS) {
            weak += stone.getResistance(element) == 4;
            glancing += stone.getResistance(element) == others;
        }
        // In the last battle the ten elements split into one at 4 and nine at the value in others.
        // Elsewhere all ten stand at 1 and none is weak.
        EXPECT_EQ(weak, event == Flags::FINAL_BOSS ? 1 : 0) << event << hard << extra;
        EXPECT_EQ(glancing, event == Flags::FINAL_BOSS ? 9 : 10) << event << hard << extra;
        // These settings are global, so each row puts them back for whatever runs next.
        Flags::battleEvent = Flags::NONE;
        Options::difficulty = Options::NORMAL;
        Options::extraFoeResistance = false;
    }
}

TEST(Gigalith, QueuesOneAnswerHoweverOftenItIsStruck) {
    FoeBout bout;
    bout.fight(kAlone);
    Foe& stone = bout.foe();
    stage().run([&] {
        Battle::counterStack.clear();
        for (int blow = 0; blow < 3; ++blow) {
            // onHit is called by hand without a real blow, so the damage it answers is set first.
            stone.lastAmount = 100;
            stone.onHit();
        }
    });
    EXPECT_EQ(std::ranges::count(Battle::counterStack, &stone), 1);
    stage().run([&] {
        Battle::counterStack.clear();
        // Raised around this one call only; the stack was emptied just before, so any entry would
        // come from it.
        Battle::autoSpellFlag = true;
        stone.onHit();
        Battle::autoSpellFlag = false;
    });
    EXPECT_TRUE(Battle::counterStack.empty()) << "a piece of gear's spell is not answered";
}

TEST(Gigalith, FallsForGoodAndComesBackAtHalfItsStrength) {
    // An earlier fall would halve this first gigalith too, and whole must be its full health. The
    // flag is cleared again at the end for the same reason.
    Flags::GIGALITH_DEFEATED.quantity = 0;
    FoeBout bout;
    bout.fight(kAlone);
    const int whole = bout.foe().maxHP;
    bout.strike(bout.foe(), 2);
    bout.settle();
    EXPECT_TRUE(bout.foe().dead);
    EXPECT_EQ(Flags::GIGALITH_DEFEATED.quantity, 1);
    EXPECT_TRUE(Battle::counterStack.empty());

    bout.fight(kAlone);
    // With a whole of 10000 the second one must have between 4900 and 5100.
    EXPECT_NEAR(bout.foe().maxHP, whole / 2.0, whole * 0.01);
    Flags::GIGALITH_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
