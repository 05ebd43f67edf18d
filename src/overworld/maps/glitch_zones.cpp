// The Misprint: four pages of the world printed again, badly, each behind a crack in the place it copies, and the
// second Misprint under Russet Pines, where the Friends who listen hardest wait in front of the thing behind the
// scenery. Their foes pay by the party's level, and each of the four plays one of the retro scenes in the order found.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using namespace Backgrounds;
using BGM::NO_X1B;

// How the climb out of a misprint ends: a ladder up into the world it was not copied from.
DoorLink ladderTo(int map, Cell arrival) {
    return {map, arrival, 2, "ladder"};
}

// What the four misprints share: the area with no place on the minimap, their own reached flag, foes that pay by
// level, the medal, a timer that keeps the world flickering for a few screens after, and the retro scene.
void enterMisprint(Flag& reached, Flag& glitchiness, int screens, DoorLink ladder) {
    setArea(GLITCH_ZONE);
    markMinimap(-1, -1);
    reached.quantity = 1;
    Flags::expStyle = Flags::SCALE_TO_LEVEL;
    battleDefaults = {.music = NO_X1B};
    Medals::unlock(Medals::glitch);
    glitchiness.quantity = screens;
    doorLinks = {{0, ladder}};
    glitchScene();
}

// Rimedale printed twice over itself: the cairns of the burial slope out of their places and the snow in the wrong
// ink. The ladder comes out in Russet Pines.
const MapScript kRimedaleMisprint{143, [] {
    enterMisprint(Flags::GLITCH_1_REACHED, Flags::GLITCHINESS_2, 2, ladderTo(116, {16, 8}));
    battleDefaults.background = GLITCH_REDPINE;
    battles[0] = {.formation = "pines3", .icon = "DragonEarth", .altWeather = &Weather::FOG};
    battles[1] = {.formation = "pines2", .icon = "BushRed", .altIcon = "BearBrown", .weather = &Weather::GLITCH,
                  .altWeather = &Weather::GLITCH};
    battles[2] = {.formation = "pines1", .icon = "CatWizard", .altIcon = "MirrorWise", .weather = &Weather::GLITCH,
                  .altWeather = &Weather::OVERGROWTH};
    initChest(0, {Items::spike, Equips::godlybook, {Items::leather, 7}});
    initChest(1, {Items::goldkey, Items::potato});
    initChest(2, {Items::opal, Items::turnip, {Items::wood, 3}});
    initChest(3, {{Items::spring, 12}, {Items::gear, 8}, {Items::pipe, 16}});
    initChest(4, {Items::starfragment, {Items::gems, 7}});
}};

// The wastelands with the fortress wall printed on its side, and the stumps standing in rows. Out to Elmstead.
const MapScript kWastesMisprint{144, [] {
    enterMisprint(Flags::GLITCH_2_REACHED, Flags::GLITCHINESS, 2, ladderTo(66, {7, 8}));
    battleDefaults.background = GLITCH_BRIDGE;
    battles[0] = {.formation = "bridge3", .icon = "CatSniper", .altWeather = &Weather::RADIATION};
    battles[1] = {.formation = "bridge1", .icon = "IdolMetal", .altWeather = &Weather::BLOSSOM};
    battles[2] = {.formation = "bridge2", .icon = "FishGold", .weather = &Weather::GLITCH, .altWeather = &Weather::AIRSTRIKES};
    initChest(0, {Equips::heavyclaw, {Items::iron, 2}});
    initChest(1, {{Items::bomb, 6}, Items::sushi});
    initChest(2, {{Items::steel, 12}, Items::bread});
    initChest(3, {{Items::brick, 13}, {Items::turd, 3}, Items::emerald});
    initChest(4, {{Items::bomb, 5}, {Items::powder, 3}, {Items::spike, 3}});
}};

// The Sump, with its water printed where the banks go and the willows standing in the mire. Out to Elmstead.
const MapScript kSumpMisprint{145, [] {
    enterMisprint(Flags::GLITCH_3_REACHED, Flags::GLITCHINESS_2, 2, ladderTo(71, {12, 9}));
    battleDefaults.background = GLITCH_WOODS;
    battles[0] = {.formation = "shrine2", .icon = "BushMud", .altIcon = "SlimeBigMud", .weather = &Weather::BLOSSOM,
                  .altWeather = &Weather::FOG};
    battles[1] = {.formation = "shrine1", .icon = "SlimeMud", .weather = &Weather::BLOSSOM, .altWeather = &Weather::GLITCH};
    battles[2] = {.formation = "shrine3", .icon = "SlimeBigMud", .altIcon = "BushMud", .weather = &Weather::BLOSSOM,
                  .altWeather = &Weather::BLOSSOM};
    initChest(0, {Equips::masamune, {Items::silk, 2}});
    initChest(1, {Items::beef, {Items::leather, 8}});
    initChest(2, {Items::grapes, Items::poptart});
    initChest(3, {{Items::herb, 11}, {Items::flower, 3}, {Items::root, 6}});
    initChest(4, {Items::sapphire, Items::emerald, {Items::herb, 4}});
}};

// The farmers' market, which came out with the windmill on its head and the sea where the fields were. The ladder
// comes up in the ice works.
const MapScript kMarketMisprint{146, [] {
    enterMisprint(Flags::GLITCH_4_REACHED, Flags::GLITCHINESS_2, 1, ladderTo(28, {15, 8}));
    battleDefaults.background = GLITCH_ISLAND;
    battles[0] = {.formation = "island2", .icon = "BatBone", .altIcon = "SquidPink", .weather = &Weather::GLITCH,
                  .altWeather = &Weather::GEYSERS};
    battles[1] = {.formation = "island3", .icon = "BoulderCoral", .altWeather = &Weather::STALACTITES};
    battles[2] = {.formation = "island1", .icon = "MonolithViking", .altIcon = "BatBone", .weather = &Weather::GLITCH,
                  .altWeather = &Weather::WINDY};
    initChest(0, {Items::coralkey, {Items::seashell, 8}});
    initChest(1, {Equips::pixelpopper, {Items::floppy, 8}});
    initChest(2, {Items::bacon, Items::donut, Items::riceball});
    initChest(3, {Items::gamechild, Items::cpu, {Items::plastic, 4}});
    initChest(4, {Items::gamechild, {Items::glass, 4}, {Items::plastic, 2}});
}};

// Under Market Street: Russet Pines printed in negative, where three Friends in red have come to listen to what is
// behind the page. The crack home is never shut; the way on is up, off the top of the page.
const MapScript kPinesMisprint{147, [] {
    Flags::EVIL_REACHED.quantity = 1;
    setArea(GLITCH_ZONE_2);
    initNPC(0, NPCs::redA);
    initNPC(1, NPCs::redB);
    initNPC(2, NPCs::redC);
    markMinimap(-1, -1);
    Flags::GLITCHINESS.quantity = 4;
    Flags::GLITCHINESS_2.quantity = 3;
    Flags::GLITCHINESS_3.quantity = 2;
    initScenes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "glitch1", 0);
}};

// The back of the page, where the Erratum waits. It comes back after every change of area, as its scenery does.
const MapScript kBackOfThePage{148, [] {
    setArea(GLITCH_ZONE_2);
    markMinimap(-1, -1);
    battles[0] = {.formation = "glitch", .icon = "grave", .background = GLITCH_BOSS, .respawn = true,
                  .weather = &Weather::GLITCH_2, .altWeather = &Weather::BLOSSOM};
    initChest(0, {Items::dragonfruit, Equips::knife, Items::dragonfruit});
    initChest(1, {{Items::floppy, 4}, {Items::gamechild, 2}, {Items::floppy, 4}});
    initChest(2, {Items::spike, Equips::clubofwithering, Items::spike});
    initChest(3, {Items::darkmatter, Items::ruby, Cards::card9});
    initChest(4, {{Items::rune, 3}, {Items::powder, 26}});
    initScene("glitch2", 0);
    initScenes({0, 1, 2}, "glitch3", 1);
    initScene("glitch4", 2, Flags::GLITCH_DEFEATED);
}};

}  // namespace

}  // namespace vm::MapData
