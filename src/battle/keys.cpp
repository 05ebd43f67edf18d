/*
 * Turns elements, stats, statuses and target kinds into their text keys, turns the first three
 * back from text, and builds the tables that hold one number for each key. Both directions of the
 * translation use the same constant arrays, where the place of a word is the number of its
 * enumerator, so the order of the words must follow the enumeration. The tables start as
 * not-a-number throughout, and then the lists of real keys get their starting value. The arrays
 * are constants, so no function depends on another having run first.
 */
#include "battle/keys.h"

#include <algorithm>
#include <limits>

namespace vm {
namespace {

// Arithmetic with an unset entry gives not-a-number and an ordered comparison with it is false, so
// a key that was never filled cannot pass for 0 or 100.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// A list shorter than COUNT still compiles and leaves empty keys at its end, so a new element
// needs its word here at the matching place.
constexpr std::array<std::string_view, Element::COUNT> kElementKeys{"none", "fire",   "thunder", "ice",    "earth",
                                                                    "wind", "water",  "bio",     "bomb",   "holy",
                                                                    "dark", "weapon", "healing", "random", "golem"};

constexpr std::array<std::string_view, Stats::COUNT> kStatKeys{
    "none",    "attack",   "magicAttack", "defence",   "magicDefence", "accuracy", "evade",  "HP",   "MP",
    "weapon",  "physical", "magical",     "dexterity", "health",       "temper",   "bless2", "kyun", "lockon",
    "protect", "barrier",  "guardian",    "reflex",    "art",          "jack",     "puke"};

// The keys of the statuses, by their place in the enumeration.
constexpr auto kStatusKeys = [] {
    std::array<std::string_view, Status::COUNT> keys{};
    // Placed by id, so the order of RECORDS does not matter.
    for (const Status::Record& each : Status::RECORDS) keys[static_cast<std::size_t>(each.id)] = each.key;
    return keys;
}();

constexpr std::array<std::string_view, 19> kTargetKeys{"none",
                                                       "one any",
                                                       "one enemy",
                                                       "one ally",
                                                       "center",
                                                       "all enemies",
                                                       "all allies",
                                                       "all standby",
                                                       "all",
                                                       "capturable enemy",
                                                       "any ally",
                                                       "random enemy",
                                                       "all enemies or all allies",
                                                       "dead ally",
                                                       "ready ally",
                                                       "swapable ally",
                                                       "auto",
                                                       "one ally or stanby",
                                                       "one any or standby"};

template <class List, class Value>
int placeIn(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Key>
std::optional<Key> parse(const std::array<std::string_view, Key::COUNT>& keys, std::string_view key) {
    // The match is exact, case included: "ice" is at place 3 and gives the element numbered 3,
    // while "Ice" gives none.
    const int place = placeIn(keys, key);
    if (place < 0) return std::nullopt;
    return Key(static_cast<typename Key::Id>(place));
}

}  // namespace

std::string_view Element::key() const {
    return kElementKeys[index()];
}
std::string_view Stats::key() const {
    return kStatKeys[index()];
}
std::string_view keyOf(TargetKind kind) {
    return kTargetKeys[static_cast<std::size_t>(kind)];
}

std::optional<Element> Element::fromKey(std::string_view key) {
    return parse<Element>(kElementKeys, key);
}
std::optional<Stats> Stats::fromKey(std::string_view key) {
    return parse<Stats>(kStatKeys, key);
}
std::optional<Status> Status::fromKey(std::string_view key) {
    return parse<Status>(kStatusKeys, key);
}

ElementHolder Element::getElementHolder() {
    ElementHolder holder(kUnset);
    holder.set(ELEMENTS, 100);
    return holder;
}

StatHolder Buff::getBuffHolder() {
    StatHolder holder(kUnset);
    holder.set(BUFFS, 100);
    return holder;
}

StatusHolder Status::getStatusHolder(double value) {
    StatusHolder holder(kUnset);
    holder.set(NEGATIVES, value);
    holder.set(POSITIVES, value);
    holder.set(NEUTRALS, value);
    return holder;
}

int Buff::indexOf(Stats stat) {
    // The place within BUFFS, not the number of the stat; -1 for a stat that is not in the list.
    return placeIn(BUFFS, stat);
}

int Status::listIndex() const {
    return id == NONE ? -1 : placeIn(LIST, *this);
}

}  // namespace vm
