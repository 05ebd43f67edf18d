#pragma once

#include <optional>
#include <string_view>

// How a layout asks about the game: "HOUSE_BUILT" (not 0), "party:2" (exactly that), "a+b" (both), "a|b" (either).
namespace vm {

// The number behind a name: a story flag, an item, an option, "party", "switch201" or "finished.kirsan".
std::optional<int> storyValue(std::string_view name);

bool isStoryCondition(std::string_view condition);

// Throws if it is no condition.
bool storyConditionHolds(std::string_view condition);

}  // namespace vm
