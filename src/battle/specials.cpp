/*
 * Walks a hero's equipment for active specials of one code, either listing them or just counting
 * them.
 */
#include "battle/specials.h"

#include "battle/player.h"

namespace vm {

std::vector<WornSpecial> wornSpecials(const Player& hero, SpecialCode code) {
    std::vector<WornSpecial> found;
    for (const Equip* piece : hero.equips()) {
        for (const Special& special : piece->activeSpecials()) {
            // The entry refers to the Special instead of copying it, so it must not outlive it.
            if (special.code == code) found.push_back({special, piece->level});
        }
    }
    return found;
}

int countSpecials(const Player& hero, SpecialCode code) {
    int count = 0;
    for (const Equip* piece : hero.equips()) count += piece->countActive(code);
    return count;
}

}  // namespace vm
