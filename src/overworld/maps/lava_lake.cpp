// Cinder Mere: the lava lake east of the Stonefall, from the keepers' dark ridge to the fire orb's island and the
// shore camp where the roads meet.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;

// Pedestals and switches of the mere, kept in the save by these numbers.
constexpr int kFireOrb = 59;
constexpr int kBottleOnTheIsle = 145, kBottleOnTheShore = 146, kBottleByTheArch = 147, kBottleUnderTheFall = 148,
              kBottleByTheHelm = 149;
constexpr int kHelmLeft = 96, kHelmRight = 97;
constexpr int kSteamOrgan = 209;

// One slag skin for the keepers' store blocks.
constexpr int kSlag = 25;

// The flames of the isle's four pillars, drawn over the shore's dark.
constexpr int kPillarFlames = 4;

// Someone tuned the steam vent on the shore: while its valve is open the two shore screens hear it.
void playOrganIfOpen() {
    if (switchOn(kSteamOrgan)) BGM::play(BGM::BINARY_EMISIONS);
}

void offerLavaBottle(int pedestal, int id) {
    initPed(pedestal, id, Items::lavabottle, false);
}

const MapScript kKeepersRise{121, [] {
    setArea(LAVA_LAKE);
    BGM::play(BGM::RAPTURE_THEME);
    // What the keepers left at their statue's feet comes down once all four braziers burn again.
    hideChest(0);
    setDarkLevel(4);
    onSuccess([] { dropChest(0); });
}};

const MapScript kFireOrbIsle{122, [] {
    setArea(LAVA_LAKE);
    BGM::play(BGM::RAPTURE_THEME);
    initPed(0, kFireOrb, Items::fireorb, false);
    offerLavaBottle(1, kBottleOnTheIsle);
    skinBlocks({{0, kSlag}, {1, kSlag}});
    // The four flames burn on the orb, and are seen through the dark; once it is taken they go out.
    onSwitch([] {
        for (int pillar = 0; pillar < 4; ++pillar) special(pillar).showFrame(switchOn(kFireOrb) ? 1 : 2);
        showSpecial(kPillarFlames, switchOn(kFireOrb));
    });
    // The screen has no switch to run it as it is built.
    map->checkSwitches();
    // The Temple of Trials lets in only those who have beaten every great foe of the world.
    setDoors(isSet(Flags::SUPER_BOSSES_DEFEATED), {0});
    hideChest(1);
    setDarkLevel(2);
    onSuccess([] { dropChest(1); });
    initScene("darkTemple", 0);
}};

// Grommet's workshop and generator stand on the shore once his keycards are in; until then the shore is bare.
void pitchTheCamp() {
    if (isSet(Flags::CAMP_BUILT)) {
        blockTheseOff({{14, 3}, {15, 3}, {16, 3}, {17, 4}, {16, 4}, {13, 7}, {14, 7}, {15, 8}, {16, 8}, {14, 8}});
        return;
    }
    showSpecial(0, false);
    showSpecial(1, false);
    withhold({"chest7", "chest8"});
}

void voiceTheOrgan(bool open) {
    special(2).showFrame(open ? 2 : 1);
    special(2).setMoving(open);
}

const MapScript kGrommetsShore{126, [] {
    setArea(LAVA_LAKE);
    playOrganIfOpen();
    pitchTheCamp();
    if (Options::altFoes) {
        battles[3].background = QTX2_SANDWORM;
        battles[3].music = BGM::HEROES_MARCH;
        battles[3].weather = battles[3].altWeather = nullptr;
    }
    offerLavaBottle(0, kBottleOnTheShore);
    initNPC(0, NPCs::sam);
    initNPC(1, NPCs::sparky);
    initNPC(2, NPCs::sparkyB);
    // The nine hot stones of the pen give up the keycard when each has been stepped on once.
    hideChest(1);
    onSuccess([] { dropChest(1); });
    initSwitch(0, kSteamOrgan);
    voiceTheOrgan(switchOn(kSteamOrgan));
    onSwitch([] {
        const bool open = switchOn(kSteamOrgan);
        if (open) {
            BGM::play(BGM::BINARY_EMISIONS, true, true);
        } else {
            BGM::play(BGM::RAPTURE_THEME, false, true);
        }
        voiceTheOrgan(open);
    });
    initSign2(0, "spears");
    initScene("teamReflects", 0);
}};

const MapScript kBlackArch{127, [] {
    setArea(LAVA_LAKE);
    playOrganIfOpen();
    initNPC(0, NPCs::kira);
    initNPC(1, NPCs::teru);
    offerLavaBottle(0, kBottleByTheArch);
    // Both slag blocks on their plates let the bombs down.
    hideChest(0);
    onSuccess([] { dropChest(0); });
    initScene("lavaLake", 0);
}};

const MapScript kLavaFall{131, [] {
    setArea(LAVA_LAKE);
    BGM::play(BGM::RAPTURE_THEME);
    offerLavaBottle(0, kBottleUnderTheFall);
    // The eight hot stones of the pen, each stepped on once, let the fire badge down.
    hideChest(0);
    onSuccess([] { dropChest(0); });
}};

const MapScript kSunkenHelm{132, [] {
    setArea(LAVA_LAKE);
    BGM::play(BGM::RAPTURE_THEME);
    offerLavaBottle(0, kBottleByTheHelm);
    initSwitch(0, kHelmLeft);
    initSwitch(1, kHelmRight);
    // The helm's two plates work its seven spikes; the order of the rules is the order the spikes were forged in.
    onSwitch([] {
        const bool left = switchOn(kHelmLeft), right = switchOn(kHelmRight);
        setSpikes(!left, {1});
        setSpikes(!right, {4});
        setSpikes(left, {3});
        setSpikes(right, {2});
        setSpikes(left && right, {0, 5, 6});
    });
}};

}  // namespace

}  // namespace vm::MapData
