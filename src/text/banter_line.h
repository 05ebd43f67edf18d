#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/enrolled.h"

namespace vm {

struct TextRow;

// How a voice looks in the speech box.
struct SpeechStyle {
    std::string_view effect;  // label of the box's section
    std::uint32_t color = 0xFFFFFF;
    std::string_view font;
};

// One line of battle banter, with the rules for when it may be said. Heroes are given by number, 0 for none.
struct BanterLine {
    const TextRow* text = nullptr;  // in the current language
    bool spoken = false;
    double chance = 0;             // of being refused
    const bool* filter = nullptr;  // the setting that must be on
    int speakingTo = 0;            // must stand in the active row
    int target = 0;                // must be the selected target
    const SpeechStyle* style = nullptr;
    int user = 0;              // must be the one who acts
    bool players = false;      // some hero must be the one who acts
    bool boss = false;         // scripted: the speaker need not be in the row or able to act
    bool party = false;        // with `boss`: the speaker must belong to the party
    bool undead = false;       // with `boss`: the speaker must be alive, except in the bunker
    bool noAltFoes = false;    // said in the bunker only
    double* points = nullptr;  // the relationship counter that gains by it
    int player = 0;            // the speaker and the stand-in, read from the portraits
    int altPlayer = 0;
};

// Names a list of lines. The lines keep their addresses for the whole run.
struct BanterList {
    std::string_view key;
    int first;  // the lowest slot that has words
    int slots;
    Enrolled<const BanterList> enrolled{this};

    // Gives a line; an index outside the list gives one that is never said.
    BanterLine& operator[](int index) const;

    std::span<BanterLine> lines() const;
};

}  // namespace vm
