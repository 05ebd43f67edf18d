/*
 * Keeps one record per foe class in a map by name, filled when FoeFamily objects are constructed
 * and read through the find and list functions. A species in a family is first merged with the
 * common record, its own values winning, and only the merged result is stored. Lookups hand out
 * pointers into the map, which stay valid because entries are never removed.
 */
#include "battle/foe_record.h"

#include <algorithm>
#include <map>

#include "runtime/fault.h"

namespace vm {
namespace {

// Created on first use, so families constructed during static initialisation find it ready
// whatever their order, and never deleted, so records outlast static destructors.
std::map<std::string_view, FoeRecord>& records() {
    static auto* const byName = new std::map<std::string_view, FoeRecord>;
    return *byName;
}

// The first record of a name is kept; a later one is reported and dropped. The key is a view, so
// the name's text must outlive the map.
void add(const FoeRecord& record) {
    if (!records().try_emplace(record.name, record).second) {
        reportFault("the foe " + std::string(record.name) + " has two records");
    }
}

bool leftOut(const Given& value) {
    return !value.given;
}
bool leftOut(std::string_view value) {
    return value.empty();
}
// A plain 0 cannot override the family: icon 0 takes the family's icon. A Given can, because it
// has its own flag.
bool leftOut(int value) {
    return value == 0;
}
bool leftOut(const Move& value) {
    return !value;
}

// Gives each of the named fields that `own` leaves out the family's value.
template <class Group, class... Fields>
void inherit(Group& own, const Group& family, Fields Group::*... fields) {
    // Runs once for each field passed; a field missing from the caller's list is not inherited.
    const auto fill = [](auto& value, const auto& fallback) {
        if (leftOut(value)) value = fallback;
    };
    (fill(own.*fields, family.*fields), ...);
}

void inheritAll(ElementResistances& own, const ElementResistances& family) {
    using E = ElementResistances;
    inherit(own, family, &E::fire, &E::thunder, &E::ice, &E::earth, &E::wind, &E::water, &E::bio, &E::bomb, &E::holy,
            &E::dark);
}

void inheritAll(StatusResistances& own, const StatusResistances& family) {
    using S = StatusResistances;
    inherit(own, family, &S::burn, &S::stun, &S::freeze, &S::poison, &S::syphon, &S::curse, &S::stagger, &S::wet,
            &S::weight, &S::weak, &S::dispel, &S::death, &S::enchanted, &S::invisible);
}

void inheritAll(BuffResistances& own, const BuffResistances& family) {
    using B = BuffResistances;
    inherit(own, family, &B::HP);
    // A species' own `all` shuts out the family's single stats. Otherwise a family attack of 2
    // would be inherited and, being applied after `all` in Foe::applyResistances, beat the
    // species' 0.5. HP is inherited either way.
    if (own.all.given) return;
    inherit(own, family, &B::all, &B::attack, &B::magicAttack, &B::defence, &B::magicDefence, &B::accuracy, &B::evade);
}

}  // namespace

FoeRecord FoeRecord::inheriting(const FoeRecord& family) const {
    using R = FoeRecord;
    R own = *this;
    inherit(own, family, &R::graphicType, &R::graphicScale, &R::icon, &R::catchRate, &R::boxSize, &R::xOffset,
            &R::textFont, &R::textColor, &R::textAnimation, &R::hit2HP, &R::hit3HP, &R::hitAnim, &R::hit2Anim,
            &R::hit3Anim, &R::dieAnim, &R::beforeInit, &R::afterInit, &R::takeTurn, &R::counter, &R::counterChance,
            &R::onHit, &R::onHeal, &R::onDeath, &R::setPointers);
    // Taken whole or not at all, so bonus and base level are never mixed from both records.
    if (own.scaling.when == BossScaling::NEVER) own.scaling = family.scaling;
    // The flags are combined with or, so a species cannot switch off what its family switches on.
    own.cantFlee |= family.cantFlee;
    own.zombieMode |= family.zombieMode;
    // The ends are filled separately: a species with only a first skin of 4 in a family with 2 to
    // 6 gets 4 to 6.
    inherit(own.skins, family.skins, &SkinRange::first, &SkinRange::last);
    if (own.spareSkins == 0) own.spareSkins = family.spareSkins;
    inherit(own.stats, family.stats, &FoeStats::HP, &FoeStats::attack, &FoeStats::magicAttack, &FoeStats::defence,
            &FoeStats::magicDefence, &FoeStats::accuracy, &FoeStats::evade);
    inherit(own.rewards, family.rewards, &FoeRewards::EXP, &FoeRewards::AP, &FoeRewards::SP, &FoeRewards::gold);
    inheritAll(own.elements, family.elements);
    inheritAll(own.statuses, family.statuses);
    inheritAll(own.buffs, family.buffs);
    inheritAll(own.extraResistance.elements, family.extraResistance.elements);
    inheritAll(own.extraResistance.statuses, family.extraResistance.statuses);
    inheritAll(own.extraResistance.buffs, family.extraResistance.buffs);
    // A species' drop list replaces the family's entirely, whereas moves are merged by name.
    if (drops.empty()) own.drops = family.drops;
    for (const NamedMove& move : family.moves) {
        if (!findMove(move.name)) own.moves.push_back(move);
    }
    return own;
}

// Returns a pointer into this record's own list, so it is valid only while the record lives and
// its moves are unchanged.
const Move* FoeRecord::findMove(std::string_view moveName) const {
    const auto found = std::ranges::find(moves, moveName, &NamedMove::name);
    return found == moves.end() ? nullptr : &found->move;
}

FoeFamily::FoeFamily(std::initializer_list<FoeRecord> list) {
    for (const FoeRecord& record : list) add(record);
}

// The common record is only a template and is not itself registered.
FoeFamily::FoeFamily(const FoeRecord& common, std::initializer_list<FoeRecord> species) {
    for (const FoeRecord& record : species) add(record.inheriting(common));
}

Ptr<const FoeRecord> findFoeRecord(std::string_view foeClass) {
    const auto found = records().find(foeClass);
    return found == records().end() ? nullptr : &found->second;
}

// Ordered by name, as the map sorts its keys, not by declaration.
std::vector<const FoeRecord*> allFoeRecords() {
    std::vector<const FoeRecord*> list;
    for (const auto& [name, record] : records()) list.push_back(&record);
    return list;
}

}  // namespace vm
