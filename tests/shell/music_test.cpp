/*
 * Checks how the music changes tracks, fades, loops and comes back after the game has been in the
 * background. Requests go through BGM, the session is stepped to let fades and playback advance,
 * and a silent audio backend records the track, its start, its volume and its repeats. The tests
 * read those records, so they depend on the exact number of ticks stepped.
 */
#include <gtest/gtest.h>

#include "harness/game_session.h"
#include "shell/bgm.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {
namespace {

class Music : public testing::Test {
protected:
    void playFully(std::string_view track, bool fromStart = true) {
        BGM::play(track, fromStart);
        // Long enough for the old track to fade out and the new one to fade in.
        game.step(60);
    }

    dev::GameSession game;
    // Bound to the session's own backend, so it must be declared after game.
    dev::SilentAudio& audio = game.audio;
};

TEST_F(Music, FadesOutBeforeTheLastRequestFadesIn) {
    playFully(BGM::THE_TREK);
    EXPECT_DOUBLE_EQ(audio.musicVolume, 0.4);
    BGM::play(BGM::BLOSSOM);
    BGM::play(BGM::OF_RAINBOWS);
    // The old track holds through 24 ticks and gives way on the 25th. The new one is the last
    // requested; the one asked for in between is never heard here.
    game.step(24);
    EXPECT_EQ(audio.track, BGM::THE_TREK);
    game.step();
    EXPECT_EQ(audio.track, BGM::OF_RAINBOWS);
    EXPECT_LT(audio.trackStart, dev::SilentAudio::kTrackLength / 1.5);
    game.step(24);
    EXPECT_NEAR(audio.musicVolume, 0.492, 1e-9);
}

TEST_F(Music, ATrackBegunInTheMiddleThenLoopsWhole) {
    playFully(BGM::THE_TREK, false);
    ASSERT_GT(audio.trackStart, 0);
    game.step(60 * 30);
    EXPECT_EQ(audio.trackStart, 0);
    EXPECT_GT(audio.trackRepeats, 1000);
}

TEST_F(Music, SilenceGivesTheTrackBack) {
    playFully(BGM::THE_TREK);
    playFully(BGM::SILENCE);
    EXPECT_EQ(audio.track, "");
    playFully(BGM::currentTrack);
    EXPECT_EQ(audio.track, BGM::THE_TREK);
}

TEST_F(Music, JinglesAndTheTitleHaveTheirOwnStarts) {
    playFully(BGM::EVIL_AMBIENCE);
    playFully(BGM::VICTORY);
    // The victory jingle was requested last, yet the ambience goes on.
    EXPECT_EQ(audio.track, BGM::EVIL_AMBIENCE);

    BGM::play(BGM::GAME_OVER);
    game.step(25);
    EXPECT_EQ(audio.track, BGM::GAME_OVER);
    EXPECT_EQ(audio.trackRepeats + audio.trackStart, 0);
    // Full volume on the very tick the track changes: this one does not fade in.
    EXPECT_DOUBLE_EQ(audio.musicVolume, 0.4);

    Game::mode = Game::MAIN_MENU;
    playFully(BGM::OF_RAINBOWS);
    EXPECT_EQ(audio.trackStart, 20 * dev::SilentAudio::kBarLength) << "the title starts on bar 21, the main theme";
}

TEST_F(Music, ResumesAfterTheBackgroundAndNoOrderOfEventsLosesTheLevels) {
    Options::sound = 77;
    playFully(BGM::THE_TREK);
    stage().setActive(true);
    const double position = audio.musicPosition();
    stage().setActive(false);
    // Going inactive twice must not take the already silenced levels for those to restore, just as
    // the extra activation above must change nothing.
    stage().setActive(false);
    game.step(100);
    EXPECT_EQ(audio.track, "");
    EXPECT_EQ(audio.soundVolume, 0);

    stage().setActive(true);
    game.step();
    EXPECT_EQ(stage().frameRate, 30);
    EXPECT_EQ(audio.trackStart, position);
    EXPECT_EQ(audio.track, BGM::THE_TREK);
    EXPECT_DOUBLE_EQ(audio.soundVolume, 0.77);
    EXPECT_EQ(Options::music, 40);
}

TEST_F(Music, AfterTheBackgroundATrackLoopsWithoutItsOpeningOrItsFanfare) {
    constexpr double kBar = dev::SilentAudio::kBarLength;
    // Gives the victory track a loop point four bars in, so that its fanfare is left out when it
    // repeats.
    audio.loopStarts[BGM::VICTORY] = 4 * kBar;
    struct Case {
        std::string_view track;
        Game::Mode mode;
        double loopFrom;
    };
    const Case cases[] = {
        {BGM::OF_RAINBOWS, Game::MAIN_MENU, (BGM::TITLE_THEME_BAR - 1) * kBar},
        {BGM::VICTORY, Game::BATTLE, 4 * kBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        Game::mode = c.mode;
        playFully(c.track);
        game.step(30 * 10);
        stage().setActive(false);
        game.step(10);
        stage().setActive(true);
        game.step();
        const double resumedAt = audio.trackStart;
        // The resumed position must lie past the loop point; otherwise the change of start awaited
        // below would not prove that the track had looped.
        ASSERT_GT(resumedAt, c.loopFrom);
        ASSERT_TRUE(game.stepUntil([&] { return audio.trackStart != resumedAt; }));
        EXPECT_EQ(audio.track, c.track);
        EXPECT_EQ(audio.trackStart, c.loopFrom);
        EXPECT_GT(audio.trackRepeats, 0);
    }
}

}  // namespace
}  // namespace vm
