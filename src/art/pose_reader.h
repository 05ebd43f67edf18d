#pragma once

#include "art/pose.h"

#include <functional>

namespace vm {

// The text of a pose file, and its name for error messages.
struct PoseSource {
    std::string file;
    std::string text;
};

// Gives the source that an `include` line names, or nothing if there is none.
using PoseIncluder = std::function<std::optional<PoseSource>(std::string_view name)>;

// Reads a pose file for a rig with these parts. Throws `ContentError` at the first thing that is wrong.
PoseSet readPoses(const PoseSource& source, const std::vector<std::string>& parts, const PoseIncluder& includer);

}  // namespace vm
