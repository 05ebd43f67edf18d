#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playthrough/route.h"

namespace vm {
struct Item;
struct NPC;
}  // namespace vm

namespace vm::dev {

// What a quest handed in must leave: the giver's quest closed, and the skills and gear that it gives arrived. The
// food and materials that come with them are left out, as the party may have held them before.
std::vector<Proof> questProofs(const NPC& giver, const std::string& quest);

// What two legs' worth of proofs hold together, for a leg that does both.
std::vector<Proof> both(std::vector<Proof> one, const std::vector<Proof>& other);

// Talks to a quest giver of this screen, such as "npc2", and hands the quest in: one who has never asked for anything
// asks first, and is talked to again.
void handIn(Journey& trip, const std::string& person, const NPC& giver);

// What the giver's quest wants, and how much of each the party holds.
std::string wantsOf(const NPC& giver);

// How many of an item the open quests of the givers who have asked still want, all told.
int wantedByQuests(const Item& item);

// Whether such a quest wants a foe of this kind caught, and the party has none.
bool wantedByQuests(std::string_view summon);

}  // namespace vm::dev
