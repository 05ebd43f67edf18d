#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vm {

// A piece of music as timed MIDI messages.
struct Score {
    struct Message {
        enum Kind : std::uint8_t { NoteOff = 8, NoteOn = 9, Control = 11, Program = 12, PitchBend = 14 };

        double time = 0;  // milliseconds
        Kind kind = NoteOff;
        std::uint8_t channel = 0, first = 0, second = 0;
    };

    std::vector<Message> messages;  // in order of time
    double length = 0;              // milliseconds, to the end of the last bar
    double gain = 1;                // brings it to the level of the other tracks
    std::vector<double> bars;       // when each bar begins, in milliseconds; bar 1 first
    double loopStart = 0;           // where its repeats begin when it is played from the beginning

    // The start of bar `number` (from 1); 0 for a bar that the score does not have.
    double barStart(int number) const;

    // Reads a standard MIDI file whose bars are `beatsPerBar` quarter notes long (none are counted for 0). Throws a
    // `ContentError` that names `file` if it is malformed.
    static Score parse(std::string_view file, std::string_view bytes, double beatsPerBar = 0);

    // The track that the build made from content/music/<name>.abc; null if there is none.
    static std::shared_ptr<const Score> load(std::string_view name);
};

}  // namespace vm
