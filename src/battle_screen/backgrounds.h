#pragma once

#include <string>
#include <string_view>

// The scenery behind a battle: content/art/backgrounds/<name>.svg, in stage coordinates.
namespace vm::Backgrounds {

enum Id : int {
    JUNGLE = 1,
    JUNGLE_ROAD,
    JUNGLE_PIER,
    DESERT,
    DESERT_BOSS,
    DESERT_CAVE,
    GALLERY_GARDEN,
    GALLERY,
    GALLERY_BASEMENT,
    GALLERY_GOLD,
    ICE_CAVE,
    FIRE_CAVE,
    LAVA_LAKE,
    WASTELAND,
    FORTRESS_WALL,
    FORTRESS_,
    FORTRESS_HALL,
    FORTRESS_PRISONS,
    MINESHAFT,
    MINESHAFT_BOSS,
    GREENWOOD_VILLAGE,
    GREEN_WOODS,
    GREEN_WOODS_BOSS,
    BAMBOO,
    GREEN_CANOPY,
    ORANGE_CANOPY,
    SWAMP,
    ORANGE_WOODS,
    TREE_INTERIOR,
    ZOMBIE_CAVE,
    ZOMBIE_PIER,
    ZOMBIE_BOSS,
    PINK_ISLAND,
    PINE_PIER,
    ICE_PIER,
    JUNGLE_HEIGHTS,
    JUNGLE_CLIFFS,
    VALLEY,
    VALLEY_BOSS,
    SNOW,
    SNOW_TEMPLE,
    REDPINE_TOWN,
    GRAVEYARD,
    CRYSTAL_CAVERNS,
    LAVA_CRYSTALS,
    ICE_TEMPLE,
    RAPTURE,
    RAPTURE_BONES,
    RAPTURE_CAVE,
    RAPTURE_FIRE,
    RAPTURE_WATER,
    RAPTURE_SPACE,
    FINAL_BOSS,
    FINAL_BOSS_2,
    DARK_BASEMENT_1,
    DARK_BASEMENT_2,
    DARK_BASEMENT_3A,
    DARK_BASEMENT_3B,
    OTHER_WORLD,
    GLITCH_REDPINE,
    GLITCH_WOODS,
    GLITCH_BRIDGE,
    GLITCH_ISLAND,
    GLITCH_BOSS,
    TEMPLE_OF_RUIN,
    SUPER_WHISKETT,
    BATTLE_ARENA,
    NEW_ISLANDS,
    LIBRARY,
    QTX1_SLIMES,
    QTX1_BEHOLDER,
    QTX2_GOLEM,
    QTX2_SANDWORM,
    QTX3_JACK,
    QTX3_PROTECTOR,
    QTX4_RAFFLESIA,
    QTX4_PRAETORIAN,
    BOSH,
    SNEK,
    GLOB,
    ROBO,
    CHAIR,
    TREAGURE,
    GUOYE,
    MAW,
    PUMPKUS,
    PHOENIX,
    TOTOM,
    MERMAID,
    PAPER,
};
inline constexpr int kCount = PAPER;

// The background that a reset returns to.
inline int tempBackground = JUNGLE;

// The kind of ground on the stage, 1 to 12, for foes that dig it up.
inline int dirt = 1;

// The name of an id in lower case ("jungle_road"), and the id of a name in either case; 0 if there is none.
std::string_view nameOf(int id);
int find(std::string_view name);
std::string pictureName(int id);

// Puts a background at the back of the battle stage. Unless it is temporary, resets return to it.
void createBackground(int id, bool temporary = false);

// Swaps the background, for a while or for the rest of the battle. The paper world's is never swapped.
void changeBackground(int id, bool keep = false);
void resetBackground();

}  // namespace vm::Backgrounds
