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

    // Reads a standard MIDI file. Throws a `ContentError` that names `file` if it is malformed.
    static Score parse(std::string_view file, std::string_view bytes);

    // The track that the build made from content/music/<name>.abc; null if there is none.
    static std::shared_ptr<const Score> load(std::string_view name);
};

}  // namespace vm
