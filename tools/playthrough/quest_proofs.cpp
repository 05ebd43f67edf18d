#include "playthrough/quest_proofs.h"

#include <algorithm>

#include "items/equip.h"
#include "overworld/npcs/npc.h"
#include "skills/spell.h"

namespace vm::dev {

// The legs are defined before the people are built, so the giver is read only once the leg is over.
std::vector<Proof> questProofs(const NPC& giver, const std::string& quest) {
    return {{"quest closed: " + quest, [&giver] { return !giver.flag; }},
            {"reward arrived: the skills and gear of " + quest, [&giver] {
                 return std::ranges::all_of(giver.rewards, [](const Thing& reward) {
                     return (!reward.skill || reward.skill->owned) && (!reward.equip || reward.equip->owned);
                 });
             }}};
}

}  // namespace vm::dev
