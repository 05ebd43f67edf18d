// The player's summons as a save holds them.
#include "capture/catching.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "runtime/utf8.h"

namespace vm::Summons {
namespace {

// Must lie outside the IDs, which count up from 0.
constexpr int kEmptySlot = -1;

// Writes an empty slot as -1 instead of skipping it, so that the others keep their places: a party
// of ID 9, nothing and ID 4 becomes 9, -1, 4.
std::vector<int> idsOf(std::span<Summon* const> summons) {
    std::vector<int> ids;
    for (const Summon* summon : summons) ids.push_back(summon ? summon->ID : kEmptySlot);
    return ids;
}

// An ID outside ALL_SUMMONS throws here, so checkCollection() has to pass the save first.
std::vector<Summon*> summonsOf(const std::vector<int>& ids) {
    std::vector<Summon*> summons;
    for (const int id : ids) summons.push_back(id == kEmptySlot ? nullptr : ALL_SUMMONS.at(id));
    return summons;
}

// Whether the ids name distinct summons.
bool sound(const std::vector<int>& ids, bool allowEmpty) {
    // Empty slots return before they reach the set and may repeat: -1, -1, 9 passes where they are
    // allowed, while 9, 9 fails at the second insert.
    std::set<int> seen;
    return std::ranges::all_of(ids, [&](int id) {
        if (id == kEmptySlot) return allowEmpty;
        return id >= 0 && id < std::ssize(ALL_SUMMONS) && seen.insert(id).second;
    });
}

}  // namespace

SavedCollection saveCollection() {
    SavedCollection saved{{}, idsOf(OWNED_SUMMONS), idsOf(PARTY_SUMMONS), idsOf(RECENT)};
    for (const auto& [foeClass, entry] : info) saved.summonInfo.push_back({foeClass, entry.nickname, entry.skin});
    return saved;
}

// Gives the first fault found, or nothing if the save fits, and changes no state. The range check
// on IDs needs ALL_SUMMONS, so init() must have run.
std::optional<std::string> checkCollection(const SavedCollection& saved) {
    for (const SavedCollection::Entry& entry : saved.summonInfo) {
        if (!find(entry.foeClass)) return "summonInfo names an unknown foe";
        if (utf8::length(entry.nickname) > static_cast<int>(Catching::MAX_NICKNAME_LENGTH))
            return "a summon's nickname is too long";
    }
    if (!sound(saved.ownedSummons, false)) return "ownedSummons is no list of summons";
    // The size must match exactly, because loadCollection() copies into the fixed array without a
    // bounds check.
    if (saved.equippedSummons.size() != SLOT_COUNT || !sound(saved.equippedSummons, true))
        return "equippedSummons does not fit the party's slots";
    if (saved.recentSummons.size() > RECENT_COUNT || !sound(saved.recentSummons, false))
        return "recentSummons is no list of summons";
    return {};
}

void loadCollection(const SavedCollection& saved) {
    for (const SavedCollection::Entry& entry : saved.summonInfo) info[entry.foeClass] = {entry.nickname, entry.skin};
    OWNED_SUMMONS = summonsOf(saved.ownedSummons);
    RECENT = summonsOf(saved.recentSummons);
    std::ranges::copy(summonsOf(saved.equippedSummons), PARTY_SUMMONS.begin());
    // The flag is not saved, so it is worked out anew, over all summons, to clear it on those that
    // this party leaves out.
    for (Summon* summon : ALL_SUMMONS) summon->equipped = std::ranges::count(PARTY_SUMMONS, summon) > 0;
}

}  // namespace vm::Summons
