/*
 * Describes the commands of the tactics menu with the same Spell type as the heroes' skills,
 * leaving damage and AP at their defaults and marking each as unsyphonable.
 */
#include "skills/records/record_table.h"

namespace vm::Spells {

// The commands of the tactics menu.

Spell defend{
    .key = "defend", .icon = 155, .target = AUTO,
    .statusEffect = Status::DEFEND, .statusDegree = {1},
    .unsyphonable = true,
};
Spell swap{.key = "swap", .icon = 158, .target = READY_ALLY, .unsyphonable = true};
Spell standby1{.key = "standby1", .SID = "bring1", .icon = 157, .target = SWAPABLE_ALLY, .unsyphonable = true};
Spell standby2{.key = "standby2", .SID = "bring1", .icon = 163, .target = SWAPABLE_ALLY, .unsyphonable = true};
Spell flee{.key = "flee", .icon = 159, .target = ALL_ALLY, .unsyphonable = true};
Spell skip{.key = "skip", .icon = 156, .target = AUTO, .unsyphonable = true};
// The five animations go by player number minus one, as in forHeroes: hero 3 gets magic2 here but
// magic1 in capture.
Spell scan{
    .key = "scan", .icon = 162, .type = Stats::NONE, .target = ALL_ENEMY,
    .MC = "Scan", .animation = {"magic4", "magic3", "magic2", "magic1", "magic1"}, .unsyphonable = true,
};
Spell capture{
    .key = "capture", .icon = 160, .target = CAPTURABLE_ENEMY,
    .MC = "Box", .animation = {"magic4", "magic3", "magic1", "magic1", "magic1"}, .unsyphonable = true,
};

}  // namespace vm::Spells
