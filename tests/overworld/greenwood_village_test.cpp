// Elmstead's screens as the story and the player leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "runtime/stage.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"

namespace vm {
namespace {

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

bool shown(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

// Each cellar's second step goes where its first does; neither used to be a dead tile.
TEST(GreenwoodVillage, BothStepsOfAnArcadeCellarLeadDown) {
    dev::GameSession session;
    const struct {
        int map, door, twin;
        Cell hero;
    } cases[] = {{67, 2, 1, {3, 10}}, {71, 1, 0, {6, 10}}};
    for (const auto& each : cases) {
        dev::showScreen(session, each.map, each.hero);
        ASSERT_TRUE(MapData::doorLinks.contains(each.door)) << "map " << each.map << ", door " << each.door;
        const DoorLink& link = MapData::doorLinks.at(each.door);
        const DoorLink& twin = MapData::doorLinks.at(each.twin);
        EXPECT_EQ(std::tuple(link.map, link.cell, link.fade, link.sound),
                  std::tuple(twin.map, twin.cell, twin.fade, twin.sound))
            << "map " << each.map;
    }
}

// Taking the smith's steel is remembered at once, and putting it back does not undo it; merely building the screen
// with the steel in place, as every arrival and battle does, leaves her unrobbed.
// A stall under a striped awning is a shop: a click on its awning or on its table serves the hero from in front of
// it, never from under the awning, which would hide him. So does a click on the posts and boxes beside its table and
// on the awning over them, up to its top, where a click used to be refused or walked him up behind it.
TEST(GreenwoodVillage, EachStripedStallServesFromInFront) {
    dev::GameSession session;
    const struct {
        int map;
        Cell table, from;
    } cases[] = {{64, {15, 7}, {15, 10}}, {67, {8, 8}, {8, 10}}};
    for (const auto& each : cases) {
        const Cell awning = each.table + Dir::UP;
        // Each cell is clicked a little above its foot, but for the awning's top corners, whose stripes reach only
        // the lower part of the cells above the awning.
        const struct {
            Cell clicked;
            double above;
        } clicks[] = {{awning, 12},
                      {each.table, 12},
                      {awning + Dir::LEFT, 12},
                      {awning + Dir::RIGHT, 12},
                      {each.table + Dir::LEFT, 12},
                      {each.table + Dir::RIGHT, 12},
                      {awning + Dir::UP + Dir::LEFT, -4},
                      {awning + Dir::UP + Dir::RIGHT, -4}};
        for (const auto& [clicked, above] : clicks) {
            SCOPED_TRACE("map " + std::to_string(each.map) + ", cell " + std::to_string(clicked.x) + "," +
                         std::to_string(clicked.y));
            Maps& screen = dev::showScreen(session, each.map, each.from);
            session.click(screen.localToGlobal({clicked.footX(), clicked.footY() - above}));
            session.stepUntil([&] { return !screen.player->busy && screen.path.empty(); }, 120);
            session.step(30);
            EXPECT_TRUE(screen.hub.page("shopMenu"));
            EXPECT_EQ(screen.heroCell(), each.table + Dir::DOWN);
        }
    }
}

// Cellar Lane's pie on the sill is seen from in front of Mrs Oake's house, where her windows are, as the hero goes by
// on the lane south; not on his way to the stall from wherever he comes in, since a scene ends the walk it falls on and
// a new player's first click on the stall used to give the banter and no shop; and not behind the house, where no sill
// is in sight.
TEST(GreenwoodVillage, CellarLanesPieIsMetBeforeMrsOakesWindowsNotOnTheWayToTheStall) {
    constexpr int kCellarLane = 67, kPieOnTheSill = 1;
    constexpr int kHouseFrontRow = 8, kHouseWest = 4, kHouseEast = 6;
    dev::GameSession session;
    // Lirien, Whiskett and Mireth speak in it.
    session.setParty({1, 4, 5}, 5);
    const auto walkTo = [&](Cell from, Cell clicked) {
        Maps::sceneData.erase(kCellarLane);
        Debug::showCutscenes = Debug::showMinorCutscenes = true;
        session.enterMap(kCellarLane, from.x, from.y);
        dev::settleScreen(session);
        Maps& screen = *Game::maps;
        session.click(screen.localToGlobal({clicked.footX(), clicked.footY() - 12}));
        session.stepUntil([&] { return screen.hub.textbox || (!screen.player->busy && screen.path.empty()); }, 400);
        session.step(30);
        return &screen;
    };
    // From the green, the north road, the cellar steps, Mrs Oake's door and both cells of the road from Smithy Row.
    for (const Cell from : {Cell{0, 6}, Cell{14, 0}, Cell{10, 4}, Cell{5, 9}, Cell{3, 11}, Cell{4, 11}}) {
        SCOPED_TRACE("from " + std::to_string(from.x) + "," + std::to_string(from.y));
        const Maps* screen = walkTo(from, {8, 8});
        EXPECT_TRUE(screen->hub.page("shopMenu"));
        EXPECT_EQ(screen->heroCell(), Cell(8, 9));
        EXPECT_FALSE(Maps::sceneData[kCellarLane][kPieOnTheSill]);
    }
    // Along the lane from the green to Smithy Row he still meets it, with the house's front and its sills before him.
    const Maps* screen = walkTo({0, 6}, {3, 11});
    EXPECT_TRUE(Maps::sceneData[kCellarLane][kPieOnTheSill]);
    EXPECT_TRUE(screen->hub.textbox);
    const Cell hero = screen->heroCell();
    EXPECT_GT(hero.y, kHouseFrontRow) << "behind the house's front, at " << hero.x << "," << hero.y;
    EXPECT_LE(std::abs(hero.x - (kHouseWest + kHouseEast) / 2), 2) << "off to the side, at " << hero.x << "," << hero.y;
    if (screen->hub.textbox) stage().run([] { Game::mapMenu->closeDialogue(); });
    Maps::sceneData.erase(kCellarLane);
}

TEST(GreenwoodVillage, TheSmithRemembersHerSteel) {
    constexpr int kSteel = 11;
    dev::GameSession session;
    Flags::SMITH_ROBBED.quantity = 0;
    Maps::switchData[kSteel] = true;
    Maps& row = dev::showScreen(session, 65, Cell{0, 8});
    ASSERT_TRUE(row.switchEvent);
    row.switchEvent();
    EXPECT_EQ(Flags::SMITH_ROBBED.quantity, 0) << "the steel is still on its table";
    Maps::switchData[kSteel] = false;
    row.switchEvent();
    EXPECT_EQ(Flags::SMITH_ROBBED.quantity, 1) << "the steel was taken";
    Maps::switchData[kSteel] = true;
    row.switchEvent();
    dev::showScreen(session, 65, Cell{0, 8});
    EXPECT_EQ(Flags::SMITH_ROBBED.quantity, 1) << "the steel was put back";
    Flags::SMITH_ROBBED.quantity = 0;
}

// The shrine's chest falls as the fourth orb is set, and taking an orb back later does not take the chest away.
TEST(GreenwoodVillage, TheFourthOrbDropsTheShrinesChestForGood) {
    constexpr int kOrbs[] = {14, 15, 16, 17};
    dev::GameSession session;
    for (int orb : kOrbs) Maps::switchData[orb] = false;
    for (int placed = 0; placed < 4; ++placed) {
        Maps& shrine = dev::showScreen(session, 71, Cell{6, 10});
        EXPECT_FALSE(shown(shrine, "chest3")) << placed << " orbs";
        Maps::switchData[kOrbs[placed]] = true;
        shrine.switchEvent();
        dev::settleScreen(session);
    }
    EXPECT_EQ(Maps::chestData[71][3], Maps::kDropped);
    Maps::switchData[kOrbs[0]] = false;
    Maps& shrine = dev::showScreen(session, 71, Cell{6, 10});
    shrine.switchEvent();
    EXPECT_TRUE(shown(shrine, "chest3")) << "an orb taken back";
    for (int orb : kOrbs) Maps::switchData[orb] = false;
    Maps::chestData.erase(71);
}

// The joiner's plot has no way in until his house is built.
TEST(GreenwoodVillage, TheNewHouseOpensOnceItIsBuilt) {
    dev::GameSession session;
    for (const bool built : {false, true}) {
        Flags::HOUSE_BUILT.quantity = built;
        Maps& row = dev::showScreen(session, 65, Cell{0, 8});
        for (std::string_view door : {"door1", "door2"}) EXPECT_EQ(present(row, door), built) << door;
        EXPECT_EQ(row.grid.at({15, 6}) == Tile::WALL, !built);
    }
    Flags::HOUSE_BUILT.quantity = 0;
}

}  // namespace
}  // namespace vm
