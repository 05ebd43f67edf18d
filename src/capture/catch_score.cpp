// How likely a foe is to be caught, and when it gives up.
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/catching.h"
#include "items/cards.h"
#include "runtime/random.h"
#include "shell/constants.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/text.h"

namespace vm::Catching {
namespace {

// The share of each status the foe has is added to a starting 1: FREEZE with STUN makes 1 + 2 + 1
// = 4, and BRAVE with DEFEND leaves 0.3.
constexpr std::pair<Status, double> kStatusShares[] = {
    {Status::POISON, 0.2},   {Status::VIRUS, 0.2},   {Status::FREEZE, 2},       {Status::SCORCHED, 0.3},
    {Status::STUN, 1},       {Status::SYPHON, 0.5},  {Status::TIRED, 0.2},      {Status::BURN, 0.2},
    {Status::DOOM, 0.4},     {Status::CHILL, 0.2},   {Status::WEAKEN, 0.2},     {Status::CURSE, 0.2},
    {Status::BAD_LUCK, 0.3}, {Status::STAGGER, 0.2}, {Status::REGEN, -0.2},     {Status::DEFEND, -0.5},
    {Status::MORALE, -0.2},  {Status::BRAVE, -0.2},  {Status::GOOD_LUCK, -0.3}, {Status::AUTOLIFE, -0.5}};

// The closer the call, the longer the box wiggles: the least score of each band, and its wiggles.
constexpr std::pair<double, int> kWiggleBands[] = {{175, 0}, {150, 1}, {125, 2}, {80, 3}, {60, 2}, {40, 1}};

constexpr double kSurrenderBonus = 120;
constexpr double kSurrenderThreshold = 190;
constexpr double kProudRate = 7;  // foes this hard to catch give up only to a frightening skill

double baseRate(const Foe& foe) {
    double rate = foe.catchRate;
    // The boost is added before multiplying, so it is scaled too and matters most to low rates.
    if (Options::onePlayerMode) rate = (rate + Constants::P1catchingBaseBoost) * Constants::P1catchingMultiplier;
    if (Options::twoPlayerMode) rate = (rate + Constants::P2catchingBaseBoost) * Constants::P2catchingMultiplier;
    return rate;
}

double statusFactor(const Foe& foe) {
    double factor = 1;
    for (const auto& [status, share] : kStatusShares) factor += foe.has(status) ? share : 0;
    return factor;
}

// A buff of 100 adds nothing, a lower one raises the factor and a higher one cuts it. HP at 50
// adds 50 / 50 = 1.
double buffFactor(const Foe& foe) {
    const auto lowered = [&](Stats stat) { return 100 - foe.buffs[stat]; };
    return 1 + lowered(Stats::HP) / 50 + lowered(Stats::EVADE) / 50 + lowered(Stats::DEFENCE) / 100 +
           lowered(Stats::MAGIC_DEFENCE) / 100;
}

double luckFactor(const Player& hero) {
    return 1 + 0.3 * hero.has(Status::GOOD_LUCK) - 0.4 * hero.has(Status::BAD_LUCK) +
           0.3 * countSpecials(hero, Equip::BOOST_CATCH);
}

template <class Fighter>
double averageHpPercent(const std::vector<Fighter*>& side) {
    double sum = 0;
    for (const Fighter* fighter : side) sum += fighter->getHpPercent();
    return sum / side.size();
}

double intimidation() {
    double sum = 0;
    for (const Player* hero : Battle::players) {
        // A special of level 3 adds 5 + 4.5 = 9.5, and those of all the heroes are summed.
        for (const WornSpecial& worn : wornSpecials(*hero, Equip::INTIMIDATE)) sum += 5 + 1.5 * worn.level;
    }
    return sum;
}

}  // namespace

double scoreBeforeRoll(const Foe& foe, const Player* thrower) {
    // Squaring makes the last wounds count most: full health gives 0.981, half health 3.581 and
    // one percent 10.98.
    const double wounds = 0.98 + std::pow(101 - foe.getHpPercent(), 2) / 1000;
    const double luck = thrower ? luckFactor(*thrower) : 1;
    return baseRate(foe) * statusFactor(foe) * buffFactor(foe) * wounds * luck * (1 + Cards::catchingBoost / 100.0);
}

int getCatchScore(const Foe* given) {
    // Without a given foe the action's target must be one, and the current player's luck counts.
    // With a given foe no thrower is credited and the wiggles stay as they were.
    const Foe& foe = given ? *given : *Battle::action.target->asFoe();
    catchScore = scoreBeforeRoll(foe, given ? nullptr : Battle::currentPlayer.get()) * (0.9 + random01() * 0.2);
    // Added after the multipliers, so it is worth the same at any rate, and by itself exceeds the
    // 100 that wiggle() asks for.
    if (foe.has(Status::SURRENDER)) catchScore += kSurrenderBonus;
    if (Debug::instantCapture) catchScore = 500;
    if (!given) {
        // The bands run from the highest down and the first one reached counts: 130 gives 2
        // wiggles and 110 gives 3. Below 40 no band fits, which means none.
        const auto band = std::ranges::find_if(kWiggleBands, [](const auto& each) { return catchScore >= each.first; });
        Text::shakes = shakes = band == std::end(kWiggleBands) ? 0 : band->second;
    }
    return toInt(catchScore);
}

void considerSurrender(double multiplier, bool onlyTarget) {
    if (Flags::battleEvent == Flags::FINAL_BOSS) return;
    // With heroes at 90 percent on average, foes at 40 and an intimidation of 9.5, the lead is
    // 59.5. A foe of rate 90 with 10 percent health then reaches 59.5 + 45 + 90 = 194.5, enough to
    // give up.
    const double lead =
        (averageHpPercent(Battle::players) - averageHpPercent(Battle::foes) + intimidation()) * multiplier;
    const bool leaderless = bossDefeated && Flags::battleEvent != Flags::TOVREK_BATTLE_3;
    // Loops over a copy, so the list itself may change while statuses are given.
    for (Foe* foe : std::vector(Battle::foes)) {
        const bool steadfast = foe->has(Status::BRAVE) || foe->has(Status::MORALE) || foe->catchRate <= kProudRate;
        if (foe->dead || foe->cantFlee || foe->has(Status::SURRENDER) || (steadfast && multiplier <= 1)) continue;
        const bool outmatched = lead + foe->catchRate / 2 + (100 - foe->getHpPercent()) > kSurrenderThreshold;
        // onlyTarget narrows the outmatched case alone; leaderless foes give up whether targeted
        // or not.
        if (leaderless || (outmatched && (!onlyTarget || foe == Battle::action.target)))
            Skills::giveStatus(*foe, Status::SURRENDER, 99);
    }
}

}  // namespace vm::Catching
