// The story flags that the world sets as the hero goes from screen to screen.
#include "overworld/map_flags.h"

#include "items/items.h"
#include "overworld/npcs/npcs.h"
#include "overworld/world_state.h"
#include "shell/flags.h"

namespace vm::Flags {
namespace {

// Reads the saved switch table, which `applyFinishedQuests` also writes when it turns the turbines
// on.
bool switchOn(int id) {
    return WorldState::entry(WorldState::switchData, id);
}

// What a finished quest does to the world. One with a sound happens once; the others hold for ever after.
struct WorldChange {
    // Both are references, so a `const` row still writes through to the global flag.
    const NPC& giver;
    Flag& flag;
    int value = 1;
    std::string_view sound = {};
};

// A giver's `flag` at zero is what counts as finished here.
void applyFinishedQuests() {
    // `TURBINES_FIXED` guards the switches: they are forced on in one pass only, and later changes
    // to them stand.
    if (!NPCs::maka.flag && !TURBINES_FIXED.quantity) {
        TURBINES_FIXED.quantity = 1;
        for (const int turbine : {180, 181, 182}) WorldState::switchData[turbine] = true;
    }
    // Row order matters for a shared flag: with albrecht and roku both finished, `HOUSE_BOMBED`
    // goes to 1 with its sound, then to 2, and the nonzero value keeps albrecht's row from firing
    // again.
    const WorldChange changes[] = {
        {NPCs::sparky, CAMP_BUILT, 1, "pushbig"},
        {NPCs::king, POPCORN_GOT},
        {NPCs::wakizashi, PALISADE_BUILT, 1, "drill"},
        {NPCs::pablo, SCARECROW_UP},
        {NPCs::pablo, BARN_OPEN},
        {NPCs::randy, HOUSE_BUILT, 1, "drill"},
        {NPCs::jerryB, FISHING},
        {NPCs::albrecht, HOUSE_BOMBED, 1, "explosion"},
        {NPCs::roku, HOUSE_BOMBED, 2},
        {NPCs::izumi, SLIME_GET},
        {NPCs::bessie, DOG_GET},
        {NPCs::jorma, BRIDGE_BUILT, 1, "drill"},
        {NPCs::molly, EARTHENWARE},
        {NPCs::rebel, BANNERS_DOWN},
        {NPCs::wohehiv, TOTEM_BUILT, 1, "drill"},
        {NPCs::indy, MONOLITH_MOVED, 1, "pushbig"},
        {NPCs::erika, TREES_GROWN},
    };
    for (const WorldChange& change : changes) {
        const bool once = !change.sound.empty();
        if (change.giver.flag || (once && change.flag.quantity)) continue;
        change.flag.quantity = change.value;
        // With several sounding changes in one pass, the last row's sound stays.
        if (once) soundFlag = change.sound;
    }
}

}  // namespace

void setFlagsOnMapChange() {
    checkSeason();
    NPCs::init2();
    // Each timer loses one per map change and rests at zero.
    for (Flag* timer : {&GLITCHINESS, &GLITCHINESS_2, &GLITCHINESS_3}) {
        if (timer->quantity) --timer->quantity;
    }
    if (switchOn(184)) LAVA_SWITCH.quantity = 1;
    if (switchOn(184) && switchOn(183)) BOTH_SWITCH.quantity = 1;
    if (dungeonBossesBeaten()) SUPER_BOSSES_DEFEATED.quantity = 1;
    if (Items::hammer.quantity > 0) TANK_DEFEATED.quantity = 1;
    if (!switchOn(11)) STEEL_STOLEN.quantity = 1;
    // Comes after the hammer check, so a hammer counts in the same pass, and before the quests, so
    // jerryB's row can turn this 2 into 1.
    if (TANK_DEFEATED.quantity && !FISHING.quantity) FISHING.quantity = 2;
    applyFinishedQuests();
}

}  // namespace vm::Flags
