// Catches every foe that can be caught, and summons it.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle/trial.h"
#include "capture/catch_rates.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/target_mc.h"
#include "harness/sample.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

// The classes of the summons whose foes exist; for a quick run, a sample of a fixed size that the seed chooses.
std::vector<std::string> summonableFoes(Run& run) {
    constexpr std::size_t kInSample = 40;
    // The names are kept as strings of their own, so the list can still be used after this session
    // ends with the function.
    const GameSession catalogues;
    std::vector<std::string> classes;
    for (const Summon* summon : Summons::ALL_SUMMONS) {
        if (summon->exists() && run.wants(summon->fname)) classes.push_back(summon->fname);
    }
    // The sample is taken after run.wants has narrowed the list, so a quick run with a filter
    // samples only what the filter let through.
    if (!run.args.quick) return classes;
    std::vector<std::string> sample;
    for (const std::size_t position : strideSample(classes.size(), kInSample, run.args.seed))
        sample.push_back(classes[position]);
    // The seed is printed with the names so that a failing sample can be drawn again.
    run.say(fmt::format("seed {}: {} of {} summonable foes: {}", run.args.seed, sample.size(), classes.size(),
                        fmt::join(sample, ", ")));
    return sample;
}

// Throws two boxes at the same foe, and the second throw relies on the first having left it alive
// and in place. If the battle does not begin, or the foe is uncatchable, the trial ends without
// checking anything.
void catchFoe(BattleSession& battle, const std::string& foeClass) {
    Options::stunnedFoes = true;
    if (!battle.begin(battle.formationOf({{foeClass}, {"SlimeMud"}}))) return;
    Foe& foe = *Battle::foe(0);
    // This has to be read before the rate is overwritten below, or an uncatchable foe would go
    // through the throws like the rest.
    if (foe.catchRate == Catching::UNCATCHABLE) return;

    // First a box that cannot hold it, then one that must.
    foe.catchRate = 0.001;
    require(battle.command(Spells::capture, &foe), "no box can be thrown at it");
    require(battle.awaitTurn() && !foe.dead && foe.clip()->visible, "it did not come back out of the box");
    // Set only after the first throw, which has to fail. The catch rate is still 0.001 here, so
    // the second catch rests on this flag.
    Debug::instantCapture = true;
    require(battle.command(Spells::capture, &foe), "no second box can be thrown at it");
    battle.awaitTurn();
    require(foe.gone && Foes::isCaught2(foeClass) && Foes::isScanned2(foeClass), "it was not caught and scanned");
    require(Summons::PARTY_SUMMONS[0] == Summons::find(foeClass), "it did not join the party's summons");
}

const Step kCapture{"sweep", "capture", [](Run& run) {
                        // Party size and leader cycle separately, so their pairing repeats only
                        // after fifteen foes: turn 4 gives a party of 2 led by hero 5, and turn 5
                        // a party of 3 led by hero 1.
                        for (int turn = 0; const std::string& foeClass : summonableFoes(run)) {
                            trial(run, "captures", foeClass,
                                  {.partySize = turn % 3 + 1, .drawn = true, .leader = turn % 5 + 1},
                                  [&](BattleSession& battle) { catchFoe(battle, foeClass); });
                            ++turn;
                        }
                    }};

// Wraps the summon's effects in counters for the length of one cast. The record is the catalogue's
// own, not a copy, so the wrappers have to come off again before the function returns: they hold a
// reference to the local counter.
void summon(BattleSession& battle, const Circumstances& circumstances, const std::string& foeClass) {
    Summon& record = *Summons::find(foeClass);
    beginSparring(battle, circumstances);
    Battle::SP = Battle::maxSP = record.SP;

    // A summon whose clips never reach an effect would pass every other test.
    int effectsRun = 0;
    const auto effects = record.effects;
    for (Summon::Effect& effect : record.effects) {
        // An empty effect stays empty. Wrapped, it would look like a real one and throw when
        // called.
        if (!effect) continue;
        // The original effect is captured by value, because the slot it came from is overwritten
        // by this very assignment.
        effect = [&effectsRun, effect](Summon& cast, int variant) {
            ++effectsRun;
            effect(cast, variant);
        };
    }
    const bool cast = battle.command(static_cast<Spell*>(&record));
    battle.awaitTurn();
    // Put back before the checks, so that a failed one does not leave the counters in the
    // catalogue.
    record.effects = effects;
    require(cast, "there is nothing to aim it at");
    require(effectsRun > 0 || foeClass == "DogMaxi", "none of its effects ran");
}

const Step kSummons{"sweep", "summons", [](Run& run) {
                        for (const std::string& foeClass : summonableFoes(run)) {
                            run.count("summons");
                            for (int turn = 0; Circumstances circumstances : everyCircumstance(run)) {
                                // The loop variable is a copy, so the leader can be changed for
                                // this trial alone. The count starts again at hero 1 for each foe.
                                circumstances.leader = turn++ % 5 + 1;
                                trial(run, "summonings", foeClass, circumstances,
                                      [&](BattleSession& battle) { summon(battle, circumstances, foeClass); });
                            }
                        }
                    }};

}  // namespace
}  // namespace vm::dev
