// Russet Pines, the last town before the stones: nine screens of log houses, lanes and graves in the red pines, three
// rows of three between Rimedale and the Stonefall. Its shops and cellars are in redpine_houses.cpp.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The pond where the valley road comes in. The water orb rests on its post, and nobody here has dared to move it.
const MapScript kPinePond{115, [] {
    constexpr int kWaterOrb = 57;
    setArea(REDPINE_TOWN);
    Flags::TOWN_3_REACHED.quantity = 1;
    initPed(0, kWaterOrb, Items::waterorb, false);
    initSign(0, "sign8");
    initChest(0, {Items::mushroom});
    initScene("nearRedpine", 0);
}};

}  // namespace

}  // namespace vm::MapData
