// Russet Pines and its rooms, as their scripts leave them.
#include "fixture_world.h"
#include "overworld/objects/treasure.h"

namespace vm {
namespace {

constexpr int kFriendsHouse = 185, kRestaurant = 156;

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

}  // namespace
}  // namespace vm
