// Russet Pines and its rooms, as their scripts leave them.
#include "fixture_world.h"
#include "harness/maps/story.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/treasure.h"

namespace vm {
namespace {

constexpr int kFriendsHouse = 185, kRestaurant = 156, kTombHill = 110, kTomb = 187;

class RedpineTown : public Walking {
protected:
    static const Pedestal* pedestalHolding(const Item& item) {
        for (const auto& each : screen().objects())
            if (const auto* pedestal = dynamic_cast<const Pedestal*>(&*each); pedestal && pedestal->item == &item)
                return pedestal;
        return nullptr;
    }
};

// The pill in the Friends' house and the yoghurt in the harbour restaurant each keep their own pedestal: taking one
// leaves the other full.
TEST_F(RedpineTown, ThePillAndTheYoghurtAreTakenApart) {
    useRealScreens({kFriendsHouse, kRestaurant});
    MapData::initMapVars();
    enter({17, 4}, kFriendsHouse);
    go({17, 3});
    EXPECT_EQ(Items::pill.quantity, 1);
    enter({10, 10}, kRestaurant);
    const Pedestal* yoghurt = pedestalHolding(Items::yoghurt);
    ASSERT_NE(yoghurt, nullptr);
    EXPECT_TRUE(yoghurt->full()) << "the yoghurt is still there after the pill was taken";
    enter({17, 4}, kFriendsHouse);
    const Pedestal* pill = pedestalHolding(Items::pill);
    ASSERT_NE(pill, nullptr);
    EXPECT_FALSE(pill->full());
}

// Setting the stone on its plinth opens the tomb there and then: its doorway leads in without leaving the hill first.
TEST_F(RedpineTown, TheTombOpensToTheHeroWhoSetTheStone) {
    useRealScreens({kTombHill, kTomb});
    MapData::initMapVars();
    enter({3, 3}, kTombHill);
    readAll();
    for (Cell push : {Cell{4, 3}, Cell{5, 3}, Cell{6, 4}, Cell{6, 3}}) go(push);
    ASSERT_EQ(Flags::TOMB_OPEN.quantity, 1) << "the stone is on its plinth";
    for (Cell doorway : {Cell{12, 5}, Cell{13, 5}, Cell{12, 6}, Cell{13, 6}})
        EXPECT_EQ(at(doorway), Tile::DOOR) << doorway.x << "," << doorway.y;
    go({12, 6});
    EXPECT_EQ(screen().layout.map, kTomb);
}

bool shows(const Maps& screen, std::string_view name) {
    const MapObject* object = screen.object(name);
    return object && object->active();
}

// What the story has done decides who stands in town and which ways are open: the boulders and the sculptor come
// after the Stonefall, exactly one of the chandler and the pilgrim is at the gate, the tomb and the glitch door open.
TEST(RedpineStory, FlagsDecideWhatStandsInTown) {
    dev::GameSession session;
    const struct {
        int map;
        Flag* flag;
        int value;
        std::vector<std::string_view> shown, hidden;
    } cases[] = {
        {113, &Flags::RAPTURE_REACHED, 0, {"foe0", "foe1"}, {"foe2", "foe3", "foe4", "npc0"}},
        {113, &Flags::RAPTURE_REACHED, 1, {"foe2", "foe3", "foe4", "npc0"}, {}},
        {116, &Flags::HOUSE_BOMBED, 0, {"npc1"}, {"npc0", "npc2"}},
        {116, &Flags::HOUSE_BOMBED, 1, {"npc0"}, {"npc1", "npc2"}},
        {116, &Flags::HOUSE_BOMBED, 2, {"npc2"}, {"npc0", "npc1"}},
        {110, &Flags::TOMB_OPEN, 0, {}, {"door0", "door1", "door2", "door3"}},
        {110, &Flags::TOMB_OPEN, 1, {"door0", "door1", "door2", "door3"}, {}},
    };
    for (const auto& each : cases) {
        each.flag->quantity = each.value;
        const Maps& screen = dev::showScreen(session, each.map);
        for (std::string_view name : each.shown) EXPECT_TRUE(shows(screen, name)) << each.map << " " << name;
        for (std::string_view name : each.hidden) EXPECT_FALSE(shows(screen, name)) << each.map << " " << name;
        each.flag->quantity = 0;
    }
    const Maps& sealed = dev::showScreen(session, 110);
    EXPECT_EQ(sealed.grid.at({12, 6}), Tile::WALL) << "the sealed tomb's mouth is walled";

    Flag* const glitches[] = {&Flags::GLITCH_1_REACHED, &Flags::GLITCH_2_REACHED, &Flags::GLITCH_3_REACHED,
                              &Flags::GLITCH_4_REACHED};
    for (int found = 3; found <= 4; ++found) {
        for (int glitch = 0; glitch < 4; ++glitch) glitches[glitch]->quantity = glitch < found;
        EXPECT_EQ(shows(dev::showScreen(session, 112), "door1"), found == 4) << found << " glitch zones found";
    }
    for (Flag* glitch : glitches) glitch->quantity = 0;
}

}  // namespace
}  // namespace vm
