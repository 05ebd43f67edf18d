// Russet Pines, the last town before the stones: nine screens of log houses, lanes and graves in the red pines, three
// rows of three between Rimedale and the Stonefall. Its shops and cellars are in redpine_houses.cpp.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The pond where the valley road comes in. The water orb rests on its post, and nobody here has dared to move it.
const MapScript kPinePond{115, [] {
    constexpr int kWaterOrb = 57;
    setArea(REDPINE_TOWN);
    Flags::TOWN_3_REACHED.quantity = 1;
    initPed(0, kWaterOrb, Items::waterorb, false);
    initSign(0, "sign8");
    initScene("nearRedpine", 0);
}};


// Fusewell's yard. His house stands, goes up, or is cleared and raised again, as his and the pilgrim's errands go;
// exactly one of the two men is at the gate to say so.
const MapScript kPowderRow{116, [] {
    setArea(REDPINE_TOWN);
    initNPC(0, NPCs::roku);
    initNPC(1, NPCs::albrecht);
    initNPC(2, NPCs::rokuB);
    const int bombed = Flags::HOUSE_BOMBED.quantity;
    if (bombed == 1 || bombed == 2) {
        special(0).showFrame(bombed + 1);
    } else {
        showSpecial(1, false);
    }
    initSign(0, "grave16");
    initScene("redpine2", 0);
}};

// The graveyard at the crossing. Once the party has been into the Stonefall, obsidian boulders come down into it and
// the sculptor comes to collect the passes that they swallow.
const MapScript kGraveyard{113, [] {
    constexpr int kCatStoneWarp = 6;
    setArea(REDPINE_TOWN);
    initNPC(0, NPCs::canela);
    Maps::warpData[kCatStoneWarp] = true;
    if (!isSet(Flags::RAPTURE_REACHED)) withhold({"foe2", "foe3", "foe4"});
    skinBlocks({{0, 24}});
    hideChest(1);
    onSuccess([] { dropChest(1); });
    constexpr StaticText kHeadstones[] = {"grave1", "grave2", "grave3", "grave4", "grave5",
                                                "grave6", "grave7", "grave8", "grave9", "grave10"};
    for (int grave = 0; grave < 10; ++grave) initSign(grave, kHeadstones[grave]);
    initScenes({0, 1, 2, 3, 4, 5}, "graveyard1", 0);
}};

// The east end, on the road to the Stonefall. Ravel's pump waters three rose beds; once she has mended it, the roses
// that the party picked grow back.
const MapScript kWindPump{114, [] {
    constexpr int kFirstRoseBed = 180;
    setArea(REDPINE_TOWN);
    initNPC(0, NPCs::maka);
    for (int bed = 0; bed < 3; ++bed) initPed(bed, kFirstRoseBed + bed, Items::flower, false);
    initScene("redpine5", 0);
}};

// The glitch door in the pines opens only for a party that has found all four of the misprinted places.
void keepGlitchDoorShut() {
    const bool allFound = isSet(Flags::GLITCH_1_REACHED) && isSet(Flags::GLITCH_2_REACHED) &&
                          isSet(Flags::GLITCH_3_REACHED) && isSet(Flags::GLITCH_4_REACHED);
    if (allFound) return;
    showSpecial(0, false);
    setFloor({{17, 2}});
    withhold({"door1"});
}

// Market Street, with the outfitter's. Once the thing behind the misprints has fallen, the town stops flickering.
const MapScript kMarketStreet{112, [] {
    setArea(REDPINE_TOWN);
    keepGlitchDoorShut();
    if (isSet(Flags::GLITCH_DEFEATED)) {
        for (Flag* glitchiness : {&Flags::GLITCHINESS, &Flags::GLITCHINESS_2, &Flags::GLITCHINESS_3}) glitchiness->quantity = 0;
    }
    initNPC(0, NPCs::maskerF);
    initSign2(0, "taller");
    initSign2(1, "taller");
    initSign(2, "catStatue2");
    initScene("redpine1", 0);
}};

// The north square: the pub, the well, the baker's table and the Friends' house. Its two bushes are not bushes.
const MapScript kWellSquare{109, [] {
    constexpr int kBakersTable = 65;
    setArea(REDPINE_TOWN);
    initPed(0, kBakersTable, Items::donut, true);
    initSign2(0, "well");
    initSign2(1, "well");
    initScene("redpineHistory", 0);
}};

// The tomb stays sealed, its mouth walled and its doorway dead, until the stone is set back on its plinth.
void keepTombSealed() {
    if (isSet(Flags::TOMB_OPEN)) {
        special(0).showFrame(2);
        return;
    }
    withhold({"door0", "door1", "door2", "door3"});
    blockTheseOff({{12, 5}, {13, 5}, {12, 6}, {13, 6}});
    onSuccess([] {
        special(0).crumble(30);
        // The mouth is cleared before the doorway takes its cells, or the doorway would be floored over.
        setFloor({{12, 5}, {13, 5}, {12, 6}, {13, 6}});
        release({"door0", "door1", "door2", "door3"});
        Flags::TOMB_OPEN.quantity = 1;
    });
}

// Tomb Hill, above the graveyard. The jewel from under the tomb earns the party a medal here.
const MapScript kTombHill{110, [] {
    setArea(REDPINE_TOWN);
    BGM::play(BGM::REDPINE_THEME);
    initNPC(0, NPCs::ossley);
    keepTombSealed();
    skinBlocks({{0, 24}});
    if (isSet(Items::greenjewel)) Medals::unlock(Medals::dimDepths);
    constexpr StaticText kHeadstones[] = {"grave11", "grave12", "grave13", "grave14", "grave15", "grave20"};
    for (int grave = 0; grave < 6; ++grave) initSign(grave, kHeadstones[grave]);
    initScene("graveyard2", 0);
    initScene("basement10", 1, Items::greenjewel, 1);
}};

// The glowing clearing by the general store. Tread every lit cell once and the ground gives something back.
const MapScript kGlowingField{111, [] {
    setArea(REDPINE_TOWN);
    onSuccess([] { dropChest(5); });
    hideChest(5);
    initScene("redpine4", 0);
}};

// The cliff caves at the south-east corner. Something from the arcade waits by the crack in the cliff, for a party
// with the big hammer that has not yet beaten it; it is not there for one that has just come back out of the crack.
const MapScript kCliffCaves{117, [] {
    constexpr int kRowFromArcade = 10;
    setArea(REDPINE_TOWN);
    BGM::play(BGM::REDPINE_THEME);
    initNPC(1, NPCs::sunnyB);
    hideChest(0);
    onSuccess([] { dropChest(0); });
    showSpecial(0, !isSet(Flags::SNEK_DEFEATED) && isSet(Items::bighammer) && heroCell().y != kRowFromArcade);
}};

}  // namespace

}  // namespace vm::MapData
