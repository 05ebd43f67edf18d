/*
 * Checks effects written as text by parsing them into a library, drawing the effect called Test at
 * a chosen frame, and looking at the resulting draw items. The helpers chain in that order:
 * libraryOf parses, frameOf draws into a fresh list, and placeOf reduces an item to where its
 * origin lands.
 */
#include "art/effect.h"

#include <gtest/gtest.h>

#include "art/effect_sprites.h"

namespace vm {
namespace {

EffectLibrary libraryOf(std::string_view text) {
    EffectLibrary library;
    readEffects(splitContentLines("test.fx", text), library);
    return library;
}

std::vector<DrawItem> frameOf(const EffectLibrary& library, int frame, const EffectScene& scene = {}) {
    DrawList list;
    drawEffect(library.at("Test"), frame, scene, list, {}, {}, library);
    return list.items;
}

Point placeOf(const DrawItem& item) {
    return item.state.matrix.apply(Point{});
}

TEST(Effects, MistakesAreReportedWithTheirLine) {
    for (const char* layer :
         {"wiggle star 1", "show star", "show star 9-3", "show star 1 colour=red", "use Later 1", "show star 1 on=moon",
          "tint red 1", "show star 1-9 size=1@8>2@3", "show star 1 n=0", "show star 1 at=0>9:wobbly"}) {
        try {
            libraryOf(std::string("effect Test\n  ") + layer);
            ADD_FAILURE() << "accepted: " << layer;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.fx:2:")) << error.what();
        }
    }
}

TEST(Effects, AShotLeavesItsCasterAndLandsOnTheWrittenFrame) {
    const EffectLibrary library = libraryOf("effect Test\n  shot arrow 12 in=8 on=body from=caster arc=40");
    for (const bool mirrored : {false, true}) {
        const EffectScene scene{.places = {{"caster", {{100, 300}}}, {"body", {{700, 200}}}}, .mirrored = mirrored};
        // Landing on 12 after a flight of 8 means leaving on frame 4, so frames 3 and 13 are
        // empty. Frame 8 is halfway: the height between 300 and 200 is 250, and the arc lifts it
        // by 40 to 210. A mirrored scene must give the same places.
        EXPECT_TRUE(frameOf(library, 3, scene).empty());
        EXPECT_NEAR(placeOf(frameOf(library, 4, scene).at(0)).x, 100, 0.01);
        EXPECT_NEAR(placeOf(frameOf(library, 8, scene).at(0)).y, 250 - 40, 0.01);
        EXPECT_NEAR(placeOf(frameOf(library, 12, scene).at(0)).x, 700, 0.01);
        EXPECT_TRUE(frameOf(library, 13, scene).empty());
    }
}

TEST(Effects, ParticlesKeepTheirCourseAndFollowTheSeed) {
    const EffectLibrary library = libraryOf("effect Test\n  burst spark 1 n=5");
    const std::vector<DrawItem> early = frameOf(library, 3), late = frameOf(library, 8);
    for (std::size_t copy = 0; copy < 5; ++copy) {
        const Point from = placeOf(early.at(copy)), to = placeOf(late.at(copy));
        // Comparing angles from the origin lets the distance grow while the direction has to stay.
        EXPECT_NEAR(std::atan2(from.y, from.x), std::atan2(to.y, to.x), 1e-6);
    }
    EXPECT_EQ(frameOf(library, 3), early);
    EXPECT_NE(frameOf(library, 3, {.seed = 2}), early);
}

TEST(Effects, APieceTakesItsUsersPaletteAndTiming) {
    const EffectLibrary library = libraryOf(
        "effect Piece\n  pop star 1-4\n  sound ping 2\neffect Test ice\n  use Piece 10\n  use Piece 20 look=fire");
    // A piece's frame 1 falls on the frame given by its user, so the sound on its frame 2 is heard
    // at 10 + 1 = 11 and 20 + 1 = 21.
    EXPECT_EQ(frameOf(library, 11).at(0).picture, findSprite("star", {"ice"}));
    EXPECT_EQ(frameOf(library, 21).at(0).picture, findSprite("star", {"fire"}));
    // Without this, one picture serving both palettes would let the two checks above pass.
    EXPECT_NE(findSprite("star", {"ice"}), findSprite("star", {"fire"}));
    for (int frame = 1; frame < 30; ++frame)
        EXPECT_EQ(effectSounds(library.at("Test"), frame, {}, library).size(), frame == 11 || frame == 21) << frame;
}

TEST(Effects, FlashesAndFlickerNeedTheOption) {
    const EffectLibrary library = libraryOf("effect Test\n  flash #ffffff 1\n  bolt bolt 2");
    const EffectScene flashing{.tags = {"flashes"}};
    EXPECT_EQ(frameOf(library, 1, flashing).size(), 2u);
    EXPECT_EQ(frameOf(library, 1).size(), 1u);
    // The bolt is the last item drawn, so back() finds it with or without the flash before it.
    EXPECT_NE(frameOf(library, 1, flashing).back().state.matrix, frameOf(library, 3, flashing).back().state.matrix);
    EXPECT_EQ(frameOf(library, 1).back().state.matrix, frameOf(library, 3).back().state.matrix);
}

}  // namespace
}  // namespace vm
