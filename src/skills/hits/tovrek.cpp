/*
 * Builds the table that ties this fighter's skill keys to what lands when a clip strikes. Plain
 * skills are Blow descriptions with changes for particular casters, such as a foe, the weather,
 * equipment or a named fighter. Skills that need a medal, a choice among heals or several phases
 * are functions entered by name. Those functions work from the shared Battle::action, which must
 * describe the running move before they are called.
 */
#include "progress/medals.h"
#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

void hitAirstrike2() {
    sendToOne(Blow(airstrike2)
                  .when(byEquipment, 180)
                  .when(byFoe, 30)
                  .when(byWeather, 50)
                  .when("NormalTovrek", 50)
                  .when("BossNestNinja", 65)
                  .build());
}

void hitAirstrike3() {
    if (byHero()) Medals::unlock(Medals::coolingOff);
    Blow(airstrike3).when(byFoe, 60).when("BossNestNinja", 130).send();
}

void hitMedipack() {
    Target& patient = aimed();
    // Order decides the heal. The hero's weather case is caught ahead of the general one, and
    // weather is tested before NormalTovrek, so outside the hero case a weather medipack heals the
    // full maxHP and never 30 percent.
    if ((byWeather() && byHero()) || Battle::action.caster->is("DollTovrek")) {
        mend(patient, 80, 10);
    } else if (byWeather()) {
        // Braces refuse an implicit integer-to-double conversion, hence the cast. In the next
        // branch the factor 0.3 already yields a double: 60 for a maxHP of 200.
        patient.getHeal({.damage = static_cast<double>(patient.maxHP)});
    } else if (Battle::action.caster->is("NormalTovrek")) {
        patient.getHeal({.damage = patient.maxHP * 0.3});
    } else {
        // The running skill may hold no spell; the medipack record then takes its place.
        const Spell* selected = Battle::action.skill.spell();
        sendHeal(Blow(selected ? *selected : medipack).when(byEquipment, 40).build());
    }
    // Runs after every branch, so it does not matter which heal was chosen.
    patient.dispelBadStatus();
}

void hitOblivion(int phase) {
    // Phases count from 1 to 3, hence the minus one below; at() throws for any other phase. Phase
    // 3, for example, sends 50 normally and 12.5 with multihits on.
    constexpr std::array<double, 3> kShares{50, 5, 50}, kMultihitShares{35, 5, 12.5};
    Blow(oblivion).power((Options::multihits ? kMultihitShares : kShares).at(phase - 1)).send();
    spendLimit();
}

void hitNuke(int phase) {
    if (phase == 1) {
        Blow(nuke).when(byFoe, 270).send();
    } else {
        // nuke2 becomes the running skill and the weather turns before the second hit goes out,
        // and only a hero sends that hit. It takes its level from nuke, the skill that was cast.
        Battle::action.skill = nuke2;
        Weather::setTemporary(Weather::RADIATION);
        if (byHero()) Battle::action.caster->sendHit(nuke2.getStats(100, nuke.level));
    }
    // Both phases come through here, so spendLimit is called once per phase and not once per cast.
    spendLimit();
}

}  // namespace

HitTable tovrekHits() {
    return {
        Blow(snipe)
            .when(byFoe, {.record = &foesnipe, .damage = 36})
            .when(byHardFoe, {.statusChance = 25})
            .when("EvilTovrek", evilsnipe)
            .when("NormalTovrek", {.damage = 70, .statusChance = 20})
            .when("NormalTovrek" & byHardFoe, {.statusChance = 50})
            .drains(1),
        Blow(flameshot).when(byFoe, 75),
        Blow(flameburst).when(byEquipment, 50).when(byFoe, 23).when("NormalTovrek", 40),
        Blow(bullethell)
            .split(3)
            .when(byFoe, 70)
            .when("EvilTovrek", {.damage = 160, .buffChance = 100, .buffDegree = -30})
            .when("EvilTovrek" & byHardFoe, {.status = Status::SCORCHED, .statusChance = 100, .statusDegree = 2}),
        Blow(plasma).split(2).when(byEquipment, 75),
        Blow(plasmawave).when(byEquipment, 50).when(byFoe, 24).when("NormalTovrek", 40),
        Blow(plasmacross)
            .when(byFoe, 42)
            .when("EvilTovrek", {.damage = 160, .buffChance = 100, .buffDegree = -50})
            .when("EvilTovrek" & byHardFoe, {.status = Status::STUN, .statusChance = 100, .statusDegree = 1}),
        Blow(airstrike1)
            .when(byEquipment, 90)
            .when(byFoe, 80)
            .when(byWeather, 90)
            .when("NormalTovrek", 120)
            .when("BossNestNinja", 180),
        Blow(poisongas)
            .when(byEquipment, 15)
            .when("BossNestNinja", {.damage = 30, .statusDegree = 5})
            .when("BossNestNinja" & byHardFoe, {.statusDegree = 9})
            .when(byZombie, {.damage = 45, .statusChance = 200, .statusDegree = 3})
            .when("EvilTovrek", {.damage = 60, .status = Status::VIRUS, .statusChance = 200, .statusDegree = 5})
            .when("EvilTovrek" & byHardFoe, {.statusDegree = 9}),
        Blow(tankgun).split(15).when(byEquipment, 100),  // its clip fires only fourteen of the fifteen
        Blow(darkblast).when(byEquipment, 40).when(byFoe, 40),
        Blow(gravitysurge).split(3).when(byEquipment, 55).when(byFoe, 30),
        Blow(antimatter).split(3).when(byFoe, 65),
        {"airstrike2", hitAirstrike2},
        {"airstrike3", hitAirstrike3},
        {"medipack", hitMedipack},
        {"oblivion", hitOblivion},
        {"nuke", hitNuke},
    };
}

}  // namespace vm::Skills
