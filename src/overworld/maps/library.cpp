// The rooms under Elmstead Library, where the drawings got out of the margins: the quill room below the hall, the ink
// stacks west of it and the atlas room east. Nothing down here pays in experience; the drawing by the quill comes back
// for as long as anyone cares to fight it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


// Every screen of the library marks the library square on the minimap.
void enterLibraryDungeon() {
    setArea(LIBRARY);
    markMinimap(9, 3);
    Flags::expStyle = Flags::NO_EXP;
}

const MapScript kInkStacks{337, [] {
    enterLibraryDungeon();
    initNPC(0, NPCs::brutus);
    initSign2(0, "paperpile");
    initSign2(1, "paperpile");
}};

const MapScript kQuillRoom{338, [] {
    constexpr int kAtlasCartChest = 2;
    enterLibraryDungeon();
    hideChest(kAtlasCartChest);
    onSuccess([] { dropChest(kAtlasCartChest); });
    skinBlocks({{0, 32}});
    initNPC(0, NPCs::barb);
    initNPC(1, NPCs::sage);
    initNPC(2, NPCs::sageB);
    initSign(0, dungeonSign());
    for (int pile : {1, 2, 3}) initSign2(pile, "paperpile");
    // The shelf books: each sign's text is numbered ten past its clip.
    constexpr int kFirstShelf = 13;
    constexpr StaticText kShelfBooks[] = {"library23", "library24", "library25", "library26",
                                          "library27", "library28", "library29", "library30"};
    for (int shelf = 0; shelf < std::ssize(kShelfBooks); ++shelf) initSign(kFirstShelf + shelf, kShelfBooks[shelf]);
    initScene("libraryDungeon1", 0);
    initScenes({0}, "libraryDungeon3", 1);
    initScene("libraryDungeon4", 2, Flags::PAPER_DEFEATED, 1);
}};

const MapScript kAtlasRoom{339, [] {
    enterLibraryDungeon();
    initScene("libraryDungeon2", 0);
    skinBlocks({{0, 34}, {1, 34}, {2, 32}, {3, 33}, {4, 32}, {5, 34}, {6, 33}});
    initSign2(0, "paperpile");
    initSign2(1, "paperpile");
}};

}  // namespace

}  // namespace vm::MapData
