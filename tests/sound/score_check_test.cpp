/*
 * Runs two checks over small hand-made scores and compares the whole list of reports, so an extra,
 * missing or reordered report fails. One follows the instrument in force on a channel through MIDI
 * messages, the other sets chord symbols in ABC source against the chord pattern in force.
 */
#include "harness/score_check.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(ScoreCheck, FindsNotesThatTheirInstrumentCannotSound) {
    using Message = Score::Message;
    const Score score{{
        {0, Message::Program, 0, 73},       // a flute
        {0, Message::NoteOn, 0, 72, 90},    // fine
        {10, Message::NoteOn, 0, 40, 90},   // far under it
        {20, Message::NoteOn, 0, 40, 90},   //
        {30, Message::Program, 1, 33},      // a bass
        {30, Message::NoteOn, 1, 0, 80},    // the thump of a missing chord note
        {40, Message::NoteOn, 9, 36, 100},  // a kick
        {50, Message::NoteOn, 9, 20, 100},  // no drum at all
        {60, Message::Program, 0, 0},       // the flute's channel turns piano, which reaches lower
        {70, Message::NoteOn, 0, 40, 90},
    }};
    // Messages count channels from 0 and reports from 1. Equal misses merge into one report; the
    // last note 40 adds nothing, as channel 0 is a piano by then.
    const std::vector<std::string> expected = {
        "channel 1 plays note 40 on instrument 73 (from 60 to 96) 2 times",
        "channel 2 plays note 0 on instrument 33 (from 28 to 67) 1 times",
        "channel 10 plays drum 20, which the kit lacks, 1 times",
    };
    EXPECT_EQ(notesOutOfRange(score), expected);
}

TEST(ScoreCheck, FindsChordNotesThatTheChordLacks) {
    const char* const score = R"(X:1
M:4/4
K:D
V:1
%%MIDI gchord fzczfzcz
"D"A8 | "Dx"A8 |
V:2
%%MIDI gchord ghijihgh
"D"z8 | "A7"z8 | "Bm"z4 "G/B"z4 |
%%MIDI chordname m 0 3 7 12
"Bm"z8 | "F#m"z8 |: "Esus4"z8 :|
%%MIDI gchord GHIghihg
"D"z8 | "Bm"z8 | "G"z8 |
)";
    // The letter j asks for a fourth note, which "A7" has. "Bm" has one too once chordname gives
    // it four, and the last pattern has no j.
    const std::vector<std::string> expected = {
        "line 6, voice 1, bar 2: \"Dx\" is no chord that abc2midi knows",
        "line 9, voice 2, bar 1: \"D\" has 3 notes, and the pattern ghijihgh plays a note 4",
        "line 9, voice 2, bar 3: \"Bm\" has 3 notes, and the pattern ghijihgh plays a note 4",
        "line 9, voice 2, bar 3: \"G/B\" has 3 notes, and the pattern ghijihgh plays a note 4",
        "line 11, voice 2, bar 6: \"Esus4\" has 3 notes, and the pattern ghijihgh plays a note 4",
    };
    EXPECT_EQ(chordClashes(score), expected);
}

}  // namespace
}  // namespace vm
