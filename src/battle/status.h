#pragma once

#include "battle/key_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Every status, one record each, in the order of the enumeration; docs/content/statuses.md tells how to add one.
//   name       its key in code: Status::BURN
//   kind       POSITIVE, NEGATIVE or NEUTRAL for what a fighter holds; NOT_HELD for the keys that only stand for one
//   key        its icon (icons/status#key) and its word in the records and text tables
//   popup      the word that floats up when it lands, or ""
//   style      the number style of that word (DamageNumber), or 0
//   info       its line in the STATUS_INFO texts, or -1
//   row        its place from left to right in the row over a fighter, or -1 if that row does not show it
//   resisted   the status under whose key the resistance to it is kept
// clang-format off
#define VELLMOOR_STATUSES(S) \
    S(NONE, NOT_HELD, "none", "undead", 40, -1, -1, NONE) \
    S(ENCHANTED, POSITIVE, "enchanted", "enchanted", 39, 36, 340, ENCHANTED) \
    S(INVISIBLE, POSITIVE, "invisible", "invisible", 38, 35, 330, INVISIBLE) \
    S(DEFEND, POSITIVE, "defend", "defend", 11, 0, 70, DEFEND) \
    S(CHARGE, POSITIVE, "charge", "charge", 12, 1, 30, CHARGE) \
    S(REGEN, POSITIVE, "regenerate", "regenerate", 13, 2, 40, REGEN) \
    S(AUTOLIFE, POSITIVE, "autorevive", "autorevive", 17, 3, -1, AUTOLIFE) \
    S(BLESS, POSITIVE, "bless", "bless", 18, 4, 50, BLESS) \
    S(BERSERK, POSITIVE, "berserk", "berserk", 19, 5, 110, BERSERK) \
    S(MORALE, POSITIVE, "morale", "morale", 20, 6, 60, MORALE) \
    S(BRAVE, POSITIVE, "brave", "brave", 21, 7, 100, BRAVE) \
    S(LOVED, POSITIVE, "loved", "lovable", 15, 28, 90, LOVED) \
    S(HASTE, POSITIVE, "haste", "haste", 14, 27, 20, HASTE) \
    S(GOOD_LUCK, POSITIVE, "goodluck", "goodluck", 16, 30, 80, GOOD_LUCK) \
    S(STUFFED, POSITIVE, "stuffed", "stuffed", 36, 34, 260, STUFFED) \
    S(DEATH, NEGATIVE, "death", "", 0, -1, -1, DEATH) \
    S(DOOM, NEGATIVE, "doom", "doom", 25, 8, 320, DEATH) \
    S(STAGGER, NEGATIVE, "stagger", "stagger", 43, 9, 240, STAGGER) \
    S(POISON, NEGATIVE, "poison", "poison", 22, 10, 200, POISON) \
    S(VIRUS, NEGATIVE, "virus", "virus", 32, 11, 210, POISON) \
    S(BURN, NEGATIVE, "burn", "burn", 23, 12, 180, BURN) \
    S(SCORCHED, NEGATIVE, "scorched", "scorch", 33, 13, 190, BURN) \
    S(FREEZE, NEGATIVE, "freeze", "freeze", 26, 15, 160, FREEZE) \
    S(CURSE, NEGATIVE, "curse", "curse", 45, 21, 300, CURSE) \
    S(WEAKEN, NEGATIVE, "weak", "weaken", 46, 22, 290, WEAKEN) \
    S(TIRED, NEGATIVE, "tired", "tired", 47, 23, 280, WEAKEN) \
    S(STUN, NEGATIVE, "stun", "stun", 48, 24, 120, STUN) \
    S(SYPHON, NEGATIVE, "syphon", "syphon", 24, 25, 130, SYPHON) \
    S(DISPEL, NEGATIVE, "dispel", "dispel", 49, -1, -1, DISPEL) \
    S(CONFUSE, NEGATIVE, "confused", "confuse", 31, 32, 250, STAGGER) \
    S(BAD_LUCK, NEGATIVE, "badluck", "badluck", 41, 31, 310, CURSE) \
    S(TARGET, NEGATIVE, "target", "target2", 30, 29, 350, TARGET) \
    S(DISABLE, NEGATIVE, "disable", "disable", 42, -1, -1, SYPHON) \
    S(HUNGRY, NEGATIVE, "hungry", "hungry", 37, 33, 270, HUNGRY) \
    S(DRY, NEUTRAL, "dry", "dry", 28, 17, 170, WET) \
    S(LIGHT, NEUTRAL, "light", "light", 34, 18, 220, LIGHT_HEAVY) \
    S(HEAVY, NEUTRAL, "heavy", "heavy", 35, 19, 230, LIGHT_HEAVY) \
    S(CHILL, NEUTRAL, "chill", "chill", 27, 14, 150, FREEZE) \
    S(WET, NEUTRAL, "wet", "wet", 44, 16, 140, WET) \
    S(SHROUD, NEUTRAL, "shrouded", "shroud", 29, 20, -1, SHROUD) \
    S(SURRENDER, NEUTRAL, "surrender", "surrender", 50, 38, 10, SURRENDER) \
    S(PUSH_OUT, NEUTRAL, "push out", "", 0, -1, -1, PUSH_OUT) \
    S(WEAPON, NOT_HELD, "weapon", "", 0, -1, -1, WEAPON) \
    S(RANDOM, NOT_HELD, "random", "", 0, -1, -1, RANDOM) \
    S(CRITICAL, NOT_HELD, "critical", "critical", 51, -1, -1, CRITICAL) \
    S(CRITICAL2, NOT_HELD, "critical2", "critical2", 52, -1, -1, CRITICAL2) \
    S(CRITICAL3, NOT_HELD, "critical3", "critical3", 53, -1, -1, CRITICAL3) \
    S(POISON_BURN, NOT_HELD, "poisonburn", "", 0, -1, -1, POISON_BURN) \
    S(LIGHT_HEAVY, NOT_HELD, "weight", "", 0, -1, -1, LIGHT_HEAVY)
// clang-format on

// A status key. Use it like an enum: `fighter.status[Status::BURN]` is a stack count from 0 to 9.
struct Status {
    enum class Id : std::uint8_t {
#define VELLMOOR_STATUS_NAME(name, ...) name,
        VELLMOOR_STATUSES(VELLMOOR_STATUS_NAME)
#undef VELLMOOR_STATUS_NAME
        // Resistances are kept per group, under the key of the group's first member.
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
    enum class Kind : std::uint8_t { POSITIVE, NEGATIVE, NEUTRAL, NOT_HELD };
    using enum Kind;

    struct Record {
        Id id;
        Kind kind;
        std::string_view key, popup;
        int style, info, row;
        Id resisted;
    };
    static constexpr Record RECORDS[]{
#define VELLMOOR_STATUS_RECORD(name, kind, key, popup, style, info, row, resisted) \
    {name, kind, key, popup, style, info, row, resisted},
        VELLMOOR_STATUSES(VELLMOOR_STATUS_RECORD)
#undef VELLMOOR_STATUS_RECORD
    };
    static constexpr std::size_t COUNT = std::size(RECORDS);
    static constexpr int MAX_STACKS = 9;

    // The number style of the first place in LIST.
    static constexpr int FIRST_STYLE = 11;

    Id id = NONE;

    constexpr Status(Id value = NONE) : id(value) {}
    constexpr operator Id() const {
        return id;
    }
    constexpr std::size_t index() const {
        return static_cast<std::size_t>(id);
    }
    constexpr const Record& record() const {
        return RECORDS[index()];
    }
    // True for the statuses that a fighter can hold stacks of.
    constexpr bool isReal() const {
        return record().kind != NOT_HELD;
    }

    // The key as text ("badluck"), as used by pictures and text tables.
    constexpr std::string_view key() const {
        return record().key;
    }
    static std::optional<Status> fromKey(std::string_view key);
    // The key under which the resistance to this status is kept.
    constexpr Status group() const {
        return record().resisted;
    }
    // The place in LIST, or -1.
    int listIndex() const;

    // Every held status of each kind, in the order of the records.
    static constexpr std::size_t kPositives = std::ranges::count(RECORDS, POSITIVE, &Record::kind),
                                 kNegatives = std::ranges::count(RECORDS, NEGATIVE, &Record::kind),
                                 kNeutrals = std::ranges::count(RECORDS, NEUTRAL, &Record::kind);
    static const std::array<Status, kPositives> POSITIVES;
    static const std::array<Status, kNegatives> NEGATIVES;
    static const std::array<Status, kNeutrals> NEUTRALS;
    static const std::array<Status, 14> PURIFYABLE;
    static const std::array<Status, 7> WORMABLE;

    // Popup order, by number style from FIRST_STYLE on; a place that no status takes holds NONE.
    static constexpr int LAST_STYLE = std::ranges::max(RECORDS, {}, &Record::style).style;
    static const std::array<Status, LAST_STYLE - FIRST_STYLE + 1> LIST;

    // The twelve resistance groups in display order.
    static const std::array<Status, 12> RESISTANCE;

    // Filled with the language: the group names in RESISTANCE order, and the status descriptions.
    static inline std::vector<std::string> resistanceNames;
    static inline std::vector<std::string> descriptions;

    // The statuses at a value; every other key is not a number.
    static KeyMap<Status, double> getStatusHolder(double value);
};

// The records stand in the order of the enumeration, which is what lets a status find its own.
static_assert([] {
    for (std::size_t place = 0; place < Status::COUNT; ++place) {
        if (Status::RECORDS[place].id != Status::Id(place)) return false;
    }
    return true;
}());

namespace StatusLists {

template <Status::Kind kind, std::size_t count>
constexpr auto ofKind() {
    std::array<Status, count> found{};
    std::size_t next = 0;
    for (const Status::Record& each : Status::RECORDS) {
        if (each.kind == kind) found[next++] = each.id;
    }
    return found;
}

constexpr auto byStyle() {
    std::array<Status, Status::LAST_STYLE - Status::FIRST_STYLE + 1> list{};
    for (const Status::Record& each : Status::RECORDS) {
        if (each.style >= Status::FIRST_STYLE) list[each.style - Status::FIRST_STYLE] = each.id;
    }
    return list;
}

}  // namespace StatusLists

inline constexpr std::array<Status, Status::kPositives> Status::POSITIVES =
    StatusLists::ofKind<Status::POSITIVE, Status::kPositives>();
inline constexpr std::array<Status, Status::kNegatives> Status::NEGATIVES =
    StatusLists::ofKind<Status::NEGATIVE, Status::kNegatives>();
inline constexpr std::array<Status, Status::kNeutrals> Status::NEUTRALS =
    StatusLists::ofKind<Status::NEUTRAL, Status::kNeutrals>();
inline constexpr std::array<Status, Status::LAST_STYLE - Status::FIRST_STYLE + 1> Status::LIST = StatusLists::byStyle();
// No two statuses share a number style, nor a place in the row.
static_assert([] {
    for (const Status::Record& one : Status::RECORDS) {
        for (const Status::Record& other : Status::RECORDS) {
            if (one.id == other.id) continue;
            if (one.style > 0 && one.style == other.style) return false;
            if (one.row >= 0 && one.row == other.row) return false;
        }
    }
    return true;
}());

inline constexpr std::array<Status, 14> Status::PURIFYABLE{POISON, VIRUS,  BURN,     SCORCHED, CURSE,   WEAKEN,  TIRED,
                                                           STUN,   SYPHON, BAD_LUCK, STAGGER,  CONFUSE, BERSERK, DOOM};
inline constexpr std::array<Status, 7> Status::WORMABLE{DRY, WET, CHILL, LIGHT, HEAVY, ENCHANTED, INVISIBLE};
inline constexpr std::array<Status, 12> Status::RESISTANCE{
    BURN_SCORCH, FREEZE_CHILL,    WEAKENED_TIRED, POISON_VIRUS,   DRY_WET, LIGHT_HEAVY,
    STUN,        STAGGER_CONFUSE, CURSE_BAD_LUCK, SYPHON_DISABLE, DISPEL,  DOOM_DEATH};

using StatusStacks = KeyMap<Status, int>;
using StatusHolder = KeyMap<Status, double>;

}  // namespace vm
