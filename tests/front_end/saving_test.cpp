/*
 * Takes a played game through saving, loading and importing, and checks that what comes back is
 * the same, that unplayable data is refused, and that a failed or killed write leaves the earlier
 * save in place. Most tests fill a session with a well played game, save it to a slot, and then
 * compare either the stored JSON or the restored statics. Others edit the JSON of a sound save to
 * stand for older or broken ones and feed it back as a code. Write failures are staged with a hook
 * that is called before the steps of a file write and is process-wide, so it must be lifted again.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/players.h"
#include "front_end/medal_keeping.h"
#include "front_end/save/save_slots.h"
#include "front_end/scratch_folder.h"
#include "harness/game_session.h"
#include "harness/save_fuzzer.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "progress/medals.h"
#include "runtime/content.h"
#include "runtime/files.h"
#include "shell/flags.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/banter_lists.h"

namespace vm {
namespace {

using dev::GameSession;

// A write makes a temporary, fills it, flushes it and renames it over the target. The tests that
// loop over this list fail or kill the write at each step in turn, so a new step belongs here too.
constexpr WriteStep kWriteSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename};

// Read the way `base64 -d` and any JSON reader would.
Json stored(std::string_view name) {
    // Each value() throws when the file is missing or is not Base64, so a save that was never
    // written fails the test instead of comparing as empty.
    return Json::parse(Storage::fromBase64(readFile(Storage::pathOf(name)).value()).value());
}

bool logged(std::string_view words) {
    return Main::errorLog.find(words) != std::string::npos;
}

TEST(Base64, MatchesTheStandardsExamples) {
    // The last pair covers the two letters that Base64 variants disagree on: the bytes fb ff split
    // into six-bit groups 62, 63 and 60, which are +, / and 8, with one = to fill up.
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Storage::toBase64(bytes), text);
        EXPECT_EQ(Storage::fromBase64(text), bytes);
    }
    // Blanks and line breaks are passed over, so a code that was wrapped on its way still reads.
    // Text that goes on after its padding is refused.
    EXPECT_EQ(Storage::fromBase64(" Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_FALSE(Storage::fromBase64("Zg==Zg=="));
}

TEST(Saving, AGameComesBackTheSameInTheNextLaunch) {
    const ScratchFolder data("data");
    Json first;
    double attack = 0;
    {
        // The inner scope ends this session, so the next one is a real second launch that can know
        // the game only from the data folder. It gets another seed, so a match cannot come from
        // repeating the same random numbers.
        GameSession game({.dataFolder = data.path});
        dev::makeWellPlayedGame();
        attack = Players::player1->getStat(Stats::ATTACK);
        ASSERT_TRUE(SaveData::saveGame("file3")) << Main::errorLog;
        first = stored("file3");
    }
    GameSession game({.seed = 2, .dataFolder = data.path});
    ASSERT_TRUE(SaveSlots::at(3));
    SaveSlots::at(3)->restore();
    EXPECT_EQ(Players::player1->getStat(Stats::ATTACK), attack);
    EXPECT_EQ(Players::player1->realHP, Players::player1->maxHP);

    // Moving the clock on by five seconds forces a new saveTime. The diff is a list of patch
    // operations, and exactly one, at /saveTime, shows that restoring and saving again changed
    // nothing else.
    game.desktop.clockAtStart += 5000;
    ASSERT_TRUE(SaveData::saveGame("file4"));
    const Json changes = Json::diff(first, stored("file4"));
    ASSERT_EQ(changes.size(), 1u) << changes;
    EXPECT_EQ(changes[0]["path"], "/saveTime");
}

TEST(Saving, AGameLoadsIntoTodaysSeasonNotTheOneItWasSavedIn) {
    const ScratchFolder data("data");
    {
        GameSession game({.dataFolder = data.path});
        dev::makeWellPlayedGame();
        // Setting the date replaces the calendar, so the season in the save does not depend on the
        // day the test runs. It is static and is reset at the end.
        Flags::date = Flags::Date{9, 20};
        Flags::checkSeason();
        ASSERT_TRUE(SaveData::saveGame("file3")) << Main::errorLog;
    }
    GameSession game({.dataFolder = data.path});
    Flags::date = Flags::Date{11, 24};
    ASSERT_TRUE(SaveSlots::at(3));
    SaveSlots::at(3)->restore();
    EXPECT_EQ(Flags::CHRISTMAS.quantity, 1);
    EXPECT_EQ(Flags::HALLOWEEN.quantity, 0);
    Flags::date.reset();
}

// The session is a member, so it exists before the constructor body fills it. The destructor lifts
// the write hook even when an assertion ends the test early, so that no later test inherits a
// failing disk.
class WellPlayed : public testing::Test {
protected:
    WellPlayed() { dev::makeWellPlayedGame(); }
    ~WellPlayed() override { interceptWrites({}); }

    GameSession game;
};

TEST_F(WellPlayed, TheObjectHasTheAgreedShape) {
    ASSERT_TRUE(SaveData::saveGame("file1"));
    const Json save = stored("file1");
    // A list by catalogue has a place for each of its records, a new one included; the rest are the format's own.
    const std::map<std::string, std::size_t> lists{{"equipLevels", Equips::ALL_EQUIPS.size()},
                                                   {"equipOwnage", Equips::ALL_EQUIPS.size()},
                                                   {"equipSets", 5},
                                                   {"itemQuantities", Items::ALL_ITEMS.size()},
                                                   {"cardQuantities", Cards::BY_NUMBER.size()},
                                                   {"rareItemCosts", Items::RARE_FOOD_SHOP.size()},
                                                   {"spellLevels", Spells::ALL_SPELLS.size()},
                                                   {"spellOwnage", Spells::ALL_SPELLS.size()},
                                                   {"playerData", 5},
                                                   {"cheats", std::size(Options::kCheatsAndChallenges)},
                                                   {"customizations", 0},
                                                   {"mapData", 24},
                                                   {"shipping", std::size(SaveData::kPairs)},
                                                   {"markerData", 1},
                                                   {"limitsList", SaveData::limitsList.size()},
                                                   {"consoles", SaveData::consoles.size()},
                                                   {"books", 31},
                                                   {"party", 4},
                                                   {"scans", 1},
                                                   {"tipsRead", 0},
                                                   {"gameStats", SavedGame::kGameStats.size()},
                                                   {"summonInfo", 3},
                                                   {"ownedSummons", 3},
                                                   {"equippedSummons", 18},
                                                   {"recentSummons", 1},
                                                   {"misc", 4}};
    for (const auto& [key, length] : lists) EXPECT_EQ(save.at(key).size(), length) << key;
    // The story by name, every record of it: a new one needs no edit here.
    EXPECT_EQ(save.at("storyFlags").size(), std::ranges::count(Flags::all(), true, &Flag::saved));
    EXPECT_EQ(save.at("people").size(), NPCs::all().size());
    EXPECT_EQ(save.at("banter").size(), Text::allLists().size());
    // The 26 lists, the three kept by name, nine modes and seven single values make 45 keys. A key
    // that is added or lost fails here even if no other line names it.
    EXPECT_EQ(save.size(), lists.size() + 3 + 9 + 7)
        << "the story, nine modes, seed, two battle counts, questNo, area, saveTime, medals";

    // Medals are null in a slot's file because they have a file of their own; a code for the
    // clipboard does carry them.
    EXPECT_TRUE(save.at("medals").is_null() && save.at("saveTime").is_string());
    EXPECT_EQ(save["playerData"][0][3][2], Equips::wizardhat.ID) << "a hero wears armour before hat";
    EXPECT_EQ(save["playerData"][0][7][0], Spells::slash.ID);
    EXPECT_EQ(save["playerData"][0][1], Json({101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(save["cardQuantities"][1], 3);
    EXPECT_EQ(save["storyFlags"]["CYCLOPS_DEFEATED"], 2);
    EXPECT_EQ(save["storyFlags"]["TANK_DEFEATED"], 1);
    // The count above matches the flags marked as saved, zeros included, so this name is absent
    // because it is not one of them and not because it is still unset.
    EXPECT_FALSE(save["storyFlags"].contains("FINAL_BOSS_DEFEATED"));
    EXPECT_EQ(save["people"]["bessie"], Json({false, false}));
    EXPECT_EQ(save["people"]["molly"], Json({true, true}));
    EXPECT_TRUE(save["cheats"][18] == true && save["cheats"][32] == true);
    // Places are kept by index, and one that was never touched is null: here place 0 holds nothing
    // and place 1 holds 2.
    EXPECT_EQ(save["mapData"][6][36], Json::parse("[null, 2]")) << "chests";
    EXPECT_EQ(save["mapData"][4][40], Json::parse("[null, [3, 4]]"));
    EXPECT_EQ(save["banter"]["dogs"][3], true);
    EXPECT_EQ(save["banter"]["qtx4"][26], true);
}

TEST_F(WellPlayed, TheCheckerRefusesWhatTheGameCouldNotPlay) {
    const Json sound = SavedGame::capture().toJson();
    // Each pair is a place in the save and a value that must not pass there. Several are real
    // records in the wrong spot, such as an equip ID at a place for another kind of gear. An ID
    // equal to the catalogue's size is one past its last entry, and the party may neither be empty
    // nor name a hero twice.
    const std::pair<const char*, Json> changes[] = {{"/party", Json::array()},
                                                    {"/party", {1, 1}},
                                                    {"/party/0", 6},
                                                    {"/party/0", 1.5},
                                                    {"/playerData/0/0", 0},
                                                    {"/playerData/0/0", 1001},
                                                    {"/playerData/0/0", "12"},
                                                    {"/playerData/4", nullptr},
                                                    {"/playerData/0/2", 101},
                                                    {"/playerData/0/5", 1e300},
                                                    {"/playerData/0/3/0", Equips::solspear.ID},
                                                    {"/playerData/0/3/2", Equips::redribbon.ID},
                                                    {"/playerData/0/3/1", Equips::empty.ID},
                                                    {"/playerData/0/3/3", Equips::inferno.ID},
                                                    {"/playerData/0/3/0", Equips::ALL_EQUIPS.size()},
                                                    {"/playerData/0/4/0", Spells::ALL_SPELLS.size()},
                                                    {"/playerData/0/4/0", Spells::fire.ID},
                                                    {"/playerData/0/7/0", nullptr},
                                                    {"/playerData/0/7/4", Spells::heal.ID},
                                                    {"/equipSets/0/2/1", Equips::turtlegi.ID},
                                                    {"/mapData/22", 1999},
                                                    {"/mapData/4/40/1", {"left", 0}},
                                                    {"/mapData/7", "none"},
                                                    {"/itemQuantities", {1, 2}},
                                                    {"/itemQuantities/0", -1},
                                                    {"/gameStats", nullptr},
                                                    {"/misc/2", "lots"},
                                                    {"/ownedSummons/0", Summons::ALL_SUMMONS.size()},
                                                    {"/scans/0", "SlimeLava"},
                                                    {"/saveTime", "soon"},
                                                    {"/storyFlags", {1, 2}},
                                                    {"/storyFlags/TANK_DEFEATED", "beaten"},
                                                    {"/people/bessie", 1},
                                                    {"/banter/dogs/0", "yes"},
                                                    {"/medals", 7}};
    for (const auto& [place, value] : changes) {
        // Every change starts from a fresh copy of the sound save, so a refusal can be traced to
        // that one value. The flaw is declared anew as well, so its text cannot be left over from
        // the case before.
        Json object = sound;
        object[Json::json_pointer(place)] = value;
        std::string flaw;
        EXPECT_FALSE(SavedGame::fromJson(object, &flaw)) << place << " = " << value;
        EXPECT_NE(flaw, "");
    }
    // The first two are valid JSON but no save. The 50,000 open brackets would drive a parser that
    // recurses for each level very deep, and the last is a sound save made too long by 1,048,576
    // trailing spaces, so its length alone must get it refused.
    for (const std::string& json :
         {std::string("{}"), std::string("7"), std::string(50000, '['), sound.dump() + std::string(1 << 20, ' ')}) {
        EXPECT_FALSE(SaveSlots::importCode(Storage::toBase64(json))) << json.substr(0, 9);
    }
}

TEST_F(WellPlayed, AnOlderLooserSaveLoads) {
    Json object = SavedGame::capture().toJson();
    // These keys may all be absent, and the load falls back on defaults, as with questNo, which
    // comes out as 1.
    for (const char* key : {"equipSets", "cardQuantities", "shipping", "limitsList", "consoles", "books", "questNo",
                            "seed", "battlesWithCounter", "markerData", "altWeather", "area", "saveTime"}) {
        object.erase(key);
    }
    // A true where the flag's number belongs is read as 1. The same value at the two cheats and in
    // the hero's record is let through but switches nothing on, as the checks after the import
    // show.
    object["storyFlags"]["P1_ARENA_DONE"] = object["cheats"][5] = object["cheats"][24] = object["playerData"][0][8] =
        true;
    object["storyFlags"]["GLITCHINESS"] = 4;
    // The list is cut to two places, one of them null. Whichever of these cases inferno falls
    // under, its level comes out as 1 and not 0.
    object["equipLevels"] = {nullptr, 0};
    object["people"]["winona"] = {0, 1};
    // Names that a later game added, and that this one passes over.
    object["storyFlags"]["KRAKEN_DEFEATED"] = 1;
    object["people"]["stowaway"] = {0, 0};
    object["banter"]["krakenDies"] = {true};
    object["mapData"][2] = -5;
    // A block whose numbers lie off the map is dropped and the load goes on, whereas a word in the
    // same place makes the checker refuse the whole save.
    object["mapData"][4][40][1] = {20, 0};
    object["blocks"] = Json::parse("[[3, -1], [5, 6]]");

    Game::root->initMore();
    ASSERT_TRUE(SaveSlots::importCode(Storage::objectToData(object))) << Main::errorLog;
    EXPECT_EQ(Flags::P1_ARENA_DONE.quantity, 1);
    EXPECT_EQ(Flags::GLITCHINESS.quantity, 0);
    EXPECT_TRUE(!NPCs::winona.flag && NPCs::winona.flag2);
    EXPECT_FALSE(Options::politeFoes || Options::noAutoRevive || Options::altWeather || Players::player1->dead);
    EXPECT_EQ(Equips::inferno.level, 1);
    EXPECT_EQ(SaveData::questNo, 1);
    EXPECT_EQ((Cell{Game::tempSave->x, Game::tempSave->y}), (Cell{14, 9}));
    EXPECT_TRUE(Game::tempSave->offGrid) << "so that the screen puts him where he can walk off";
    EXPECT_TRUE(Maps::blockData.at(40).empty()) << "the puzzle stays solved, and its stray block starts over";
    // The pair with -1 is left out and the other keeps its own index, so the map has an entry for
    // 1 and none for 0.
    EXPECT_EQ(Maps::blockDataLoad, (std::map<int, Cell>{{1, {5, 6}}}));
}

// Saves made before the story was kept by name list it by place, in the order that these lists had then: flag 48 is
// the cyclops, 49 the tank; banter list 71 is the dogs'; people 33 and 78 are both the fifth cultist, 154 Molly and 155
// Bessie. Such a save, whole or cut short as still older ones are, loads the story that it held.
TEST_F(WellPlayed, ASaveThatKeptTheStoryByPlaceLoadsTheSameStory) {
    Json named = SavedGame::capture().toJson();
    for (const char* key : {"storyFlags", "people", "banter"}) named.erase(key);
    // The first length is the whole list, the second a list cut right after place 49, so that the
    // cyclops and the tank are still the last two in it. The banter is cut in the same way: 72
    // lists end with place 71, the dogs'.
    for (const std::size_t flags : {111, 50}) {
        Json object = named;
        object["eventData"] = std::vector<int>(flags, 0);
        object["eventData"][48] = 2;
        object["eventData"][49] = 1;
        object["npcFlags"] = Json::array();
        // Everyone starts as {1, 0}, so the people set below stand out from their neighbours. A
        // place read one off would give the wrong pair.
        for (int place = 0; place < 301; ++place) object["npcFlags"].push_back({1, 0});
        object["npcFlags"][33] = {0, 1};
        object["npcFlags"][78] = nullptr;
        object["npcFlags"][154] = {1, 1};
        object["npcFlags"][155] = {0, 0};
        object["textFlags"] = std::vector<std::vector<bool>>(flags == 111 ? 135 : 72);
        object["textFlags"][71] = {false, false, false, true};

        Game::root->initMore();
        ASSERT_TRUE(SaveSlots::importCode(Storage::objectToData(object))) << Main::errorLog;
        EXPECT_EQ(Flags::CYCLOPS_DEFEATED.quantity, 2) << flags;
        EXPECT_EQ(Flags::TANK_DEFEATED.quantity, 1);
        EXPECT_EQ(Flags::NEST_DEFEATED.quantity, 0);
        EXPECT_TRUE(!NPCs::cultist5.flag && NPCs::cultist5.flag2) << "an empty second place leaves the first";
        EXPECT_TRUE(NPCs::molly.flag && NPCs::molly.flag2);
        EXPECT_TRUE(!NPCs::bessie.flag && !NPCs::bessie.flag2);
        EXPECT_TRUE(Text::dogs[3].spoken && !Text::dogs[2].spoken);
        // The well played game had this line spoken, and its list is empty in the old save, so the
        // load must clear it and not leave what was there.
        EXPECT_FALSE(Text::qtx4[26].spoken);
    }
}

// One that the game wrote then, in the fortress after the nest.
TEST(Saving, AGameSavedWhenTheStoryWasKeptByPlaceStillLoads) {
    GameSession game;
    // The path is made canonical first, so that a content folder given with links or dots still
    // has the project's root as its parent.
    const auto text = readFile(std::filesystem::weakly_canonical(contentFolder()).parent_path() /
                               "tests/front_end/saves/story_by_place.meow");
    ASSERT_TRUE(text);
    std::string flaw;
    const std::optional<SavedGame> saved = SavedGame::fromText(*text, &flaw);
    ASSERT_TRUE(saved) << flaw;
    Game::root->initMore();
    saved->restore();
    for (Flag* beaten : {&Flags::CYCLOPS_DEFEATED, &Flags::TANK_DEFEATED, &Flags::NEST_DEFEATED, &Flags::FORT_ENTERED,
                         &Flags::HAUNTED_WOODS, &Flags::STEEL_STOLEN, &Flags::SMITH_ROBBED})
        EXPECT_EQ(beaten->quantity, 1) << beaten->name;
    EXPECT_EQ(Flags::FISHING.quantity, 2);
    EXPECT_EQ(Flags::GOLEM_DEFEATED.quantity, 0);
    EXPECT_TRUE(!NPCs::grump.flag && !NPCs::karenB.flag && !NPCs::mungus.flag && NPCs::mungus.flag2);
    EXPECT_TRUE(NPCs::molly.flag && NPCs::molly.flag2 && !NPCs::jack.flag2);
    EXPECT_TRUE(Text::tovrek[29].spoken && Text::library[2].spoken && Text::dogs[9].spoken);
    EXPECT_FALSE(Text::dogs[7].spoken || Text::library[1].spoken);

    // Saved again, it keeps the same story by name.
    const Json again = SavedGame::capture().toJson();
    // The capture is taken from the restored statics, so this covers the whole way from places to
    // names, and the old keys must be gone from the result.
    EXPECT_EQ(again["storyFlags"]["NEST_DEFEATED"], 1);
    EXPECT_EQ(again["people"]["mungus"], Json({false, true}));
    EXPECT_EQ(again["banter"]["library"][2], true);
    EXPECT_FALSE(again.contains("eventData") || again.contains("npcFlags") || again.contains("textFlags"));

    // It kept its skills and cards by their places in the catalogues, which must stand as they did then.
    const std::pair<const Spell*, int> levels[] = {{&Spells::arrowrain, 5},
                                                   {&Spells::slicingcyclone, 4},
                                                   {&Spells::heal, 3},
                                                   {&Spells::lasersword, 0},
                                                   {&Spells::laserblade, 1}};
    for (const auto& [skill, level] : levels) EXPECT_EQ(skill->level, level) << skill->key;
    // Owning a skill and its level are kept apart: the owned one has level 0 and the one not owned
    // has level 1, so neither list can stand in for the other.
    EXPECT_TRUE(Spells::lasersword.owned && !Spells::laserblade.owned);
    int cards = 0;
    for (const Card* card : Cards::BY_NUMBER) cards += card->quantity;
    // The whole catalogue adds up to 3 and so do the three cards named next, so no other card came
    // along by a shifted place.
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(Cards::card1.quantity + Cards::card6.quantity + Cards::card34.quantity, 3);

    // Its gear, worn and forged, and its bag.
    const std::pair<int, std::array<const Equip*, 2>> worn[] = {{1, {&Equips::ultrapro9000, &Equips::crossbonepin}},
                                                                {2, {&Equips::darktooth, &Equips::ironcross}},
                                                                {5, {&Equips::steelbuckler, &Equips::pentagram}}};
    for (const auto& [hero, pieces] : worn) {
        EXPECT_EQ(Players::byNumber(hero)->weapon, pieces[0]) << hero;
        EXPECT_EQ(Players::byNumber(hero)->flair3, pieces[1]) << hero;
    }
    const std::pair<const Equip*, int> forged[] = {{&Equips::captainhat, 5},
                                                   {&Equips::rangerskirt, 5},
                                                   {&Equips::officerhat, 4},
                                                   {&Equips::icebadge, 3},
                                                   {&Equips::heavensgate, 1}};
    for (const auto& [piece, level] : forged) EXPECT_EQ(piece->level, level) << piece->key;
    const std::pair<const Item*, int> held[] = {{&Items::coffee, 76},      {&Items::wool, 102}, {&Items::bomb, 59},
                                                {&Items::starfragment, 1}, {&Items::hammer, 1}, {&Items::tomato, 0}};
    // The tomato is in the list for its 0: an item that the bag did not hold must come out empty.
    for (const auto& [item, quantity] : held) EXPECT_EQ(item->quantity, quantity) << item->key;
    EXPECT_EQ(Items::bacon.purchased, 4);
}

TEST_F(WellPlayed, TheAutosaveWaitsTwoMinutesAfterALoad) {
    // A save without a name is the autosave. At 620 the time since the load is 120 seconds and it
    // still refuses; one second more and it writes.
    SaveData::playTimeAtLoad = 500;
    SaveData::playTime = 620;
    EXPECT_FALSE(SaveData::saveGame());
    ++SaveData::playTime;
    EXPECT_TRUE(SaveData::saveGame());
    EXPECT_FALSE(stored("autosave").contains("blocks"));
}

TEST_F(WellPlayed, AProcessKilledWhileWritingLeavesTheOldSave) {
    ASSERT_TRUE(SaveData::saveGame("file1"));
    SaveData::money = 7;
    for (const WriteStep fatal : kWriteSteps) {
        // The fork gives the child a copy of the game, so its hook and its death leave the parent
        // untouched. Returning an empty error lets the steps before the fatal one go through.
        // Should the child survive its save, _exit ends it without running the rest of the tests,
        // and WIFSIGNALED then fails.
        const pid_t child = fork();
        if (child == 0) {
            interceptWrites([fatal](WriteStep step) {
                if (step == fatal) raise(SIGKILL);
                return std::error_code();
            });
            SaveData::saveGame("file1");
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The slot is read from the disk again, because the copy in the parent's memory would show
        // 123456 whatever the child had done to the file.
        SaveSlots::reread(1);
        ASSERT_TRUE(SaveSlots::at(1));
        EXPECT_EQ(SaveSlots::at(1)->money, 123456);
    }
    EXPECT_TRUE(SaveData::saveGame("file1")) << "what the dead left behind is no obstacle";
    EXPECT_EQ(stored("file1")["misc"][2], 7);
}

TEST(Saving, ALaunchRemovesTheWritesThatKilledGamesLeft) {
    const ScratchFolder data("leftovers");
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    // A game still running beside this one may be in the middle of a write; what is not a write is no business here.
    const std::pair<std::string, bool> files[] = {{fmt::format("file1.meow.tmp{}", dead), false},
                                                  {fmt::format("options.meow.tmp{}", dead), false},
                                                  {fmt::format("file2.meow.tmp{}", getppid()), true},
                                                  {"file3.meow", true},
                                                  {"notes.tmp", true},
                                                  {"file4.meow.tmpx", true}};
    // The files are written before the session exists, since it is the launch that clears them.
    // Two of the six are expected to go, which is the number that the log must give.
    for (const auto& [name, stays] : files) ASSERT_FALSE(writeFileSafely(data.path / name, "Zg=="));
    GameSession game({.dataFolder = data.path});
    for (const auto& [name, stays] : files) EXPECT_EQ(std::filesystem::exists(data.path / name), stays) << name;
    EXPECT_TRUE(logged("Removed 2 unfinished writes"));
}

TEST_F(WellPlayed, ADiskThatRefusesIsReportedAndLosesNothing) {
    ASSERT_TRUE(SaveData::saveGame("file1"));
    SaveData::money = 7;
    for (const WriteStep failing : kWriteSteps) {
        // Emptying the log ties the message to the step that fails in this round and not to an
        // earlier one.
        Main::errorLog.clear();
        interceptWrites([failing](WriteStep step) {
            return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
        EXPECT_FALSE(SaveData::saveGame("file1"));
        EXPECT_TRUE(logged("No space left"));
        // The slot in memory must also keep the old amount: a save that did not reach the disk may
        // not be offered as if it had.
        EXPECT_EQ(SaveSlots::at(1)->money, 123456);
        EXPECT_EQ(stored("file1")["misc"][2], 123456);
    }
    interceptWrites({});
    // A path below an ordinary file can never become a folder, so with the hook lifted this is a
    // refusal by the system itself, and the slot must stay empty.
    platform().dataFolder = Storage::pathOf("file1") / "a file is no folder";
    EXPECT_FALSE(SaveData::saveGame("file2"));
    EXPECT_FALSE(SaveSlots::at(2));
}

TEST_F(WellPlayed, UnreadableFilesAreNeverOfferedNorWrittenOver) {
    ASSERT_TRUE(SaveData::saveGame("file2"));
    // This text decodes and parses but lacks nearly all that a save needs, which makes slot 1
    // damaged. The encoded {} in slot 3 is how an empty slot looks, so that one is neither offered
    // nor called damaged.
    const std::string halfASave = Storage::toBase64(R"({"party": [1]})");
    ASSERT_FALSE(writeFileSafely(Storage::pathOf("file1"), halfASave));
    ASSERT_FALSE(writeFileSafely(Storage::pathOf("file3"), Storage::toBase64("{}")));
    ASSERT_FALSE(writeFileSafely(Storage::pathOf("medals"), "???"));
    SaveSlots::loadAllFiles();
    EXPECT_TRUE(!SaveSlots::at(1) && SaveSlots::isDamaged(1));
    EXPECT_TRUE(SaveSlots::at(2));
    EXPECT_FALSE(SaveSlots::at(3) || SaveSlots::isDamaged(3));

    // Saving to a damaged slot is allowed, but the unreadable text is first moved to a .bad file
    // beside it. The unlock on the next line writes the medals file and must do the same there.
    EXPECT_TRUE(SaveData::saveGame("file1"));
    Medals::unlock(Medals::swamped);
    EXPECT_EQ(readFile(Storage::pathOf("file1") += ".bad"), halfASave);
    EXPECT_EQ(readFile(Storage::pathOf("medals") += ".bad"), "???");
    EXPECT_TRUE(logged("kept aside"));
}

TEST_F(WellPlayed, ACodeAddsItsMedalsAndKeepsTheBetterScore) {
    // The code takes swamped, popEye and a score of 8 with it. The importing game has glitch and
    // 20, so the union is three medals and the higher score stays. The ace does not travel: popEye
    // arrives unlocked only.
    Medals::swamped.unlocked = Medals::popEye.unlocked = Medals::popEye.aced = true;
    SaveData::endlessBattlesScore = 8;
    ASSERT_TRUE(SaveSlots::saveToClipboard());

    Medals::reset();
    Medals::glitch.unlocked = true;
    SaveData::endlessBattlesScore = 20;
    Game::root->initMore();
    ASSERT_TRUE(SaveSlots::importCode(game.desktop.clipboard));
    EXPECT_EQ(Medals::countMedals(), 3);
    EXPECT_FALSE(Medals::popEye.aced);
    EXPECT_EQ(stored("medals")["score"], 20);
}

TEST_F(WellPlayed, AFailedCodeDoesNotDivertTheNextWrite) {
    // Without a position the game cannot be captured, so the code fails midway. The position is
    // put back, and the next save must land in file1 and not on the clipboard, which keeps the
    // error text.
    const auto position = std::exchange(Game::tempSave, {});
    EXPECT_FALSE(SaveSlots::saveToClipboard());
    Game::tempSave = position;
    EXPECT_TRUE(SaveData::saveGame("file1"));
    EXPECT_EQ(game.desktop.clipboard, "Error: Failed to create password.");
    EXPECT_EQ(stored("file1")["questNo"], 2);
}

TEST(Saving, SurvivesAShortFuzzing) {
    const dev::FuzzReport report = dev::fuzzSaves(7, 300);
    EXPECT_EQ(report.problems, std::vector<std::string>());
    // The bounds watch over the fuzzing itself: with 10 or fewer saves accepted it would hardly
    // get past the checker, and with 150 or more its changes would be too mild to test the
    // refusals.
    EXPECT_GT(report.accepted, 10);
    EXPECT_LT(report.accepted, 150);
}

}  // namespace
}  // namespace vm
