/*
 * Finds hit functions by name and runs them, and supplies shared steps for battle effects: giving
 * a status, boosting values and sending a foe's attack. The lookup uses a map gathered from twelve
 * tables on first use. Much of the rest reads the shared Battle state, and a caster must be set in
 * Battle::action before a foe helper is called. Those helpers end in customFoeAttack, which turns
 * HitStats into a DamageObject and hands it to the caster.
 */
#include "skills/skills.h"

#include <map>

#include "battle/battle_view.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "battle/specials.h"
#include "items/equip.h"
#include "runtime/fault.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "skills/hits/hit_table.h"
#include "text/text.h"

namespace vm::Skills {

namespace {

// The static is filled by the lambda on the first call and reused after that. Its keys are views,
// so the names have to point at text that outlives the map.
const std::map<std::string_view, HitFunction>& hitFunctions() {
    static const auto byName = [] {
        std::map<std::string_view, HitFunction> functions;
        for (const auto table : {dravikHits, lirienHits, tovrekHits, mirethHits, whiskettHits, bonusHits, limitHits,
                                 thrownHits, foeHits, foeSpecialHits, bossHits, weatherHits}) {
            // emplace leaves an existing key alone, so if two tables use one name, the table
            // listed earlier wins without an error.
            for (HitFunction& function : table()) functions.emplace(function.name, std::move(function));
        }
        return functions;
    }();
    return byName;
}

// Zeroes the statuses that the new one drives out. The rules aren't all mutual: WET clears BURN,
// but BURN clears CHILL alone.
void clearExcluded(Target& target, Status given) {
    const auto clear = [&](std::initializer_list<Status> excluded) { target.status.set(excluded, 0); };
    switch (given) {
        case Status::LOVED: return clear({Status::TARGET});
        case Status::TARGET: return clear({Status::LOVED});
        case Status::INVISIBLE: return clear({Status::ENCHANTED});
        case Status::ENCHANTED: return clear({Status::INVISIBLE});
        case Status::GOOD_LUCK: return clear({Status::BAD_LUCK});
        case Status::BAD_LUCK: return clear({Status::GOOD_LUCK});
        case Status::WET: return clear({Status::DRY, Status::BURN, Status::SCORCHED});
        case Status::CHILL: return clear({Status::BURN, Status::SCORCHED});
        case Status::DRY: return clear({Status::WET});
        case Status::BURN:
        case Status::SCORCHED: return clear({Status::CHILL});
        default: return;
    }
}

// Only one hero at a time draws the foes' attacks.
void untargetOthers(const Target& marked) {
    for (Player* hero : Players::PLAYERS) {
        if (hero != &marked) hero->status[Status::TARGET] = 0;
        hero->refreshStatusDisplay();
    }
}

// Gives the stacks that haste really adds: one is spent at once on handing back a turn already taken.
int hasten(Target& target, int turns) {
    // For turns = 3, a target that has acted gets its turn back and 2 stacks, even if already
    // hasted. Otherwise 3 stacks are added, or 1 if it already has HASTE.
    if (target.turnTaken) {
        target.turnTaken = false;
        return turns - 1;
    }
    return target.has(Status::HASTE) ? 1 : turns;
}

}  // namespace

// An unknown name throws, so ask hasHit first where a hit may be absent. Phases below 1 run as 1.
void hit(std::string_view name, int phase) {
    const auto found = hitFunctions().find(name);
    if (found == hitFunctions().end()) throw Fault("There is no hit function named " + std::string(name));
    found->second.run(std::max(phase, 1));
}

bool hasHit(std::string_view name) {
    return hitFunctions().contains(name);
}

std::vector<std::string_view> hitNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, function] : hitFunctions()) names.push_back(name);
    return names;
}

void giveStatus(Target& target, Status status, int turns) {
    if (Game::mode != Game::BATTLE || target.dead) return;
    const bool changesColour = status == Status::INVISIBLE || status == Status::ENCHANTED;
    if (changesColour && !target.isPlayer && target.statusResistance[status] == 0) {
        Battle::displayDamage(NumberStyle::MISS, 0, target);
        return;
    }
    if (status == Status::DOOM && target.has(Status::DOOM)) return;

    // The early returns come before this so that a missed colour status or a repeated DOOM leaves
    // the target's other statuses untouched.
    clearExcluded(target, status);
    if (status == Status::TARGET && target.isPlayer) untargetOthers(target);
    // hasten has to run before the stacks are added, since it asks whether HASTE was already
    // there.
    if (status == Status::HASTE) turns = hasten(target, turns);
    // A negative turns removes stacks but stops at 0: 2 stacks and -5 give 0.
    target.status[status] = std::clamp(target.status[status] + turns, 0, Status::MAX_STACKS);

    Battle::displayStatus(status, target);
    target.refreshStatusDisplay();
    if (status == Status::SHROUD) {
        Battle::updatePlayerBars();
        Battle::updateFoeBars();
    }
    if (changesColour && target.graphic) target.graphic->colorEffects();
    if (const auto hero = target.asPlayer()) {
        Text::inflictStatus(*hero, status.key());
        Text::hasStatus(*hero, status.key());
    }
}

void undeadEffect(DamageObject& heal) {
    if (byHero() && Flags::battleEvent == Flags::EVIL_LIRIEN) heal.damage = 0;
}

int buffBoost() {
    return Battle::action.caster && Battle::action.caster->isPlayer
               ? 10 * countSpecials(*Battle::action.caster->asPlayer(), Equip::BOOST_BUFFS)
               : 0;
}

// Each BOOST_THROWS special adds the full base value again: 50 with two of them becomes 150.
double throwBoost(double value) {
    return byHero() && Battle::currentPlayer ? value * (1 + countSpecials(*Battle::currentPlayer, Equip::BOOST_THROWS))
                                             : value;
}

// Degree comes before chance in the parameters but after it in HitStats. Both are ints, so swapped
// arguments still compile.
void basicFoeAttack(double damage, Element element, int elementDegree, Status statusEffect, int statusDegree,
                    int statusChance, int accuracy, int critical) {
    customFoeAttack({.damage = damage,
                     .element = element,
                     .elementDegree = elementDegree,
                     .statusEffect = statusEffect,
                     .statusChance = statusChance,
                     .statusDegree = statusDegree,
                     .accuracy = static_cast<double>(accuracy),
                     .critical = critical});
}

void basicFoeMagic(double damage, Element element, int elementDegree, Status statusEffect, int statusDegree,
                   int statusChance, int accuracy) {
    customFoeAttack({.type = Stats::MAGIC_ATTACK,
                     .damage = damage,
                     .element = element,
                     .elementDegree = elementDegree,
                     .statusEffect = statusEffect,
                     .statusChance = statusChance,
                     .statusDegree = statusDegree,
                     .accuracy = static_cast<double>(accuracy)});
}

void customFoeAttack(const HitStats& stats) {
    Battle::action.caster->sendHit(DamageObject(stats));
}

void groundPound(double damage) {
    // Widens the reach before the hit is sent, and leaves it at ALL_ENEMY afterwards.
    Battle::action.reach = TargetKind::ALL_ENEMY;
    customFoeAttack({.damage = damage,
                     .randomness = 20,
                     .element = Element::EARTH,
                     .elementDegree = 50,
                     .statusEffect = Status::STAGGER,
                     .statusChance = 10,
                     .statusDegree = 1});
}

}  // namespace vm::Skills
