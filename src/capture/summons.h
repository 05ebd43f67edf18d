#pragma once

#include "battle/ptr.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct Summon;

// The catalogue of summons and the player's collection.
namespace Summons {

// What is kept of a caught foe.
struct Info {
    std::string nickname;
    int skin = 1;
};

constexpr std::size_t SLOT_COUNT = 18;
constexpr std::size_t RECENT_COUNT = 20;
constexpr std::string_view SORT_BY_SP = "SP cost", SORT_BY_NAME = "name", SORT_BY_BESTIARY = "bestiary";

inline Ptr<Summon> currentSummon;
inline std::string sortMethod{SORT_BY_SP};
inline std::map<std::string, Info, std::less<>> info;  // by foe class; a class with an entry is caught

inline std::vector<Summon*> ALL_SUMMONS;  // in save order
inline std::vector<Summon*> OWNED_SUMMONS;
inline std::vector<Summon*> RECENT;                      // newest first
inline std::array<Summon*, SLOT_COUNT> PARTY_SUMMONS{};  // an empty slot is null
inline std::vector<Summon*> ATTACK_SINGLE, ATTACK_ALL, BUFF, DEBUFF, MISC;

// The summon of a foe class; null if it has none. The address never changes and may be taken before init().
Summon* find(std::string_view foeClass);

// Rebuilds the records in place and empties the collection, except `info`.
void init();
void checkWhichSummonsAreEquipped();
void setBestiaryNumbers();
void sortAllSummons(std::string_view method);
// Gives a summon away, to a quest or a forge.
void loseSummon(Summon& summon);

// The collection as a save holds it: summons by their place in ALL_SUMMONS, an empty slot as -1.
struct SavedCollection {
    struct Entry {
        std::string foeClass;
        std::string nickname;
        int skin = 1;
    };
    std::vector<Entry> summonInfo;
    std::vector<int> ownedSummons;
    std::vector<int> equippedSummons;
    std::vector<int> recentSummons;
};

SavedCollection saveCollection();
// What is wrong with a saved collection, if anything. Changes nothing.
std::optional<std::string> checkCollection(const SavedCollection& saved);
// Replaces the collection with one that checkCollection has passed.
void loadCollection(const SavedCollection& saved);

}  // namespace Summons
}  // namespace vm
