// Battles fought by the rules, the foes and the clips alone. This program links no battle screen, no menu, no map and
// no title, so a rule that reaches past BattleView for what it shows does not link here.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "capture/summons.h"
#include "clips/target_mc.h"
#include "formations/formation.h"
#include "harness/headless.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/save_data.h"
#include "runtime/fault.h"
#include "runtime/numbers.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "text/text.h"

namespace vm {
namespace {

// Satisfies the StatusRow interface without drawing anything; CountingView::addStatusRow puts one
// on the stage for each row the battle asks for.
class QuietRow : public StatusRow {
public:
    void update(const Target&) override { ++updates; }
    void removeAll() override {}

    int updates = 0;
};

// Keeps the timing of the screen's flasher, which hands the clip back at the end of each section.
class QuietFlasher : public Flasher {
public:
    // Starts stopped, so none of the 60 frames run until something plays it.
    QuietFlasher() {
        setLength(60);
        stop();
    }

protected:
    void runFrame(int frame) override {
        // Sections end at frames 20, 40 and 60. The flasher comes to rest before the clip is told
        // to ministand, and the temporary Ref keeps the call on that clip whatever happens to MC
        // meanwhile.
        if (MC && frame % 20 == 0) {
            gotoAndStop(kRest);
            Ref(MC)->ministand();
        }
    }
};

// Shows nothing, and counts what it is asked to show. A hero's turn opens as on the battle screen and waits for the
// test to commit a command.
class CountingView : public BattleView {
public:
    // Tallies for the tests to compare; a newly made view starts them all at zero.
    int turns = 0, numbers = 0, rows = 0, backgrounds = 0, victories = 0;
    std::vector<std::string> transitions;

    // Opens a hero's turn without a menu. turnStarted is the signal that fight() waits for and
    // strike() clears; the skill of the last turn is dropped, so nothing is chosen until the test
    // commits a command.
    void startTurn() override {
        Player& hero = *Battle::currentPlayer;
        turnStarted = true;
        Battle::multiSpell = -1;
        selectedSkill = nullptr;
        Battle::action.caster = &hero;
        hero.startTurn();
        ++turns;
    }
    void resetTurnTimer() override { timesUp = false; }
    void updatePlayerBars() override {}
    void updateFoeBars() override {}
    void updateWave() override {}
    // This and speechOpen answer false, so the view itself never makes the battle wait.
    bool isBusy() const override { return false; }
    bool speechOpen() const override { return false; }
    void showSpeech(std::string, int, int, int, std::string_view) override {}
    void showCaptured(Summon&) override {}
    void nameCatch(Summon&) override {}
    void dropItem(int, double, double) override {}
    void showVictory() override { ++victories; }
    void playTransition(std::string_view label) override { transitions.emplace_back(label); }
    void tearDown() override {}
    void displayDamage(int, int, Target&) override { ++numbers; }
    void displayStatus(Status, Target&) override { ++numbers; }
    void displayBuff(Stats, Target&, bool) override { ++numbers; }
    StatusRow& addStatusRow(Clip& stage) override {
        ++rows;
        return stage.add<QuietRow>();
    }
    Flasher& addFlasher() override { return add<QuietFlasher>(); }
    void createBackground(int, bool) override { ++backgrounds; }
    void changeBackground(int, bool) override { ++backgrounds; }
    void resetBackground() override {}
    void addFrame() override {}
    void shake(std::string_view) override {}
};

// The view that BattleView::maker built last. The battle asks for its view itself, so this handle
// is how the tests reach the counters and how fight() sees that a turn is open.
Ref<CountingView> view;

class HeadlessBattles : public testing::Test {
protected:
    // At most 36,000 frames for one battle, so a battle that never ends fails the test instead of
    // hanging it.
    static constexpr int kMostFrames = 30 * 60 * 20;

    dev::Headless host;

    // The member host exists before this body runs, so there is a stage to run on. The maker must
    // be in place before a battle begins. The game's state is static and outlives a test, so it is
    // set up anew here, with Battle last.
    HeadlessBattles() {
        BattleView::maker = [](Clip& screen) -> Ref<BattleView> {
            view = &screen.add<CountingView>();
            return view;
        };
        stage().run([] {
            Options::resetToDefaults();
            Global::resetToDefaults();
            Equips::init();
            Items::init();
            Cards::init();
            Players::init();
            Flags::init();
            Spells::init();
            Game::init();
            SaveData::init();
            Text::init();
            Summons::init();
            Weather::init();
            SetStrings::setAllStrings();
            Battle::reset();
        });
    }

    // Runs while host still exists, since members are destroyed after the body. A battle left
    // standing is torn down first; then the maker and the global handle are cleared, so no view is
    // held after its stage is gone.
    ~HeadlessBattles() override {
        stage().run([] {
            if (Battle::stage) Battle::teardown();
        });
        BattleView::maker = nullptr;
        view = nullptr;
    }

    // Puts heroes 1, 2 and 3 in the party, but levels, revives and refills all of PLAYERS.
    // setLevel takes the difference: a hero at 3 who should be at 4 gets 1. HP and MP are filled
    // afterwards, because a new level can change the maxima.
    void partyAt(int level) {
        Game::party.clear();
        for (int number : {1, 2, 3}) Game::party.push_back(&*Players::byNumber(number));
        for (Player* hero : Players::PLAYERS) {
            Debug::setLevel(level - toInt(hero->level), *hero);
            hero->dead = false;
            hero->realHP = hero->maxHP;
            hero->realMP = hero->maxMP;
        }
    }

    // Every hero strikes the first foe standing until the battle is over. Gives the number of commands.
    int fight(const Formation& formation) {
        stage().run([&] { Battle::begin(formation, 1); });
        int commands = 0;
        // If the cap is reached first, Battle::end is still false and won() reports no win.
        for (int frame = 0; frame < kMostFrames && !Battle::end; ++frame) {
            // A command waits until the turn is open and nothing is busy, so a strike does not cut
            // into a clip that is still playing.
            if (view->turnStarted && Battle::stage->checkBusy() == 0) {
                stage().run([] { strike(); });
                ++commands;
            }
            // The game's main loop does this each frame: the battle takes a step whenever nothing is busy.
            stage().run([] {
                if (Battle::stage) Battle::stage->checkBusy();
                SFX::enterFrame();
            });
            host.step();
        }
        return commands;
    }

    static void strike() {
        Player& hero = *Battle::currentPlayer;
        const auto standing = std::ranges::find_if(Battle::foes, [](const Foe* foe) { return !foe->dead; });
        // With no foe standing the turn stays open, and the next frame looks again.
        if (standing == Battle::foes.end()) return;
        Spell& blow = *hero.skillsLimit.at(0);
        view->selectedSkill = &blow;
        Battle::action.target = *standing;
        Global::element = hero.weapon->element;
        // Both marks change before the skill runs, so the loop in fight() does not commit a second
        // command for the same turn.
        hero.turnTaken = true;
        view->turnStarted = false;
        hero.useSkill(blow);
    }

    // A defeat sets Battle::end too, so a win also needs the list of foes to be empty.
    static bool won() { return Battle::end && Battle::foes.empty(); }
};

TEST_F(HeadlessBattles, PlainStrikesWinTheFirstBattlesOfTheJungle) {
    // The same party fights all three; partyAt revives and refills it before each battle, so
    // losses do not carry over.
    for (const auto& [name, level] : {std::pair{"jungle1", 3}, {"jungle4", 4}, {"jungle7", 6}}) {
        SCOPED_TRACE(name);
        partyAt(level);
        const Formation* formation = Battles::find(name);
        ASSERT_TRUE(formation);
        const int commands = fight(*formation);
        EXPECT_TRUE(won()) << "after " << commands << " commands, with the heroes down: " << Battle::playersDead();
        EXPECT_GT(commands, 0);
        EXPECT_EQ(view->victories, 1);
        // Blows struck by the foes add numbers as well, so the count may exceed the commands.
        EXPECT_GE(view->numbers, commands) << "every strike shows a number, a miss or a word";
        EXPECT_GE(view->rows, 3 + 1) << "every fighter has a status row";
        EXPECT_EQ(view->backgrounds, 1);
        // Clears this battle away before the next pass begins another; the menu must go with it.
        stage().run([] { Battle::teardown(); });
        EXPECT_FALSE(Battle::menu);
    }
}

// A defeat ends the battle just as a win does. What tells them apart is that foes remain,
// playersDead() holds and showVictory was never called.
TEST_F(HeadlessBattles, AHopelessPartyFallsAndTheViewPlaysTheEnd) {
    partyAt(1);
    const Formation* formation = Battles::find("boss1");
    ASSERT_TRUE(formation);
    fight(*formation);
    EXPECT_TRUE(Battle::end);
    EXPECT_FALSE(won());
    EXPECT_TRUE(Battle::playersDead());
    EXPECT_EQ(view->victories, 0);
    ASSERT_FALSE(view->transitions.empty());
    EXPECT_TRUE(view->transitions.back() == "gameover" || view->transitions.back() == "fadeout")
        << view->transitions.back();
}

}  // namespace
}  // namespace vm
