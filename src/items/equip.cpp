/*
 * Answers questions about a piece of equipment: what it gives at its level, what its next upgrade
 * uses up and who wears it. The level drives most of this: stats and resistances are read at the
 * level or an offset from it, the specials are cut off at it, and the next upgrade sits one place
 * below it in the list of steps. Those reads go to the EquipStats base, so switchEquipStats
 * changes their answers by exchanging that base with the spare set. The exchange leaves the bound
 * name and description as they were.
 */
#include "items/equip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "items/item.h"
#include "runtime/random.h"
#include "shell/options.h"

namespace vm {

namespace {

bool contains(const auto& list, const auto* entry) {
    return std::ranges::find(list, entry) != std::ranges::end(list);
}

struct StatusDraw {
    Status status;
    int degree = 0;
};

constexpr std::array<StatusDraw, 20> kRandomStatuses{{
    {Status::POISON, 9},  {Status::BURN, 9},      {Status::FREEZE, 3},    {Status::STUN, 4},     {Status::WET, 5},
    {Status::SYPHON, 5},  {Status::DOOM, 3},      {Status::DEATH, 1},     {Status::DISPEL, 1},   {Status::WEAKEN, 9},
    {Status::NONE, 0},    {Status::CURSE, 9},     {Status::TIRED, 9},     {Status::DRY, 5},      {Status::CHILL, 5},
    {Status::STAGGER, 4}, {Status::ENCHANTED, 1}, {Status::INVISIBLE, 1}, {Status::BAD_LUCK, 9}, {Status::SCORCHED, 3},
}};

}  // namespace

// The keys stand in the order of EquipType, so a new type needs its key at the same place; `at`
// throws for a value beyond the table.
std::string_view keyOf(EquipType type) {
    constexpr std::array<std::string_view, 10> kKeys{"sword", "staff", "gun",    "bow",    "toys",
                                                     "hatM",  "hatF",  "armorM", "armorF", "flair"};
    return kKeys.at(static_cast<std::size_t>(type));
}

Spell* Special::record() const {
    return summonKey.empty() ? skill : Summons::find(summonKey);
}

Summon* Material::summon() const {
    return item ? nullptr : Summons::find(summonKey);
}

bool Material::atHand() const {
    // For a captured foe only its presence among the owned summons matters; `count` is not
    // consulted.
    return item ? item->quantity >= count : contains(Summons::OWNED_SUMMONS, summon());
}

Equip::Equip(Type kind, const Identity& identity, EquipStats normal, EquipStats other)
    : EquipStats(std::move(normal)),
      type(kind),
      key(identity.key),
      SID(identity.SID),
      icon(identity.icon),
      skin(identity.skin),
      spareStats(std::move(other)) {
    // With every step filled in, exchanging the two sets whole keeps the steps that they share.
    spareStats.materials.resize(materials.size());
    // With normal steps A, B, C and a single alternative step D, the resize yields D and two empty
    // steps, and the loop makes that D, B, C.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (spareStats.materials[i].empty()) spareStats.materials[i] = materials[i];
    }
}

void Equip::restoreLevel(int saved) {
    // A saved 0 becomes 1, and a saved 9 becomes 3 on a flair and 5 on anything else.
    level = std::clamp(saved, 1, maxLevel());
}

std::span<const Material> Equip::nextMaterials() const {
    // Level 3 reads step 2, which leads to level 4. Level 0 has no step. The result views the
    // piece's own list and is not a copy.
    if (level < 1 || level > std::ssize(materials)) return {};
    return materials[level - 1];
}

bool Equip::hasMaterials() const {
    if (!upgradable()) return true;
    const auto step = nextMaterials();
    // `all_of` holds for an empty list, so without the first test a piece at level 0, which has no
    // step, would count as payable.
    return !step.empty() && std::ranges::all_of(step, &Material::atHand);
}

int Equip::getStat(Stats stat, bool next) const {
    // PerLevel reads levels above 5 as 5, so asking a level 5 piece for its next value repeats the
    // present one instead of running off the end.
    const int at = next ? level + 1 : level;
    switch (stat) {
        case Stats::HP: return HP.at(at);
        case Stats::ATTACK: return attack.at(at);
        case Stats::DEFENCE: return defence.at(at);
        case Stats::MAGIC_ATTACK: return magicAttack.at(at);
        case Stats::MAGIC_DEFENCE: return magicDefence.at(at);
        case Stats::ACCURACY: return accuracy.at(at);
        case Stats::EVADE: return evade.at(at);
        default: return 0;
    }
}

int Equip::elementalResistance(Element against, int offset) const {
    if (against == Element::NONE) return 0;
    // The first entry for the element decides; later ones are not added. A long50 entry on a level
    // 2 piece with offset 1 is read at level 3 and gives 30.
    const auto found = std::ranges::find(resistance, against, &Resistance::element);
    return found == resistance.end() ? 0 : Equips::tierValue(found->tier, level + offset, true);
}

int Equip::statusResistance(Status group, int offset) const {
    if (group == Status::NONE) return 0;
    const auto found = std::ranges::find(resistance, group, &Resistance::group);
    return found == resistance.end() ? 0 : Equips::tierValue(found->tier, level + offset, false);
}

std::vector<Equip::ResistanceValue> Equip::getResistance(int offset) const {
    std::vector<ResistanceValue> values;
    for (Element against : Element::ELEMENTS) {
        // The test is for non-zero, not for positive, so the weaknesses of the down tiers are
        // listed too, with their negative values.
        if (const int value = elementalResistance(against, offset)) values.push_back({against, {}, value});
    }
    for (Status group : Status::RESISTANCE) {
        if (const int value = statusResistance(group, offset)) values.push_back({{}, group, value});
    }
    return values;
}

std::span<const Special> Equip::activeSpecials() const {
    // The clamp keeps the count within the five slots, as `first` must not be asked for more than
    // the span holds. Level 3 gives slots 0 to 2.
    return std::span(specials).first(std::clamp(level, 0, MAX_LEVEL));
}

int Equip::countActive(SpecialCode code) const {
    return static_cast<int>(std::ranges::count(activeSpecials(), code, &Special::code));
}

bool Equip::equipped(int exceptPlayerNo) const {
    // The empty piece can fill the free flair slots of several heroes at once, so wearing it means
    // nothing.
    return this != &Equips::empty && std::ranges::any_of(Players::PLAYERS, [&](const Player* hero) {
               return hero->playerNo != exceptPlayerNo && contains(hero->equips(), this);
           });
}

bool Equip::equipped2(std::span<Equip* const> newSet, const Player& hero) const {
    if (contains(newSet, this)) return true;
    for (const Player* other : Players::PLAYERS) {
        if (other != &hero && contains(other->equips(), this)) return true;
    }
    // The slots must follow the order of `newSet`, because the loop compares the two place by
    // place.
    const std::array<const Equip*, 6> worn{hero.weapon, hero.flair1, hero.hat, hero.flair2, hero.armor, hero.flair3};
    for (std::size_t slot = 0; slot < std::min(worn.size(), newSet.size()); ++slot) {
        // The piece is leaving: its slot gets something else, and the first test has shown that it
        // goes into no other slot. If `hero` wears it as flair 2, a non-null entry 3 gives false,
        // while null falls through to the last test and gives true.
        if (worn[slot] == this && newSet[slot]) return false;
    }
    return contains(worn, this);
}

std::string Equip::printResistance(int offset) const {
    std::string text = "\nResistance: ";
    for (const ResistanceValue& line : getResistance(offset)) {
        const std::string_view against = line.key();
        // `toupper` returns an int, which `{:c}` prints as a character again.
        text += fmt::format("\n\t{:c}{}: {}", std::toupper(against.front()), against.substr(1), line.value);
    }
    return text;
}

std::string Equip::toString() const {
    std::string upgrades;
    for (const UpgradeStep& step : materials) {
        for (const Material& material : step) {
            // Steps run together without a mark between them: 2 of a, then 1 of b in the next
            // step, reads "a,2,b,1".
            if (!upgrades.empty()) upgrades += ',';
            upgrades += fmt::format("{},{}", material.item ? material.item->key : material.summonKey, material.count);
        }
    }
    return fmt::format(
        "\nName: {}\nType: {}\nLevel: {}\nAttack: {}\nDefence: {}\nMagic Attack: {}\nMagic Defence: {}\nAccuracy: {}"
        "\nEvade: {}\nUpgrades: {}\n{}",
        name, keyOf(type), level, getAttack(), getDefence(), getMagicAttack(), getMagicDefence(), getAccuracy(),
        getEvade(), upgrades, printResistance());
}

void Equip::randomStatus(HitStats& hit) {
    const StatusDraw& draw = rulesRandom().pick(kRandomStatuses);
    // The NONE entry is the draw that leaves the hit untouched, degree included.
    if (draw.status == Status::NONE) return;
    hit.statusEffect = draw.status;
    hit.statusDegree = draw.degree;
}

void Equip::switchEquipStats() {
    // The exchange undoes itself when repeated, so this test makes further calls harmless while
    // the option stays the same.
    if (equipAltStats == Options::altEquipStats) return;
    // Naming EquipStats limits the swap to the base part; key, level, ownership and cost stay with
    // the piece.
    for (Equip* piece : Equips::ALL_EQUIPS) std::swap<EquipStats>(*piece, piece->spareStats);
    equipAltStats = !equipAltStats;
}

}  // namespace vm
