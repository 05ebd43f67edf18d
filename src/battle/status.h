#pragma once

#include "battle/key_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// A status key. Use it like an enum: `fighter.status[Status::BURN]` is a stack count from 0 to 9.
struct Status {
    enum class Id : std::uint8_t {
        NONE,
        // Positive.
        ENCHANTED,
        INVISIBLE,
        DEFEND,
        CHARGE,
        REGEN,
        AUTOLIFE,
        BLESS,
        BERSERK,
        MORALE,
        BRAVE,
        LOVED,
        HASTE,
        GOOD_LUCK,
        STUFFED,
        // Negative.
        DEATH,
        DOOM,
        STAGGER,
        POISON,
        VIRUS,
        BURN,
        SCORCHED,
        FREEZE,
        CURSE,
        WEAKEN,
        TIRED,
        STUN,
        SYPHON,
        DISPEL,
        CONFUSE,
        BAD_LUCK,
        TARGET,
        DISABLE,
        HUNGRY,
        // Neutral.
        DRY,
        LIGHT,
        HEAVY,
        CHILL,
        WET,
        SHROUD,
        SURRENDER,
        PUSH_OUT,
        // Never held by a fighter.
        WEAPON,  // takes the status of the worn flair or weapon
        RANDOM,  // drawn for each target
        CRITICAL,
        CRITICAL2,
        CRITICAL3,
        POISON_BURN,  // only a marker for the skill panel
        // Resistances are kept per group, under the key of the group's first member; only this one has its own.
        LIGHT_HEAVY,
        BURN_SCORCH = BURN,
        FREEZE_CHILL = FREEZE,
        WEAKENED_TIRED = WEAKEN,
        POISON_VIRUS = POISON,
        DRY_WET = WET,
        STAGGER_CONFUSE = STAGGER,
        CURSE_BAD_LUCK = CURSE,
        SYPHON_DISABLE = SYPHON,
        DOOM_DEATH = DEATH,
    };
    using enum Id;
    static constexpr std::size_t COUNT = static_cast<std::size_t>(LIGHT_HEAVY) + 1;
    static constexpr int MAX_STACKS = 9;

    static const std::array<Status, 14> POSITIVES;
    static const std::array<Status, 19> NEGATIVES;
    static const std::array<Status, 8> NEUTRALS;
    static const std::array<Status, 14> PURIFYABLE;
    static const std::array<Status, 7> WORMABLE;
    // Popup order; the one unused place holds NONE.
    static const std::array<Status, 43> LIST;
    // The twelve resistance groups in display order.
    static const std::array<Status, 12> RESISTANCE;

    // Filled with the language: the group names in RESISTANCE order, and the status descriptions.
    static inline std::vector<std::string> resistanceNames;
    static inline std::vector<std::string> descriptions;

    Id id = NONE;

    constexpr Status(Id value = NONE) : id(value) {}
    constexpr operator Id() const { return id; }
    constexpr std::size_t index() const { return static_cast<std::size_t>(id); }
    // True for the 41 statuses that a fighter can hold stacks of.
    constexpr bool isReal() const { return id >= ENCHANTED && id <= PUSH_OUT; }

    // The key as text ("badluck"), as used by pictures and text tables.
    std::string_view key() const;
    static std::optional<Status> fromKey(std::string_view key);
    // The key under which the resistance to this status is kept.
    Status group() const;
    // The place in LIST, or -1.
    int listIndex() const;

    // The 41 statuses at a value; every other key is not a number.
    static KeyMap<Status, double> getStatusHolder(double value);
};

inline constexpr std::array<Status, 14> Status::POSITIVES{ENCHANTED, INVISIBLE, DEFEND,    CHARGE, REGEN,
                                                          AUTOLIFE,  BLESS,     BERSERK,   MORALE, BRAVE,
                                                          LOVED,     HASTE,     GOOD_LUCK, STUFFED};
inline constexpr std::array<Status, 19> Status::NEGATIVES{DEATH,   DOOM,     STAGGER, POISON,  VIRUS, BURN,   SCORCHED,
                                                          FREEZE,  CURSE,    WEAKEN,  TIRED,   STUN,  SYPHON, DISPEL,
                                                          CONFUSE, BAD_LUCK, TARGET,  DISABLE, HUNGRY};
inline constexpr std::array<Status, 8> Status::NEUTRALS{DRY, LIGHT, HEAVY, CHILL, WET, SHROUD, SURRENDER, PUSH_OUT};
inline constexpr std::array<Status, 14> Status::PURIFYABLE{POISON, VIRUS,  BURN,     SCORCHED, CURSE,   WEAKEN,  TIRED,
                                                           STUN,   SYPHON, BAD_LUCK, STAGGER,  CONFUSE, BERSERK, DOOM};
inline constexpr std::array<Status, 7> Status::WORMABLE{DRY, WET, CHILL, LIGHT, HEAVY, ENCHANTED, INVISIBLE};
inline constexpr std::array<Status, 43> Status::LIST{
    DEFEND,   CHARGE, REGEN,  HASTE,   LOVED,  GOOD_LUCK, AUTOLIFE,  BLESS,    BERSERK,   MORALE,   BRAVE,
    POISON,   BURN,   SYPHON, DOOM,    FREEZE, CHILL,     DRY,       SHROUD,   TARGET,    CONFUSE,  VIRUS,
    SCORCHED, LIGHT,  HEAVY,  STUFFED, HUNGRY, INVISIBLE, ENCHANTED, NONE,     BAD_LUCK,  DISABLE,  STAGGER,
    WET,      CURSE,  WEAKEN, TIRED,   STUN,   DISPEL,    SURRENDER, CRITICAL, CRITICAL2, CRITICAL3};
inline constexpr std::array<Status, 12> Status::RESISTANCE{
    BURN_SCORCH, FREEZE_CHILL,    WEAKENED_TIRED, POISON_VIRUS,   DRY_WET, LIGHT_HEAVY,
    STUN,        STAGGER_CONFUSE, CURSE_BAD_LUCK, SYPHON_DISABLE, DISPEL,  DOOM_DEATH};

using StatusStacks = KeyMap<Status, int>;
using StatusHolder = KeyMap<Status, double>;

}  // namespace vm
