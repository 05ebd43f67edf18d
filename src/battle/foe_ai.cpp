/*
 * Scores heroes and foes by elemental weakness, buffs and ailments, and turns the scores into a
 * target or an element to strike with. Weakness becomes a weighted list of heroes, which serves
 * both for a random draw and, by its length, for comparing elements. The result is shared through
 * Battle::action.target, which some functions write and the single-target choice reads, so a
 * target must be set before that choice. Where a target already exists according to
 * Battle::existsTarget, the weakness and last-attacker functions let it win.
 */
#include "battle/foe_ai.h"

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "runtime/random.h"
#include "skills/weather.h"

namespace vm::FoeAI {
namespace {

struct Weight {
    Status status;
    double weight;
};

// Only the ratios between these weights and the callers' thresholds matter: a foe with STUN and
// VIRUS scores 3 + 1.5 = 4.5.
constexpr Weight kAfflictions[] = {
    {Status::STUN, 3},   {Status::DOOM, 3},    {Status::BURN, 1},     {Status::SCORCHED, 3},
    {Status::POISON, 1}, {Status::VIRUS, 1.5}, {Status::FREEZE, 3},   {Status::WEAKEN, 1},
    {Status::CURSE, 1},  {Status::TIRED, 1},   {Status::BAD_LUCK, 1}, {Status::STAGGER, 1.2},
};

// Conditions multiply: a resistance of 1 with two matching conditions of 1.5 would give 2.25.
// Higher means more vulnerable.
double weakness(const Player& hero, Element element) {
    double factor = hero.getResistance(element);
    for (const ElementalCondition& condition : kElementalConditions) {
        if (condition.element == element && hero.has(condition.status)) factor *= condition.factor;
    }
    return factor;
}

// 700 without any buffs.
double buffSum(const Target& fighter) {
    double sum = 0;
    for (Stats stat : Stats::STATS) sum += fighter.buffs[stat];
    return sum;
}

// Compares elements by the length of their weighted lists. Factors 1.3 and 1 give 4 + 2 = 6, while
// 1.6 and 0.5 give 8 + 0 = 8, so the second element wins. An empty list of elements throws at
// at(0).
Element bestOf(const std::vector<Element>& elements, bool selectedOnly) {
    Element best = elements.at(0);
    std::size_t most = 0;
    for (Element element : elements) {
        const std::size_t count = getPlayersWeakTo(element, false, true, selectedOnly).size();
        // Ties keep the earlier element, so the caller's order is a preference; if nothing scores,
        // the first is returned.
        if (count <= most) continue;
        most = count;
        best = element;
    }
    return best;
}

std::string_view effectOf(Element element) {
    switch (element) {
        case Element::NONE: return "EffectSmash";
        case Element::FIRE: return "EffectFire";
        case Element::ICE: return "EffectIce2";
        case Element::THUNDER: return "EffectThunder";
        case Element::WATER: return "EffectWater2";
        case Element::EARTH: return "EffectEarth";
        case Element::WIND: return "EffectWind3";
        case Element::BIO: return "EffectPoison3";
        case Element::BOMB: return "EffectBomb";
        case Element::HOLY: return "EffectFeathers";
        case Element::DARK: return "EffectDark2";
        // Keys that are not real elements, such as WEAPON or RANDOM, have no effect of their own.
        default: return {};
    }
}

}  // namespace

// Empty if the players are dead, and also possible with includeLoved when no hero qualifies.
// Without includeLoved there is always at least one entry while they live, which the target
// functions rely on when they pick from the list.
std::vector<Player*> getPlayersWeakTo(Element element, bool single, bool includeLoved, bool selectedOnly) {
    if (Battle::playersDead()) return {};
    if (!includeLoved && Battle::playersDeadOrLoved()) return {Battle::randomPlayer()};

    std::vector<Player*> pool;
    Player* weakest = nullptr;
    for (Player* hero : Battle::players) {
        if (hero->dead || (selectedOnly && hero != Battle::action.target)) continue;
        if (!includeLoved && hero->has(Status::LOVED)) continue;
        const double factor = weakness(*hero, element);
        // Repetition is the weight: heroes at 1.6 and 1 enter 8 and 2 times, so a uniform pick
        // takes the first in 8 of 10 cases. Below 0.7 a hero is not entered at all.
        pool.insert(pool.end(), factor >= 1.6 ? 8 : factor >= 1.3 ? 4 : factor >= 1 ? 2 : factor >= 0.7 ? 1 : 0, hero);
        // Tracked apart from the pool, so `single` can still return a hero whose factor is under
        // 0.7. The first hero wins a tie.
        if (!weakest || factor > weakness(*weakest, element)) weakest = hero;
    }
    if (single && weakest) return {weakest};
    if (!single && (includeLoved || !pool.empty())) return pool;
    return {Battle::randomPlayer(false)};
}

void targetRandomPlayerWeakTo(Element element) {
    Battle::action.target = Battle::existsTarget();
    if (Battle::action.target || Battle::playersDead()) return;
    const std::vector<Player*> pool = getPlayersWeakTo(element);
    Battle::action.target = rulesRandom().pick(pool);
}

void targetPlayerWeakestTo(Element element) {
    Battle::action.target = Battle::existsTarget();
    if (!Battle::action.target && !Battle::playersDead()) Battle::action.target = getPlayersWeakTo(element, true).at(0);
}

Element getBestElement(const std::vector<Element>& elements) {
    return bestOf(elements, false);
}

Element getBestElementVsSingle(const std::vector<Element>& elements) {
    return bestOf(elements, true);
}

// If there is no marked target and the attacker is unsuitable, the current target stays, so
// callers should have one set already.
void targetLastAttackerOf(const Target& fighter) {
    const Ptr<Target> attacker = fighter.lastAttacker;
    if (const Ptr<Player> marked = Battle::existsTarget()) {
        Battle::action.target = marked;
    } else if (attacker && attacker->isPlayer && attacker != Weather::weatherPlayer.get() && !attacker->dead &&
               !attacker->has(Status::LOVED) && !attacker->isStandby()) {
        Battle::action.target = attacker;
    }
}

// Leaves the target unchanged when the most damaged hero is at or above the percentage: with 30, a
// hero at exactly 30 is not chosen.
void targetWeakPlayer(int percent) {
    const Ptr<Player> hero = Battle::mostDamagedPlayer();
    if (!hero) {
        Battle::action.target = Battle::randomPlayer();
    } else if (hero->getHpPercent() < percent) {
        Battle::action.target = hero;
    }
}

Ptr<Player> targetStrongestPlayer() {
    const Ptr<Player> hero = Battle::leastDamagedPlayer();
    Battle::action.target = hero;
    return hero;
}

// The total must exceed the threshold, so the default of 800 asks for more than 100 above the
// unbuffed 700. Returns null if nobody does.
Ptr<Player> getBestDispelPlayer(int threshold) {
    Player* best = nullptr;
    for (Player* hero : Battle::players) {
        if (buffSum(*hero) > (best ? buffSum(*best) : threshold)) best = hero;
    }
    return best;
}

Ptr<Target> getBestRecycleTarget(int threshold) {
    Ptr<Target> best = getBestDispelPlayer(threshold);
    double most = best ? buffSum(*best) : threshold;
    for (Foe* foe : Battle::foes) {
        // Mirrors a foe's total around 700 so that lost buffs compare with a hero's gained ones:
        // with seven stats, 1400 - 550 = 850. A hero wins a tie.
        const double lowering = 200.0 * Stats::STATS.size() - buffSum(*foe);
        if (lowering <= most) continue;
        most = lowering;
        best = foe;
    }
    return best;
}

// The total is not averaged, so the threshold has to suit the party's size: three unbuffed heroes
// already make 2100.
bool arePlayersBuffed(int threshold) {
    double sum = 0;
    for (const Player* hero : Battle::players) sum += buffSum(*hero);
    return sum >= threshold;
}

bool isFoeDebuffed(const Foe& foe, int threshold) {
    return buffSum(foe) <= threshold;
}

double getStatusScore(const Foe& foe) {
    double score = 0;
    for (const auto& [status, weight] : kAfflictions) score += foe.has(status) ? weight : 0;
    return score;
}

void makeEffectOfElement(Element element) {
    if (const std::string_view effect = effectOf(element); !effect.empty()) Battle::makeEffect(effect);
    Battle::makeEffect("EffectElement2");
}

}  // namespace vm::FoeAI
