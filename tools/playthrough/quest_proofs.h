#pragma once

#include <string>
#include <vector>

#include "playthrough/route.h"

namespace vm {
struct NPC;
}  // namespace vm

namespace vm::dev {

// What a quest handed in must leave: the giver's quest closed, and the skills and gear that it gives arrived. The
// food and materials that come with them are left out, as the party may have held them before.
std::vector<Proof> questProofs(const NPC& giver, const std::string& quest);

}  // namespace vm::dev
