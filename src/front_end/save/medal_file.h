#pragma once

#include <optional>
#include <vector>

#include "front_end/save/storage.h"
#include "progress/medals.h"

namespace vm {

// The medals as they are stored, by their places in Medals::MEDALS.
struct MedalFile {
    std::vector<bool> medals = std::vector<bool>(Medals::MEDALS.size());
    std::vector<bool> aces = std::vector<bool>(Medals::MEDALS.size());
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
