/*
 * Reads a hero's worn and saved equipment as arrays of six slots in one fixed order, so that the
 * two can be compared place by place, and marks icons with their wearer.
 */
#include "widgets/gear_sets.h"

#include <algorithm>

#include "battle/players.h"
#include "items/equips.h"
#include "progress/save_data.h"
#include "widgets/icon.h"

namespace vm {

GearSet wornSet(const Player& hero) {
    return {hero.weapon, hero.hat, hero.armor, hero.flair1, hero.flair2, hero.flair3};
}

int totalOf(const GearSet& pieces, Stats stat) {
    int total = 0;
    for (const Equip* piece : pieces) total += piece ? piece->getStat(stat) : 0;
    return total;
}

GearSet storedSet(const Player& hero, int set) {
    const SaveData::EquipSet& ids = SaveData::equipSets.at(hero.playerNo - 1).at(set - 1);
    const GearSet worn = wornSet(hero);
    GearSet pieces{};
    for (std::size_t place = 0; place < std::min(ids.size(), pieces.size()); ++place) {
        Equip* piece = Equips::get(ids[place]);
        // `Equips::empty` may fill several slots, so it is exempt from the test for repeats.
        const bool repeated = piece != &Equips::empty && std::ranges::count(pieces, piece) > 0;
        // The type that a slot takes is read off the piece worn in it, so no worn slot may be null
        // here.
        if (piece && piece->type == worn[place]->type && !repeated) pieces[place] = piece;
    }
    return pieces;
}

void markWearer(Icon& icon) {
    const Equip* piece = recordAs<Equip>(icon.data);
    if (piece == &Equips::empty) return;
    for (const Player* hero : Players::PLAYERS_ORDER) {
        // Markers 2 to 6 stand for heroes 1 to 5, and the first wearer found is the one shown.
        if (std::ranges::count(hero->equips(), piece) > 0) return icon.setMarker(hero->playerNo + 1);
    }
}

}  // namespace vm
