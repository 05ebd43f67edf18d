/*
 * Supplies two tables of effect clips, where each row names a clip and ties steps to its frame
 * numbers. Small helpers build those steps: a plain mark needs a place, perhaps a random turn, and
 * an end frame, while other rows spell out shakes, hits or loot. Clips for stolen items work
 * together through a counter in Global, raised as each one is placed and reset later in the same
 * row. The red flash changes the frame rate of the whole stage, so its row also has to restore it.
 */
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "runtime/stage.h"
#include "shell/global.h"

namespace vm {
namespace {

using namespace script;

// A mark on whoever has been struck; it deals nothing itself.
ClipRow mark(const char* name, int lastFrame, int marker = kBody) {
    return {name, onTarget(marker), endAt(lastFrame)};
}

// The same at a random angle, so that no two blows look alike.
ClipRow turned(const char* name, int lastFrame) {
    return {name, onTarget(kBody), at(1, randomizeRotation()), endAt(lastFrame)};
}

// Several things stolen by one strike stand side by side.
void placeLoot(SpellMC& clip) {
    constexpr int kNothingStolen = 1;
    // An icon value of 1 hides the clip, but the count below still rises, so a theft that yields
    // nothing leaves a gap in the line of loot.
    clip.visible = Global::itemIcon != kNothingStolen;
    // The count is read before it is raised: the first three clips move 0, 50 and 100 to the right
    // and 0, 10 and 20 up.
    clip.x += 50 * Global::stealcount;
    clip.y -= 10 * Global::stealcount;
    ++Global::stealcount;
}

// Runs at frame 27 of an item clip. The first clip to get there resets the count for all of them,
// so loot placed afterwards starts again with no offset.
void clearLoot() {
    Global::stealcount = 0;
}

Step nudge(double dx, double dy) {
    return [dx, dy](SpellMC& clip) { clip.setPosition(clip.x + dx, clip.y + dy); };
}

// Only the visibility changes. The clip is not ended here, and RedFlash still has its step at
// frame 8 that brings the frame rate back.
Step hiddenWithoutFlashes() {
    return unless(flashesOn(), [](SpellMC& clip) { clip.visible = false; });
}

// The developers' fast-forward is left alone.
Step frameRate(double rate) {
    constexpr double kFastForward = 120;
    return [rate] {
        if (stage().frameRate != kFastForward) stage().frameRate = rate;
    };
}

// clang-format off
const SpellClips kHitMarks{
    turned("EffectBomb", 38), turned("EffectCircle", 18), turned("EffectDark", 33), turned("EffectDark2", 32),
    turned("EffectDevourer", 36), turned("EffectEarth", 38), mark("EffectEarth2", 38, kFront),
    turned("EffectElement", 33), mark("EffectElement2", 33), mark("EffectElement3", 33), turned("EffectFeathers", 19),
    turned("EffectFire", 18), turned("EffectFire2", 13), turned("EffectFire3", 18), mark("EffectHaste", 25),
    turned("EffectIce", 18), turned("EffectIce2", 21), turned("EffectLeaves", 21), turned("EffectPoison", 38),
    turned("EffectPoison2", 33), turned("EffectPoison3", 38), turned("EffectPurple", 24),
    mark("EffectRevenge", 17, kFeet), turned("EffectSlap", 18), turned("EffectSlap2", 18), turned("EffectSmash", 18),
    turned("EffectSmash2", 18), turned("EffectSmash2Red", 6), mark("EffectSmash3", 18), turned("EffectStab", 18),
    turned("EffectStab2", 18), turned("EffectStar2", 26), turned("EffectThunder", 18), turned("EffectThunder2", 18),
    mark("EffectUnleash", 21), turned("EffectWater", 38), turned("EffectWater2", 38), turned("EffectWater3", 38),
    mark("EffectWind", 33), mark("EffectWind2", 33), mark("EffectWind3", 33),
};

// EffectStar either hits at frame 2 or, for a summon, applies the summon's effect at frame 6, not
// both.
const SpellClips kOtherEffects{
    {"EffectPixels", onTarget(kBody), at(1, randomizeRotation(), unless(flashesOn(), jumpTo("alt"))), label(21, "alt"),
     each({17, 37}, k())},
    {"EffectStar", onTarget(kBody), at(1, randomizeRotation()),
     at(2, shake("small"), unless(isSummon(), hit("starpow"))), at(6, when(isSummon(), summonEffect(2))), endAt(27)},
    {"EffectItem", at(1, when(castByHero(3), nudge(-110, -150)), placeLoot), at(27, clearLoot), endAt(33)},
    {"Harden", onTarget(kBody), at(11, nextSpell()), endAt(38)},
    {"BearFire", overStage(), endAt(24)},
    {"DragonFire", overStage(), endAt(24)},
    {"DragonLight", overStage(), endAt(33)},
    {"DragonWater", overStage(), endAt(36)},
    {"BackupHit", at(1, init(TargetKind::ALL_STANDBY, kBody, 2)), at(2, shake("small")), endAt(22)},
    {"RedFlash", at(1, gotoBackLayer(), hiddenWithoutFlashes(), frameRate(15)), at(8, frameRate(kTicksPerSecond)),
     endAt(17)},
    {"WhiteFlash", overStage(), at(1, hiddenWithoutFlashes()), endAt(4)},
    {"WhiteFlash2", at(1, hiddenWithoutFlashes()), endAt(16)},
};
// clang-format on

}  // namespace
}  // namespace vm
