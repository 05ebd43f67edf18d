/*
 * Lays out the strikes, spoken lines, shakes and hidden figures of a set of skills on numbered
 * frames. Clips can hand over to one another: Nuke1 makes Nuke2 on frame 153, one frame before its
 * own end, and Medipack calls nextSpell on 43, so its blow on 49 is wrapped in own() to keep its
 * target. Whoever is hidden is shown again on a later frame before endAt, and any change of timing
 * has to keep that order. Without multi-hits TankGuns runs its one blow and k() on 53, so showAll
 * on 48 has to stay ahead of it.
 */
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// Goes to say() ahead of the line numbers. Nuke2's line for the battle event names "tovrek"
// instead, and announce() brings a name of its own. A view of a literal stays valid for the whole
// run, so steps can use it long after the table is built.
constexpr std::string_view kLines = "tovrekSkills";

// A plain function on the clip serves as a step beside the ready-made ones. Only Oblivion uses it,
// on frame 1, so the number is in place before the first hit on 20. It overwrites whatever the
// clip held, and the script does not put that back.
void dressAsTovrek(SpellMC& clip) {
    clip.playerNo = 3;
}

// clang-format off
const SpellClips kTovrekSkills{
    {"Snipe", onTarget(kBody), at(22, hitOr("snipe", "CatSniper")), at(24, say(kLines, 1, 2, 11, 42)), endAt(36)},
    {"Snipe2", onTarget(kBody), endAt(4)},
    {"FlameShot", onTarget(kBody), at(2, say(kLines, 31), hit("flameshot")), at(8, nextSpell()), endAt(19)},
    {"FlameBurst", overFoes(), at(7, hit("flameburst")), at(11, say(kLines, 29, 32)), endAt(37)},
    {"BulletHell", onCentre(), at(2, shake("small")), series({8, 11, 14}, hit("bullethell")),
     at(12, say(kLines, 29, 33, 30)), endAt(38)},
    {"Plasma", onTarget(kBody), at(2, say(kLines, 34)), series({3, 15}, hit("plasma")), endAt(30)},
    {"PlasmaWave", overFoes(), at(18, hit("plasmawave")), at(23, say(kLines, 34, 35)), endAt(44)},
    {"PlasmaCross", onCentre(), at(2, say(kLines, 36, 35, 33, 30)), at(16, hit("plasmacross")), endAt(49)},
    {"DarkBlast", onTarget(kBody), at(3, hit("darkblast")), endAt(32)},
    {"DarkFlare", overFoes(), at(2, say(kLines, 39, 37)), series({8, 14, 20}, hit("gravitysurge")),
     at(23, say(kLines, 38)), endAt(32)},
    {"AntiMatter", onCentre(1), at(15, say(kLines, 39, 37)), series({23, 28, 33}, hit("antimatter")),
     at(38, say(kLines, 38)), endAt(57)},
    {"PoisonGas", overFoes(), at(2, say(kLines, 16)), at(27, hit("poisongas")), endAt(60)},
    {"AirStrike", onTarget(kFront), at(2, say(kLines, 17)), shakes("small", {20, 45}), at(46, hit("airstrike1")),
     endAt(85)},
    {"AirStrike2", onTarget(kFront), at(2, say(kLines, 18)), at(7, nextSpell(Spells::airstrike2)),
     at(27, shake("tiny")), at(28, own(hitOrSummon("airstrike2"))), endAt(56)},
    {"AirStrike3", overStage(), at(2, say(kLines, 19)), at(16, shake("small")), at(70, shake("big")),
     at(71, hit("airstrike3")), endAt(126)},
    {"AirStrike4", onTarget(kFront), shakes("small", {10, 35}), at(17, nextSpell()), at(36, own(summonEffect(2))),
     endAt(75)},
    {"Medipack", onTarget(kBody), at(2, say(kLines, 15)), at(43, nextSpell()), at(46, say(kLines, 15, 10)),
     at(49, own(hit("medipack"))), endAt(70)},
    {"TankGuns", overStage(), at(3, say(kLines, 22, 6)), at(4, hideAll()),
     shakes("tiny", {15, 19, 23, 27, 31, 35, 39, 43}),
     flurry({48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74}, hit("tankgun")), at(48, showAll()),
     at(53, unless(multihits(), hit("tankgun"), k())), endAt(76)},
    {"TankCannon", overStage(), at(4, hideAll()), at(29, shake("small")), at(48, showAll()),
     at(50, makeMagic("BigBlast")), endAt(76)},
    {"Nuke1", overStage(), at(2, say(kLines, 23, 24)), at(4, hideAll()), shakes("tiny", {79, 95, 110, 114, 118, 123}),
     shakes("small", {90, 98, 104}), at(146, showAll()), at(147, jumpBack()), at(153, makeMagic("Nuke2")), endAt(154)},
    {"Nuke2", overStage(), at(4, say(kLines, 28, 41)), at(33, hideAll()),
     at(73, when(inBattleEvent(Flags::TOVREK_BATTLE_3), say("tovrek", 31))),
     shakes("big", {13, 35, 40, 45, 50, 57, 65, 68, 73, 80, 86, 93, 99, 104, 110, 119, 123, 129}),
     at(74, say(kLines, 25, 26, 27)), at(144, showAll()), at(151, hit("nuke", 1)), at(176, hit("nuke", 2)), endAt(186)},
    {"Oblivion", overStage(), at(1, hidePlayers(), dressAsTovrek), at(3, say(kLines, 20)),
     shakes("big", {19, 112, 120}), at(19, invisibleFoes()), at(20, partial(hit("oblivion", 1))),
     each({55, 66, 77}, extraHit(hit("oblivion", 2))), series({123, 136, 150, 163}, hit("oblivion", 3)),
     at(143, announce(11)), at(158, visibleFoes()), at(160, shake("small")), at(184, shake("tiny")),
     at(234, showPlayers()), at(241, say(kLines, 21)), endAt(294)},
    // His double's parting gift: six blows whether or not blows land as several hits.
    {"DeathExplosion", overStage(), at(3, shake("big")), each({11, 21, 33, 45, 56}, partial(casterMove("deathExplode"))),
     at(67, casterMove("deathExplode")),
     endAt(199)},
};
// clang-format on

}  // namespace
}  // namespace vm
