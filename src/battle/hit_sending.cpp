// The sender's half of a hit: its power, its odds and whom it reaches.
#include <algorithm>
#include <limits>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/summon.h"
#include "items/cards.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/constants.h"
#include "shell/debug.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm {
namespace {

using enum TargetKind;

// Chances and degrees are whole numbers, cut after every factor.
void scale(int& value, double factor) {
    value = toInt(value * factor);
}

void applyPower(const Target& sender, const SelectedSkill& performed, DamageObject& hit) {
    if (const auto hero = sender.asPlayer()) {
        const Ptr<Spell> skill = performed.spell();
        if (skill && skill->element == Element::WEAPON && hero->weapon->countActive(Equip::IGNORE_BUFFS) > 0) {
            hit.ignoreBuffs = true;
        }
        hit.damage *= hero->elementalBoost(hit.element);
    }
    hit.baseDamage = hit.damage;
    if (Spell::SUMMON) {
        hit.baseDamage = hit.damage = hit.damage * SaveData::summonPower * (1 + Cards::powerBoost / 100.0);
    } else if (hit.type == Stats::ATTACK || hit.type == Stats::MAGIC_ATTACK) {
        hit.damage *= sender.getStat(hit.type);
        hit.baseDamage *= sender.getStat(hit.type, true);
    }
    if (sender.has(Status::BERSERK)) {
        if (hit.bonus == HitBonus::BERSERKABLE) hit.damage *= 2.5;
        if (!sender.isPlayer) hit.damage *= 1.5;
    }
}

// A hero's hits go where the selected record says, unless its clips or effects choose for each hit.
void aimAsSelected(Action& action) {
    const Ptr<Spell> skill = action.skill.spell();
    const Ptr<Summon> summon = action.skill.summon();
    if (!action.skill || (skill && skill->multiMC)) return;
    if (summon && (summon->fname == "BossCyclopsGlacial" || summon->fname == "BossCyclopsInfernal")) return;
    action.reach = action.skill.target();
}

void applyOdds(const Target& sender, DamageObject& hit) {
    hit.accuracy *= sender.getStat(Stats::ACCURACY);
    if (sender.has(Status::BRAVE)) hit.critical = toInt(hit.critical * 2.0 + 20);
    for (const auto& [luck, factor] : {std::pair{Status::GOOD_LUCK, 1.25}, {Status::BAD_LUCK, 0.8}}) {
        if (!sender.has(luck)) continue;
        hit.accuracy *= factor;
        for (int* odds : {&hit.critical, &hit.statusChance, &hit.buffChance}) scale(*odds, factor);
    }
    if (sender.isPlayer && &sender != Weather::weatherPlayer.get() && Battle::currentPlayer) {
        for (int n = countSpecials(*Battle::currentPlayer, Equip::BOOST_STATUS); n > 0; --n)
            scale(hit.statusChance, 1.5);
        for (int n = countSpecials(*Battle::currentPlayer, Equip::BOOST_DEBUFFS); n > 0; --n) {
            hit.buffDegree -= 10;
            scale(hit.buffChance, 1.3);
        }
    }
    if (!sender.isPlayer && Options::politeFoes) {
        scale(hit.statusChance, 0.7);
        scale(hit.buffChance, 0.7);
    }
}

// Foes go easier on a smaller party.
void spareSmallParty(TargetKind reach, DamageObject& hit) {
    using namespace Constants;
    const auto soften = [reach, &hit](double single, double all, double degree, double chance) {
        if (reach == ONE_ENEMY || reach == CENTER_ENEMY) hit.damage *= single;
        if (reach == ALL_ENEMY) hit.damage *= all;
        if (hit.statusEffect == Status::NONE || hit.statusEffect == Status::DOOM || hit.statusDegree == 0) return;
        hit.statusDegree = ceilToInt(hit.statusDegree * degree);
        scale(hit.statusChance, chance);
    };
    if (Options::threePlayerMode) soften(P3singleAttackNerf, P3allAttackNerf, 1, P3statusChanceNerf);
    if (Options::twoPlayerMode) soften(P2singleAttackNerf, P2allAttackNerf, P2statusDegreeNerf, P2statusChanceNerf);
    if (Options::onePlayerMode) {
        soften(P1singleAttackNerf, P1allAttackNerf, P1statusDegreeNerf, P1statusChanceNerf);
        constexpr Status kTakesTheTurn[] = {Status::STUN, Status::CONFUSE, Status::BERSERK, Status::HUNGRY};
        if (std::ranges::count(kTakesTheTurn, hit.statusEffect) > 0) hit.statusDegree = 1;
    }
}

int fanOut(const Action& action, bool fromHero, DamageObject& hit) {
    double total = 0;
    const auto strike = [&](Target* target) {
        if (target) total += target->takeHit(hit);
    };
    // Takes the side by value: a hit may change who stands in it.
    const auto strikeSide = [&](auto side, const Target* spared = nullptr) {
        for (Target* target : side) {
            if (target != spared) strike(target);
        }
    };
    const TargetKind kind = action.reach;
    Target* const selected = action.target;
    if (kind == ONE_ENEMY || kind == ONE_ALLY || kind == ONE_ANY) strike(selected);
    if (kind == CENTER_ENEMY && selected) {
        strike(selected);
        hit.damage /= 3;
        hit.statusChance /= 3;
        hit.buffChance /= 3;
        fromHero ? strikeSide(Battle::foes, selected) : strikeSide(Battle::players, selected);
    }
    if (kind == ALL || kind == (fromHero ? ALL_ENEMY : ALL_ALLY)) strikeSide(Battle::foes);
    if (kind == ALL || kind == (fromHero ? ALL_ALLY : ALL_ENEMY)) strikeSide(Battle::players);
    if (kind == ALL_STANDBY) strikeSide(Battle::standbyPlayers);
    return toInt(total);
}

}  // namespace

int Target::sendHit(DamageObject& hit) {
    // The action as it stands now: a chain or a foe's script may have moved it on since the clip began.
    Action& action = Battle::action;
    applyPower(*this, action.skill, hit);
    hit.sender = this;
    if (const auto hero = asPlayer()) {
        aimAsSelected(action);
        hero->combineWeaponEffects(hit);
    } else {
        Global::element = hit.element;
    }
    applyOdds(*this, hit);
    if (!isPlayer) spareSmallParty(action.reach, hit);
    const int dealt = fanOut(action, isPlayer, hit);
    Text::finalHit = std::exchange(Battle::finalHit, true);
    return dealt;
}

double Target::randomize(double value, double randomness) {
    // A power grown to infinity would spread into not-a-number and come to nothing; held to a finite size it stays
    // the greatest blow or heal, and what HP takes of it is cut to the range of HP when it is stored.
    constexpr double kMost = std::numeric_limits<double>::max() / 1e3;
    value = std::clamp(value, -kMost, kMost);
    return value - value * randomness / 200 + random01() * value * randomness / 100;
}

void Target::prepareCounter(double chance) {
    const Ptr<Player> hero = asPlayer();
    if (!hero || !canMove() || !Battle::counterEnabled) return;
    if (!lastAttacker || lastAttacker->dead || lastAttacker->isPlayer || lastAttacker == Weather::weatherFoe.get())
        return;
    const Ptr<Spell> skill = hero->getCounterSkill();
    if (!skill || skill->level <= 0) return;

    if (Debug::alwaysCounter) chance = 1;
    if (Options::extraAttacks) chance *= 1.3;
    if (Options::noAutoSpells) chance = 0;
    if (random01() >= chance * (0.3 + hero->weapon->level / 5.0 * 0.7)) return;
    if (std::ranges::count(Battle::counterStack, this) > 0) return;
    Battle::counterStack.push_back(this);
    counter = true;
}

}  // namespace vm
