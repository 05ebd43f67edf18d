#pragma once

#include <bitset>
#include <optional>

#include "front_end/save/storage.h"

namespace vm {

// The medals as they are stored, by their places in Medals::MEDALS.
struct MedalFile {
    std::bitset<135> medals;
    std::bitset<135> aces;
    int score = 0;  // the best endless battle

    // The medals of this installation.
    static MedalFile current();

    // Nothing unless the object has a list "medals" and all that it holds is sound.
    static std::optional<MedalFile> fromJson(const Json& object);
    Json toJson() const;

    // Keeps everything that either has earned.
    MedalFile merged(const MedalFile& other) const;

    // Makes these the medals of this installation. Writes nothing.
    void apply() const;
};

}  // namespace vm
