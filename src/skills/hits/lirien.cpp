/*
 * Pairs clip names with the blows and effects of one group of spells, mostly elemental attacks
 * with changes for particular casters. Five skills have functions, because they give buffs,
 * statuses or heals or pick an element first. Those functions lean on the shared helpers for
 * raising stats, reviving and reaching the standby heroes. Genesis and kyun also spend the
 * caster's limit, which does nothing for a foe.
 */
#include "runtime/random.h"
#include "shell/global.h"
#include "skills/hits/hit_table.h"

namespace vm::Skills {

namespace {

// The blow is built only for its degrees and never sent. A foe raises magic attack by 50 before
// any boost, and a mild foe stops there without the status.
void hitStarpower() {
    const DamageObject hit = Blow(starpower).when(byFoe, {.buffDegree = 50}).build();
    raise(aimed(), Stats::MAGIC_ATTACK, hit.buffDegree);
    if (!byMildFoe()) giveStatus(aimed(), Status::GOOD_LUCK, hit.statusDegree);
}

void hitSpectrum() {
    // A foe has no weapon to take an element from.
    if (byFoe()) Global::element = rulesRandom().pick(Element::ELEMENTS);
    Blow(spectrum)
        .when(byEquipment, 100)
        .when(byFoe, {.record = &foespectrum, .element = Global::element})
        .when("GloopFab", 40)
        .drains(1)
        .send();
}

void hitGenesis(int phase) {
    if (byFoe()) {
        DamageObject hit =
            Blow(genesis)
                .when(byFoe, {.damage = 180, .status = Status::CURSE, .statusChance = 100, .statusDegree = 9})
                .build();
        // The row takes 180 with the curse. The helper then sets the damage to 110 and the status
        // chance to 0 for the standby heroes. A foe strikes like this at every phase.
        sendToBothRows(hit, 110);
    } else if (phase == 1) {
        Blow(genesis).send();
    } else {
        // Any phase but the first comes here: the fallen are revived and the living get 5 of
        // AUTOLIFE.
        for (Player* hero : Battle::allPlayers()) reviveOrInsure(*hero, 5);
        spendLimit();
    }
}

void hitKyun() {
    const HitStats stats = kyun.getStats();
    // The first heal uses the reach that was set before the call, and the second goes to the
    // standby heroes. The reach stays on them afterwards.
    sendHeal(stats);
    Battle::action.reach = TargetKind::ALL_STANDBY;
    sendHeal(stats);
    for (Player* hero : Battle::allPlayers()) {
        hero->dispelBadStatus();
        // Each of the four stats gets the same degree from the record, plus the boost in raise.
        for (Stats stat : {Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE}) {
            raise(*hero, stat, stats.buffDegree);
        }
    }
    giveStatus(*Battle::action.caster, Status::LOVED, 2);
    spendLimit();
}

void hitCleanse() {
    aimed().dispelBadStatus();
    aimed().dispelBadBuffs();
    // The blessing follows the two dispels; a foe gives a fixed 5 and a hero the degree of the
    // record.
    giveStatus(aimed(), Status::BLESS, byFoe() ? 5 : cleanse.getStats().statusDegree);
}

}  // namespace

// Conditions joined with & must both hold, so firestorm's 100 is for a foe that is also a zombie.
// EvilWhiskett's starshower uses another record altogether, and judgement drains only when a hero
// casts it.
HitTable lirienHits() {
    return {
        Blow(luckystar).when(byEquipment, 100).when("NormalLirien", 22),
        Blow(starshower).split(3).when(byEquipment, 45).when("EvilWhiskett", evilStarshower),
        Blow(fire).when(byFoe, 22),
        Blow(fireball).when(byFoe, 40),
        Blow(firestorm).split(3).when(byFoe, 50).when(byFoe & byZombie, 100),
        Blow(thunder).split(2).when(byEquipment, 40).when(byFoe, 22).when(byWeather, 40),
        Blow(thunderbolt).split(3).when(byEquipment, 70).when(byFoe, 40).when(byWeather, 70),
        Blow(thunderstorm).split(5).when(byEquipment, 55).when(byFoe, 45),
        Blow(ice).when(byFoe, 22),
        Blow(iceshard).when(byEquipment, 60).when(byFoe, 40),
        Blow(icestorm).split(3).when(byFoe, 45).when(byFoe & byZombie, 100),
        Blow(shine).when(byFoe, 42),
        Blow(judgement).when(byEquipment, 250).when(byFoe, 130).when("EvilLirien", 140).drains(1, byHero),
        Blow(spectrum2).split(4).when(byEquipment, 50).drains(0.5),
        Blow(pulse).when(byEquipment, 90).when(byFoe, 25),
        Blow(pulsar).when(byFoe, 60).when(byFoe & byZombie, 120),
        Blow(toxic)
            .when(byFoe, {.damage = 60, .statusDegree = 6})
            .when("GloopFab", {.damage = 30, .statusChance = 50, .statusDegree = 3})
            .when("GloopFab" & byHardFoe, {.statusChance = 100}),
        Blow(syphon).when(byFoe, {.statusDegree = 3}),
        Blow(syphon2).when(byHardFoe, {.statusChance = 100, .statusDegree = 3}),
        {"starpower", hitStarpower},
        {"spectrum", hitSpectrum},
        {"cleanse", hitCleanse},
        {"genesis", hitGenesis},
        {"kyun", hitKyun},
    };
}

}  // namespace vm::Skills
