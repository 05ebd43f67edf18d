// The Temple of Trials: the hall's north slab and skull gate as the doubles fall, the cliff door that stays shut to a
// party that came by the cats, and the rush hall's endless fight under either set of foes.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "formations/formation.h"
#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "overworld/objects/treasure.h"
#include "progress/medals.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kHall = 197, kRushHall = 198, kArena = 199;
Flag* const kFourDoubles[] = {&Flags::EVIL_DRAVIK_DEFEATED, &Flags::EVIL_LIRZ_DEFEATED, &Flags::EVIL_TOVREK_DEFEATED,
                              &Flags::EVIL_MIRETH_DEFEATED};

bool waiting(const Maps& screen, int chest) {
    const auto* found = dynamic_cast<const Chest*>(screen.object(fmt::format("chest{}", chest)));
    return found && found->waiting();
}

void resetTheTemple() {
    for (Flag* beaten : kFourDoubles) beaten->quantity = 0;
    Flags::EVIL_WHISKETT_DEFEATED.quantity = 0;
    Flags::SUPER_BOSSES_DEFEATED.quantity = 0;
    Maps::foeData.erase(kHall);
    Maps::chestData.erase(kHall);
    Options::altFoes = false;
}

// The slab stands until the fifth double falls and the skull gate until the four have; each double's chest comes
// down once he has fallen, and not before.
TEST(TempleOfTrials, TheSlabAndTheSkullGateAnswerTheDoubles) {
    const Cell slab[] = {{8, 0}, {9, 1}, {10, 2}, {9, 3}};
    const Cell skullGate{17, 5};
    const struct {
        int doublesBeaten;
        int fifth;
    } cases[] = {{0, 0}, {2, 0}, {4, 0}, {4, 2}};
    dev::GameSession session;
    for (const auto& each : cases) {
        resetTheTemple();
        for (int which = 0; which < each.doublesBeaten; ++which) kFourDoubles[which]->quantity = 1;
        Flags::EVIL_WHISKETT_DEFEATED.quantity = each.fifth;
        const Maps& hall = dev::showScreen(session, kHall, Cell{9, 8});
        const std::string what = fmt::format("{} doubles, fifth {}", each.doublesBeaten, each.fifth);
        for (const Cell cell : slab) EXPECT_EQ(hall.grid.at(cell) == Tile::WALL, each.fifth == 0) << what;
        EXPECT_EQ(hall.grid.at(skullGate) != Tile::WALL, each.doublesBeaten == 4) << what;
        for (int chest = 0; chest < 4; ++chest) EXPECT_EQ(waiting(hall, chest), chest >= each.doublesBeaten) << what;
        for (int marker = 0; marker < 4; ++marker)
            EXPECT_EQ(MapData::battle(marker)->respawn, each.fifth > 0) << what << ", marker " << marker;
    }
    resetTheTemple();
}

// The first visit after the fifth double crumbles the slab while the hall waits, and leaves it open for good; from
// then on every visit is worth the medal.
TEST(TempleOfTrials, TheSlabCrumblesOnceAfterTheFifthDoubleAndStaysOpen) {
    dev::GameSession session;
    Medals::realDeal.unlocked = false;
    Flags::EVIL_WHISKETT_DEFEATED.quantity = 1;
    Maps::foeData[kHall] = {{0, Maps::kDone}};
    const Maps& hall = dev::showScreen(session, kHall, Cell{9, 8});
    EXPECT_EQ(Flags::EVIL_WHISKETT_DEFEATED.quantity, 2) << "the crumbling has run its course";
    EXPECT_EQ(MapData::special(0).shownFrame(), 2);
    EXPECT_NE(hall.grid.at(Cell{9, 0}), Tile::WALL);
    EXPECT_TRUE(Medals::realDeal.unlocked);
    EXPECT_FALSE(Maps::foeData.contains(kHall) && Maps::foeData[kHall].contains(0) &&
                 Maps::foeData[kHall][0] == Maps::kDone)
        << "the four stand again";
    resetTheTemple();
}

// A party that came by the cats' warp before the five great foes are beaten finds the cliff door shut from inside
// too, and no way out onto the mere; afterwards it leads there.
TEST(TempleOfTrials, TheCliffDoorOpensFromInsideOnlyWhenItOpensFromOutside) {
    dev::GameSession session;
    for (const bool bossesBeaten : {false, true}) {
        Flags::SUPER_BOSSES_DEFEATED.quantity = bossesBeaten;
        const Maps& hall = dev::showScreen(session, kHall, Cell{9, 8});
        const MapObject* door = hall.object("door1");
        EXPECT_EQ(door && door->active(), bossesBeaten);
        EXPECT_EQ(hall.grid.at(Cell{9, 11}) == Tile::WALL, !bossesBeaten);
    }
    resetTheTemple();
}

// The black stone starts the endless fight whether or not the other foes are about, and the arena's door always
// stands open behind the fifth double.
TEST(TempleOfTrials, TheEndlessFightIsTheSameUnderEitherSetOfFoes) {
    dev::GameSession session;
    for (const bool altFoes : {false, true}) {
        Options::altFoes = altFoes;
        dev::showScreen(session, kRushHall, Cell{9, 10});
        EXPECT_EQ(MapData::battle(4)->chosenFormation(), Battles::find("endlessMarathon")) << "alt " << altFoes;
        EXPECT_EQ(MapData::battle(4)->event, Flags::ENDLESS_BATTLE);
    }
    const Maps& arena = dev::showScreen(session, kArena, Cell{9, 8});
    EXPECT_NE(arena.grid.at(Cell{9, 9}), Tile::WALL);
    resetTheTemple();
}

// The fifth double's two chests come down once she has fallen, and stay down after the slab has opened.
TEST(TempleOfTrials, TheFifthDoublesChestsComeDownOnceSheHasFallen) {
    dev::GameSession session;
    for (const int fifth : {0, 1, 2}) {
        Flags::EVIL_WHISKETT_DEFEATED.quantity = fifth;
        Maps::chestData.erase(kArena);
        const Maps& arena = dev::showScreen(session, kArena, Cell{9, 8});
        for (int chest : {0, 1})
            EXPECT_EQ(waiting(arena, chest), fifth == 0) << "fifth " << fifth << ", chest " << chest;
        for (int chest : {2, 3, 4, 5}) EXPECT_FALSE(waiting(arena, chest)) << "chest " << chest << " is always there";
    }
    Maps::chestData.erase(kArena);
    resetTheTemple();
}

// The arena plays its own music; walking back out through the skull gate stays in the temple, and the hall must take
// its own music back all the same.
TEST(TempleOfTrials, TheHallTakesItsMusicBackFromTheArena) {
    dev::GameSession session;
    dev::showScreen(session, kHall, Cell{9, 8});
    dev::showScreen(session, kArena, Cell{9, 7});
    EXPECT_EQ(BGM::currentTrack, BGM::SPACE_AMBIENCE);
    dev::showScreen(session, kHall, Cell{16, 5});
    EXPECT_EQ(BGM::currentTrack, BGM::WALKING_BONES);
    resetTheTemple();
}

}  // namespace
}  // namespace vm
