// The two rooms above the Grand Gallery's halls that its staff keep to themselves: the lumber room over the west hall,
// where a chest has got out of its cabinet, and the print room over the east one, whose paper has got up and walks.
#include "overworld/maps/arcade_rooms.h"
#include "overworld/maps/gallery_walls.h"
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {

constexpr int kWestHall = 40, kEastHall = 42;

const MapScript kLumberRoom{335, [] {
    enterArcadeRoom();
    // The restorer tells of the chest herself, so the room has nothing to say until it is beaten.
    initScene("treagure1", 0, *arcadeBoss(mapNo)->defeated, 1);
    wallArcadeBossPlace();
    special(0).showFrame(arcadeBossAway() ? 2 : 1);
    initNPC(0, NPCs::meg);
    // Her sister comes up with the whole party, while the axe is still the one she lent.
    const bool wholeParty = partySize().quantity() > 4;
    initNPC(1, NPCs::robyn, wholeParty);
    if (!wholeParty) withhold({"npc1"});
    initRewardChest(0, {Cards::card18, Items::cake, Items::espresso});
    initRewardChest(1, {Equips::maidoutfit, {Items::satin, 2}, {Items::silk, 4}});
    hangPaintings({{0, 97}, {1, 75}, {2, 72}, {3, 77}, {4, 76}, {5, 73}, {6, 74}, {7, 71}, {9, 113}});
}};

const MapScript kPrintRoom{336, [] {
    enterArcadeRoom();
    initNPC(0, NPCs::kat);
    hangPaintings({{0, 80}, {1, 85}, {2, 84}, {3, 82}, {4, 87}, {5, 86}, {6, 94}, {7, 83}});
    // The two private prints share the niche behind the partition, and its garland.
    hangInNiche(Options::titties, {8, 81, {{{15, 7}, {15, 8}}}, 0, 1});
    hangInNiche(Options::titties, {9, 109, {{{16, 7}, {16, 8}}}, 0, 2});
}};

}  // namespace

}  // namespace vm::MapData
