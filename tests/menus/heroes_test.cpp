/*
 * Tests the hero pages: resistances, gear and stored sets, party order, stats, and learning or
 * carrying skills. Each test prepares the heroes' fields directly, opens a page through named
 * buttons and compares the text shown with the heroes' state afterwards. Most of them need a rule
 * to hold in both directions, so they try the refused press as well as the accepted one. Button
 * names count slots, sets and heroes from 1, while the arrays behind them count from 0.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "front_end/save/saved_game.h"
#include "menus/menu_fixture.h"
#include "shell/game.h"
#include "shell/global.h"
#include "skills/spells.h"
#include "text/set_strings.h"
#include "widgets/button.h"
#include "widgets/gui.h"
#include "widgets/label.h"

namespace vm {
namespace {

IN_BOTH_INPUT_MODES(Gear);
IN_BOTH_INPUT_MODES(Party);
IN_BOTH_INPUT_MODES(Learning);

// Each page draws the resistances its own way: how faint an icon with nothing to tell is, and how strong the light
// behind one that has something.
TEST(Resistances, EachPageHasItsOwnOpacitiesAndLightsWhatIsResisted) {
    struct Case {
        const char* barButton;
        const char* path;
        double quietIcon, glow;
    };
    for (const auto& [barButton, path, quietIcon, glow] :
         {Case{"party", "card1/stats", 0.2, 0.6}, Case{"equips", "hero1", 0.3, 0.5}}) {
        SCOPED_TRACE(barButton);
        // A new session for each case, so the second page does not open on top of the first.
        dev::MenuSession game;
        game.open(barButton, {path});
        int told = 0, quiet = 0;
        for (const char* row : {"elementalResistance", "statusResistance"}) {
            for (const Ref<Clip>& cell : game.find(row)->children()) {
                const Ref<Clip> icon = cell->child("icon");
                if (!icon) continue;
                SCOPED_TRACE(cell->name);
                const Ref<Clip> light = cell->child("glow");
                // An empty figure marks a resistance with nothing to tell: its icon is faint and
                // it has no light at all, not merely an invisible one.
                if (cell->child("figure").as<Label>()->text.empty()) {
                    ++quiet;
                    EXPECT_DOUBLE_EQ(icon->alpha, quietIcon);
                    EXPECT_FALSE(light);
                } else {
                    ++told;
                    EXPECT_DOUBLE_EQ(icon->alpha, 1);
                    // Has to stop the test on failure, because the next line reads through the
                    // light.
                    ASSERT_TRUE(light);
                    EXPECT_DOUBLE_EQ(light->alpha, glow);
                }
            }
        }
        // Both kinds must turn up, or the loops could pass without having checked one of the two
        // looks.
        EXPECT_GT(told, 0);
        EXPECT_GT(quiet, 0);
    }
}

TEST_P(Gear, IsComparedWithoutBeingPutOn) {
    game.ownEverything();
    Equip* const before = dravik.weapon;
    const int attack = floorToInt(dravik.getStat(Stats::ATTACK));
    game.open("equips", {"hero1", "slot1"});
    pointAt("equipList/inferno");
    // Read before the click, while the list still shows the comparison.
    const std::string promised = game.textOf("attack2");
    EXPECT_EQ(dravik.weapon, before);
    game.click("equipList/inferno");
    EXPECT_EQ(dravik.weapon, &Equips::inferno);
    // Both totals are rounded down before they are subtracted. Going from 34.6 to 40.2 must
    // promise +6, although the difference itself is only 5.6.
    EXPECT_EQ(promised, fmt::format("{:+}", floorToInt(dravik.getStat(Stats::ATTACK)) - attack));
}

TEST_P(Gear, ListSaysSoWhenNothingOfTheKindIsOwned) {
    game.open("equips", {"hero1", "slot4"});
    ASSERT_TRUE(game.find("nothingToWear"));
    EXPECT_EQ(game.textOf("nothingToWear"), SetStrings::menuText("equipsNone"));
    // The list is closed and opened again so that it is built anew from what is owned by then.
    game.press({"cancel"});
    game.ownEverything();
    game.press({"slot4"});
    EXPECT_TRUE(game.find("equipList/goldstar"));
    EXPECT_FALSE(game.find("nothingToWear"));
}

TEST_P(Gear, PageLetsTheHerosCharmBePoked) {
    game.ownEverything();
    const int before = Global::bounce;
    game.open("equips", {"hero2", "heroFigure", "hero4", "heroFigure"});
    // The counter is global and outlives a page, so only its growth is checked: one for each of
    // the two heroes poked.
    EXPECT_EQ(Global::bounce, before + 2);
}

TEST_P(Gear, IsNeverWornTwiceAndBackLeavesOneStepAtATime) {
    game.ownEverything();
    // Hero 1 puts on the goldstar, and hero 2 then asks for the same one. The second slot must
    // stay empty, and the star must not be copied.
    game.open("equips", {"hero1", "slot4", "equipList/goldstar", "hero2", "slot5", "equipList/goldstar"});
    EXPECT_EQ(Players::player2->flair2, &Equips::empty);
    // A swipe down closes only the list. The hero's page stays open, as the presses that follow
    // need it, and it takes the later right click to leave it.
    game.swipeDown({300, 30});
    EXPECT_FALSE(game.find("equipList"));
    game.press({"hero1", "slot4", "remove"});
    EXPECT_EQ(dravik.flair1, &Equips::empty);
    game.rightClick();
    EXPECT_FALSE(game.find("equipsMenu"));
}

TEST_P(Gear, TakesOffOnlyWhatIsWorn) {
    game.ownEverything();
    dravik.flair1 = &Equips::empty;
    game.open("equips", {"hero1", "slot4"});
    const auto takeOff = [this] { return game.find("remove").as<Button>(); };
    EXPECT_FALSE(takeOff()->enabled());
    // Pressing the disabled button must neither change the slot nor close the list.
    game.press({"remove"});
    EXPECT_TRUE(game.find("equipList")) << "the list stays open";
    game.press({"equipList/goldstar", "slot4"});
    EXPECT_TRUE(takeOff()->enabled());
    game.press({"remove"});
    EXPECT_EQ(dravik.flair1, &Equips::empty);
}

TEST_P(Gear, OfAStoredSetStaysWithAnotherWearer) {
    game.ownEverything();
    Equip *const sword = dravik.weapon, *const hat = dravik.hat;
    dravik.flair1 = &Equips::goldstar;
    dravik.flair2 = &Equips::tooth;
    game.open("equips", {"hero1", "saveb", "set3/save", "backb"});

    // Each slot now differs from the stored set in its own way: the sword is free, the hat and the
    // tooth are on hero 3, and the goldstar has moved to another slot of the same hero.
    dravik.weapon = &Equips::inferno;
    dravik.hat = &Equips::santahat;
    dravik.flair1 = &Equips::empty;
    dravik.flair2 = &Equips::fairy;
    dravik.flair3 = &Equips::goldstar;
    Players::player3->hat = hat;
    Players::player3->flair1 = &Equips::tooth;
    // Nothing was stored in set 1, so loading it must leave the gear as it is.
    game.press({"loadb", "set1/load"});
    EXPECT_EQ(dravik.flair2, &Equips::fairy);
    game.click("set3/load");
    EXPECT_EQ(dravik.weapon, sword);
    // The stored hat is on hero 3, so the present one stays. The flair slots are treated
    // differently: the tooth is taken as well, yet the fairy goes and its slot ends up empty.
    EXPECT_EQ(dravik.hat, &Equips::santahat);
    EXPECT_EQ(dravik.flair1, &Equips::goldstar);
    EXPECT_EQ(dravik.flair2, &Equips::empty);
    // The goldstar went back to the first flair slot, so it may not remain here too.
    EXPECT_EQ(dravik.flair3, &Equips::empty);
    game.click("set3/delete");
    EXPECT_TRUE(SaveData::equipSets[0][2].empty());
}

TEST_P(Party, ChangesPlacesWhereACardIsDropped) {
    game.setParty({1, 2, 5});
    game.open("party");
    // The first place that nobody holds says so, once.
    EXPECT_FALSE(game.find("free3"));
    EXPECT_EQ(game.textOf("free4"), "Room for one more.");
    EXPECT_FALSE(game.find("free5"));
    // Moves a card in the way the input mode asks for: one drag, or with the stylus option a click
    // to pick it up and another to put it down.
    const auto carry = [&](std::string_view button, Point to) {
        const Point from = game.reach(game.find(button)).value();
        if (!Options::stylus) return game.drag(from, to, true);
        game.click(from);
        game.click(to);
    };
    carry("card2/move", {100, 100});
    EXPECT_EQ(Game::party, (std::vector<Player*>{Players::player2, &dravik, Players::player5}));
    // Straight down, which must not count as "back"; the empty row stands for the last place.
    carry("card1/move", {290, 420});
    // The two cards change places. Moving the others up instead would have given heroes 1, 5, 2.
    EXPECT_EQ(Game::party, (std::vector<Player*>{Players::player5, &dravik, Players::player2}));
    EXPECT_EQ(game.textOf("card1/player"), "Whiskett");
}

TEST_P(Party, ShowsWhatAStatIsMadeOf) {
    dravik.attack = 33;
    dravik.bonus[Stats::ATTACK] = 105;
    dravik.AP = 12'345;
    dravik.weapon = &Equips::inferno;
    game.open("party", {"card1/stats"});
    // The bonus of 105 means 105 percent: 33 * 1.05 is 34.65. Times the 1.15 that comes with the
    // weapon this makes 39.85, shown below as 39, since stats are rounded down.
    EXPECT_EQ(game.textOf("attackf"), "34.6 x 1.15");
    EXPECT_EQ(game.textOf("attack"), "39");
    EXPECT_EQ(game.textOf("ap"), "12,345");
}

TEST_P(Learning, CostsExactlyItsPrice) {
    Spell& skill = Spells::revenge;
    dravik.AP = skill.AP[0] - 1;
    game.open("skills", {"hero1", "revenge", "learn"});
    EXPECT_EQ(skill.level, 0);
    // The page stays open while the AP changes, so the next press has to look at the current
    // amount and not at the one it was opened with.
    ++dravik.AP;
    game.click("learn");
    EXPECT_EQ(skill.level, 1);
    EXPECT_EQ(dravik.AP, 0);
    EXPECT_TRUE(Medals::skilledLearner.unlocked);
    EXPECT_FALSE(game.find("learn"));
}

TEST_P(Learning, ShortOfAPTheCardSaysByHowMuchAndAPressSaysNo) {
    Spell& skill = Spells::revenge;
    const int price = skill.AP[0];
    dravik.AP = price - 7;
    game.open("skills", {"hero1", "revenge"});
    EXPECT_EQ(game.textOf("short"), "Short by 7 AP");
    // The button looks faint but still takes the press, which is how the player gets the message.
    EXPECT_LT(game.find("learn")->alpha, 1);

    game.click("learn");
    EXPECT_EQ(skill.level, 0);
    EXPECT_EQ(dravik.AP, price - 7);
    const Ref<Clip> words = game.find("splash/words");
    ASSERT_TRUE(words);
    EXPECT_EQ(words.as<Label>()->text, SetStrings::menuText("splashNoAP"));
    // Where the player looks for the reason, not somewhere over the card.
    EXPECT_FALSE(words->stageBounds().intersected(game.find("price")->stageBounds()).empty());
    EXPECT_TRUE(game.find("short"));

    dravik.AP = price;
    // Going back and choosing the skill again redraws its card with the new AP.
    game.press({"backb", "revenge"});
    EXPECT_FALSE(game.find("short"));
    EXPECT_EQ(game.find("learn")->alpha, 1);
    EXPECT_TRUE(game.find("learn").as<Button>()->selected);
}

TEST_P(Learning, GoesOnIntoTheNextFormAndEndsAtTheLast) {
    Spell &first = Spells::lightblade, &last = Spells::holysword;
    // With the first form at its last level, the next thing to learn is level 1 of the second
    // form. The card numbers it as a continuation: one more than the first form's level.
    first.level = first.maxLevel();
    dravik.AP = 1'000'000;
    game.open("skills", {"hero1", "lightblade"});
    EXPECT_EQ(last.level, 0);
    EXPECT_EQ(game.textOf("display2/level"), fmt::format("Level {}", first.level + 1));
    EXPECT_EQ(game.find("display2/title").as<Label>()->style.color, Color(GUI::GREEN_TINT));
    game.click("learn");
    EXPECT_EQ(last.level, 1);
    // One level of the last form is not enough for the medal while more can be learned.
    EXPECT_FALSE(Medals::skilledLearner.unlocked);
    while (last.level < last.maxLevel()) game.press({"holysword", "learn"});
    game.click("holysword");
    // At the last level nothing is left to learn, and this skill cannot be forgotten either.
    EXPECT_FALSE(game.find("learn"));
    EXPECT_FALSE(game.find("forget"));
}

TEST_P(Learning, HandsABonusSkillFromHeroToHero) {
    game.ownEverything();
    Spell& heal = Spells::heal;
    // Takes the first hero other than hero 2 whom the skill suits, so the test does not depend on
    // who that is.
    Player* taker = *std::ranges::find_if(Players::PLAYERS, [&](const Player* hero) {
        return hero != Players::player2 && heal.suitsHero(hero->playerNo);
    });
    const std::string takerButton = fmt::format("hero{}", taker->playerNo);
    heal.level = heal.maxLevel();
    Spells::healmore.level = 1;
    Players::player2->recentSkills = {&Spells::healmore};
    game.open("skills", {takerButton, "bonusSlot3", "skillEquip/healmore"});
    // Hero 2 still has the skill, so the taker gets nothing. Bonus slots start at index 13 of
    // skillsMain, which puts bonusSlot3 at 15.
    EXPECT_EQ(taker->skillsMain[15], nullptr);
    game.press({"hero2", "healmore", "forget", takerButton, "bonusSlot3", "skillEquip/healmore"});
    EXPECT_EQ(Players::player2->skillsMain[13], nullptr);
    EXPECT_TRUE(Players::player2->recentSkills.empty());
    // The slot holds the base form, although the button pressed names the higher one. Forgetting
    // frees the skill but keeps the level it has reached.
    EXPECT_EQ(taker->skillsMain[15], &heal);
    EXPECT_EQ(Spells::healmore.level, 1);
}

TEST_P(Learning, AnyBonusSkillCanBeCarriedInASave) {
    game.ownEverything();
    Options::learnAllSkills = true;
    game.open("skills", {"hero1"});
    for (Spell* skill : Spells::BASE_BONUS_SKILLS) {
        // A skill that some hero already carries could not be put in the slot, so it is passed
        // over.
        if (Spells::inUseBy(*skill) != Spells::NOT_IN_USE) continue;
        game.press({"bonusSlot8", "skillEquip/" + skill->key});
        // The save is written to JSON and read back while the skill is in the slot; a skill that
        // the reader refuses is named in the failure.
        EXPECT_TRUE(SavedGame::fromJson(SavedGame::capture().toJson())) << skill->key;
        // Empties the slot for the next skill in the loop.
        game.press({"grid/" + skill->key, "forget"});
    }
}

}  // namespace
}  // namespace vm
