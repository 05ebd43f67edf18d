/*
 * Builds frame-by-frame scripts for clips whose blows come from a named move of the caster, or
 * from a summon's effect when the clip plays for a summon. Each entry places itself on frame 1 and
 * closes with endAt. Extra blows may hang on multihits(): ClassicFireRain strikes on 16, 20, 24,
 * 29 and 35 with it and on 35 alone without, while ClassicRockslide strikes on 21, 27 and 32
 * either way.
 */
#include "clips/skills/spell_words.h"
#include "skills/skills.h"

namespace vm {
namespace {

using namespace script;

// Only the summon's branch uses effectNumber; the caster's move ignores it. ClassicPlantSpikes2
// passes 3 on each of its frames, and the other clips keep 2.
Step moveOr(std::string_view moveName, std::string_view summon, int effectNumber = 2) {
    return either(isSummon(), effectOf(summon, effectNumber), casterMove(moveName));
}

// Handed to when() by name, so it reads the action on the frame of the blow and not when the table
// is built.
bool casterPresent() {
    return Battle::action.caster != nullptr;
}

// The same number goes to the summon's effect and to the caster's move, so the five blows count 1
// to 5 either way. Only the move asks for a caster: without one that blow is passed over, and the
// clip still runs on to frame 73.
Cue haunting(int frame, int number) {
    return at(frame, either(isSummon(), effectOf("ClassicClayDark", 2, number),
                            when(casterPresent, casterMove("haunt", number))));
}

// clang-format off
// These strike through their caster's own moves, and each of a foe's blows is a final hit.
const SpellClips kRetroSpells{
    {"ClassicAttackPotion", onTarget(kBody), at(5, casterMove("attackPotion")), endAt(21)},
    {"ClassicMagicPotion", onTarget(kBody), at(7, casterMove("magicPotion")), endAt(24)},
    {"ClassicMaxPotion", onTarget(kBody), at(18, casterMove("maxPotion")), endAt(33)},
    {"ClassicMegalixir", overFoes(), at(54, moveOr("megalixir", "ClassicClayLight")), endAt(76)},
    {"ClassicBulbBlast", onTarget(kFeet), at(34, shake("small")), at(36, casterMove("bulb")), endAt(51)},
    {"ClassicBulbSplash", onTarget(kFeet), at(34, shake("small")), at(36, casterMove("bulb")), endAt(55)},
    {"ClassicDragonFlame", onTarget(kFront), at(33, moveOr("dragonflame", "ClassicCrystalRed")), endAt(61)},
    {"ClassicEruption", onTarget(kFeet), at(3, shake("small")), at(6, casterMove("eruption")), endAt(44)},
    {"ClassicFireRain", overFoes(), each({16, 20, 24, 29}, when(multihits(), casterMove("firerain", 1))),
     at(35, casterMove("firerain", 2)), endAt(52)},
    {"ClassicHandBomb", onTarget(kBody), at(2, shake("small")), at(3, casterMove("handbomb")), endAt(30)},
    {"ClassicHaunt", onTarget(kFeet), haunting(12, 1), haunting(19, 2), haunting(26, 3), haunting(32, 4),
     haunting(39, 5), endAt(73)},
    {"ClassicPlantSpikes", onTarget(kFront), shakes("small", {2, 9}),
     each({3, 5}, when(multihits(), casterMove("plantspikes"))), at(8, casterMove("plantspikes")), endAt(54)},
    {"ClassicPlantSpikes2", overStage(), shakes("small", {3, 9}),
     each({6, 10}, when(multihits(), when(isSummon(), notFinal()), moveOr("plantspikes2", "ClassicRafflesia", 3))),
     at(14, moveOr("plantspikes2", "ClassicRafflesia", 3)), endAt(61)},
    {"ClassicQuake", onTarget(kFeet), at(4, shake("small")), at(5, casterMove("quake")), endAt(44)},
    {"ClassicRazorLeaf", onTarget(kFeet), at(4, when(multihits(), casterMove("razorleaf", 1))),
     at(7, casterMove("razorleaf", 2)), endAt(38)},
    {"ClassicRockslide", onTarget(kFeet), shakes("small", {18, 26}), each({21, 27, 32}, casterMove("rockslide")),
     endAt(55)},
    {"ClassicSnow", overFoes(), at(32, casterMove("snow")), endAt(61)},
    {"ClassicTentacles", onTarget(kFeet), at(10, casterMove("tentacles")), endAt(60)},
    {"ClassicTornado", onTarget(kFeet), at(18, moveOr("tornado", "ClassicClayBlue")), endAt(36)},
    {"ClassicVines", onTarget(kFeet), at(15, casterMove("vines")), endAt(60)},
};
// clang-format on

}  // namespace
}  // namespace vm
