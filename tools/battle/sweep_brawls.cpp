// Whole battles of random parties, outfits, foes, weather and options, played by random commands.
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle/trial.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "items/items.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm::dev {
namespace {

void shuffleOptions(Random& dice) {
    using namespace Options;
    difficulty = static_cast<Difficulty>(dice.below(5));
    for (bool* option : {&extraFoeResistance, &counterAttacks, &bulkyFoes,    &evasiveFoes,   &offensiveFoes,
                         &statusAntibody,     &surpriseAttack, &comboBreaker, &noReviveTurn,  &noAutoRevive,
                         &superEffective,     &summoner,       &unlimited,    &cowardlyFoes,  &preemptiveStrike,
                         &extraAttacks,       &autoScan,       &politeFoes,   &turnTimeLimit, &screenShake}) {
        *option = dice.below(4) == 0;
    }
    for (bool* option : {&onePlayerMode, &twoPlayerMode, &threePlayerMode, &catSimulator, &oneHP, &alwaysScaleFoes}) {
        *option = dice.below(12) == 0;
    }
}

void dressAtRandom(Player& hero, Random& dice) {
    for (int place = 0; place < 6; ++place) {
        const Equips::List pieces = Equips::ofType(place < 3 ? hero.equipSlot(place)->type : Equip::FLAIR);
        Equip* const piece = pieces[dice.below(std::ssize(pieces))];
        if (piece->equipped()) continue;
        piece->level = 1 + dice.below(piece->maxLevel());
        hero.equipSlot(place) = piece;
    }
    for (Spell*& place : hero.skillsMain) {
        Spell* const skill = Spells::BASE_BONUS_SKILLS[dice.below(std::ssize(Spells::BASE_BONUS_SKILLS))];
        if (!place && skill->suitsHero(hero.playerNo)) place = skill;
    }
    hero.setEquipGraphics();
    hero.setHP();
}

// The foes of the open world: the great ones need their own formations, where other parts meet them.
std::vector<std::string_view> commonFoes() {
    std::vector<std::string_view> classes;
    for (const Summon* summon : Summons::ALL_SUMMONS) {
        if (summon->exists() && !findFoeRecord(summon->fname)->cantFlee) classes.push_back(summon->fname);
    }
    return classes;
}

// Returns how the battle stood at its end.
std::string brawl(BattleSession& battle) {
    Random& dice = battle.choices;
    shuffleOptions(dice);
    battle.learnEverything();
    for (Player* hero : Players::PLAYERS) dressAtRandom(*hero, dice);
    for (int kinds = 0; kinds < 8; ++kinds) ++Items::FOOD_LIST[dice.below(std::ssize(Items::FOOD_LIST))]->quantity;
    const std::vector<std::string_view> classes = commonFoes();
    for (int slot = 0; slot < 6; ++slot) Summons::PARTY_SUMMONS[slot] = Summons::find(dice.pick(classes));
    Battle::SP = Battle::maxSP;
    Weather::currentWeather = dice.pick(Weather::WEATHER_LIST);

    std::vector<std::vector<std::string_view>> waves(1 + dice.below(2));
    for (auto& wave : waves) {
        for (int count = 1 + dice.below(5); count > 0; --count) wave.push_back(dice.pick(classes));
    }
    battle.begin(dice.below(12) == 0 ? *Ptr(Battles::find("endlessMarathon")) : battle.formationOf(waves));
    battle.playOut(80);
    return battle.digest();
}

const Step kBrawls{"sweep", "brawls", [](Run& run) {
                       Random dice(run.args.seed);
                       const long long count = run.args.frames > 0 ? run.args.frames : run.args.quick ? 10 : 150;
                       for (int number = 1; number <= count; ++number) {
                           const Circumstances circumstances{.multihits = dice.below(2) == 0,
                                                             .partySize = 1 + dice.below(5),
                                                             .idleAnimations = dice.below(4) != 0,
                                                             .drawn = number % 5 == 1,
                                                             .leader = 1 + dice.below(5),
                                                             .level = 3 + dice.below(38)};
                           const std::string name = fmt::format("brawl{}", number);
                           if (!run.wants(name)) continue;
                           std::string first;
                           trial(run, "brawls", name, circumstances, [&](BattleSession& battle) {
                               first = brawl(battle);
                               run.count(battle.won() ? "won" : battle.over() ? "lost" : "undecided");
                           });
                           if (number % 10 != 0) continue;
                           trial(run, "replays", name, circumstances, [&](BattleSession& battle) {
                               const std::string second = brawl(battle);
                               require(second == first,
                                       "the same seed gave another battle:\n" + first + "\nand then\n" + second);
                           });
                       }
                   }};

// A digest of where everything on the stage stands and how large it is drawn, in the order of the tree: two runs
// that lay the battle out the same give the same digest, to the bit.
class LayoutDigest {
public:
    void add(const Clip& clip) {
        mix(clip.name);
        for (const double value : {clip.x, clip.y, clip.scaleX, clip.scaleY, clip.rotation, clip.shear}) {
            mix(std::bit_cast<std::uint64_t>(value));
        }
        mix(clip.visible ? 1 : 0);
        mix(static_cast<std::uint64_t>(clip.numChildren()));
        for (const Ref<Clip>& child : clip.children()) add(*child);
    }
    void mix(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) mixByte(static_cast<unsigned char>(value >> (8 * byte)));
    }
    void mix(std::string_view text) {
        for (const char each : text) mixByte(static_cast<unsigned char>(each));
        mixByte(0);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mixByte(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001b3ULL; }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Three heroes against five foes who are healed before every turn, so that the row stays full on both sides.
void setUpTheBenchBattle(BattleSession& battle) {
    Options::multihits = true;
    battle.setParty({1, 2, 3}, 20);
    battle.learnEverything();
    battle.begin({"SlimeLava", "CatWarrior", "BatBlood", "DogWolf", "IdolStone"});
    for (Foe* foe : Battle::foes) {
        foe->HP *= 1000;
        foe->catchRate = 0;
        foe->cantFlee = true;
    }
    for (Player* hero : Battle::players) hero->HP *= 1000;
}

const Step kBench{"bench", "battle", [](Run& run) {
                      constexpr long long kTicks = 50'000, kSampleTicks = 150'000;
                      constexpr int kSamples = 9;
                      constexpr double kTicksBudget = 300'000;

                      // `bench --part battle digest` also digests the stage after every command (and is not timed).
                      const bool digesting = std::ranges::find(run.args.words, "digest") != run.args.words.end();
                      LayoutDigest layout;
                      // Plays on for a number of ticks, and gives the ticks per second of its thread and of the clock.
                      const auto playFor = [&](BattleSession& battle, long long wanted) -> std::pair<double, double> {
                          const auto started = std::chrono::steady_clock::now();
                          const double startedWorking = threadSeconds();
                          const long long firstTick = stage().ticks();
                          while (stage().ticks() - firstTick < wanted && battle.awaitTurn()) {
                              for (Foe* foe : Battle::foes) {
                                  if (!foe->dead) foe->setHP();
                              }
                              for (Player* hero : Battle::players) hero->setHPMP();
                              battle.commandAnything();
                              if (digesting) {
                                  layout.mix(static_cast<std::uint64_t>(stage().ticks()));
                                  layout.add(stage().root());
                              }
                          }
                          const double ticks = stage().ticks() - firstTick;
                          const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
                          return {ticks / (threadSeconds() - startedWorking), ticks / took.count()};
                      };
                      if (digesting) {
                          BattleSession battle({.seed = run.args.seed});
                          setUpTheBenchBattle(battle);
                          playFor(battle, kTicks);
                          run.say(fmt::format("the layout of the stage after every command: {:016x}", layout.value()));
                          return;
                      }
                      // Each sample fights the battle anew from the same seed and times the same stretch of it, after
                      // the first ticks that load each skill's clips and effects once. Others' work on the machine can
                      // only slow a sample down, so the fastest of them is the nearest to what the battle itself costs.
                      std::vector<double> working, byClock;
                      for (int sample = 0; sample < kSamples; ++sample) {
                          BattleSession battle({.seed = run.args.seed});
                          setUpTheBenchBattle(battle);
                          playFor(battle, kTicks);
                          const auto [ofThread, ofClock] = playFor(battle, kSampleTicks);
                          if (battle.over()) return run.problem("the battle ended before its samples were taken");
                          working.push_back(ofThread);
                          byClock.push_back(ofClock);
                      }
                      std::vector<double> sorted = working;
                      std::ranges::sort(sorted);
                      run.say(fmt::format(
                          "{} samples of the same {} ticks, per second of the thread: {:.0f} to {:.0f}, median {:.0f}",
                          kSamples, kSampleTicks, sorted.front(), sorted.back(), sorted[sorted.size() / 2]));
                      // The battle runs on this thread alone, so the time it was given is what the game costs; the
                      // clock's time also holds what others' work kept it waiting on a busy machine.
                      run.figureAtLeast("a battle of three against five, not drawn, per second of its thread",
                                        sorted.back(), "ticks/s", kTicksBudget);
                      run.figure("the same by the clock", std::ranges::max(byClock), "ticks/s");
                  }};

}  // namespace
}  // namespace vm::dev
