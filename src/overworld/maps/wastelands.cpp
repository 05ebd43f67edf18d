// The Wastelands: the shelled country along the Iron Fortress's west and south walls, from the Ice Cave to the camp.
#include "overworld/maps/mineshaft_maze.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// Story switches of the Fortress: the gate on 49, the spikes on 47, and the corridor from 51 that opens 44's gate.
constexpr int kGateLever = 2, kStoreLever = 3, kCorridorOpen = 10;

// The four pedestals hold a stick each, for the taking; an emptied one is in the way for good.
void offerStick(int id) {
    initPed(0, id, Items::stick, false);
}

// The air strikes stop once the tank is beaten; the other weather of the options stays.
Weather* whileTheTankStands(Weather& weather) {
    return isSet(Flags::TANK_DEFEATED) ? nullptr : &weather;
}

const MapScript kWatchRoad{44, [] {
    setArea(THE_WASTELANDS);
    offerStick(66);
    // The checkpoint is left unmanned once the party has been inside.
    const bool manned = !isSet(Flags::FORT_ENTERED);
    initNPC(0, NPCs::hans, manned);
    initNPC(1, NPCs::heinz, manned);
    initNPC(2, NPCs::helmut, manned);
    // Nothing on this side closes it again.
    setDoors(switchOn(kCorridorOpen), {0});
    initScene("wastelandIntro", 0);
}};

const MapScript kAcidGully{45, [] {
    setArea(THE_WASTELANDS);
    offerStick(67);
    initNPC(0, NPCs::jorma);
    if (isSet(Flags::BRIDGE_BUILT)) {
        special(0).showFrame(2);
        special(1).showFrame(2);
    } else {
        blockTheseOff({{4, 2}, {5, 2}, {6, 2}, {7, 2}});
    }
    initScenes({0, 1, 2}, "wastelandDestruction", 0);
}};

const MapScript kTovreksCrossing{46, [] {
    setArea(THE_WASTELANDS);
    // Both halves of the gap start the same fight, with the same foes whatever the options.
    for (int trigger : {2, 3}) {
        battles[trigger] = {.formation = "tovrek1", .background = FORTRESS_WALL, .music = BGM::MECHANICAL_CONDAMNATION,
                            .event = Flags::TOVREK_BATTLE_1, .altFormation = {}};
    }
    offerStick(68);
    initSign(0, "sign3");
    initScenes({0}, "bigCar", 0);
    initScene("lirienGone", 1, Flags::LIRZ_KIDNAPPED);
}};

const MapScript kWallWalk{47, [] {
    constexpr int kFourHeroes = 4;
    setArea(THE_WASTELANDS);
    Maps::warpData[3] = true;
    const bool glitchDoor = isSet(Items::axe) && Options::customEnabled();
    showSpecial(6, glitchDoor);
    if (!glitchDoor) {
        setFloor({{4, 10}});
        withhold({"door0"});
    }
    battles[0].weather = battles[1].weather = whileTheTankStands(Weather::AIRSTRIKES);
    initNPC(0, NPCs::erika);
    onSwitch([] { setSpikes(switchOn(kStoreLever), {0, 1, 3, 4}); });
    initSwitch(0, kStoreLever);
    // Four of them coming is an army, to the Fortress: the shutter runs out across the pass.
    const bool shutter = Game::party.size() == kFourHeroes;
    showSpecial(0, shutter);
    if (shutter) blockTheseOff({{8, 6}, {8, 7}, {8, 8}, {8, 9}, {9, 6}, {9, 7}, {9, 8}, {9, 9}});
    initScene("fortressIntro", 0);
}};

const MapScript kTheStumps{48, [] {
    setArea(THE_WASTELANDS);
    const bool glitchDoor = isSet(Items::axe) && !Options::customEnabled();
    showSpecial(0, glitchDoor);
    if (!glitchDoor) {
        withhold({"door0"});
        blockTheseOff({{12, 11}});
    }
    offerStick(69);
    // Mireth waits unseen in the gap, so either half of it finds her; only the first half is under the strikes.
    battles[0].weather = battles[1].weather = battles[2].weather = whileTheTankStands(Weather::AIRSTRIKES);
    initNPC(0, NPCs::jonathan);
    initNPC(1, NPCs::jenny);
    initNPC(2, NPCs::maskerD);
    initScene("mirethIntro", 0);
    initScene("mirethJoins", 1, partySize(), 3);
    initScenes({0, 1}, "mirethIntro2", 2);
}};

const MapScript kFortressGate{49, [] {
    constexpr int kColumnFromArcade = 3;
    constexpr int kTovrekJoinsAtTheDoor = 2;
    setArea(THE_WASTELANDS);
    setDoors(switchOn(kGateLever), {0});
    initNPC(0, NPCs::kiev);
    battles[0].weather = battles[1].weather = whileTheTankStands(Weather::AIRSTRIKES);
    onSwitch([] { setDoors(switchOn(kGateLever), {0}); });
    initSwitch(0, kGateLever);
    // The arcade room is behind a dead trunk that only the axe moves; its robot shows itself until beaten.
    if (isSet(Items::axe)) {
        special(0).showFrame(2);
        showSpecial(1, !isSet(Flags::ROBO_DEFEATED) && heroCell().x != kColumnFromArcade);
    } else {
        special(0).showFrame(1);
        showSpecial(1, false);
        withhold({"door1", "door2"});
        blockTheseOff({{3, 4}, {3, 5}});
    }
    initScene("whosLirien", 0);
    // Tovrek joins once, at whichever door the party of five reaches first.
    if (Maps::entry(Maps::sceneData, 57, kTovrekJoinsAtTheDoor)) disableCutscene(1);
    initScene("tovrekJoins", 1, partySize(), 5);
}};

const MapScript kLastCamp{50, [] {
    setArea(THE_WASTELANDS);
    // The ladder always leads into the middle of the mine, with a fresh count.
    MX = MY = 4;
    MapData::mazeRoomsEntered = 0;
    const bool surrendered = isSet(Flags::TANK_DEFEATED);
    initNPC(0, NPCs::helmutC, surrendered);
    initNPC(1, NPCs::hansC, surrendered);
    initNPC(2, NPCs::heinzC, surrendered);
    initNPC(4, NPCs::bounceB);
    initSign(0, dungeonSign());
    initScene("butWhy", 0);
    initScenes({0, 1}, "fascistsSurrender", 1);
}};

}  // namespace

}  // namespace vm::MapData
