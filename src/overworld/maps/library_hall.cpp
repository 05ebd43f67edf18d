// Elmstead Library's reading hall, its own area: the village's doors at the foot, the stair down to the old shelves
// at the head, and twenty-three cases and books worth reading.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

// The two stacks in the room hold the first six texts after the visitors' book; the wall cases keep their own numbers.
constexpr StaticText kStackTexts[] = {"library1", "library2", "library3", "library4", "library5", "library6"};
constexpr StaticText kWallCaseTexts[] = {"library7",  "library8",  "library9",  "library10", "library11", "library12",
                                               "library13", "library14", "library15", "library16", "library17", "library18",
                                               "library19", "library20", "library21", "library22"};
constexpr int kFirstWallCase = 7;

const MapScript kLibraryHall{170, [] {
    setArea(LIBRARY);
    markMinimap(9, 3);
    initPed(0, 76, Items::musicCD, false);
    initNPC(0, NPCs::jolly);
    initNPC(1, NPCs::girlC);
    initNPC(2, NPCs::girlB);
    initNPC(3, NPCs::girlA);
    initSign2(6, "library0");  // the visitors' book on the lectern
    for (int sign = 0; sign < 6; ++sign) initSign(sign, kStackTexts[sign]);
    for (int i = 0; i < 16; ++i) initSign(kFirstWallCase + i, kWallCaseTexts[i]);
    showSpecial(0, false);
    initScene("libraryEnter", 0);
}};

}  // namespace

}  // namespace vm::MapData
