/*
 * Holds the starting numbers that capture odds are built on, higher meaning easier.
 * scoreBeforeRoll() multiplies a foe's catchRate by factors for its wounds, statuses and buffs,
 * and for luck and cards. The same rate is also compared with fixed limits for surrender and
 * medals, so moving one across 10, 7 or 4 changes more than the odds.
 */
#pragma once

// The base of the catch score for each family of foes.
namespace vm::Catching {

// With all else neutral, a rate of 90 at full health scores 90 * 0.981 = 88.3, which even the best
// roll lifts only to 97.
constexpr int SLIME_RATE = 90;
constexpr int BUSH_RATE = 80;
constexpr int IDOL_RATE = 70;
constexpr int WORM_RATE = 60;
constexpr int CAT_RATE = 55;
constexpr int BAT_RATE = 50;
constexpr int DOG_RATE = 45;
constexpr int SPRITE_RATE = 42;
constexpr int FISH_RATE = 38;
constexpr int GLOOP_RATE = 36;
constexpr int HAND_RATE = 35;
constexpr int ROCKBIT_RATE = 33;
constexpr int MIRROR_RATE = 32;
constexpr int WRAITH_RATE = 25;
constexpr int SKELETON_CAT_RATE = 24;
constexpr int DOLL_RATE = 23;
constexpr int CREEP_RATE = 20;
constexpr int BOULDER_RATE = 18;
constexpr int FLYBOT_RATE = 16;
constexpr int FALLEN_RATE = 13;
// A catch at a rate of 10 or less unlocks beastTamer.
constexpr int BEAR_RATE = 10;
constexpr int PLANT_RATE = 9;
constexpr int GOLEM_RATE = 8;
// At 7 or less a foe surrenders only when the multiplier is above 1.
constexpr int BIG_SLIME_RATE = 7;
constexpr int SQUID_RATE = 7;
constexpr int DEFENDER_RATE = 6;
constexpr int MAMMOTH_RATE = 5;
constexpr int MONOLITH_RATE = 5;
constexpr int DRAGON_RATE = 5;
constexpr int HYDRA_RATE = 3;
constexpr int PIXEL_RATE = 15;
constexpr int GLITCH_RATE = 7;
// At 4 or less a catch unlocks bosssBoss as well.
constexpr int BOSS_RATE = 4;
constexpr int MEGA_BOSS_RATE = 3;
constexpr int SNOWFLAKE = 2;
constexpr int UNCATCHABLE = 0;
constexpr int FURRY_SLIME_RATE = 70;
constexpr int WASP_RATE = 45;
constexpr int TREE_RATE = 40;
constexpr int EYEBALL_RATE = 35;
constexpr int EATER_RATE = 24;
constexpr int CLAY_RATE = 17;
constexpr int SLINGER_RATE = 12;
constexpr int CRYSTAL_RATE = 11;
constexpr int KING_SLIME_RATE = 7;
constexpr int BEHOLDER_RATE = 5;
constexpr int GIGA_GOLEM_RATE = 5;
constexpr int SANDWORM_RATE = 5;
constexpr int JACK_RATE = 4;
constexpr int PROTECTOR_RATE = 4;
constexpr int RAFFLESIA_RATE = 4;
constexpr int PRAETORIAN_RATE = 3;
constexpr int SNEK_RATE = 8;
constexpr int BOSH_RATE = 8;
constexpr int PUMPKUS_RATE = 7;
constexpr int ROBO_RATE = 7;
constexpr int GLOB_RATE = 7;
constexpr int CHAIR_RATE = 7;
constexpr int TOTOM_RATE = 6;
constexpr int PHOENIX_RATE = 5;
constexpr int GUOYE_RATE = 4;
constexpr int TREAGURE_RATE = 4;
constexpr int MERMAID_RATE = 3;
constexpr int MAW_RATE = 3;

}  // namespace vm::Catching
