/*
 * Scripts the clips of boss spells in four tables, along with the steps that tie some of them to
 * the course of the game. Most rows only aim, strike, chain and end, but BlueScreen and
 * ReturnEarth also unlock medals, set flags and finish the battle or the game, so their frame
 * order is part of the rules and not just of the look. The helpers are passed to the tables as
 * steps or conditions and run when their frame is played. Blows that come after nextSpell are
 * wrapped in own.
 */
#include "battle/background_ids.h"
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/relationships.h"
#include "clips/skills/spell_words.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/main.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// Keeps a reference to the medal and reads nothing from it until the frame plays. The table can
// therefore be built before the medal is initialised, but the medal has to live as long as the
// table does.
Step award(Medal& medal) {
    return [&medal] { Medals::unlock(medal); };
}

// Does nothing when there is no menu. The calls come in pairs: BlueScreen hides the menu on frame
// 1 and must show it again, on 363, before it ends on 369.
Step menuVisible(bool visible) {
    return [visible] {
        if (Battle::menu) Battle::menu->visible = visible;
    };
}

// Does nothing unless the caster is a Foe: the cast gives null for a hero, and for no caster at
// all. It runs on frame 22, well before the blow on 45, which depends on whom the webs reached
// last.
void webEveryHero() {
    if (auto* foe = dynamic_cast<Foe*>(Battle::action.caster.get())) foe->castMultiSpell(Spells::spiderweb);
}

// The flag is set before bossDefeated is called, so whatever that call sets off already finds it.
// It is assigned and not counted up, so a second run would leave it at 1.
void defeatGlitch() {
    Flags::GLITCH_DEFEATED.quantity = 1;
    Battle::bossDefeated();
}

// Asked by SliceEarth on frame 174: when it holds, that row leaves the music silent.
bool worldIsGone() {
    return Global::oblivion;
}

// SliceEarth runs this for a summon only, on frame 197: after the figures are back on 196 and
// before the blow on 198.
void leaveOnlyNoise() {
    Battle::menu->changeBackground(Backgrounds::GLITCH_BOSS);
}

// Comes on frame 318 of ReturnEarth, so the flag is already set when beginTheEnding runs on 419.
void defeatFinalBoss() {
    Flags::FINAL_BOSS_DEFEATED.quantity = 1;
}

// endGame comes last so that it finds the threshold worked out and the new game plus flag raised.
// Frame 419 is reached only after the waits on 341, 345 and 349 have let the clip through; until
// then each of them sends it back to 335.
void beginTheEnding() {
    SaveData::calculateEndingTheshold();
    Main::newGamePlusFlag = true;
    Battle::endGame();
}

// Outside this one battle event the clips play the same, only without the words.
Step tauntInPixels(int line) {
    return when(inBattleEvent(Flags::SNOWFLAKE), say("snowflake", line));
}

// clang-format off
const SpellClips kBossSpells{
    // A summon's leaves have no final hit.
    {"RazorLeaf3", overStage(), series({38, 43, 48}, all(when(isSummon(), notFinal()), hitOrSummon("razorleaf3"))),
     endAt(60)},
    {"Seeds", overStage(), each({48, 55, 60, 66}, extraHit(hit("seeds"))), each({51, 58, 62}, partial(hit("seeds"))),
     at(69, hit("seeds")), endAt(86)},
    {"Ritual", overFoes(), at(59, hitOrSummon("ritual")), endAt(71)},
    // A foe's strike reaches only the hero whom the webs visited last.
    {"Spiders", overStage(), at(22, webEveryHero), at(30, say("evilMireth", 13)),
     at(45, either(foeCasts(), hit("spiders"), hit("spiders2"))), endAt(73)},
    {"SmallFireball", onTarget(kHead), at(11, nextSpell()), at(13, randomizeRotation()),
     at(14, own(hit("smallfireball")), shake("small")), endAt(32)},
    {"SmallHolyball", onTarget(kHead), at(10, nextSpell()), at(13, randomizeRotation()),
     at(14, own(hit("smallholyball")), shake("small")), endAt(32)},
    {"Dispel2", overStage(), at(20, hit("dispel")), at(30, say("miscSkills", 24)), endAt(35)},
    {"Doomsday", overStage(), at(2, shake("small")), at(4, invisiblePlayers()), shakes("big", {5, 9, 17, 25}),
     at(32, hitOr("doomsday", "MonolithCosmic")), each({50, 52}, showAll()), endAt(102)},
    {"HydraTail", onTarget(kFront), endAt(28)},
    {"SpiritBomb", overStage(), shakes("tiny", {25, 32}), each({30, 38}, makeMagic("WhiteFlash")),
     at(37, shake("small")), at(42, hideAll(), shake("big")),
     series({44, 57, 83, 95, 125, 140, 170, 185, 215, 229, 243}, hitOrSummon("spiritbomb")),
     each({70, 110, 156, 200}, partial(hitOrSummon("spiritbomb"))), at(254, showAll()),
     at(289, when(isSummon(), showPlayers())), endAt(302)},
    {"BlueScreen", overStage(), at(1, menuVisible(false)), at(277, award(Medals::reformat), defeatGlitch),
     at(363, menuVisible(true)), at(365, say("glitch", 9)), endAt(369)},
};

// PencilStab strikes in two phases: phase 1 on frame 9 is marked as not final, phase 2 on frame 40
// closes the attack. SketchBones chains on 20, between its blows on 18 and 21, which is why they
// stand in own. Lines from "library" are left out when a summon casts.
const SpellClips kSketchSpells{
    {"PencilStab", onTarget(kFeet), at(9, partial(hit("pencilstab", 1))), shakes("small", {10, 41}),
     at(40, hit("pencilstab", 2)), endAt(47)},
    {"SketchBones", onTarget(kBody), series({18, 21, 27}, own(hitOr("sketchbones", "SketchXolotl"))),
     at(20, nextSpell(Spells::sketchBones)), endAt(32)},
    {"SketchRock", onTarget(kFeet), at(12, own(hit("sketchrock"))), at(13, shake("small")), at(14, nextSpell()),
     endAt(30)},
    {"SketchSkull", onTarget(kBody), at(22, nextSpell()), at(27, own(hit("sketchskull"))), endAt(43)},
    {"SketchSpear", onTarget(kBody), at(10, own(hit("sketchspear", 1))), at(14, nextSpell()),
     at(17, own(hit("sketchspear", 2))), at(20, unless(isSummon(), say("library", 17))), endAt(23)},
    {"SketchSpears", overStage(), at(7, unless(isSummon(), say("library", 10))),
     series({12, 16, 20}, hitOr("sketchspears", "SketchPapalotl")), endAt(41)},
};

// PixelFish chains on 10, long before its blow on 41, and so needs own. PixelRiceball chains on
// 39, after its last blow on 36, and does not; its blows on 19 and 27 are partial, so only the
// third counts as final.
const SpellClips kPixelSpells{
    {"PixelFish", onTarget(kBody), at(10, nextSpell()), at(18, tauntInPixels(19)), at(41, own(hit("pixelfish"))),
     at(42, shake("tiny")), endAt(54)},
    {"PixelFork", onTarget(kBody), at(13, tauntInPixels(16)), series({16, 20, 24}, hit("pixelfork")), endAt(34)},
    {"PixelRiceball", onTarget(kFront), at(15, tauntInPixels(17)), each({19, 27}, partial(hit("pixelriceball"))),
     shakes("tiny", {20, 37}), at(28, shake("small")), at(36, hit("pixelriceball")), at(39, nextSpell()), endAt(45)},
    {"PixelSwords", overFoes(), shakes("tiny", {18, 34}),
     series({19, 24, 30, 35}, hitOr("pixelswords", "Underlegs", 4)), shakes("small", {23, 29}), endAt(45)},
};

// For a summon SliceEarth strikes three times, on 198, 203 and 208; for anyone else only the hit
// on 198 is run. DevWind lowers finalHit on 17 and 21 and leaves it alone on 25, so moving its
// last blow ahead of the others would put the final hit too early.
const SpellClips kFinalBossSpells{
    {"DevDef", onTarget(kBody), at(13, own(casterMove("devDef"))), endAt(28)},
    {"DevHeal", onTarget(kBody), at(13, own(casterMove("devHeal"))), at(16, nextSpell()), endAt(31)},
    {"DevIce", onTarget(kBody), at(11, own(hit("devIce"))), at(19, nextSpell()), endAt(38)},
    {"DevTentacle", onTarget(kFeet), at(2, shake("tiny")), at(5, hit("devTentacle")), at(10, nextSpell()), endAt(36)},
    {"DevWind", onTarget(kBody), at(15, nextSpell()), each({17, 21}, partial(own(hit("devWind")))),
     at(25, own(hit("devWind"))), endAt(38)},
    {"Recycle2", onTarget(kBody), at(17, hit("recycle")), endAt(50)},
    // The figures stay hidden: SliceEarth or ReturnEarth always follows.
    {"DevExplosion", overStage(), at(2, hideAll()), at(3, shake("big")), endAt(62)},
    {"DeleteEarth", overStage(), at(3, silenceMusic()), at(7, hideAll()), at(206, say("devourer", 12)),
     at(235, casterMove("deleteEarth")), at(236, resumeMusic()), at(255, showAll()), endAt(281)},
    {"SliceEarth", overStage(), at(3, silenceMusic()), at(7, hideAll()), shakes("small", {65, 102}),
     at(174, unless(worldIsGone, resumeMusic())), at(196, showAll()), at(197, when(isSummon(), leaveOnlyNoise)),
     at(198, hitOr("gigadoomsday", "BossDevourer", 3)),
     each({203, 208}, when(isSummon(), effectOf("BossDevourer", 3))), endAt(221)},
    // It circles from "die3" for as long as its last words are on the screen.
    {"ReturnEarth", overStage(), at(3, silenceMusic()), at(7, hideAll()), at(285, award(Medals::ultimateHero)),
     at(318, award(Medals::worldSaved), defeatFinalBoss), label(335, "die3"), each({341, 345, 349}, waitAt("die3")),
     at(342, say("devourer", 14)), at(347, say("devourer", 32)), at(419, beginTheEnding), endAt(464)},
};
// clang-format on

}  // namespace
}  // namespace vm
