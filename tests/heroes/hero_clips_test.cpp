/*
 * Plays the heroes' clips one at a time and checks on which frames they call their moves and what
 * they leave behind. A HeroRehearsal sets up one hero in a role; play() runs an action and tells
 * whether it came to its end, and the moves called on the way are gathered as text such as
 * "magic4@25 defend@12". Tests that need finer timing start a clip with animate() and step the
 * frames themselves. Options, flags and the quest number are static, so the tests set what they
 * depend on after building the rehearsal and before playing.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "battle_screen/frame.h"
#include "capture/catching.h"
#include "clips/heroes/gear_sounds.h"
#include "clips/heroes/hero_figure.h"
#include "clips/heroes/outfit.h"
#include "harness/hero_rehearsal.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

using namespace Hero;
using dev::HeroRehearsal;
using Role = HeroRehearsal::Role;

// Looks the figure up in the clip that is active now. Another action may bring another clip with
// its own figure, so call this again after playing something instead of keeping the reference.
const HeroFigure& figureOf(const HeroRehearsal& rehearsal) {
    return *rehearsal.figure().activeMC->child("figure").as<HeroFigure>();
}

// A move is written as its name, "@" and its frame. A "?" after it marks a hit that is not the
// last of its attack. An empty string means that the clip must call no move at all.
TEST(HeroClips, CallTheirMovesOnTheirFrames) {
    const struct {
        int hero;
        Role role;
        const char* action;
        bool multihits;
        const char* moves;
    } cases[] = {
        {DRAVIK, Role::Hero, "attack3", false,
         "attack3(1)@24? attack3(1)@43? attack3(1)@51? attack3(1)@61? attack3(1)@68? attack3(2)@85"},
        {DRAVIK, Role::Double, "attack1", false, "attack1@24 bonusSpell@27 attack1b@45"},
        {DRAVIK, Role::Double, "magic4", false, "magic4@25 defend@12"},
        {DRAVIK, Role::Summon, "magic2", false, "effect@26"},
        {LIRIEN, Role::Hero, "magic5", false, "castSpell@29"},
        {LIRIEN, Role::StoryFoe, "magic5", false, "magic4@29"},
        {LIRIEN, Role::StoryFoe, "attack1", false, "attack1@23"},
        {LIRIEN, Role::Double, "magic4", false, "magic4@27 magic1@39"},
        {LIRIEN, Role::Summon, "magic4", false, ""},
        {TOVREK, Role::StoryFoe, "attack4", false, "attack4@16? attack4@24"},
        {TOVREK, Role::Double, "attack4", false, "attack4@16 attack4b@19 attack4@24"},
        {TOVREK, Role::Double, "special1", true, "hyperbeam@114? hyperbeam@117? hyperbeam@120"},
        {TOVREK, Role::Double, "special3", false, "special3@30? special3@40"},
        {MIRETH, Role::Double, "equip", false, "equip1@14 defend1@16"},
        {MIRETH, Role::Summon, "defend", false, ""},
        {WHISKETT, Role::Hero, "attack2", false, "attack2@23? attack2@37"},
        {WHISKETT, Role::Hero, "attack2", true, "attack2@23? attack2@29? attack2@33? attack2@37"},
        {WHISKETT, Role::Hero, "defend", false, "defend@66"},
        {WHISKETT, Role::Double, "defend", false, "defend2@66"},
        {WHISKETT, Role::Double, "special3", false, "special3@54"},
        {WHISKETT, Role::Double, "special3", true, "special3@48? special3@51? special3@54? special3@57"},
    };
    for (const auto& row : cases) {
        HeroRehearsal rehearsal(row.hero, row.role);
        // Static, so each row sets it anew. It decides how often some attacks land: the double's
        // special3 hits once on frame 54 without it, and on 48, 51, 54 and 57 with it.
        Options::multihits = row.multihits;
        EXPECT_TRUE(rehearsal.play(row.action)) << prefix(row.hero) << row.action;
        EXPECT_EQ(rehearsal.moves, row.moves) << prefix(row.hero) << row.action;
    }
}

// The same action gives two results, depending on the CHARGE status. Without it the clip calls
// charge on frame 57 and does not fire; with it the beam comes on frame 114 and the status is used
// up. The second expectation holds one move alone, so play() begins a new record each time.
TEST(HeroClips, TheBeamChargesOneTurnAndFiresTheNext) {
    HeroRehearsal rehearsal(TOVREK, Role::Hero);
    ASSERT_TRUE(rehearsal.play("special1"));
    EXPECT_EQ(rehearsal.moves, "charge@57");
    // Set by hand, so the second play finds the fighter charged whatever the first one left.
    rehearsal.fighter().status[Status::CHARGE] = 3;
    ASSERT_TRUE(rehearsal.play("special1"));
    EXPECT_EQ(rehearsal.moves, "hyperbeam@114");
    EXPECT_FALSE(rehearsal.fighter().has(Status::CHARGE));
}

TEST(HeroClips, TheDanceCutsAsOftenAsItsMovesAllowAndOnlyTheLastIsFinal) {
    for (const int extraCuts : {0, 1, 4}) {
        HeroRehearsal rehearsal(WHISKETT, Role::Hero, 1 + extraCuts);
        // Adds the extra cuts to the running clip at its first move. std::exchange leaves 0 in the
        // lambda's own copy, so later moves add nothing; changing that copy is why the lambda is
        // mutable.
        rehearsal.onMove = [&, unspent = extraCuts](std::string_view) mutable {
            rehearsal.figure().activeMC->cuts += std::exchange(unspent, 0);
        };
        ASSERT_TRUE(rehearsal.play("attack5"));
        // The dance has three cuts of its own. With 4 extra it makes 7 moves, 6 of them marked
        // "?", and the one without the mark must come last.
        EXPECT_EQ(std::ranges::count(rehearsal.moves, '@'), 3 + extraCuts) << rehearsal.moves;
        EXPECT_EQ(std::ranges::count(rehearsal.moves, '?'), 2 + extraCuts) << rehearsal.moves;
        EXPECT_FALSE(rehearsal.moves.ends_with('?'));
    }
}

TEST(HeroClips, MirethsFallIsABossWinOnlyWhenSheIsTheFoe) {
    // Difficulty is the same in both passes, so the role alone decides the outcome. The hero goes
    // first, so a medal unlocked for the foe cannot carry over into that pass.
    for (const Role role : {Role::Hero, Role::StoryFoe}) {
        HeroRehearsal rehearsal(MIRETH, role);
        Options::difficulty = Options::EPIC;
        Catching::bossDefeated = false;
        ASSERT_TRUE(rehearsal.play("die"));
        EXPECT_EQ(Medals::firewood.unlocked, role == Role::StoryFoe);
        EXPECT_EQ(Catching::bossDefeated, role == Role::StoryFoe);
    }
}

TEST(HeroClips, MirethLeavesForGoodOnlyIfSheHasGivenUp) {
    HeroRehearsal rehearsal(MIRETH, Role::StoryFoe);
    Options::difficulty = Options::EPIC;
    // Without SURRENDER the clip does not run to its end: play() returns false and she stays in
    // the fight.
    EXPECT_FALSE(rehearsal.play("flee"));
    EXPECT_FALSE(rehearsal.fighter().dead);
    ASSERT_TRUE(rehearsal.play("intro"));
    rehearsal.fighter().status[Status::SURRENDER] = 1;
    EXPECT_TRUE(rehearsal.play("flee"));
    EXPECT_TRUE(Medals::firewood.unlocked);
}

// Flags are found by hero number less one. For hero 3 they must read 0, 0, 1, 0, 0, which also
// requires that a new rehearsal starts with the flags of the earlier doubles back at zero.
TEST(HeroClips, BeatenDoublesSetTheirFlagsAndLeaveNothingToSee) {
    const std::array flags{&Flags::EVIL_DRAVIK_DEFEATED, &Flags::EVIL_LIRZ_DEFEATED, &Flags::EVIL_TOVREK_DEFEATED,
                           &Flags::EVIL_MIRETH_DEFEATED, &Flags::EVIL_WHISKETT_DEFEATED};
    for (const int hero : ALL) {
        HeroRehearsal rehearsal(hero, Role::Double);
        EXPECT_TRUE(figureOf(rehearsal).outfit().evilDouble) << "the stand clip forgot the entrance's marks";
        ASSERT_TRUE(rehearsal.play("die2"));
        for (const int other : ALL) EXPECT_EQ(flags[other - 1]->quantity, other == hero);
        // Empty bounds mean that nothing of the figure is drawn any more once the clip is over.
        EXPECT_TRUE(figureOf(rehearsal).bounds().empty()) << prefix(hero);
    }
}

TEST(HeroClips, TheDyingCatsAuraShakesTheStage) {
    HeroRehearsal rehearsal(WHISKETT, Role::Double);
    Options::screenShake = true;
    stage().run([&] {
        // The shake is a clip inside the Frame, so one must be on the stage before the dying clip
        // plays.
        if (!Game::frame) stage().root().add<Frame>().start();
        rehearsal.fighter().animate("die2");
    });
    rehearsal.step(20);
    // After 20 steps the shake still rests. Its frame is kept and compared 7 steps later, when it
    // must have moved on.
    const int atRest = Game::frame.as<Frame>()->shake->currentFrame();
    rehearsal.step(7);
    EXPECT_NE(Game::frame.as<Frame>()->shake->currentFrame(), atRest);
}

TEST(HeroClips, TovreksDoubleWaitsForQuietBeforeItBlowsUp) {
    HeroRehearsal rehearsal(TOVREK, Role::Double);
    // Another figure holds a pose, still busy, as a hero does while a limit break plays.
    TargetMC& bystander = *Battle::foes.front()->clip();
    // A stopped clip does not play on, so busy stays as the test sets it.
    stage().run([&] { bystander.stop(); });
    bystander.busy = true;
    EXPECT_FALSE(rehearsal.play("die2"));
    EXPECT_EQ(rehearsal.moves, "");
    EXPECT_FALSE(rehearsal.fighter().dead);
    bystander.busy = false;
    // With the bystander quiet, the waiting clip goes on by itself without being played again. The
    // limit of 400 steps leaves room for the explosion on frame 129 and keeps a stuck clip from
    // looping forever.
    EXPECT_TRUE(rehearsal.stepUntil([&] { return !rehearsal.figure().activeMC->busy; }, 400));
    EXPECT_EQ(rehearsal.moves, "deathExplosion@129");
    EXPECT_TRUE(rehearsal.fighter().dead);
}

// The foe is dressed for that point of the story; what goes by the hero's own row still finds what she wears, until
// she puts her gear on again.
TEST(HeroClips, AStoryFoeWearsTheStorysGearInTheFirstQuestOnly) {
    HeroRehearsal rehearsal(MIRETH, Role::StoryFoe);
    Player& mireth = *Players::player4;
    mireth.hat = &Equips::catears;
    mireth.weapon = &Equips::thestinger;
    // Brings the looks in line with the gear just assigned; changing hat and weapon alone does not
    // do that.
    mireth.setEquipGraphics();

    SaveData::questNo = 1;
    ASSERT_TRUE(rehearsal.play("intro"));
    EXPECT_EQ(figureOf(rehearsal).outfit().hat.key, "orangebauble");
    EXPECT_FALSE(figureOf(rehearsal).outfit().evilDouble);
    // The intro must put a new row into Players::equips instead of writing into the shared one.
    // Otherwise P4equips would show the story's hat too, and the sound of her own bow would be
    // lost.
    EXPECT_FALSE(Players::P4equips.sameRowAs(Players::equips[MIRETH]));
    EXPECT_EQ(Players::P4equips[kHatLook], Equips::catears.skin);
    EXPECT_EQ(weaponSoundOf(MIRETH, false), "bowBuzz");

    mireth.setEquipGraphics();
    EXPECT_TRUE(Players::P4equips.sameRowAs(Players::equips[MIRETH]));
    EXPECT_EQ(outfitOf(MIRETH).hat.key, "catears");

    // A second replacement leaves the joined row alone too.
    ASSERT_TRUE(rehearsal.play("intro"));
    EXPECT_EQ(figureOf(rehearsal).outfit().hat.key, "orangebauble");
    EXPECT_EQ(Players::P4equips[kHatLook], Equips::catears.skin);

    // Her own gear goes back on before the quest changes, so the last intro starts from the joined
    // row and must leave it as it is.
    mireth.setEquipGraphics();
    SaveData::questNo = 2;
    ASSERT_TRUE(rehearsal.play("intro"));
    EXPECT_EQ(figureOf(rehearsal).outfit().hat.key, "catears");
    EXPECT_EQ(figureOf(rehearsal).outfit().weapon.key, "thestinger");
}

// The weapon changes before the clip starts, yet the figure shows the old one for 18 steps and the
// new one from the 19th.
TEST(HeroClips, NewGearShowsFromTheMiddleOfTheEquipClip) {
    HeroRehearsal rehearsal(LIRIEN, Role::Hero);
    rehearsal.fighter().asPlayer()->weapon = &Equips::oakstaff;
    stage().run([&] { rehearsal.fighter().animate("equip"); });
    rehearsal.step(18);
    EXPECT_EQ(figureOf(rehearsal).outfit().weapon.key, "darktooth");
    rehearsal.step();
    EXPECT_EQ(figureOf(rehearsal).outfit().weapon.key, "oakstaff");
}

// With either idle option off these are only a flash and a sound, so nothing that the battle needs may happen in them.
TEST(HeroClips, LightReactionsAreOnlyAFlashWithEitherIdleOptionOff) {
    // One option is off in each pass, which shows that either alone is enough.
    for (const auto& [players, foes] : {std::pair(false, true), std::pair(true, false)}) {
        HeroRehearsal rehearsal(DRAVIK, Role::Hero);
        Options::idlePlayers = players;
        Options::idleFoes = foes;
        for (const char* action : {"hit1", "hit2", "evade", "defhit", "hit3", "freeze"}) {
            rehearsal.figure().animate("stand");
            rehearsal.step(2);
            // hit3 and freeze still get a clip of their own; the other reactions must leave the
            // stand clip running.
            const bool built = action == std::string_view("hit3") || action == std::string_view("freeze");
            rehearsal.figure().animate(action);
            EXPECT_EQ(rehearsal.figure().activeMC->script().action, built ? action : "stand") << action;
            // Lets the reaction run out before the next one is tried.
            rehearsal.step(40);
        }
        Options::idlePlayers = Options::idleFoes = true;
    }

    using script::Names;
    std::vector<std::string> found;
    // Looks through the scripts themselves, since a step in a clip that is skipped would silently
    // not happen. Offending steps are gathered first, so a failure lists them all with clip and
    // frame.
    for (const ClipScript* clip : allClipScripts()) {
        if (clip->kind != ClipKind::HERO) continue;
        const std::string& action = clip->action;
        if (action != "hit1" && action != "evade" && action != "evade2" && action != "defhit") continue;
        clip->forEachStep([&](int frame, const script::StepData& step) {
            if (step.names == Names::MOVE || step.names == Names::HIT_FUNCTION || step.names == Names::SUMMON_EFFECT ||
                step.names == Names::ACTION || step.names == Names::SKILL)
                found.push_back(fmt::format("{} {}: {}", clip->name, frame, step.name));
        });
    }
    EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

}  // namespace
}  // namespace vm
