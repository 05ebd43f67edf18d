#pragma once

// All that an area's scripts are likely to name. Only they include it.

#include <algorithm>

#include "battle/players.h"
#include "battle_screen/backgrounds.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "overworld/objects/scenery.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm::MapData {

// Tells whether a flag is set or an item is held.
inline bool isSet(Gate gate) {
    return gate.quantity() != 0;
}

inline bool allSet(std::initializer_list<Gate> gates) {
    return std::ranges::all_of(gates, isSet);
}

// The notice before a dungeon whose foes measure the party: its words follow the custom rules in force.
inline StaticText dungeonSign() {
    return Options::alwaysGiveEXP     ? StaticText("signDungeonAlt2")
           : Options::alwaysScaleFoes ? StaticText("signDungeonAlt")
                                      : StaticText("signDungeon");
}

}  // namespace vm::MapData
