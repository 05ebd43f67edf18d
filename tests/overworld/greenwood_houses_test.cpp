// Elmstead's interiors and the library hall as their scripts leave them.
#include <gtest/gtest.h>

#include <string>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/map_data.h"
#include "overworld/maps.h"
#include "overworld/objects/markers.h"
#include "progress/place.h"
#include "shell/bgm.h"

namespace vm {
namespace {

constexpr int kSmithy = 169, kLibraryHall = 170, kMirethsKitchen = 173, kMirethsLoft = 174;
constexpr int kMirethsRecord = 206;

std::string_view signText(const Maps& screen, int number) {
    const std::string name = "sign" + std::to_string(number);
    for (const auto& each : screen.objects())
        if (each->name == name)
            if (const auto* sign = dynamic_cast<const Sign*>(&*each)) return sign->key;
    return {};
}

// The visitors' book comes first; the two stacks hold the next six; the wall cases keep their own numbers.
TEST(GreenwoodHouses, EachLibraryShelfReadsItsOwnText) {
    dev::GameSession session;
    const Maps& hall = dev::showScreen(session, kLibraryHall);
    const struct {
        int sign;
        std::string_view text;
    } cases[] = {{6, "library0"}, {0, "library1"},   {5, "library6"},   {7, "library7"},
                 {8, "library8"}, {14, "library14"}, {15, "library15"}, {22, "library22"}};
    for (const auto& each : cases) EXPECT_EQ(signText(hall, each.sign), each.text) << "sign" << each.sign;
}

// The library is an area of its own; the smithy is only a room of the village and changes nothing.
TEST(GreenwoodHouses, OnlyTheLibraryChangesTheArea) {
    dev::GameSession session;
    MapData::area = MapData::GREENWOOD_VILLAGE;
    dev::showScreen(session, kSmithy);
    EXPECT_EQ(MapData::area, MapData::GREENWOOD_VILLAGE);
    dev::showScreen(session, kLibraryHall);
    EXPECT_EQ(MapData::area, MapData::LIBRARY);
}

// The gramophone by the gate plays through both floors of the house while it is on, and leaves the music be when off.
TEST(GreenwoodHouses, MirethsRecordPlaysUpstairsAndDown) {
    dev::GameSession session;
    for (int map : {kMirethsKitchen, kMirethsLoft})
        for (bool on : {false, true}) {
            Maps::switchData[kMirethsRecord] = on;
            BGM::currentTrack = BGM::BREEZE_FROM_HOME;
            dev::showScreen(session, map);
            EXPECT_EQ(BGM::currentTrack, on ? BGM::ESTAVIUS : BGM::BREEZE_FROM_HOME) << "map " << map;
        }
    Maps::switchData[kMirethsRecord] = false;
}

}  // namespace
}  // namespace vm
