// The Understudy: two actions a round whose rhythm a lost action shifts, moves and spells by the stage of its wear,
// a look that steps through every stage one blow passes, narration that waits for its marks, cats that only replace
// fallen ones, blows that ignore the multi-hit option, and its fall.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_stage.h"
#include "clips/spell_mc.h"
#include "foes/foe_watching.h"
#include "formations/formation.h"
#include "progress/medals.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"

namespace vm {
namespace {

const Wave kAlone{{"Underlegs", 0, 820, 330}};
const Wave kWithCats{{"CatWarrior", 1, 690, 220}, {"Underlegs", 1, 840, 330}, {"CatWarrior", 1, 740, 405}};

// Health that the boss's marks read as exactly this many whole percents below full (they count from 1, so 89 reads as
// 90 and is not yet below 90).
void setPercent(Foe& foe, int percent) {
    foe.realHP = static_cast<int>(std::ceil(percent / 100.0 * foe.maxHP));
}

void forgetTheNarration() {
    for (BanterLine& line : Text::snowflake.lines()) line.spoken = false;
}

int actionsIn(const std::vector<std::string>& actions) {
    return static_cast<int>(std::ranges::count_if(actions, [](const std::string& action) {
        return action.starts_with("attack") || action.starts_with("magic");
    }));
}

// How many actions it takes in each of these rounds, stunned in those marked.
std::vector<int> actionsPerRound(FoeBout& bout, const std::vector<bool>& stunned) {
    std::vector<int> perRound;
    int before = 0;
    for (const bool stun : stunned) {
        Foe& boss = bout.foe();
        boss.realHP = boss.maxHP;
        boss.status[Status::STUN] = stun ? 1 : 0;
        bout.passRound();
        const int now = actionsIn(bout.actionsOf("Underlegs"));
        perRound.push_back(now - before);
        before = now;
    }
    return perRound;
}

TEST(Underlegs, ActsTwiceARoundAndAStunnedRoundLeavesTheRhythmAlone) {
    FoeBout bout;
    bout.fight(kAlone);
    EXPECT_EQ(actionsPerRound(bout, {false, false, true, false}), (std::vector{2, 2, 0, 2}));
}

// The engine calls it again while it keeps its turn; a stun after the first action means that the next round opens on
// its second, and the round after has two again.
TEST(Underlegs, AnActionLostBetweenTwoShiftsItsRhythm) {
    FoeBout bout;
    bout.fight(kAlone);
    Foe& boss = bout.foe();
    const auto turn = [&] {
        stage().run([&] {
            boss.animate("stand");
            boss.takeTurn();
        });
        return boss.turnTaken;
    };
    EXPECT_FALSE(turn()) << "the first action of the battle keeps the turn";
    boss.turnTaken = false;  // stunned before its second: the round ends, and the next begins
    EXPECT_TRUE(turn()) << "the next round opens on its second action";
    boss.turnTaken = false;
    EXPECT_FALSE(turn());
    EXPECT_TRUE(turn());
    bout.settle();
}

TEST(Underlegs, PicksItsMovesByTheStageOfItsWear) {
    const struct {
        double health;
        Actions expected;
    } cases[] = {
        {1, {"attack1", "magic1"}},   {0.795, {"attack1", "magic1"}}, {0.7, {"magic1", "attack2"}},
        {0.6, {"attack2", "magic2"}}, {0.45, {"magic2", "attack3"}},  {0.3, {"attack3", "magic2"}},
    };
    FoeBout bout;
    for (const auto& [health, expected] : cases) {
        bout.fight(kAlone);
        EXPECT_EQ(turnsOf(bout, bout.foe(), {}, health), expected) << "at " << health;
    }

    // Meek enough to spare heroes who are all loved, it has nobody to throw at, and the throw becomes a kick.
    bout.fight(kAlone);
    Debug::instantCapture = true;
    for (Player* hero : Battle::players) hero->status[Status::LOVED] = 3;
    EXPECT_EQ(turnsOf(bout, bout.foe(), {}, 1), Actions{"attack1"});
    Debug::instantCapture = false;
}

// The spell clips that its storm starts, over many casts.
Actions stormsAt(FoeBout& bout, int percent, bool withTarget = true) {
    Actions spells;
    Foe& boss = bout.foe();
    for (int cast = 0; cast < 80; ++cast) {
        setPercent(boss, percent);
        stage().run([&] {
            Battle::action.caster = &boss;
            Battle::action.target = withTarget ? Battle::randomPlayer() : nullptr;
            boss.perform("magic2");
            for (const Ref<Clip>& child : Battle::stage->children()) {
                if (const auto* spell = dynamic_cast<const SpellMC*>(child.get())) spells.insert(spell->script().name);
            }
        });
        bout.settle();
    }
    return spells;
}

TEST(Underlegs, WidensItsStormBelowForty) {
    FoeBout bout;
    bout.fight(kAlone);
    EXPECT_EQ(stormsAt(bout, 39), (Actions{"PixelFork", "PixelSwords"})) << "39 reads as 40";
    EXPECT_EQ(stormsAt(bout, 38), (Actions{"PixelFish", "PixelFork", "PixelRiceball", "PixelSwords"}));
    EXPECT_EQ(stormsAt(bout, 39, false), Actions{"PixelSwords"}) << "the fork needs somebody to stick";
}

TEST(Underlegs, WithTheCatsAboutReplacesOnlyAFallenOne) {
    FoeBout bout;
    Options::altFoes = true;
    bout.fight(kWithCats);
    Foe& boss = bout.foe(1);
    const auto storm = [&] {
        stage().run([&] {
            Battle::action.caster = &boss;
            boss.perform("magic2");
        });
        bout.settle();
    };
    storm();
    EXPECT_EQ(Battle::foeCount(), 3) << "both cats stand: nobody is called";
    bout.strike(bout.foe(2), 2);
    bout.settle();
    ASSERT_EQ(Battle::foeCount(), 2);
    storm();
    EXPECT_EQ(Battle::foeCount(), 3);
    EXPECT_TRUE(bout.foe(2).className().starts_with("Cat")) << bout.foe(2).className();
    EXPECT_EQ(bout.foe(2).level, boss.level) << "at its own level";
    Options::altFoes = false;
}

TEST(Underlegs, KicksAFixedNumberOfTimesWhateverTheMultiHitOption) {
    const std::pair<std::string_view, int> cases[] = {{"attack1", 1}, {"attack2", 3}, {"attack3", 6}};
    FoeBout bout;
    for (const auto& [action, kicks] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight(kAlone);
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, kicks) << action << (multihits ? " with multi-hits" : "");
            EXPECT_EQ(tally.finalBlows, 1) << action;
        }
    }
    Options::multihits = false;
}

// Only on the hard difficulties does a kick stagger, and the six kicks always do there.
TEST(Underlegs, StaggersOnlyOnTheHardDifficulties) {
    FoeBout bout;
    for (const bool hard : {false, true}) {
        bout.fight(kAlone);
        for (Player* hero : Battle::players) {
            hero->evade = 0.001;
            hero->dispelAll();
        }
        bout.foe().isHard = hard;
        play(bout, bout.foe(), "attack3");
        const auto staggered =
            std::ranges::count_if(Battle::players, [](const Player* hero) { return hero->has(Status::STAGGER); });
        EXPECT_EQ(staggered, hard ? 1 : 0) << (hard ? "hard" : "normal");
    }
}

// The counter plays its kick, and the kick goes to whoever is nearest, not only to the one who struck.
TEST(Underlegs, CountersWithAKickAtAnyHero) {
    FoeBout bout;
    bout.fight(kAlone);
    Foe& boss = bout.foe();
    Player& striker = *Battle::players.front();
    std::set<const Player*> kicked;
    for (Player* hero : Battle::players) {
        hero->evade = 0.001;
        hero->onHit = [&kicked, hero] { kicked.insert(hero); };
    }
    for (int counter = 0; counter < 30; ++counter) {
        boss.lastAttacker = &striker;
        stage().run([&] { boss.counter2(); });
        EXPECT_EQ(boss.graphic->lastAnim, "attack1");
        bout.settle();
    }
    for (Player* hero : Battle::players) hero->onHit = nullptr;
    EXPECT_GT(kicked.size(), 1u);
}

// It is never offered surrender, but one forced on it ends with it gone: not unseen on the stage, giving up again and
// again.
TEST(Underlegs, LeavesForGoodIfItEverSurrenders) {
    FoeBout bout;
    bout.fight({"SlimeWater", "Underlegs"});
    Foe& boss = bout.foe(1);
    boss.status[Status::SURRENDER] = Status::MAX_STACKS;
    bout.passRound();
    EXPECT_TRUE(boss.gone);
}

TEST(Underlegs, OneBlowStepsItsLookThroughEveryStageItPasses) {
    FoeBout bout;
    bout.fight(kAlone);
    Foe& boss = bout.foe();
    boss.realHP = toInt(0.9 * boss.maxHP);
    bout.strike(boss, 0.6);
    EXPECT_EQ(boss.skin, 5);
    EXPECT_EQ(boss.graphic->skin, 5);
    EXPECT_EQ(boss.clip()->skin, 5) << "the hit's own clip";

    // Without idle animations a hit is only a flash, and the look waits for the fall.
    Options::idleFoes = false;
    bout.fight(kAlone);
    bout.strike(bout.foe(), 0.7);
    EXPECT_EQ(bout.foe().skin, 1);
    Options::idleFoes = true;
}

// The step its narration has reached after some turns at this health, each turn's words read before the next.
int narratedAt(FoeBout& bout, int percent) {
    Foe& boss = bout.foe();
    for (int turn = 0; turn < 16; ++turn) {
        setPercent(boss, percent);
        stage().run([&] {
            boss.animate("stand");
            boss.takeTurn();
        });
        bout.settle();
    }
    return boss.textCount;
}

// Its name and a bow whatever its health; then it waits for a scratch below 90 and tells the rest below 80.
TEST(Underlegs, NarratesOnlyOnceItsMarksArePassed) {
    const std::pair<int, int> cases[] = {{100, 4}, {89, 4}, {88, 5}, {79, 5}, {78, 12}};
    FoeBout bout;
    for (const auto& [health, reached] : cases) {
        forgetTheNarration();
        bout.fight(kAlone);
        EXPECT_EQ(narratedAt(bout, health), reached) << "at " << health;
    }

    // The first word is the heroes'; while neither who could say it can, the narration does not begin.
    forgetTheNarration();
    bout.fight(kAlone);
    for (Player* hero : Battle::players) {
        if (hero->playerNo == 1 || hero->playerNo == 2) {
            hero->realHP = 0;
            hero->dead = true;
        }
    }
    EXPECT_EQ(narratedAt(bout, 50), 2);
}

TEST(Underlegs, ItsFallIsRecordedAndSuperbossesDoNotStrengthenIt) {
    Flags::UNDERLEGS_DEFEATED.quantity = 0;
    Medals::determination.unlocked = false;
    FoeBout bout;
    bout.fight(kAlone);
    const int plainHP = bout.foe().maxHP;

    Options::difficulty = Options::EPIC;  // its medal is one of those won only there
    bout.fight(kAlone);
    bout.strike(bout.foe(), 2);
    bout.settle();
    EXPECT_TRUE(bout.foe().dead);
    EXPECT_EQ(Flags::UNDERLEGS_DEFEATED.quantity, 1);
    EXPECT_TRUE(Medals::determination.unlocked);
    Options::difficulty = Options::NORMAL;

    // Its own fall, or any other superboss's, leaves the next one as it was; the paper battle does not.
    Flags::GLITCH_DEFEATED.quantity = 2;
    bout.fight(kAlone);
    EXPECT_EQ(bout.foe().maxHP, plainHP);
    Flags::PAPER_DEFEATED.quantity = 1;
    bout.fight(kAlone);
    EXPECT_EQ(bout.foe().maxHP, toInt(plainHP * 1.01));
    Flags::PAPER_DEFEATED.quantity = Flags::GLITCH_DEFEATED.quantity = Flags::UNDERLEGS_DEFEATED.quantity = 0;
}

}  // namespace
}  // namespace vm
