#pragma once

#include <string_view>
#include <vector>

#include "formations/formation.h"

namespace vm::Battles {

// The classes of one family.
using Pool = std::vector<std::string_view>;

// The plan of one wave of the endless battle.
struct Pattern {
    struct Place {
        int role;
        int x, y;
    };
    std::vector<std::vector<Pool>> roles;  // all the foes of a role are of one class
    std::vector<Place> places;

    Wave draw() const;
};

// For most waves, for every fifth one, and for trying out skills.
extern const std::vector<Pattern> kUsualPatterns, kHeavyPatterns, kTestPatterns;

// Picks a pool, then one class of it.
std::string_view getFoe(const std::vector<Pool>& pools);

}  // namespace vm::Battles
