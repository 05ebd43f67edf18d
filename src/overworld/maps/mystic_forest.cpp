// The floor of the Murmuring Woods, west of Elmstead: the Great Beech by the village, then deeper in where the
// fallen stone has soured the trees, the spike switches, and the code switches by the old stump. The hollow trees
// that people live in are in mystic_trees.cpp.
#include "overworld/maps/script.h"

namespace vm::MapData {

namespace {


// The bottles of the woods' pedestals, by switch id: what Goody Thrale in the Great Beech asks for.
constexpr int kBeechHolyBottle = 79, kFurrowDarkBottle = 84, kStumpDarkBottle = 83;

const MapScript kGreatBeech{80, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    initPed(0, kBeechHolyBottle, Items::holybottle, false);
    // The picnickers from Elmstead, who go home once the canopy has been found haunted.
    initNPC(0, NPCs::mio);
    initNPC(1, NPCs::misaki);
    initNPC(2, NPCs::chika);


    hideChest(1);
    onSuccess([] { dropChest(1); });
    skinBlocks({{0, 9}});
    initScene("bigTrees", 0);
}};

// The Whispering Hollow's four switch posts, west to east as the player meets them, and the spikes that each
// combination lowers.
constexpr int kHollowSwitches[] = {27, 25, 26, 24};

void setHollowSpikes() {
    const bool a = switchOn(24), b = switchOn(25), c = switchOn(26), d = switchOn(27);
    setSpikes(a, {0, 9});
    setSpikes(b, {6});
    setSpikes(d, {8});
    setSpikes(c, {4});
    setSpikes(c != d, {2});
    setSpikes(b != d, {3});
    setSpikes(c != (a != b), {7});
}

const MapScript kWhisperingHollow{79, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);

    hideChest(2);
    onSuccess([] { dropChest(2); });
    skinBlocks({{0, 5}, {1, 6}, {2, 5}});
    onSwitch(setHollowSpikes);
    for (int post = 0; post < 4; ++post) initSwitch(post, kHollowSwitches[post]);
    initScene("hauntedWoods2", 0);
}};

const MapScript kStonesFurrow{78, [] {
    setArea(MYSTIC_WOODS);
    initPed(0, kFurrowDarkBottle, Items::darkbottle, false);
    initNPC(0, NPCs::tribe2);
}};

// The Humming Stump's five switch posts, west to east. The code that opens the stump's own chest is the second and
// the fourth post up, the rest down.
constexpr int kStumpSwitches[] = {19, 20, 21, 22, 23};
constexpr int kArrivalRowFromArcade = 4;

void setStumpSpikes() {
    const bool a = switchOn(19), b = switchOn(20), c = switchOn(21), d = switchOn(22), e = switchOn(23);
    setSpikes(a, {0});
    setSpikes(b, {3, 8});
    setSpikes(e, {10, 11});
    setSpikes(a != c, {1});
    setSpikes(c != d, {5});
    setSpikes(b != d, {6});
    if (b && d && !a && !c && !e) {
        dropChest(5);
        Medals::unlock(Medals::codeBreaker);
    }
}

const MapScript kHummingStump{77, [] {
    setArea(MYSTIC_WOODS);
    BGM::play(BGM::PATH_TO_YGGDRASIL);
    initNPC(0, NPCs::goth);
    initPed(0, kStumpDarkBottle, Items::darkbottle, false);

    hideChest(4);
    hideChest(5);
    onSuccess([] { dropChest(4); });
    // The stump lights up and hums for a player with a raft, until its game has been beaten; not for one who has
    // just climbed out of it.
    if (!isSet(Flags::GLOB_DEFEATED) && isSet(Items::raft) && heroCell().y != kArrivalRowFromArcade) {
        special(0).showFrame(2);
        special(0).setMoving(true);
    }
    onSwitch(setStumpSpikes);
    for (int post = 0; post < 5; ++post) initSwitch(post, kStumpSwitches[post]);
    // Both cells of the way down into the stump lead to the same place.
    const DoorLink intoTheStump{329, {7, 6}, 1, "ladder"};
    doorLinks = {{0, {178, {4, 9}, 1, "door"}}, {1, intoTheStump}, {2, intoTheStump}};
}};

}  // namespace

}  // namespace vm::MapData
