// The tree tops of the Murmuring Woods, from Mireth's gable in the east to the two hatches in the far west. The
// woods' floor is soured, so the way into them runs along the boughs: the stepladder waits at the western end, and
// with it the bough over her house where her lily boots were left.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::NYMPHIS_FAE;
using BGM::TERTIARY_BATTLE;

// The wind chimes over Mireth's leaf bed: while they are struck, the tree tops hum their tune.
constexpr int kChimes = 207;

void strikeChimes(bool ringing) {
    special(0).showFrame(ringing ? 2 : 1);
    special(0).setMoving(ringing);
}

const MapScript kGableLanding{70, [] {
    setArea(MYSTIC_WOODS);
    if (switchOn(kChimes)) BGM::play(BGM::FAERIE_BREEZE);
    initPed(0, 82, Items::holybottle, false);
    // The alternative foes put the waiting slimes on the bough's east end rather than its west.
    const bool alt = Options::altFoes;
    battleDefaults = {.background = GREEN_CANOPY, .music = NYMPHIS_FAE};
    battles[0] = {.formation = "canopy5", .icon = "WormPutrid", .altIcon = "WraithLeaf", .weather = &Weather::LEAVES, .altWeather = &Weather::BLOSSOM, .ambush = alt ? StaticText() : StaticText("slime")};
    battles[1] = {.formation = "canopy6", .icon = "WormCutie", .altIcon = "WormPutrid", .weather = &Weather::LEAVES, .altWeather = &Weather::BLOSSOM, .ambush = "slime"};
    battles[2] = {.formation = "canopy7", .icon = "BearPanda", .altIcon = "MammothWooly", .weather = &Weather::LEAVES, .altWeather = &Weather::BLOSSOM, .ambush = alt ? StaticText("slime") : StaticText()};
    initSwitch(0, kChimes);
    // It runs for the bottle's pedestal too, and asks for the tune again then: the same tune carries on.
    onSwitch([] {
        const bool ringing = switchOn(kChimes);
        if (ringing) {
            BGM::play(BGM::FAERIE_BREEZE, true, true);
        } else {
            BGM::play(BGM::PATH_TO_YGGDRASIL, false, true);
        }
        strikeChimes(ringing);
    });
    // Whoever comes up already carrying a stepladder needs no telling.
    if (isSet(Items::stepladder)) disableCutscene(0);
    initScene("needStepladder", 0);
    initScenes({0}, "leafyBootsGet", 1);
}};

const MapScript kRopeWalk{75, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(switchOn(kChimes) ? BGM::FAERIE_BREEZE : BGM::PATH_TO_YGGDRASIL);
    initPed(0, 81, Items::holybottle, false);
    battleDefaults = {.background = GREEN_CANOPY};
    battles[0] = {.formation = "canopy4", .icon = "BushMud", .altIcon = "SlimeWater", .music = NYMPHIS_FAE, .ambush = "slime"};
    battles[1] = {.formation = "canopy2", .icon = "SlimeMud", .altIcon = "SlimeBunny", .music = NYMPHIS_FAE, .event = Flags::CHIBI_BATTLE, .weather = &Weather::LEAVES, .altWeather = &Weather::BLOSSOM, .ambush = "slime"};
    battles[2] = {.formation = "canopy3", .icon = "IdolWood", .altIcon = "SlimeMud", .music = NYMPHIS_FAE, .respawn = true, .weather = &Weather::LEAVES, .altWeather = &Weather::BLOSSOM};
    battles[3] = {.formation = "canopy1", .icon = "mimic", .music = BGM::SECONDARY_BATTLE, .event = Flags::MIMIC, .altWeather = &Weather::ENERGY};
    if (Options::altFoes) {
        battles[3].music = BGM::WINGS_2;
        battles[3].background = QTX1_BEHOLDER;
        battles[3].weather = battles[3].altWeather = nullptr;
    }
    skinBlocks({{0, 9}, {1, 9}, {2, 9}, {3, 9}, {4, 9}});
    initScene("highUp", 0);
}};

const MapScript kWitchsFork{74, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    // Once the party has been up here, the three on the floor below by the Great Beech stop waiting for them.
    Flags::HAUNTED_WOODS.quantity = 1;
    battleDefaults = {.background = ORANGE_CANOPY, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "canopy9", .icon = "MirrorHaunted", .altIcon = "CatSkeleton", .respawn = true, .altWeather = &Weather::THUNDERSTORM};
    battles[1] = {.formation = "canopy8", .icon = "BatBone", .altWeather = &Weather::THUNDERSTORM, .ambush = "fly"};
    battles[2] = {.formation = "canopy10", .icon = "BatBlood", .altIcon = "WraithLeaf", .altWeather = &Weather::THUNDERSTORM, .ambush = "fly"};
    initScene("hauntedWoods", 0);
}};

const MapScript kCharcoalCamp{73, [] {
    setArea(MYSTIC_WOODS);
    initNPC(0, NPCs::jonathanB);
    initNPC(1, NPCs::jennyB);
    battleDefaults = {.background = ORANGE_CANOPY, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "canopy13", .icon = "BatBone", .altWeather = &Weather::THUNDERSTORM, .ambush = "fly"};
    battles[1] = {.formation = "canopy15", .icon = "BatBlood", .altIcon = "FishSteam", .altWeather = &Weather::THUNDERSTORM, .ambush = "fly"};
    battles[2] = {.formation = "canopy14", .icon = "SlimeBunny", .altIcon = "BearBrown", .respawn = true};
}};

const MapScript kTwoHatches{72, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    battleDefaults = {.background = ORANGE_CANOPY, .music = TERTIARY_BATTLE};
    battles[0] = {.formation = "canopy11", .icon = "SlimeMud", .altIcon = "CreepThorny", .altWeather = &Weather::THUNDERSTORM, .ambush = "slime"};
    battles[1] = {.formation = "canopy12", .icon = "SlimeBigMud", .altIcon = "MammothWooly", .altWeather = &Weather::THUNDERSTORM, .ambush = "slime"};
    initScene("crawling", 0);
    initScenes({0}, "stepladderGet", 1);
}};

}  // namespace

}  // namespace vm::MapData
