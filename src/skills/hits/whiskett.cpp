/*
 * Lands this fighter's skills: slashes dealt as three cuts, and functions for heals, statuses and
 * limit moves. After a hero's cut the target is checked, and a felled foe passes the next cut to
 * another while a counter on the caster's clip grows. The phased functions single out phase 2 and
 * run their main attack in any other phase.
 */
#include "battle/graphic_controller.h"
#include "progress/medals.h"
#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

// A cut that fells its foe earns one more at another; the last foe's fall ends the series.
void retargetSlash() {
    if (byFoe() || !Battle::action.target) return;
    // Read before the target is replaced, because aimed() follows the action. Retargeting also
    // comes ahead of the graphic check, so the next cut gets a new foe even with no clip to count
    // on.
    const bool felled = aimed().dead;
    if (felled) Battle::action.target = Battle::randomWeakFoe();
    if (!Battle::action.caster->graphic || !Battle::action.caster->graphic->activeMC) return;
    int& cuts = Battle::action.caster->graphic->activeMC->cuts;
    // Counting comes before the zeroing, so felling the last foe leaves 0 and not one more cut.
    if (felled) ++cuts;
    if (Battle::foeCount() == 0) cuts = 0;
}

// One of the three cuts of an elemental slash.
HitFunction cut(const Spell& skill, const Caster& who = byFoe, const Change& change = {}) {
    // Three cuts of 100 / 3 add up to one full blow. The Blow is built along with the table and
    // kept inside the function, so each strike sends the same description.
    return {skill.key, [blow = Blow(skill).power(100.0 / 3).when(who, change)] {
                blow.send();
                retargetSlash();
            }};
}

void hitNinelives() {
    if (byFoe()) return mendWave(180);
    const HitStats stats = ninelives.getStats();
    sendHeal(stats);
    Medals::unlock(Medals::coolingOff);
    for (Player* hero : std::vector(Battle::players)) reviveOrInsure(*hero, stats.statusDegree);
}

void hitStarblast() {
    if (byHero()) Medals::unlock(Medals::coolingOff);
    Blow(starblast).split(3).when("EvilWhiskett", evilStarblast).send();
}

// A hero's ally takes the status willingly; a hero's foe may resist it.
void sway(Status status) {
    if (byFoe()) return giveStatus(aimed(), status, 3);
    // The running action must hold a spell here; a foe's call has already returned without needing
    // one.
    const HitStats stats = Battle::action.skill.spell()->getStats();
    if (aimed().isPlayer) {
        giveStatus(aimed(), status, stats.statusDegree);
    } else {
        Battle::action.caster->sendHit(stats);
    }
}

void hitSushicat(int phase) {
    const Spell& skill = *Battle::action.skill.spell();
    if (phase != 2) {
        Blow(skill).split(3, 3).send();
        return;
    }
    const HitStats heal = skill.getStats(20);
    sendHeal(heal);
    // Compares addresses, so it holds only while spell() points at the global record itself and
    // not at a copy.
    if (&skill == &sushicat2 && Battle::action.target) giveStatus(aimed(), Status::GOOD_LUCK, heal.statusDegree);
}

void hitThecreator(int phase) {
    if (phase != 2) {
        spendLimit();
        Blow(thecreator).split(9).send();
        return;
    }
    for (Player* hero : Battle::allPlayers()) giveStatus(*hero, Status::GOOD_LUCK, thecreator.getStats().statusDegree);
    Weather::setTemporary(Weather::CLEAR);
}

void hitThedestroyer(int phase) {
    // Each phase deals 50, which makes 100 over the two, and only the first is split. The split
    // changes this Blow in place, since its result is not used.
    Blow half = Blow(thedestroyer).power(50);
    if (phase != 2) {
        spendLimit();
        half.split(6, 3);
    }
    half.send();
}

}  // namespace

HitTable whiskettHits() {
    const Change asSpell{.type = Stats::MAGIC_ATTACK, .damage = 20};
    return {
        cut(darkslash, byFoe, asSpell),
        cut(windslash, byFoe, asSpell),
        cut(waterslash, byFoe, asSpell),
        cut(holyslash, byFoe, asSpell),
        cut(lightningslash),
        cut(darkslash2),
        cut(windslash2),
        cut(waterslash2),
        cut(holyslash2, byEquipment, {.type = Stats::MAGIC_ATTACK, .damage = 60}),
        cut(lightningslash2),
        {"ninelives", hitNinelives},
        {"starblast", hitStarblast},
        {"berserk", [] { sway(Status::BERSERK); }},
        {"charm", [] { sway(Status::LOVED); }},
        {"sushicat", hitSushicat},
        {"thecreator", hitThecreator},
        {"thedestroyer", hitThedestroyer},
    };
}

}  // namespace vm::Skills
