// The rooms under Elmstead Library, where the drawings got out of the margins: the quill room below the hall, the ink
// stacks west of it and the atlas room east. Nothing down here pays in experience; the drawing by the quill comes back
// for as long as anyone cares to fight it.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

using BGM::POSH_BATTLE;

// Every screen of the library marks the library square on the minimap.
void enterLibraryDungeon() {
    setArea(LIBRARY);
    markMinimap(9, 3);
    Flags::expStyle = Flags::NO_EXP;
}

const MapScript kInkStacks{337, [] {
    enterLibraryDungeon();
    battleDefaults = {.background = Backgrounds::LIBRARY, .music = POSH_BATTLE};
    battles[0] = {.formation = "library4", .icon = "MirrorWise", .altIcon = "MirrorHaunted", .altWeather = &Weather::CURSED};
    battles[1] = {.formation = "library5", .icon = "WormBook", .altIcon = "WormCutie", .respawn = true, .altWeather = &Weather::CURSED, .ambush = "slime"};
    battles[2] = {.formation = "library6", .icon = "WraithOrigami", .altIcon = "GloopFab", .respawn = true, .altWeather = &Weather::CURSED};
    initNPC(0, NPCs::brutus);
    initSign2(0, "paperpile");
    initSign2(1, "paperpile");
}};

const MapScript kQuillRoom{338, [] {
    constexpr int kPaperBoss = 2, kAtlasCartChest = 2;
    enterLibraryDungeon();
    battleDefaults = {.background = Backgrounds::LIBRARY, .music = POSH_BATTLE};
    battles[0] = {.formation = "library7", .icon = "WraithOrigami", .altIcon = "MirrorHaunted", .altWeather = &Weather::SACRED};
    battles[1] = {.formation = "library8", .icon = "CatWizard", .altIcon = "CatWarrior", .altWeather = &Weather::SACRED};
    battles[kPaperBoss] = {.formation = "paperboss", .icon = "SketchGuncat", .background = Backgrounds::PAPER, .music = BGM::TERTIARY_BATTLE, .event = Flags::PAPER_BATTLE, .respawn = true};
    battles[3] = {.formation = "library3", .icon = "WormBook", .altIcon = "WormPutrid", .altWeather = &Weather::SACRED, .ambush = "slime"};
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
    battleDefaults = {.background = Backgrounds::LIBRARY, .music = POSH_BATTLE};
    battles[0] = {.formation = "library1", .icon = "WormBook", .altIcon = "WormPutrid", .respawn = true, .altWeather = &Weather::CURSED};
    battles[1] = {.formation = "library2", .icon = "CatWizard", .altIcon = "CatWarrior", .altWeather = &Weather::CURSED, .ambush = "slime"};
    skinBlocks({{0, 34}, {1, 34}, {2, 32}, {3, 33}, {4, 32}, {5, 34}, {6, 33}});
    initSign2(0, "paperpile");
    initSign2(1, "paperpile");
}};

}  // namespace

}  // namespace vm::MapData
