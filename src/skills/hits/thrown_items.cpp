/*
 * Lands the hits of four throwable items and returns them as a table of name and function.
 * Shuriken, bomb and snowball share one helper that scales the hit before the caster sends it; the
 * brick scales its own, because it also marks its thrower. Battle::action must have a caster
 * before any of them runs.
 */
#include "runtime/numbers.h"
#include "skills/hits/hit_table.h"

namespace vm::Skills {

namespace {

void hurl(HitStats hit) {
    // Damage and status chance grow with the boost, while elementDegree and statusDegree go out as
    // the item gave them.
    hit.damage = throwBoost(hit.damage);
    hit.statusChance = toInt(throwBoost(hit.statusChance));
    Battle::action.caster->sendHit(hit);
}

void hitShuriken() {
    hurl({.damage = byFoe() ? 40.0 : 100.0,
          .element = Element::BIO,
          .elementDegree = byFoe() ? 25 : 50,
          .statusEffect = Status::POISON,
          .statusChance = 100,
          .statusDegree = byFoe() ? 3 : 4,
          .critical = 30});
}

void hitBomb() {
    hurl({.type = Stats::MAGIC_ATTACK,
          .damage = 90,
          .element = Element::BOMB,
          .elementDegree = 100,
          .statusEffect = Status::STAGGER,
          .statusChance = 100,
          .statusDegree = 1});
}

void hitSnowball() {
    hurl({.type = Stats::MAGIC_ATTACK,
          .damage = 60,
          .element = Element::ICE,
          .elementDegree = 100,
          .statusEffect = Status::CHILL,
          .statusChance = 150,
          .statusDegree = 3});
}

// Nobody forgets who threw the brick.
void hitBrick() {
    // The thrower is marked before the hit goes out, by an amount that grows with the boost.
    // BERSERK's chance stays at 100 unscaled, unlike a chance sent through hurl.
    giveStatus(*Battle::action.caster, Status::TARGET, toInt(throwBoost(5)));
    Battle::action.caster->sendHit(HitStats{.damage = throwBoost(80),
                                            .element = Element::EARTH,
                                            .elementDegree = 50,
                                            .statusEffect = Status::BERSERK,
                                            .statusChance = 100,
                                            .statusDegree = 2,
                                            .accuracy = 90});
}

}  // namespace

HitTable thrownHits() {
    return {{"shuriken", hitShuriken}, {"bomb", hitBomb}, {"snowball", hitSnowball}, {"brick", hitBrick}};
}

}  // namespace vm::Skills
