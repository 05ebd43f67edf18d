// The Chiming Caverns' gates and spikes as the boot-stand and the block yard leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/scenery.h"
#include "shell/flags.h"
#include "skills/weather.h"

namespace vm {
namespace {

constexpr int kEmberForge = 212, kChimingMouth = 216, kBellGallery = 215, kBootStand = 150;

std::vector<int> lowered(const Maps& screen) {
    std::vector<int> down;
    for (const Ref<MapObject>& each : screen.objects()) {
        if (each->plan.kind == "spikes" && screen.grid.at(each->cell) != Tile::WALL) down.push_back(each->plan.index);
    }
    std::ranges::sort(down);
    return down;
}

// The grotto by the mouth is open while the spiked boots stand on the miner's stand, and shuts when they are taken.
TEST(ChimingCaverns, TheGrottoOpensWhileTheBootsStandThere) {
    dev::GameSession session;
    Maps::switchData[kBootStand] = false;
    dev::showScreen(session, kChimingMouth, Cell{8, 10});
    EXPECT_FALSE(MapData::gateOpen(0));

    Maps::switchData[kBootStand] = true;
    Maps& mouth = dev::showScreen(session, kChimingMouth, Cell{8, 10});
    EXPECT_TRUE(MapData::gateOpen(0)) << "the boots on the stand as the party walks in";
    Maps::switchData[kBootStand] = false;
    mouth.switchEvent();
    dev::settleScreen(session);
    EXPECT_FALSE(MapData::gateOpen(0)) << "the boots taken back";
}

// The yard's spikes stand until its stones are set, and once they have been they are down on every visit.
TEST(ChimingCaverns, TheGallerySpikesStayDownOnceTheStonesAreSet) {
    dev::GameSession session;
    Maps::blockData.erase(kBellGallery);
    EXPECT_TRUE(lowered(dev::showScreen(session, kBellGallery, Cell{19, 4})).empty());

    Maps::blockData[kBellGallery] = {{0, Cell{7, 1}}, {1, Cell{13, 1}}, {2, Cell{10, 3}}};
    EXPECT_EQ(lowered(dev::showScreen(session, kBellGallery, Cell{19, 4})), (std::vector{0, 1}));
    Maps::blockData.erase(kBellGallery);
}

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(), [name](const Ref<MapObject>& each) {
        return each->name == name && each->active() && each->visible;
    });
}

// The forge's gate swings up at every visit, and once the fire golem has fallen its marker is gone for good, even in
// a save from before the forge kept it.
TEST(ChimingCaverns, TheForgeGateOpensAndTheFallenGolemStaysGone) {
    dev::GameSession session;
    Maps::foeData.erase(kEmberForge);
    const Maps& lit = dev::showScreen(session, kEmberForge, Cell{18, 6});
    dev::settleScreen(session);
    EXPECT_TRUE(MapData::gateOpen(0));
    EXPECT_TRUE(present(lit, "foe1"));

    Flags::SUPER_GOLEM_DEFEATED.quantity = 1;
    const Maps& forge = dev::showScreen(session, kEmberForge, Cell{18, 6});
    EXPECT_EQ(Maps::foeData[kEmberForge][1], Maps::kDone);
    EXPECT_FALSE(present(forge, "foe1"));
    EXPECT_TRUE(present(forge, "foe0"));
    Flags::SUPER_GOLEM_DEFEATED.quantity = 0;
    Maps::foeData.erase(kEmberForge);
    Maps::sceneData.erase(kEmberForge);
}

// The hydra's three heads are one battle, each under its own sky; the temple's braziers burn only once it has fallen.
TEST(ChimingCaverns, TheHydraIsOneBattleAndItsFallLightsTheTemple) {
    dev::GameSession session;
    constexpr int kHydraHall = 219;
    dev::showScreen(session, kHydraHall, Cell{0, 5});
    const struct {
        int marker;
        Weather* weather;
        Weather* altWeather;
    } heads[] = {{0, nullptr, &Weather::RAIN}, {1, &Weather::SACRED, &Weather::WINDY}, {2, nullptr, &Weather::HAIL}};
    for (const auto& head : heads) {
        const MapBattle* battle = MapData::battle(head.marker);
        ASSERT_NE(battle, nullptr) << head.marker;
        EXPECT_EQ(battle->formation, "superboss5") << head.marker;
        EXPECT_EQ(battle->weather, head.weather) << head.marker;
        EXPECT_EQ(battle->altWeather, head.altWeather) << head.marker;
    }

    const struct { int map, lights; } halls[] = {{217, 5}, {218, 1}, {kHydraHall, 7}};
    for (int fallen : {0, 1}) {
        Flags::ICE_HYDRA_DEFEATED.quantity = fallen;
        for (const auto& hall : halls) {
            dev::showScreen(session, hall.map, Cell{0, 5});
            for (int light = 0; light < hall.lights; ++light)
                EXPECT_EQ(MapData::special(light).visible, fallen == 1) << hall.map << " light " << light;
        }
    }
    Flags::ICE_HYDRA_DEFEATED.quantity = 0;
    for (const auto& hall : halls) Maps::sceneData.erase(hall.map);
}

}  // namespace
}  // namespace vm
