#pragma once

#include <string_view>
#include <vector>

#include "text/text_table.h"

namespace vm {

// The portrait number of a page that nobody speaks.
inline constexpr int kNarration = 333;

struct Cutscene {
    Pages pages;
    std::vector<int> slides;  // one for each page, or none
};

// Gives the pages of a key of the dialogue table and, for a story scene, its slides. "ending" is put together from
// how close the heroes have grown.
Cutscene storyScene(std::string_view key);

// The verdict that the ending gives as the friendships stand now: "badEnd", "okayEnd" or "goodEnd".
std::string_view endingVerdict();

}  // namespace vm
