#include <fmt/format.h>

#include "fixture_world.h"
#include "items/items.h"
#include "overworld/hub/menu_bar.h"
#include "overworld/objects/map_object.h"
#include "runtime/stage.h"

namespace vm {
namespace {

using namespace MapData;
using Window = Walking;

constexpr std::uint32_t kBackdrop = 0x1b1226;

// The shape of the screen as the window shows it: how it is scaled and placed, and how far it paints beyond its edges.
auto shapeOf(const Maps& screen) {
    return std::tuple(screen.x, screen.scaleX, screen.scaleY, screen.clipBox->x, screen.clipBox->width);
}

bool barFolded() {
    return Game::mapMenu->child("playerBars").as<MenuBar>()->folded();
}

// Whether the window's outermost columns show the backdrop behind the map instead of its ground.
bool showsBackdropAtTheSides(dev::GameSession& session) {
    const Bitmap& frame = session.draw();
    const int middle = frame.height / 2;
    const auto backdrop = [&](int x) { return (frame.row(middle)[x] & 0xffffff) == kBackdrop; };
    return backdrop(0) || backdrop(frame.width - 1);
}

TEST_F(Window, AResizedWindowRefitsTheMapAtOnceAndLeavesTheScreenAsItWas) {
    sketch(kHome, {"", "#..................", "#.................."}, "sign0 3,1",
           [] { initSign(0, "dravikConsole"); });
    enter({1, 2});
    const auto narrow = shapeOf(screen());
    press({12, 2});
    session.step(8);
    ASSERT_TRUE(screen().player->busy);

    session.window.setSize(2560, 1080);
    session.step();
    EXPECT_TRUE(screen().player->busy) << "the hero walks on";
    const auto refitted = shapeOf(screen());
    EXPECT_NE(refitted, narrow);
    EXPECT_TRUE(barFolded());
    EXPECT_FALSE(showsBackdropAtTheSides(session));
    rest();
    EXPECT_EQ(hero(), (Cell{12, 2}));
    // A screen built for this window has the same shape.
    stage().run([] { screen().takeDoor({kHome, hero()}); });
    rest();
    EXPECT_EQ(shapeOf(screen()), refitted);

    go({3, 1});
    ASSERT_TRUE(hub().textbox);
    session.window.setSize(1280, 720);
    session.step();
    EXPECT_EQ(shapeOf(screen()), narrow);
    EXPECT_FALSE(barFolded());
    EXPECT_TRUE(hub().textbox) << "the sign is still being read";
    EXPECT_EQ(hero(), (Cell{3, 2}));
    EXPECT_FALSE(readAll().empty());

    // Growing long again folds the bar, but not over a page that it steps back from.
    session.click("playerBars/items");
    ASSERT_FALSE(hub().currentMenu.empty());
    session.window.setSize(2560, 1080);
    session.step();
    EXPECT_FALSE(barFolded());
    EXPECT_EQ(shapeOf(screen()), refitted);
}

TEST_F(Window, ATipPointsAtItsButtonWhileTheBarIsUpAndAtTheMenuButtonWhileItIsAway) {
    sketch(kHome, {"", "#..................", "#.................."});
    // Whether the tip's pointer stands just over the button, under the tip's plate, or else just beside the button and
    // the plate, and all of the plate in the window.
    const auto pointsAt = [&](std::string_view button) {
        const Ref<Clip> pointer = session.find("tipBubble/pointer"), target = session.find(button);
        if (!pointer || !pointer->visible || !target || !target->visible) return false;
        const Rect tip = pointer->stageBounds(), under = target->stageBounds();
        const Rect plate = session.find("tipBubble/plate")->stageBounds(), window = stage().visibleArea();
        const Point middle = tip.center();
        const bool over = under.x < middle.x && middle.x < under.right() && tip.bottom() <= under.y + 2 &&
                          tip.bottom() > under.y - 20 && plate.x < middle.x && middle.x < plate.right();
        const bool beside = under.y < middle.y && middle.y < under.bottom() && tip.x >= under.right() - 2 &&
                            tip.x < under.right() + 20 && plate.y < middle.y && middle.y < plate.bottom() &&
                            plate.x >= tip.right() - 4;
        return (over || beside) && plate.x >= window.x && plate.right() <= window.right() &&
               plate.bottom() <= window.bottom();
    };
    // Every tip, by the button that it is about.
    const char* const buttons[] = {"items",   "equips",       "collectibles", "skills", "skills",
                                   "options", "collectibles", "party",        "equips", "collectibles"};
    for (int tip = 0; tip < std::ssize(buttons); ++tip) {
        SCOPED_TRACE(buttons[tip]);
        MapMenu::tipStartFlag = {{tip, true}};
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
            session.window.setSize(width, height);
            enter({1, 2});
            ASSERT_EQ(barFolded(), width == 2560);
            EXPECT_TRUE(pointsAt(barFolded() ? "playerBars/minimenu" : std::string("playerBars/") + buttons[tip]))
                << width;
        }
    }

    // It follows the bar as that comes back, goes away with a click on the map and is folded by a window grown long.
    session.click("playerBars/minimenu");
    session.step(6);
    EXPECT_TRUE(pointsAt("playerBars/collectibles"));
    press({12, 2});
    session.step();
    EXPECT_TRUE(barFolded());
    EXPECT_TRUE(pointsAt("playerBars/minimenu")) << "the tip has stayed";
    session.window.setSize(1280, 720);
    session.step();
    EXPECT_TRUE(pointsAt("playerBars/collectibles"));
    session.window.setSize(2560, 1080);
    session.step();
    EXPECT_TRUE(pointsAt("playerBars/minimenu"));

    // The hero standing low, under where the tip would stand, does not send it away from its button: it lets him show
    // through instead, at either size.
    sketch(kHome, {"", "#..................", "#..................", "#..................", "#..................",
                   "#..................", "#..................", "#..................", "#..................",
                   "#..................", "#..................", "#.................."});
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        session.window.setSize(width, height);
        for (const Cell low : {Cell{1, 11}, Cell{13, 11}, Cell{13, 10}, Cell{18, 11}}) {
            SCOPED_TRACE(testing::Message() << width << ": " << low.x << ", " << low.y);
            MapMenu::tipTicksRead.clear();  // the words of a tip once read fade: these want them standing
            enter(low);
            session.step(15);
            EXPECT_TRUE(pointsAt(barFolded() ? "playerBars/minimenu" : "playerBars/collectibles"));
            const Ref<Clip> plate = session.find("tipBubble/plate");
            ASSERT_TRUE(plate);
            const bool overHero = !plate->stageBounds().intersected(screen().player->stageBounds()).empty();
            EXPECT_TRUE(!overHero || plate->alpha < 0.6);
        }
    }

    // A chest or a person in the bottom rows, or a block on the row above the bar, right under the tip's button and so
    // under every place along its line (by the Menu button in the corner of a long window, by its own button in a plain
    // one), is not hidden while the tip is read: the plate stands higher. Where a chest and a person fill the corner
    // over the Menu button higher up too, it stands beside that button instead.
    const struct {
        std::string_view bottomRows[2], objects;
        std::vector<const char*> kept;
        std::function<void()> script;
    } kLowThings[] = {
        {{"#..................", "#.................."}, "chest0 3,10; chest1 13,11", {"chest0", "chest1"}},
        {{"#...........____O..", "####..######..####."}, "push0 13,10", {"push0"}},
        {{"#..................", "#.................."}, "npc0 13,11", {"npc0"}, [] { initNPC(0, NPCs::indy); }},
        {{"#..................", "#.................."},
         "chest0 1,8; npc0 2,9",
         {"chest0", "npc0"},
         [] { initNPC(0, NPCs::indy); }},
    };
    for (const auto& low : kLowThings) {
        SCOPED_TRACE(low.objects);
        sketch(kHome,
               {"", "#..................", "#..................", "#..................", "#..................",
                "#..................", "#..................", "#..................", "#..................",
                "#..................", low.bottomRows[0], low.bottomRows[1]},
               low.objects, low.script);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
            SCOPED_TRACE(width);
            session.window.setSize(width, height);
            MapMenu::tipTicksRead.clear();
            enter({8, 2});
            session.step(15);
            EXPECT_TRUE(pointsAt(barFolded() ? "playerBars/minimenu" : "playerBars/collectibles"));
            const Rect plate = session.find("tipBubble/plate")->stageBounds();
            for (const char* kept : low.kept) {
                const MapObject* shown = screen().object(kept);
                ASSERT_TRUE(shown && shown->visible);
                EXPECT_TRUE(plate.intersected(shown->stageBounds()).empty()) << kept;
            }
        }
    }
}

TEST_F(Window, ATipWithNoRoomThatHidesNothingHoldsItsWordsBackUnreadUntilThereIs) {
    // Chests on every cell of the lower half, full or all opened: wherever the plate stood along its line it would
    // hide one, and an opened chest counts as much as a full one.
    std::string chests;
    int chest = 0;
    for (int row = 4; row <= 11; ++row) {
        for (int column = 0; column <= 18; ++column) chests += fmt::format("chest{} {},{}; ", chest++, column, row);
    }
    const std::initializer_list<std::string_view> open = {"",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "...................",
                                                          "..................."};
    MapMenu::tipStartFlag = {{Tip::MAP, true}};
    for (const auto& [width, height, opened] : {std::tuple{1280, 720, false}, std::tuple{2560, 1080, false},
                                                std::tuple{1280, 720, true}, std::tuple{2560, 1080, true}}) {
        SCOPED_TRACE(testing::Message() << width << (opened ? ", opened" : ", full"));
        session.window.setSize(width, height);
        MapMenu::tipTicksRead.clear();
        sketch(kHome, open, chests);
        for (int each = 0; each < chest; ++each) Maps::chestData[kHome][each] = opened ? Maps::kDone : 0;
        enter({8, 2});
        session.step(3 * kTicksPerSecond);
        const Ref<Clip> bubble = session.find("tipBubble");
        ASSERT_TRUE(bubble);
        EXPECT_FALSE(bubble->child("plate")->visible) << "the words wait";
        EXPECT_TRUE(session.find("tipBubble/pointer")) << "the pointer still shows the button";
        EXPECT_EQ(MapMenu::tipTicksRead["tipMap"], 0) << "words not shown are not read";

        // On a screen with room, the same tip's words stand in full.
        sketch(kHome, open);
        enter({8, 2});
        session.step(15);
        ASSERT_TRUE(session.find("tipBubble/plate"));
        EXPECT_TRUE(session.find("tipBubble/plate")->visible);
        EXPECT_GT(MapMenu::tipTicksRead["tipMap"], 0);
    }
}

TEST_F(Window, ATipStandsClearOfAWayOutThatOnlyItsGapShows) {
    const std::string_view open = "....................";
    const std::initializer_list<std::string_view> rows = {"",   open, open, open, open, open,
                                                          open, open, open, open, open, open};
    MapMenu::tipStartFlag = {{Tip::MAP, true}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        session.window.setSize(width, height);
        sketch(kHome, rows);
        enter({8, 2});
        session.step(15);
        ASSERT_TRUE(session.find("tipBubble/plate"));
        const Rect plate = session.find("tipBubble/plate")->stageBounds();
        // The cell on the bottom row under the middle of the plate, as it stands on a screen with nothing to hide.
        const Point under = screen().globalToLocal({plate.center().x, plate.bottom() - 2});
        const Cell gap{static_cast<int>(under.x / kCellWidth), static_cast<int>(under.y / kCellHeight)};
        ASSERT_TRUE(gap.onGrid());
        sketch(kEast, rows);
        sketch(kHome, rows, fmt::format("door0 {},{} look=none", gap.x, gap.y), [] {
            doorLinks = {{0, {kEast, {1, 1}}}};
        });
        enter({8, 2});
        session.step(15);
        const Rect cell = screen().stageMatrix().apply(
            Rect{1.0 * gap.x * kCellWidth, 1.0 * gap.y * kCellHeight, kCellWidth, kCellHeight});
        const Ref<Clip> moved = session.find("tipBubble/plate");
        ASSERT_TRUE(moved);
        EXPECT_TRUE(!moved->visible || moved->stageBounds().intersected(cell).empty()) << gap.x << "," << gap.y;
    }
}

TEST_F(Window, AClickThatClosesTheLastPageOpensNothingThatAppearsUnderIt) {
    constexpr int kRhythm = 10;  // with the two frames of a click, 0.4 seconds
    sketch(kHome, {"", "#..................", "#.................."}, "sign0 3,1",
           [] { initSign(0, "dravikConsole"); });
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        session.window.setSize(width, height);
        enter({1, 2});
        const bool folded = barFolded();
        const Rect window = stage().visibleArea();
        // Where the bar's buttons and the Menu button stand once the box is gone, and the far corners of the window.
        std::vector<Point> spots;
        for (const char* button : {"playerBars/minimenu", "playerBars/items", "playerBars/save"}) {
            const Ref<Clip> shown = session.find(button);
            const Rect bounds = shown ? shown->stageBounds() : Rect{};
            const Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
            if (shown && window.contains(middle)) spots.push_back(middle);
        }
        const std::vector<Point> buttons = spots;
        spots.push_back({window.x + 3, window.bottom() - 3});
        spots.push_back({window.right() - 3, window.bottom() - 3});
        for (const Point spot : spots) {
            SCOPED_TRACE(testing::Message() << width << ": " << spot.x << ", " << spot.y);
            go({3, 1});
            ASSERT_TRUE(hub().textbox);
            // The player pages on in a steady rhythm of a click every 0.4 seconds, and clicks once more in that rhythm
            // after the box has gone, before he sees that it has.
            for (int click = 0; click < 40 && hub().textbox; ++click) {
                session.click(spot);
                session.step(kRhythm);
            }
            ASSERT_FALSE(hub().textbox);
            session.click(spot);
            session.step(2);
            EXPECT_TRUE(hub().currentMenu.empty());
            EXPECT_EQ(barFolded(), folded);
            // Once he moves the pointer, he means what he clicks.
            session.hover({spot.x + 40, spot.y - 40});
            session.step(kRhythm);
            session.click(spot);
            session.step(2);
            const bool answered = !hub().currentMenu.empty() || barFolded() != folded;
            EXPECT_EQ(answered, std::ranges::find(buttons, spot) != buttons.end());
            session.rightClick();
            rest();
            stage().run([] { screen().takeDoor({kHome, {1, 2}}); });
            rest();
        }
    }
}

TEST_F(Window, ARightClickStepsBackFromAPageAndThenFoldsTheBarAwayInALongWindow) {
    sketch(kHome, {"", "#..................", "#.................."});
    session.window.setSize(2560, 1080);
    enter({1, 2});
    ASSERT_TRUE(barFolded());
    const Rect menu = session.find("playerBars/minimenu")->stageBounds();
    session.click({menu.x + menu.width / 2, menu.y + menu.height / 2});
    rest();
    ASSERT_FALSE(barFolded());
    const Rect items = session.find("playerBars/items")->stageBounds();
    session.click({items.x + items.width / 2, items.y + items.height / 2});
    rest();
    ASSERT_FALSE(hub().currentMenu.empty());

    session.rightClick();
    rest();
    EXPECT_TRUE(hub().currentMenu.empty());
    EXPECT_FALSE(barFolded()) << "the first step back closes the page";
    session.rightClick();
    rest();
    EXPECT_TRUE(barFolded());
}

TEST_F(Window, AHeroWhoComesDownOverTheUpperEdgeWalksOnUntilHeShowsWhole) {
    constexpr int kAbove = 26;  // the screen over the home one
    const struct {
        const char* what;
        std::string_view row1, row2, objects;
        int stopsAt;
        int windowWidth = 1280;
        bool sceneSeen = false;
        int column = 1;  // where he stops
    } ways[] = {
        {"open ground", "#.", "#.", "", 2},
        {"open ground, in a long window", "#.", "#.", "", 2, 2560},
        {"a rock on the second row", "#.", "#.", "rock0 1,2", 1},
        {"a wall on the second row", "#.", "##", "", 1},
        {"ice right below", "#/", "#.", "", 0},
        {"a scene already seen on the second row", "#.", "#.", "scene0 1,1", 2, 1280, true},
        {"a scene still to come on the second row", "#.", "#.", "scene0 1,1", 2},
        {"a scene still to come on the third row", "#.", "#.", "scene0 1,2", 2},
        {"a scene that meets him as he comes", "#.", "#.", "at once", 2},
        {"afloat", "#~", "#~", "", 2},
        {"afloat, in a long window", "#~", "#~", "", 2, 2560},
        {"afloat onto a rock", "#~", "#~", "rock0 1,2", 1},
        {"round a rock on the second row", "#..", "#..", "rock0 1,2", 2, 1280, false, 2},
        {"afloat, round a rock right below", "#~~", "#~~", "rock0 1,1", 2, 1280, false, 2},
        {"round a rock to a scene still to come", "#..", "#..", "scene0 2,2; rock0 1,1", 2, 1280, false, 2},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        session.window.setSize(way.windowWidth, 720);
        const bool afloat = way.row1.ends_with('~');
        Items::raft.quantity = afloat ? 1 : 0;
        const std::string_view landing = way.row1.size() > 2 ? way.row1 : afloat ? "#~" : "#.";
        sketch(kAbove, {"", "", "", "", "", "", "", "", "", "", landing, landing});
        const bool atOnce = way.objects == "at once";
        const bool scene = atOnce || way.objects.starts_with("scene");
        sketch(kHome, {landing, way.row1, way.row2, landing}, atOnce ? "" : way.objects,
               atOnce  ? std::function<void()>([] { initScene("hiddenRoom", 0); })
               : scene ? std::function<void()>([] { initScenes({0}, "hiddenRoom", 0); })
                       : nullptr);
        session.setParty({2, 1});
        Maps::sceneData[kHome][0] = way.sceneSeen;
        enter({1, 10}, kAbove);
        go({1, 11});
        ASSERT_EQ(mapNo, kHome);
        EXPECT_EQ(MapPlayer::watered, afloat);
        if (scene && !way.sceneSeen) {
            ASSERT_TRUE(hub().textbox) << "the scene meets him on his way in";
            if (atOnce || way.column != 1) {
                EXPECT_GE(screen().player->stageBounds().y, 0) << "all of him shows while it is read";
            }
            EXPECT_FALSE(readAll().empty());
            rest();
        }
        EXPECT_EQ(hero(), (Cell{way.column, way.stopsAt}));
        if (scene) {
            EXPECT_TRUE(Maps::sceneData[kHome][0]) << "the scene has its turn";
        } else {
            EXPECT_EQ(screen().busy, 0);
        }
        if (way.stopsAt == 2) {
            EXPECT_GE(screen().player->stageBounds().y, 0) << "his head is in the window";
        }
    }
    Items::raft.quantity = 0;
}

}  // namespace
}  // namespace vm
