#include "battle/keys.h"

#include <algorithm>
#include <limits>

namespace vm {
namespace {

constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<std::string_view, Element::COUNT> kElementKeys{"none", "fire",   "thunder", "ice",    "earth",
                                                                    "wind", "water",  "bio",     "bomb",   "holy",
                                                                    "dark", "weapon", "healing", "random", "golem"};

constexpr std::array<std::string_view, Stats::COUNT> kStatKeys{
    "none",    "attack",   "magicAttack", "defence",   "magicDefence", "accuracy", "evade",  "HP",   "MP",
    "weapon",  "physical", "magical",     "dexterity", "health",       "temper",   "bless2", "kyun", "lockon",
    "protect", "barrier",  "guardian",    "reflex",    "art",          "jack",     "puke"};

constexpr std::array<std::string_view, Status::COUNT> kStatusKeys{
    "none",      "enchanted", "invisible",  "defend",   "charge",    "regenerate", "autorevive", "bless",  "berserk",
    "morale",    "brave",     "loved",      "haste",    "goodluck",  "stuffed",    "death",      "doom",   "stagger",
    "poison",    "virus",     "burn",       "scorched", "freeze",    "curse",      "weak",       "tired",  "stun",
    "syphon",    "dispel",    "confused",   "badluck",  "target",    "disable",    "hungry",     "dry",    "light",
    "heavy",     "chill",     "wet",        "shrouded", "surrender", "push out",   "weapon",     "random", "critical",
    "critical2", "critical3", "poisonburn", "weight"};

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
std::string_view Status::key() const {
    return kStatusKeys[index()];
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
    return placeIn(BUFFS, stat);
}

int Status::listIndex() const {
    return id == NONE ? -1 : placeIn(LIST, *this);
}

Status Status::group() const {
    switch (id) {
        case VIRUS: return POISON_VIRUS;
        case SCORCHED: return BURN_SCORCH;
        case CHILL: return FREEZE_CHILL;
        case DRY: return DRY_WET;
        case LIGHT:
        case HEAVY: return LIGHT_HEAVY;
        case TIRED: return WEAKENED_TIRED;
        case CONFUSE: return STAGGER_CONFUSE;
        case DISABLE: return SYPHON_DISABLE;
        case BAD_LUCK: return CURSE_BAD_LUCK;
        case DOOM: return DOOM_DEATH;
        default: return *this;
    }
}

}  // namespace vm
