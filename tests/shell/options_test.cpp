/*
 * Checks that the options survive being saved and loaded, and that bad files or failed writes do
 * no lasting harm. The fixture writes real files through the storage path, then imitates a new
 * launch by resetting the options and loading them again. Slots are stored by position, so the
 * tests fix both their order and what happens to values out of range. The options are global,
 * which is why tests start from known values.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "front_end/save/storage.h"
#include "harness/game_session.h"
#include "runtime/files.h"
#include "shell/aspect_ratios.h"
#include "shell/main.h"

namespace vm {
namespace {

class OptionsFile : public testing::Test {
protected:
    void relaunchWith(const std::string& bytes) {
        // The write returns an error code, which is false when it succeeded.
        ASSERT_FALSE(writeFileSafely(Storage::pathOf("options"), bytes));
        relaunch();
    }
    void relaunch() {
        // Without the reset, values left in memory would pass for values read from the file.
        Options::resetToDefaults();
        Options::load();
    }
    Json stored() {
        // A missing file becomes an empty string, which then fails the expectation below instead
        // of throwing.
        Json object;
        EXPECT_TRUE(Storage::dataToObject(readFile(Storage::pathOf("options")).value_or(""), object));
        return object;
    }

    dev::GameSession game;
};

TEST_F(OptionsFile, HasItsSlotsInOrder) {
    Options::language = Options::KOREAN;
    Options::quality = Options::HIGH;
    Options::difficulty = Options::EPIC;
    Options::idlePlayers = false;
    Options::mapGrid = AspectRatios::disabled = true;
    Options::save();
    // The list is read by position: slot 0 is the language, 3 the sound and 4 the music. Moving a
    // slot would make existing files load into the wrong options.
    EXPECT_EQ(stored(),
              Json::parse(R"({"everything": [11, "high", "epic", 60, 40, false, false, false, true, true, true,
        true, true, false, false, 3, true, false, false, false, true, true, false, null, false, false, true, false],
        "steamSettings": [false, 1, 7]})"));

    relaunch();
    EXPECT_EQ(Options::language, Options::KOREAN);
    EXPECT_EQ(Options::difficulty, Options::EPIC);
    EXPECT_EQ(Options::quality, Options::LOW) << "every launch starts on low";
    EXPECT_FALSE(Options::idleFoes);
    EXPECT_TRUE(Options::mapGrid && AspectRatios::disabled);
}

TEST_F(OptionsFile, UnsoundSlotsKeepTheirStartValues) {
    // Language 12, sound 101, a string for the music and skin 2 are all refused, each on its own.
    // The list also stops after 16 of the 28 slots, as a shorter file does.
    relaunchWith(Storage::toBase64(R"({"everything": [12, 0, "brutal", 101, "9", 7, 0, 0, 0, false, 0, 0, 0, 0, 0, 2],
                                       "steamSettings": [true, 0, 3]})"));
    EXPECT_EQ(Options::language, Options::ENGLISH);
    EXPECT_EQ(Options::difficulty, Options::NORMAL);
    EXPECT_EQ(Options::sound, 60);
    EXPECT_EQ(Options::music, 40);
    EXPECT_EQ(Options::GUIskin, 3);
    EXPECT_EQ(Options::windowSize, 1);
    EXPECT_TRUE(Options::idlePlayers);
    EXPECT_FALSE(Options::blood) << "a sound slot among unsound ones counts";
    EXPECT_FALSE(Options::fastText) << "an older, shorter file has it off";
    EXPECT_EQ(Options::fsmode, 3);
    EXPECT_FALSE(Options::fullscreenMode);
}

TEST_F(OptionsFile, ADamagedOneIsKeptAside) {
    // The space and the exclamation mark are not in the Base64 alphabet, so decoding fails.
    relaunchWith("not Base64!");
    EXPECT_NE(Main::errorLog.find("::Error while loading options!::"), std::string::npos);
    Options::save();
    // The damaged bytes must still be there after a save has put a good file in the usual place.
    EXPECT_EQ(readFile(Storage::pathOf("options") += ".bad"), "not Base64!");
    EXPECT_TRUE(stored().contains("everything"));
}

TEST_F(OptionsFile, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    Options::save();
    Options::music = 5;
    interceptWrites([](WriteStep step) {
        // Only the write step fails, as on a full disk; an empty error code lets the other steps
        // go ahead.
        return step == WriteStep::Write ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    Options::save();
    // Takes the hook away again so that later writes go through.
    interceptWrites({});
    EXPECT_EQ(stored()["everything"][4], 40);
    EXPECT_NE(Main::errorLog.find("Could not write options.meow"), std::string::npos);
}

TEST(Options, CheatsAndChallengesAreCountedByKind) {
    using namespace Options;
    resetToDefaults();
    treasureFinder = stunnedFoes = autoScan = sillyNPCs = true;
    // These four do not count as cheats at all, while the next one counts in general but not for
    // medals.
    EXPECT_FALSE(cheatsOn());
    noAutoSpells = true;
    EXPECT_TRUE(cheatsOn());
    EXPECT_FALSE(cheatsOnForMedals());

    for (bool* rule : kCheatsAndChallenges) *rule = true;
    // All challenges still count as on without these three, so none of them is required.
    instantHealing = noAutoRevive = noGrinding = false;
    EXPECT_TRUE(allChallenges());
    clearCheats();
    EXPECT_FALSE(cheatsOn() || challengesOn());
}

}  // namespace
}  // namespace vm
