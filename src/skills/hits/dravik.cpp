/*
 * Pairs the names that clips call with the blows they land, for one group of sword and support
 * skills. Most entries are a Blow with changes for particular casters, filed under the key of its
 * record and sent anew at each call. Temper and ragnarok have functions instead, because they also
 * raise attack and give a status. Ragnarok is the one that reads the phase its clip passes in.
 */
#include "skills/hits/hit_table.h"

namespace vm::Skills {

namespace {

// Builds the blow without sending it, so nothing is struck: the result only carries the two
// degrees to use. For a foe these are 50 of attack and 3 of the status.
void hitTemper() {
    const DamageObject hit = Blow(temper).when(byFoe, {.statusDegree = 3, .buffDegree = 50}).build();
    raise(aimed(), Stats::ATTACK, hit.buffDegree);
    // A foe for which byMildFoe holds gets the attack raise alone.
    if (!byMildFoe()) giveStatus(aimed(), Status::BRAVE, hit.statusDegree);
}

// Phases 1 and 2 each send a blow, of power 40 and 60, and phase 3 sends none and strengthens the
// caster's side.
void hitRagnarok(int phase) {
    if (phase == 1) Blow(ragnarok).power(40).split(4).when(byFoe, 100).send();
    if (phase == 2) Blow(ragnarok).power(60).when(byFoe, 130).send();
    // Runs in every phase but does nothing for a foe, so it needs no check here.
    spendLimit();
    if (phase != 3) return;

    if (byHero()) {
        for (Player* hero : Battle::allPlayers()) {
            raise(*hero, Stats::ATTACK, ragnarok.getStats().buffDegree);
            giveStatus(*hero, Status::BRAVE, 5);
        }
        return;
    }
    // Foes are buffed directly by a flat 30, without the boost that raise adds for heroes, and
    // only if byHardFoe holds. The status goes to the wave either way.
    for (Foe* foe : wave()) {
        if (byHardFoe()) foe->buff(Stats::ATTACK, 30);
        giveStatus(*foe, Status::BRAVE, 3);
    }
}

}  // namespace

HitTable dravikHits() {
    return {
        Blow(earthedge).when(byFoe, 25),
        Blow(quakespikes).when(byFoe, 60).when("BossGolemWater", 75).when("BossGolemFire", 100),
        Blow(cataclysmiccut).when(byEquipment, 210).when(byFoe, 200).when("EvilDravik", 175),
        Blow(geysergush).when(byFoe, 20).when(byWeather, 40),
        Blow(pouringpike).when(byEquipment, 80).when(byFoe, 45).when("BossGolemWater", 75),
        Blow(surgingskewer).when(byEquipment, 180).when(byFoe, 105).when(byWeather, 70).when("EvilDravik", 160),
        Blow(firespire)
            .when(byFoe, 44)
            .when("BossCyclopsInfernal", 55)
            .when("BearBlack", 55)
            .when("BossGolemFire", 100)
            .when(byEquipment, 200),
        Blow(lavalance)
            .when(byEquipment, 130)
            .when(byFoe, 110)
            .when("BossCyclopsInfernal", 180)
            .when("BossGigalith", 120),
        Blow(frostfragment).when(byEquipment, 80).when(byFoe, 55).when("BossGolemWater", 70),
        Blow(glacialglaive)
            .when(byEquipment, 160)
            .when(byFoe, 85)
            .when("BossCyclopsGlacial", 180)
            .when("BossGigalith", 120),
        Blow(nettleknife).when(byFoe, 22),
        Blow(shreddingshrub)
            .split(2)
            .when(byEquipment, 100)
            .when(byFoe, 60)
            .when("EvilDravik", 150)
            .when("BossGolemWater", 80)
            .when("BossGigalith", 100),
        Blow(slicingcyclone).split(7).drains(0.5),
        Blow(lightblade).when(byFoe, 32),
        Blow(holysword).when(byFoe, 180).when(byEquipment, 130),
        {"temper", hitTemper},
        {"ragnarok", hitRagnarok},
    };
}

}  // namespace vm::Skills
