// A foe's level, and what level, difficulty, options and the player's progress do to its numbers.
#include <algorithm>
#include <functional>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "clips/target_mc.h"
#include "formations/formation.h"
#include "items/cards.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "shell/constants.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"

namespace vm {
namespace {

using namespace Constants;

// Foes are tuned up to this level; beyond it their growth is damped.
constexpr double kTopLevel = 36;

// The attack factor covers attack and magicAttack alike; defence, evade and accuracy are untouched
// by difficulty.
struct Factors {
    double attack, HP;
};

// The demo setting is tested first and the endless battle second; only when both are off does
// Options::difficulty index the table, so it must lie between 0 and 4.
Factors difficultyFactors() {
    constexpr Factors kByDifficulty[] = {{0.3, 0.5}, {0.5, 0.7}, {1, 0.9}, {1.5, 1.15}, {2, 1.4}};
    if (Debug::expoDemo) return {0.9, 0.6};
    return Battle::endlessBattle ? Factors{1.5, 1} : kByDifficulty[Options::difficulty];
}

// An endless battle counts as hard whatever difficulty is chosen.
bool playingHard() {
    return Options::difficulty >= Options::HARD || Battle::endlessBattle;
}

// Turns the level 0 numbers into those for foe.level, in place, so a second run on the same foe
// would multiply the growth again.
void scaleStats(Foe& foe) {
    // Indexed by the level held between 16 and 21: level 16 and below take 0.9, level 18 takes
    // 0.92, level 21 and above take 1.
    constexpr double kFromLevel16[] = {0.9, 0.91, 0.92, 0.94, 0.97, 1};
    const double level = foe.level;
    const Factors difficulty = difficultyFactors();
    // Extra attack for high levels: 1 up to level 24, then 0.1 more per level, so 1.3 at 27 and
    // 1.6 from 30 on.
    const double late = std::clamp(1 + (level - 24) / 10, 1.0, 1.6);
    const double early = kFromLevel16[std::clamp(toInt(level), 16, 21) - 16];

    foe.HP = std::floor(foe.HP * std::pow(hpGrowthFoe, level) * difficulty.HP * 0.85);
    for (double* stat : {&foe.attack, &foe.magicAttack}) {
        *stat = *stat * std::pow(attackGrowthFoe, level) * difficulty.attack * late * early;
    }
    // Defence grows in a straight line, doubling at level 25, and stops at 2.44 times its base at
    // kTopLevel, which is why it is not damped below.
    for (double* stat : {&foe.defence, &foe.magicDefence})
        *stat = std::floor(*stat + *stat * std::min(level, kTopLevel) / 25);
    // The first factor starts at 0.84 and reaches 1 at level 32, so low-level foes are easier to
    // hit.
    foe.evade = std::floor(std::min(0.84 + level / 200, 1.0) * foe.evade * std::pow(evadeGrowthFoe, level));
    if (Battle::endlessBattle) foe.evade *= 0.9;
    if (Debug::expoDemo) foe.evade *= 0.9;
    foe.evade *= accMul;
    foe.accuracy = std::floor(foe.accuracy * std::pow(evadeGrowthFoe, level)) * accMul;

    if (level <= kTopLevel) return;
    // Applies one factor for each level above kTopLevel, so a level 40 foe takes it four times,
    // then cuts the fraction.
    const auto damp = [&](double& stat, double usually, double whenScaling) {
        stat = std::trunc(stat * std::pow(Options::alwaysScaleFoes ? whenScaling : usually, level - kTopLevel));
    };
    damp(foe.HP, hpSubFoe, hpSubFoe2);
    damp(foe.attack, attackSubFoe, attackSubFoe2);
    damp(foe.magicAttack, attackSubFoe, attackSubFoe2);
    damp(foe.evade, evadeSubFoe, evadeSubFoe2);
    damp(foe.accuracy, evadeSubFoe, evadeSubFoe2);
}

// Depends on the party's average level, not the foe's: 1.4 at 20, 1.2 at 33, 1.3 for the rest
// between 2 and 34, and no bonus outside that range.
double expFactor() {
    const double party = Players::getAverageLevel();
    if (Game::mode == Game::MAIN_MENU || party < 2 || party > 34) return 1;
    return party >= 32 ? 1.2 : party >= 19 && party <= 21 ? 1.4 : 1.3;
}

void scaleRewards(Foe& foe) {
    const double level = foe.level, upTo32 = std::min(level, 32.0);
    foe.gold = floorToInt(foe.gold * std::pow(goldGrowth, level));
    // EXP grows in two stages. A level 35 foe takes expGrowth2 to the power 32 here and expGrowth3
    // to the power 3 on the next line; up to level 32 the second power is 0 and changes nothing.
    foe.EXP = floorToInt(expFactor() * foe.EXP * std::pow(expGrowth2, upTo32));
    foe.EXP = floorToInt(foe.EXP * std::pow(expGrowth3, level - upTo32));
    foe.AP = floorToInt(foe.AP * std::pow(apGrowth, std::min(level, 25.0)));
    foe.AP = toInt(foe.AP * (level < 10 ? 1.25 : level < 12 ? 1.18 : level < 14 ? 1.1 : 1));
    // A base of 10 SP at level 32 gives (10 + 12.8) / 2 = 11.4, rounded up to 12; growth ends at
    // that level.
    foe.SP = ceilToInt((foe.SP + foe.SP * upTo32 / 25) / 2);
}

// Fewer heroes meet weaker foes, except in battles that were made for that few.
void spareSmallParty(Foe& foe) {
    if (Flags::battleEvent == Flags::ARENA_BATTLE) return;
    const bool bunker = Flags::isBunkerBattle();
    if (Options::threePlayerMode && !bunker) foe.HP *= P3hpNerf;
    // The options are tested one by one, so cuts multiply if several are set. In a bunker the
    // three-player cut is dropped and the two-player cut holds only for QTX3 or 4, while the
    // one-player cut remains.
    if (Options::twoPlayerMode && (!bunker || Flags::isQTX3or4())) foe.HP *= P2hpNerf;
    if (Options::onePlayerMode) foe.HP *= P1hpNerf;
}

// Sets current and maximum HP together, so the foe ends at full health, with at least 1 HP.
void fixHP(Foe& foe, double amount) {
    foe.HP = foe.realHP = foe.maxHP = std::max(toInt(amount), 1);
}

// HP is worked out from maxHP, so maxHP must be set beforehand; any earlier loss of HP is wiped
// out.
void strengthen(Foe& foe, double attack, double HP, double accuracy) {
    foe.attack *= attack;
    foe.magicAttack *= attack;
    foe.accuracy *= accuracy;
    fixHP(foe, foe.maxHP * HP);
}

// A flag counts once if its quantity is not 0, however large it is. The wrappers let the list
// refer to the flags without copying them.
int countSet(std::initializer_list<std::reference_wrapper<const Flag>> flags) {
    return static_cast<int>(std::ranges::count_if(flags, [](const Flag& flag) { return flag.quantity != 0; }));
}

}  // namespace

// The order matters: decideLevel sets the level that levelUp scales by, and applyOptions and the
// area boosts multiply the scaled result. Outside battle the figure is skipped but the numbers are
// still worked out.
void Foe::init(int givenLevel, int x, int y, int scale) {
    if (Battle::running()) {
        if (scale != 0) {
            // Compared before graphicScale is overwritten: from 50 to 65 is 130 percent and moves
            // the foe up one box size, while 50 to 60 does not. Size 3 is the ceiling.
            if (scale * 100.0 / graphicScale >= 130 && boxSize != 3) ++boxSize;
            graphicScale = scale;
        }
        // The entrance must not take it for a wounded foe.
        setHP();
        createGraphic(x, y);
        position = Battle::foeCount();
        if (const auto entrance = clip()) {
            // Kept for resetPoint1, which writes these coordinates back into the clip that is
            // showing.
            p1x = entrance->points[1].x;
            p1y = entrance->points[1].y;
        }
    }
    decideLevel(givenLevel);
    levelUp();
    isHard = playingHard();
    applyOptions();
    if (MapData::area == MapData::BATTLE_ARENA || MapData::area == MapData::THE_SEA ||
        MapData::area == MapData::DATA_BUNKER) {
        // With nothing achieved the points stay at -4, which lowers accuracy by 4 percent; the
        // level boost then adds to foes above level 32.
        BossDevourer::finalBossBuff(*this, -4);
        BossDevourer::levelBoost(*this, 32);
    }
}

// What `given` means depends on the case: the exact level for a spawned foe, an offset to the
// party or story level otherwise, and nothing at all when the plain party level is used.
void Foe::decideLevel(int given) {
    const double party = Players::getAverageLevel();
    const bool noExpStyle = Flags::expStyle == Flags::NO_EXP;
    bool unpaid = false;
    if (spawnedFoe) {
        level = given;
        unpaid = Global::battleMode || noExpStyle;
    } else if (Global::battleMode || Options::alwaysScaleFoes) {
        // A party average of 20, an offset of 2 and wave 10 of an endless battle give level 24.
        // The result may have a fraction, which levelUp cuts.
        level = party + given + (Battle::endlessBattle ? Battle::endlessBattleWave / 5.0 : 0);
        unpaid = noExpStyle;
    } else {
        const bool story = Game::foes && Game::foes->storyLevel != 0 && Game::foes->alternative == Options::altFoes;
        level = story ? Game::foes->storyLevel + given : party;
    }
    if (unpaid && !Options::alwaysScaleFoes) EXP = gold = AP = 0;
    if (Game::mode == Game::MAP) level = party;
}

void Foe::levelUp() {
    level = std::floor(level);
    // decideLevel reads this flag, so it has to run before levelUp clears it.
    spawnedFoe = false;
    scaleStats(*this);
    scaleRewards(*this);
    spareSmallParty(*this);
    setHP();

    if (Debug::weakFoes) {
        fixHP(*this, 1);
        evade = accuracy = 1;
    }
    if (Debug::stunFoes || Options::stunnedFoes) status[Status::STUN] = Status::MAX_STACKS;
    if (Debug::testStatusDisplay) {
        status[Status::CHILL] = Status::MAX_STACKS;
        buffs[Stats::ATTACK] = 150;
    }
}

// Percentages compound in the order written: 1000 HP with both bulky and feeble foes outside the
// arena becomes 1200, then 900. The fixed HP values come last so that nothing scales them, and
// INFINITE_HP wins over oneHP.
void Foe::applyOptions() {
    const bool arena = Flags::battleEvent == Flags::ARENA_BATTLE;
    fixHP(*this, maxHP);
    if (Options::bulkyFoes) fixHP(*this, maxHP * (arena ? 1.1 : 1.2));
    if (Options::evasiveFoes) evade *= 1.1;
    if (Options::offensiveFoes) strengthen(*this, arena ? 1.1 : 1.3, 1, 1);
    if (Options::feebleFoes) fixHP(*this, maxHP * 0.75);
    if (Options::blindFoes) accuracy *= 0.8;
    if (Options::cowardlyFoes) catchRate = std::floor(catchRate * 1.3);
    if (Flags::battleEvent == Flags::ARCADE_RUSH) fixHP(*this, maxHP * 0.5);
    recalculateElementalResistance();
    if (Debug::instantKills || Options::oneHP) fixHP(*this, 2);
    if (Flags::battleEvent == Flags::INFINITE_HP) {
        fixHP(*this, 9'999'999);
        hit2HP = 2;
    }
}

// Skips init, so this foe gets level scaling but no figure and no changes from applyOptions. The
// record is static and so outlives each foe built from it.
std::unique_ptr<Foe> Foe::weatherCaster(int level) {
    static const FoeRecord kWeather{.name = "WeatherFoe", .stats = {.attack = 4, .magicAttack = 4, .accuracy = 4}};
    auto foe = std::make_unique<Foe>(kWeather);
    foe->level = level;
    foe->levelUp();
    foe->isHard = playingHard();
    return foe;
}

void BossDevourer::finalBossBuff(Foe& foe, int bonus, bool fixed, double multiplier) {
    using namespace Flags;
    // Before init maxHP can still be 0, and strengthen multiplies maxHP; without this a foe with
    // 800 HP would end up with 1.
    if (foe.maxHP == 0) foe.maxHP = toInt(foe.HP);
    double points = bonus;
    if (!fixed) {
        points += countSet({GLITCH_DEFEATED, UNDERLEGS_DEFEATED, SUPER_CYCLOPS_DEFEATED, SUPER_TANK_DEFEATED,
                            SUPER_GOLEM_DEFEATED, SUPER_NEST_DEFEATED, ICE_HYDRA_DEFEATED, EVIL_DRAVIK_DEFEATED,
                            EVIL_LIRZ_DEFEATED, EVIL_TOVREK_DEFEATED, EVIL_MIRETH_DEFEATED, EVIL_WHISKETT_DEFEATED});
        const int medals = Medals::countMedals();
        // One point for each step exceeded: 70 medals give two points, while exactly 50 give none.
        for (int step : {50, 65, 80, 100}) points += medals > step;
    }
    points += countSet({PAPER_DEFEATED});
    points += Cards::cardCount / 25.0;
    points += countSet({P1_ARENA_DONE,     P2_ARENA_DONE,    P3_ARENA_DONE,    P4_ARENA_DONE,  P5_ARENA_DONE,
                        QTX1A_DONE,        QTX1B_DONE,       QTX2A_DONE,       QTX2B_DONE,     QTX3A_DONE,
                        QTX3B_DONE,        QTX4A_DONE,       QTX4B_DONE,       CHAIR_DEFEATED, GLOB_DEFEATED,
                        SNEK_DEFEATED,     BOSH_DEFEATED,    ROBO_DEFEATED,    GUEYE_DEFEATED, TOTOM_DEFEATED,
                        TRAEGURE_DEFEATED, PUMPKUS_DEFEATED, PHOENIX_DEFEATED, MAW_DEFEATED,   MERMAID_DEFEATED}) /
              5.0;
    // A point is one percent. The multiplier acts on attack and HP alone: 10 points with a
    // multiplier of 2 give 1.2 for those and 1.1 for accuracy.
    const double factor = 1 + points * multiplier / 100;
    strengthen(foe, factor, factor, 1 + points / 100);
}

void BossDevourer::levelBoost(Foe& foe, int baseLevel) {
    // Levels beyond kTopLevel add nothing. With a base of 32, a foe at 36 or higher gets attack
    // times 1.2 and HP and accuracy times 1.1.
    const int above = toInt(std::min(foe.level, kTopLevel)) - baseLevel;
    if (above <= 0) return;
    const double sturdier = 1 + 2.5 * above / 100;
    strengthen(foe, 1 + 5.0 * above / 100, sturdier, sturdier);
}

}  // namespace vm
