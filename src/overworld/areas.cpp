// Entering an area.
#include <algorithm>

#include "overworld/maps.h"
#include "overworld/swisher.h"
#include "progress/medals.h"
#include "shell/bgm.h"
#include "shell/flags.h"

namespace vm::MapData {

namespace {

struct Area {
    enum Start { ANYWHERE, FROM_START };
    // HIDDEN keeps the area unmarked at every call; HIDDEN_ON_ENTRY only at a call that enters, so
    // a later one for the same area sets the coordinates.
    enum Minimap { SHOWN, HIDDEN, HIDDEN_ON_ENTRY };

    std::string_view key;
    int number;
    std::string_view music;  // empty: what is playing plays on
    Start start = ANYWHERE;
    Minimap minimap = SHOWN;
};

// Keys must be unique, since the search takes the first match. The numbers have gaps, such as 24,
// so each is written out and not worked out from its row.
constexpr Area kAreas[] = {
    {HOPE_HARBOR, 2, BGM::SUNSET_HARBOR},
    {WILD_TROPICS, 3, BGM::RAINY_FOREST_MORNING},
    {GRAND_GALLERY, 4, BGM::PLAISANTERIE_SAVANTE},
    {ICE_CAVE, 5, BGM::CAVE_AMBIENCE, Area::FROM_START},
    {THE_WASTELANDS, 6, BGM::FORTRESS_THEME, Area::FROM_START},
    {IRON_FORTRESS, 7, BGM::FORTRESS_THEME},
    {GREENWOOD_VILLAGE, 8, BGM::BREEZE_FROM_HOME},
    {MYSTIC_WOODS, 9, BGM::PATH_TO_YGGDRASIL},
    {FORGOTTEN_RUINS, 10, BGM::RAINY_FOREST_MORNING},
    {RAINBOW_RIVER, 11, BGM::SUNSET_HARBOR},
    {FROZEN_VALLEY, 12, BGM::SNOWDRIFT_ON_THE_CLOUDS},
    {REDPINE_TOWN, 13, BGM::REDPINE_THEME},
    {THE_RAPTURE, 14, BGM::RAPTURE_THEME},
    {LAVA_LAKE, 15, BGM::RAPTURE_THEME},
    {UNKNOWN_LOCATION, 16, ""},
    {WARP_ZONE, 17, ""},
    {GLITCH_ZONE, 18, BGM::CAPTAIN_8BIT, Area::FROM_START},
    {FREEZEFLAME_DUNGEON, 19, BGM::ANIMA, Area::ANYWHERE, Area::HIDDEN},
    {MINESHAFT_MAZE, 20, BGM::FORTRESS_THEME, Area::FROM_START, Area::HIDDEN},
    {DEATHLY_HOLLOWS, 21, BGM::WALKING_BONES, Area::FROM_START, Area::HIDDEN},
    {CRYSTAL_CAVERNS, 22, BGM::ANIMA, Area::ANYWHERE, Area::HIDDEN},
    {TEMPLE_OF_TRIALS, 23, BGM::WALKING_BONES},
    {GLITCH_ZONE_2, 25, BGM::GLITCH, Area::FROM_START},
    {WORMHOLE, 26, BGM::RAPTURE_THEME},
    {THE_SEA, 30, BGM::ANIMA, Area::ANYWHERE, Area::HIDDEN_ON_ENTRY},
    {DATA_BUNKER, 31, BGM::OF_RAINBOWS, Area::ANYWHERE, Area::HIDDEN_ON_ENTRY},
    {BATTLE_ARENA, 32, BGM::FORTRESS_THEME, Area::ANYWHERE, Area::HIDDEN_ON_ENTRY},
    {LIBRARY, 33, BGM::HOUSE_THEME},
};

// The doormen of the gallery each want to see so many medals.
void renewMedalFlags() {
    const int medals = Medals::countMedals();
    Flags::MEDAL_COUNT.quantity = medals;
    // From here on each threshold gives 1 or 0, being the outcome of a comparison: with 27 medals
    // the first three are 1 and the next two 0.
    Flags::MIN_MEDALS.quantity = medals >= 10;
    Flags::LEO_MEDALS.quantity = medals >= 15;
    Flags::MAN_MEDALS.quantity = medals >= 25;
    Flags::DAO_MEDALS.quantity = medals >= 35;
    Flags::GIM_MEDALS.quantity = medals >= 45;
    Flags::MAX_MEDALS.quantity = medals >= Medals::maxMedalCount();
    if (Flags::MAX_MEDALS.quantity == 0) Flags::GOLD_ENTERED.quantity = Flags::SUPER_CHEATS.quantity = 0;
}

}  // namespace

void setArea(std::string_view key, bool makeCurrent) {
    // Done before the lookup, so that number, music and the stored area all follow the replacement
    // key.
    if (key == RAINBOW_RIVER && Flags::TANK_DEFEATED.quantity == 0) key = THE_WASTELANDS;
    const Area* entered = std::ranges::find(kAreas, key, &Area::key);
    // An unknown key stops here, before any flag or map state is touched.
    if (entered == std::end(kAreas)) throw Fault("there is no area \"" + std::string(key) + "\"");

    renewMedalFlags();
    // The first call enters whatever makeCurrent says. After that it takes makeCurrent together
    // with a new key or a return from battle; the same area again without a battle leaves music
    // and foes alone.
    const bool entering = area.empty() || (makeCurrent && (key != area || wasInBattle));
    const bool unmarked = entered->minimap == Area::HIDDEN || (entering && entered->minimap == Area::HIDDEN_ON_ENTRY);
    Maps::minimapCoords = unmarked ? Cell{-1, -1} : Cell{Maps::mapX, Maps::mapY};
    if (entering) {
        areaNo = entered->number;
        if (!entered->music.empty()) BGM::play(entered->music, entered->start == Area::FROM_START);
        if (makeCurrent) map->fader->announce(key);
        // Reads wasInBattle before the next line clears it: foes are respawned neither after a
        // battle nor on the first entry.
        if (!area.empty() && !wasInBattle) Maps::respawnFoes();
        wasInBattle = false;
    }
    // Last, because the tests above compare with the area being left.
    if (makeCurrent) area = key;
}

}  // namespace vm::MapData
