// The Opal River, from where the landing's water joins it down to the gate of the stone heads and the cold reach under
// the valley. Until the fortress's tank has fallen the river counts as the wastelands.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


constexpr int kHeadChest = 7;

// The gate's stands keep their heads under these switch ids, stand n under the first plus n.
constexpr int kFirstGateStand = 50, kGateStands = 6;

// Under the fortress's guns the wall battles are fought in an air raid, until the tank has fallen.
Weather* wallWeather() {
    return isSet(Flags::TANK_DEFEATED) ? &Weather::SUNNY : &Weather::AIRSTRIKES;
}

// Each stone head's stand has a secret chest near it, marked by a rainbow in the spray. The chest is there only while
// the head is home and the chest unopened; otherwise its cell is rock.
void keepHeadChest(int stand, int special, Cell cell) {
    const auto showChest = [stand, special, cell] {
        const bool there = switchOn(stand) && Maps::entry(Maps::chestData, mapNo, kHeadChest) != Maps::kDone;
        showSpecial(special, there);
        if (there) return release({"chest7"});
        withhold({"chest7"});
        blockTheseOff({cell});
    };
    onSwitch(showChest);
    showChest();
}

void initHeadStand(int stand) {
    initPed(0, stand, Items::stonehead, true);
}

// Six heads on the gate's stands open it and let the party into the valley; three on alternate stands are an old
// riddle of the gate's makers, and drop their reward.
void answerGateStands() {
    int home = 0;
    bool evens = true, odds = true;
    for (int stand = 0; stand < kGateStands; ++stand) {
        const bool full = switchOn(kFirstGateStand + stand);
        home += full;
        const bool even = stand % 2 == 0;
        evens = evens && full == even;
        odds = odds && full != even;
    }
    if (evens || odds) {
        dropChest(4);
        Medals::unlock(Medals::codeBreaker);
    }
    setDoors(home == kGateStands, {0});
    if (home == kGateStands) Flags::TUNDRA_REACHED.quantity = 1;
    for (int clip : {0, 1}) special(clip).alpha = home / 15.0;
}

int headsAtGate() {
    int home = 0;
    for (int stand = 0; stand < kGateStands; ++stand) home += Maps::entry(Maps::switchData, kFirstGateStand + stand);
    return home;
}

const MapScript kColdReach{90, [] {
    setArea(RAINBOW_RIVER);
    keepHeadChest(44, 0, {6, 10});
    initHeadStand(44);
    // The path west into the valley stays heaped with ice until the gate has let the party through.
    if (!isSet(Flags::TUNDRA_REACHED)) blockTheseOff({{0, 8}, {0, 9}, {0, 10}});
    initScene("swimming", 0);
}};

const MapScript kOpalGate{91, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::infernus);
    hideChest(4);
    onSwitch(answerGateStands);
    answerGateStands();
    for (int stand = 0; stand < kGateStands; ++stand) initPed(stand, kFirstGateStand + stand, Items::stonehead, true);
    initScene("tovrekIsSorry", 0, Gate::fixed(headsAtGate() + Items::stonehead.quantity), kGateStands);
}};

const MapScript kMaltLanding{92, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::kirsan);
    keepHeadChest(45, 1, {13, 9});
    initHeadStand(45);
    if (isSet(Items::raft)) Medals::unlock(Medals::riverRapids);
    initScene("raftGet", 0, Items::raft, 1);
}};

const MapScript kReedIsles{93, [] {
    setArea(RAINBOW_RIVER);
    hideChest(3);
    onSuccess([] { dropChest(3); });
    keepHeadChest(46, 0, {18, 11});
    initHeadStand(46);
    initScene("redpine3", 0, Flags::TOWN_3_REACHED, 1);
}};

const MapScript kMonolithWater{94, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::shaggy);
    initNPC(1, NPCs::hippy);
    battles[2].weather = wallWeather();
    initScene("waterMonolith", 0, Items::raft, 1);
}};

const MapScript kShellStrand{95, [] {
    setArea(RAINBOW_RIVER);
    initPed(0, 71, Items::stick, false);
    battles[0].weather = battles[1].weather = wallWeather();
    skinBlocks({{0, 29}});
    hideChest(0);
    onSuccess([] { dropChest(0); });
}};

const MapScript kJaggedRocks{96, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::aniki);
    battles[0].weather = wallWeather();
    keepHeadChest(47, 0, {18, 11});
    hideChest(2);
    onSuccess([] { dropChest(2); });
    initHeadStand(47);
    initPed(1, 70, Items::stick, false);
    initScene("jaggedRocks", 0, Items::raft, 1);
}};

const MapScript kFishersBend{97, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::kai);
    keepHeadChest(48, 0, {2, 11});
    initHeadStand(48);
    initScene("fishing", 0, Items::raft, 1);
}};

const MapScript kBlossomReach{98, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::maya);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    hideChest(1);
    onSuccess([] { dropChest(1); });
}};

const MapScript kCoralLagoon{99, [] {
    setArea(RAINBOW_RIVER);
    initNPC(0, NPCs::finn);
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    for (int block : {0, 1}) initKey(block, Items::coralkey);
    keepHeadChest(49, 0, {12, 7});
    initHeadStand(49);
}};

}  // namespace

}  // namespace vm::MapData
