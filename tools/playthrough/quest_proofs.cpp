/*
 * Reads how quests stand from the givers' own records: `flag` is set while a quest is open,
 * `flag2` once it has been asked. Only `handIn` acts on the game, by walking up to the giver; the
 * others just read, to prove, tell or count.
 */
#include "playthrough/quest_proofs.h"

#include <algorithm>

#include <fmt/format.h>

#include "items/equip.h"
#include "items/item.h"
#include "items/thing.h"
#include "overworld/npcs/npc.h"
#include "overworld/npcs/npcs.h"
#include "skills/spell.h"

namespace vm::dev {

// The legs are defined before the people are built, so the giver is read only once the leg is over.
std::vector<Proof> questProofs(const NPC& giver, const std::string& quest) {
    // Both proofs keep a reference to the giver, who must outlive them.
    return {{"quest closed: " + quest, [&giver] { return !giver.flag; }},
            {"reward arrived: the skills and gear of " + quest, [&giver] {
                 // A reward with neither skill nor gear passes, and so does an empty list.
                 return std::ranges::all_of(giver.rewards, [](const Thing& reward) {
                     return (!reward.skill || reward.skill->owned) && (!reward.equip || reward.equip->owned);
                 });
             }}};
}

std::vector<Proof> both(std::vector<Proof> one, const std::vector<Proof>& other) {
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

std::string wantsOf(const NPC& giver) {
    std::string wants;
    for (const Thing& want : giver.quest) {
        const std::string what = want.item ? want.item->key : std::string(want.summon);
        wants += fmt::format("{}{} {} of {}", wants.empty() ? "" : ", ", what, want.held(), want.count);
    }
    return wants;
}

// A quest left open says what it still lacks, so that the leg that should have brought it shows.
void handIn(Journey& trip, const std::string& person, const NPC& giver) {
    // Read before the first talk, which may itself be the asking.
    const bool asked = giver.flag2;
    trip.walker.use(person);
    if (!asked) trip.walker.use(person);
    if (giver.flag) trip.pilot.run.say(fmt::format("  {} still wants {}", giver.key.view(), wantsOf(giver)));
}

int wantedByQuests(const Item& item) {
    int wanted = 0;
    for (const NPC* giver : NPCs::questList) {
        if (!giver->flag || !giver->flag2) continue;
        // Adds the whole count, whatever the party holds: open wants of 3 and 5 make 8 even with 4
        // in the bag.
        for (const Thing& want : giver->quest) wanted += want.item == &item ? want.count : 0;
    }
    return wanted;
}

bool wantedByQuests(std::string_view summon) {
    return std::ranges::any_of(NPCs::questList, [&](const NPC* giver) {
        // Here what is held does count: a want of 1 with 1 held no longer answers true.
        return giver->flag && giver->flag2 && std::ranges::any_of(giver->quest, [&](const Thing& want) {
                   return want.summon == summon && want.held() < want.count;
               });
    });
}

}  // namespace vm::dev
