#include "harness/score_measures.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

using Message = Score::Message;

// Four-beat bars of 1000 ms; each note given as bar, beat, pitch and velocity.
Score scoreOf(int bars, std::initializer_list<std::tuple<int, int, int, int>> notes, int channel = 0) {
    Score score;
    for (int bar = 0; bar < bars; ++bar) score.bars.push_back(bar * 1000.0);
    score.length = bars * 1000.0;
    for (const auto& [bar, beat, pitch, velocity] : notes) {
        score.messages.push_back({bar * 1000.0 + beat * 250, Message::NoteOn, static_cast<std::uint8_t>(channel),
                                  static_cast<std::uint8_t>(pitch), static_cast<std::uint8_t>(velocity)});
    }
    return score;
}

TEST(ScoreMeasures, CountsTheBarsWhoseHarmonyMoves) {
    const char* const abc = R"(X:1
M:4/4
K:D
V:1
%%MIDI gchord fzczfzcz
[I:MIDI= beat 100 90 80 1] "D"A4 "G"B4 | "G"B8 | c4 "A"e4 | "A"e4 "A"f4 |
"Bm"z4 "^soft"d4 | !trill!"Em"e2 "A7/E"f2 "D"d4 | % "C"a comment's chords do not count
V:2
"D"z2 "G"z2 "A"z2 "D"z2 | "G"z8 |
)";
    // Bar 1 changes; bar 3 moves on from the G held over; bar 6 holds three chords.
    const ChordPace pace = chordPaceOf(abc);
    EXPECT_EQ(pace.bars, 6);
    EXPECT_EQ(pace.changingBars, 3);
}

TEST(ScoreMeasures, FindsPhrasesThatComeBackNoteForNote) {
    // From bar 2, four phrases: one, the same an octave up with a grace note, one a step higher, and the first again.
    // Bar 1 is an opening.
    const Score score = scoreOf(17, {{0, 0, 50, 90},  //
                                     {1, 0, 62, 90},
                                     {2, 2, 64, 90},
                                     {4, 0, 66, 90},  //
                                     {5, 0, 74, 90},
                                     {6, 1, 73, 60},
                                     {6, 2, 76, 90},
                                     {8, 0, 78, 90},
                                     {9, 0, 64, 90},
                                     {10, 2, 66, 90},
                                     {12, 0, 67, 90},  //
                                     {13, 0, 62, 90},
                                     {14, 2, 64, 90},
                                     {16, 0, 66, 90}});
    const Phrases phrases = phrasesOf(score, 2);
    EXPECT_EQ(phrases.heard, 4);
    EXPECT_EQ(phrases.distinct, 2);
    EXPECT_EQ(phrases.mostTimes, 3);
}

TEST(ScoreMeasures, SaysWhereEachBarLeans) {
    const Score score = scoreOf(5, {{0, 0, 60, 100},
                                    {0, 2, 62, 80},  // falls
                                    {1, 0, 60, 70},
                                    {1, 2, 62, 80},
                                    {1, 3, 64, 96},  // rises
                                    {2, 0, 60, 70},
                                    {2, 1, 62, 100},
                                    {2, 3, 64, 80},  // peaks inside
                                    {3, 0, 60, 90},
                                    {3, 2, 60, 90},    // level
                                    {4, 0, 60, 90}});  // one note: no shape
    const AccentShapes shapes = accentShapesOf(score);
    EXPECT_EQ(shapes.falls, 1);
    EXPECT_EQ(shapes.rises, 1);
    EXPECT_EQ(shapes.inside, 1);
    EXPECT_EQ(shapes.level, 1);
}

TEST(ScoreMeasures, TakesTheOpeningGrooveFromTheFirstBarWithDrums) {
    const Score drums = scoreOf(3, {{1, 0, 36, 100}, {1, 2, 38, 90}, {2, 1, 42, 60}}, 9);
    const std::vector<std::pair<int, int>> expected = {{36, 0}, {38, 48}};
    EXPECT_EQ(openingGroove(drums), expected);
    EXPECT_TRUE(openingGroove(scoreOf(2, {{0, 0, 60, 90}})).empty());
}

}  // namespace
}  // namespace vm
