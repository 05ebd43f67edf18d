/*
 * Plays small hand-drawn rooms through a running game session and checks how the things standing
 * in them answer to clicks, walking, doors and loading. A test sketches the rows of a room and a
 * list of its objects, often with a callback that fills in their records, then enters at a cell,
 * acts as a player would and reads back tiles, item counts or drawn bounds. Cells are written
 * column first and both counts start at zero, so the empty first string is row 0 and the "#"
 * opening the later ones is column 0. Item counts, flags and battle records are shared state
 * outside the room, so a value set there is what the next click or entry finds.
 */
#include "fixture_world.h"
#include "items/equips.h"
#include "overworld/objects/map_sprite.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/treasure.h"
#include "render/compositor.h"
#include "runtime/rehearsal.h"
#include "runtime/stage.h"

namespace vm {
namespace {

using namespace MapData;

// TEST_F derives each test from this class, so a protected helper is within reach of the test
// bodies. The chest and key block tests share it to interrupt a thing halfway.
class Objects : public Walking {
protected:
    // Presses on something and leaves the screen as soon as the hero can, before the thing has finished.
    void useAndRun(Cell cell) {
        press(cell);
        // The wait is on the player's own busy flag, not on the screen's busy count. Waiting until
        // the thing itself was done would leave nothing to interrupt.
        session.stepUntil([] { return !screen().player->busy; });
        // The door leads to the same room and to the cell he already stands on, so the cells a
        // test names afterwards still mean the same places.
        stage().run([] { screen().takeDoor({kHome, hero()}); });
        rest();
    }
};

TEST_F(Objects, AChestGivesItsFirstThreeThingsOnceEvenIfTheHeroRuns) {
    sketch(kHome, {"", "#...", "#..."}, "chest1 2,1; chest5 3,2 secret", [] {
        // The record holds four entries, and the checks below expect the first three: two pieces
        // of wood, the inferno and card3, which ends at one although four are asked for. The iron
        // in fourth place has to stay at zero.
        initChest(1, {{Items::wood, 2}, {Cards::card3, 4}, Equips::inferno, Items::iron});
        initChest(5, {Items::wool});
    });
    Options::treasureFinder = true;
    enter({1, 1});
    // Both chests count as treasures on entry, the secret one included. The count falls to zero
    // once the two are opened.
    EXPECT_EQ(Maps::treasures, 2);
    EXPECT_TRUE(heard("treasure"));
    useAndRun({2, 1});
    go({3, 2});
    // The checks begin by clicking the opened chest again, so a chest that paid out twice would
    // show as four pieces of wood instead of two.
    expectToLast([&] {
        go({2, 1});
        EXPECT_EQ(at({2, 1}), Tile::WALL);
        EXPECT_EQ(std::tuple(Items::wood.quantity, Cards::card3.quantity, Equips::inferno.owned, Items::iron.quantity),
                  std::tuple(2, 1, true, 0));
        // The two chests are tallied apart: the plain one raises chestsOpened and the secret one
        // secretsFound, so each stands at one rather than chestsOpened at two.
        EXPECT_EQ(std::tuple(SaveData::chestsOpened, SaveData::secretsFound, Maps::treasures), std::tuple(1, 1, 0));
    });
}

TEST_F(Objects, EachObstacleWantsItsToolAndStaysCleared) {
    // Each tool is paired with the column of the obstacle it clears. The shovel appears twice
    // because it serves both the dirt in column 3 and the snow in column 4.
    const std::pair<Item*, int> tools[] = {{&Items::hammer, 1}, {&Items::bighammer, 2}, {&Items::shovel, 3},
                                           {&Items::shovel, 4}, {&Items::axe, 5},       {&Items::stepladder, 6}};
    sketch(kHome, {"", "#.......", "#......."},
           "rock0 1,1; crystal1 2,1; dirt2 3,1; snow0 4,1; tree3 5,1; ladder0 6,1; tree4 7,1");
    enter({1, 2});
    for (auto [tool, column] : tools) {
        // The first click comes with no tool in hand and must change nothing. Without it, an
        // obstacle that gave way to bare hands would pass the test.
        go({column, 1});
        EXPECT_NE(at({column, 1}), Tile::FLOOR) << column;
        tool->quantity = 1;
        go({column, 1});
        // Taking the tool away again means the next obstacle is first tried with none of the
        // listed tools, so an earlier one can't be what clears it.
        tool->quantity = 0;
    }
    expectToLast([&] {
        for (auto [tool, column] : tools) EXPECT_EQ(at({column, 1}), Tile::FLOOR) << column;
        // No click goes to tree4 in column 7, so it shows that clearing its neighbours leaves an
        // untouched obstacle standing.
        EXPECT_EQ(at({7, 1}), Tile::TREE);
    });
}

TEST_F(Objects, AKeyBlockIsOpenFromTheMomentItsKeyIsSpent) {
    sketch(kHome, {"", "#..."}, "key2 2,1", [] { initKey(2, Items::coralkey); });
    // A gold key is the wrong key for a block that wants a coral one. Holding it shows that the
    // block looks for its own key and not for just any.
    Items::goldkey.quantity = 1;
    enter({1, 1});
    go({2, 1});
    EXPECT_EQ(at({2, 1}), Tile::KEY_BLOCK);
    EXPECT_TRUE(heard("locked"));
    // Two keys are given so that the count tells the cases apart: one left means a single key was
    // spent, two would mean none, and zero that the key was charged twice.
    Items::coralkey.quantity = 2;
    useAndRun({2, 1});
    expectToLast([] {
        EXPECT_EQ(at({2, 1}), Tile::FLOOR);
        EXPECT_EQ(Items::coralkey.quantity, 1);
    });
}

TEST_F(Objects, BlocksOnTheirGoalsDropTheChestAndStayThere) {
    sketch(kHome, {"", "#..O..", "#..__O_#", "#....."}, "push0 2,1; push14 2,2 ice; rock0 6,2; chest0 5,3", [] {
        initChest(0, {Items::wood});
        hideChest(0);
        // The chest starts hidden and is dropped by the success script, so the tile at (5, 3)
        // tells whether the puzzle counts as solved.
        onSuccess([] { dropChest(0); });
    });
    enter({1, 1});
    // The hero stands at (1, 1), so this pushes block 0 to the right, from (2, 1) onto the goal at
    // (3, 1). One goal of two is filled, which is why the chest's cell must still be floor below.
    go({2, 1});
    go({1, 2});
    EXPECT_EQ(at({5, 3}), Tile::FLOOR);
    // The ice block starts at (2, 2) and slides past columns 3 and 4 to the goal in column 5,
    // where the rock in column 6 stops it. An ordinary push would carry it one cell.
    go({2, 2});
    expectToLast([&] {
        EXPECT_EQ(at({5, 2}), Tile::ICE_BLOCK);
        EXPECT_EQ(at({5, 3}), Tile::CHEST);
        // From (4, 1) the hero is on the far side of block 0, so clicking it would push it left,
        // off its goal and towards the cell it came from.
        go({4, 1});
        go({3, 1});
        EXPECT_EQ(at({3, 1}), Tile::PUSH_BLOCK) << "it has no way back";
    });
}

TEST_F(Objects, APushCrossesOneCellInTenEqualMoves) {
    sketch(kHome, {"", "#.._."}, "push0 2,1");
    enter({1, 1});
    const Pushblock& block = *screen().objectsOf<Pushblock>().at(0);
    // The start is read before the press, because the block may already have moved by the time
    // press returns. Read later, the whole distance would come out short and a tenth of it would
    // match no move.
    const double from = block.x;
    press({2, 1});
    std::vector<double> moves;
    // The loop runs on until a move has been seen and the screen is no longer busy. The limit of
    // 200 frames keeps a block that never moves from hanging the test, and the assertion after the
    // loop then reports it.
    for (int frame = 0; frame < 200 && (moves.empty() || screen().busy > 0); ++frame) {
        const double last = block.x;
        session.step();
        // Frames in which the block stands still are left out, so a pause before or after the push
        // does not count as a move of zero.
        if (block.x != last) moves.push_back(block.x - last);
    }
    // The click itself takes a frame or two, so the first moves may pass unseen; every one is a tenth of the way.
    ASSERT_FALSE(moves.empty());
    for (const double move : moves) EXPECT_NEAR(move, (block.x - from) / 10, 1e-9);
    EXPECT_EQ(block.cell, (Cell{3, 1}));
}

TEST_F(Objects, AShapedBlockNeedsRoomForEveryCellAndOnlyASaveKeepsItMoved) {
    // The skin makes block 0 cover more than one cell, so the cell that blockCells reports is not
    // the only one that needs room. After the push it reads (3, 1), and the tile at (4, 2) belongs
    // to the block as well.
    sketch(kHome, {"", "#..._.", "#..._.", "#.___."}, "push0 2,1", [] { skinBlocks({{0, 13}}); });
    enter({1, 1});
    go({2, 1});
    EXPECT_EQ(screen().blockCells().at(0), (Cell{3, 1}));
    // One more step to the right would carry the part on (4, 2) to (5, 2), which is drawn as "."
    // and not "_", so the block has to stay where it is.
    go({3, 1});
    EXPECT_EQ(screen().blockCells().at(0), (Cell{3, 1})) << "plain floor is no push space";
    saveAndLoad();
    EXPECT_EQ(at({4, 2}), Tile::PUSH_BLOCK);
    // The cell the block started from turns into push space once it has left, though the sketch
    // draws it as plain floor.
    EXPECT_EQ(at({2, 1}), Tile::PUSH_SPACE);
    // Going through a door to the same room, with no save in between, puts the block back on its
    // first cell. Loading a save just before this kept it where it had been pushed.
    stage().run([] { screen().takeDoor({kHome, {1, 1}}); });
    rest();
    EXPECT_EQ(screen().blockCells().at(0), (Cell{2, 1}));
}

TEST_F(Objects, ABlockLeftWhereAnotherBeganIsStillThereAfterLoading) {
    sketch(kHome, {"", "#...__", "#....."}, "push0 2,1; push1 3,2");
    // Block 0 is recorded on (3, 2), the very cell where block 1 began, and block 1 on (4, 1). If
    // clearing block 1's old cell came after block 0 was placed there, the tile would read as push
    // space and block 0 would be lost from the grid.
    Maps::blockDataLoad = {{0, {3, 2}}, {1, {4, 1}}};
    enter({1, 1});
    // The first round reads positions written straight into the load data, the second those that
    // the game has saved and loaded itself.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(std::tuple(at({2, 1}), at({3, 2}), at({4, 1})),
                  std::tuple(Tile::PUSH_SPACE, Tile::PUSH_BLOCK, Tile::PUSH_BLOCK));
        saveAndLoad();
    }
}

TEST_F(Objects, SwitchesAndPedestalsDriveSpikesAndGates) {
    int calls = 0;
    sketch(kHome, {"", "#.....", "#....."}, "switch0 1,1; ped0 2,1; ped1 3,1; spikes0 4,1; gate0 5,1", [&] {
        initSwitch(0, 1303);
        // The number after the pedestal's own is the switch it drives, so ped0 answers to
        // switchOn(2) in the script below. It starts bare, while ped1 on switch 36 starts with the
        // coffee on it.
        initPed(0, 2, Items::coffee, true);
        initPed(1, 36, Items::coffee, false);
        onSwitch([&] {
            // A load that tries what the lever would open rehearses the script, which is no report.
            if (!rehearsing()) ++calls;
            // The script sets spikes and gate from the present state of the switches instead of
            // toggling them, so running it again with nothing changed gives the same room.
            setSpikes(switchOn(1303), {0});
            setDoors(switchOn(2), {0});
        });
    });
    enter({1, 2});
    EXPECT_EQ(calls, 1) << "a switch reports as the screen is built, a pedestal does not";
    // He has no coffee yet, so clicking the bare pedestal must leave the gate shut.
    go({2, 1});
    EXPECT_EQ(at({5, 1}), Tile::WALL);
    // The order matters: the lever lowers the spikes, then the coffee is taken from ped1, and only
    // then is there something to set on ped0 to open the gate. That leaves none in hand.
    for (Cell cell : {Cell{1, 1}, {3, 1}, {2, 1}}) go(cell);
    expectToLast([] {
        EXPECT_EQ(std::tuple(at({3, 1}), at({4, 1}), at({5, 1})), std::tuple(Tile::WALL, Tile::FLOOR, Tile::FLOOR));
        EXPECT_EQ(Items::coffee.quantity, 0);
    });
    // The same two clicks undo it all: the lever raises the spikes, and taking the coffee back
    // from ped0 shuts the gate and leaves one in hand.
    for (Cell cell : {Cell{1, 1}, {2, 1}}) go(cell);
    EXPECT_EQ(std::tuple(at({4, 1}), at({5, 1}), Items::coffee.quantity), std::tuple(Tile::WALL, Tile::WALL, 1));
    EXPECT_TRUE(heard("spikes"));
    EXPECT_EQ(screen().busy, 0);
}

TEST_F(Objects, PressingTheThingOnAPedestalReachesThePedestal) {
    sketch(kHome, {"", "#.....", "#.....", "#....."}, "ped0 2,2; ped1 4,1", [] {
        initPed(0, 36, Items::coffee, false);
        initPed(1, 37, Items::milk, false);
    });
    enter({5, 3});
    go({2, 1});
    EXPECT_EQ(Items::coffee.quantity, 1) << "the coffee stands up into the cell above its pedestal";
    // Row 0 is the empty string of the sketch, yet a click there has to reach the pedestal in row
    // 1 below it.
    go({4, 0});
    EXPECT_EQ(Items::milk.quantity, 1) << "even at the top of the screen";
    go({3, 1});
    EXPECT_EQ(hero(), (Cell{3, 1})) << "a cell beside a pedestal is only floor";
}

TEST_F(Objects, APrizeShownLargerStillRestsOnItsStand) {
    sketch(kHome, {"", "#.....", "#....."}, "ped0 1,1 look=table; ped1 3,1 look=table size=46", [] {
        initPed(0, 36, Items::shovel, false);
        initPed(1, 37, Items::shovel, false);
    });
    enter({5, 2});
    const auto item = [&](std::string_view stand) {
        const Ref<Clip> pedestal = session.find(stand);
        // An EXPECT is used because a fatal ASSERT can't stand in a function that returns a value.
        // A stand that isn't found yields an empty rectangle, so the test carries on to its later
        // checks.
        EXPECT_TRUE(pedestal && pedestal->numChildren() == 1) << stand;
        return pedestal ? pedestal->children().front()->stageBounds() : Rect{};
    };
    const Rect small = item("ped0"), large = item("ped1");
    // The stand without a size shows its prize at 32, so one at 46 should be about 1.44 times as
    // wide.
    EXPECT_NEAR(large.width / small.width, 46.0 / 32, 0.01);
    EXPECT_NEAR(large.bottom(), small.bottom(), 3) << "it grows upwards, not down over its stand";
    go({3, 1});
    EXPECT_EQ(Items::shovel.quantity, 1) << "and it is taken like any other";
}

TEST_F(Objects, TorchesLiftTheDarkAndSolveTheRoomAtEveryVisit) {
    sketch(kHome, {"", "#...", "#..."}, "dark; torch0 1,1; torch1 2,1; spikes0 3,1", [] {
        setDarkLevel(2);
        onSuccess([] { setSpikes(true, {0}); });
    });
    enter({1, 2});
    // Without a candle the click lights nothing and the room stays at lightness 0.
    go({1, 1});
    EXPECT_EQ(screen().lightness, 0);
    Items::candle.quantity = 1;
    go({1, 1});
    // One torch of two is lit here, so the success script has not yet run and the spikes still
    // stand. A candle count of one is enough for both torches.
    EXPECT_EQ(at({3, 1}), Tile::WALL);
    go({2, 1});
    expectToLast([] { EXPECT_EQ(std::tuple(screen().lightness, at({3, 1})), std::tuple(2, Tile::FLOOR)); });
}

TEST_F(Objects, GlowTilesMustEachBeTroddenOnce) {
    int solved = 0;
    sketch(kHome, {"", "#.**", "#.**"}, "", [&] { onSuccess([&] { ++solved; }); });
    enter({1, 1});
    // The way to (3, 1) crosses (2, 1), so going back to (2, 1) treads on it a second time and
    // fails the puzzle.
    for (Cell cell : {Cell{3, 1}, {2, 1}}) go(cell);
    EXPECT_TRUE(heard("puzzlefail"));
    // This round touches all four tiles, but it starts from a glowing tile and not from plain
    // floor, so it must not count.
    for (Cell cell : {Cell{3, 1}, {3, 2}, {2, 2}, {2, 1}}) go(cell);
    EXPECT_EQ(solved, 0) << "they sulk until he has stood on plain floor";
    // Plain floor at (1, 1) lets him begin again. From there he crosses (2, 1) on the way to (3,
    // 1), then takes (3, 2) and (2, 2), which makes four tiles with one step each.
    for (Cell cell : {Cell{1, 1}, {3, 1}, {3, 2}, {2, 2}}) go(cell);
    expectToLast([&] { EXPECT_EQ(std::tuple(solved, glowTilesSolved()), std::tuple(1, true)); });
}

TEST_F(Objects, AFoeStartsItsBattleAndIsGoneOnceBeaten) {
    sketch(kHome, {"", "#....", "#...."}, "foe0 1,1; foe2 3,2", [] {
        battles[0] = {.icon = "mimic"};
        battles[2] = {.formation = "pier1", .icon = "IdolStone", .background = Backgrounds::JUNGLE, .respawn = true};
    });
    enter({1, 2});
    go({1, 1});
    EXPECT_EQ(Game::mode, Game::MAP) << "a marker without a formation starts no battle";
    // The foe stands at (3, 2), so this click lands one cell above its feet.
    press({3, 1});
    ASSERT_TRUE(session.stepUntil([] { return Game::mode == Game::BATTLE; }, 60)) << "a click on its head counts";
    EXPECT_EQ(Game::battleNo, 2);
    // The battle is ended from code as a win instead of being fought, since the test is about what
    // the map does afterwards.
    stage().run([] {
        Game::clearBattle();
        Game::endBattle();
    });
    rest();
    EXPECT_EQ(hero(), (Cell{2, 2}));
    expectToLast([] { EXPECT_EQ(at({3, 2}), Tile::FLOOR); });
}

TEST_F(Objects, AMarkerOrSlotLeftWithoutItsRecordIsNotThere) {
    sketch(kHome, {"", "#....", "#...."}, "foe1 2,1; npc0 3,1");
    enter({1, 1});
    // Neither object is given a record in this sketch, so neither may take up its cell, not even
    // as something invisible that blocks the way.
    EXPECT_EQ(std::pair(at({2, 1}), at({3, 1})), std::pair(Tile::FLOOR, Tile::FLOOR));
    go({4, 1});
    EXPECT_EQ(hero(), (Cell{4, 1})) << "the hero walks through both cells";
    EXPECT_EQ(Game::mode, Game::MAP);
}

TEST_F(Objects, OnlyAFoeWithAWayToItShowsTheHand) {
    sketch(kHome, {"", "#...#...", "#...#..."}, "foe0 3,2; foe1 6,2", [] {
        battles[0] = {.formation = "pier1", .icon = "IdolStone"};
        battles[1] = {.formation = "pier1", .icon = "IdolStone"};
    });
    enter({1, 1});
    // The wall in column 4 runs through both rows, so the hero on its left can reach the foe at
    // (3, 2) but not the one at (6, 2).
    go({2, 1});  // the mark shows once the map has had a click
    const auto signOver = [&](Cell cell) {
        // The pointer is held a little above the foot of the cell, over the body of whoever stands
        // there.
        session.hover(screen().localToGlobal({cell.footX(), cell.footY() - 12}));
        const Ref<Clip> sign = session.find("cursor/sign");
        return sign ? sign->picture : nullptr;
    };
    EXPECT_EQ(signOver({3, 2}), markPicture("use"));
    EXPECT_EQ(signOver({6, 2}), markPicture("blocked")) << "the wall parts the hero from this foe";
}

TEST_F(Objects, TheFrameLeavesTheHerosFaceOnceHeStandsUnderThePointer) {
    sketch(kHome, {"", "#.....", "#....."});
    enter({1, 1});
    const Point over = screen().localToGlobal({Cell{4, 2}.footX(), Cell{4, 2}.footY() - 12});
    // The pointer stays where it clicked, so the hero walks under it and no further movement of
    // the mouse is needed for the frame to go.
    session.click(over);
    session.stepUntil([] { return hero() != Cell{1, 1}; });
    EXPECT_TRUE(session.find("cursor")) << "the frame marks where he goes";
    rest();
    ASSERT_EQ(hero(), (Cell{4, 2}));
    EXPECT_FALSE(session.find("cursor")) << "and is gone once he stands there";
    session.hover(screen().localToGlobal({Cell{3, 2}.footX(), Cell{3, 2}.footY() - 12}));
    EXPECT_TRUE(session.find("cursor")) << "and back as the pointer moves off him";
}

TEST_F(Objects, AnAmbushStopsTheHeroAndATriggerCatchesHim) {
    sketch(kHome, {"", "#..........", "#.........."}, "foe0 7,1; foe1 9,2 hidden", [] {
        battles[0] = {.formation = "pier1", .icon = "IdolStone", .ambush = "jump"};
        battles[1] = {.formation = "pier2", .background = Backgrounds::JUNGLE};
    });
    enter({1, 2});
    EXPECT_EQ(at({7, 1}), Tile::FLOOR);
    // He sets out for column 10 but is stopped in column 4, three short of the ambusher in column
    // 7, whose cell read as floor until then.
    go({10, 2});
    EXPECT_EQ(hero(), (Cell{4, 2}));
    EXPECT_EQ(at({7, 1}), Tile::FOE);
    // The second click takes him on past the foe now in sight and onto the hidden one at (9, 2).
    // Battle number 1 and the saved column 9 show which of the two caught him.
    press({10, 2});
    ASSERT_TRUE(session.stepUntil([] { return Game::mode == Game::BATTLE; }, 90));
    EXPECT_EQ(std::tuple(Game::battleNo, Game::tempSave->x), std::tuple(1, 9));
}

TEST_F(Objects, SceneryFollowsTheStory) {
    sketch(kHome, {"", "#."},
           "special0 oak 1,1 when=party:1+shovel|HOUSE_BUILT; special1 oak 2,1 frame=UNDERLEGS_DEFEATED");
    enter({1, 1});
    EXPECT_FALSE(special(0).visible);
    Items::shovel.quantity = 1;
    Flags::UNDERLEGS_DEFEATED.quantity = 2;
    // The room is entered again because the count and the flag were changed after it was built.
    // The shovel is what meets the condition, as HOUSE_BUILT is not touched here.
    enter({1, 1});
    EXPECT_TRUE(special(0).visible);
    // The frame shown is one more than the flag's count: a count of 2 gives frame 3.
    EXPECT_EQ(special(1).shownFrame(), 3);
}

TEST_F(Objects, APalmThinsOverWhoeverStandsBehindIt) {
    // The palm stands on the fourth row; a figure one row up is under its fronds.
    const struct {
        const char* what;
        std::string_view objects;
        Cell hero;
        bool thin;
    } scenes[] = {
        {"nobody behind", "npc0 4,2", {1, 4}, false},
        {"the hero", "npc0 4,2", {2, 2}, true},
        {"a townsman", "npc0 2,2", {1, 4}, true},
        {"a foe", "npc0 4,2; foe0 2,2", {1, 4}, true},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.what);
        sketch(
            kHome, {"", "#....", "#....", "#.P..", "#...."}, scene.objects,
            [] {
                initNPC(0, NPCs::indy);
                battles[0] = {.formation = "pier1", .icon = "IdolStone"};
            },
            "outdoors");
        enter(scene.hero);
        // The palm is told from the other figures in the row layer by its height: its picture
        // reaches more than two cells above its own origin.
        const auto tree = std::ranges::find_if(screen().rowLayer().children(), [](const Ref<Clip>& each) {
            return each->picture && each->picture->bounds().y < -2 * kCellHeight;
        });
        ASSERT_NE(tree, screen().rowLayer().children().end());
        EXPECT_EQ((*tree)->alpha < 1, scene.thin);
    }
}

TEST_F(Objects, OnlyThePartOfTheHeroBeforeWhatHeUsesIsFaded) {
    // The cell behind him at (1, 1) holds a scene's step, which draws nothing. The people at (4, 1) and (6, 1) are as
    // tall as he is, so his head covers their faces from the row in front; the foe at (5, 3) is not to be looked at.
    sketch(kHome, {"", "#......", "#......", "#......", "#......"},
           "chest0 2,1; npc0 4,1; npc1 6,1; scene0 1,1; foe0 5,3", [] {
               initChest(0, {Items::wood});
               initNPC(0, NPCs::indy);
               initNPC(1, NPCs::jeff);
               battles[0] = {.formation = "pier1", .icon = "IdolStone"};
           });
    // A cell with nothing on it gives an empty rectangle, so a wrong cell in the table fails the
    // comparison and doesn't stop the run.
    const auto boundsAt = [&](Cell at) {
        for (const Ref<MapObject>& each : screen().objects()) {
            if (each->cell == at) return each->stageBounds();
        }
        return Rect{};
    };
    // The part of him before the thing's top is faded all across him, and none of him below the thing.
    const auto showsThrough = [&](Cell behind) {
        const MapPlayer& player = *screen().player;
        // The faded box must begin at the thing's top, span his full width and end no lower than
        // the thing does. His alpha has to stay at 1, since fading the whole figure would also let
        // the thing show.
        const Rect seen = player.seenThrough(), thing = boundsAt(behind), him = player.stageBounds();
        return !seen.empty() && std::abs(seen.y - thing.y) < 0.5 && seen.x <= him.x + 0.01 &&
               seen.right() >= him.right() - 0.01 && seen.bottom() <= thing.bottom() + 0.01 && player.alpha == 1;
    };
    const struct {
        const char* what;
        Cell cell;
        std::optional<Cell> shown;
    } places[] = {
        {"before the chest", {2, 2}, Cell{2, 1}}, {"before a person", {4, 2}, Cell{4, 1}},
        {"between two people", {5, 1}, {}},       {"beside a person and the chest", {3, 1}, {}},
        {"below and aside", {3, 2}, {}},          {"two rows before the chest", {2, 3}, {}},
        {"before a bare step", {1, 2}, {}},       {"before a foe", {5, 4}, {}},
    };
    for (const auto& place : places) {
        enter(place.cell);
        // A place without a cell expects no fade at all, which covers standing beside things,
        // standing two rows off, and having a bare step or a foe behind him.
        if (place.shown) {
            EXPECT_TRUE(showsThrough(*place.shown)) << place.what;
        } else {
            EXPECT_TRUE(screen().player->seenThrough().empty()) << place.what;
        }
    }
    enter({1, 2});
    go({2, 1});
    EXPECT_EQ(hero(), (Cell{2, 2}));
    EXPECT_TRUE(showsThrough({2, 1})) << "the chest he has opened stays in sight";
    go({1, 2});
    EXPECT_TRUE(screen().player->seenThrough().empty()) << "he is whole once he steps away";
    go({2, 2});
    EXPECT_TRUE(showsThrough({2, 1})) << "and the chest shows again when he comes back to it";
    go({4, 1});
    EXPECT_TRUE(hub().textbox) << "he has come to talk";
    EXPECT_TRUE(showsThrough({4, 1})) << "and the face shows above him while he does";
}

TEST_F(Objects, BeforeWhatHeUsesTheHeroStandsBackSoThatItsTopShowsAboveHisHeadAndHisHeadStaysHisOwn) {
    // Wholly behind his head and seen through it, a chest became his head, and the line of his hat crossed a face.
    // Behind a tall hat, an open lid stood where a taller crown would, and the two read as one hat.
    sketch(kHome, {"", "#.....", "#.....", "#....."}, "chest0 2,1; npc0 4,1", [] {
        initChest(0, {Items::wood});
        initNPC(0, NPCs::indy);
    });
    const auto thingAt = [&](Cell at) -> MapObject& {
        for (const Ref<MapObject>& each : screen().objects()) {
            if (each->cell == at) return *each;
        }
        throw std::logic_error("nothing there");
    };
    // How far his figure's foot lies below his cell's foot: the same wherever he stands solid.
    const auto standingBack = [] {
        const MapPlayer& player = *screen().player;
        return player.stageBounds().bottom() - player.localToGlobal({}).y;
    };
    enter({3, 3});
    // Nothing stands behind him at (3, 3), so this is the plain distance that the later ones are
    // measured against.
    const double solid = standingBack();
    enter({4, 2});
    const Rect person = thingAt({4, 1}).stageBounds();
    EXPECT_GT(standingBack(), solid + 10) << "he stands back from a person";
    EXPECT_GT(screen().player->stageBounds().y, person.y + person.height * 0.4) << "and her head stands above his";

    enter({2, 2});
    MapPlayer& player = *screen().player;
    MapObject& chest = thingAt({2, 1});
    // The part that fades is found by its faded box, which is set while he stands before the
    // chest, so this search has to come after entering at (2, 2). It and the references above are
    // used to the end of the test, which moves by walking and does not enter again.
    Clip& figure =
        **std::ranges::find_if(player.children(), [](const Ref<Clip>& part) { return part->fadedBox.has_value(); });
    // Adds up the differences of the three low colour bytes, from 0 for the same colour to 765 for
    // black against white. The top byte is left out.
    const auto distance = [](std::uint32_t a, std::uint32_t b) {
        int sum = 0;
        for (const int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255));
        }
        return sum;
    };
    // Drawn three ways: the chest alone, the two as they are, and he solid where he stands.
    // Where the fade still reaches his hat, he is the stronger there.
    const auto expectChestAboveAndHeadHisOwn = [&](const std::string& scene, bool fadeOnHim) {
        SCOPED_TRACE(scene);
        constexpr int kScale = 4;
        const Rect box = chest.stageBounds(), him = player.stageBounds(), faded = player.seenThrough();
        const Rect view = box.grown(2);
        const auto draw = [&](bool heroSeen, bool fade) {
            player.visible = heroSeen;
            // The new value is worked out before the exchange, so with the fade on the box is
            // replaced by itself. Both the box and his visibility are put back before the picture
            // is returned, or one drawing would spoil the next.
            const auto kept = std::exchange(figure.fadedBox, fade ? figure.fadedBox : std::nullopt);
            Compositor compositor;
            compositor.draw(stage().render(), {.width = static_cast<int>(view.width * kScale),
                                               .height = static_cast<int>(view.height * kScale),
                                               .view = view});
            player.visible = true;
            figure.fadedBox = kept;
            return compositor.frame();
        };
        const Bitmap chestAlone = draw(false, true), heroSolid = draw(true, false), both = draw(true, true);
        // Colours are compared along a single upright line through the middle of his figure. At
        // four pixels to the unit, the loops below step two pixel rows at a time.
        const int column = static_cast<int>((him.center().x - view.x) * kScale);
        const auto pixel = [&](const Bitmap& frame, double y) {
            return frame.row(static_cast<int>((y - view.y) * kScale))[column];
        };
        for (double y = box.y + 1; y < him.y - 1; y += 0.5) {
            EXPECT_LE(distance(pixel(both, y), pixel(chestAlone, y)), 6) << "the chest above him, whole, at " << y;
        }
        // Drawn flattened for the fade, an inner stroke of his falls a little differently on the pixels.
        double apart = 0;
        int rows = 0;
        // The comparison starts six units below the fade or the top of his head, whichever is
        // lower, and keeps the mean difference small instead of holding single pixels to it. The
        // check on the row count also guards the division after it.
        for (double y = std::max(faded.bottom(), him.y) + 6; y < box.bottom() - 1; y += 0.5, ++rows) {
            apart += distance(pixel(both, y), pixel(heroSolid, y));
        }
        ASSERT_GT(rows, 8);
        EXPECT_LT(apart / rows, 12) << "his head, solid, below the chest's lock";
        // In the tall hat the fade is not expected to reach his head, so there is no shared
        // stretch to compare.
        if (!fadeOnHim) return;
        ASSERT_GT(faded.bottom(), him.y + 2);
        const double lock = (him.y + faded.bottom()) / 2;
        EXPECT_LT(distance(pixel(both, lock), pixel(heroSolid, lock)),
                  distance(pixel(both, lock), pixel(chestAlone, lock)))
            << "where the chest shows through him, he is the stronger";
    };
    // The bounds are copied while the lid is down, because opening the chest changes them and the
    // lid's rise is measured against these.
    const Rect shut = chest.stageBounds();
    EXPECT_GT(standingBack(), solid + 10) << "he stands back";
    EXPECT_GT(player.stageBounds().y, shut.y + shut.height / 4)
        << "a quarter of the chest or more stands above his head";
    expectChestAboveAndHeadHisOwn("before the chest", true);

    go({1, 2});
    EXPECT_NEAR(standingBack(), solid, 0.5) << "he stands on his cell's foot again once he steps away";

    Game::party.front()->hat = &Equips::officerhat;
    // The hat is changed while he is already on the screen, so his figure has to be dressed anew
    // before it is measured.
    player.skin();
    go({2, 1});
    session.click("treasurebox/close");
    rest();
    ASSERT_TRUE(static_cast<Chest&>(chest).opened());
    const Rect open = chest.stageBounds();
    ASSERT_LT(open.y, shut.y - 4) << "its lid stands up";
    EXPECT_GT(player.stageBounds().y, open.y + open.height * 0.6)
        << "the lid, the open box's mouth and most of its lock stand above his tall hat";
    EXPECT_LT(standingBack(), solid + kCellHeight) << "and he still stands on his own row";
    expectChestAboveAndHeadHisOwn("before the open chest in a tall hat", false);
}

TEST_F(Objects, BeforeAChestTheHeroStandsAsideSoThatItsFootShowsBesideHim) {
    // Straight below it, his head hid the chest's foot just where his crown or his hat ended, and the chest sat on
    // his head like a striped hat, bare-headed as much as in a tall hat.
    sketch(kHome, {"", "#......", "#.....#", "#......"}, "chest0 2,1; chest1 5,1", [] {
        for (const int chest : {0, 1}) initChest(chest, {Items::wood});
    });
    // How far the middle of his figure lies right of the middle of his cell.
    const auto offMiddle = [&] {
        // He is given ten frames to settle before he is measured, since he may still be shifting
        // aside.
        session.step(10);
        const MapPlayer& player = *screen().player;
        return player.stageBounds().center().x - screen().localToGlobal({player.cell.footX(), 0}).x;
    };
    // He is drawn a little off the middle of his cell, the same whatever he wears.
    enter({3, 2});
    // Taken at (3, 2), which has no chest above it, so this is his usual offset and not the step
    // aside.
    const double straight = offMiddle();
    const struct {
        const char* what;
        Equip* hat;
        Cell stands;
        int side;
    } cases[] = {
        {"no hat: aside to the right", &Equips::empty, {2, 2}, 1},
        {"a tall hat: aside to the right", &Equips::officerhat, {2, 2}, 1},
        {"a wall to the right: aside to the left", &Equips::officerhat, {5, 2}, -1},
        {"no hat, a wall to the right: aside to the left", &Equips::empty, {5, 2}, -1},
        {"a wizard's hat", &Equips::wizardhat, {2, 2}, 1},
    };
    for (const auto& each : cases) {
        Game::party.front()->hat = each.hat;
        enter(each.stands);
        // The side is 1 for right and -1 for left, so one comparison serves both: a shift of -15
        // with side -1 gives 15, which is more than 10.
        EXPECT_GT((offMiddle() - straight) * each.side, 10) << each.what;
    }
    go({3, 2});
    EXPECT_LT(std::abs(offMiddle() - straight), 4) << "he stands in his cell again once he steps away";
}

TEST_F(Objects, StoodBackTheHeroIsDrawnInFrontOfWhatStandsOnTheRowBelowHim) {
    // Stood back, his feet reach down over what stands in front of him, which was drawn over his legs.
    sketch(kHome, {"", "#.....", "#.....", "#.....", "#....."}, "chest0 2,1; chest1 2,3; chest2 4,3", [] {
        for (const int chest : {0, 1, 2}) initChest(chest, {Items::wood});
    });
    const auto drawnBefore = [](const Clip& back, const Clip& front) {
        const auto& rows = back.parent()->children();
        const auto at = [&](const Clip& clip) {
            // Clips are compared by address to find their places among the parent's children. The
            // one that comes earlier in the list is drawn first and so lies behind.
            return std::ranges::find_if(rows, [&](const Ref<Clip>& each) { return each.get() == &clip; });
        };
        return at(back) < at(front);
    };
    const auto chestAt = [&](Cell at) -> MapObject& {
        for (const Ref<MapObject>& each : screen().objects()) {
            if (each->cell == at) return *each;
        }
        throw std::logic_error("no chest there");
    };
    enter({4, 2});
    EXPECT_TRUE(drawnBefore(*screen().player, chestAt({4, 3})))
        << "with nothing behind him to stand back from, he stands on his row";
    enter({2, 2});
    // The overlap is asserted first, because the drawing order would not matter if his feet did
    // not reach the chest below.
    ASSERT_GT(screen().player->stageBounds().bottom(), chestAt({2, 3}).stageBounds().y + 4)
        << "his feet over the chest in front";
    EXPECT_TRUE(drawnBefore(chestAt({2, 3}), *screen().player)) << "and he in front of it";
    go({1, 2});
    EXPECT_TRUE(drawnBefore(*screen().player, chestAt({2, 3}))) << "and back on his row once he steps away";
}

TEST_F(Objects, BelowAChestWithABarrelInFrontOfHimTheHeroOpensItFromTheSideInstead) {
    // Stood back below a chest, his feet came down over the log pile in front of him, as if he stood on its logs.
    sketch(kHome, {"", "#......#.#", "#........#", "#.B.....B#", "#........#"},
           "chest0 2,1; chest1 5,1; chest2 8,1; npc0 3,1", [] {
               for (const int chest : {0, 1, 2}) initChest(chest, {Items::wood});
               initNPC(0, NPCs::indy);
           });
    const struct {
        const char* what;
        Cell from, clicked, stands;
        Dir facing;
    } cases[] = {
        {"a barrel before the cell below: from the side", {1, 4}, {2, 1}, {1, 1}, Dir::RIGHT},
        {"nothing before it: from below", {4, 4}, {5, 1}, {5, 2}, Dir::UP},
        {"walled in at both sides: from below all the same", {8, 4}, {8, 1}, {8, 2}, Dir::UP},
        {"a person with nothing before the cell below her: from below", {3, 4}, {3, 1}, {3, 2}, Dir::UP},
    };
    for (const auto& each : cases) {
        enter(each.from);
        go(each.clicked);
        EXPECT_EQ(std::tuple(hero(), screen().player->facing), std::tuple(each.stands, each.facing)) << each.what;
    }
    // One piece of wood from each of the three chests makes three, so a chest that he faced but
    // did not open would be missed here.
    EXPECT_EQ(Items::wood.quantity, 3) << "each chest was opened";
}

TEST_F(Objects, AStandEmptiedForGoodNoLongerShowsThroughTheHero) {
    sketch(kHome, {"", "#....", "#....", "#...."}, "ped0 1,1; ped1 3,1", [] {
        // The last argument is what sets the two stands apart: with false the coffee can't be put
        // back once taken, with true the milk can.
        initPed(0, 36, Items::coffee, false);
        initPed(1, 37, Items::milk, true);
    });
    const auto faded = [] { return !screen().player->seenThrough().empty(); };
    enter({1, 2});
    EXPECT_TRUE(faded()) << "the coffee shows through him";
    go({1, 1});
    // His cell is checked along with the coffee, so that the missing fade below can't be put down
    // to his having moved away from the stand.
    EXPECT_EQ(std::tuple(hero(), Items::coffee.quantity), std::tuple(Cell{1, 2}, 1));
    EXPECT_FALSE(faded()) << "where he stands, the bare stand behind him is a wall";
    go({3, 1});
    EXPECT_EQ(Items::milk.quantity, 1);
    EXPECT_TRUE(faded()) << "the milk may go back on its stand";
}

}  // namespace
}  // namespace vm
