/*
 * Checks how numbers, times and typed-out text appear, and which hero a portrait number stands
 * for.
 */
#include <gtest/gtest.h>

#include "battle/players.h"
#include "harness/game_session.h"
#include "shell/options.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"
#include "widgets/typewriter.h"

namespace vm {
namespace {

TEST(Lettering, NumbersAndTimes) {
    dev::GameSession game;
    EXPECT_EQ(GUI::formatNumber(1234567.5), "1,234,568");
    EXPECT_EQ(GUI::formatNumber(-999), "-999");
    EXPECT_EQ(GUI::formatNumber(-0.2), "0");
    // Hours and minutes, with seconds dropped: 59 gives 00:00, 3661 gives 01:01, and 360000 gives
    // 100:00, whose hours outgrow two digits.
    EXPECT_EQ(GUI::formatTime(59) + GUI::formatTime(3661) + GUI::formatTime(360000), "00:0001:01100:00");
    Options::language = Options::GERMAN;
    // The separators follow the new language once init has run again.
    GUI::init();
    EXPECT_EQ(GUI::formatNumber(1234.56, 1), "1.234,6");
}

TEST(Lettering, TheTypewriterCountsSixteenBitUnits) {
    dev::GameSession game;
    Options::fastText = false;
    Typewriter& line = stage().root().add<Typewriter>(Rect{0, 0, 300, 40}, TextStyle{});
    // Four units: one for é, two for the emoji's surrogate pair, one for z. After two steps one is
    // shown, after four steps three, and the fifth step finishes the line.
    line.typeOut("é\U0001F600z");
    game.step(2);
    EXPECT_EQ(line.shownCharacters, 1);
    game.step(2);
    EXPECT_EQ(line.shownCharacters, 3);
    EXPECT_FALSE(line.done);
    game.step();
    EXPECT_TRUE(line.done);

    Options::fastText = true;
    line.typeOut("All at once.");
    game.step();
    EXPECT_TRUE(line.done);
}

TEST(Portraits, NumbersGiveTheHeroAndHisHatHidesHisMouth) {
    dev::GameSession game;
    EXPECT_EQ(Emoticon::makeEmoticon(29)->playerNo, 1);
    EXPECT_EQ(Emoticon::makeEmoticon(30)->playerNo, 2);
    EXPECT_EQ(Emoticon::makeEmoticon(150)->number, Emoticon::kNpcPortrait);
    constexpr int kGasMask = 11;
    // Heroes 1 and 3 wear the same mask, so only the hero decides the result. Thirty numbers
    // belong to each hero, which makes 60 the first of hero 3.
    Players::P1equips[1] = Players::P3equips[1] = kGasMask;
    EXPECT_FALSE(Emoticon::makeEmoticon(0)->hideMouth);
    EXPECT_TRUE(Emoticon::makeEmoticon(60)->hideMouth);
}

}  // namespace
}  // namespace vm
