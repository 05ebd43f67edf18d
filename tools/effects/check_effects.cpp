// `check --part effects`: every spell clip has a look that fits it, and every look names things that exist.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "art/effect.h"
#include "art/effect_sprites.h"
#include "effects/spell_clips.h"
#include "registry.h"

namespace vm::dev {
namespace {

// A view fades what its clip cuts short, but more than this is a slip of the pen.
constexpr int kMostOverhang = 8;
// A cover that comes on faster than this is a flash, and must obey the option.
constexpr int kGentleFade = 6;

void report(Run& run, const EffectLayer& layer, const std::string& what) {
    run.problem(fmt::format("{}:{}: {}", layer.source.file, layer.source.number, what));
}

void checkCover(Run& run, const EffectLayer& layer) {
    const Color color = Color::parse(layer.subject.options.at(0)).value_or(Color());
    const bool bright = std::max({color.r, color.g, color.b}) > 0.2;
    const bool optional = std::ranges::count(layer.only, "flashes") > 0;
    if (bright && !optional && layer.fade.x.low < kGentleFade) report(run, layer, "a flash that cannot be turned off");
}

void checkNames(Run& run, const EffectLayer& layer) {
    for (const std::string& subject : layer.subject.options) {
        if (!namesEffect(subject) && !subject.starts_with('@') && !findSprite(subject))
            report(run, layer, fmt::format("no sprite '{}'", subject));
    }
    // The first part of a look is its palette.
    if (layer.look.empty()) return;
    for (const std::string& palette : layer.look.front().options)
        if (!isPalette(palette)) report(run, layer, fmt::format("no palette '{}'", palette));
}

// Two effects with the same recipe look the same.
std::string recipeOf(const Effect& effect) {
    std::string recipe = effect.palette;
    for (const EffectLayer& layer : effect.layers) recipe += "\n" + layer.source.text;
    return recipe;
}

void checkLibrary(Run& run) {
    std::set<std::string> recipes;
    for (const auto& [name, effect] : allEffects()) {
        if (!effect.palette.empty() && !effect.palette.starts_with('$') && !isPalette(effect.palette))
            run.problem(fmt::format("effect {}: no palette '{}'", name, effect.palette));
        if (!recipes.insert(recipeOf(effect)).second) run.problem(fmt::format("effect {} is a copy of another", name));
        for (const EffectLayer& layer : effect.layers) {
            if (layer.motion == Motion::TINT)
                checkCover(run, layer);
            else if (layer.motion != Motion::SOUND)
                checkNames(run, layer);
        }
        run.count("effects");
    }
}

void checkClips(Run& run) {
    for (const ClipScript* script : effectClips()) {
        const Effect* effect = findEffect(script->name);
        if (!effect)
            run.problem(fmt::format("clip {} has no effect", script->name));
        else if (effect->length > script->length + kMostOverhang)
            run.problem(
                fmt::format("effect {} lasts {} frames, its clip {}", effect->name, effect->length, script->length));
    }
}

const Step kCheckEffects{"check", "effects", [](Run& run) {
                             checkLibrary(run);
                             checkClips(run);
                         }};

}  // namespace
}  // namespace vm::dev
