#pragma once

#include <array>
#include <string_view>

// The heroes by number, as `playerNo` counts them.
namespace vm::Hero {

inline constexpr int DRAVIK = 1, LIRIEN = 2, TOVREK = 3, MIRETH = 4, WHISKETT = 5;
inline constexpr std::array ALL{DRAVIK, LIRIEN, TOVREK, MIRETH, WHISKETT};

// The first half of a hero's clip names.
constexpr std::string_view prefix(int hero) {
    return std::array{"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"}.at(hero - 1);
}

// The name of a hero's rig, and the tag that picks the hero's colours in a drawing.
constexpr std::string_view key(int hero) {
    return std::array{"dravik", "lirien", "tovrek", "mireth", "whiskett"}.at(hero - 1);
}

// Lirien and Mireth share one list of hats and armour, the other three another.
constexpr bool isHeroine(int hero) {
    return hero == LIRIEN || hero == MIRETH;
}

}  // namespace vm::Hero
