#pragma once

#include "clips/clip_script.h"

#include <memory>
#include <string_view>

namespace vm {

// What a battle clip looks like. A look adds children to its clip and sets the clip's markers; the rules never ask it
// anything, so a run that draws nothing goes without.
class ClipLook {
public:
    virtual ~ClipLook() = default;
    // The clip's fields may have changed: called once it is set up and after each of its frame scripts.
    virtual void refresh() {}
    // A script addresses a part: ("eyes", "hit"). ("ice", "shatter") comes when a frozen figure thaws.
    virtual void cue(std::string_view /*part*/, std::string_view /*label*/) {}
};

// Gives a clip its look; may return nothing if the look needs no further news. A figure is dressed before its first
// script runs, since scripts need its markers; a spell clip after it, when it has been placed and mirrored.
using Dresser = std::unique_ptr<ClipLook> (*)(TargetMC& clip);

// Defining one of these makes a dresser known: for one figure prefix or spell name, or for all other clips of a kind.
struct ClipDresser {
    ClipDresser(std::string_view prefixOrName, Dresser dresser);
    ClipDresser(ClipKind kind, Dresser dresser);
};

namespace ClipLooks {
// Tools that only run the rules turn this off.
inline bool enabled = true;
std::unique_ptr<ClipLook> dress(TargetMC& clip);
}  // namespace ClipLooks

}  // namespace vm
