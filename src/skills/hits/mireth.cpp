/*
 * Pairs clip names with arrows, wind and plant attacks, and healing skills. The three special
 * shots go through shoot, which sends a hero's Blow or builds a plain attack from a FoeArrow,
 * since the two sides take their element and status from different places. Healing splits in the
 * same way: heroes send a heal to the current reach, while foes mend the aimed fighter by its own
 * health. Motherearth and oak also spend a hero's limit.
 */
#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

// A foe has no bow to take an element and a status from; its arrows are poisoned.
struct FoeArrow {
    // Covers the whole volley; shoot divides it among the hits.
    double damage;
    Element element;
    int elementDegree;
    int poisonChance;
    int poison;
    // Takes the place of poison, and is not added to it, when byHardFoe holds.
    int poisonWhenHard;
    double accuracy = 100;
    bool ignoreBuffs = false;
};

// Takes both foe forms and picks one by the caster. The hero's blow is never sent for a foe, so
// its conditions and drain count only for heroes.
void shoot(const Blow& heroShot, int multihits, const FoeArrow& evilShot, const FoeArrow& foeShot) {
    if (byHero()) {
        Blow(heroShot).split(multihits).send();
        return;
    }
    const FoeArrow& arrow = Battle::action.caster->is("EvilMireth") ? evilShot : foeShot;
    // With multihits on, the damage is shared out: 220 over 3 hits is about 73.3 each. With the
    // option off, one hit carries all 220. The poison chance is not divided, so it applies in full
    // to each hit.
    customFoeAttack({.damage = arrow.damage / (Options::multihits ? multihits : 1),
                     .element = arrow.element,
                     .elementDegree = arrow.elementDegree,
                     .statusEffect = Status::POISON,
                     .statusChance = arrow.poisonChance,
                     .statusDegree = byHardFoe() ? arrow.poisonWhenHard : arrow.poison,
                     .accuracy = arrow.accuracy,
                     .ignoreBuffs = arrow.ignoreBuffs});
}

void hitPiercingshot() {
    // One hit, so the multihits option changes nothing for foes. EvilMireth hits for 130 and
    // respects buffs, while other foes do 65 and ignore them.
    shoot(Blow(piercingshot).when(byHero, {.ignoreBuffs = true}).drains(1), 1,
          {.damage = 130,
           .element = Element::DARK,
           .elementDegree = 30,
           .poisonChance = 100,
           .poison = 2,
           .poisonWhenHard = 4,
           .accuracy = 200},
          {.damage = 65,
           .element = Element::BIO,
           .elementDegree = 50,
           .poisonChance = 100,
           .poison = 2,
           .poisonWhenHard = 4,
           .accuracy = 150,
           .ignoreBuffs = true});
}

void hitComboshot() {
    // On a hard foe EvilMireth's poison doubles from 4 to 8, while that of other foes stays at 2.
    shoot(Blow(comboshot).drains(1), 3,
          {.damage = 220,
           .element = Element::DARK,
           .elementDegree = 30,
           .poisonChance = 100,
           .poison = 4,
           .poisonWhenHard = 8,
           .accuracy = 200},
          {.damage = 45,
           .element = Element::BIO,
           .elementDegree = 30,
           .poisonChance = 50,
           .poison = 2,
           .poisonWhenHard = 2});
}

void hitArrowrain() {
    // EvilMireth's accuracy of 80 is below the default of 100 that other foes keep here.
    shoot(Blow(arrowrain).when(byEquipment, 65).drains(0.5), 3,
          {.damage = 70,
           .element = Element::DARK,
           .elementDegree = 30,
           .poisonChance = 100,
           .poison = 2,
           .poisonWhenHard = 4,
           .accuracy = 80},
          {.damage = 45,
           .element = Element::BIO,
           .elementDegree = 50,
           .poisonChance = 50,
           .poison = 1,
           .poisonWhenHard = 3});
}

void hitRenew() {
    // The divisor is three times that of remedy, so a foe's renew heals a third as much: 12
    // against 36 for maxHP 900 and hit2HP 2.
    if (byFoe()) return mend(aimed(), 150);
    sendHeal(Blow(renew).when(byEquipment, 40).build());
}

void hitRemedy() {
    // Built before the branch because both sides need its status degree for the blessing. A foe
    // uses nothing else from it and heals through mend.
    const DamageObject heal = Blow(remedy).when(byEquipment, 55).build();
    if (byFoe()) {
        mend(aimed(), 50);
    } else {
        sendHeal(heal);
    }
    // Goes to the aimed fighter alone, even if the heal reached more.
    giveStatus(aimed(), Status::BLESS, heal.statusDegree);
}

// The caster's side gets its status first, REGEN for foes or BLESS for heroes, and then the blow
// lands for both. Only a hero changes the weather and spends the limit.
void hitMotherearth() {
    if (byFoe()) {
        for (Foe* foe : wave()) giveStatus(*foe, Status::REGEN, 3);
    } else {
        for (Player* hero : Battle::allPlayers()) giveStatus(*hero, Status::BLESS, 7);
        Weather::setTemporary(Weather::CLEAR);
        spendLimit();
    }
    Blow(motherearth).when(byFoe, {.damage = 160, .statusChance = 100, .statusDegree = 9}).send();
}

void hitOak(int phase) {
    // One share for each of the phases 1 to 5, with the heaviest blow in phase 4: 50, or 40 with
    // multihits on. A phase outside that range makes at throw, so a clip with more hits needs
    // longer arrays.
    constexpr std::array<double, 5> kShares{10, 10, 10, 50, 10}, kMultihitShares{10, 5, 10, 40, 10};
    Blow(mightyoak).power((Options::multihits ? kMultihitShares : kShares).at(phase - 1)).send();
    spendLimit();
}

}  // namespace

// The arrows must state their names, since a bare Blow(aquaarrow2) would be filed under its
// record's key and not under the clip's name. Spells::log is qualified to keep it apart from the
// math function log.
HitTable mirethHits() {
    return {
        Blow(gust).when(byFoe, 22).when(byEquipment, 40),
        Blow(whirlwind)
            .split(3)
            .when(byEquipment, 65)
            .when(byFoe, 36)
            .when("EvilMireth", {.damage = 60, .statusChance = 100, .statusDegree = 3}),
        Blow(hurricane)
            .when(byEquipment, 50)
            .when(byFoe, 50)
            .when("EvilMireth", {.damage = 60, .statusChance = 100, .statusDegree = 2}),
        Blow(Spells::log).when(byEquipment, 55).when(byFoe, 28),
        Blow(lumber).split(3).when(byEquipment, 100).when(byFoe, 65),
        Blow(razorleaf).split(2, 2).when(byEquipment, 70).when(byFoe, 55),
        Blow(razorleaf2).split(5).when(byEquipment, 50).when(byFoe, 38).when("NormalMireth", 70),

        // The arrows are named after their clips, in which the volley comes first and the single arrow second.
        {"aquaarrow", Blow(aquaarrow2).when(byFoe, 40)},
        {"nitroarrow", Blow(nitroarrow2).when(byFoe, 40)},
        {"frostarrow", Blow(frostarrow2)},
        {"sparkarrow", Blow(sparkarrow2)
                           .when(byFoe, 40)
                           .when(byFoe & byZombie, {.damage = 130, .statusChance = 100, .statusDegree = 3})},
        {"soularrow", Blow(soularrow2).when(byEquipment, 70)},
        {"aquaarrow2", Blow(aquaarrow)
                           .when(byFoe, 45)
                           .when("NormalMireth", 65)
                           .when("NormalMireth" & byHardFoe, {.statusDegree = 4})},
        {"nitroarrow2", Blow(nitroarrow).when(byEquipment, 70).when(byFoe, 41)},
        {"frostarrow2", Blow(frostarrow)
                            .when(byFoe, 35)
                            .when("NormalMireth", 55)
                            .when("NormalMireth" & byMildFoe, {.statusChance = 16})},
        {"sparkarrow2", Blow(sparkarrow)
                            .when(byFoe, 38)
                            .when("NormalMireth", 70)
                            .when("NormalMireth" & byMildFoe, {.statusChance = 25})},
        {"soularrow2", Blow(soularrow).when(byFoe, 40)},

        {"piercingshot", hitPiercingshot},
        {"comboshot", hitComboshot},
        {"arrowrain", hitArrowrain},
        {"renew", hitRenew},
        {"remedy", hitRemedy},
        {"motherearth", hitMotherearth},
        {"oak", hitOak},
    };
}

}  // namespace vm::Skills
