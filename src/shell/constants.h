#pragma once

// The numbers the game is tuned by.
namespace vm::Constants {

// Money.
inline constexpr double SELL_RATE = 0.25;
inline constexpr double STARTING_MONEY = 50;

// Where a new game starts: the cell, and the screen of the world matrix.
inline constexpr int PLAYER_X = 8;
inline constexpr int PLAYER_Y = 6;
inline constexpr int MAP_X = 13;
inline constexpr int MAP_Y = 0;

// The cells of a map screen.
inline constexpr int gridWidth = 20;
inline constexpr int gridHeight = 12;
inline constexpr int gridSquares = 240;

// Factors on the heroes' base stats.
inline constexpr double ACC_MOD = 0.9;
inline constexpr double EVA_MOD = 0.9;
inline constexpr double ATK_MOD = 0.99;
inline constexpr double DEF_MOD = 0.98;
inline constexpr double accMul = 2;

// The pool of summon points.
inline constexpr double spmGrowth = 5;
inline constexpr int spmStarting = 5;

// Growth per hero level.
inline constexpr double hpGrowth = 1.15;
inline constexpr double attackGrowth = 1.13;
inline constexpr double defenceGrowth = 1.11;
inline constexpr double evadeGrowth = 1.08;
inline constexpr double summonGrowth = 1.142;
inline constexpr double expGrowth = 1.39;
inline constexpr double defaultSummonPower = 14;

// Growth per foe level.
inline constexpr double hpGrowthFoe = 1.191;
inline constexpr double attackGrowthFoe = 1.29;
inline constexpr double evadeGrowthFoe = 1.0844;

// Damping per level above a foe's reference level; the second three apply when foes always scale.
inline constexpr double hpSubFoe = 0.94;
inline constexpr double attackSubFoe = 0.97;
inline constexpr double evadeSubFoe = 0.99;
inline constexpr double hpSubFoe2 = 0.95;
inline constexpr double attackSubFoe2 = 0.99;
inline constexpr double evadeSubFoe2 = 0.996;

// Growth of rewards; EXP grows by the first factor up to the reference level and by the second above it.
inline constexpr double goldGrowth = 1.14;
inline constexpr double expGrowth2 = 1.2;
inline constexpr double expGrowth3 = 1.32;
inline constexpr double apGrowth = 1.16;

// The three-hero mode.
inline constexpr double P3singleAttackNerf = 0.95;
inline constexpr double P3allAttackNerf = 0.95;
inline constexpr double P3hpNerf = 0.95;
inline constexpr double P3statusChanceNerf = 0.9;

// The two-hero mode.
inline constexpr double P2singleAttackNerf = 0.75;
inline constexpr double P2allAttackNerf = 0.9;
inline constexpr double P2hpNerf = 0.65;
inline constexpr double P2statusDegreeNerf = 0.7;
inline constexpr double P2statusChanceNerf = 0.7;
inline constexpr double P2catchingBaseBoost = 1;
inline constexpr double P2catchingMultiplier = 1.15;

// The one-hero mode.
inline constexpr double P1singleAttackNerf = 0.55;
inline constexpr double P1allAttackNerf = 0.85;
inline constexpr double P1hpNerf = 0.35;
inline constexpr double P1statusDegreeNerf = 0.5;
inline constexpr double P1statusChanceNerf = 0.5;
inline constexpr double P1catchingBaseBoost = 2;
inline constexpr double P1catchingMultiplier = 1.4;

// How much lower two heroes stand than three.
inline constexpr int twoPlayerNudge = 30;

// Resistance of foes to having their maximum HP lowered.
inline constexpr double HP_RESISTANCE_HIGH = 1.55;
inline constexpr double HP_RESISTANCE_LOW = 1.35;

}  // namespace vm::Constants
