/*
 * Checks four woodland screens against the switches and flags that shape them. A test writes that
 * shared state first, then walks in through the fixture's arrive, and only then reads tiles,
 * objects, door links or the medal. Switches and flags are static, so they outlive a single
 * arrival, and table rows spell out every switch they depend on.
 */
#include <algorithm>

#include "fixture_world.h"
#include "overworld/objects/map_object.h"

namespace vm {
namespace {

using namespace MapData;

constexpr int kHummingStump = 77, kWhisperingHollow = 79, kGreatBeech = 80, kSplitOak = 178;

class MysticWoods : public Walking {
protected:
    // GoogleTest builds a new fixture for each test, so the screens and the party order are set
    // again every time.
    MysticWoods() {
        useRealScreens({kHummingStump, kWhisperingHollow, kGreatBeech, kSplitOak});
        Game::party = {Players::player1, Players::player5, Players::player2, Players::player4, Players::player3};
    }

    void arrive(Cell cell, int map) {
        enter(cell, map);
        while (hub().textbox) readAll();
        rest();
    }

    // Switches that are not listed keep their earlier value.
    static void setSwitches(std::initializer_list<std::pair<int, bool>> states) {
        for (const auto& [id, on] : states) Maps::switchData[id] = on;
    }

    // The spikes of a layout that stand down, by number.
    static std::vector<int> lowered(const std::map<int, Cell>& spikes) {
        // The map iterates by rising number, so expected lists must be written in ascending order
        // to compare equal.
        std::vector<int> down;
        for (const auto& [number, cell] : spikes) {
            if (at(cell) != Tile::WALL) down.push_back(number);
        }
        return down;
    }

    static bool shown(std::string_view name) {
        return std::ranges::any_of(screen().objects(),
                                   [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
    }
};

TEST_F(MysticWoods, TheHollowsSpikesFollowTheirSwitchesAtOdds) {
    const std::map<int, Cell> spikes{{0, {13, 5}}, {2, {10, 7}}, {3, {6, 8}},  {4, {10, 3}},
                                     {6, {18, 3}}, {7, {1, 9}},  {8, {10, 4}}, {9, {13, 6}}};
    // Whole lists are compared, so a spike wrongly up fails as surely as one wrongly down. With 24
    // and 27 on, only 4 and 6 of the listed spikes still stand.
    const struct {
        bool s24, s25, s26, s27;
        std::vector<int> down;
    } cases[] = {
        {false, false, false, false, {}},
        {true, true, true, false, {0, 2, 3, 4, 6, 7, 9}},
        {true, false, false, true, {0, 2, 3, 7, 8, 9}},  // one way through to the Mossback and the west
        {false, false, true, true, {3, 4, 7, 8}},
        {false, true, false, false, {3, 6, 7}},
    };
    for (const auto& each : cases) {
        setSwitches({{24, each.s24}, {25, each.s25}, {26, each.s26}, {27, each.s27}});
        arrive({18, 5}, kWhisperingHollow);
        EXPECT_EQ(lowered(spikes), each.down) << each.s24 << each.s25 << each.s26 << each.s27;
    }
}

TEST_F(MysticWoods, TheStumpsCodeDropsItsChestAndItsMedalOnlyWhenExactlySet) {
    constexpr Cell kCodeChest{11, 6};
    // The code is 20 and 22 on with 19, 21 and 23 off; each later row flips just one switch of it.
    const struct {
        bool s19, s20, s21, s22, s23, opens;
    } cases[] = {
        {false, true, false, true, false, true},   {true, true, false, true, false, false},
        {false, true, true, true, false, false},   {false, true, false, true, true, false},
        {false, true, false, false, false, false},
    };
    for (const auto& each : cases) {
        Maps::chestData.clear();
        // The first row earns the medal, which would otherwise still count as unlocked in the rows
        // that expect none.
        Medals::codeBreaker.unlocked = false;
        setSwitches({{19, each.s19}, {20, each.s20}, {21, each.s21}, {22, each.s22}, {23, each.s23}});
        arrive({18, 4}, kHummingStump);
        EXPECT_EQ(at(kCodeChest) == Tile::CHEST, each.opens) << each.s19 << each.s20 << each.s21 << each.s22;
        EXPECT_EQ(Medals::codeBreaker.unlocked, each.opens);
    }
}

TEST_F(MysticWoods, BothCellsOfTheWayIntoTheStumpHaveALinkAndItIsTheSame) {
    arrive({18, 4}, kHummingStump);
    ASSERT_TRUE(doorLinks.contains(1));
    ASSERT_TRUE(doorLinks.contains(2));
    const DoorLink& first = doorLinks.at(1);
    const DoorLink& second = doorLinks.at(2);
    EXPECT_EQ(std::tuple(second.map, second.cell, second.fade, second.sound),
              std::tuple(first.map, first.cell, first.fade, first.sound));
    // The links were just found equal, so this settles the first one's map too.
    EXPECT_EQ(second.map, 329);
}

TEST_F(MysticWoods, TheSplitOaksRootRaisesOneSetOfThornsAsItLowersTheOther) {
    const std::map<int, Cell> spikes{{0, {4, 4}}, {1, {15, 4}}, {2, {16, 7}}, {3, {17, 7}}};
    // The two lists share no spike and together cover all four.
    for (const auto& [on, down] : {std::pair{false, std::vector{1}}, {true, std::vector{0, 2, 3}}}) {
        Maps::switchData[41] = on;
        arrive({4, 9}, kSplitOak);
        EXPECT_EQ(lowered(spikes), down) << on;
    }
}

TEST_F(MysticWoods, ThePicnickersGoHomeOnceTheCanopyIsFoundHaunted) {
    arrive({10, 7}, kGreatBeech);
    EXPECT_TRUE(shown("npc0") && shown("npc1") && shown("npc2"));
    Flags::HAUNTED_WOODS.quantity = 1;
    arrive({10, 7}, kGreatBeech);
    // Fails if even one of the three is still active.
    EXPECT_FALSE(shown("npc0") || shown("npc1") || shown("npc2"));
    Flags::HAUNTED_WOODS.quantity = 0;
}

}  // namespace
}  // namespace vm
