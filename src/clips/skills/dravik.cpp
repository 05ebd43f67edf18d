/*
 * Scripts one table of sword skills, most of which follow the same path: shake, strike, speak and
 * chain to the next target. In those rows the blows come before nextSpell, so the clip still has
 * its own target and own is not needed; a blow moved behind the chain would need it. Ragnarok is
 * the long exception. It makes both sides invisible on frame 7, and what it took away comes back
 * at different times: foes on 112, together with the players if a foe casts, but the players only
 * on 204 if a hero casts.
 */
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// The banter list of these skills; only Ragnarok also uses another, "mireth", and only in that
// battle event. Numbers such as 18 and 19 serve several rows, so they can't be reassigned for one
// skill alone.
constexpr std::string_view kLines = "dravikSkills";

// Takes the place of init for DravikSwordSpin, whose row has no other aiming. It must stand before
// move in the same cue, because move starts from where the clip is: with aspect ratios disabled it
// goes from X 650 to 710 in 5 frames. Otherwise the start lies further right by extraBattlePixels,
// so 100 extra pixels would make it 750.
void aimAmongFoes(SpellMC& clip) {
    clip.X = 650 + (AspectRatios::disabled ? 0 : AspectRatios::extraBattlePixels);
    clip.Y = 180;
}

// clang-format off
const SpellClips kDravikSkills{
    {"Tremor", onTarget(kFeet), at(3, shake("small")), at(4, hit("earthedge")), at(9, nextSpell(Spells::earthedge)),
     at(10, say(kLines, 20)), endAt(38)},
    {"Quake", onTarget(kFeet), at(4, shake("small")), at(5, hit("quakespikes")), at(13, say(kLines, 21, 18)),
     at(20, nextSpell(Spells::quakespikes)), endAt(60)},
    {"Cataclysm", onTarget(kFeet), at(3, shake("big")), at(6, hitOrSummon("cataclysmiccut")), at(9, say(kLines, 21)),
     at(21, say(kLines, 18, 19)), at(26, nextSpell(Spells::cataclysmiccut)), at(29, shake("tiny")),
     at(34, shake("small")), endAt(50)},
    {"Geyser", onTarget(kFeet), at(2, shake("tiny")), at(6, hit("geysergush")), at(8, say(kLines, 22, 23)),
     at(10, nextSpell(Spells::geysergush)), endAt(36)},
    {"Flood", onTarget(kFeet), at(2, shake("small")), at(6, hit("pouringpike")), at(11, say(kLines, 23, 24, 25)),
     at(14, nextSpell(Spells::pouringpike)), endAt(41)},
    {"Torrent", onTarget(kFeet), at(2, shake("big")), at(6, hitOrSummon("surgingskewer")),
     at(8, say(kLines, 25, 24, 19)), at(27, nextSpell(Spells::surgingskewer)), shakes("tiny", {30, 34}), endAt(53)},
    {"Tundra", onTarget(kFeet), at(2, say(kLines, 29)), at(3, shake("tiny")), at(4, hit("frostfragment")),
     at(8, nextSpell(Spells::frostfragment)), endAt(42)},
    {"IceBerg", onTarget(kFeet), at(2, shake("small")), at(4, hit("glacialglaive")),
     at(19, nextSpell(Spells::glacialglaive)), at(26, say(kLines, 30)), shakes("tiny", {33, 35}), endAt(56)},
    {"FireSpire", onTarget(kFeet), at(3, shake("tiny")), at(4, hit("firespire")), at(14, nextSpell(Spells::firespire)),
     at(16, say(kLines, 31, 32, 33)), endAt(46)},
    {"LavaLance", onTarget(kFeet), at(2, shake("small")), at(4, hit("lavalance")),
     at(18, nextSpell(Spells::lavalance)), at(23, say(kLines, 31, 32, 33)), shakes("tiny", {34, 38}), endAt(57)},
    {"Nettle", onTarget(kFeet), at(5, hit("nettleknife")), at(11, say(kLines, 34, 36)),
     at(13, nextSpell(Spells::nettleknife)), endAt(46)},
    {"Nettle2", onTarget(kFeet), shakes("tiny", {3, 10}), series({5, 13}, hit("shreddingshrub")),
     at(17, say(kLines, 35, 36)), at(19, nextSpell(Spells::shreddingshrub)), endAt(60)},
    {"LightBlade", onTarget(kBody), at(15, hit("lightblade")), at(23, say(kLines, 26)), endAt(32)},
    {"HolySword", onTarget(kFeet), at(22, shake("small")), at(25, hit("holysword")), at(31, say(kLines, 26, 27)),
     endAt(55)},
    {"Temper2", onTarget(kBody), at(3, announce(8)), at(50, hit("temper")), at(58, say(kLines, 14)), endAt(64)},
    // It starts where his throw puts it, and is never mirrored.
    {"DravikSwordSpin", at(1, aimAmongFoes, move(60, 5, Ease::out)),
     flurry({7, 10, 14, 18, 22, 26, 30}, hit("slicingcyclone")), single(18, hit("slicingcyclone")), endAt(41)},
    {"Ragnarok", overStage(), at(3, silenceMusic()),
     at(7, invisiblePlayers(), when(heroCasts(), hidePlayers()), invisibleFoes()), at(16, say(kLines, 39, 40)),
     shakes("small", {34, 126, 136}), at(48, say(kLines, 41, 42, 43, 44)), at(92, resumeMusic()),
     at(112, visibleFoes(), when(foeCasts(), visiblePlayers())), each({127, 130, 137}, extraHit(hit("ragnarok", 1))),
     at(140, partial(hit("ragnarok", 1))), at(152, shake("big")), at(153, hit("ragnarok", 2)),
     at(165, when(inBattleEvent(Flags::MIRETH_BATTLE), say("mireth", 12))),
     at(204, when(heroCasts(), visiblePlayers(), showPlayers())), at(223, hit("ragnarok", 3)), endAt(228)},
};
// clang-format on

}  // namespace
}  // namespace vm
