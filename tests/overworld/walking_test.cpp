/*
 * Checks walking at three depths: step rules and click planning on a bare WalkGrid, layout text
 * parsed into a Layout or a fault, and whole sessions in which the hero is clicked about small
 * drawn screens. In the session tests sketch gives a map number its rows, things and script, enter
 * puts the hero there, go or press sends a click, and the outcome is read from the hero's cell,
 * mapNo and the screen. Items, flags, door links, battles and the Maps tables are shared globals,
 * which the tests set directly. A screen's script runs on entry, so a changed flag or item shows
 * after the next enter.
 */
#include "art/pictures.h"
#include "battle/player.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/bars.h"
#include "fixture_world.h"
#include "front_end/save/save_slots.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/treasure.h"
#include "overworld/path_finder.h"
#include "overworld/swisher.h"
#include "render/compositor.h"
#include "render/raster_cache.h"
#include "runtime/random.h"
#include "runtime/text_field.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"

namespace vm {
namespace {

using namespace MapData;

TEST(StepRule, FollowsTheGroundAndTheBoots) {
    using namespace Tile;
    // Neighbouring rows mostly differ in one thing, which is then what decides the step. The raft
    // takes the hero between a pier and water, but not between plain floor and water, in either
    // direction. WALL_BELOW is closed along its lower side: it can be entered from above, but
    // neither left downwards nor entered from beneath.
    const struct {
        Code from, to;
        Dir dir;
        Footwear feet;
        bool allowed;
    } steps[] = {
        {FLOOR, WATER, Dir::UP, {.raft = true}, false},
        {PIER, WATER, Dir::UP, {.raft = true}, true},
        {PIER, WATER, Dir::UP, {}, false},
        {PIER, RAPIDS_UP, Dir::UP, {}, true},
        {WATER, FLOOR, Dir::UP, {.raft = true}, false},
        {WATER, PIER, Dir::UP, {.raft = true}, true},
        {FLOOR, LAVA, Dir::UP, {}, false},
        {FLOOR, LAVA, Dir::UP, {.thermal = true}, true},
        {WALL_BELOW, FLOOR, Dir::DOWN, {}, false},
        {FLOOR, WALL_BELOW, Dir::UP, {}, false},
        {FLOOR, WALL_BELOW, Dir::DOWN, {}, true},
        {FLOOR, RESTRICTED, Dir::UP, {}, false},
        {RESTRICTED_ENTRY, RESTRICTED, Dir::UP, {}, true},
        {FLOOR, WALL, Dir::UP, {.throughWalls = true}, true},
    };
    for (const auto& step : steps) {
        // tryNode takes the ground stepped onto first and the ground stepped from second, the
        // reverse of the table's columns.
        EXPECT_EQ(WalkGrid::tryNode(step.to, step.from, step.dir, step.feet), step.allowed)
            << int{step.from} << " to " << int{step.to};
    }
}

TEST(PathFinder, BreaksTiesTheSameWayAndKeepsOffIce) {
    WalkGrid grid;
    // A Path is stored goal first and leaves out the start, so it is turned round here to read in
    // walking order. With no route, value() throws and the test fails.
    const auto route = [&](Cell from, Cell to, Footwear feet = {}) {
        const Path path = PathFinder(grid, from, feet).pathTo(to).value();
        return Path(path.rbegin(), path.rend());
    };
    // Six routes of four steps join each of these pairs of cells, and exactly one is accepted:
    // down before left here, right before up in the next.
    EXPECT_EQ(route({5, 5}, {3, 7}), (Path{{5, 6}, {5, 7}, {4, 7}, {3, 7}}));
    EXPECT_EQ(route({5, 5}, {7, 3}), (Path{{6, 5}, {7, 5}, {7, 4}, {7, 3}}));
    for (int x : {3, 4, 5}) grid.put({x, 5}, Tile::ICE);
    // Straight across the ice would be four steps, yet the route takes six to go round it, below
    // rather than above, though both are as long. Spiked boots bring back the four.
    EXPECT_EQ(route({2, 5}, {6, 5}), (Path{{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {6, 5}}));
    EXPECT_EQ(route({2, 5}, {6, 5}, {.spiked = true}).size(), 4u);
}

// The keeper at 9,3 has walls left, right and behind, and the counter at 9,4 in front. The errand
// therefore ends at 9,5, facing up at the counter, two cells from the keeper who was clicked.
TEST(PathFinder, AClickOnAKeeperBehindTheCounterGoesToTheCounter) {
    WalkGrid grid;
    for (int x : {8, 10}) grid.put({x, 3}, Tile::WALL);
    grid.put({9, 2}, Tile::WALL);
    grid.put({9, 3}, Tile::NPC);
    grid.put({9, 4}, Tile::SHOP);
    const std::optional<Errand> served = planErrand(grid, {9, 8}, {9, 3}, {});
    ASSERT_TRUE(served);
    EXPECT_EQ(served->interact, Dir::UP);
    // The front of a path is its last cell, where the hero stands to use the thing.
    EXPECT_EQ(served->path.front(), (Cell{9, 5}));
    // A keeper who can be walked up to is talked to as anyone else.
    grid.put({10, 3}, Tile::FLOOR);
    // With 10,3 opened, the hero can stand right beside the keeper, and facing left from there is
    // preferred to the counter.
    EXPECT_EQ(planErrand(grid, {9, 8}, {9, 3}, {})->interact, Dir::LEFT);
    // A keeper with nothing to say stands on a head mark, and their face over the wall behind.
    grid.put({10, 3}, Tile::WALL);
    grid.put({9, 3}, Tile::NPC_HEAD_SOLID);
    // Both the keeper's own cell and the wall cell over it, where the face is drawn, must lead to
    // the counter.
    for (const Cell face : {Cell{9, 2}, Cell{9, 3}}) EXPECT_EQ(planErrand(grid, {9, 8}, face, {})->interact, Dir::UP);
}

TEST(PathFinder, AClickOnAThingUsesItFromWhereTheHeroStaysAndCanBeSeenAtIt) {
    // A thing on a bough, the hero coming up from below it, and plain bark on its other sides.
    const Cell thing{9, 4}, hero{9, 8};
    // From 9,8 the cell below the thing is 3 steps off, at 9,5. The cell to its left, 8,4, is 1
    // across and 4 up, so 5 steps, and the hero then faces right. The longer walk is accepted
    // where standing below would set the hero on a hatch, pad or gate, or in front of the lever.
    const struct {
        const char* what;
        Tile::Code code, below;
        Dir facing;
        std::size_t steps;
    } clicks[] = {
        {"a chest over plain ground", Tile::CHEST, Tile::FLOOR, Dir::UP, 3},
        {"a chest over a hatch", Tile::CHEST, Tile::DOOR, Dir::RIGHT, 5},
        {"a chest over a pad", Tile::CHEST, Tile::TELEPORTER, Dir::RIGHT, 5},
        {"a chest over a warp gate", Tile::CHEST, Tile::SUPER_TELEPORTER, Dir::RIGHT, 5},
        // From below, the hero's head would hide the lever as it is thrown.
        {"a switch", Tile::SWITCH, Tile::FLOOR, Dir::RIGHT, 5},
    };
    for (const auto& click : clicks) {
        WalkGrid grid;
        grid.put(thing, click.code);
        grid.put(thing + Dir::DOWN, click.below);
        const std::optional<Errand> errand = planErrand(grid, hero, thing, {});
        ASSERT_TRUE(errand) << click.what;
        EXPECT_EQ(errand->interact, click.facing) << click.what;
        EXPECT_EQ(errand->path.size(), click.steps) << click.what;
        if (click.below == Tile::FLOOR) continue;
        // It is not enough to end elsewhere: the path may not even cross the hatch, pad or gate on
        // its way to the side. Plain floor below may be crossed, so those rows are skipped.
        for (const Cell step : errand->path) EXPECT_NE(step, thing + Dir::DOWN) << click.what;
    }
    // Where the only way up to it is from below, the click still leads there, over a hatch or under a switch.
    for (const auto& [code, below] : {std::pair{Tile::CHEST, Tile::DOOR}, std::pair{Tile::SWITCH, Tile::FLOOR}}) {
        WalkGrid shut;
        shut.put(thing, code);
        // With walls on the other three sides, the cell below is the one place left to stand, so
        // the preference for the side has to give way instead of leaving the click without an
        // errand.
        for (const Dir side : {Dir::LEFT, Dir::RIGHT, Dir::UP}) shut.put(thing + side, Tile::WALL);
        shut.put(thing + Dir::DOWN, below);
        EXPECT_EQ(planErrand(shut, hero, thing, {})->interact, Dir::UP) << int{code};
    }
}

TEST(PathFinder, AClickAnywhereOnAnOpenGatewayWalksThroughIt) {
    // The fortress's front: a door at the back of a gateway, under the wall that carries the arch.
    WalkGrid grid;
    // The posts stand in columns 13 and 15, rows 6 to 8, and the wall over the door fills column
    // 14 from row 4 to row 6. The gate at 14,8 is thus shut in on both sides, with the door
    // straight above it.
    for (int x : {13, 15}) {
        for (int y : {6, 7, 8}) grid.put({x, y}, Tile::WALL);
    }
    for (int y : {4, 5, 6}) grid.put({14, y}, Tile::WALL);
    grid.put({14, 7}, Tile::DOOR);
    const Cell door{14, 7}, gate{14, 8}, below{14, 10};
    // A click on the wall counts for the door up to two cells above it, rows 6 and 5; row 4 is
    // plain wall and gives an empty path. From 14,10 the walk is 14,9, then 14,8, then the door at
    // 14,7: three steps. A hero in the gate who clicks his own cell goes through as well.
    const struct {
        const char* what;
        Cell hero, clicked;
        std::size_t steps;
    } clicks[] = {
        {"the door from the gate", gate, door, 1},    {"the hero in the gate", gate, gate, 1},
        {"the arch over the door", gate, {14, 6}, 1}, {"the top of the arch", gate, {14, 5}, 1},
        {"the arch from below", below, {14, 5}, 3},   {"the wall high over the arch", gate, {14, 4}, 0},
    };
    for (const auto& click : clicks) {
        const std::optional<Errand> errand = planErrand(grid, click.hero, click.clicked, {});
        ASSERT_TRUE(errand) << click.what;
        EXPECT_EQ(errand->path.size(), click.steps) << click.what;
        // A row that expects no steps has no front to look at, and front() on an empty path is
        // undefined.
        if (!errand->path.empty()) {
            EXPECT_EQ(errand->path.front(), door) << click.what;
        }
    }
    // The hero standing on open ground is clicked to no purpose, and a wall with no door under it is a wall.
    EXPECT_TRUE(planErrand(grid, {10, 10}, {10, 10}, {})->path.empty());
    // The post at 13,6 has more wall beneath it and no door, so the click leads nowhere even
    // though the open door is close by.
    EXPECT_TRUE(planErrand(grid, gate, {13, 6}, {})->path.empty());
}

TEST(LayoutFile, NamesTheLineOfAMistake) {
    // Each pair is a faulty line and a piece of the complaint it must raise. Columns run from 0 to
    // 19, so 20,1 is one past the edge. A bare headband is refused because an item and an equip
    // share that name; the prefixes item: and equip: tell them apart.
    const std::pair<std::string, std::string> mistakes[] = {
        {"chest 1,1", "needs a number"},
        {"chest1 20,1", "is no cell"},
        {"chest1 1,1 hidden", "unknown option"},
        {"wardrobe1 1,1", "unknown line"},
        {"0 .... ....", "20 grounds"},
        {"scenery oak 1,1 when=NO_SUCH_FLAG", "condition"},
        {"place 3", "column,row"},
        {"place 3,4", "needs its minimap name"},
        {"place 14,4 minimap=LIBRARY", "only a place on the minimap"},
        {"currents left=300 right=301 up=302", "down is missing"},
        {"chest1 1,1 holds=herb,nosuchthing", "there is no item"},
        {"chest1 1,1 holds=headband", "names two things"},
        {"chest1 1,1 holds=herb*0", "at least one"},
        {"foe0 1,1 formation=road2 background=nowhere", "no battle background \"nowhere\""},
        {"foe0 1,1 formation=road2 event=NO_SUCH_FIGHT", "no battle event"},
        {"foe0 1,1 formation=road2 altWeather=DRIZZLE", "no weather \"DRIZZLE\""},
        {"battles background=nowhere", "no battle background"},
        {"cat0 1,1 to=38:12,5", "both ends or neither"},
        {"cat0 1,1 to=38 arrive=1,1", "map:column,row"},
    };
    for (const auto& [line, complaint] : mistakes) {
        EXPECT_FALSE(guarded([&] { Layout::parse(22, splitContentLines("a.map", "theme cave\n" + line)); }));
        const std::string fault = takeFaults().at(0);
        EXPECT_TRUE(fault.starts_with("a.map:2:") && fault.find(complaint) != std::string::npos) << fault;
    }
}

TEST(LayoutFile, ReadsWhatAChestHoldsInItsOrder) {
    std::string text = "theme cave\nchest1 1,1 holds=herb*2,equip:headband,card25,item:headband*3\n";
    // Padding an empty string with dots to a width of 20 gives a plain row, so each line holds its
    // row number and two blocks of twenty dots, as a complete layout needs.
    for (int row = 0; row < Constants::gridHeight; ++row) text += fmt::format("{} {:.>20} {:.>20}\n", row, "", "");
    const Layout layout = Layout::parse(22, splitContentLines("a.map", text));
    const Things& holds = layout.objects.at(0).holds;
    // The entries below are read by index, so the test must stop here if the list is shorter.
    // Their order is that of the line, and a count left out of the line is not checked.
    ASSERT_EQ(holds.size(), 4U);
    EXPECT_EQ(holds[0].item, &Items::herb);
    EXPECT_EQ(holds[0].count, 2);
    EXPECT_EQ(holds[1].equip, &Equips::headband);
    EXPECT_EQ(holds[2].card, &Cards::card25);
    EXPECT_EQ(holds[3].item, &Items::headband);
    EXPECT_EQ(holds[3].count, 3);
}

TEST(LayoutFile, NoPropOrWallOfAnyScreenCanBeWalkedOn) {
    // The town's log piles shared their letter with the lily pads, and were walked over as pads.
    ASSERT_GT(layouts().size(), 200U);
    for (const auto& [map, layout] : layouts()) {
        for (int index = 0; index < Constants::gridSquares; ++index) {
            const Cell cell = Cell::ofIndex(index);
            const char terrain = layout.terrainAt(cell);
            // What a letter stands for depends on the layout's own theme, so each cell is asked of
            // that theme. Letters that are neither prop nor wall there are passed over, and the
            // rest must come out as WALL in the walking grid.
            if (!layout.theme->prop(terrain) && !layout.theme->wall(terrain)) continue;
            EXPECT_EQ(layout.codeAt(cell), Tile::WALL) << layout.file << " at " << cell.x << "," << cell.y;
        }
    }
}

TEST(LayoutFile, GivesEachPlaceOfTheWorldToOneScreen) {
    // A copy of screen 22 keeps that screen's place in the world, so under the number 23 it claims
    // a place already taken. Charting it must fail, and the place must still answer 22 afterwards.
    Layout intruder = *findLayout(22);
    intruder.map = 23;
    EXPECT_FALSE(guarded([&] { World::chart(intruder); }));
    EXPECT_NE(takeFaults().at(0).find("map 22 has its place already"), std::string::npos);
    EXPECT_EQ(World::mapAt(*World::placeOf(22)), 22);
}

TEST(NewGame, OpensAtHomeWithTheIntroAndThenLetsTheHeroWalk) {
    dev::GameSession session(dev::GameSession::Start::NewGame);
    EXPECT_EQ(mapNo, 152);
    EXPECT_EQ(SaveData::stepsWalked, 0);
    std::vector<int> slides;
    // The slide is noted before each click, so the list shows how many clicks each slide takes:
    // three for each of the first three and two for the fourth, eleven in all. Every page is also
    // checked for text that runs out of its box.
    while (Game::mapMenu->textbox) {
        slides.push_back(Game::mapMenu->textbox->shownSlide());
        EXPECT_EQ(session.overflowingTexts(), std::vector<std::string>{});
        session.click("textbox/close");
    }
    EXPECT_EQ(slides, (std::vector{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}));
    const Point chest{Cell{3, 3}.footX(), Cell{3, 3}.footY() - 10};
    session.click(chest);
    // The same click on the chest is made twice. The first, straight after the last page closes,
    // must be swallowed for the whole 90 ticks; the second must fetch the bandage within as many.
    EXPECT_FALSE(session.stepUntil([] { return Equips::bandage.owned; }, 90))
        << "a click made just as the last page went was meant for one more";
    session.click(chest);
    EXPECT_TRUE(session.stepUntil([] { return Equips::bandage.owned; }, 90));
}

TEST_F(Walking, TakesSixTicksAStepAndChangesCourseOnANewClick) {
    sketch(kHome, {"", "#........", "#........"});
    enter({1, 1});
    press({8, 1});
    session.step(11);
    // hero() already gives the cell being stepped into, so 4 means that two steps from column 1
    // are done and the third is under way. The new click then comes in mid-step, and the hero must
    // still end exactly on 2,2.
    EXPECT_EQ(hero(), (Cell{4, 1})) << "the third step has begun";
    go({2, 2});
    EXPECT_EQ(hero(), (Cell{2, 2}));
}

TEST_F(Walking, ThePointerOffersToUseOnlyWhatTheHeroCanReach) {
    sketch(kHome, {"", "#...._", "#####.", "#..#_.", "#..##."}, "push0 4,3");
    enter({1, 1});
    // Plain ground looks walkable even in the closed room around 1,3 and 2,4, which the hero
    // cannot get into. The block at 4,3 is offered for use because he can come round to 5,3 beside
    // it by column 5.
    const std::pair<Cell, PointerLook> looks[] = {
        {{3, 1}, PointerLook::WALK},    {{5, 1}, PointerLook::WALK}, {{5, 4}, PointerLook::WALK},
        {{1, 3}, PointerLook::WALK},    {{2, 4}, PointerLook::WALK}, {{4, 3}, PointerLook::USE},
        {{0, 1}, PointerLook::BLOCKED},
    };
    for (const auto& [cell, look] : looks) EXPECT_EQ(screen().lookAt(cell), look) << cell.x << ',' << cell.y;
}

TEST_F(Walking, CrossesAnEdgeAutosavesAndLeavesAPendingOneShut) {
    sketch(kHome, {"", "...................."});
    sketch(kEast, {"", "...."}, "", [] { setArea(WILD_TROPICS); });
    // Foe 0 is marked to come back and foe 1 is done for good. The screen to the east sets another
    // area in its script, so crossing to it must drop the first mark and keep the second.
    Maps::foeData[kHome] = {{0, Maps::kRespawns}, {1, Maps::kDone}};
    enter({2, 1});
    // No screen is drawn to the west, so the hero walks up to column 0 and stays on this map.
    go({0, 1});
    EXPECT_EQ(mapNo, kHome);
    EXPECT_EQ(hero(), (Cell{0, 1}));

    SaveData::playTime = 500;
    Flags::soundFlag = "drill";
    // Reaching the last column, 19, crosses the edge, and the hero comes in at column 0 of the
    // same row on the next screen.
    go({19, 1});
    EXPECT_EQ(mapNo, kEast);
    EXPECT_EQ(hero(), (Cell{0, 1}));
    EXPECT_EQ(screen().busy, 0);
    EXPECT_TRUE(Maps::wasVisited({2, 5}));
    EXPECT_TRUE(heard("drill"));
    EXPECT_TRUE(SaveSlots::at(SaveSlots::kAutosave));
    EXPECT_EQ(Maps::foeData[kHome], (std::map<int, int>{{1, Maps::kDone}})) << "a new area brings foes back";
}

TEST_F(Walking, TheMazeMovesItsRoomAndTheSeaItsCurrents) {
    sketch(World::kMaze, {"", "...................."});
    MX = 0;
    enter({1, 1}, World::kMaze);
    // Going out at column 0 brings the hero in at the opposite side, column 19, with the row kept.
    go({0, 1});
    EXPECT_EQ(MX, 8);
    EXPECT_EQ(hero(), (Cell{19, 1}));
    for (auto [from, edge, to] :
         {std::tuple{304, Dir::RIGHT, 302}, {300, Dir::LEFT, 300}, {147, Dir::UP, 148}, {146, Dir::UP, 146}}) {
        // placeBeyond works on places and not on map numbers, so each number is turned into a
        // place and the result back again. Two of the four cases, 300 to the left and 146 upwards,
        // lead back into themselves.
        EXPECT_EQ(World::mapAt(World::placeBeyond(*World::placeOf(from), edge)), to);
    }
}

TEST_F(Walking, TheNextScreensGroundIsPaintedWhileTheLastFadesOut) {
    sketch(kHome, {"", "....................", "#.#####..#####....##", "#.#####..#####....##"});
    sketch(kEast, {"", "....", "#..###.##", "#..###.##"});
    // The cache is asked for the floor's picture at the exact scale of a 1280 by 720 view; a
    // raster made at another scale does not count as ready.
    const auto groundReady = [] {
        const Matrix m = fitView(stage().visibleArea(), 1280, 720) * screen().floorLayer().stageMatrix();
        return rasterCache().exactly(*screen().floorLayer().picture, {m.a, m.d}, false) != nullptr;
    };
    // The ways are taken in turn, each from where the last one ended: home to east by the edge,
    // east to home by a door, then home to home. The floor's picture is the same object again in
    // the last alone, where the screen is entered anew from the same layout.
    const struct {
        std::string_view way;
        std::optional<DoorLink> door;  // or the right edge
        int map;
        bool sameGround;
    } ways[] = {
        {"by the edge", std::nullopt, kEast, false},
        {"by a door", DoorLink{kHome, {2, 1}}, kHome, false},
        {"by a door to the same screen", DoorLink{kHome, {3, 1}}, kHome, true},
    };
    enter({17, 1});
    session.draw();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Even a door to the same screen builds a new Maps object, so the change is told by the
        // object's address and not by mapNo.
        const Maps* before = &screen();
        const PicturePtr ground = screen().floorLayer().picture;
        stage().run([&] { way.door ? screen().takeDoor(*way.door) : screen().select({19, 1}); });
        for (int frame = 0; &screen() == before; ++frame) {
            ASSERT_LT(frame, 60) << "the screen stays";
            session.draw();
            session.step();
        }
        EXPECT_EQ(mapNo, way.map);
        EXPECT_EQ(screen().floorLayer().picture == ground, way.sameGround);
        // The loop ends on a step, before the new screen has been drawn once, so a raster found
        // here must have been painted while the old screen was still showing. Another draw ahead
        // of this check would make it prove nothing.
        EXPECT_TRUE(groundReady()) << "nothing is left to paint";
        rest();
        session.draw();
    }
}

TEST_F(Walking, TheBattlesBackdropAndThePartysFacesArePaintedWhileTheShuttersClose) {
    sketch(kHome, {"", "#......."});
    constexpr int kMarker = 9;
    enter({1, 1});
    rest();
    // The battle is put in the table under a number that no foe on this screen uses, so it begins
    // through startBattle alone and not by walking.
    MapData::battles[kMarker] = {.formation = "pier1", .background = Backgrounds::ICE_TEMPLE};
    session.draw();
    const Matrix m = fitView(stage().visibleArea(), 1280, 720) * screen().floorLayer().stageMatrix();
    const PicturePtr backdrop = picture(Backgrounds::pictureName(Backgrounds::ICE_TEMPLE));
    const auto backdropReady = [&] { return rasterCache().exactly(*backdrop, {m.a, m.d}, false) != nullptr; };
    // If the backdrop were in the cache already, the check after the shutters would pass without
    // any painting in between.
    ASSERT_FALSE(backdropReady()) << "painted before the battle was asked for";
    bool begun = false;
    stage().run([&] { begun = screen().startBattle(kMarker); });
    ASSERT_TRUE(begun);
    // Each frame is drawn and then stepped, and the loop leaves as soon as the mode turns to
    // BATTLE, before that first battle frame is drawn. The limit of 300 turns a battle that never
    // begins into a failure instead of an endless loop.
    for (int frame = 0; Game::mode != Game::BATTLE; ++frame) {
        ASSERT_LT(frame, 300) << "the battle does not begin";
        session.draw();
        session.step();
    }
    EXPECT_TRUE(backdropReady()) << "the battle's first frame would paint it";
    ASSERT_FALSE(Game::party.empty());
    for (int seat = 0; seat < std::ssize(Game::party); ++seat) {
        // Seats below kActiveRows show the face at the active size and those after them at the
        // standby size, so the raster that must be ready differs by seat.
        const double size = seat < PlayerBars::kActiveRows ? PlayerBars::kActiveFaceSize : PlayerBars::kStandbyFaceSize;
        const PicturePtr face = PartyFace::pictureOf(Game::party[seat]->playerNo, size);
        ASSERT_TRUE(face);
        const double scale = PartyFace::pictureScale(size);
        // The face has a scale of its own on top of the view's, and the cache is asked for the
        // product of the two.
        EXPECT_TRUE(rasterCache().exactly(*face, {m.a * scale, m.d * scale}, false)) << "the face in seat " << seat;
    }
    stage().run(Game::endBattle);
    rest();
}

TEST_F(Walking, ADoorInMidPathIsTakenAndOneWithoutALinkIsFloor) {
    // Two doors are placed but link 0 is the only one given. Door 1 at 2,1 is therefore stood on
    // like floor, while the walk to 7,1 is cut short at door 0 in column 4 and goes on in map 150.
    sketch(kHome, {"", "#......."}, "door1 2,1; door0 4,1", [] { doorLinks = {{0, {150, {3, 1}, 3, "ladder"}}}; });
    sketch(150, {"", "#...."});
    enter({1, 1});
    go({2, 1});
    EXPECT_EQ(hero(), (Cell{2, 1}));
    go({7, 1});
    EXPECT_EQ(mapNo, 150);
    EXPECT_EQ(hero(), (Cell{3, 1}));
    // He was walking right when he met the door, so facing down comes from the arrival and not
    // from the walk.
    EXPECT_EQ(screen().player->facing, Dir::DOWN);
    EXPECT_TRUE(heard("ladder"));
    EXPECT_EQ(screen().busy, 0);
}

TEST_F(Walking, TakesTheDoorLinksThatTheLayoutNamesAndLetsTheScriptChangeThem) {
    // The layout's links are in place before the script runs, which is why the script can replace
    // one by its number and leave the other. A link that names no fade or sound gets 1 and "door".
    sketch(kHome, {"", "#......."}, "door0 4,1 to=150:3,1 fade=3 sound=ladder; door1 6,1 to=150:2,1", [] {
        if (isSet(Flags::TANK_DEFEATED)) doorLinks[1] = {kEast, {1, 1}, 2, "none"};
    });
    sketch(150, {"", "#...."}, "door0 4,1");
    enter({1, 1});
    ASSERT_EQ(doorLinks.size(), 2U);
    EXPECT_EQ(doorLinks.at(0).map, 150);
    EXPECT_EQ(doorLinks.at(0).cell, (Cell{3, 1}));
    EXPECT_EQ(doorLinks.at(0).fade, 3);
    EXPECT_EQ(doorLinks.at(0).sound, "ladder");
    EXPECT_EQ(doorLinks.at(1).fade, 1);
    EXPECT_EQ(doorLinks.at(1).sound, "door");
    go({4, 1});
    EXPECT_EQ(mapNo, 150);
    EXPECT_EQ(doorLinks.size(), 2U) << "a screen whose layout and script name no link keeps the last one's";
    // The flag has no effect on links already set; entering the screen again runs the script,
    // which now sends door 1 to the east, while door 0 keeps the link from the layout.
    Flags::TANK_DEFEATED.quantity = 1;
    enter({1, 1}, kHome);
    EXPECT_EQ(doorLinks.at(1).map, kEast);
    EXPECT_EQ(doorLinks.at(0).map, 150);
}

TEST_F(Walking, FillsTheChestsAsTheLayoutSaysUnlessTheScriptFillsThemOtherwise) {
    sketch(kHome, {"", "#......."}, "chest1 3,1 holds=herb*2,luckyclover; chest2 5,1 holds=beer", [] {
        if (isSet(Items::shovel)) initChest(2, {Items::wood});
    });
    const auto contents = [](std::string_view chest) {
        std::vector<std::pair<std::string, int>> held;
        // The cast is to a reference, so a name that is not a chest throws instead of giving null.
        // The key is taken from the item, or from the equip where there is no item, so the helper
        // suits chests that hold these two kinds.
        for (const Thing& thing : dynamic_cast<Chest&>(*screen().object(chest)).contents)
            held.emplace_back(thing.item ? thing.item->key : thing.equip->key, thing.count);
        return held;
    };
    enter({1, 1});
    EXPECT_EQ(contents("chest1"), (std::vector<std::pair<std::string, int>>{{"herb", 2}, {"luckyclover", 1}}));
    EXPECT_EQ(contents("chest2"), (std::vector<std::pair<std::string, int>>{{"beer", 1}}));
    Items::shovel.quantity = 1;
    // Entering again fills the chests anew from the layout and then runs the script. With the
    // shovel owned, initChest replaces the beer with wood and does not add to it.
    enter({1, 1});
    EXPECT_EQ(contents("chest2"), (std::vector<std::pair<std::string, int>>{{"wood", 1}}));
}

TEST_F(Walking, SeatsTheBattlesThatTheLayoutGivesAndLetsTheScriptChangeThem) {
    // The battles line sets the background and music for the whole screen, and a foe line
    // overrides what it names: foe 0 keeps the desert, foe 1 takes the jungle. A foe line seats a
    // battle if it gives a formation, which also serves as the alternative unless altFormation
    // names another.
    sketch(kHome, {"", "#......."},
           "battles background=desert music=NymphisFae; "
           "foe0 3,1 formation=road2 icon=BushGreen respawn weather=FOG; "
           "foe1 5,1 formation=lirien altIcon=GloopFab background=jungle event=LIRIEN_BATTLE altFormation=road3; "
           "foe2 6,1 hidden",
           [] {
               // The script changes one field of a battle that the layout has already seated, so
               // the formation and the rest of that row stay as they were.
               if (isSet(Items::shovel)) battles[1].music = BGM::BLOSSOM;
           });
    enter({1, 1});
    const MapBattle& road = battles.at(0);
    EXPECT_EQ(road.formation, "road2");
    EXPECT_EQ(road.altIcon, "BushGreen") << "the usual icon serves where the line names no other";
    EXPECT_EQ(road.altFormation, "road2");
    EXPECT_EQ(road.background, Backgrounds::DESERT);
    EXPECT_EQ(road.music, "NymphisFae");
    EXPECT_TRUE(road.respawn);
    EXPECT_EQ(road.weather, &Weather::FOG);
    EXPECT_EQ(road.altWeather, nullptr);
    const MapBattle& lirien = battles.at(1);
    EXPECT_EQ(lirien.icon, "");
    EXPECT_EQ(lirien.altIcon, "GloopFab");
    EXPECT_EQ(lirien.altFormation, "road3");
    EXPECT_EQ(lirien.background, Backgrounds::JUNGLE);
    EXPECT_EQ(lirien.event, Flags::LIRIEN_BATTLE);
    EXPECT_FALSE(lirien.respawn);
    EXPECT_EQ(lirien.music, "NymphisFae") << "a row that names no music takes the screen's";
    EXPECT_FALSE(battles.contains(2)) << "a foe line without a row leaves the battle to the script";
    Items::shovel.quantity = 1;
    enter({1, 1});
    EXPECT_EQ(battles.at(1).music, "Blossom");
    EXPECT_EQ(battles.at(1).formation, "lirien");
}

TEST_F(Walking, AClickOnTheTopOfATallThingUsesItButABlockLeavesTheCellAboveItToWalkTo) {
    sketch(
        kHome, {"", "#.........", "#.........", "#.........", "#........."},
        "sign0 3,3 look=none; special0 lectern 3,3; door0 7,3 look=ladder-up; push0 5,3",
        [] {
            initSign(0, "dravikConsole");
            doorLinks = {{0, {150, {3, 1}, 1, "ladder"}}};
        },
        "library");
    sketch(150, {"", "#...."});
    enter({1, 4});
    // Just inside the top of a drawing, which lies in the cell above the thing.
    const auto topOf = [](const Clip& drawing, Cell thing) {
        const Point top{screen().localToGlobal({thing.footX(), 0}).x, drawing.stageBounds().y + 4};
        EXPECT_LT(top.y, screen().localToGlobal({0, thing.y * 1.0 * kCellHeight}).y) << "it must reach above its cell";
        return top;
    };
    const Point lectern = topOf(*screen().specials(0).at(0), {3, 3});
    const Point ladder = topOf(*screen().object("door0"), {7, 3});
    const Point block = topOf(*screen().object("push0"), {5, 3});
    session.click(lectern);
    rest();
    EXPECT_EQ(hero(), (Cell{3, 4})) << "read from below";
    EXPECT_EQ(readAll(), SetStrings::getDialogue("dravikConsole"));
    // The same kind of click means something else on a block: it goes to the cell above, 5,2,
    // whereas the lectern and the ladder are used.
    session.click(block);
    rest();
    EXPECT_EQ(hero(), (Cell{5, 2})) << "the hero must be able to stand above a block to push it down";
    session.click(ladder);
    rest();
    EXPECT_EQ(mapNo, 150);
}

// A keeper with no name of her own stands behind her counter like furniture: a click on her is a click on the counter.
TEST_F(Walking, TheGeneralStoresKeeperIsServedAcrossHerCounterAndNotStoodIn) {
    // This runs on the shop's real layout and not on a sketch, so moving the furniture of screen
    // 177 can break it. A click on the keeper at 2,4 must leave the hero at 2,6, facing up to the
    // cell between them.
    useRealScreens({177});
    enter({9, 9}, 177);
    while (hub().textbox) readAll();
    go({2, 4});
    EXPECT_EQ(hero(), (Cell{2, 6}));
    EXPECT_EQ(screen().player->facing, Dir::UP);
}

TEST_F(Walking, ABarricadeSaysOncePerClickThatTheWayOnIsNotOpen) {
    // The door has no link and there is no screen to the west: both are barricaded.
    sketch(kHome, {"", "........"}, "door0 4,1");
    enter({2, 1});
    // The splash is looked up afresh each time, because it goes away by itself; once it is gone
    // the answer is an empty text.
    const auto said = [&]() -> std::string {
        const Ref<TextField> words = session.find("splash/words").as<TextField>();
        return words ? words->text : "";
    };
    const std::string closed = "The way on is not open yet";
    // 200 ticks outlast the splash, so what is said after settling can come only from a new try.
    const auto settle = [&] { session.step(200); };

    go({6, 1});
    EXPECT_EQ(said(), "") << "passing over a closed door on the way is no try";
    for (Cell barricade : {Cell{4, 1}, Cell{0, 1}}) {
        SCOPED_TRACE(testing::PrintToString(barricade));
        go(barricade);
        EXPECT_EQ(hero(), barricade);
        EXPECT_EQ(said(), closed);
        settle();
        EXPECT_EQ(said(), "") << "standing there says it only once";
        // The hero already stands on the barricade, so this click involves no walking and must
        // still count as a try.
        go(barricade);
        EXPECT_EQ(said(), closed) << "a click on it again is another try";
        settle();
    }
    go({2, 1});
    EXPECT_EQ(said(), "");
}

TEST_F(Walking, TeleportersAndWarpCatsCarryTheHero) {
    sketch(kHome, {"", "#..#...", "#..#..."}, "teleporter3 2,1; destination3 4,1; cat1 6,1; cat2 6,2");
    // The hub's gate is a door in the look of a warp gate. It needs both a link and setDoors to
    // open it before the hero can walk through and back home.
    sketch(World::kWarpHub, {"", "", "", "", "#........", "#........"}, "gate0 2,5 look=super", [] {
        doorLinks = {{0, {kHome, {1, 2}, 2, "none"}}};
        setDoors(true, {0});
    });
    // Cat 1 is unlocked before the screen is entered. Cat 2 has no such entry, and its cell is
    // therefore a wall.
    Maps::warpData[1] = true;
    enter({1, 1});
    EXPECT_EQ(at({6, 2}), Tile::WALL) << "a locked cat";
    // The teleporter and its destination are paired by their number, 3, and the hero is carried
    // from 2,1 to 4,1 on the same screen.
    go({2, 1});
    EXPECT_EQ(hero(), (Cell{4, 1}));
    go({6, 1});
    EXPECT_EQ(mapNo, World::kWarpHub);
    EXPECT_EQ(hero(), (Cell{6, 5}));
    go({2, 5});
    EXPECT_EQ(mapNo, kHome);
    EXPECT_EQ(hero(), (Cell{1, 2}));
    EXPECT_EQ(screen().busy, 0);
}

TEST_F(Walking, ForcedStepsEndWhereTheGroundLetsGo) {
    // Each ride starts with a click on column 2, and stopsAt is where the ground lets go. Ice in
    // columns 2 to 4 carries the hero to 5, the first cell without it, while spikes hold him at 2.
    // A boost carries him over plain floor too, until a wall, the border, ground that does not
    // carry it, or a magnet when he wears the boots for it.
    const struct {
        const char* what;
        std::string_view row;
        Item* boots;
        int stopsAt;
    } rides[] = {
        {"ice", "#.///..", nullptr, 5},
        {"ice with spikes", "#.///..", &Items::spikedboots, 2},
        {"ice up to the border", "#.//////////////////", nullptr, 19},
        {"a boost up to a wall", "#.>..M..", nullptr, 7},
        {"a boost and a magnet", "#.>..M..", &Items::magneticboots, 5},
        {"a boost onto ground that does not carry it", "#.>.._..", nullptr, 5},
        {"a boost up to the border", "#.>.................", nullptr, 19},
        {"rapids, even without a raft", "#HEEEH.", nullptr, 5},
    };
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.what);
        sketch(kHome, {"", ride.row});
        if (ride.boots) ride.boots->quantity = 1;
        enter({1, 1});
        go({2, 1});
        EXPECT_EQ(hero(), (Cell{ride.stopsAt, 1}));
        EXPECT_TRUE(screen().canSaveHere());
        // Boots are a shared global, so they are taken off again, or the next ride would be made
        // in them.
        if (ride.boots) ride.boots->quantity = 0;
    }
}

TEST_F(Walking, BootsOpenGroundAndLavaCostsAFiftieth) {
    sketch(kHome, {"", "#.L@%."});
    enter({1, 1});
    int reach = 1;
    // Each ground is tried twice, first without its boots, when the hero must stay where he is,
    // and then with them. The lava is left untrodden here, since the step onto it is measured
    // below.
    for (Item* boots : {&Items::leafyboots, &Items::wingedboots, &Items::thermalboots}) {
        go({reach + 1, 1});
        EXPECT_EQ(hero().x, reach) << boots->key;
        boots->quantity = 1;
        if (boots != &Items::thermalboots) go({++reach, 1});
    }
    EXPECT_TRUE(heard("lily") && heard("cloud"));
    Player& walker = *Players::player4;
    walker.maxHP = 120;
    press({4, 1});
    // The walker's health is put back to 100 on every tick until the lava is heard, so healing
    // cannot blur the result. The sound is tested first, which leaves the loss in place once it
    // has come. A fiftieth of 120 is 2.4, and 3 are taken: 97 remain.
    ASSERT_TRUE(session.stepUntil([&] { return heard("lava") || (walker.realHP = 100, false); }, 10));
    EXPECT_EQ(walker.realHP, 97);
}

TEST_F(Walking, TheRaftIsBoardedAtAPierAndKeptAcrossScreensAndSaves) {
    sketch(kHome, {"", "~~~H.", "~~~~."}, "chest0 0,2", [] { initChest(0, {Items::wood}); });
    sketch(kWest, {"", "#################~~~"});
    enter({4, 1});
    // Without the raft the water is closed even by way of the pier at 3,1, and the hero does not
    // move at all.
    go({1, 1});
    EXPECT_EQ(hero(), (Cell{4, 1}));
    Items::raft.quantity = 1;
    go({1, 2});
    go({0, 2});
    EXPECT_EQ(Items::wood.quantity, 0) << "nothing is used from the raft";
    go({0, 1});
    EXPECT_EQ(mapNo, kWest);
    // The hero is afloat on the western screen when the game is saved, and loading must put him
    // back on the water as a rafter, not on the nearest floor.
    saveAndLoad();
    EXPECT_TRUE(MapPlayer::watered);
    go({19, 1});
    // The water at 3,2 lies right beside 4,2, but floor cannot be stepped onto from water, so the
    // way leads by the pier at 3,1, and there the raft is left.
    go({4, 2});
    EXPECT_FALSE(MapPlayer::watered);
}

TEST_F(Walking, AHeroUnderAWallOrOffTheGridCanWalkOn) {
    // The hero is set down on the very cell of the spikes and must be able to walk off it.
    sketch(kHome, {"", "#...", "", "", "", "", "", "", "", "#############..."}, "spikes0 1,1; push0 3,1");
    enter({1, 1});
    go({2, 1});
    EXPECT_EQ(hero(), (Cell{2, 1}));
    // A saved position off the grid is not used for the block, which returns to the layout's own
    // cell, 3,1.
    Maps::blockDataLoad[0] = {40, -2};
    enter({77, 3});
    EXPECT_EQ(hero(), (Cell{14, 9}));
    EXPECT_EQ(at({3, 1}), Tile::PUSH_BLOCK);
}

TEST_F(Walking, AHeroLoadedWhereHeCannotStandIsPutOnTheNearestFloor) {
    // The floor at 12,8 is a pocket in the rock, nearest to the cell that stands in for one off the grid.
    sketch(kHome, {"", "", "", "....", "..~~~", "", "", "", "############.#"}, "chest0 0,3",
           [] { initChest(0, {Items::wood}); });
    // Water without a raft counts as no place to stand, so 4,4 gives 3,3. From 0,0 the cell
    // straight below, 0,3, is taken by the chest, and the hero lands beside it. The pocket at 12,8
    // is only 4 cells from 10,10 and 3,3 is 14, yet the pocket, with no way out, is not chosen.
    for (const auto& [loaded, put] : {std::pair{Cell{4, 4}, Cell{3, 3}},
                                      {Cell{0, 0}, Cell{1, 3}},
                                      {Cell{10, 10}, Cell{3, 3}},
                                      {Cell{77, 3}, Cell{3, 3}},
                                      {Cell{2, 3}, Cell{2, 3}}}) {
        enter(loaded);
        EXPECT_EQ(hero(), put) << "loaded on " << loaded.x << ',' << loaded.y;
    }
    Items::raft.quantity = 1;
    enter({4, 4});
    EXPECT_EQ(hero(), (Cell{4, 4})) << "afloat, as he was saved";
}

TEST_F(Walking, AGameSavedOnADoorOrATriggerGoesOnThroughIt) {
    // The door's link leads to 2,1 on the same screen, so a hero loaded on 1,1 shows by his cell
    // alone whether he went through. The foe at 3,1 is hidden, and loading on it must still start
    // its battle.
    sketch(kHome, {"", "#..."}, "door0 1,1; foe0 3,1 hidden", [] {
        doorLinks = {{0, {kHome, {2, 1}}}};
        battles[0] = {.formation = "pier1", .background = Backgrounds::JUNGLE};
    });
    enter({1, 1});
    rest();
    EXPECT_EQ(hero(), (Cell{2, 1}));
    enter({3, 1});
    EXPECT_EQ(Game::mode, Game::BATTLE);
}

TEST_F(Walking, TheLivingHealEverySecondAndTheBunnyRaisesTheDead) {
    sketch(kHome, {"", "#..."}, "bunny0 3,1");
    enter({1, 1});
    Player &living = *Players::player1, &fallen = *Players::player2;
    living.realHP = 1;
    fallen.dead = true;
    session.step(2 * kTicksPerSecond);
    // Each second heals a fifteenth of the maximum, and adding 14 before the whole-number division
    // rounds it up: a maximum of 120 gives 8, one of 121 gives 9. The fallen player gets nothing
    // in the same two seconds.
    EXPECT_EQ(living.realHP, 1 + 2 * ((living.maxHP + 14) / 15));
    EXPECT_EQ(fallen.realHP, 0);
    go({3, 1});
    session.step(60);
    // The bunny speaks a single page, and the screen must not stay busy once it is read.
    EXPECT_EQ(readAll().size(), 1u);
    EXPECT_FALSE(fallen.dead);
    EXPECT_EQ(fallen.realHP, fallen.maxHP);
    EXPECT_EQ(screen().busy, 0);
}

TEST_F(Walking, ImpatientClickingNeverFreezesTheHero) {
    const auto script = [] {
        initSwitch(0, 2);
        initPed(0, 36, Items::coffee, true);
        initChest(0, {Items::wood});
        initSign(0, "dravikPC");
        initNPC(0, NPCs::molly);
        initScenes({0}, "hiddenRoom", 0);
        hideChest(0);
        setDarkLevel(1);
        onSuccess([] { dropChest(0); });
        onSwitch([] {
            setSpikes(switchOn(2), {0});
            setDoors(switchOn(36), {0});
        });
        // The sum of both map numbers less the current one is the other map, so one script serves
        // both screens and their doors lead back and forth.
        doorLinks = {{0, {kHome + kEast - mapNo, {9, 5}, 2}}};
    };
    for (int map : {kHome, kEast}) {
        sketch(map,
               {"", "....................", "..//..>..v..**..__O.", "..//.....M..**..___.", "....................",
                ".H~EH...............", "...................."},
               "switch0 5,1; ped0 7,4; chest0 11,4; sign0 13,5; npc0 15,6; scene0 6,6; torch0 8,6; spikes0 10,1; gate0 "
               "12,6;"
               "door0 10,6; push0 16,2; push1 17,3 ice; dirt0 1,3; bunny0 18,6; teleporter0 3,6; destination0 14,1; "
               "animal0 7,3",
               script);
    }
    // With these three owned, the torch, the dirt and the water can come into play and more kinds
    // of action get interrupted.
    Items::candle.quantity = Items::shovel.quantity = Items::raft.quantity = 1;
    enter({9, 5});
    // The seed is fixed, so a run draws the same series of clicks and a burst named in a failure
    // can be reached again.
    Random random(3);
    for (int burst = 0; burst < 150; ++burst) {
        for (int click = 0; click < 12; ++click) {
            press({random.below(20), 1 + random.below(6)});
            // A wait of 0 to 24 ticks against six a step lets clicks fall in the middle of steps,
            // slides and fades, or several on one tick.
            session.step(random.below(25));
            if (random.below(10) == 0) session.rightClick();
            if (random.below(10) == 0) stage().run([] { screen().player->skin(); });
        }
        // An open text can hold the hero up, and closing it can set something going again, so
        // there is a rest on either side of the reading. Only then must the screen and the player
        // both be free.
        rest();
        readAll();
        rest();
        ASSERT_TRUE(screen().busy == 0 && !screen().player->busy && hero().onGrid()) << "burst " << burst;
    }
    // A hero who stood still through all 1800 clicks would pass every check above; the count of
    // steps rules that out.
    EXPECT_GT(SaveData::stepsWalked, 2000);
}

TEST_F(Walking, AStalledTransitionIsLoggedAndCarriedOn) {
    sketch(kHome, {"", "#..."});
    enter({1, 1});
    // Map 150 is not sketched, so the door leads to a screen that cannot be built. One fault must
    // be logged, and the hero must be free to walk on where he was.
    stage().run([] { screen().takeDoor({150, {1, 1}}); });
    rest();
    EXPECT_EQ(takeFaults().size(), 1u) << "map 150 has no layout here";
    go({3, 1});
    EXPECT_EQ(hero(), (Cell{3, 1}));
}

}  // namespace
}  // namespace vm
