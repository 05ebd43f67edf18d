/*
 * Holds the spell rows for one caster, from single bolts to full-stage scenes. A typical row
 * places the clip, lands one or more hits, says a line picked from several numbers and ends at a
 * fixed frame. The helpers above the table serve particular rows: one keeps a bonus cast from
 * asking for another, and the rest belong to the Kyun close-up, which accepts the pointer for part
 * of its length and can end one battle by surrender. Conditions are handed to the steps as
 * functions, so they read the battle as it stands when their frame plays.
 */
#include "battle/battle.h"
#include "battle/foe.h"
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

using namespace script;

constexpr std::string_view kLines = "lirzSkills";

// Spectrum asks for its bonus at frame 24 only when this is false. Without the test a bonus cast
// would ask for a further bonus in its turn.
bool inBonusCast() {
    return Battle::bonusSpellFlag;
}

// Sets a static flag shared by all spell clips, not a property of this one. Nothing here clears
// it, and the Kyun row lists it ahead of the step that places the clip.
void turnRoundIfModest() {
    if (!Options::titties) SpellMC::extraFlip = true;
}

// Switches the clip and its children together, as clicks are meant for a child. Kyun turns this on
// at frame 23 and off at 127, so the pendant, though visible until 129, can be poked only up to
// 126.
Step takesPointer(bool on) {
    return [on](SpellMC& clip) { clip.mouseEnabled = clip.mouseChildren = on; };
}

// In his last stand Tovrek can be talked round, once he and his first machine are both battered.
bool tovrekWavers() {
    // An empty slot counts as not battered, and 30 percent exactly is still too healthy; 29 is
    // enough.
    const auto battered = [](int slot) { return Battle::foe(slot) && Battle::foe(slot)->getHpPercent() < 30; };
    // The test of slot 2 stands first because it also proves that a foe is there before its dead
    // flag is read. Only slot 2 has to be alive.
    return battered(2) && !Battle::foe(2)->dead && battered(0);
}

void awardBaitAndSwitch() {
    Medals::unlock(Medals::baitAndSwitch);
}

// The status goes to all three slots, so the machines give up along with Tovrek and not just the
// two whose health was tested.
void tovrekSurrenders() {
    for (const int slot : {2, 0, 1}) Skills::giveStatus(Battle::foe(slot), Status::SURRENDER, 99);
}

Step pleadWithTovrek() {
    // Does nothing outside this one battle event. tovrekWavers is passed uncalled, so health is
    // judged at frame 80 of the clip and not when the table is built; the close-up's own hit comes
    // later, at 144.
    return when(inBattleEvent(Flags::TOVREK_BATTLE_3),
                when(tovrekWavers, awardBaitAndSwitch, say("tovrek", 20), tovrekSurrenders), say("tovrek", 19));
}

// clang-format off
const SpellClips kLirienSkills{
    {"Fire1", onTarget(kBody), at(6, hit("fire")), at(10, say(kLines, 6, 7, 9)), endAt(35)},
    {"Fireball", onTarget(kBody), at(5, hit("fireball")), at(11, say(kLines, 9)), endAt(34)},
    {"Firestorm", overFoes(), at(5, shake("small")), flurry({6, 13, 20}, hit("firestorm")),
     single(13, hit("firestorm")), shakes("tiny", {12, 19}), at(16, say(kLines, 11, 10)), endAt(48)},
    {"Ice", onTarget(kBody), at(5, hit("ice")), at(10, say(kLines, 6, 7, 15)), endAt(28)},
    {"Iceshard", onTarget(kBody), at(20, hit("iceshard")), at(23, say(kLines, 15)), endAt(47)},
    {"Icestorm", overFoes(), flurry({7, 14, 21}, hit("icestorm")), single(14, hit("icestorm")),
     at(23, say(kLines, 16, 17, 14)), endAt(45)},
    {"Thunder", onTarget(kFeet), series({2, 6}, hit("thunder")), at(7, say(kLines, 6, 7, 12)), at(15, nextSpell()),
     endAt(23)},
    {"Thunderbolt", onTarget(kFeet), series({2, 7, 12}, hit("thunderbolt")), at(9, say(kLines, 12)), endAt(26)},
    {"Thunderstorm", overFoes(), flurry({3, 8, 13, 19, 24}, hit("thunderstorm")), single(14, hit("thunderstorm")),
     at(16, say(kLines, 13, 16, 18)), endAt(37)},
    {"Toxic", onTarget(kBody), at(24, hit("toxic")), endAt(46)},
    {"LuckyStar", onTarget(kFront), at(22, hit("luckystar")), at(27, say(kLines, 1)), endAt(41)},
    {"StarShower", overFoes(), series({22, 27, 32}, hit("starshower")), at(38, say(kLines, 2)), endAt(53)},
    {"Shine", onTarget(kBody), at(26, hit("shine")), at(27, say(kLines, 24)), endAt(37)},
    {"Judgement", onTarget(kFeet), at(30, shake("big")), at(32, hitOrSummon("judgement")), at(33, nextSpell()),
     at(38, say(kLines, 25, 23, 18, 14)), at(65, when(heroCasts() && !isSummon(), drainage2())), endAt(73)},
    {"Pulse", onTarget(kBody), at(7, hit("pulse")), at(10, say(kLines, 20, 21, 22)), endAt(26)},
    {"Pulsar", overFoes(), at(41, say(kLines, 14, 18, 23, 21)), at(46, shake("small")), at(47, hit("pulsar")),
     endAt(67)},
    {"Spectrum", onTarget(kBody), at(11, hit("spectrum")), at(18, say(kLines, 26)),
     at(24, unless(inBonusCast, bonus())), at(25, drainage()), endAt(29)},
    {"Spectrum2", overStage(), at(6, say(kLines, 27)), flurry({8, 13, 19, 24}, hit("spectrum2")),
     single(14, hit("spectrum2")), endAt(42)},
    {"Syphon", onTarget(kBody), at(10, say(kLines, 28, 29)), at(56, hit("syphon")), endAt(63)},
    {"Syphon2", overFoes(), at(13, say(kLines, 30, 29)), at(58, hit("syphon2")), endAt(69)},
    {"Bless", onTarget(kBody), at(3, announce(8)), at(30, hit("starpower")), at(33, say(kLines, 5)), endAt(37)},
    {"Cleanse", onTarget(kBody), at(7, say(kLines, 8)), at(51, hit("cleanse")), endAt(62)},
    {"Genesis", overStage(), at(3, say(kLines, 31, 40)), shakes("small", {40, 105, 139, 153, 234}),
     at(48, shake("big")), at(49, hideAll()), at(101, silenceMusic()), at(122, announce(16)), at(198, resumeMusic()),
     at(229, showAll()), at(235, hit("genesis", 1)), at(240, jumpBack()),
     at(258, when(heroCasts(), hit("genesis", 2))), endAt(263)},
    {"Kyun", at(1, turnRoundIfModest), overStage(), at(15, hideAll()), at(20, jumpBack()), at(23, takesPointer(true)),
     at(80, pleadWithTovrek()), at(81, say(kLines, 32, 35, 36, 37, 38, 39)), at(127, takesPointer(false)),
     at(133, showAll()), at(140, say(kLines, 32, 33, 34)), at(144, hit("kyun")), endAt(165)},
};
// clang-format on

}  // namespace
}  // namespace vm
