#pragma once

#include <array>
#include <string>
#include <string_view>

#include "items/thing.h"
#include "overworld/cell.h"
#include "runtime/enrolled.h"
#include "runtime/static_text.h"
#include "text/text_table.h"

namespace vm {

// The picture numbers that dress a map figure, by `NPC::Slot`; figure_parts.cpp says what each one is.
using FigureLook = std::array<int, 12>;

// Someone who stands on a map screen and can be talked to.
struct NPC {
    enum Slot { SKIN, DYE, HAIR, FACE, SPECS, BEARD, HAT, BODY, BACK, SHOES, ITEM1, ITEM2 };

    StaticText key;     // its name in `NPCs`, and its line in content/maps/people.txt
    StaticText nameID;  // empty: a figure that cannot be talked to
    StaticText dialogueID;
    StaticText dialogue2ID;
    Gate event;  // while it is not 0 the second dialogue is spoken, and the rewards are given once
    Things quest;
    Things rewards;
    Gate event2;  // the NPC is present while this equals flag3
    int flag3 = -1;
    StaticText areaKey;  // where a quest giver waits

    // Read from that line.
    std::string sound;
    FigureLook skin{};
    Dir facing = Dir::DOWN;

    bool flag = true;    // the quest or the event's gift is still open
    bool flag2 = false;  // the quest has been asked

    // Bound from the text tables.
    std::string name;
    std::string location;
    Pages dialogue;
    Pages dialogue2;

    // Saves keep each person's progress under `key`, which must therefore never change.
    Enrolled<NPC> enrolled{this};

    void init() {
        flag = true;
        flag2 = false;
    }

    bool isPresent() const { return !event2 || event2.quantity() == flag3; }

    // Tells whether the party holds all that the quest wants and, if so and `consume` is set, takes it.
    bool checkQuest(bool consume = true);
};

}  // namespace vm
