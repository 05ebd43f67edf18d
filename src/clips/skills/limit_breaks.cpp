/*
 * Lists the limit breaks that more than one caster can use, each as a row of steps tied to frame
 * numbers: shakes, spoken lines, hits, music and the hiding of fighters. Helpers that depend on
 * the caster choose a side through heroCasts(), so that one row can serve heroes and foes alike.
 * Rows are balanced: whatever a row hides or silences, a later step of the same row shows or
 * resumes. Moving or removing one half of such a pair would leave fighters hidden or the music off
 * after the clip.
 */
#include "clips/skills/spell_words.h"
#include "shell/flags.h"

namespace vm {
namespace {

using namespace script;

// The group of lines these rows speak from; Ion is the exception and names "tovrek" itself.
constexpr std::string_view kLines = "miscSkills";

// Each painter has a picture and a stretch of the clip of their own; Lirien's comes first.
Step choosePainting() {
    // Runs at frame 2 of ArtAttack. Heroes 1, 3 and 5 jump to the label at frame 199 and hero 4 to
    // the one at 403; any other caster matches neither test and plays on from the start. The row
    // therefore lists its steps in threes, one frame for each stretch: the first hit, for example,
    // falls at 177, 372 or 576. A change to one painter's timing touches only that entry of each
    // list.
    return all(when(castByHero(1) || castByHero(3) || castByHero(5), jumpTo("whiskett")),
               when(castByHero(4), jumpTo("mireth")));
}

// Acts on the side facing the caster: the foes when a hero casts, otherwise the players.
Step opponentsVisible() {
    return either(heroCasts(), visibleFoes(), visiblePlayers());
}

// Ion brings the opponents back at 304, takes them away at 319 and brings them back again at 378.
// Its hits from 321 to 372 thus land while they are invisible, and the one at 380 once they can be
// seen.
Step opponentsInvisible() {
    return either(heroCasts(), invisibleFoes(), invisiblePlayers());
}

// The caster's own side, the reverse of the two helpers above. It gets both calls, made visible
// and shown, and in Ion it returns at 399, well after the opponents.
Step alliesReturn() {
    return either(heroCasts(), all(visiblePlayers(), showPlayers()), all(visibleFoes(), showFoes()));
}

// clang-format off
const SpellClips kSharedLimitBreaks{
    {"Abzero", overStage(), at(43, jumpBack()), shakes("small", {96, 148}), series({98, 150}, hit("abzero")),
     endAt(173)},
    {"Annihilate", overStage(), at(83, hideAll()), at(86, resetBack()), at(103, hit("annihilate")), at(109, showAll()),
     endAt(145)},
    {"ArtAttack", overStage(), at(2, choosePainting()), label(199, "whiskett"), label(403, "mireth"),
     each({17, 213, 417}, jumpBack()), each({20, 217, 421}, hideAll()), each({168, 367, 571}, showAll()),
     at(173, say(kLines, 34, 35)), at(278, say(kLines, 32, 33)), each({177, 372, 576}, hit("artattack", 1)),
     each({184, 381, 585}, hit("artattack", 2)), each({191, 390, 594}, hit("artattack", 3)),
     each({197, 397, 601}, hit("artattack", 4)), each({198, 398, 602}, k())},
    {"BlackHole", overStage(), shakes("tiny", {5, 26, 38, 94}), shakes("small", {14, 46, 63, 69, 174, 200}),
     at(26, jumpBack()), shakes("big", {57, 76, 84, 86, 88, 167}), at(84, silenceMusic()), at(86, hideAll()),
     at(98, announce(16)), at(133, hit("blackhole", 1)), at(136, hit("blackhole", 2)), at(158, resumeMusic()),
     at(183, showAll()), endAt(230)},
    {"DeathMetal", overStage(), at(11, jumpBack()), at(18, silenceMusic()), at(32, hidePlayers()),
     shakes("small", {45, 54, 59, 68, 74, 82, 88, 95, 103, 110, 119, 126, 135, 142, 151, 156, 176}),
     shakes("big", {162, 165, 168}), at(166, hit("deathmetal")), at(178, resumeMusic()), at(186, say(kLines, 4)),
     at(230, showPlayers()), at(256, hit("deathmetal2")), endAt(257)},
    {"Ion", overStage(), at(3, silenceMusic()), at(7, hideAll()),
     at(11, when(inBattleEvent(Flags::TOVREK_BATTLE_2), say("tovrek", 1))), shakes("small", {74, 88, 257}),
     shakes("big", {248, 317, 323}), at(281, resumeMusic()), each({304, 378}, opponentsVisible()),
     at(319, opponentsInvisible()), series({321, 329, 338, 347, 355, 363, 372, 380}, hit("ion")),
     at(342, announce(16)), at(399, alliesReturn()), at(422, when(heroCasts(), hit("ion2"))), endAt(441)},
    {"Rapture", overStage(), at(3, shake("small")), at(4, extraHit(hit("rapture", 1))), at(25, jumpBack()),
     each({41, 49}, makeMagic("WhiteFlash")), shakes("big", {43, 52}),
     series({50, 60, 71, 81, 92, 102, 113, 123, 132}, hit("rapture", 2)), at(85, announce(11)), at(183, drainage()),
     endAt(184)},
    {"SevenSwords", overEveryone(), at(20, jumpBack()), at(50, hidePlayers()),
     each({106, 133, 155, 209, 228}, partial(hit("sevenswords"))),
     flurry({122, 143, 165, 218, 237, 246, 256}, hit("sevenswords")), single(246, hit("sevenswords")),
     shakes("small", {107, 123, 134, 144, 156, 166, 170, 188, 196}), at(200, shake("big")),
     at(207, announce(11), invisibleFoes()), at(208, say(kLines, 36, 37)), at(251, visibleFoes()),
     at(293, showPlayers()), endAt(311)},
    {"Supernova", overStage(), at(2, shake("tiny")), shakes("small", {7, 33, 49, 63, 75, 277, 281}), at(87, hideAll()),
     at(144, silenceMusic()), at(169, announce(16)), at(252, resumeMusic()), at(276, showAll()),
     at(278, hit("supernova")), endAt(318)},
    {"Tsunami", overStage(), at(16, jumpBack()), shakes("tiny", {16, 24, 79, 114}), shakes("small", {34, 44, 70}),
     at(40, when(heroCasts(), hidePlayers())), shakes("big", {55, 61}), at(71, partial(hit("tsunami", 1))),
     at(107, silenceMusic()), series({109, 149, 186, 218, 255}, hit("tsunami", 1)), at(161, announce(11)),
     at(219, invisibleFoes(), when(foeCasts(), invisiblePlayers())), at(265, hit("tsunami", 2)),
     at(288, resumeMusic()), at(315, visibleFoes(), when(foeCasts(), visiblePlayers())),
     at(338, when(heroCasts(), showPlayers())), endAt(350)},
};
// clang-format on

}  // namespace
}  // namespace vm
