/*
 * Drives the battle menu with presses, clicks, hovers and stepped frames, and checks which sights,
 * rings and list icons come up and what each choice does to the turn. A test sets party, stock or
 * options before begin() where the battle must start with them, and later changes statuses by
 * hand; a menu already open is then opened again to show them. Spells, items, options and heroes
 * are global, so some tests work on local copies or put a value back. Two helpers turn the screen
 * into something comparable: a string of sights and a count of columns and rows.
 */
#include <set>

#include "battle/graphic_controller.h"
#include "battle_screen/command_menu.h"
#include "battle_screen/layout.h"
#include "battle_screen/screen_fixture.h"
#include "battle_screen/target_button.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/target_mc.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "skills/spells.h"
#include "widgets/button.h"

namespace vm {
namespace {

using Menu = BattleMenu::Menu;

// The buttons that a command puts up, sorted: F and H for a sight on a foe or hero, R for a ring, and a star on each
// that commits the alternative.
std::string buttonsFor(SelectedSkill command) {
    stage().run([&] { BattleMenu::shown()->selectSkill(command); });
    // A multiset keeps equal labels and sorts them, so the result does not depend on the order of
    // the crosshairs: three starred foes and a plain ring read "F*F*F*R".
    std::multiset<std::string> found;
    for (const Ref<TargetButton>& button : BattleMenu::shown()->crosshairs) {
        // The null test must come first, because a ring has no target whose isPlayer could be
        // read.
        found.insert(std::string(!button->target            ? "R"
                                 : button->target->isPlayer ? "H"
                                                            : "F") +
                     (button->alternative ? "*" : ""));
    }
    std::string all;
    for (const std::string& each : found) all += each;
    return all;
}

TEST_F(BattleScreen, TargetsFollowTheKindOfCommand) {
    begin(3);
    // The ring is plain and the sights are starred: the ring commits firestorm on the whole group,
    // a sight its alternative on one foe.
    EXPECT_EQ(buttonsFor(Spells::firestorm), "F*F*F*R");
    EXPECT_EQ(buttonsFor(Spells::berserk2), "F*F*F*H*H*H*R");
    EXPECT_EQ(buttonsFor(Spells::purify), "RR");
    // With only rings to press, the panel does not ask for a target.
    EXPECT_EQ(text("commandMenu/aimHint"), "Press the ring to go ahead");
    // Going back to a skill with sights shows that the ring hint is replaced again and does not
    // stick.
    EXPECT_EQ(buttonsFor(Spells::firestorm), "F*F*F*R");
    EXPECT_EQ(text("commandMenu/aimHint"), "Choose a target");

    // Each change costs a sight. Of three foes slash loses the loved one and keeps two; capture
    // also loses the one with a catchRate of 0 and keeps one.
    foe(0).status[Status::LOVED] = 1;
    foe(1).catchRate = 0;
    EXPECT_EQ(buttonsFor(Spells::slash), "FF");
    EXPECT_EQ(buttonsFor(Spells::capture), "F");

    // Both have the same target kind, so the difference between the counts comes from one being
    // food. Of five heroes the snack passes over the stuffed and the fallen one, which leaves
    // three; the salve passes over the fallen one alone, which leaves four.
    Item snack{.target = TargetKind::ONE_ALLY_OR_STANDBY, .cost = 1};
    Spell salve{.target = TargetKind::ONE_ALLY_OR_STANDBY};
    Players::player2->status[Status::STUFFED] = 1;
    Players::player3->dead = true;
    EXPECT_EQ(buttonsFor(snack), "HHH");
    EXPECT_EQ(buttonsFor(salve), "HHHH");
    EXPECT_EQ(buttonsFor(Spells::standby1), "HHH");

    // With a single foe standing, the ring for the group is gone and its starred sight remains.
    foe(0).dead = foe(1).dead = true;
    EXPECT_EQ(buttonsFor(Spells::firestorm), "F*");
}

TEST_F(BattleScreen, ABigFoeIsAimedAtAcrossItsBodyWithoutCoveringTheOthers) {
    begin(3);
    foe(1).boxSize = 3;
    EXPECT_EQ(buttonsFor(Spells::slash), "FFF");
    // The foe must have a sight up, as the three just counted do, because the search result is
    // dereferenced at once.
    const auto sightOn = [](const Foe& foe) {
        return *std::ranges::find_if(BattleMenu::shown()->crosshairs,
                                     [&](const Ref<TargetButton>& button) { return button->target == &foe; });
    };
    EXPECT_EQ(sightOn(foe(1))->hitArea->width, 3 * sightOn(foe(0))->hitArea->width);
    // Where the sights overlap, the small foe's is the one on top.
    const auto& order = BattleMenu::shown()->children();
    // The position among the menu's children is the drawing order: a lower index lies further
    // down, so the wide sight must have the smaller one.
    const auto place = [&](const Ref<TargetButton>& sight) { return std::ranges::find(order, sight) - order.begin(); };
    EXPECT_LT(place(sightOn(foe(1))), place(sightOn(foe(0))));
    EXPECT_LT(place(sightOn(foe(1))), place(sightOn(foe(2))));
}

// A small foe that stands before a big one, as a mirror before its tree, is wide too, and must not sink under it.
TEST_F(BattleScreen, OfTwoBigFoesTheSmallerSightLiesAbove) {
    begin(3);
    // Both orders are tried so that the foes' own order cannot give the right answer by chance:
    // with 3 and 2 the first foe must lie lowest, with 2 and 3 the second.
    for (const auto& [first, second] : {std::pair{3, 2}, std::pair{2, 3}}) {
        foe(0).boxSize = first;
        foe(1).boxSize = second;
        // Called for its effect: it puts the sights up anew with the sizes just set.
        buttonsFor(Spells::slash);
        const auto& order = BattleMenu::shown()->children();
        const auto place = [&](const Foe& foe) {
            return std::ranges::find_if(order,
                                        [&](const Ref<Clip>& child) {
                                            // The menu has children of other types too; for those
                                            // the cast gives null and they are passed over.
                                            const Ref<TargetButton> sight = child.as<TargetButton>();
                                            return sight && sight->target == &foe;
                                        }) -
                   order.begin();
        };
        const Foe& wider = first > second ? foe(0) : foe(1);
        const Foe& narrower = first > second ? foe(1) : foe(0);
        EXPECT_LT(place(wider), place(narrower)) << first << " then " << second;
        EXPECT_LT(place(narrower), place(foe(2))) << first << " then " << second;
    }
}

// With a skill of two forms the ring lies at the bottom too, and a big foe's sight must not sink under it.
TEST_F(BattleScreen, ABigFoeCanBeAimedAtThroughTheRingOfTheOtherForm) {
    begin(3);
    foe(1).boxSize = 3;
    // These are copies, so the levels and links set here do not reach the shared spells.
    Spell single = Spells::fireball, group = Spells::firestorm;
    single.level = group.level = 1;
    const auto place = [](const Ref<TargetButton>& button) {
        const auto& order = BattleMenu::shown()->children();
        return std::ranges::find(order, button) - order.begin();
    };
    // Each form takes a turn as the listed one, since the ring belongs to the listed skill in one
    // case and to its alternative in the other.
    for (const auto& [listed, other] : {std::pair{&group, &single}, std::pair{&single, &group}}) {
        listed->alternative = other;
        buttonsFor(*listed);
        Ref<TargetButton> ring, bigSight, smallSight;
        for (const Ref<TargetButton>& button : menu().crosshairs) {
            if (!button->target) ring = button;
            if (button->target == &foe(1)) bigSight = button;
            if (button->target == &foe(0)) smallSight = button;
        }
        ASSERT_TRUE(ring && bigSight && smallSight) << listed->key;
        EXPECT_LT(place(ring), place(bigSight)) << listed->key;
        EXPECT_LT(place(bigSight), place(smallSight)) << listed->key;
        // Unlinked again, so that in the next pass the link runs one way, from the skill then
        // listed.
        listed->alternative = nullptr;
    }
    group.alternative = &single;
    buttonsFor(group);
    // The press lands where ring and sight overlap; that the single form is chosen proves the
    // sight got it.
    hand.aimAt(foe(1));
    EXPECT_EQ(Battle::action.skill.spell(), &single);
}

TEST_F(BattleScreen, BothFormsOfASkillCanBeReachedAndShareTheirCooldown) {
    begin();
    Spell single = Spells::fireball, group = Spells::firestorm;
    group.alternative = &single;
    // The foe is hit with the single form, yet the listed one cools down as well: with
    // nanomachines worn, its time of 4 stands at 3 afterwards.
    group.cooldownTime = 4;
    single.level = group.level = 1;
    hero().flair1 = &Equips::nanomachines;
    buttonsFor(group);
    EXPECT_NO_THROW(hand.spotOf("ring"));
    hand.aimAt(foe(1));
    EXPECT_EQ(Battle::action.skill.spell(), &single);
    EXPECT_EQ(group.cooldown, 3);
    EXPECT_EQ(single.cooldown, 2);
    // The recent list remembers the skill that was listed, not the form that was used.
    EXPECT_EQ(hero().recentSkills, std::vector{&group});
    // The list holds pointers to spells local to this test, so it must be emptied before they go
    // out of scope.
    hero().recentSkills.clear();
}

// turnStarted stays true while the hero has yet to act. First a press begun on the attack button
// is released over a foe, then a press on a foe is broken off by a right click; neither may spend
// the turn.
TEST_F(BattleScreen, AReleaseWithoutAPressAimsAtNothing) {
    begin();
    stage().pointerPress(hand.spotOf("commandMenu/attack"));
    game.step(15);
    stage().pointerRelease(hand.spotOf(foe(0)));
    EXPECT_TRUE(menu().turnStarted);

    stage().pointerPress(hand.spotOf(foe(0)));
    game.rightClick(stage().pointer());
    game.step(15);
    EXPECT_TRUE(menu().turnStarted);
    EXPECT_EQ(menu().currentMenu, Menu::RECENT);
}

TEST_F(BattleScreen, ByTouchAHoldExplainsAndASwipeGoesBack) {
    Options::stylus = false;
    begin();
    hand.press("commandMenu/attack");
    // The hold ends on a foe's sight but brings up the tooltip instead of committing the attack.
    game.longPress(hand.spotOf(foe(0)));
    EXPECT_TRUE(text("tooltip/title").starts_with("??? Lv"));
    EXPECT_TRUE(menu().turnStarted);
    game.swipeDown();
    EXPECT_FALSE(shows("crosshair"));
    EXPECT_TRUE(shows("swapRing"));
}

TEST_F(BattleScreen, AMouseInTouchModePinsAFoesPanelAndMayClickSlowly) {
    Options::stylus = false;
    Options::autoScan = true;
    begin();
    game.click(hand.spotOf("bubble"));
    game.hover(hand.spotOf("foeStats/fire"));
    EXPECT_EQ(text("tooltip/title"), "Fire");

    game.click("commandMenu/attack");
    EXPECT_FALSE(shows("foeStats"));
    stage().pointerPress(hand.spotOf(foe(0)));
    // The button is still down and the turn is already spent: a mouse held this long acts, where a
    // held finger would ask for an explanation.
    game.step(15);
    EXPECT_FALSE(menu().turnStarted);
}

TEST_F(BattleScreen, HasteAndSwapsKeepTheTurn) {
    begin();
    // No command is picked first, so pressing another hero hands him the turn, and the first hero
    // keeps his own for later.
    hand.aimAt(*Players::player3);
    hand.waitForTurn();
    EXPECT_EQ(hero().playerNo, 3);
    EXPECT_FALSE(Players::player1->turnTaken);

    // hero() now means player3. Haste is used up in place of his turn, so he may act again after
    // skipping.
    hero().status[Status::HASTE] = 1;
    hand.pick("tactics", "skip");
    EXPECT_FALSE(Players::player3->turnTaken);
    EXPECT_FALSE(Players::player3->has(Status::HASTE));

    hand.waitForTurn();
    hand.pick("tactics", "standby2");
    hand.aimAt(*Players::player2);
    hand.waitForTurn();
    EXPECT_EQ(Battle::players[1], Players::player5);
    EXPECT_EQ(text("stats2/nameBox"), "Whiskett");
}

TEST_F(BattleScreen, TheRecentListKeepsSixAndFollowsSyphon) {
    using namespace Spells;
    begin();
    // Kept as a reference, because hero() follows whoever's turn it is.
    Player& first = hero();
    first.recentSkills = {&slash, &temper, &legend, &revenge, &unleash, &quickslash};
    // Haste leaves the turn with this hero after he defends, so the next menu still shows his
    // list.
    first.status[Status::HASTE] = 1;
    hand.pick("tactics", "defend");
    // The newest goes to the front and the seventh falls off the end: defend enters, quickslash
    // leaves.
    EXPECT_EQ(first.recentSkills, (std::vector{&defend, &slash, &temper, &legend, &revenge, &unleash}));
    first.status[Status::SYPHON] = 2;
    hand.waitForTurn();
    EXPECT_FALSE(icon("defend").disabled);
    EXPECT_TRUE(icon("temper").disabled);
}

TEST_F(BattleScreen, ListsWithholdWhatCannotBeUsed) {
    game.setParty({1});
    Game::fleeable = false;
    Options::noRareFood = true;
    Items::pizza.quantity = Items::cola.quantity = 1;
    Items::beer.quantity = 0;
    begin();
    hand.press("commandMenu/tactics");
    // A hero alone has nobody to change with, so these entries are missing altogether, while flee
    // below stays in the list but disabled.
    EXPECT_FALSE(shows("list/swap") || shows("list/standby1"));
    EXPECT_TRUE(icon("flee").disabled);
    hand.press("commandMenu/item");
    EXPECT_TRUE(icon("pizza").disabled);
    EXPECT_FALSE(icon("cola").disabled || shows("list/beer"));
    // A second press on the button of the open list closes it and brings back the recent skills.
    hand.press("commandMenu/item");
    EXPECT_EQ(menu().currentMenu, Menu::RECENT);
    // With no summon to offer, the button opens no list and the menu stays where it was.
    hand.press("commandMenu/summon");
    EXPECT_EQ(menu().currentMenu, Menu::RECENT);
    // The flag is global and would otherwise stay false for tests that run later.
    Game::fleeable = true;
}

// The aiming offers food to no stuffed hero, so a dish that nobody it could reach has room for must not open on an
// empty choice; a revive, which goes to the fallen, stays open.
TEST_F(BattleScreen, FoodThatNobodyHasRoomForStaysShut) {
    game.setParty({1, 2, 3});
    Items::burger.quantity = Items::raspberries.quantity = Items::coffee.quantity = 1;
    begin();
    for (Player* each : Battle::players) each->status[Status::STUFFED] = 2;
    Battle::players.back()->dead = true;
    hand.press("commandMenu/item");
    EXPECT_TRUE(icon("burger").disabled);
    EXPECT_TRUE(icon("raspberries").disabled);
    EXPECT_FALSE(icon("coffee").disabled);
    // Opening another list in between makes the next press on the item button build its icons
    // afresh; pressing it twice in a row would just close the list.
    hand.press("commandMenu/tactics");
    // Room in one hero is enough to open both dishes again.
    Battle::players.front()->status[Status::STUFFED] = 0;
    hand.press("commandMenu/item");
    EXPECT_FALSE(icon("burger").disabled);
    EXPECT_FALSE(icon("raspberries").disabled);
}

// A fallen hero lies on the ground beside his sight: a revive is given him wherever on him the press lands.
TEST_F(BattleScreen, AFallenHeroTakesARevivePressedAnywhereOnHim) {
    game.setParty({1, 2, 3});
    Items::coffee.quantity = 1;
    begin();
    Player& fallen = *Battle::players.back();
    // Damage and accuracy are far beyond any hero's figures, so neither his HP nor his evasion
    // decides whether he falls.
    stage().run([&] { fallen.takeHit(HitStats{.damage = 1e9, .accuracy = 1e9, .critical = 0}); });
    ASSERT_TRUE(hand.waitForTurn());
    game.step(90);  // until he lies still
    ASSERT_TRUE(fallen.dead);
    hand.pick("item", "coffee");
    const Rect sight = game.find("crosshair")->stageBounds();
    const Rect body = fallen.graphic->activeMC->stageBounds();
    // His feet, below and beside the sight.
    const Point feet{body.x + body.width * 0.8, body.bottom() - body.height * 0.1};
    // Without this the press could land on the sight itself and prove nothing about the body.
    ASSERT_FALSE(sight.contains(feet));
    hand.pressAt(feet);
    EXPECT_TRUE(game.stepUntil([&] { return !fallen.dead; }, 300)) << "the press on his feet went nowhere";
    EXPECT_EQ(Items::coffee.quantity, 0);
}

// The columns and rows of the open list, counted by where its icons stand.
std::pair<int, int> gridOf(const dev::GameSession& game) {
    // Counts distinct positions, so a last row that is partly filled still counts: four icons in
    // three columns give 3 and 2.
    std::set<double> columns, rows;
    for (const Ref<Clip>& child : game.find("list")->children()) {
        if (!child.as<Icon>()) continue;
        columns.insert(child->x);
        rows.insert(child->y);
    }
    return {std::ssize(columns), std::ssize(rows)};
}

TEST_F(BattleScreen, EveryListTakesTheColumnsOfItsTableAndFitsUnderTheFoesBars) {
    Debug::maxSkills();
    for (Item* food : Items::FOOD_LIST) food->quantity = 1;
    std::vector<Summon*> built = Summons::ALL_SUMMONS;
    std::erase_if(built, [](const Summon* summon) { return !summon->exists(); });
    // Makes sure that the copy below does not read past the end of the summons that exist.
    ASSERT_GE(built.size(), Summons::PARTY_SUMMONS.size());
    std::copy_n(built.begin(), Summons::PARTY_SUMMONS.size(), Summons::PARTY_SUMMONS.begin());
    // A full limit makes the attack button open the list of limit skills instead of going straight
    // to the aiming.
    Players::player1->limit = 100;
    begin();
    ASSERT_TRUE(isLimitReady(hero()));
    const int limits = std::ranges::count_if(
        hero().skillsLimit, [](const Spell* skill) { return skill && skill->level != 0 && skill->owned; });
    const int skills =
        std::ranges::count_if(hero().skillsMain, [](const Spell* skill) { return skill && skill->level; });
    // Rounds up to whole rows of three: seven skills give (7 + 2) / 3 = 3.
    const int ofThree = (skills + 2) / 3;
    struct Case {
        const char* button;
        std::pair<int, int> grid;
    };
    // Limits stand in two columns, so five of them need (5 + 1) / 2 = 3 rows. Fewer than three
    // skills fill fewer columns, hence the min.
    for (const auto& [button, grid] :
         {Case{"attack", {2, (limits + 1) / 2}}, Case{"tactics", {2, 4}}, Case{"skill", {std::min(skills, 3), ofThree}},
          Case{"summon", {3, 6}}, Case{"item", {4, 7}}}) {
        SCOPED_TRACE(button);
        hand.press(std::string("commandMenu/") + button);
        EXPECT_EQ(gridOf(game), grid);
        EXPECT_GE(game.find("list")->stageBounds().y, BattleLayout::kUnderFoeBars);
    }
}

TEST_F(BattleScreen, APendingChangeSurvivesTheListsButNotLeavingThem) {
    Equips::inferno.owned = true;
    Players::player1->flair1 = &Equips::bandage;
    begin();
    const Equip* sword = hero().weapon;
    hand.press("commandMenu/equip");
    // Accepting with nothing changed must not cost the turn.
    hand.press("list/accept");
    EXPECT_TRUE(menu().turnStarted);

    hand.press("list/slot0");
    EXPECT_TRUE(icon(sword->key).disabled);
    hand.press("list/inferno");
    hand.press("list/slot0");
    // The sword can be chosen again because inferno now holds the slot in the pending change,
    // though the hero still wears the sword.
    EXPECT_FALSE(icon(sword->key).disabled);
    game.rightClick();
    EXPECT_EQ(menu().newEquips[0], &Equips::inferno);
    // The first right click left the slot's list and kept the change; this one leaves the
    // equipment and drops it, which is why the sword is still worn at the end.
    game.rightClick();

    hand.pick("equip", "slot1");
    hand.press("list/remove");
    hand.press("list/slot1");
    EXPECT_FALSE(game.find("list/remove").as<Button>()->enabled()) << "taking off nothing would cost the turn";
    game.rightClick();
    hand.press("list/accept");
    EXPECT_EQ(Players::player1->weapon, sword);
    EXPECT_EQ(Players::player1->flair1, &Equips::empty);
    EXPECT_TRUE(Players::player1->turnTaken);
}

TEST_F(BattleScreen, AStoredSetTakesOnlyFreePiecesThatFit) {
    using namespace Equips;
    Players::player2->flair1 = &fairy;
    auto& sets = SaveData::equipSets[0];
    // The hat is on player3 and fairy on player2, so their places load as &empty. The ID 99999
    // gives nullptr, which is not the same as an emptied slot, and inferno and bandage go in.
    sets[0] = {inferno.ID, Players::player3->hat->ID, reddress.ID, fairy.ID, 99999, bandage.ID};
    sets[1] = {-4, gasmask.ID};
    sets[2] = {inferno.ID, -1, -1, bandage.ID, bandage.ID, empty.ID};
    begin();
    hand.pick("equip", "sets");
    // The buttons count from one, so set2 loads sets[1]. Nothing in it can be used, and no change
    // becomes pending.
    hand.press("set2/load");
    EXPECT_FALSE(menu().equipFlag);
    hand.press("list/sets");
    hand.press("set1/load");
    EXPECT_EQ(menu().newEquips, (std::array<Equip*, 6>{&inferno, &empty, nullptr, &empty, nullptr, &bandage}));
    hand.press("list/sets");
    hand.press("set3/load");
    // The set names bandage in two places, but one piece cannot be worn twice.
    EXPECT_EQ(std::ranges::count(menu().newEquips, &bandage), 1);
    EXPECT_TRUE(shows("list/accept"));
}

// The speech box lies over the commands. A player reading a line at his own pace clicks once more where he closed it,
// over the Items button, well after the commands came back: that click opens nothing, a second one there does, and one
// made after moving away and back is heard at once.
TEST_F(BattleScreen, OneMoreClickWhereTheSpeechClosedOpensNoCommand) {
    begin();
    // Taken before the box covers the button, so that later clicks fall on exactly the same point.
    const Point items = hand.spotOf("commandMenu/item");
    const auto readOut = [&] {
        stage().run([] { BattleMenu::shown()->showSpeech("Mind the tide, it turns before the moon does.", 1); });
        game.step(4);
        // One click may just finish the text or turn a page, so several are allowed. The loop
        // stops as soon as the box is gone, because a further click would be the very one under
        // test.
        for (int click = 0; click < 4 && menu().speechBox; ++click) {
            game.click(items);
            game.step(kTicksPerSecond / 2);
        }
        ASSERT_FALSE(menu().speechBox) << "the box took no click";
        // Two seconds are long enough for the commands to be back, so it is not their absence that
        // swallows the next click.
        game.step(2 * kTicksPerSecond);
    };
    readOut();
    game.click(items);
    game.step();
    EXPECT_FALSE(shows("list")) << "the click was meant for one more page";
    game.click(items);
    game.step();
    EXPECT_TRUE(shows("list")) << "a second click there is meant for the command";
    // Closes the list again, so that the second reading starts with none open.
    game.click(items);
    game.step(10);

    readOut();
    // Moving off and back ends the wait for a leftover click, so the single click that follows
    // opens the list.
    game.hover(Point{items.x - 200, items.y - 300});
    game.step();
    game.click(items);
    game.step();
    EXPECT_TRUE(shows("list"));
}

}  // namespace
}  // namespace vm
