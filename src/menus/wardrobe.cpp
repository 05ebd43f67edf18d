/*
 * Reaches a hero's gear by slot number, refreshes what depends on it after a change, and keeps
 * sets as lists of piece IDs; loadSet leaves the call of gearChanged to whoever uses it.
 */
#include "menus/wardrobe.h"

#include "battle/battle.h"
#include "battle/player.h"
#include "items/equips.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/save_data.h"
#include "widgets/gear_sets.h"

namespace vm {

Ptr<Equip>& slotOf(Player& hero, int slot) {
    constexpr std::array kSlots{&Player::weapon, &Player::hat,    &Player::armor,
                                &Player::flair1, &Player::flair2, &Player::flair3};
    return hero.*kSlots.at(slot);
}

void gearChanged(MapMenu& hub, Player& hero) {
    hero.setEquipGraphics();
    hero.capHPMP();
    Battle::calculateSP();
    hub.maps->player->skin();
}

void saveSet(const Player& hero, int set) {
    SaveData::EquipSet& ids = SaveData::equipSets.at(hero.playerNo - 1).at(set - 1);
    ids.clear();
    for (const Equip* piece : wornSet(hero)) ids.push_back(piece->ID);
}

bool loadSet(Player& hero, int set) {
    const GearSet pieces = storedSet(hero, set);
    if (!pieces[0]) return false;
    // Comes before the loop so that a flair the hero already wears does not count as equipped when
    // the set wants it in another slot.
    Equips::emptyFlairs(hero.playerNo);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (pieces[slot] && !pieces[slot]->equipped()) slotOf(hero, slot) = pieces[slot];
    }
    return true;
}

}  // namespace vm
