#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/constants.h"

namespace vm {

inline constexpr int kCellWidth = 50;
inline constexpr int kCellHeight = 40;
inline constexpr int kMapWidth = kCellWidth * Constants::gridWidth;
inline constexpr int kMapHeight = kCellHeight * Constants::gridHeight;

// A facing, the direction of a step, or the side by which a screen is left.
enum class Dir : std::uint8_t { NONE, LEFT, RIGHT, UP, DOWN };

inline constexpr std::array kDirections{Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN};

constexpr std::string_view nameOf(Dir dir) {
    constexpr std::string_view kNames[] = {"", "left", "right", "up", "down"};
    return kNames[static_cast<int>(dir)];
}

constexpr std::optional<Dir> directionNamed(std::string_view name) {
    for (Dir dir : kDirections) {
        if (nameOf(dir) == name) return dir;
    }
    return std::nullopt;
}

constexpr Dir opposite(Dir dir) {
    constexpr Dir kOpposites[] = {Dir::NONE, Dir::RIGHT, Dir::LEFT, Dir::DOWN, Dir::UP};
    return kOpposites[static_cast<int>(dir)];
}

// A column and a row: of a map screen, or of the world matrix.
struct Cell {
    int x = 0;
    int y = 0;

    static constexpr Cell ofIndex(int index) { return {index % Constants::gridWidth, index / Constants::gridWidth}; }
    constexpr int index() const { return y * Constants::gridWidth + x; }
    constexpr bool onGrid() const { return x >= 0 && x < Constants::gridWidth && y >= 0 && y < Constants::gridHeight; }

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator+(Dir dir) const {
        return {x + (dir == Dir::RIGHT) - (dir == Dir::LEFT), y + (dir == Dir::DOWN) - (dir == Dir::UP)};
    }

    // The point on the screen where something standing on this cell has its feet.
    constexpr double footX() const { return x * kCellWidth + 25; }
    constexpr double footY() const { return y * kCellHeight + 32; }

    auto operator<=>(const Cell&) const = default;
};

}  // namespace vm
