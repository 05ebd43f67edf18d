/*
 * Builds the scripts for two tables of skill clips, one of attacks and one of support skills. A
 * row names a clip and lists cues: it is aimed first, then shakes, blows and banter fall on their
 * frames, and endAt closes it. Nothing here reads the tables by name, so they take effect only
 * through the construction of the SpellClips objects. Where nextSpell comes before a blow, that
 * blow is wrapped in own, because after a chain the selected target need not be this clip's any
 * more. A row that silences the music also resumes it, on whichever path the clip takes.
 */
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm {
namespace {

using namespace script;

// The banter list for nearly all the lines below; Reflex also draws on "arcade". The numbers given
// to say are positions in this list, and they are offered in the order written, so the 5, 6, 9, 7,
// 8 of Screamer is an order of preference and not a range.
constexpr std::string_view kLines = "miscSkills";

// Both options must be on for the scare to play. Screamer passes this function itself and not its
// result, so the options are read when frame 84 plays. With either one off, the clip jumps from 84
// to 120: the banter on 97 is passed over, and the blow on 124 still lands.
bool scareAllowed() {
    return Options::showFlashes && Options::blood;
}

// Jumps to a frame number, where jumpTo wants a label. A jump passes over the cues in between, so
// what they would have restored must be done beside it: Screamer pairs skipTo(120) with
// resumeMusic because its usual resumeMusic, on frame 112, is never reached that way.
Step skipTo(int frame) {
    return [frame](SpellMC& clip) { clip.gotoAndPlay(frame); };
}

Step guestOfHonourSpeaks() {
    const auto line = [](int hero, int number) { return when(targetIsHero(hero), say(kLines, number)); };
    return all(line(1, 11), line(3, 12), line(2, 13), line(4, 14), line(5, 15));
}

// It plays over the caster's own side, and is mirrored when the skill is aimed at the other.
Cue overChosenSide(int wideSpacing) {
    // This is a whole cue and not a step, so it stands in a row where others have onTarget or
    // overFoes. It goes on frame 1 so that the clip is aimed before the first blow, which comes on
    // frame 14 at the earliest. Purify and Sharpen ask for wide spacing with 1, Dispel does
    // without it with 0.
    return at(1, init(TargetKind::ALL_ENEMY_OR_ALL_ALLY, kBody, wideSpacing));
}

// A foe spits it at one hero and splashes the rest; anyone else drenches the whole side.
Step aimAcidBlast() {
    // The choice is made when the clip plays, since one row serves every kind of caster. A summon
    // counts with the heroes here whoever called it, and only that branch asks for wide spacing.
    // This is a step, so Acid2 has to put it into at(1, ...) itself.
    return either(isSummon() || heroCasts(), init(TargetKind::ALL_ENEMY, kBody, 1),
                  init(TargetKind::CENTER_ENEMY, kBody));
}

// clang-format off
const SpellClips kBonusAttacks{
    {"Acid", onTarget(kBody), at(5, hit("acid")), at(18, nextSpell()), endAt(37)},
    {"Acid2", at(1, aimAcidBlast()), at(2, shake("small")), at(5, hitOr("acid2", "BitPoison")), endAt(37)},
    {"Air", onTarget(kBody), at(7, hit("air")), at(8, nextSpell(Spells::air)), endAt(24)},
    {"AirWave", onTarget(kBody), at(2, shake("tiny")), series({3, 7}, hit("airwave")), endAt(26)},
    {"ShockWave", overFoes(), at(2, shake("small")), series({4, 10}, hit("shockwave")), at(11, shake("tiny")),
     endAt(31)},
    {"Gale", onTarget(kBody), at(6, hit("gale")), endAt(24)},
    {"Tempest", onTarget(kFeet), at(15, hitOrSummon("tempest")), at(16, shake("small")),
     at(18, nextSpell(Spells::tempest)), endAt(41)},
    {"Bullet", onTarget(kBody), at(11, nextSpell(Spells::bullet)), at(15, shake("tiny")),
     at(18, own(hit("bulletbob"))), at(25, say(kLines, 2)), endAt(34)},
    {"BigBullet", onTarget(kBody), shakes("tiny", {2, 25}), at(16, nextSpell(Spells::bigbullet)),
     at(20, shake("small")), at(24, own(hit("bigbullet"))), at(27, say(kLines, 2)), endAt(44)},
    {"Bubbles", onTarget(kFeet), series({5, 10, 15}, hit("bubbles")), at(16, nextSpell()), endAt(40)},
    {"BubbleRing", onTarget(kBody), at(22, hit("bubblering"), makeMagic("EffectWater2"), makeMagic("EffectStab")),
     endAt(43)},
    {"Whirlpool", onTarget(kBody), at(9, hit("whirlpool")), endAt(32)},
    {"Vortex", overFoes(), series({11, 34}, hit("vortex")), at(35, shake("small")), endAt(49)},
    {"Death", onTarget(kBody), at(24, hitOr("death", "HydraZombie")), at(40, nextSpell()), endAt(54)},
    {"ElectronGun", onTarget(kFeet), flurry({30, 35, 40, 45, 50}, hit("electrongun")), single(40, hit("electrongun")),
     at(56, when(heroCasts(), say(kLines, 39))), endAt(69)},
    {"Energy", onTarget(kFeet), at(3, hit("energy")), endAt(48)},
    {"EnergyBomb", onTarget(kFeet), at(2, shake("small")), at(3, hit("energybomb")), endAt(48)},
    {"EnergyBlast", overFoes(), shakes("small", {2, 5}), series({4, 7}, hit("energybarrage")), endAt(53)},
    {"FireSpin", overFoes(), at(21, hit("firespin")), endAt(42)},
    {"HolyFire", onTarget(kBody), at(35, hit("holyfire")), endAt(64)},
    {"Firecrackers", overStage(), at(25, hit("firecrackers")), at(33, hit("firecrackers2")), endAt(43)},
    {"GaiaGlow", onTarget(kBody), at(9, hit("gaiaglow")), endAt(40)},
    {"GaiaBloom", onTarget(kBody), at(7, hit("gaiabloom")), endAt(38)},
    {"GaiaBlossom", overFoes(), at(28, hit("gaiablossom")), endAt(77)},
    {"Geometry", onTarget(kBody), at(17, nextSpell()), series({19, 24, 30, 36}, own(hit("geometry"))), endAt(47)},
    {"Ivy", onTarget(kFeet), at(5, hit("ivy")), endAt(45)},
    {"Vines", onTarget(kFeet), series({10, 14, 18, 23}, hit("vines")), endAt(60)},
    {"LaserBlade", onTarget(kFeet), at(3, shake("tiny")), at(4, hit("laserblade")), at(10, say(kLines, 1)), endAt(46)},
    {"LaserSword", onTarget(kFeet), at(2, shake("small")), at(4, hit("lasersword")), at(15, say(kLines, 1)),
     at(16, nextSpell(Spells::lasersword)), endAt(57)},
    {"Sand", onTarget(kFeet), at(2, shake("tiny")), at(5, hit("sand")), endAt(35)},
    {"SandDune", onTarget(kFeet), at(1, shake("big")), at(5, hit("sanddune")), at(16, nextSpell(Spells::sanddune)),
     endAt(36)},
    {"Sawblade", onTarget(kFeet), at(11, nextSpell()), at(20, say(kLines, 16)), at(38, own(hit("sawblade"))),
     endAt(71)},
    {"Sawblades", onTarget(kFeet), at(11, nextSpell()), at(20, say(kLines, 16)), at(38, own(hit("sawblades"))),
     endAt(71)},
    {"SlimeSword", onTarget(kBody), at(16, nextSpell()), at(36, own(hit("darksword"))), endAt(52)},
    {"SnowBunny", onTarget(kFront), at(3, hit("snowbunny")), at(8, nextSpell(Spells::snowbunny)), endAt(51)},
    {"SnowCat", onTarget(kFront), at(3, hit("snowcat")), at(10, nextSpell(Spells::snowcat)), at(17, say(kLines, 10)),
     endAt(51)},
    {"TeraDrill", onTarget(kFeet), at(2, say(kLines, 30, 31)), at(8, shake("tiny")), at(16, shake("small")),
     at(21, shake("big")), at(24, hit("teradrill")), at(26, nextSpell(Spells::teradrill)), endAt(65)},
    {"PowerMetal", overStage(), at(2, silenceMusic()), at(14, shake("big")),
     shakes("small", {22, 30, 39, 47, 55, 64, 72, 81}), at(58, say(kLines, 3)), shakes("tiny", {91, 100}),
     at(98, resumeMusic()), at(104, hit("powermetal")), endAt(110)},
    // The wait before the scare is never the same twice.
    {"Screamer", overStage(), at(2, silenceMusic()), at(38, randomDelay(40)),
     at(84, unless(scareAllowed, skipTo(120), resumeMusic())), at(97, say(kLines, 5, 6, 9, 7, 8)),
     at(112, resumeMusic()), at(124, hit("screamer")), endAt(146)},
};

// No row here chains: each strikes once and needs neither nextSpell nor own. Some lines are
// shared, such as 21 by Reflex, LockOn and Bind, so a change to one of them is heard in several
// skills. MusicalBlast brings the music back on the frame of its blow, after the hit.
const SpellClips kBonusSupport{
    {"Heal", onTarget(kBody), at(9, hitOr("heal", "CatWizard")), endAt(23)},
    {"HealMore", overFoes(), at(32, hitOr("healmore", "BitHoly")), at(40, say(kLines, 27)), endAt(50)},
    {"Revive", onTarget(kFeet), at(41, say(kLines, 28)), at(51, hit("revive")), endAt(62)},
    {"Purify", overChosenSide(1), at(22, hit("purify")), at(29, say(kLines, 29)), endAt(53)},
    {"Dispel", overChosenSide(0), at(20, hit("dispel")), endAt(35)},
    {"Sharpen", overChosenSide(1), at(14, hit("sharpen")), endAt(38)},
    {"Protect", overStage(), at(2, announce(6)), at(32, hit("protect")), at(42, say(kLines, 17, 19)), endAt(48)},
    {"Barrier", overStage(), at(2, announce(6)), at(44, hit("barrier")), at(54, say(kLines, 18, 19)), endAt(63)},
    {"Reflex", overFoes(), at(2, when(Flags::isArcadeBossBattle, say("arcade", 6))), at(17, hit("reflex")),
     at(24, say(kLines, 20, 21)), endAt(32)},
    {"Guardian", onTarget(kBody), at(21, hit("guardian")), endAt(38)},
    {"LockOn", onTarget(kBody), at(38, hit("lockon")), at(41, say(kLines, 21)), endAt(45)},
    {"PartyTime", onTarget(kFeet), at(37, hit("partytime")), at(42, guestOfHonourSpeaks()), endAt(53)},
    {"MusicalBlast", at(1, init(TargetKind::ALL, kBody, 1)), at(2, silenceMusic()), shakes("tiny", {13, 15, 21, 76}),
     at(89, hit("musicalblast"), resumeMusic()), at(93, say(kLines, 38)), endAt(101)},
    {"Bind", overFoes(), at(10, hit("bind")), at(19, say(kLines, 25, 21)), endAt(39)},
    {"Debilitate", overStage(), at(32, hit("debilitate")), at(43, say(kLines, 22, 23)), endAt(53)},
    {"Enfeeble", overStage(), at(32, hit("enfeeble")), at(41, say(kLines, 22, 23)), endAt(50)},
    {"Flare", overStage(), at(2, say(kLines, 26)), at(48, hit("flare")), endAt(64)},
    {"Scan", overFoes(), at(48, hit("scan")), endAt(76)},
};
// clang-format on

}  // namespace
}  // namespace vm
