/*
 * Scripts the clips of foes' spells in four tables: those that rise from below, those that fall
 * from above, blasts, and charms. Many rows serve summons too: hitOr and hitOrSummon name the hit
 * function for ordinary casters, and banter is often held back with unless(isSummon(), ...). A row
 * aims first, and small steps then set the look of the clip before the blow. Where a row chains
 * before it strikes, the blow is wrapped in own so that it meets this clip's target and not the
 * next one's. The tables are not read by name here; constructing them is what puts them to use.
 */
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// BigRoot and BigRoot2 call the same hit function, so apart from this skin they differ only in
// timing: the second shakes, strikes and chains one frame later and ends on 38 instead of 36.
void useSecondLook(SpellMC& clip) {
    clip.skin = 2;
}

// below(3) gives 0 to 2, and the 1 added makes that skin 1, 2 or 3, since skins are counted from
// 1. Another wrapping needs a higher bound here as well as its picture. The draw comes from
// looksRandom because it decides nothing but the look.
void pickWrapping(SpellMC& clip) {
    clip.skin = 1 + looksRandom().below(3);
}

// Turns the clip upside down by changing the sign and keeping the size: a scaleY of 1.2 becomes
// -1.2. It builds on the scale that is already there, so it has to run after the clip is set up
// and only once, as a second run would turn it back. The blow on frame 34 is the same either way.
void uprightUnlessMature(SpellMC& clip) {
    if (!Options::mature) clip.scaleY *= -1;
}

// Two summons share each of these veils: one casts it on heroes, the other on foes.
Step veil(std::string_view function, std::string_view summonOnHeroes, std::string_view summonOnFoes) {
    // The caster is asked about first, then the target. For Darken, a summon's clip on a hero runs
    // effect 2 of MirrorDemon, one on a foe runs effect 2 of GloopStone, and any other caster's
    // calls hit("darken"). The summon is named outright, so the side of the target decides the
    // effect and the two names must not be swapped. The whole choice sits inside own because both
    // rows chain on frame 10, and targetIsHero must be asked about this clip's target.
    return own(either(isSummon(), either(targetIsHero(), effectOf(summonOnHeroes, 2), effectOf(summonOnFoes, 2)),
                      hit(function)));
}

// The row that uses this holds two versions of the clip, one after the other, and must have a
// label "alt" where the second begins. With flashes, Geometry2 plays from 1, strikes on 17 and
// ends on 41. Without them it goes from 1 to 45, strikes on 61 and ends on 85. Both strike 16
// frames after their start, so the timing is the same, and the k on 41 keeps the first version
// from running on into the second.
Step calmWithoutFlashes() {
    return unless(flashesOn(), jumpTo("alt"));
}

// clang-format off
const SpellClips kFoeSpellsFromBelow{
    {"Bamboo", onTarget(kFeet), series({3, 7}, hit("bamboo")), at(11, nextSpell()), endAt(41)},
    {"Bamboo2", onTarget(kFeet), series({3, 6, 9, 13, 16}, hitOr("bamboo2", "BearPanda")), at(20, nextSpell()),
     endAt(53)},
    {"BigRoot", onTarget(kFeet), at(2, shake("tiny")), at(4, hit("bigroot")), at(8, nextSpell()), endAt(36)},
    {"BigRoot2", onTarget(kFeet), at(1, useSecondLook), at(3, shake("tiny")), at(5, hit("bigroot")),
     at(9, nextSpell()), endAt(38)},
    {"BlackSpikes", onTarget(kFeet), series({5, 8, 11}, hitOr("blackspikes", "FallenBeheaded", 3)),
     at(16, nextSpell()), endAt(42)},
    {"BonePillar", onTarget(kFeet), at(2, shake("small")), at(4, hitOr("bonepillar", "GolemBone")),
     at(17, nextSpell(Spells::bonePillar)), shakes("tiny", {33, 35}), endAt(56)},
    {"Bones", onTarget(kFeet), series({4, 8}, hit("bones")), at(18, nextSpell()), endAt(47)},
    {"Cacti", onTarget(kFeet), series({5, 9, 12}, hitOr("cacti", "SlimeBigSand")), endAt(48)},
    {"Cactus", onTarget(kFeet), at(5, hitOr("cactus", "SlimeSand")), at(11, nextSpell()), endAt(43)},
    {"CandyCane", onTarget(kFeet), series({5, 10}, hit("candycanes")), at(13, nextSpell()), endAt(46)},
    {"CandyCane2", onTarget(kFeet), series({3, 6, 9, 13, 16}, hit("candycanes2")), endAt(53)},
    {"Eruption", onTarget(kFeet), at(3, shake("small")), series({5, 8, 11}, hitOrSummon("eruption")),
     at(19, nextSpell()), endAt(58)},
    {"FireCrystals", onTarget(kFeet), series({32, 35, 38}, own(hitOr("firecrystals", "BitFire"))), endAt(61)},
    {"Fume", onTarget(kFeet), at(5, shake("tiny")), at(6, hit("fume")), at(16, nextSpell()), endAt(46)},
    {"GroundBlade", onTarget(kFeet), series({4, 10, 15}, hit("groundblade")), endAt(43)},
    {"HellFire", onTarget(kFeet), at(27, hitOr("hellfire", "WraithFire")), endAt(53)},
    {"LaserCrystals", onTarget(kFeet), series({33, 35, 38}, own(hitOr("lasercrystals", "BitWind"))), endAt(59)},
    {"Mushroom", onTarget(kFront), at(5, hitOr("mushroom", "SlimeBigMud")), at(10, nextSpell()), endAt(43)},
    {"RootSpike", onTarget(kFeet), at(2, shake("small")), at(5, hit("rootspike")), endAt(46)},
    {"RootSpike2", onTarget(kFeet), at(2, shake("small")), at(5, hit("rootspike2")), endAt(46)},
    {"RootSpike3", onTarget(kFeet), at(2, shake("small")), at(5, hit("rootspike3")), endAt(46)},
    {"RootSpike4", onTarget(kFeet), at(2, shake("small")), at(5, hit("rootspike4")), endAt(46)},
    {"Scald", onTarget(kFeet), at(2, shake("tiny")), at(6, hit("scald")), at(13, nextSpell()), endAt(36)},
    {"StoneFist", onTarget(kFeet), at(2, shake("small")), at(4, hit("stonefist")), at(11, nextSpell()),
     at(33, shake("tiny")), endAt(49)},
    {"Tentacles", onTarget(kFeet), series({5, 8, 11}, hit("tentacles")), at(19, nextSpell()),
     at(29, say("chompers", 2)), endAt(60)},
    {"Wafer", onTarget(kFeet), series({5, 11}, hit("wafer")), at(12, nextSpell()), endAt(42)},
};

// IceFall and RockFall chain on 15, one frame before their first blow, so all three blows need
// own. They share their frames, and a change of timing in one probably belongs in the other.
// FireRock turns at random only after its hit on frame 32, as steps of one cue run in order.
const SpellClips kFoeSpellsFromAbove{
    {"BoulderBomb2", onTarget(kFront), at(26, shake("small")), at(48, hit("seabomb")), at(49, shake("big")), endAt(79)},
    {"Chocolate", onTarget(kBody), at(5, nextSpell()), at(7, own(hitOr("chocolate", "SlimeBigChocolate"))), endAt(37)},
    {"FireRock", onTarget(kHead), at(32, own(hitOr("firerock", "SlimeLava")), randomizeRotation()), endAt(52)},
    {"IceFall", onTarget(kFeet), at(15, nextSpell()), series({16, 21, 26}, own(hitOr("icefall", "BearGrolar"))),
     shakes("tiny", {19, 23}), endAt(55)},
    {"LuckyStar2", onTarget(kFront), at(10, nextSpell()), at(16, own(hit("luckystar2"))), at(17, shake("tiny")),
     endAt(41)},
    {"Present", onTarget(kFront), at(1, pickWrapping), at(39, shake("tiny")), at(40, hit("present")), endAt(74)},
    {"RockFall", onTarget(kFeet), at(15, nextSpell()), series({16, 21, 26}, own(hit("rockfall"))),
     shakes("tiny", {19, 23}), endAt(55)},
    {"Stalactite", onTarget(kFeet), at(23, hit("stalactite")), at(25, shake("tiny")), endAt(56)},
    {"Stalactite2", onTarget(kFeet), series({23, 28, 33}, hit("stalactite2")), shakes("small", {25, 30}),
     at(35, shake("tiny")), endAt(69)},
};

// A clip and its hit function may have different names: Blizzard calls "deepfreeze" and SwordDance
// "swordswirl". In RazorFeathers a caster who is no summon strikes 7 times from 34 to 58 with
// partial blows, then once on 62 as the final hit, 8 in all. The multi-hit option adds the 8 blows
// from 32 to 60 in between, which makes 16. The last one has to stay behind all the others.
const SpellClips kFoeBlasts{
    {"BigBlast", overFoes(), at(2, shake("big")), at(4, hitOr("bigblast", "MammothWar", 3)), endAt(30)},
    {"BigSpark", onTarget(kFeet), at(2, shake("small")), at(19, hit("bigspark")), endAt(35)},
    {"Blast", onTarget(kFeet), at(2, shake("tiny")), at(3, hit("blast")), at(8, nextSpell()), endAt(32)},
    {"Blizzard", onTarget(kBody), at(37, hit("deepfreeze")), endAt(61)},
    {"BlueBolt", overFoes(), at(8, hit("bluebolt")), endAt(27)},
    {"BoneStar", onTarget(kBody), at(2, uprightUnlessMature), at(34, hitOr("bonestar", "WraithMaster")), endAt(75)},
    {"BubbleBlast", overFoes(), at(6, hitOr("bubbleblast", "BitWater")), endAt(40)},
    {"DarkSwoop", onTarget(kBody), at(18, hit("darkswoop")), endAt(44)},
    {"Ember", onTarget(kBody), at(1, randomizeRotation()), at(3, hit("ember")), at(12, nextSpell()), endAt(19)},
    {"FireBlast", onCentre(), at(2, shake("small")), at(3, hit("fireblast")), endAt(19)},
    {"Frost", onTarget(kBody), at(10, hitOr("frost", "SlimeIcecream")), at(11, nextSpell()), endAt(41)},
    {"Geometry2", onTarget(kBody), at(1, calmWithoutFlashes()), label(45, "alt"), each({17, 61}, hit("geometry2")),
     each({41, 85}, k())},
    {"Geometry3", overFoes(), at(1, calmWithoutFlashes()), label(45, "alt"), each({17, 61}, hit("geometry3")),
     each({41, 85}, k())},
    {"IceNeedle", onTarget(kBody), at(30, hitOr("iceneedle", "WraithIce")), endAt(61)},
    {"Ink", onTarget(kBody), at(2, hitOr("ink", "SquidPink")), endAt(37)},
    {"Nitro", onTarget(kBody), at(2, shake("tiny")), at(5, hit("nitroarrow2")), at(10, nextSpell(Spells::nitro)),
     endAt(33)},
    {"PaperStars", onTarget(kBody), at(1, randomizeRotation()), at(6, unless(isSummon(), say("library", 0))),
     at(31, hitOr("paperstars", "WraithOrigami")), endAt(52)},
    {"PaperSword", onTarget(kBody), at(11, nextSpell(Spells::paperSword)),
     at(21, own(hitOr("papersword", "HydraOrigami"))), at(25, unless(isSummon(), say("library", 1))), endAt(40)},
    {"PlasmaCage", onTarget(kBody), at(25, hit("plasmacage")), endAt(60)},
    // With multi-hits a summon's feathers have no final hit.
    {"RazorFeathers", overStage(),
     each({32, 36, 40, 44, 48, 52, 56, 60}, extraHit(hitOr("razorfeathers", "DragonSky"))),
     each({34, 38, 42, 46, 50, 54, 58}, unless(isSummon(), partial(hit("razorfeathers")))),
     single(49, when(isSummon(), effectOf("DragonSky", 2))), at(62, unless(isSummon(), hit("razorfeathers"))),
     endAt(68)},
    {"Sacrifice", onTarget(kBody), at(6, hit("sacrifice")), at(16, nextSpell()), endAt(24)},
    {"SnowBlast", onTarget(kBody), at(2, shake("small")), at(3, hit("snowblast")), endAt(27)},
    {"Spark", onTarget(kFeet), at(2, shake("tiny")), at(9, nextSpell()), at(17, own(hit("spark"))), endAt(32)},
    {"SwordDance", onTarget(kBody), at(26, hitOr("swordswirl", "FallenCrucified")), endAt(63)},
    {"Talisman", onTarget(kBody), at(16, nextSpell()), at(28, own(hitOrSummon("talisman"))), endAt(44)},
    {"ThunderBlast", overFoes(), at(2, shake("big")), at(3, hitOr("thunderblast", "Defender1")), endAt(21)},
};

// Here too names can mislead: Temper calls "attackup". LifeDrain works in two phases, on 22 and
// 43, and ends on 44, so the second phase has just one frame to spare; shortening the clip would
// cut it off.
const SpellClips kFoeCharms{
    {"Darken", onTarget(kBody), at(10, nextSpell(Spells::darken)), at(22, veil("darken", "MirrorDemon", "GloopStone")),
     endAt(38)},
    {"Lighten", onTarget(kBody), at(10, nextSpell(Spells::lighten)),
     at(23, veil("lighten", "MirrorAngel", "GloopCrystal")), endAt(38)},
    {"LifeDrain", onTarget(kBody), at(22, hit("lifedrain", 1)), at(43, hit("lifedrain", 2)), endAt(44)},
    {"Puff", onTarget(kBody), at(2, hit("puff")), at(11, nextSpell()), endAt(34)},
    {"Puff2", onTarget(kBody), at(2, hit("puff2")), at(11, nextSpell()), endAt(34)},
    {"Recycle", onTarget(kBody), at(12, nextSpell()), at(17, own(hit("recycle"))),
     at(34, unless(isSummon(), say("flybots", 4))), endAt(49)},
    {"SetTarget", onTarget(kBody), at(34, hit("settarget")), endAt(47)},
    {"Slimify", onTarget(kBody), at(11, hit("slimify")), at(12, nextSpell()), endAt(35)},
    {"SlowDown", onTarget(kBody), at(67, hit("slowdown")), endAt(87)},
    {"SpeedUp", onTarget(kBody), at(59, hit("speedup")), endAt(87)},
    {"SpiderWeb", onTarget(kBody), at(1, randomizeRotation()), at(5, hitOr("spiderweb", "WormPutrid")),
     at(8, nextSpell()), endAt(28)},
    {"Temper", onTarget(kBody), at(9, hitOrSummon("attackup")), at(11, nextSpell()), endAt(33)},
};
// clang-format on

}  // namespace
}  // namespace vm
