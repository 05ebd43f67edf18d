#pragma once

#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace vm {

// The word that jumps up over a page to say what a press has done.
class SplashAlert : public Clip {
public:
    SplashAlert();

    // Plays "newskill", "skillup", "noAP", "statup", "eat", "noeffect", "buy", "sell", "equipup", "noitems", "nogold",
    // "saved", "deleted" or "closed" at a point of the hub, with the label's own words unless others are given.
    void show(std::string_view label, Point at, std::string words = {});

    // Ends the alert at once.
    void clear();
};

}  // namespace vm
