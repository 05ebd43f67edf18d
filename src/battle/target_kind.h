#pragma once

#include <cstdint>
#include <string_view>

namespace vm {

// Whom an action reaches; enemy and ally are relative to the sender. Also spelled `Target::ONE_ENEMY`.
enum class TargetKind : std::uint8_t {
    NO_TARGET,
    // The kinds that a hit can be sent to.
    ONE_ANY,
    ONE_ENEMY,
    ONE_ALLY,
    CENTER_ENEMY,  // the selected target in full and the rest of its side at a third
    ALL_ENEMY,
    ALL_ALLY,
    ALL_STANDBY,
    ALL,
    // The kinds that only choose targets; they are narrowed before a hit is sent.
    CAPTURABLE_ENEMY,
    ANY_ALLY,  // living or fallen
    RANDOM_ENEMY,
    ALL_ENEMY_OR_ALL_ALLY,
    DEAD_ALLY,
    READY_ALLY,
    SWAPABLE_ALLY,
    AUTO,  // the acting hero
    ONE_ALLY_OR_STANDBY,
    ONE_ANY_OR_STANDBY,
};

// The kind as text ("one enemy").
std::string_view keyOf(TargetKind kind);

}  // namespace vm
