#include "render/text_shaper.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

double widthOf(const std::string& text) {
    return textShaper().layOut({text, {.size = 100, .font = Font::Round}}).width;
}

// In the bold round face a 4 is drawn as wide as a 0, but the face gives it margins twice as wide, which showed as a
// gap in "1440". Set with even margins, a run of 4s takes the room of a run of 0s.
TEST(TextShaper, TheBoldFourTakesTheRoomOfAZero) {
    EXPECT_NEAR(widthOf("4444 4444") / widthOf("0000 0000"), 1, 0.05);
}

}  // namespace
}  // namespace vm
