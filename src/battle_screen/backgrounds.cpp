/*
 * Puts the scenery on the battle stage and swaps it, using a table that gives each id a picture
 * name and a ground. Ids start at 1, and sceneryOf throws for those outside the table.
 * tempBackground holds the id that resets return to, not a passing one: creating a background sets
 * it unless told otherwise, and a lasting swap overwrites it. A swap removes the old picture
 * before it makes the new one, because the stage remembers a single background.
 */
#include "battle_screen/backgrounds.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "widgets/backdrop.h"
#include "widgets/panel.h"

namespace vm::Backgrounds {
namespace {

// The ground is copied to dirt whenever the background is put up.
struct Scenery {
    std::string_view name;
    int ground;
};

// In the order of the ids.
constexpr std::array<Scenery, kCount> kSceneries{{
    {"jungle", 1},
    {"jungle_road", 1},
    {"jungle_pier", 9},
    {"desert", 2},
    {"desert_boss", 2},
    {"desert_cave", 1},
    {"gallery_garden", 3},
    {"gallery", 9},
    {"gallery_basement", 7},
    {"gallery_gold", 9},
    {"ice_cave", 8},
    {"fire_cave", 5},
    {"lava_lake", 4},
    {"wasteland", 1},
    {"fortress_wall", 1},
    {"fortress_", 7},
    {"fortress_hall", 3},
    {"fortress_prisons", 3},
    {"mineshaft", 3},
    {"mineshaft_boss", 3},
    {"greenwood_village", 1},
    {"green_woods", 1},
    {"green_woods_boss", 1},
    {"bamboo", 1},
    {"green_canopy", 9},
    {"orange_canopy", 10},
    {"swamp", 10},
    {"orange_woods", 1},
    {"tree_interior", 9},
    {"zombie_cave", 1},
    {"zombie_pier", 10},
    {"zombie_boss", 3},
    {"pink_island", 1},
    {"pine_pier", 9},
    {"ice_pier", 9},
    {"jungle_heights", 2},
    {"jungle_cliffs", 1},
    {"valley", 3},
    {"valley_boss", 3},
    {"snow", 6},
    {"snow_temple", 6},
    {"redpine_town", 1},
    {"graveyard", 1},
    {"crystal_caverns", 1},
    {"lava_crystals", 4},
    {"ice_temple", 8},
    {"rapture", 5},
    {"rapture_bones", 5},
    {"rapture_cave", 1},
    {"rapture_fire", 5},
    {"rapture_water", 5},
    {"rapture_space", 5},
    {"final_boss", 5},
    {"final_boss_2", 11},
    {"dark_basement_1", 10},
    {"dark_basement_2", 10},
    {"dark_basement_3a", 1},
    {"dark_basement_3b", 1},
    {"other_world", 11},
    {"glitch_redpine", 1},
    {"glitch_woods", 1},
    {"glitch_bridge", 1},
    {"glitch_island", 3},
    {"glitch_boss", 11},
    {"temple_of_ruin", 5},
    {"super_whiskett", 5},
    {"battle_arena", 9},
    {"new_islands", 1},
    {"library", 9},
    {"qtx1_slimes", 1},
    {"qtx1_beholder", 1},
    {"qtx2_golem", 8},
    {"qtx2_sandworm", 3},
    {"qtx3_jack", 2},
    {"qtx3_protector", 2},
    {"qtx4_rafflesia", 1},
    {"qtx4_praetorian", 5},
    {"bosh", 11},
    {"snek", 11},
    {"glob", 11},
    {"robo", 11},
    {"chair", 11},
    {"treagure", 11},
    {"guoye", 11},
    {"maw", 11},
    {"pumpkus", 11},
    {"phoenix", 11},
    {"totom", 11},
    {"mermaid", 11},
    {"paper", 12},
}};

const Scenery& sceneryOf(int id) {
    // Ids start at 1 and the table at 0, so id 2 reads entry 1, jungle_road.
    if (id < 1 || id > kCount) throw Fault("there is no background " + std::to_string(id));
    return kSceneries[id - 1];
}

void removeBackground() {
    // The stage forgets the picture before it is removed. Without one nothing happens.
    if (const Ref<Clip> shown = std::exchange(Battle::stage->background, nullptr)) shown->remove();
}

}  // namespace

std::string_view nameOf(int id) {
    return sceneryOf(id).name;
}

int find(std::string_view name) {
    // Only the asked name is lowered, so the names in the table must stay in lower case. The
    // letters are taken as unsigned because std::tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char known, unsigned char asked) { return known == std::tolower(asked); };
    for (int id = 1; id <= kCount; ++id) {
        // The lengths must match too: "jungle" does not find jungle_road.
        if (std::ranges::equal(nameOf(id), name, sameLetter)) return id;
    }
    return 0;
}

std::string pictureName(int id) {
    return "backgrounds/" + std::string(nameOf(id));
}

void createBackground(int id, bool temporary) {
    const Ref<Clip> background = make<Backdrop<Sprite>>(pictureName(id));
    background->name = "background";
    // From now on resetBackground comes back to this id.
    if (!temporary) tempBackground = id;
    Battle::stage->addChildAt(background, 0);
    Battle::stage->background = background;
    dirt = sceneryOf(id).ground;
}

void changeBackground(int id, bool keep) {
    if (tempBackground == id || tempBackground == PAPER) return;
    removeBackground();
    // Created as temporary so that the id to return to survives; the next line decides whether to
    // replace it.
    createBackground(id, true);
    // FINAL_BOSS_2 stays for later resets whatever the caller asked.
    if (keep || id == FINAL_BOSS_2) tempBackground = id;
}

void resetBackground() {
    if (tempBackground == PAPER) return;
    removeBackground();
    // The picture is built anew even if it is the one already shown.
    createBackground(tempBackground);
}

}  // namespace vm::Backgrounds
