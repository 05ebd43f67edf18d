/*
 * Holds two tables for one caster, nature spells and arrows, as rows of steps tied to frame
 * numbers. Arrows of a volley share a pattern: scatter the position at frame 1, land an own hit,
 * then call for the next spell before the clip itself ends, so that shots overlap. Single shots
 * skip the scattering and the call. Heroes and foes both use some rows, and where a follow-up
 * differs the helpers choose by caster. A hit that others will follow must be marked as not final
 * before it lands, so the order inside a step matters.
 */
#include "battle/target.h"
#include "clips/skills/spell_words.h"
#include "shell/global.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// The rows speak from this group, except that RazorLeaf has a foe say a line from "chompers" at
// frame 53.
constexpr std::string_view kLines = "mirethSkills";

// Her double follows a volley with a spell of its own, so even the last arrow is not the final hit.
Step lastArrow(std::string_view function) {
    // The mark has to come before the hit it applies to. MightyOak does the same by hand: with
    // multihits its blow at 153 is marked as not final, because another follows at 181.
    return all(when(doubleCasts(), notFinal()), hit(function));
}

// Not every foe who shoots has such a spell.
Step spellIfAny(std::string_view moveName) {
    // The caster is looked up when the step runs, as the table is built long before any battle.
    // The name is kept as a view and not copied, so pass a string literal or something else that
    // outlives the tables.
    return [moveName] { Battle::action.caster->perform(moveName); };
}

// Heroes go through the common bonus step, while a foe performs its own move by name. ArrowRain
// does not use this: it gives foes "bonusSpell2" at frame 40 and heroes nothing at that point.
Step followUp() {
    return either(heroCasts(), bonus(), spellIfAny("bonusSpell"));
}

// Changes the element for the whole game state, not for one hit, and does not set it back.
// PiercingShot calls it only for a summon, at frame 2, so that it is in place when the shot lands
// at frame 3.
void poisonTheArrow() {
    Global::element = Element::BIO;
}

// clang-format off
const SpellClips kMirethSkills{
    {"Gust", onTarget(kBody), at(2, say(kLines, 16)), at(5, hit("gust")), endAt(22)},
    {"Whirlwind", onTarget(kFeet), series({8, 11, 14}, hit("whirlwind")), at(10, say(kLines, 16, 14)),
     at(21, say(kLines, 15)), endAt(27)},
    {"Hurricane", overFoes(), at(5, say(kLines, 16, 14)), at(19, hit("hurricane")), at(20, say(kLines, 15)), endAt(38)},
    {"Wood", onTarget(kFeet), at(2, say(kLines, 7, 9), shake("tiny")), at(4, hit("log")), at(12, say(kLines, 8)),
     endAt(35)},
    {"Lumber", onTarget(kFeet), shakes("tiny", {2, 10}), series({4, 8, 12}, hit("lumber")), at(5, say(kLines, 9)),
     at(6, shake("small")), at(18, say(kLines, 10, 8)), at(21, nextSpell(Spells::lumber)), endAt(44)},
    {"RazorLeaf2", onTarget(kBody), at(7, say(kLines, 11)), at(18, partial(hit("razorleaf"))),
     at(27, hit("razorleaf")), endAt(43)},
    {"RazorLeaf", overStage(), at(13, say(kLines, 11, 12, 13)), flurry({37, 40, 43, 46, 49}, hit("razorleaf2")),
     single(43, hit("razorleaf2")), at(53, when(foeCasts(), say("chompers", 7))), endAt(60)},
    {"Renew", at(1, init(TargetKind::ONE_ALLY, kBody)), at(4, unless(targetIsHero(4), say(kLines, 29))),
     at(23, hit("renew")), endAt(38)},
    {"Remedy", at(1, init(TargetKind::ONE_ALLY, kBody)), at(2, unless(targetIsHero(4), say(kLines, 29, 30))),
     at(22, hit("remedy")), endAt(35)},
    {"MotherEarth", overStage(), at(2, say(kLines, 33, 34)), shakes("small", {22, 108}),
     each({29, 103}, makeMagic("WhiteFlash")), at(43, jumpBack()), at(57, say(kLines, 36, 38)),
     at(109, hit("motherearth")), at(126, say(kLines, 30)), endAt(154)},
    {"MightyOak", overStage(), at(2, say(kLines, 31), either(foeCasts(), hideFoes(), hidePlayers())),
     shakes("tiny", {13, 22}), shakes("small", {30, 40, 50, 69, 114, 133}), each({36, 54}, partial(hit("oak", 1))),
     at(69, say(kLines, 32)), each({86, 94}, extraHit(hit("oak", 2))), each({90, 99}, partial(hit("oak", 2))),
     at(114, partial(hit("oak", 3))), at(118, say(kLines, 35, 37, 38)),
     at(153, when(multihits(), notFinal()), hit("oak", 4)), at(181, when(multihits(), hit("oak", 5))),
     shakes("big", {153, 181}), at(191, announce(17)), at(200, either(foeCasts(), showFoes(), showPlayers())),
     endAt(218)},
};

// An arrow clip that ends in 2 is the single shot; the plain name is one arrow of a random volley.
const SpellClips kMirethArrows{
    {"AquaArrow2", onTarget(kBody), at(8, say(kLines, 17, 18)), at(28, shake("small")), at(29, hit("aquaarrow2")),
     endAt(51)},
    {"AquaArrow", onTarget(kBody), at(1, randomizeXY()), at(6, own(hit("aquaarrow"))), at(8, say(kLines, 17, 18)),
     at(9, nextSpell()), endAt(32)},
    {"BombArrow2", onTarget(kBody), at(4, say(kLines, 26)), at(7, shake("tiny")), at(10, hit("nitroarrow2")),
     at(12, say(kLines, 27)), endAt(38)},
    {"BombArrow", onTarget(kBody), at(1, randomizeXY()), at(5, say(kLines, 26)), at(8, own(hit("nitroarrow"))),
     at(11, nextSpell()), at(16, say(kLines, 28)), endAt(32)},
    {"FrostArrow2", onTarget(kBody), at(4, say(kLines, 22, 21)), at(24, hit("frostarrow2")), at(30, say(kLines, 23)),
     endAt(46)},
    {"FrostArrow", onTarget(kBody), at(1, randomizeXY()), at(21, say(kLines, 22, 21), own(hit("frostarrow"))),
     at(22, nextSpell()), endAt(46)},
    {"SoulArrow2", onTarget(kBody), at(2, say(kLines, 19)), at(5, hit("soularrow2")), endAt(46)},
    {"SoulArrow", onTarget(kBody), at(1, randomizeXY()), at(6, say(kLines, 19, 20, 39)), at(7, own(hit("soularrow"))),
     at(12, nextSpell()), endAt(46)},
    {"SparkArrow2", onTarget(kBody), at(8, say(kLines, 24)), at(10, hit("sparkarrow2")), at(15, say(kLines, 23)),
     endAt(31)},
    {"SparkArrow", onTarget(kBody), at(1, randomizeXY()), at(6, randomizeRotation()),
     at(7, say(kLines, 24, 25), own(hit("sparkarrow"))), at(9, nextSpell()), endAt(20)},
    {"PiercingShot", onTarget(kBody), at(2, when(isSummon(), poisonTheArrow)), at(3, hitOrSummon("piercingshot")),
     at(5, unless(isSummon(), followUp())), at(11, unless(isSummon(), drainage())), endAt(22)},
    {"ComboShot", onTarget(kBody), each({4, 6}, extraHit(hit("comboshot"))), at(8, lastArrow("comboshot")),
     at(10, followUp()), at(24, drainage()), endAt(27)},
    {"ArrowRain", overFoes(), each({27, 31}, extraHit(hit("arrowrain"))), at(34, lastArrow("arrowrain")),
     at(40, when(foeCasts(), spellIfAny("bonusSpell2"))), at(47, drainage()), endAt(68)},
};
// clang-format on

}  // namespace
}  // namespace vm
