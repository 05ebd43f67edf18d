/*
 * Scripts two sets of clips, the short slashes and the longer skills, with small local functions
 * for what a single clip needs. Those functions change the clip or Battle::action.target on the
 * frame that runs them, so order counts: SushiCat strikes on 58 and picks its next foe on 59,
 * after the blow. Creator and Destroyer cue the part "cat" with "magic" and "magic2", which must
 * agree with the labels RidingCat sets.
 */
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

constexpr std::string_view kLines = "whiskettSkills";

// Does what onTarget(kBody) does and then turns the clip at random, so repeated cuts on one target
// need not look alike.
Cue slashOnTarget() {
    return at(1, init(TargetKind::ONE_ENEMY, kBody), randomizeRotation());
}

bool charmsEveryone() {
    return Battle::action.skill.spell() == &Spells::charm2;
}

Step awesMireth() {
    return when(inBattleEvent(Flags::MIRETH_BATTLE), say("mireth", 12));
}

// The sushi cat drops from the sky, bounces over three foes and two heroes, and leaves.

void startInTheSky(SpellMC& clip) {
    // Listed after onTarget on frame 1, so this 0 stands over whatever init() set.
    clip.y = 0;
}

void aimAtHeads(SpellMC& clip) {
    // Replaces the kBody given to init() on frame 1, well before the first approach on 52.
    clip.pointNumber = kHead;
}

// Runs on 59 and 70, each time just before approach(), so the new target is set before the clip
// sets off; the hits on 69 and 80 follow.
void pickFoe() {
    Battle::action.target = Battle::randomFoe();
}

// Chosen on 81 and afresh on 101, after the hit on 100, so the second choice goes by the heroes'
// state at that moment and may differ from the first.
void pickHurtHero() {
    Battle::action.target = Battle::mostDamagedPlayer(true);
}

void aimOffStage(SpellMC& clip) {
    // With 100 extra pixels this gives -310, and with aspect ratios disabled -260. Dividing by 2.0
    // keeps the half of an odd width.
    clip.X = -260 - (AspectRatios::disabled ? 0 : AspectRatios::horizontalExtraPixels / 2.0);
}

// clang-format off
// One of these plays for each cut of her attack, and the attack says which cut is final.
const SpellClips kWhiskettSlashes{
    {"DarkSlash", slashOnTarget(), at(3, hit("darkslash")), at(6, nextSpell(Spells::darkslash)),
     at(7, say(kLines, 29)), endAt(12)},
    {"DarkSlash2", slashOnTarget(), at(3, hit("darkslash2")), at(7, say(kLines, 29, 30)),
     at(8, nextSpell(Spells::darkslash2)), endAt(18)},
    {"HolySlash", slashOnTarget(), at(3, hit("holyslash")), at(7, say(kLines, 25)),
     at(8, nextSpell(Spells::holyslash)), endAt(19)},
    {"HolySlash2", slashOnTarget(), at(3, hit("holyslash2")), at(7, say(kLines, 25, 26, 24)), endAt(19)},
    {"LightningSlash", slashOnTarget(), at(3, hit("lightningslash")), at(8, say(kLines, 22)), endAt(19)},
    {"LightningSlash2", slashOnTarget(), at(3, hit("lightningslash2")), at(10, say(kLines, 22, 23)), endAt(38)},
    {"WaterSlash", slashOnTarget(), at(3, hit("waterslash")), at(7, nextSpell(Spells::waterslash)),
     at(13, say(kLines, 27)), endAt(24)},
    {"WaterSlash2", slashOnTarget(), at(3, hit("waterslash2")), at(11, say(kLines, 27, 28)), endAt(24)},
    {"WindSlash", slashOnTarget(), at(3, hit("windslash")), at(8, say(kLines, 31)),
     at(9, nextSpell(Spells::windslash)), endAt(17)},
    {"WindSlash2", slashOnTarget(), at(3, hit("windslash2")), at(8, say(kLines, 31, 32, 24)), endAt(17)},
};

// StarBlast strikes on 7, 11 and 15 with multi-hits and on 9 alone without. Creator makes GodBeam
// on 259, ahead of its series from 268 to 343. Destroyer alternates extraHit and partial blows
// from 140 to 176, and its closing hit on 228 is wrapped in neither.
const SpellClips kWhiskettSkills{
    {"Berserk", onTarget(kBody), at(16, hit("berserk")), at(17, nextSpell()), at(30, say(kLines, 17, 18, 19)),
     endAt(45)},
    {"Charm", onTarget(kBody), at(15, hit("charm")), at(16, nextSpell()),
     at(29, when(inBattleEvent(Flags::LIRIEN_BATTLE), say("lirien", 7))),
     at(30, say(kLines, 14, 15), when(charmsEveryone, say(kLines, 16))), endAt(55)},
    {"StarBlast", overFoes(), shakes("tiny", {2, 12}), shakes("small", {5, 8}), flurry({7, 11, 15}, hit("starblast")),
     single(9, hit("starblast")), endAt(43)},
    {"HealMax", overStage(), at(49, hit("ninelives")), at(60, say(kLines, 20)), endAt(76)},
    {"SushiCat", onTarget(kBody), at(1, startInTheSky), at(3, aimAtHeads), at(41, say(kLines, 11, 12, 13)),
     at(52, approach(0, 4, Ease::in)), each({58, 69, 80}, hit("sushicat", 1), makeMagic("EffectCircle")),
     each({59, 70}, pickFoe, approach(0, 9)), each({63, 74, 88, 105}, resetLayer(), swapLayer()),
     at(81, pickHurtHero, approach(0, 20, Ease::out)), each({100, 111}, hit("sushicat", 2), makeMagic("EffectCircle")),
     at(101, pickHurtHero, approach(0, 9)), at(112, aimOffStage, move(0, 8)), endAt(122)},
    {"Creator", overStage(), shakes("tiny", {6, 13, 24, 114, 216, 378, 386, 396}), at(10, jumpBack()),
     at(30, hidePlayers()), each({130, 215}, part("cat", "magic")),
     shakes("small", {20, 32, 41, 49, 56, 61, 71, 81, 90, 197, 219, 278, 287, 330, 336, 344, 348, 361, 372}),
     each({196, 252}, makeMagic("WhiteFlash")), shakes("big", {253, 263}), at(259, makeMagic("GodBeam")),
     series({268, 277, 285, 294, 303, 312, 322, 332, 343}, hit("thecreator", 1)), at(303, say(kLines, 37, 36)),
     at(356, announce(17)), at(362, awesMireth()), at(369, showPlayers()), at(394, hit("thecreator", 2)), endAt(398)},
    {"GodBeam", overStage(), at(27, invisibleFoes()), at(75, visibleFoes()), endAt(131)},
    {"Destroyer", overStage(), at(10, jumpBack()), shakes("tiny", {13, 25, 32, 188, 219, 242, 264, 279}),
     at(30, hidePlayers()), at(123, part("cat", "magic2")), shakes("small", {36, 44, 51, 56, 66, 76, 85, 127, 205, 212, 224, 247, 255}),
     each({140, 153, 167}, extraHit(hit("thedestroyer", 1))), each({147, 158, 176}, partial(hit("thedestroyer", 1))),
     at(189, say(kLines, 35, 34)), at(227, makeMagic("WhiteFlash")), at(228, hit("thedestroyer", 2)),
     at(229, shake("big")), at(250, awesMireth()), at(254, announce(17)), at(267, showPlayers()), endAt(286)},
};
// clang-format on

}  // namespace
}  // namespace vm
