// The Misprint: four pages of the world printed again, badly, each behind a crack in the place it copies, and the
// second Misprint under Russet Pines, where the Friends who listen hardest wait in front of the thing behind the
// scenery. Their foes pay by the party's level, and each of the four plays one of the retro scenes in the order found.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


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
    Medals::unlock(Medals::glitch);
    glitchiness.quantity = screens;
    doorLinks = {{0, ladder}};
    glitchScene();
}

// Rimedale printed twice over itself: the cairns of the burial slope out of their places and the snow in the wrong
// ink. The ladder comes out in Russet Pines.
const MapScript kRimedaleMisprint{143, [] {
    enterMisprint(Flags::GLITCH_1_REACHED, Flags::GLITCHINESS_2, 2, ladderTo(116, {16, 8}));
}};

// The wastelands with the fortress wall printed on its side, and the stumps standing in rows. Out to Elmstead.
const MapScript kWastesMisprint{144, [] {
    enterMisprint(Flags::GLITCH_2_REACHED, Flags::GLITCHINESS, 2, ladderTo(66, {7, 8}));
}};

// The Sump, with its water printed where the banks go and the willows standing in the mire. Out to Elmstead.
const MapScript kSumpMisprint{145, [] {
    enterMisprint(Flags::GLITCH_3_REACHED, Flags::GLITCHINESS_2, 2, ladderTo(71, {12, 9}));
}};

// The farmers' market, which came out with the windmill on its head and the sea where the fields were. The ladder
// comes up in the ice works.
const MapScript kMarketMisprint{146, [] {
    enterMisprint(Flags::GLITCH_4_REACHED, Flags::GLITCHINESS_2, 1, ladderTo(28, {15, 8}));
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
    initScene("glitch2", 0);
    initScenes({0, 1, 2}, "glitch3", 1);
    initScene("glitch4", 2, Flags::GLITCH_DEFEATED);
}};

}  // namespace

}  // namespace vm::MapData
