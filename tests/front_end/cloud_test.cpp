/*
 * Runs two simulated computers in turn against one cloud folder and checks what each holds after
 * uploads and downloads, through merges, deletions, wrong clocks, damaged copies, full disks and
 * leftover temporaries. A test launches a computer, saves an amount of money into a slot, then
 * uploads or downloads, and the helpers step the game until the outcome can be read. The money is
 * the mark that tells which save won. What one launch leaves for the next lies in the scratch
 * folders.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "front_end/save/cloud_saving.h"
#include "front_end/save/save_slots.h"
#include "front_end/scratch_folder.h"
#include "harness/game_session.h"
#include "harness/save_fuzzer.h"
#include "progress/medals.h"
#include "runtime/content.h"
#include "runtime/files.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm {
namespace {

// Two computers that share a cloud folder. Only one is switched on at a time, and the clock runs on between launches.
class Cloud : public testing::Test {
protected:
    Cloud() { setenv("VELLMOOR_CLOUD_DIR", cloud.path.c_str(), 1); }
    ~Cloud() override {
        interceptWrites({});
        unsetenv("VELLMOOR_CLOUD_DIR");
    }

    // `clockAhead` is how far the computer's clock is wrong, in milliseconds.
    void launch(const ScratchFolder& computer, long long clockAhead = 0) {
        // The old session ends before a new one opens on the chosen data folder. Each launch adds
        // another 1,000,000 ms, so the third starts 3,000,000 ms on, and clockAhead comes on top
        // for that launch alone. The clock is set before CloudSaving::init, so the cloud starts up
        // with the shifted time.
        game.reset();
        game.emplace(dev::Headless::Setup{.dataFolder = computer.path});
        game->desktop.clockAtStart += 1'000'000 * ++launches + clockAhead;
        dev::makeWellPlayedGame();
        CloudSaving::init();
        game->step(5);
    }

    void save(int slot, int money) {
        SaveData::money = money;
        game->step();
        ASSERT_TRUE(SaveData::saveGame(SaveSlots::fileName(slot)));
    }

    // The operation's own result is ignored here. Five steps let it finish, after which it must
    // have cleared operationInProgress and left the message of the given key.
    void expectAfter(bool (*operation)(), const char* statusKey) {
        operation();
        game->step(5);
        EXPECT_FALSE(CloudSaving::operationInProgress);
        EXPECT_EQ(CloudSaving::statusMessage, SetStrings::menuText(statusKey)) << statusKey;
    }
    void upload() { expectAfter(CloudSaving::updateSaveData, "cloudSuccess2"); }
    void download(const char* statusKey = "cloudSuccess1") { expectAfter(CloudSaving::downloadSavedData, statusKey); }

    // The money in slots 1 to 3 as their files have it; 0 for an empty one.
    std::vector<int> slots() {
        SaveSlots::loadAllFiles();
        std::vector<int> money;
        for (int slot = 1; slot <= 3; ++slot) money.push_back(SaveSlots::at(slot) ? SaveSlots::at(slot)->money : 0);
        return money;
    }

    // The order matters: savedGame is built from cloud, and members are destroyed in reverse, so
    // the game closes while its folders still exist.
    const ScratchFolder cloud{"cloud"}, desk{"desk"}, laptop{"laptop"};
    const std::filesystem::path savedGame = cloud.path / "All_Files.save";
    std::optional<dev::GameSession> game;
    int launches = 0;
};

TEST_F(Cloud, TwoComputersEndWithTheNewestOfEverySlotAndAllMedals) {
    launch(desk);
    download();
    save(1, 11);
    save(2, 12);
    SaveData::endlessBattlesScore = 9;
    Medals::unlock(Medals::swamped);

    launch(laptop);
    save(2, 22);
    save(3, 23);
    SaveData::endlessBattlesScore = 4;
    Medals::unlock(Medals::glitch);
    upload();

    launch(desk);
    // The laptop uploaded no slot 1, so the desk adds its 11 there. The desk's 12 loses to the
    // later 22, and the download that replaces it reports that a game was kept.
    upload();  // with no download before it, and over a slot that the cloud has as empty
    download("cloudSuccessKept");
    for (const ScratchFolder* computer : {&desk, &laptop}) {
        launch(*computer);
        // The laptop only gains slot 1, which was empty, so nothing is replaced and the plain
        // success message is due.
        if (computer == &laptop) download();
        EXPECT_EQ(slots(), (std::vector{11, 22, 23}));
        EXPECT_TRUE(Medals::swamped.unlocked && Medals::glitch.unlocked);
        EXPECT_EQ(SaveData::endlessBattlesScore, 9);
    }
    // Base64 text has no commas, so splitting at them is exact. An empty record is written as an
    // encoded {} and keeps its field, which holds the count at ten.
    const std::vector<std::string> fields = split(split(*readFile(savedGame), '\n').at(1), ',');
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[4], Storage::toBase64("{}"));
    EXPECT_EQ(fields[9], "");
    EXPECT_TRUE(std::filesystem::exists(cloud.path / "achievements/swamped"));
}

TEST_F(Cloud, ADeletedSlotComesBackWithADownloadAndGoesWithAnUpload) {
    launch(desk);
    save(1, 11);
    save(2, 12);
    upload();
    const auto deleteSlot = [] {
        SaveSlots::erase(1);
        CloudSaving::slotDeleted(1);
    };
    // The cloud still has 11, so a download after the deletion brings it back. Once an upload
    // follows the deletion instead, the laptop finds the slot empty.
    deleteSlot();
    download();
    EXPECT_EQ(slots(), (std::vector{11, 12, 0}));
    deleteSlot();
    upload();
    launch(laptop);
    download();
    EXPECT_EQ(slots(), (std::vector{0, 12, 0}));
}

TEST_F(Cloud, AClockFarAheadDoesNotWinEveryMerge) {
    constexpr long long kYear = 365LL * 24 * 60 * 60 * 1000;
    launch(desk);
    save(1, 11);
    upload();

    // The laptop's 21 is stamped a year ahead and would beat the desk's later 12 if the highest
    // stamp simply won. Its 22 has no rival and is carried.
    launch(laptop, kYear);
    save(1, 21);
    save(2, 22);
    upload();

    launch(desk);
    save(1, 12);
    download();
    EXPECT_EQ(slots(), (std::vector{12, 22, 0})) << "a game from the future is carried, but it does not win";
    upload();

    launch(laptop);  // its clock put right
    download("cloudSuccessKept");
    EXPECT_EQ(slots(), (std::vector{12, 22, 0}));
}

TEST_F(Cloud, ADownloadKeepsTheGameItReplaces) {
    launch(desk);
    save(1, 11);
    save(2, 12);
    launch(laptop);
    save(1, 21);
    upload();

    launch(desk);
    download("cloudSuccessKept");
    EXPECT_EQ(slots(), (std::vector{21, 12, 0}));
    const std::optional<SavedGame> kept =
        SavedGame::fromText(readFile(Storage::pathOf("file1") += ".old").value_or(""));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->money, 11);
    EXPECT_FALSE(std::filesystem::exists(Storage::pathOf("file2") += ".old"));
}

TEST_F(Cloud, ADamagedCopyIsNeitherMergedNorReplaced) {
    launch(desk);
    save(1, 11);
    Medals::unlock(Medals::swamped);
    upload();
    std::string damaged = *readFile(savedGame);
    damaged.insert(damaged.size() - 1, "!");
    // writeFileSafely returns an error code, so false means that the write went through.
    ASSERT_FALSE(writeFileSafely(savedGame, damaged));

    launch(laptop);
    expectAfter(CloudSaving::downloadSavedData, "cloudError1");
    EXPECT_EQ(slots(), (std::vector{0, 0, 0}));
    EXPECT_FALSE(Medals::swamped.unlocked);
    expectAfter(CloudSaving::updateSaveData, "cloudError2");
    EXPECT_EQ(readFile(savedGame), damaged);
}

TEST_F(Cloud, FailuresAreNeverShownAsSuccess) {
    launch(desk);
    save(1, 11);
    upload();
    Options::disableCloud = true;
    EXPECT_FALSE(CloudSaving::updateSaveData()) << "a press that does nothing must say so";
    expectAfter(CloudSaving::updateSaveData, "");

    launch(laptop);
    // Hooked in after the launch, so that the download and the upload are what meets a full disk,
    // at whichever step of a write comes first.
    interceptWrites([](WriteStep) { return std::make_error_code(std::errc::no_space_on_device); });
    expectAfter(CloudSaving::downloadSavedData, "cloudError1");
    expectAfter(CloudSaving::updateSaveData, "cloudError2");
    interceptWrites({});

    unsetenv("VELLMOOR_CLOUD_DIR");
    launch(laptop);
    EXPECT_TRUE(CloudSaving::unsupported);
    EXPECT_FALSE(CloudSaving::downloadSavedData());
    EXPECT_FALSE(CloudSaving::updateSaveData());
    expectAfter(CloudSaving::downloadSavedData, "cloudError1");
}

TEST_F(Cloud, TheLaterSideOfAConflictWins) {
    launch(desk);
    save(1, 11);
    upload();
    const std::string earlier = *readFile(savedGame);
    save(1, 99);
    upload();
    // This plays the part of a synchronising program that renames one side of a conflict. Both
    // files were written moments apart, so the earlier one is dated back an hour to make 99
    // plainly the later. The loser is set aside as .bad, not dropped.
    std::filesystem::rename(savedGame, cloud.path / "All_Files (conflicted copy).save");
    ASSERT_FALSE(writeFileSafely(savedGame, earlier));
    std::filesystem::last_write_time(savedGame, std::filesystem::last_write_time(savedGame) - std::chrono::hours(1));

    launch(laptop);
    download();
    EXPECT_EQ(slots(), (std::vector{99, 0, 0}));
    EXPECT_EQ(readFile(cloud.path / "All_Files.save.bad"), earlier);
}

TEST_F(Cloud, RefreshFindsAFolderThatWasMissingAtLaunchAndNoticesOneThatWent) {
    std::filesystem::remove_all(cloud.path);
    launch(desk);
    EXPECT_FALSE(CloudSaving::ready());
    std::filesystem::create_directories(cloud.path);
    // Loading again picks up the folder that now exists and puts the saved game file into it, with
    // no new launch.
    CloudSaving::loadAllSavedGames();
    game->step(5);
    EXPECT_TRUE(CloudSaving::ready());
    EXPECT_TRUE(std::filesystem::exists(savedGame));
    save(1, 11);
    upload();

    std::filesystem::remove_all(cloud.path);
    CloudSaving::loadAllSavedGames();
    game->step(5);
    EXPECT_FALSE(CloudSaving::ready());
}

// A killed game leaves its temporaries in the cloud folder too, where the synchronising program would carry them to
// every computer. One that is still fresh may be another computer's write in progress.
TEST_F(Cloud, ALaunchRemovesTheWritesThatKilledGamesLeftInTheCloud) {
    // The child exits at once and is reaped, which leaves the number of a process that no longer
    // runs. The row with 1,000,000 added keeps its fresh date and so must stay, as another
    // computer's write would.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::tuple<std::filesystem::path, bool, bool> files[] = {
        {cloud.path / fmt::format("All_Files.save.tmp{}", dead), true, false},
        {cloud.path / "achievements" / fmt::format("bookWorm.tmp{}", dead), true, false},
        {cloud.path / fmt::format("All_Files.save.tmp{}", dead + 1'000'000), false, true},
        {cloud.path / "achievements" / "bookWorm", true, true}};
    for (const auto& [file, settled, stays] : files) {
        ASSERT_FALSE(writeFileSafely(file, "unlocked\n"));
        if (settled) std::filesystem::last_write_time(file, old);
    }
    launch(desk);
    for (const auto& [file, settled, stays] : files) EXPECT_EQ(std::filesystem::exists(file), stays) << file;
}

// A hard link planted at the name of a write's temporary is not written through: the file it shares stays as it was.
TEST_F(Cloud, AWriteDoesNotGoThroughALinkPlantedAtItsTemporary) {
    const ScratchFolder elsewhere{"elsewhere"};
    // The name carries this process's number, as the writer's own temporary would. The link shares
    // one file with precious, so writing through it would turn "mine" into "the game".
    const std::filesystem::path target = elsewhere.path / "precious",
                                temporary = savedGame.string() + fmt::format(".tmp{}", getpid());
    ASSERT_FALSE(writeFileSafely(target, "mine"));
    std::filesystem::create_hard_link(target, temporary);
    ASSERT_FALSE(writeFileSafely(savedGame, "the game"));
    EXPECT_EQ(readFile(target), "mine");
    EXPECT_EQ(readFile(savedGame), "the game");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
}  // namespace vm
