#pragma once

#include "battle/key_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// A stat key; also the damage type of a hit and the key of a buff. Use it like an enum: `Stats s = Stats::EVADE`.
struct Stats {
    enum class Id : std::uint8_t {
        NONE,
        ATTACK,
        MAGIC_ATTACK,
        DEFENCE,
        MAGIC_DEFENCE,
        ACCURACY,
        EVADE,
        HP,
        MP,
        WEAPON,  // takes the buff of the user's weapon
        // The kinds of stat-boosting food.
        PHYSICAL_BOOST,
        MAGIC_BOOST,
        DEXTERITY_BOOST,
        HEALTH_BOOST,
        // Markers by which support skills name their effect on the panels; they buff nothing by themselves.
        TEMPER,
        BLESS2,
        KYUN,
        LOCKON,
        PROTECT,
        BARRIER,
        GUARDIAN,
        REFLEX,
        ART,
        JACK,
        PUKE,
    };
    using enum Id;
    static constexpr std::size_t COUNT = static_cast<std::size_t>(PUKE) + 1;

    static const std::array<Stats, 7> STATS;
    static const std::array<Stats, 4> STATS_SHORT;

    Id id = NONE;

    constexpr Stats(Id value = NONE) : id(value) {}
    constexpr operator Id() const { return id; }
    constexpr std::size_t index() const { return static_cast<std::size_t>(id); }
    // True for the eight keys that a fighter holds a buff for.
    constexpr bool isBuff() const { return id >= ATTACK && id <= MP; }

    // The key as text ("magicAttack"), as used by pictures and text tables.
    std::string_view key() const;
    static std::optional<Stats> fromKey(std::string_view key);
    // The stat's name in the current language.
    static std::string getString(Stats stat);
    // Every stat at 0.
    static KeyMap<Stats, double> getBuffHolder() { return {}; }
};

inline constexpr std::array<Stats, 7> Stats::STATS{ATTACK, MAGIC_ATTACK, DEFENCE, MAGIC_DEFENCE, ACCURACY, EVADE, HP};
inline constexpr std::array<Stats, 4> Stats::STATS_SHORT{DEFENCE, MAGIC_DEFENCE, EVADE, HP};

using StatHolder = KeyMap<Stats, double>;

// Buffs are percentages of a stat, 100 neutral, keyed by Stats.
struct Buff {
    // This order is part of the save format, and numbers the buff texts and popups.
    static constexpr std::array<Stats, 8> BUFFS{Stats::HP,       Stats::ATTACK,  Stats::MAGIC_ATTACK,
                                                Stats::ACCURACY, Stats::DEFENCE, Stats::MAGIC_DEFENCE,
                                                Stats::EVADE,    Stats::MP};
    static constexpr std::array<Stats, 6> BUFFS_SHORT{Stats::ATTACK,  Stats::MAGIC_ATTACK,  Stats::ACCURACY,
                                                      Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::EVADE};

    // Entry i describes buff i raised, entry 7 + i the same buff lowered. Filled with the language.
    static inline std::vector<std::string> descriptions;

    // The place of a stat in BUFFS, or -1.
    static int indexOf(Stats stat);
    // The eight buffs at 100; every other key is not a number.
    static StatHolder getBuffHolder();
};

}  // namespace vm
