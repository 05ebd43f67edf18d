/*
 * Implements the building blocks that rows combine into effects. Building one only captures values
 * in a closure; Battle, Options and the summon are read when the hit frame runs it. Effects share
 * state through Battle::action: aim() and the target effects change its reach or target, and the
 * hits that follow use it, so the order in a sum matters. A hit starts from the record's
 * Summon::hit(), passes through the chained changes and is then sent by the current caster.
 */
#include "capture/summon_effects.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "skills/skills.h"
#include "skills/weather.h"

namespace vm::summoning {
namespace {

using enum TargetKind;

template <std::invocable Action>
Effect just(Action action) {
    return {[action](Summon&, int) { action(); }};
}

// The target and the heroes are looked up when the effect runs, so one that comes after retarget()
// acts on the new target.
Effect forEach(Whom whom, std::function<void(Target&)> action) {
    return just([whom, action] {
        if (whom == Whom::TARGET) return action(*Battle::action.target);
        for (Player* hero : whom == Whom::EVERY_HERO ? Battle::allPlayers() : Battle::players) action(*hero);
    });
}

// Variants count from 1. A clip that passes none gives 0, for which at() throws, so these belong
// only on clips that pass a number.
template <class Key>
Hit::Change pickByVariant(Key HitStats::*field, std::vector<Key> keys) {
    return [field, keys](DamageObject& blow, int variant) { blow.*field = keys.at(variant - 1); };
}

void stripAllProtection(Target& fighter) {
    fighter.status[Status::BLESS] = 0;
    fighter.dispelAll();
}

}  // namespace

// A Hit added here is cut down to an Effect, which loses nothing since its run already holds the
// changes. No more can be chained on afterwards, so they go before the plus.
Effect operator+(Effect first, Effect second) {
    return {[first, second](Summon& summon, int variant) {
        first.run(summon, variant);
        second.run(summon, variant);
    }};
}

// The closure captures the change and not this, so a Hit can be copied freely. Each run takes a
// fresh blow from the record, so changes do not pile up from one hit frame to the next.
Hit::Hit(Change change) : changes(change) {
    run = [change](Summon& summon, int variant) {
        DamageObject blow = summon.hit();
        if (change) change(blow, variant);
        Battle::action.caster->sendHit(blow);
    };
}

// Returns a new Hit and leaves this one as it was. Changes run in the order of the chain: a power
// of 100 through times(2).split(4) becomes 200 and then 50.
Hit Hit::with(Change change) const {
    return Hit([earlier = changes, change](DamageObject& blow, int variant) {
        if (earlier) earlier(blow, variant);
        change(blow, variant);
    });
}

Hit Hit::times(double factor) const {
    return with([=](DamageObject& blow, int) { blow.damage *= factor; });
}

// The option is read on each hit, so switching it takes effect at once. With split(3, 1) a power
// of 90 gives 30 a hit with the option on, and 90 with it off.
Hit Hit::split(int multihits, int otherwise) const {
    return with([=](DamageObject& blow, int) { blow.damage /= Options::multihits ? multihits : otherwise; });
}

// Sets a flag of the battle, not of the blow. As a change it runs just before the hit is sent.
Hit Hit::notFinal() const {
    return with([](DamageObject&, int) { Battle::finalHit = false; });
}

Hit Hit::ignoringBuffs() const {
    return with([](DamageObject& blow, int) { blow.ignoreBuffs = true; });
}

Hit Hit::type(Stats damageType) const {
    return with([=](DamageObject& blow, int) { blow.type = damageType; });
}

Hit Hit::element(Element key) const {
    return with([=](DamageObject& blow, int) { blow.element = key; });
}

Hit Hit::status(Status key) const {
    return with([=](DamageObject& blow, int) { blow.statusEffect = key; });
}

Hit Hit::noBuff() const {
    return with([](DamageObject& blow, int) { blow.buffEffect = Stats::NONE; });
}

Hit Hit::statusByVariant(std::vector<Status> keys) const {
    return with(pickByVariant(&HitStats::statusEffect, keys));
}
Hit Hit::buffByVariant(std::vector<Stats> keys) const {
    return with(pickByVariant(&HitStats::buffEffect, keys));
}
Hit Hit::elementByVariant(std::vector<Element> keys) const {
    return with(pickByVariant(&HitStats::element, keys));
}

Hit statusHit() {
    return Hit([](DamageObject& blow, int) {
        blow.statusOnly = true;
        blow.damage = blow.critical = 0;
    });
}

Effect heal() {
    return {[](Summon& summon, int) { Battle::action.caster->sendHeal(summon.hit()); }};
}

// The reach stays as set for later effects of the same action until something changes it again.
Effect aim(TargetKind kind) {
    return just([=] { Battle::action.reach = kind; });
}

// Only the view is kept, so the name must be a literal or other text that outlives the row.
Effect cast(std::string_view clipName) {
    return just([=] {
        // An effect clip over the heroes may have left a foe as the user.
        const Ptr<Player> hero = Battle::action.caster->asPlayer();
        (hero ? hero : Weather::weatherPlayer)->castSpell(false, clipName);
    });
}

// Holds a reference, so the weather must outlive the row.
Effect weather(Weather& kind) {
    return just([&kind] { Weather::setTemporary(kind); });
}

Effect background(int id) {
    return just([=] {
        Battle::menu->changeBackground(id);
        Battle::shake("small");
        SFX::playSound("rbg");
    });
}

Effect randomTarget() {
    return just([] {
        if (const Ptr<Foe> foe = Battle::randomFoe()) Battle::action.target = foe;
    });
}

// Spares a living target, so a chain of hits moves on only when its victim has fallen.
Effect retarget() {
    return {[turn = randomTarget()](Summon& summon, int) {
        if (Battle::action.target->dead) turn.run(summon, 0);
    }};
}

Effect give(Whom whom, Status status, int stacks) {
    return forEach(whom, [=](Target& fighter) { Skills::giveStatus(fighter, status, stacks); });
}

Effect buff(Whom whom, Stats stat, int degree) {
    return forEach(whom, [=](Target& fighter) { fighter.buff(stat, degree); });
}

Effect apply(Whom whom, void (Target::*operation)()) {
    return forEach(whom, operation);
}

Effect showOnHeroes(std::string_view clipName) {
    return just([=] {
        // Effect clips fall on the opponents of their user, so a foe stands in as that.
        const Ptr<Foe> foe = Battle::randomFoe();
        if (!foe) return;
        // The foe stays the caster after this effect, so a hit added behind it would come from the
        // foe.
        Battle::action.caster = foe;
        Battle::makeEffect(clipName, 0, 0, true);
    });
}

Effect showOnTarget(std::string_view clipName) {
    return just([=] { Battle::makeEffect(clipName); });
}

Effect showOnFoes(std::string_view clipName) {
    return just([=] { Battle::makeEffect(clipName, 0, 0, true); });
}

// The flag must be up before the hit is sent. Damage dealt counts 3.5 times, so 200 adds 700, and
// only if the summoner still lives. Handing the caster back to the summoner makes later effects
// come from there.
Effect drain() {
    return {[](Summon& summon, int) {
        Player& summoner = *Battle::currentPlayer;
        if (!summoner.dead) Global::drainFlag = true;
        const int dealt = Battle::action.caster->sendHit(summon.hit());
        if (!summoner.dead) summoner.drainableDamage = toInt(summoner.drainableDamage + 3.5 * dealt);
        Battle::action.caster = &summoner;
    }};
}

// At 1% HP the first term is 100 to the power of 1.3, about 398, and two fallen heroes add 300.
// The record's damage is the lower limit. Without the max, HP above 101% would put a negative
// number to a fractional power, which gives NaN.
Hit woundedFury() {
    return Hit([](DamageObject& blow, int) {
        const auto fallen = std::ranges::count_if(Battle::allPlayers(), &Player::dead);
        const double fury = std::pow(std::max(0.0, 101 - Battle::currentPlayer->getHpPercent()), 1.3) + 150 * fallen;
        blow.damage = std::max(blow.damage, fury);
    });
}

Effect loadPiercingShot() {
    return just([] { Global::element = Element::BIO; });
}

// A buff of 100 is neutral. Defence at 150 with magic defence at 100 gives 50 raised and a factor
// of 2.75, or 8.25 on a defending target. Lowered defences weaken the hit: 30 below neutral in
// total already makes it 0.
Hit piercingHit() {
    return Hit([](DamageObject& blow, int) {
        const Target& target = *Battle::action.target;
        const double raised = target.buffs[Stats::DEFENCE] - 100 + target.buffs[Stats::MAGIC_DEFENCE] - 100;
        blow.damage *= std::max(0.0, 1 + 3.5 * raised / 100) * (target.has(Status::DEFEND) ? 3 : 1);
    });
}

// The roll is made for each hit, so one summon can both land and miss shots.
Hit wildShot() {
    return Hit([](DamageObject& blow, int) {
        if (random01() < 0.5) blow.accuracy = 0;
        blow.ignoreBuffs = true;
    });
}

// The record lasts beyond this hit, so its target has to be put back. It is always set to
// CENTER_ENEMY, whatever it was, so a row with this effect needs that target.
Effect sisterSlam() {
    return {[slam = aim(ALL_ENEMY) + hit().split(3)](Summon& summon, int) {
        summon.target = ALL_ENEMY;
        slam.run(summon, 0);
        summon.target = CENTER_ENEMY;
    }};
}

Effect reviveActiveHeroes() {
    return just([] {
        // Loops over a copy, so that a revival may change the list of players.
        for (Player* hero : std::vector(Battle::players)) {
            hero->dead ? hero->revive(33) : Skills::giveStatus(*hero, Status::AUTOLIFE, 5);
        }
    });
}

// Strips the foes before the summon's own hit, and the heroes before the second blow. That one
// comes from weatherFoe, from whose side the enemies are the heroes, first the active and then the
// standby ones.
Effect oblivion() {
    return {[](Summon& summon, int) {
        Flags::devSummoned = true;
        Battle::action.reach = ALL_ENEMY;
        for (Foe* foe : std::vector(Battle::foes)) stripAllProtection(*foe);
        Battle::action.caster->sendHit(summon.hit());

        for (Player* hero : Battle::allPlayers()) {
            stripAllProtection(*hero);
            // Nobody will call the heroes back on stage, and one who waits for that would hold up the defeat.
            if (const Ref<TargetMC> clip = hero->clip(); clip && hero->dead && hero->graphic->lastAnim == "dragout")
                clip->busy = false;
        }
        Global::oblivion = true;
        for (const TargetKind side : {ALL_ENEMY, ALL_STANDBY}) {
            Battle::action.reach = side;
            Weather::weatherFoe->sendHit(HitStats{.type = Stats::MAGIC_ATTACK, .damage = 300000, .accuracy = 9999});
        }
    }};
}

}  // namespace vm::summoning
