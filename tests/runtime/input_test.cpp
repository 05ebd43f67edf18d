/*
 * Drives the stage with simulated pointer, swipe and keyboard input and compares what clips and
 * text fields made of it. Listeners append a word per event to one shared log, so a single string
 * checks which clip was told, of what and in which order. The text field tests read the field's
 * own state instead.
 */
#include <gtest/gtest.h>

#include "harness/headless.h"
#include "runtime/text_field.h"

namespace vm {
namespace {

class Input : public testing::Test {
protected:
    Clip& listener(const std::string& name, const Rect& area) {
        Clip& clip = stage().root().add();
        clip.hitArea = area;
        for (const auto& [event, word] : {std::pair(Event::RollOver, "over"),
                                          {Event::RollOut, "out"},
                                          {Event::Click, "click"},
                                          {Event::ReleaseOutside, "outside"},
                                          {Event::Swipe, "swipe"}}) {
            // The entry is built now and kept in the handler by value, as the name passed in may
            // be gone when the event comes.
            clip.on(event, [this, entry = name + ":" + word + " "] { log += entry; });
        }
        return clip;
    }

    dev::Headless host;
    std::string log;
};

TEST_F(Input, TheTopmostShowingListenerGetsTheClick) {
    listener("low", {0, 0, 200, 200});
    listener("high", {100, 0, 200, 200});
    listener("hidden", {0, 0, 400, 400}).visible = false;
    // Lies above the listeners but has no handlers, so it must not keep the click from them.
    stage().root().addPicture(solidPicture(kWidestStage, 0));
    host.click(Point{150, 50});
    host.drag({150, 50}, {50, 50});
    EXPECT_EQ(log, "high:over high:click high:out low:over high:outside ");
}

TEST_F(Input, AFingersQuickStrokeIsASwipeAndNoClick) {
    listener("page", kWidestStage);
    host.swipeDown();
    EXPECT_EQ(log, "page:over page:out page:outside page:swipe ");
}

TEST_F(Input, WiringAgainReplacesAndAHandlerMayRemoveItsClip) {
    Clip& button = listener("button", {0, 0, 100, 100});
    button.on(Event::Click, [&] {
        button.remove();
        log += "once ";
    });
    host.click(Point{5, 5});
    host.click(Point{5, 5});
    EXPECT_EQ(log, "button:over once ");
}

TEST_F(Input, TypingCountsCharactersInAnyScript) {
    TextField& field = stage().root().add<TextField>();
    field.maxChars = 4;
    stage().setFocus(&field);
    // The line break is dropped without counting, so the fourth place goes to "a" and "b" no
    // longer fits; Backspace then takes the "a".
    stage().typeText("Ж\n猫😀ab");
    stage().pressKey(EditKey::Backspace);
    EXPECT_EQ(field.text, "Ж猫😀");
}

TEST_F(Input, TextWrapsAndShrinksButNotForEver) {
    TextField& field =
        stage().root().add<TextField>(Rect{0, 0, 150, 50}, TextStyle{.size = 24}, "No ferry today, nor tomorrow");
    EXPECT_GT(field.numLines(), 2);
    EXPECT_FALSE(field.overflows());
    // Six lines cannot be shrunk enough for a box 50 high, so the field has to report the
    // overflow.
    field.text = "a\nb\nc\nd\ne\nf";
    EXPECT_TRUE(field.overflows());
    EXPECT_EQ(platform().text->missingGlyphs("Größe Жук Việt 猫 ねこ 고양이\U0010fffd", Font::Round), U"\U0010fffd");
}

}  // namespace
}  // namespace vm
