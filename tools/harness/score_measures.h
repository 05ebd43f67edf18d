#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "sound/score.h"

// What a listener hears of how a tune is written, as numbers: how often its harmony moves, how much of it comes
// back unchanged, where its bars lean, and which groove it opens on.
namespace vm {

// The bars of the tune's voice (voice 1 of an ABC score) and those that hold two chords or more, the one held over
// from the bar before counting when the bar changes it on a later beat.
struct ChordPace {
    int bars = 0;
    int changingBars = 0;
};
ChordPace chordPaceOf(std::string_view abc);

// The tune cut into four-bar phrases from bar `firstBar` on, compared nearly note for note: a grace note, a note
// moved by less than a sixteenth of the bar or a change of octave keeps a phrase the same. Phrases without a note are
// left out.
struct Phrases {
    int heard = 0;
    int distinct = 0;
    int mostTimes = 0;  // how often the commonest phrase is heard
};
Phrases phrasesOf(const Score& score, int firstBar);

// Where the loudest note of each bar of the tune falls, among the bars with two notes or more.
struct AccentShapes {
    int level = 0;   // all notes alike
    int falls = 0;   // the first note is the loudest
    int rises = 0;   // the last note is the loudest
    int inside = 0;  // a note between them is the loudest
    int bars() const { return level + falls + rises + inside; }
};
AccentShapes accentShapesOf(const Score& score);

// The drum hits of the first bar that has any, as drum and place in the bar (in 96ths); empty without drums.
std::vector<std::pair<int, int>> openingGroove(const Score& score);

}  // namespace vm
