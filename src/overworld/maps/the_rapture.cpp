// The Stonefall: the broken country east of Russet Pines where the stones come down thickest, the blood cave under it,
// and the last camp, where the four orbs open the way up.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// The orbs' own pedestals, full at a new game; an empty one means the orb has been taken.
constexpr int kWaterOrbStand = 57, kWindOrbStand = 58, kFireOrbStand = 59, kEarthOrbStand = 60;
// The camp's four receiving pedestals, in the order wind, earth, fire, water.
constexpr int kCampPedestals = 91;
constexpr int kGraveGate = 90, kPadsLever = 95, kCaveLever = 98, kShoreLever = 99;
// The five levers of the spear field on 130.
constexpr int kSpearLevers = 100;
constexpr int kCampWarp = 9;

bool orbTaken(int stand) {
    return !switchOn(stand);
}

const MapScript kStonefallLanding{123, [] {
    setArea(THE_RAPTURE);
    Flags::RAPTURE_REACHED.quantity = 1;
    initNPC(0, NPCs::wakizashi);
    initNPC(1, NPCs::peppi);
    // The shipwright's palisade closes the two wings of the landing and leaves the road from the west open.
    if (isSet(Flags::PALISADE_BUILT)) {
        blockTheseOff({{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 8}, {2, 9}, {2, 10}, {3, 8}, {3, 9}});
    } else {
        showSpecial(0, false);
        showSpecial(1, false);
    }
    Medals::unlock(Medals::alienLandscape);
    initScene("rapture1", 0);
}};

const MapScript kDriftPlain{124, [] {
    setArea(THE_RAPTURE);
    initScene("teamReflects2", 0);
}};

const MapScript kShallows{128, [] {
    initNPC(0, NPCs::lulu);
    setArea(THE_RAPTURE);
    initSwitch(0, kShoreLever);
    hideChest(3);
    onSwitch([] {
        if (switchOn(kShoreLever)) dropChest(3);
    });
}};

const MapScript kTwinPools{129, [] {
    setArea(THE_RAPTURE);
    initNPC(0, NPCs::randalfB);
    initNPC(1, NPCs::tandalfB);
}};

// The spear field: nine pairs of spears, each pair answering its own sum of the five levers.
void setSpears() {
    const auto lever = [](int n) { return switchOn(kSpearLevers + n); };
    const bool s100 = lever(0), s101 = lever(1), s102 = lever(2), s103 = lever(3), s104 = lever(4);
    setSpikes(s104, {0, 1});
    setSpikes(s100, {8, 9});
    setSpikes((s102 != s101) && s103, {2, 3});
    setSpikes((s102 != s101) && (!s104 || !s101), {16, 17});
    setSpikes(s103 != s101, {12, 13});
    setSpikes((s101 != s102) && !s100, {4, 5});
    setSpikes(s101, {14, 15});
    setSpikes(s103 && !s104, {10, 11});
    setSpikes(s103 && s104, {6, 7});
}

const MapScript kSpearField{130, [] {
    setArea(THE_RAPTURE);
    initNPC(0, NPCs::hawk);
    // With the other foes the mimic fights on the golem's ground, to the march, and under a clear sky.
    if (Options::altFoes) {
        battles[2].background = QTX2_GOLEM;
        battles[2].music = BGM::HEROES_MARCH;
        battles[2].weather = nullptr;
        battles[2].altWeather = nullptr;
    }
    for (int lever = 0; lever < 5; ++lever) initSwitch(lever, kSpearLevers + lever);
    onSwitch(setSpears);
    initSign2(0, "spears");
}};

const MapScript kHammerYard{118, [] {
    setArea(THE_RAPTURE);
    skinBlocks({{0, 1}, {1, 17}, {2, 16}, {3, 17}, {4, 13}, {5, 1}, {6, 11}, {7, 1}});
    initScenes({0, 1, 2, 3}, "rapturePuzzle", 0);
}};

const MapScript kPadsOfTheWind{119, [] {
    setArea(THE_RAPTURE);
    initPed(0, kWindOrbStand, Items::windorb, false);
    initSwitch(0, kPadsLever);
    // The four wind socks stream while the orb is in its cradle and hang slack once it is taken.
    onSwitch([] {
        setSpikes(switchOn(kPadsLever), {0, 1});
        for (int sock = 0; sock < 4; ++sock) special(sock).showFrame(orbTaken(kWindOrbStand) ? 2 : 1);
        setFloor({{6, 6}});
    });
    initScenes({0}, "teleporters", 0);
}};

const MapScript kBoneField{120, [] {
    setArea(THE_RAPTURE);
    BGM::play(BGM::RAPTURE_THEME);
    initNPC(0, NPCs::dampe);
    if (switchOn(kGraveGate)) setDoors(true, {0});
    // Both braziers lit open the barrow, and it stays open.
    setDarkLevel(2);
    onSuccess([] {
        setDoors(true, {0});
        Maps::switchData[kGraveGate] = true;
    });
    initSign(0, "grave17");
    initSign(1, "grave18");
    initSign(2, "grave19");
}};

// The lever's spikes are the one way between the south hall, where the lever and the torch are, and the rest of the
// cave. A hero on the far side of them, come up through the hole with the lever thrown back as a save may have left
// it, finds them down: the dark that the orb brings would otherwise shut him in with no way to the torch.
bool beyondTheLeverSpikes() {
    constexpr int kSpikeRow = 6, kSouthHallWest = 8;
    return heroCell().y < kSpikeRow || heroCell().x < kSouthHallWest;
}

// The cave forgets its light if the earth orb is lifted by someone standing out by the west wall.
void darkenTheCave() {
    constexpr int kWestWall = 5;
    if (!orbTaken(kEarthOrbStand) || heroCell().x >= kWestWall) return;
    douseTorches();
    Maps::puzzleData.erase(189);
    setSpikes(false, {2, 3, 4});
}

const MapScript kBloodCave{189, [] {
    setArea(THE_RAPTURE, false);
    initPed(0, kEarthOrbStand, Items::earthorb, false);
    initSwitch(0, kCaveLever);
    hideChest(5);
    BGM::play(BGM::WALKING_BONES);
    markMinimap(8, 7);
    setDarkLevel(1);
    onSwitch([] {
        setSpikes(switchOn(kCaveLever) || beyondTheLeverSpikes(), {0, 1});
        if (orbTaken(kEarthOrbStand)) setSpikes(true, {2, 3, 4});
        darkenTheCave();
    });
    onSuccess([] {
        setSpikes(true, {2, 3, 4});
        if (orbTaken(kEarthOrbStand)) dropChest(5);
    });
    // The blood runs in the channels only once the orb has gone, or the maw beneath is dead.
    const bool stirring = orbTaken(kEarthOrbStand) || isSet(Flags::MAW_DEFEATED);
    for (int channel = 0; channel <= 6; ++channel) {
        showSpecial(channel, stirring);
        special(channel).setMoving(stirring);
    }
    initScene("bloodCave1", 0);
}};

// The camp's door answers the pedestals only when one of them changes: arriving never moves it.
bool campSetUp = false;

void campSwitches() {
    const bool allFour = switchOn(kCampPedestals) && switchOn(kCampPedestals + 1) && switchOn(kCampPedestals + 2) &&
                         switchOn(kCampPedestals + 3);
    if (!campSetUp) setDoors(allFour, {0});
    // Four orbs before a gate that stayed shut, as after a battle here, have spent their light: the beams and the
    // runes go out until an orb is lifted and set again.
    const bool spent = allFour && !gateOpen(0);
    for (int orb = 0; orb < 4; ++orb) {
        const bool placed = switchOn(kCampPedestals + orb);
        for (int beam : {2 * orb, 2 * orb + 1}) {
            special(beam).showFrame(placed ? 1 : 2);
            special(beam).showTag(spent ? "spent" : "");
            special(beam).setMoving(placed && !spent);
        }
    }
}

const MapScript kLastCamp{125, [] {
    setArea(THE_RAPTURE);
    BGM::play(BGM::RAPTURE_THEME);
    initNPC(0, NPCs::zephyr);
    initNPC(1, NPCs::wohehivC);
    initNPC(2, NPCs::samB);
    initNPC(3, NPCs::shioneB);
    initNPC(4, NPCs::rebelB);
    initNPC(5, NPCs::mollyB);
    initNPC(6, NPCs::mungusC);
    initNPC(7, NPCs::anikiB);
    Maps::warpData[kCampWarp] = true;
    onSwitch(campSwitches);
    initPed(0, kCampPedestals, Items::windorb, true);
    initPed(1, kCampPedestals + 1, Items::earthorb, true);
    initPed(2, kCampPedestals + 2, Items::fireorb, true);
    initPed(3, kCampPedestals + 3, Items::waterorb, true);
    campSetUp = true;
    campSwitches();
    campSetUp = false;
    // Only the scene for the number of orbs gathered when the party walks in.
    const int orbsTaken = static_cast<int>(std::ranges::count_if(
        std::initializer_list<int>{kWaterOrbStand, kWindOrbStand, kFireOrbStand, kEarthOrbStand}, orbTaken));
    if (orbsTaken == 2) initScene("rapture3", 1);
    if (orbsTaken == 3) initScene("rapture4", 2);
    if (orbsTaken == 4) initScene("rapture5", 3);
    initScene("rapture2", 0);
}};

}  // namespace

}  // namespace vm::MapData
