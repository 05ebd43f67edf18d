/*
 * Settles a quest in two passes, so that nothing is taken unless every want is held in full.
 */
#include "overworld/npcs/npc.h"

#include <algorithm>

#include "capture/summon.h"
#include "capture/summons.h"
#include "items/item.h"

namespace vm {

bool NPC::checkQuest(bool consume) {
    // The empty quest needs its own test, because any_of() finds nothing lacking in it.
    if (quest.empty() || std::ranges::any_of(quest, [](const Thing& want) { return want.held() < want.count; })) {
        return false;
    }
    if (!consume) return true;
    for (const Thing& want : quest) {
        if (want.item) {
            want.item->quantity -= want.count;
        } else {
            Summons::loseSummon(*Summons::find(want.summon));
        }
    }
    return true;
}

}  // namespace vm
