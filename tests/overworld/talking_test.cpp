/*
 * Drives conversations, story scenes, the button bar, its tip bubbles and the minimap through
 * simulated input. A test sketches a small room whose callback attaches people, signs or chests to
 * the named markers, enters it, walks or clicks, and then compares pages, item counts and open
 * menus. Time moves only as the session is stepped, so waits are given in ticks and a check made
 * too early sees the state before an animation or timeout. Talking and Hub are two names for one
 * fixture. Much of the state is static (items, flags, people, options, save data), so the order of
 * steps within a test matters.
 */
#include "capture/summons.h"
#include "fixture_world.h"
#include "front_end/medal_box.h"
#include "front_end/save/save_slots.h"
#include "overworld/hub/menu_bar.h"
#include "overworld/hub/minimap.h"
#include "overworld/hub/treasure_menu.h"
#include "overworld/map_flags.h"
#include "overworld/objects/map_object.h"
#include "overworld/swisher.h"
#include "overworld/world_matrix.h"
#include "overworld/world_state.h"
#include "progress/medals.h"
#include "runtime/text_field.h"
#include "shell/main.h"
#include "text/set_strings.h"

namespace vm {
namespace {

using namespace MapData;
using Talking = Walking;
using Hub = Walking;

// Texts of the first screen, borrowed: three pages, one page and one page.
constexpr char kScene[] = "hiddenRoom", kSign[] = "dravikConsole", kShortScene[] = "dravikPC";

// Walks one quest through its stages by visiting the same person four times: asked, reminded,
// handed in, done. After a save and load the giver's place must have passed to his successor.
TEST_F(Talking, AQuestIsAskedRecalledHandedInAndRemembered) {
    NPCs::indy.dialogue = {{"ask", 0}, {"never shown", 0}};
    // The lines of dialogue2 are picked by stage, not read in sequence: the first reminds, the
    // second thanks on the handing in, the third serves later visits.
    NPCs::indy.dialogue2 = {{"remind", 0}, {"thanks", -1}, {"after", 3}};
    // Both people are placed on the same cell. That works because their presence conditions let
    // one of them stand there at a time, which the end of the test checks.
    sketch(kHome, {"", "#...", "#..."}, "npc0 2,2; npc1 2,2", [] {
        initNPC(0, NPCs::indy);
        initNPC(1, NPCs::indyB);
    });
    enter({1, 2});
    const auto talk = [&] {
        go({2, 1});
        // The treasure box is looked at before readAll pages the talk away, since it belongs to
        // the conversation still on screen.
        const bool boxShown = static_cast<bool>(hub().treasurebox);
        return std::pair(readAll(), boxShown);
    };
    Items::bomb.quantity = 12;
    Items::powder.quantity = 9;
    // The portrait written in the table is not what is shown: 0 comes out as 152 and -1 as 151,
    // while the 3 of the last line is shown as it is.
    EXPECT_EQ(talk(), std::pair(Pages{{"ask", 152}}, true));
    EXPECT_EQ(talk(), std::pair(Pages{{"remind", 152}}, true));
    EXPECT_EQ(Items::bomb.quantity, 12) << "all or nothing";
    // The tenth powder completes the price. Ten bombs go with it, so 12 become 2, and ten of the
    // reward arrive.
    Items::powder.quantity = 10;
    EXPECT_EQ(talk(), std::pair(Pages{{"thanks", 151}}, true));
    EXPECT_EQ(talk(), std::pair(Pages{{"after", 3}}, false));
    EXPECT_EQ(std::tuple(Items::bomb.quantity, Items::turd.quantity, NPCs::countQuests()), std::tuple(2, 10, 1));
    EXPECT_EQ(NPCs::indy.dialogue[0].portrait, 0) << "the table is left alone";

    // The finished quest has to come back from the save as a cleared flag. Taking a door into the
    // same room then sets the room up again, and only that lets the second person replace the
    // first.
    saveAndLoad();
    EXPECT_FALSE(NPCs::indy.flag);
    stage().run([] { screen().takeDoor({kHome, hero()}); });
    rest();
    EXPECT_TRUE(heard("pushbig"));
    EXPECT_EQ(std::pair(NPCs::indy.isPresent(), NPCs::indyB.isPresent()), std::pair(false, true));
}

// Visits the giver twice. Both visits must show both pages, but the cake count stays at 1, so the
// gift is tied to the first visit and not to the reading of the lines.
TEST_F(Talking, AGiftComesOnceWithTheFirstOfAllItsPages) {
    NPCs::karenB.dialogue2 = {{"one", 0}, {"two", 0}};
    sketch(kHome, {"", "#..."}, "npc0 2,1", [] { initNPC(0, NPCs::karenB); });
    enter({1, 1});
    for (int visit = 0; visit < 2; ++visit) {
        go({2, 1});
        EXPECT_EQ(readAll().size(), 2u);
        EXPECT_EQ(Items::cake.quantity, 1);
    }
}

// Checks the tables of people against each other, then pins down two habits of the presence gates
// that the story depends on.
TEST_F(Talking, TheCatalogueKnowsEveryoneByKeyAndKeepsItsLaggingGates) {
    using namespace NPCs;
    // insert reports false in second when the key is already there, so a duplicate key fails under
    // its own name.
    std::set<std::string_view> keys;
    for (const NPC* npc : all()) EXPECT_TRUE(keys.insert(npc->key).second) << npc->key << " is there twice";
    EXPECT_EQ(find("infernus"), &infernus);
    for (const NPC* giver : questList) {
        // A wanted thing names either an item or a summon. Without an item, its summon must be one
        // that can be looked up, or the quest could not be met.
        for (const Thing& want : giver->quest) EXPECT_TRUE(want.item || Summons::find(want.summon)) << giver->key;
    }
    // Whoever wants something stands once on the minimap's list and once on the quests page.
    for (NPC* npc : all()) {
        EXPECT_EQ(std::ranges::count(questList, npc), npc->quest.empty() ? 0 : 1) << npc->key;
        EXPECT_EQ(std::ranges::count(questListForDisplay, npc), npc->quest.empty() ? 0 : 1) << npc->key;
    }
    // The gate lags one map change behind the flag: after the flag is cleared, the first update
    // still leaves the second person away and the next one brings him in.
    wohehiv.flag = false;
    Flags::setFlagsOnMapChange();
    EXPECT_FALSE(wohehivB.isPresent());
    Flags::setFlagsOnMapChange();
    EXPECT_TRUE(wohehivB.isPresent());
    // Two rafts are one more than the gate expects, and a count above the expected one shuts it
    // just as a lower one does.
    Items::raft.quantity = 2;
    EXPECT_FALSE(weeb.isPresent()) << "gates test for equality";
}

// Three scenes are set up in a room without markers. Two of them are due, and they must play one
// after the other instead of the second being lost or leaving the hero stuck.
TEST_F(Talking, TwoScenesDueAtOnceBothPlayAndFreeTheHero) {
    sketch(kHome, {"", "#..."}, "", [] {
        initScene(kScene, 0);
        initScene(kShortScene, 1);
        initScene(kScene, 2, partySize(), 2);
    });
    enter({1, 1});
    // Three pages of kScene and one of kShortScene make four. If the third scene played as well
    // there would be seven.
    EXPECT_EQ(readAll().size(), 4u);
    go({3, 1});
    EXPECT_EQ(hero(), (Cell{3, 1}));
    // The box has to stay away over time, as a scene that starts late would otherwise go
    // unnoticed.
    expectToLast([] { EXPECT_FALSE(hub().textbox); });
}

// The scene lies on two markers in the hero's path. With member 1 missing he walks over both
// undisturbed; with the party complete the first marker stops him.
TEST_F(Talking, ASceneWaitsForItsSpeakersAndIsNotClickedAwayAtOnce) {
    sketch(kHome, {"", "#...."}, "scene0 2,1; scene1 3,1", [] { initScenes({0, 1}, kScene, 0); });
    session.setParty({2});
    enter({1, 1});
    go({4, 1});
    EXPECT_EQ(hero(), (Cell{4, 1}));

    session.setParty({2, 1});
    enter({1, 1});
    press({4, 1});
    ASSERT_TRUE(session.stepUntil([] { return static_cast<bool>(hub().textbox); }, 10));
    const Page first = hub().textbox->shownPage();
    // A click right after the box opens must leave the first page standing, because it is likely
    // to be a leftover from walking. After 28 ticks a click does turn the page, which leaves two
    // of the three for readAll.
    press({9, 5});
    EXPECT_EQ(hub().textbox->shownPage(), first);
    session.step(28);
    press({9, 5});
    EXPECT_EQ(readAll().size(), 2u);
    go({4, 1});
    EXPECT_EQ(hero(), (Cell{4, 1})) << "the second marker has the same id";
}

// Chinese is lettered larger and higher in the box than every other language, and three lines of it still fit.
TEST_F(Talking, TheChineseScriptsHaveALetteringOfTheirOwnInTheBox) {
    // The line starts empty because letteringOf writes the words anew for each pair of languages
    // before talking to him.
    NPCs::walker.dialogue = {{"", 0}};
    sketch(kHome, {"", "#...", "#..."}, "npc0 2,1", [] { initNPC(0, NPCs::walker); });
    enter({1, 1});
    // Where the words stand and how large they are, by the language of the game and that of the line.
    std::map<std::pair<int, int>, std::pair<double, double>> lettering;
    // Opens the box once for each pair of languages and remembers the position and size of the
    // words, so a pair asked for again is answered from the map without another talk.
    const auto letteringOf = [&](int language, int wordsIn) {
        const auto key = std::pair(language, wordsIn);
        if (lettering.contains(key)) return lettering[key];
        SCOPED_TRACE(testing::Message() << language << " " << wordsIn);
        Options::language = language;
        const std::string& word = textTable(wordsIn, "menus").text("main2");
        // Three copies of one word, each on its own line, make the tallest text that has to fit
        // the field.
        NPCs::walker.dialogue[0].text = word + "\n" + word + "\n" + word;
        press({2, 1});
        EXPECT_TRUE(session.stepUntil([] { return static_cast<bool>(hub().textbox); }, 60));
        session.step(4);
        const TextField& field = *session.find("textbox/close/words").as<TextField>();
        lettering[key] = {field.y, field.style.size};
        EXPECT_LE(field.textHeight(), field.height);
        // The box must be read to its end here, or the next press would turn a page instead of
        // starting a new talk.
        readAll();
        return lettering[key];
    };
    for (const int language :
         {Options::ENGLISH, Options::JAPANESE, Options::KOREAN, Options::CHIN_SIMP, Options::CHIN_TRAD}) {
        letteringOf(language, language);
    }
    // A line not translated yet reads in the box as it would in an English game.
    EXPECT_EQ(letteringOf(Options::CHIN_SIMP, Options::ENGLISH), letteringOf(Options::ENGLISH, Options::ENGLISH));
    EXPECT_EQ(letteringOf(Options::CHIN_TRAD, Options::ENGLISH), letteringOf(Options::ENGLISH, Options::ENGLISH));
    // The language is a static option, so it is put back before the comparisons, which use only
    // the remembered values.
    Options::language = Options::ENGLISH;
    // The subscript would quietly add a zero entry for a pair that was not measured. The loop
    // above has measured each language paired with itself, so these lookups find real values.
    const auto of = [&](int language) { return lettering[{language, language}]; };
    EXPECT_EQ(of(Options::JAPANESE), of(Options::ENGLISH));
    EXPECT_EQ(of(Options::KOREAN), of(Options::ENGLISH));
    EXPECT_EQ(of(Options::CHIN_TRAD), of(Options::CHIN_SIMP));
    // Heights grow downwards on the stage, so the smaller y is the higher place.
    EXPECT_LT(of(Options::CHIN_SIMP).first, of(Options::ENGLISH).first);
    EXPECT_GT(of(Options::CHIN_SIMP).second, of(Options::ENGLISH).second);
}

// The sign stands at 2,1 but the hero stops at 2,2, the cell below it. Reading it also marks
// console 0 in the save data, and closing the painting's viewer must bring the busy count back to
// 0 so that the map takes input again.
TEST_F(Talking, ATallSignIsReadFromBelowAndAPaintingOpensItsViewer) {
    sketch(kHome, {"", "#...", "#..."}, "sign0 2,1; painting0 3,1", [] {
        initSign(0, kSign);
        initPainting(0, 4);
    });
    enter({1, 1});
    go({2, 1});
    EXPECT_EQ(hero(), (Cell{2, 2}));
    EXPECT_EQ(readAll(), SetStrings::getDialogue(kSign));
    EXPECT_TRUE(SaveData::consoles[0]);
    go({3, 1});
    EXPECT_TRUE(Medals::artConnoisseur.unlocked);
    session.click("gallery/ok");
    EXPECT_FALSE(hub().gallery);
    EXPECT_EQ(screen().busy, 0);
}

// Each press reports whether the options page is open afterwards, so the expected values trace the
// toggle: open, shut, open.
TEST_F(Hub, AButtonTogglesItsMenuAndNeedsTwoPressesAfterAMapClick) {
    sketch(kHome, {"", "#..."});
    SaveData::foesDefeated = 10;
    enter({1, 1});
    EXPECT_TRUE(session.find("tipBubble"));
    const auto pressOptions = [&] {
        session.click("playerBars/options");
        return hub().page("optionsMenu") != nullptr;
    };
    EXPECT_TRUE(pressOptions());
    EXPECT_FALSE(pressOptions());
    EXPECT_TRUE(pressOptions());
    // The map click takes the open page away, yet the next press still leaves nothing open and
    // only the one after it opens the page.
    stage().run([] { screen().select({2, 1}); });
    EXPECT_FALSE(session.find("playerBars/back"));
    EXPECT_FALSE(pressOptions());
    EXPECT_TRUE(pressOptions());
    // The right click has shut the page. Had it stayed open, this press would have toggled it shut
    // and reported false.
    session.rightClick();
    EXPECT_TRUE(pressOptions());
    session.click("playerBars/back");
    go({3, 1});
    EXPECT_FALSE(session.find("tipBubble")) << "the tip is complete";
}

TEST_F(Hub, AQuickClickAfterTheLastPageOpensNothingThatTheBoxCovered) {
    sketch(kHome, {"", "#...", "#..."}, "sign0 2,1", [] { initSign(0, kSign); });
    enter({1, 2});
    // The button's place is taken before the sign is read, because the text box will lie over the
    // bar and the button could not be reached then.
    const Point options = session.reach(session.find("playerBars/options")).value();
    go({2, 1});
    ASSERT_TRUE(hub().textbox);
    session.click("textbox/close");
    ASSERT_FALSE(hub().textbox);
    session.click(options);
    EXPECT_FALSE(hub().page("optionsMenu")) << "the click was meant for one more page";
    // Ten ticks are enough for the bar to listen again, and the same click now opens the page.
    session.step(10);
    session.click(options);
    EXPECT_TRUE(hub().page("optionsMenu"));
}

// Here the last page is clicked away right over the button. One further click on that spot is
// swallowed even two seconds later; the click after it, or a click made after the pointer has been
// elsewhere, goes through.
TEST_F(Hub, OneMoreClickWhereTheLastPageWasOpensNothingAtAnyPace) {
    // The box covers the bar: a player paging at a reading pace clicks once more on the last page's place, over a
    // button of the bar, well after the first moment's deafness has passed.
    sketch(kHome, {"", "#...", "#..."}, "sign0 2,1", [] { initSign(0, kSign); });
    enter({1, 2});
    const Point options = session.reach(session.find("playerBars/options")).value();
    go({2, 1});
    ASSERT_TRUE(hub().textbox);
    session.click(options);
    ASSERT_FALSE(hub().textbox) << "the box, over the bar, took the click";
    session.step(2 * kTicksPerSecond);
    session.click(options);
    EXPECT_FALSE(hub().page("optionsMenu")) << "the click was meant for one more page";
    session.click(options);
    EXPECT_TRUE(hub().page("optionsMenu")) << "a second click there is meant for the bar";
    hub().closeMenus();

    // A player who moves away first, and comes back, is heard at once.
    go({2, 1});
    session.click(options);
    ASSERT_FALSE(hub().textbox);
    session.step(2 * kTicksPerSecond);
    // The pointer's absence has to last for a tick, so the step comes before the click that
    // returns to the button.
    session.hover(Point{options.x - 200, options.y - 300});
    session.step();
    session.click(options);
    EXPECT_TRUE(hub().page("optionsMenu"));
}

// A click on the chest at 6,1 sets a goal that the hero keeps while he walks. The scene at 2,1 and
// then the options page each interrupt him, and each must erase that goal so that he does not set
// off again by himself.
TEST_F(Hub, ASceneOrAPageDropsWhereTheLastClickSentTheHero) {
    sketch(kHome, {"", "#......"}, "scene0 2,1; chest0 6,1", [] {
        initScenes({0}, kShortScene, 0);
        initChest(0, {Items::wood});
    });
    session.setParty({2, 1});
    enter({1, 1});
    press({6, 1});
    ASSERT_TRUE(session.stepUntil([] { return static_cast<bool>(hub().textbox); }, 30));
    readAll();
    stage().run([] { screen().player->skin(); });  // as a change of gear does, which sets him going again
    rest();
    EXPECT_EQ(hero(), (Cell{2, 1}));
    EXPECT_EQ(Items::wood.quantity, 0) << "the chest waits for a click of its own";

    press({6, 1});
    // Three ticks put him on his way but not at the chest, so the page opens in the middle of the
    // walk.
    session.step(3);
    session.click("playerBars/options");
    rest();
    EXPECT_TRUE(hub().page("optionsMenu")) << "the chest would have closed the page";
    EXPECT_EQ(Items::wood.quantity, 0);
    EXPECT_LT(hero().x, 5);
}

TEST_F(Hub, ATipStaysOnItsButtonAndLetsTheHeroShowThroughWhereItCannotKeepOffHim) {
    // The tip for the options points down at their button, over the right half of the bottom rows; chests stand at the
    // top of the screen, where it must not flee to.
    const std::string_view open = "....................";
    // Row 1 holds the chests, rows 2 to 9 are empty and rows 10 and 11 are the floor the hero
    // walks on, which lies under the tip.
    sketch(kHome, {"", open, "", "", "", "", "", "", "", "", open, open}, "chest1 14,1; chest2 16,1", [] {
        initChest(1, {Items::herb});
        initChest(2, {Items::herb});
    });
    SaveData::foesDefeated = 10;
    MapMenu::tipTicksRead["tipOptions"] = -10 * TipBubble::kTicksToRead;  // a slow reader: its words stay for the walk
    enter({2, 10});
    // The plate is looked up afresh on each call, since the bubble may have been replaced or
    // removed. Without a bubble the result is an empty reference, and coversHero dereferences it,
    // so the plate is asserted to exist first.
    const auto plate = [&] {
        const Ref<Clip> bubble = session.find("tipBubble");
        return bubble ? bubble->child("plate") : Ref<Clip>{};
    };
    const auto coversHero = [&] { return !plate()->stageBounds().intersected(screen().player->stageBounds()).empty(); };
    session.step(20);
    ASSERT_TRUE(plate());
    EXPECT_GT(plate()->stageBounds().y, 300) << "a tip with nothing under it points at its button";
    EXPECT_EQ(plate()->alpha, 1);
    // Three places along the bottom rows. Whether the plate overlaps him is measured at each one,
    // and transparency must agree with it both ways: faded when it covers him, solid when it does
    // not.
    for (const Cell under : {Cell{14, 10}, {15, 11}, {17, 10}}) {
        go(under);
        SCOPED_TRACE(testing::Message() << under.x << "," << under.y);
        EXPECT_GT(plate()->stageBounds().y, 300) << "it stays by its button";
        EXPECT_TRUE(session.find("tipBubble/pointer"));
        EXPECT_EQ(plate()->alpha < 1, coversHero()) << "he shows through it only where it must cover him";
    }
    go({2, 11});
    EXPECT_FALSE(coversHero());
    EXPECT_EQ(plate()->alpha, 1) << "and it is whole again once he has gone";
}

// Follows one tip from its words, through the bare pointer, to its end. A bubble can therefore
// exist while its plate is hidden, which is why plateShows tests the plate and not the bubble.
TEST_F(Hub, ATipOnceReadLeavesOnlyItsPointerUntilItsMenuIsUsed) {
    sketch(kHome, {"", "#........."});
    SaveData::foesDefeated = 10;
    enter({1, 1});
    const auto plateShows = [&] {
        const Ref<Clip> bubble = session.find("tipBubble");
        return bubble && bubble->child("plate")->visible && bubble->child("plate")->alpha > 0;
    };
    session.step(20);
    ASSERT_TRUE(plateShows());
    session.step(TipBubble::kTicksToRead);
    EXPECT_FALSE(plateShows()) << "read, its words make way for the map";
    EXPECT_TRUE(session.find("tipBubble/pointer")) << "while the pointer still stands over the button";

    // Put away by a page and brought back, it does not ask to be read again.
    session.click("playerBars/items");
    EXPECT_FALSE(session.find("tipBubble"));
    session.click("playerBars/items");
    // Closing the page does not bring the bubble back by itself; it takes a walk. The 20 ticks
    // after it are the same wait that made the words appear the first time.
    go({4, 1});
    ASSERT_TRUE(session.find("tipBubble"));
    session.step(20);
    EXPECT_FALSE(plateShows());
    EXPECT_TRUE(session.find("tipBubble/pointer"));

    // Opening the options and shutting them again is what completes this tip. Opening the items
    // page did not.
    session.click("playerBars/options");
    session.click("playerBars/options");
    go({6, 1});
    EXPECT_FALSE(session.find("tipBubble")) << "the tip is complete";
}

TEST_F(Hub, ATipsWordsReadOnceStayReadInGamesLoadedLater) {
    sketch(kHome, {"", "#.........."});
    SaveData::foesDefeated = 10;
    enter({1, 1});
    const auto plateShows = [&] {
        const Ref<Clip> bubble = session.find("tipBubble");
        return bubble && bubble->child("plate")->visible && bubble->child("plate")->alpha > 0;
    };
    // Back through the title, which forgets what was read, into the game of a slot.
    const auto load = [&](int slot) {
        // The order matters: the old hub and the reading times go first, then the slot is read
        // again and restored, and the new menu is built last. Clearing the times after the restore
        // would wipe what the slot had brought back.
        stage().run([slot] {
            hub().teardown(false);
            MapMenu::tipTicksRead.clear();
            Maps::resetWorld();
            SaveSlots::reread(slot);
            SaveSlots::at(slot)->restore();
            Game::root->add<MapMenu>();
        });
        rest();
        // One step to the right makes a tip that is still due appear.
        go({hero().x + 1, 1});
        session.step(20);
    };
    session.step(20);
    ASSERT_TRUE(plateShows());
    // The second slot is saved while the words still show and the first after they have been read,
    // so the two differ in what has been read.
    ASSERT_TRUE(SaveData::saveGame("file2"));
    session.step(TipBubble::kTicksToRead);
    ASSERT_FALSE(plateShows());
    ASSERT_TRUE(SaveData::saveGame("file1"));

    load(1);
    ASSERT_TRUE(session.find("tipBubble")) << "still due: its menu was never opened";
    EXPECT_FALSE(plateShows()) << "read in this game, its words do not come back";
    EXPECT_TRUE(session.find("tipBubble/pointer"));

    load(2);
    EXPECT_TRUE(plateShows()) << "saved before it was read, it asks to be read once more";
}

// Taps on one spot create a pin and then change its style, so four taps leave one pin with style
// 4. Drags and long presses must not be taken for taps.
TEST_F(Hub, MinimapPinsCycleAndALongPressZooms) {
    sketch(kHome, {"", "#..."});
    enter({1, 1});
    NPCs::molly.flag2 = true;
    Items::earthenware.quantity = 5;
    Ref<Minimap> chart;
    stage().run([&] { chart = &stage().root().add<Minimap>(); });
    EXPECT_TRUE(session.find("minimap/star") && session.find("minimap/here"));
    for (int style = 1; style <= 4; ++style) {
        session.click(Point{300, 200});
        ASSERT_EQ(SaveData::markerData.size(), 1u);
        EXPECT_EQ(SaveData::markerData[0].style, style);
    }
    EXPECT_EQ(SaveData::markerData[0].x, 372);
    session.click(Point{400, 200});
    // The drag starts on the second pin and ends far above it. It adds nothing, and the tap that
    // follows places the third pin.
    session.drag({400, 200}, {400, 10});
    session.click(Point{600, 200});
    EXPECT_EQ(SaveData::markerData.size(), 3u) << "a press that slid off a pin does not swallow the next tap";
    session.longPress({500, 300});
    EXPECT_TRUE(chart->zoomed());
    EXPECT_EQ(SaveData::markerData.size(), 3u);
}

// Plays the story forward one event at a time and asks the minimap after each where its arrow
// points. The steps build on each other, so moving one changes the expected maps of those after
// it.
TEST_F(Hub, TheStoryArrowLeadsFromTheCyclopsThroughTheCaveToTheFortressAndTheHammer) {
    sketch(kHome, {"", "#..."});
    enter({1, 1});
    const auto arrowOver = [&] {
        Ref<Minimap> chart;
        stage().run([&] { chart = &stage().root().add<Minimap>(); });
        const Clip& arrow = *session.find("minimap/arrow");
        // Turns the arrow's position into a cell of the world, each 87 wide and 44 high. An arrow
        // 200 to the right of and 100 below the area's corner gives 2.3 and 2.3, cell 2,2. This is
        // worked out before the chart is removed, as the arrow belongs to it.
        const Cell place{toInt((arrow.x - Minimap::kArea.x) / 87), toInt((arrow.y - Minimap::kArea.y) / 44)};
        stage().run([&] { chart->remove(); });
        return World::mapAt(place);
    };
    // A visit moves the party's place in the world as well as marking the map, so the arrow is
    // next drawn with the party standing there.
    const auto visit = [](int map) {
        WorldState::setMapXY(map);
        WorldState::markVisited();
    };
    const struct {
        const char* goal;
        std::function<void()> done;  // what has happened before
        int map;
    } road[] = {
        {"the cyclops", [] { Items::shovel.quantity = 1; }, 24},
        {"the cave behind him", [] { Flags::CYCLOPS_DEFEATED.quantity = 1; }, 24},
        {"the frozen lake under the ice works", [&] { visit(18); }, 28},
        {"the wastelands beyond the far cave", [&] { visit(20); }, 44},
        {"the fortress's gate", [&] { visit(44); }, 49},
        {"Lirien's prison", [&] { Flags::FORT_ENTERED.quantity = 1; }, 53},
        {"the hammer",
         [&] {
             // Changing the party does not move the arrow: it stays on map 53, now for the hammer,
             // until the tank is beaten.
             session.setParty({1, 2, 5, 4});
         },
         53},
        {"the next chapter", [] { Flags::TANK_DEFEATED.quantity = 1; }, 68},
    };
    for (const auto& step : road) {
        step.done();
        EXPECT_EQ(arrowOver(), step.map) << step.goal;
    }
}

// The area's name and the medal are both due as the room is set up, so banner and plate are on
// screen together and could overlap.
TEST_F(Hub, AShopPutsTheTipAwayAndAMedalDropsInBelowTheAreaBanner) {
    sketch(kHome, {"", "#..."}, "shop0 3,1", [] {
        setArea(HOPE_HARBOR);
        initShop(0, ITEM_SHOP, Items::ITEM_SHOP_1);
        Medals::unlock(Medals::skilledLearner);
    });
    SaveData::foesDefeated = 10;
    enter({1, 1});
    // The banner's lower edge is read before the wait, while the banner is there to be measured;
    // the 12 ticks then let the plate drop in.
    const std::optional<double> banner = screen().fader->bannerBottom();
    ASSERT_TRUE(banner);
    session.step(12);
    EXPECT_GT(Game::root->medalBox->y, *banner) << "the plate rests clear of the banner";

    // The tip must be up before the shop opens, or its absence afterwards would prove nothing.
    ASSERT_TRUE(session.find("tipBubble"));
    go({3, 1});
    ASSERT_TRUE(hub().page("shopMenu"));
    EXPECT_FALSE(session.find("tipBubble")) << "no bubble is left half under the shop";
}

// This tip ends only when the map page itself has been opened. Opening the collectibles page it
// points at merely hides it until the next walk.
TEST_F(Hub, TheMapTipComesBackAfterEachStepUntilTheMapHasBeenOpened) {
    sketch(kHome, {"", "#.........", "#........."});
    session.setParty({1, 2, 3});
    Items::shovel.quantity = 1;
    enter({1, 1});
    session.step(15);
    ASSERT_TRUE(session.find("tipBubble"));
    // Looking in the menu it points at and closing it again is not finding the map.
    session.click("playerBars/collectibles");
    EXPECT_FALSE(session.find("tipBubble"));
    session.click("playerBars/collectibles");
    go({3, 1});
    EXPECT_TRUE(session.find("tipBubble"));
    session.click("playerBars/collectibles");
    session.click("goalsSelect/map");
    ASSERT_TRUE(hub().page("minimapMenu"));
    // Shuts the map page again, so that the walks that follow take place on the open map, where a
    // tip still due would return.
    session.click("playerBars/collectibles");
    for (const Cell step : {Cell{5, 1}, Cell{5, 2}, Cell{2, 2}}) {
        go(step);
        EXPECT_FALSE(session.find("tipBubble")) << "once the map has been opened the tip is done";
    }
}

}  // namespace
}  // namespace vm
