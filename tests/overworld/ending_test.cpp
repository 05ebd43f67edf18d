// The end of the story: the pages that the heroes' friendships choose, and the way from the last battle into the next
// quest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/players.h"
#include "battle/relationships.h"
#include "clips/heroes/hero_figure.h"
#include "clips/heroes/outfit.h"
#include "front_end/save/save_slots.h"
#include "front_end/save/saved_game.h"
#include "harness/menu_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/hub/slide.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "progress/save_data.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/links.h"
#include "shell/main.h"
#include "text/set_strings.h"

namespace vm {
namespace {

constexpr int kHome = 152, kVerdictSlide = 45, kClosingSlide = 37;

std::array<double*, 6> pairCounters() {
    return {&SaveData::dravikXlirz,   &SaveData::tovrekXlirz,   &SaveData::mirethXlirz,
            &SaveData::dravikXmireth, &SaveData::tovrekXmireth, &SaveData::dravikXtovrek};
}

// The first `above` pairs pass the threshold; the rest stand exactly on it, which is not enough.
void growFriendships(int above, double threshold = 400) {
    SaveData::endingThreshhold = threshold;
    int pair = 0;
    for (double* counter : pairCounters()) *counter = threshold + (pair++ < above ? 1 : 0);
}

int countSlide(const Cutscene& scene, int slide) {
    return static_cast<int>(std::ranges::count(scene.slides, slide));
}

TEST(Ending, TheFriendshipsThatPassTheThresholdChooseTheVerdict) {
    dev::GameSession session;
    const struct {
        int above;
        std::string_view verdict;
        int verdictPages;
    } cases[] = {{0, "badEnd", 8}, {3, "badEnd", 8}, {4, "okayEnd", 10}, {5, "okayEnd", 10}, {6, "goodEnd", 11}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.above);
        growFriendships(each.above);
        const Cutscene ending = storyScene("ending");
        ASSERT_EQ(ending.slides.size(), ending.pages.size());
        EXPECT_EQ(countSlide(ending, kVerdictSlide), each.verdictPages);
        // Each friendship is two pages on its own slide, in the order of the table.
        int pairPages = 0;
        for (int slide = 38; slide <= 43; ++slide) pairPages += countSlide(ending, slide);
        EXPECT_EQ(pairPages, 2 * each.above);
        const Pages verdict = SetStrings::getCutscene(each.verdict);
        const auto first = std::ranges::find(ending.slides, kVerdictSlide) - ending.slides.begin();
        EXPECT_EQ(ending.pages[first].text, verdict.front().text);
    }
    // A friendship counts however low the bar: the whole table with one pair above a negative threshold.
    growFriendships(0, -1400);
    SaveData::dravikXtovrek = -1399;
    EXPECT_EQ(countSlide(storyScene("ending"), 42), 2);
}

// The coast of the verdict shows how the five came out of it: Dravik with only the cat, all five back for Midsummer, or
// all five round one cloth. Each figure has a pose of its own there, and the cloth comes only with the good ending.
TEST(Ending, TheVerdictsPictureShowsWhoIsStillTogether) {
    dev::GameSession session;
    const struct {
        int above;
        int heroes;
        int pictures;
    } cases[] = {{0, 2, 1}, {3, 2, 1}, {5, 5, 1}, {6, 5, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.above);
        growFriendships(each.above);
        Slide slide(kVerdictSlide);
        int heroes = 0, pictures = 0;
        for (const Ref<Clip>& child : slide.children()) {
            if (child->picture) ++pictures;
            const auto* figure = dynamic_cast<const HeroFigure*>(child.get());
            if (!figure) continue;
            ++heroes;
            EXPECT_GT(figure->poseLength(figure->pose()), 0) << figure->pose();
        }
        EXPECT_EQ(heroes, each.heroes);
        EXPECT_EQ(pictures, each.pictures);
    }
}

// The pictures of the story show the heroes in their gear, but not in the flairs of the day: no surgical mask on Lirien
// as she counts the stars.
TEST(Ending, TheStorysPicturesLeaveTheFlairsOff) {
    dev::GameSession session;
    growFriendships(6);
    Player& lirien = *Players::byNumber(2);
    lirien.equipSlot(3) = &Equips::surgicalmask;
    lirien.setEquipGraphics();
    ASSERT_FALSE(outfitOf(2).flairs.empty()) << "she wears the mask on the map and in battle";
    for (const int number : {44, kVerdictSlide}) {
        Slide slide(number);
        int heroes = 0;
        for (const Ref<Clip>& child : slide.children()) {
            const auto* figure = dynamic_cast<const HeroFigure*>(child.get());
            if (!figure) continue;
            ++heroes;
            EXPECT_TRUE(figure->outfit().flairs.empty()) << "slide " << number << ", hero " << figure->outfit().hero;
            EXPECT_FALSE(figure->outfit().mouthCovered) << "slide " << number << ", hero " << figure->outfit().hero;
        }
        EXPECT_EQ(heroes, 5) << "slide " << number;
    }
}

TEST(Ending, WithNoFriendshipItRunsTwentyNinePagesIntoTheNextOpening) {
    dev::GameSession session;
    growFriendships(0);
    const Cutscene ending = storyScene("ending");
    ASSERT_EQ(ending.pages.size(), 29u);
    const std::vector<int> expected = [] {
        std::vector<int> slides{44, 44};
        slides.insert(slides.end(), 8, kVerdictSlide);
        slides.insert(slides.end(), 3 + 5, kClosingSlide);
        for (const int slide : storyScene("gameIntro").slides) slides.push_back(slide);
        return slides;
    }();
    EXPECT_EQ(ending.slides, expected);
    EXPECT_EQ(ending.pages.back().text, SetStrings::getCutscene("gameIntro").back().text);
    for (const Page& page : ending.pages) EXPECT_NE(page.text, "Missing text.");
}

// The closing pages offer only the links that lead somewhere, and no panel at all when none does.
TEST(Ending, TheClosingPagesOfferOnlyTheLinksThatLeadSomewhere) {
    dev::MenuSession game;
    game.enterMap(22, 7, 8);
    for (const bool withMusic : {false, true}) {
        SCOPED_TRACE(withMusic);
        Links::music = withMusic ? "https://music.invalid/" : "";
        Cutscene closing = storyScene("stopShilling");
        closing.slides.assign(closing.pages.size(), kClosingSlide);
        stage().run([&closing] { Game::mapMenu->dialogue().playScene(closing); });
        game.step(4);
        ASSERT_TRUE(Game::mapMenu->textbox);
        const Ref<Clip> panel = Game::mapMenu->textbox->child("ad");
        ASSERT_EQ(panel != nullptr, withMusic);
        if (panel) {
            EXPECT_TRUE(panel->child("musicLink") && !panel->child("discordLink"));
        }
        stage().run([] { Game::mapMenu->closeDialogue(); });
        game.step(4);
    }
}

// The last battle ends as its closing clip leaves it; the heroes wake at home, the ending plays through, and the next
// quest starts with what was earned and without what the story gave.
TEST(Ending, FromTheBeatenLastBossIntoTheSecondQuest) {
    dev::MenuSession game;
    game.setParty({1, 2, 3, 4, 5}, 40);
    SaveData::money = 12345;
    Items::pizza.quantity = 3;
    Items::thermalboots.quantity = Items::fireorb.quantity = 1;
    Flags::EVIL_REACHED.quantity = Flags::TANK_DEFEATED.quantity = 1;
    SaveData::chestsOpened = 80;
    game.enterMap(22, 7, 8);
    Debug::showCutscenes = Debug::showMinorCutscenes = true;

    MapData::battles[7] = {.formation = "forest4", .background = 1};
    Game::mapNo = MapData::mapNo;
    Game::battleNo = 7;
    stage().run(Game::startBattle);
    game.step(30);
    Flags::FINAL_BOSS_DEFEATED.quantity = 1;
    SaveData::calculateEndingTheshold();
    growFriendships(6, SaveData::endingThreshhold);
    Main::newGamePlusFlag = true;
    stage().run(Battle::endGame);

    ASSERT_TRUE(game.stepUntil([] { return Game::mode == Game::MAP && !Battle::stage && Game::maps; }, 3000));
    EXPECT_EQ(MapData::mapNo, kHome);
    EXPECT_FALSE(Main::newGamePlusFlag);
    EXPECT_EQ(SaveData::questNo, 2);

    // The whole ending plays, to the last page of the opening that follows it.
    const Cutscene expected = storyScene("ending");
    ASSERT_EQ(expected.pages.size(), 2u + 6 * 2 + 11 + 3 + 5 + 11) << "every friendship and the good verdict";
    ASSERT_TRUE(game.stepUntil([] { return Game::mapMenu->textbox != nullptr; }, 300));
    // The last battle's silence gives way to the title's theme, which a new quest plays at home.
    EXPECT_EQ(BGM::currentTrack, BGM::OF_RAINBOWS);
    std::vector<int> slidesShown;
    for (std::size_t page = 0; page < expected.pages.size(); ++page) {
        ASSERT_TRUE(Game::mapMenu->textbox) << "closed before page " << page;
        EXPECT_EQ(Game::mapMenu->textbox->shownPage().text, expected.pages[page].text);
        slidesShown.push_back(Game::mapMenu->textbox->shownSlide());
        game.step(6);
        const auto press = [] {
            if (Game::mapMenu->textbox) Game::mapMenu->textbox->moreText();
        };
        stage().run(press);  // ends the typing
        for (const std::string& text : game.overflowingTexts()) ADD_FAILURE() << text;
        stage().run(press);
        game.step(4);
    }
    EXPECT_EQ(slidesShown, expected.slides);
    EXPECT_FALSE(Game::mapMenu->textbox);

    // What a new quest keeps, and what it gives back.
    EXPECT_EQ(Game::party.size(), 1u);
    EXPECT_EQ(Players::player3->level, 40);
    EXPECT_EQ(std::tuple(SaveData::money, Items::pizza.quantity), std::tuple(12345, 3));
    EXPECT_EQ(SaveData::dravikXlirz, SaveData::endingThreshhold + 1);
    EXPECT_FALSE(Items::thermalboots.quantity || Items::fireorb.quantity || Flags::EVIL_REACHED.quantity ||
                 Flags::TANK_DEFEATED.quantity || SaveData::chestsOpened);

    // The ending is not played again on the next visit home, and the first save is of the second quest.
    game.enterMap(kHome, 8, 7);
    game.step(30);
    EXPECT_FALSE(Game::mapMenu->textbox);
    ASSERT_TRUE(SaveData::saveGame("file1")) << Main::errorLog;
    SaveSlots::loadAllFiles();
    ASSERT_TRUE(SaveSlots::at(1));
    EXPECT_EQ(SaveSlots::at(1)->questNo, 2);
}

}  // namespace
}  // namespace vm
