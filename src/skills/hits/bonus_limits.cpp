/*
 * Carries out the hits of the limit breaks and lists them in a table by skill key. Plain ones are
 * a Blow wrapped by limitBreak(), which also spends the limit; the rest have functions of their
 * own, some taking the phase of the animation. These steer their hits through the shared
 * Battle::action, so reach, skill, target and caster have to be set before the call that sends.
 * Healing, statuses and strikes on the caster's own side are added around the main blow.
 */
#include "battle/players.h"
#include "shell/flags.h"
#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

// The first phase is the main wave and spends the limit; any other phase sends only tsunami2.
void hitTsunami(int phase) {
    if (phase != 1) {
        Blow(tsunami2).send();
        return;
    }
    const int deathChance = Options::difficulty == Options::EPIC ? 80 : 30;
    DamageObject hit = Blow(tsunami)
                           .split(6, 2)
                           .when(byHero, {.strongerStat = true})
                           .when(byFoe, {.type = Stats::MAGIC_ATTACK, .damage = 220, .statusChance = deathChance})
                           .build();
    // Taken from the hit after the split: a foe's 220 in 2 parts is 110 a hit, with 55 as the
    // second figure.
    const double half = hit.damage / 2;
    spendLimit();
    Battle::action.reach = TargetKind::ALL_ENEMY;
    if (byFoe()) {
        sendToBothRows(hit, half);
    } else {
        Battle::action.caster->sendHit(hit);
    }
}

void hitDeathmetal2() {
    // The encore has its own record but takes the level of deathmetal, whose entry in the table
    // has already the spending of the limit.
    const HitStats encore = deathmetal2.getStats(100, deathmetal.level);
    sendHeal(encore);
    // The first heal used the reach as it was found; this one repeats it for the standby row.
    Battle::action.reach = TargetKind::ALL_STANDBY;
    sendHeal(encore);
    for (Player* hero : Battle::allPlayers()) giveStatus(*hero, Status::MORALE, 5);
}

void hitIon2() {
    if (Flags::TANK_DEFEATED.quantity == 0 || byFoe()) return;
    Player& tovrek = *Players::player3;
    // Being in the party is not enough: he must also be among the players of this battle.
    if (tovrek.inParty() && std::ranges::count(Battle::allPlayers(), &tovrek) > 0)
        giveStatus(tovrek, Status::CHARGE, 5);
}

void hitAbzero() {
    if (byHero()) {
        spendLimit();
        for (Player* hero : Battle::players) hero->reduceCooldowns(10);
    }
    Blow(abzero).split(2).when(byFoe, 100).send();
}

void hitSupernova() {
    // Kept now because byFoe() would give another answer once the caster is replaced below.
    const bool foeCasts = byFoe();
    DamageObject hit = Blow(supernova).when(byFoe, {.damage = 260, .status = Status::SCORCHED}).build();
    spendLimit();
    Battle::action.skill = supernova;
    // This writes to the shared record, so each way out of the function must pass the last line,
    // which puts ALL back.
    Battle::action.reach = supernova.target = TargetKind::ALL_ENEMY;
    if (foeCasts) {
        sendToBothRows(hit, 180);
    } else {
        Battle::action.caster->sendHit(hit);
    }

    // The blast reaches the caster's own side too, as a hit from nobody.
    Battle::action.reach = TargetKind::ALL_ENEMY;
    // The weather caster of the opposite side sends it, so that ALL_ENEMY means the side that cast
    // the spell. It remains the caster after the return.
    Battle::action.caster = foeCasts ? Ptr<Target>(Weather::weatherPlayer) : Ptr<Target>(Weather::weatherFoe);
    hit.damage = foeCasts ? 100 : 60;
    Battle::action.caster->sendHit(hit);
    supernova.target = TargetKind::ALL;
}

// Phase 1 is the main blow. Later, a foe's spell reaches for the standby row, while a hero's turns
// on the hero who cast it.
void hitBlackhole(int phase) {
    Battle::action.skill = blackhole;
    if (phase == 1) {
        const int chance = Options::difficulty >= Options::HARD ? 100 : 50;
        Blow(blackhole)
            .when(byFoe, {.damage = 220, .status = Status::DEATH, .statusChance = chance, .statusDegree = 1})
            .send();
    } else if (byFoe()) {
        DamageObject hit = blackhole.getStats();
        sendToStandby(hit, 120);
    } else {
        spendLimit();
        // The hero becomes the target of the weather's foe, to whom a hero is an enemy.
        Battle::action.target = Battle::action.caster;
        Battle::action.reach = TargetKind::ONE_ENEMY;
        Weather::weatherFoe->sendHit(HitStats{.type = Stats::MAGIC_ATTACK,
                                              .damage = 200,
                                              .statusEffect = Status::DEATH,
                                              .statusChance = 200,
                                              .statusDegree = 1,
                                              .accuracy = 300});
    }
}

void hitRapture(int phase) {
    // With the multi-hit option each phase carries 10 percent; without it the first carries 10 and
    // the later ones 100.
    const double power = phase == 1 || Options::multihits ? 10 : 100;
    Blow(rapture).power(power).when(byAnyone, {.strongerStat = true}).drains(0.5).send();
    spendLimit();
}

void hitArtattack(int phase) {
    // The second stroke heals; each of the others raises a stat.
    constexpr std::array<Stats, 4> kRaised{Stats::HP, Stats::NONE, Stats::EVADE, Stats::ACCURACY};
    // Phases run from 1 to 4; at() throws for any other. NONE marks the phase that heals.
    const Stats raised = kRaised.at(phase - 1);
    const HitStats stats = artattack.getStats();
    for (TargetKind row : {TargetKind::ALL_ALLY, TargetKind::ALL_STANDBY}) {
        Battle::action.reach = row;
        if (raised == Stats::NONE) sendHeal(stats);
    }
    for (Player* hero : Battle::allPlayers()) {
        hero->dispelBadStatus();
        if (raised != Stats::NONE) raise(*hero, raised, stats.buffDegree);
    }
    spendLimit();
}

// A limit break that is nothing but its blow.
HitFunction limitBreak(const Blow& blow) {
    // Captures the Blow by value, since the table is built from temporaries that are gone when the
    // hit runs.
    return {blow.skill().key, [blow] {
                blow.send();
                spendLimit();
            }};
}

}  // namespace

// Within a Blow the general byFoe stands before a named foe, so that the named one wins: with the
// multi-hit option ion deals 150 / 8 = 18.75 for most foes, but 220 / 8 = 27.5 for EvilTovrek.
HitTable limitHits() {
    return {
        limitBreak(Blow(deathmetal)),
        limitBreak(Blow(annihilate)
                       .when(byFoe, {.damage = 150,
                                     .element = Element::NONE,
                                     .status = Status::DISABLE,
                                     .statusChance = 100,
                                     .statusDegree = 2,
                                     .accuracy = 150,
                                     .critical = 100})),
        limitBreak(
            Blow(ion)
                .split(8)
                .when(byFoe, 150)
                .when("EvilTovrek", {.damage = 220, .status = Status::STUN, .statusChance = 100, .statusDegree = 2})),
        limitBreak(Blow(sevenswords).split(12, 6)),
        {"tsunami", hitTsunami},
        {"deathmetal2", hitDeathmetal2},
        {"ion2", hitIon2},
        {"abzero", hitAbzero},
        {"supernova", hitSupernova},
        {"blackhole", hitBlackhole},
        {"rapture", hitRapture},
        {"artattack", hitArtattack},
    };
}

}  // namespace vm::Skills
