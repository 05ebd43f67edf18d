// `sweep --part effects`: plays every spell clip through for each kind of caster that uses it, with multi-hits and idle
// animations on and off, and sees that it leaves the battle as it found it.
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/trial.h"
#include "clips/heroes/hero_number.h"
#include "effects/spell_clips.h"
#include "harness/rehearsal.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

using Caster = Rehearsal::Caster;

constexpr std::string_view kCasterNames[] = {"hero", "foe", "double", "summon"};

constexpr int kMusicFade = 3 * kTicksPerSecond;

// These hand the stage on to another clip, or end the battle.
constexpr std::string_view kLeaveTheStageEmpty[] = {"DevExplosion", "ReturnEarth"};

void requireShown(const Target& fighter) {
    require(fighter.dead || fighter.clip()->visible, fighter.name + " is left invisible");
}

void rehearse(const ClipScript& script, Caster caster, bool multihits, bool idle, std::uint64_t seed) {
    const int doubled = caster == Caster::Double ? Rehearsal::doubleWhoCasts(script) : 0;
    Rehearsal battle({.seed = seed}, true, 1, doubled);
    if (doubled != 0) {
        const Foe& foe = *Battle::foe(1);
        require(foe.zombieMode && foe.graphic->zombieMode, "the double is not in zombie mode");
    }
    Options::multihits = Options::showFlashes = multihits;
    Options::idlePlayers = Options::idleFoes = idle;
    const std::string track = battle.audio.track;
    require(!track.empty(), "no music plays to begin with");
    const Ref<SpellMC> clip = battle.cast(script.name, caster);
    // Laying every frame out, without painting it, is enough to meet each sprite and place that it names.
    battle.afterFrame = [&] {
        DrawList list;
        if (!clip->removed()) clip->render(list, {});
    };
    if (!battle.finish() || battle.over() || std::ranges::count(kLeaveTheStageEmpty, script.name) > 0) return;

    require(stage().frameRate == kTicksPerSecond, "the game is left in slow motion");
    for (const Player* hero : Battle::players) requireShown(*hero);
    for (const Foe* foe : Battle::foes) requireShown(*foe);
    battle.step(kMusicFade);
    require(battle.audio.track == track && battle.audio.musicVolume > 0, "the music does not come back");
}

void sweepEffects(Run& run) {
    for (const int hero : Hero::ALL) {
        for (const std::string_view name : Rehearsal::spellsOfDouble(hero))
            if (!findClipScript(name))
                run.problem(fmt::format("the double of {} casts no clip {}", Hero::prefix(hero), name));
    }
    for (const ClipScript* script : effectClips()) {
        if (!run.wants(script->name)) continue;
        run.count("spell clips");
        const std::vector<Caster> casters = Rehearsal().castersOf(*script);
        for (const Caster caster : casters) {
            for (const bool multihits : {true, false}) {
                for (const bool idle : {true, false}) {
                    if (run.args.quick && (!multihits || !idle || caster != casters.front())) continue;
                    guarded([&] { rehearse(*script, caster, multihits, idle, run.args.seed); });
                    run.reportFaults(fmt::format("{} cast by a {}{}{}", script->name,
                                                 kCasterNames[static_cast<int>(caster)],
                                                 multihits ? ", multi-hits" : "", idle ? "" : ", no idling"));
                    run.count("rehearsals");
                }
            }
        }
    }
}

const Step kSweepEffects{"sweep", "effects", sweepEffects};

}  // namespace
}  // namespace vm::dev
