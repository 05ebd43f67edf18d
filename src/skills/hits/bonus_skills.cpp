/*
 * Supplies the table of hits for a set of attack, healing, buff and curing skills. Simple attacks
 * are Blow recipes that start from the skill's record and replace some numbers for foes, equipment
 * or a named foe. Skills that heal, shield, cure or depend on the target have functions, which
 * mostly branch on who casts: heroes tend to use the record, foes fixed amounts. The functions act
 * on the target or side chosen in Battle::action, so that must be set before they run.
 */
#include "capture/catching.h"
#include "capture/foes.h"
#include "runtime/numbers.h"
#include "skills/hits/hit_table.h"

namespace vm::Skills {

namespace {

void hitScreamer() {
    // EvilMireth passes both tests: the second change replaces the damage of 40 with 120, but the
    // accuracy of 200 stays because it names none.
    Blow(screamer)
        .when(byFoe, {.damage = 40, .accuracy = 200})
        .when("EvilMireth", {.damage = 120,
                             .status = Status::BAD_LUCK,
                             .statusChance = 100,
                             .statusDegree = 2,
                             .buff = Stats::DEFENCE,
                             .buffChance = 100,
                             .buffDegree = -30})
        .send();
    if (byHero()) Catching::considerSurrender(Catching::SKILL_BOOST);
}

// The drill bites deeper the better its target is guarded.
void hitTeradrill() {
    // Built without being sent, because the damage still depends on the target.
    DamageObject hit = Blow(teradrill).when(byFoe, 50).when(byEquipment, 120).build();
    // The two buffs count against a sum of 200. At 130 and 100, raised is 30 and the factor 1 + 30
    // * 3.5 / 100 = 2.05, so a foe's 50 becomes 102.5.
    const double raised = aimed().buffs[Stats::DEFENCE] + aimed().buffs[Stats::MAGIC_DEFENCE] - 200;
    // Low guards would turn the factor negative: a sum of 150 gives -0.75, which is held at 0.
    hit.damage *= std::max(0.0, 1 + raised * 3.5 / 100);
    if (aimed().has(Status::DEFEND)) hit.damage *= 3;
    Battle::action.caster->sendHit(hit);
}

void hitHeal() {
    // A foe's heal takes a fixed 130 and bypasses both the record and sendHeal().
    if (byFoe()) return mend(aimed(), 130);
    sendHeal(Blow(heal).when(byEquipment, 40).build());
}

void hitHealmore() {
    if (byFoe()) return mendWave(180);
    sendHeal(healmore.getStats());
}

void hitRevive() {
    DamageObject hit = revive.getStats();
    undeadEffect(hit);
    // The fallen get up with the record's amount; the living get AUTOLIFE to its degree instead. A
    // dead target is taken to be a player.
    if (aimed().dead) {
        aimed().asPlayer()->revive(toInt(hit.damage));
    } else {
        giveStatus(aimed(), Status::AUTOLIFE, hit.statusDegree);
    }
}

void hitFirecrackers2() {
    for (Player* hero : Battle::allPlayers()) giveStatus(*hero, Status::GOOD_LUCK, firecrackers.level);
    Catching::considerSurrender(Catching::SKILL_BOOST);
}

void hitPowermetal() {
    Blow(powermetal).when(byEquipment, 35).send();
    // The heal has a record of its own but follows the level of powermetal; from equipment its
    // amount is a fixed 30.
    HitStats encore = powermetal2.getStats(100, powermetal.level);
    if (byEquipment()) encore.damage = 30;
    sendHeal(encore);
}

void hitLockon() {
    // Never sent: the hit serves only to work out the two degrees.
    const DamageObject hit = Blow(lockon).when(byFoe, {.buffDegree = 50}).build();
    raise(aimed(), Stats::ACCURACY, hit.buffDegree);
    // Heroes and hard foes get the luck as well; mild foes only the accuracy.
    if (!byMildFoe()) giveStatus(aimed(), Status::GOOD_LUCK, hit.statusDegree);
}

void hitGuardian() {
    const int degree = byFoe() ? 50 : guardian.getStats().buffDegree;
    raise(aimed(), Stats::DEFENCE, degree);
    raise(aimed(), Stats::MAGIC_DEFENCE, degree);
}

// Raises one stat for the caster's whole side. Hard foes get 80 instead of 40, and hardExtra on
// top; heroes never get that status.
void shieldSide(const Spell& skill, Stats stat, Status hardExtra) {
    if (byHero()) {
        for (Player* hero : Battle::allPlayers()) raise(*hero, stat, Spell::SUMMON ? 60 : skill.getStats().buffDegree);
        return;
    }
    for (Foe* foe : wave()) {
        foe->buff(stat, byHardFoe() ? 80 : 40);
        if (byHardFoe()) giveStatus(*foe, hardExtra, 2);
    }
}

void hitReflex() {
    if (byHero()) {
        for (Player* hero : Battle::allPlayers()) {
            // Sets the status to 0 directly; the bars are refreshed once, after the loop.
            hero->status[Status::SHROUD] = 0;
            raise(*hero, Stats::EVADE, reflex.getStats().buffDegree);
        }
    } else {
        for (Foe* foe : wave()) foe->buff(Stats::EVADE, 25);
    }
    Battle::updatePlayerBars();
}

void hitPurify() {
    onChosenSide(purify, [](TargetKind side) {
        // A foe's spell cures the foes whichever side is passed in. A hero's cures the side
        // chosen, and any side but these two does nothing.
        if (byFoe() || side == TargetKind::ALL_ENEMY) {
            for (Foe* foe : wave()) foe->dispelBadStatus();
        } else if (side == TargetKind::ALL_ALLY) {
            // Loops over a copy, so that a change to Battle::players during the cure cannot upset
            // the loop.
            for (Player* hero : std::vector(Battle::players)) hero->dispelBadStatus();
        }
    });
}

void hitDispel() {
    onChosenSide(dispel, [](TargetKind side) {
        // Against the enemy it is a real hit, whose status is given a chance of 100 when a foe
        // casts it.
        if (side == TargetKind::ALL_ENEMY) Blow(dispel).when(byFoe, {.statusChance = 100}).send();
        if (side != TargetKind::ALL_ALLY) return;
        // Here ALL_ALLY is seen from the caster, so a foe clears the bad buffs of its own wave.
        if (byFoe()) {
            for (Foe* foe : wave()) foe->dispelBadBuffs();
        } else {
            for (Player* hero : std::vector(Battle::players)) hero->dispelBadBuffs();
        }
    });
}

void hitScan() {
    for (Foe* foe : wave()) {
        // The wave can still hold dead foes, which are not scanned.
        if (!foe->dead) Foes::scan(*foe);
    }
    Battle::updateFoeBars();
}

Blow weakening(const Spell& skill) {
    // A hard foe passes both tests: the degree becomes -60, and the chance of 100 remains from the
    // first change.
    return Blow(skill).when(byFoe, {.buffChance = 100, .buffDegree = -30}).when(byHardFoe, {.buffDegree = -60});
}

}  // namespace

// The order in each recipe decides the overlaps. In gaiabloom byEquipment comes last, so 120 beats
// the 40 of smallBloom. A bare Blow is filed under its skill's key; bulletbob names its key
// because its recipe uses the record called bullet. Damages are for the whole series: with the
// multi-hit option the 65 of vines is 16.25 in each of 4 hits.
HitTable bonusHits() {
    // Applies to anyone and names no damage, so it can stand last without undoing the figures
    // before it.
    const Change sawing{.ignoreBuffs = true};
    const Change smallBloom{.damage = 40, .statusChance = 33, .statusDegree = 3};
    return {
        Blow(sawblade).when(byEquipment, 60).when(byFoe, 55).when(byAnyone, sawing),
        Blow(sawblades).when(byEquipment, 60).when(byFoe, 65).when(byAnyone, sawing),
        Blow(firespin).when(byEquipment, 40).when(byFoe, {.damage = 55, .statusChance = 100, .statusDegree = 3}),
        Blow(gaiaglow).when(byFoe, 24),
        Blow(gaiabloom)
            .when(byFoe, {.damage = 120, .statusChance = 100, .statusDegree = 5})
            .when("GloopFab", smallBloom)
            .when("ClassicFlowerWhite", smallBloom)
            .when(byEquipment, 120),
        Blow(gaiablossom).when(byEquipment, 50).when(byFoe, 50),
        {"bulletbob", Blow(bullet).when(byEquipment, 60).when(byFoe, 42).when("BossGolemFire", 55)},
        Blow(bigbullet).when(byEquipment, 150).when(byFoe, 150),
        Blow(laserblade).when(byEquipment, 60),
        Blow(lasersword).when(byEquipment, 180).when(byFoe, 110).when("BossGigalith", 125),
        Blow(bubbles).split(3).when(byFoe, 28).when("BossGolemWater", 60),
        Blow(whirlpool).when(byFoe, 40).when(byEquipment, 65),
        Blow(vortex).split(2).when(byFoe, 80).when("DragonOmega", 45),
        Blow(energy),
        Blow(energybomb).when(byEquipment, 60).when(byFoe, 50),
        Blow(energybarrage).split(2).when(byEquipment, 42),
        Blow(snowbunny).when(byEquipment, 30),
        Blow(snowcat).when(byEquipment, 100),
        Blow(ivy).when(byFoe, 22),
        Blow(vines).split(4).when(byEquipment, 90).when(byFoe, 65),
        Blow(air).when(byFoe, 20),
        Blow(airwave).split(2).when(byFoe, 43),
        Blow(shockwave).split(2).when(byFoe, 45),
        Blow(holyfire).when(byFoe, 50),
        Blow(gale).when(byEquipment, 40).when(byFoe, 40),
        Blow(tempest).when(byEquipment, 180).when(byFoe, 100).when("EvilMireth", 180).when("BossGigalith", 120),
        Blow(firecrackers),
        Blow(flare).when(byFoe, {.buffDegree = -50}),
        Blow(Spells::bind).when(byFoe, {.buffDegree = -50}),
        weakening(debilitate),
        weakening(enfeeble),
        {"screamer", hitScreamer},
        {"teradrill", hitTeradrill},
        {"heal", hitHeal},
        {"healmore", hitHealmore},
        {"revive", hitRevive},
        {"firecrackers2", hitFirecrackers2},
        {"powermetal", hitPowermetal},
        {"lockon", hitLockon},
        {"guardian", hitGuardian},
        {"barrier", [] { shieldSide(barrier, Stats::MAGIC_DEFENCE, Status::MORALE); }},
        {"protect", [] { shieldSide(protect, Stats::DEFENCE, Status::GOOD_LUCK); }},
        {"reflex", hitReflex},
        {"purify", hitPurify},
        {"dispel", hitDispel},
        {"partytime", [] { giveStatus(aimed(), Status::HASTE, 1); }},
        {"scan", hitScan},
    };
}

}  // namespace vm::Skills
