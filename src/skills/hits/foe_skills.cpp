/*
 * Lists foe skills whose whole effect is one Blow, so that a clip can land them by name. Each
 * entry starts from a spell record and adds changes that depend on who casts: a kind of caster
 * such as byFoe or byEquipment, a fighter named by a string, or both joined with &. The table
 * keeps a copy of each blow and sends it when the clip calls its name. The phase is dropped on the
 * way, so a clip that calls a name twice sends the same blow twice. A skill that must tell its
 * phases apart or touch stats directly needs a function in another table.
 */
#include "skills/hits/hit_table.h"

namespace vm::Skills {

// The foe skills that are one blow. The weather and equipment cast many of them too, and heroes learn the last few.
HitTable foeHits() {
    // An entry without a name is filed under the key of its record, while candycanes, candycanes2
    // and spiders2 state the name their clips call. Braces change several values at once: for
    // BossNestNinja, bones has damage 70, a status chance of 100 and a degree of 5, and the entry
    // joined with byHardFoe names a degree of 2. The last group swaps in another record when a
    // hero casts, such as acidP for acid; bubblering and geometry pass theirs by pointer so that
    // they can set strongerStat beside it.
    return {
        // Fire.
        Blow(firerock).when(byStagedFoe, 25),
        Blow(fume).when(byEquipment, 60).when(byStagedFoe, 33),
        Blow(eruption)
            .power(180)
            .split(3)
            .when("EvilLirien", 130)
            .when(byHardFoe, {.status = Status::SCORCHED})
            .when(byEquipment, 150),
        Blow(hellfire).when(byFoe, 50).when(byEquipment, {.damage = 120, .statusChance = 100}),
        Blow(rootspike3),
        Blow(smallfireball),
        Blow(ember).when(byEquipment, 60).when(byFoe, 25),
        Blow(fireblast).when(byFoe, 38).when(byEquipment, 80).when("EvilLirien", 130),
        Blow(firecrystals).split(3).when(byFoe, 45).when(byEquipment, 70),

        // Thunder.
        Blow(bluebolt).when(byFoe, 38),
        Blow(plasmacage)
            .when(byEquipment, 50)
            .when(byMildFoe, {.statusChance = 50, .statusDegree = 1})
            .when(byFoe, 40)
            .when("TurretLaser", 60),
        Blow(thunderblast).when(byFoe, 65).when("BitThunder", {.damage = 22, .statusChance = 10}),
        Blow(spark).when(byEquipment, 40).when(byFoe, 55),
        Blow(bigspark).when(byEquipment, 80).when(byFoe, 105),
        Blow(lasershot),
        Blow(plasmaball),

        // Ice.
        Blow(groundblade).split(3).when(byEquipment, 60).when(byStagedFoe, 48),
        Blow(deepfreeze).when(byEquipment, 80).when(byFoe, 60).when(byHardFoe, {.statusChance = 200}),
        Blow(iceneedle).when(byFoe, 50),
        Blow(frost).when(byFoe, 25),
        Blow(icefall).split(3).when(byEquipment, 40),

        // Earth and wind.
        Blow(stalactite),
        Blow(stalactite2).split(3).when(byEquipment, 90),
        Blow(chocolate),
        Blow(rockfall).split(3).when(byEquipment, 50),
        Blow(stonefist).when(byEquipment, 80),
        Blow(bigroot).when(byHero, 150),
        Blow(lasercrystals)
            .split(3)
            .when(byFoe, 48)
            .when(byEquipment, {.damage = 80, .status = Status::STUN, .statusChance = 33, .statusDegree = 1}),

        // Water.
        Blow(scald),
        Blow(rootspike2),
        Blow(bubbleblast).when(byFoe, 40),
        Blow(bubbleball),

        // Bio.
        Blow(bamboo).split(2).when(byEquipment, 35),
        Blow(bamboo2).split(5).when(byEquipment, 120),
        Blow(cactus).when(byEquipment, 60).when(byMildFoe, {.statusChance = 10}),
        Blow(cacti).split(3).when(byMildFoe, {.statusChance = 25}),
        Blow(mushroom).when(byHardFoe, {.statusDegree = 2}).when(byEquipment, 50),
        Blow(rootspike),
        Blow(rootspike4),
        Blow(razorleaf3).split(3),
        Blow(flybomb),

        // Bomb.
        Blow(present).when(byEquipment, 80),
        Blow(blast).when(byEquipment, 60).when(byFoe, 42),
        Blow(bigblast).when(byEquipment, 50).when(byFoe, 65),
        Blow(seabomb).when(byEquipment, 200),
        Blow(flybomb2),

        // Holy.
        Blow(swordswirl).when(byHardFoe, {.statusChance = 50}),
        Blow(smallholyball),
        Blow(talisman).when(byFoe, 10).when(byEquipment, 50),

        // Dark.
        Blow(bones)
            .split(2)
            .when(byStagedFoe, 35)
            .when("BossNestNinja", {.damage = 70, .statusChance = 100, .statusDegree = 5})
            .when("BossNestNinja" & byHardFoe, {.statusDegree = 2})
            .when(byEquipment, 50),
        Blow(bonestar).when(byEquipment, 50).when(byStagedFoe, 33),
        Blow(ink),
        Blow(blackspikes)
            .split(3)
            .when(byFoe, 44)
            .when("EvilMireth", {.damage = 150, .status = Status::TIRED, .statusChance = 0, .statusDegree = 3})
            .when("EvilMireth" & byHardFoe, {.statusChance = 100})
            .when(byEquipment, 80),
        Blow(darkswoop).when(byHardFoe, {.statusDegree = 3}),
        Blow(ritual)
            .when(byEquipment, {.damage = 120, .statusChance = 50, .statusDegree = 3, .buffChance = 0})
            .when("EvilMireth", 140),
        Blow(geometry2).when(byEquipment, {.damage = 180, .statusDegree = 3}).when(byMildFoe, {.statusChance = 0}),
        Blow(geometry3).when(byEquipment, {.damage = 120, .statusDegree = 3}),
        Blow(sacrifice),

        // No element.
        Blow(luckystar2),
        Blow(wafer).split(2).when(byEquipment, 80),
        {"candycanes", Blow(candycane).split(2).when(byEquipment, 70)},
        {"candycanes2", Blow(candycane2).split(5).when(byEquipment, 110)},
        Blow(pixelfish)
            .when(byEquipment, {.damage = 75, .status = Status::SYPHON})
            .when(byFoe, {.statusDegree = 1})
            .when(byHardFoe, {.statusDegree = 2}),
        Blow(pixelfork).split(3).when(byEquipment, {.damage = 180, .status = Status::NONE}),
        Blow(pixelriceball).split(3, 3).when(byEquipment, {.damage = 90, .status = Status::NONE, .statusChance = 0}),
        Blow(pixelswords).split(4).when(byEquipment, {.damage = 210, .status = Status::NONE}),
        Blow(slimify),
        Blow(tentacles).split(3).when(byEquipment, 100).when("EvilMireth", 130),
        Blow(slowdown),
        Blow(spiderweb).when(byMildFoe, {.statusChance = 0}).when(byEquipment, 20),
        Blow(spiders),
        {"spiders2", Blow(spiderweb2)},

        // With a form of their own for heroes.
        Blow(acid).when(byFoe, 35).when(byHero, acidP).when(byEquipment, 80),
        Blow(acid2).when(byHero, acid2P).when(byFoe, 38),
        Blow(sand).when(byFoe, 36).when(byHero, sandP),
        Blow(sanddune).when(byHero, sandduneP).when(byEquipment, 90).when(byFoe, 60),
        Blow(bubblering)
            .when(byHero, {.record = &bubbleringP, .strongerStat = true})
            .when(byEquipment, 90)
            .when(byFoe, {.type = Stats::MAGIC_ATTACK, .damage = 46}),
        Blow(electrongun).split(5).when(byHero, electrongunP).when(byEquipment, 120),
        Blow(geometry).split(4).when(byHero, {.record = &geometryP, .strongerStat = true}).when(byEquipment, 170),
        Blow(death).when(byHero, deathP).when(byEquipment, 100),
    };
}

}  // namespace vm::Skills
