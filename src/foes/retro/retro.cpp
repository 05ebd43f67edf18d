/*
 * Adds the old games' own rules to the general foe functions and keeps no state itself; turns,
 * records and clips call in here.
 */
#include "foes/retro/retro.h"

#include "battle/battle_view.h"
#include "shell/game.h"

namespace vm::family::retro {

bool startTurn(Foe& foe) {
    // A refused turn must end before classicFoeStart.
    if (!foe.startTurn(true)) return false;
    foe.classicFoeStart();
    return true;
}

Move counter(Action action, bool unlessSyphoned) {
    return unlessSyphoned ? retaliateUnlessSyphoned(action) : retaliate(action);
}

FoeRecord commonRecord(FoeRecord family) {
    family.cantFlee = true;
    family.statuses.invisible = 0;
    family.statuses.enchanted = 0;
    return family;
}

Step summonLine() {
    return when(isSummon(), unless([](TargetMC&) { return Flags::isVideoGameBattle(); }, say("qtx1", 19)));
}

Step extraBlow(Step blow) { return when(multihits(), blow); }

void bringBackground(int rush, int background) {
    // Outside battle, in another rush or before the menu exists, nothing happens.
    if (Game::mode != Game::BATTLE || Flags::battleEvent != rush || !Battle::menu) return;
    Battle::menu->changeBackground(background, true);
}

}  // namespace vm::family::retro
