// The Misprint: the two rooms behind the temple's glitch door, where the world was never finished drawing, and the
// thing that lives in the second of them.
#include "battle/foe_record.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kWestLever = 143, kEastLever = 144;

// 1 once he is beaten, 2 once he is caught.
bool underlegsGone() {
    return isSet(Flags::UNDERLEGS_DEFEATED);
}

// Only a beating quiets the page: one caught in a box still hums in it.
void playTheQuiet() {
    if (Flags::UNDERLEGS_DEFEATED.quantity == 1) BGM::play(BGM::SPACE_AMBIENCE);
}

const MapScript kMisprintedMeadow{138, [] {
    setArea(GLITCH_ZONE);
    playTheQuiet();
    markMinimap(-1, -1);
    Medals::unlock(Medals::secretWorld);
    initScene("snowflake1", 0);
}};

const MapScript kNullChamber{139, [] {
    setArea(GLITCH_ZONE);
    playTheQuiet();
    markMinimap(-1, -1);
    Text::resetArcadeText();
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    // He waits in the dark until there is something of him to fight.
    if (!findFoeRecord("Underlegs")) withhold({"foe0"});
    if (underlegsGone()) {
        withhold({"spikes0", "spikes1", "spikes2", "spikes3", "spikes4", "spikes5"});
    } else {
        blockTheseOff({{10, 2}, {12, 2}});  // his pylons
    }
    onSwitch([] {
        setSpikes(switchOn(kWestLever) || underlegsGone(), {0, 1, 2});
        setSpikes(switchOn(kEastLever) || underlegsGone(), {3, 4, 5});
    });
    initSwitch(0, kWestLever);
    initSwitch(1, kEastLever);
    initScene("snowflake2", 0);
    initScene("snowflake3", 1, Flags::UNDERLEGS_DEFEATED, 1, 2);
}};

}  // namespace

}  // namespace vm::MapData
