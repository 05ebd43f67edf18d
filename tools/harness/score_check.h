#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/score.h"

// Wrong notes that a score can hide from whoever only reads it. Each finding is a line that says where it is.
namespace vm {

// Notes outside the range that their General MIDI instrument sounds well, or off the drum kit, counted by
// channel, instrument and pitch.
std::vector<std::string> notesOutOfRange(const Score& score);

// Chords of an ABC score whose accompaniment pattern (`%%MIDI gchord`) picks a note that the chord lacks, such as
// the fourth note of a triad: abc2midi then plays whatever pitch it last held there, or MIDI note 0. Unknown chord
// names are findings too.
std::vector<std::string> chordClashes(std::string_view abc);

}  // namespace vm
