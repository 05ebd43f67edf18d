/*
 * Drives the summon, bestiary, card, medal, map, cheat and quest pages through button names, then
 * checks both the widgets and the game state behind them. A test sets up globals first, opens a
 * page with a path of presses, and goes on with single presses. The button slotN stands for
 * PARTY_SUMMONS[N - 1].
 */
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/cards.h"
#include "menus/menu_fixture.h"
#include "overworld/npcs/npcs.h"
#include "shell/debug.h"
#include "widgets/button.h"

namespace vm {
namespace {

using Summons::PARTY_SUMMONS;

IN_BOTH_INPUT_MODES(Goals);

class SummonsPage : public testing::Test {
protected:
    // The body runs after the members below are initialised, so lava and sand have already been
    // looked up.
    SummonsPage() { Summons::OWNED_SUMMONS = {lava, sand}; }

    dev::MenuSession game;
    Summon *lava = Summons::find("SlimeLava"), *sand = Summons::find("SlimeSand");
};

// The first tap puts lava in slot 1, and the second must not give it another slot, or sand would
// land in the third. Sand takes slot 2, and the tap on slot 1 then frees lava.
TEST_F(SummonsPage, ATapFillsTheFirstFreeSlotOrEmptiesOne) {
    game.open("skills", {"summons", "owned/SlimeLava", "owned/SlimeLava", "owned/SlimeSand", "slot1"});
    EXPECT_EQ(PARTY_SUMMONS[0], nullptr);
    EXPECT_EQ(PARTY_SUMMONS[1], sand);
    EXPECT_EQ(PARTY_SUMMONS[2], nullptr);
    EXPECT_FALSE(lava->equipped);
}

TEST_F(SummonsPage, ThePointerPlacesMovesSwapsAndReplaces) {
    Options::stylus = true;
    // Lava goes to slot 5, is picked up there and moves to slot 11, then sand goes to slot 1. The
    // next two presses swap them.
    game.open("skills", {"summons", "owned/SlimeLava", "slot5", "slot5", "slot11", "owned/SlimeSand", "slot1"});
    EXPECT_EQ(PARTY_SUMMONS[4], nullptr);
    game.press({"slot1", "slot11"});
    EXPECT_EQ(PARTY_SUMMONS[0], lava);
    EXPECT_EQ(PARTY_SUMMONS[10], sand);
    game.press({"slot1", "remove", "owned/SlimeLava", "slot11"});
    EXPECT_EQ(PARTY_SUMMONS[0], nullptr);
    EXPECT_EQ(PARTY_SUMMONS[10], lava);
    EXPECT_FALSE(sand->equipped);
}

TEST_F(SummonsPage, APressOnAnotherOwnedSummonPicksThatOneUp) {
    Options::stylus = true;
    PARTY_SUMMONS[3] = lava;
    const auto before = PARTY_SUMMONS;
    // Slot 4 picks up lava, but the press on sand changes the choice without touching a slot, so
    // slot 1 receives sand and lava stays put.
    game.open("skills", {"summons", "slot4", "owned/SlimeSand"});
    EXPECT_EQ(PARTY_SUMMONS, before);
    game.click("slot1");
    EXPECT_EQ(PARTY_SUMMONS[0], sand);
    EXPECT_EQ(PARTY_SUMMONS[3], lava);
}

TEST_F(SummonsPage, TurnsPagesOnlyBeyondFortySummons) {
    Summons::OWNED_SUMMONS.assign(Summons::ALL_SUMMONS.begin(), Summons::ALL_SUMMONS.begin() + 40);
    game.open("skills", {"summons"});
    EXPECT_FALSE(game.find("page1"));
    Summons::OWNED_SUMMONS.push_back(Summons::ALL_SUMMONS[40]);
    // Sorting must not turn the page back. Entry 40 is read after the last sort, so it names
    // whichever summon now comes first on page two.
    game.press({"sort3", "page2", "sort1"});
    EXPECT_TRUE(game.find("owned/" + Summons::OWNED_SUMMONS[40]->fname));
    game.click("show1");
    EXPECT_TRUE(game.find("owned/" + Summons::OWNED_SUMMONS[0]->fname));
}

TEST_F(SummonsPage, OpensInTheOrderThatItsSortButtonShows) {
    ASSERT_NE(lava->SP, sand->SP);
    Summon* dearer = lava->SP > sand->SP ? lava : sand;
    Summon* cheaper = dearer == lava ? sand : lava;
    Summons::sortMethod = Summons::SORT_BY_SP;
    // The list starts in the wrong order, so opening the page has to sort it, cheapest first.
    Summons::OWNED_SUMMONS = {dearer, cheaper};  // as a catch leaves them
    game.open("skills", {"summons"});
    const auto placeOf = [&](const Summon* summon) { return game.reach(game.find("owned/" + summon->fname)).value(); };
    EXPECT_LT(placeOf(cheaper).x, placeOf(dearer).x);
    EXPECT_EQ(Summons::OWNED_SUMMONS, (std::vector<Summon*>{cheaper, dearer}));
}

TEST_F(SummonsPage, RenamesACarriedSummonInAnyScript) {
    PARTY_SUMMONS[0] = lava;
    game.open("skills", {"summons", "rename", "owned/SlimeLava"});
    game.step(12);
    for (int erased = 0; erased < 30; ++erased) stage().pressKey(EditKey::Backspace);
    stage().typeText("Уголёк あつあつ Großfürst");
    game.click("confirm");
    // Of the 21 characters typed, 18 stay: 6 + 1 + 4 + 1 + 6. The limit counts characters, not
    // UTF-8 bytes, and never splits one.
    EXPECT_EQ(lava->displayName(), "Уголёк あつあつ Großfü");
    EXPECT_EQ(PARTY_SUMMONS[0], lava);
}

TEST_P(Goals, TheBestiaryStepsRoundTheScannedKinds) {
    Foes::scannedFoes = {"foes::SlimeLava", "foes::SlimeSand"};
    game.open("collectibles", {"bestiary", "SlimeLava"});
    const std::string first = game.textOf("foe");
    // With two kinds scanned, one step back from either reaches the other, so two steps come full
    // circle.
    game.click("previous");
    EXPECT_NE(game.textOf("foe"), first);
    game.click("previous");
    EXPECT_EQ(game.textOf("foe"), first);
    game.click("backb");
    EXPECT_EQ(game.textOf("count"), "2 / 216");
}

TEST_P(Goals, CardsAddUpAndTheMedalsPageIsRemembered) {
    for (Card* card : {&Cards::card1, &Cards::card2, &Cards::card3}) card->quantity = 2;
    game.open("collectibles", {"cards", "card3"});
    EXPECT_EQ(game.textOf("total1"), "3");
    EXPECT_EQ(game.textOf("total4"), "6");
    EXPECT_EQ(game.textOf("cardDisplay/title"), Cards::card3.name);
    game.press({"medals", "page3", "records", "medals"});
    EXPECT_TRUE(game.find("page3").as<Button>()->selected);
    EXPECT_FALSE(game.find("cardMenu"));
}

TEST_P(Goals, TheMapNamesAPlaceUnderTheMouse) {
    Debug::wholeMap = true;
    game.open("collectibles", {"map"});
    game.hover({500, 200});
    EXPECT_TRUE(game.find("tooltip"));
}

TEST_P(Goals, LeadToTheCheats) {
    game.open("collectibles", {"cheats", "c2"});
    EXPECT_TRUE(Options::summoner);
    EXPECT_TRUE(MapMenu::tipCompleteFlag[Tip::CHEATS]);
}

TEST_P(Goals, TheFifthVoiceWinsAMedal) {
    NPC& giver = *NPCs::questListForDisplay[0];
    giver.flag2 = true;
    for (int voices = 0; voices < 5; ++voices) {
        // Checked before each opening, so four voices must not be enough. The same giver counts
        // every time.
        EXPECT_FALSE(Medals::secretSoundboard.unlocked);
        game.open("collectibles", {"quests", giver.nameID});
    }
    EXPECT_TRUE(Medals::secretSoundboard.unlocked);
}

}  // namespace
}  // namespace vm
