/*
 * Turns a summon's record into what battle and menus ask of it: its effects by number, its hit,
 * its name and a skin that its foe can wear.
 */
#include "capture/summon.h"

#include "battle/foe.h"
#include "capture/summons.h"
#include "text/set_strings.h"

namespace vm {

void Summon::effect(int number, int variant) {
    // Effects count from 1, and a number beyond 4 throws. An empty one is skipped, so a row need
    // not fill all four.
    if (const Effect& chosen = effects.at(number - 1)) chosen(*this, variant);
}

// The chance and degree lists must hold a value, which build() sees to; only damage may be empty,
// and then counts as 0.
DamageObject Summon::hit() const {
    return HitStats{.type = type,
                    .damage = damage.empty() ? 0 : damage.front(),
                    .randomness = randomness,
                    .element = element,
                    .elementDegree = elementDegree,
                    .statusEffect = statusEffect,
                    .statusChance = statusChance.at(0),
                    .statusDegree = statusDegree.at(0),
                    .buffEffect = buffEffect,
                    .buffChance = buffChance.at(0),
                    .buffDegree = buffDegree.at(0),
                    .accuracy = static_cast<double>(accuracy),
                    .critical = critical,
                    .statusOnly = statusOnly,
                    .bonus = bonus};
}

std::string Summon::displayName() const {
    const auto caught = Summons::info.find(fname);
    return caught == Summons::info.end() || caught->second.nickname.empty() ? name : caught->second.nickname;
}

void Summon::updateName() {
    name = SetStrings::getFoesFile().name(Foe::textKey(fname));
}

int Summon::skinOr(int wanted) const {
    const Ptr<const FoeRecord> record = findFoeRecord(fname);
    // Spare skins widen the range on one side, by their sign: with skins 1 to 3, a spareSkins of 2
    // allows 1 to 5, and -2 allows -1 to 3.
    const bool known = record && wanted >= record->skins.first + std::min(record->spareSkins, 0) &&
                       wanted <= record->skins.last + std::max(record->spareSkins, 0);
    return known ? wanted : skin;
}

}  // namespace vm
