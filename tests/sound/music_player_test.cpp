/*
 * Renders music into memory and checks where the player stands and how loud it is, then checks how
 * a MIDI file becomes a Score with a length and bars. Time moves only through listen(), so
 * positions follow from the milliseconds rendered.
 */
#include "sound/music_player.h"

#include <gtest/gtest.h>

#include "runtime/content.h"
#include "runtime/files.h"

namespace vm {
namespace {

// Plays on for this many milliseconds and gives the loudest sample.
float listen(MusicPlayer& player, int milliseconds) {
    // Two samples, left and right, for each moment.
    std::vector<float> samples(kSampleRate * milliseconds / 1000 * 2);
    player.render(samples);
    return std::ranges::max(samples);
}

TEST(MusicPlayer, SeeksRepeatsFromItsStartAndEnds) {
    using Message = Score::Message;
    const auto heldNote =
        std::make_shared<Score>(Score{{{0, Message::Program, 0, 19}, {1, Message::NoteOn, 0, 60, 100}}, 1000});
    MusicPlayer player;
    player.play(heldNote, 600, 1);
    EXPECT_GT(listen(player, 300), 0.01) << "a note that began before the start must sound";
    EXPECT_NEAR(player.position(), 900, 2);
    listen(player, 200);
    // 900 + 200 passes the end at 1000 by 100, and the repeat starts at 600, which gives 700. The
    // next 320 reach the end again, and the one repeat is used up.
    EXPECT_NEAR(player.position(), 700, 2);
    listen(player, 320);
    EXPECT_FALSE(player.playing());

    auto withLoopPoint = std::make_shared<Score>(*heldNote);
    withLoopPoint->loopStart = 400;
    player.play(withLoopPoint, 0, 1);
    listen(player, 1100);
    EXPECT_NEAR(player.position(), 500, 2) << "from the beginning, it repeats from its loop point";

    player.play(heldNote, 0, 0);
    player.volume = 0;
    // Gives sound that is still fading time to die away before the silence is measured.
    listen(player, 200);
    EXPECT_LT(listen(player, 100), 1e-4);
}

TEST(Score, EndsOnTheBarAndRefusesACutFile) {
    // The usual battle keeps one tempo, 152 beats a minute, through forty bars of four.
    const std::string bytes = readFile(builtContentFolder() / "music/NymphisFae.mid").value();
    const double barLength = 4 * 60000.0 / 152;
    const Score score = Score::parse("whole", bytes, 4);
    EXPECT_NEAR(score.length, 40 * barLength, 1);
    ASSERT_EQ(score.bars.size(), 40u);
    // Bars count from 1, so bar 21 starts after 20 bars; a bar that does not exist gives 0.
    EXPECT_NEAR(score.barStart(21), 20 * barLength, 0.1);
    EXPECT_EQ(score.barStart(41), 0);
    EXPECT_THROW(Score::parse("cut", bytes.substr(0, bytes.size() / 2)), ContentError);
}

}  // namespace
}  // namespace vm
