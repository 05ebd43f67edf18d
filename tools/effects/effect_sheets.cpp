// `sheet effects [FILE.fx ...]`: a film strip of every spell clip, played in a battle.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "art/effect.h"
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "effects/spell_clips.h"
#include "harness/contact_sheet.h"
#include "harness/rehearsal.h"
#include "registry.h"
#include "shell/global.h"

namespace vm::dev {
namespace {

constexpr ContactSheet::Layout kStrips{.cellWidth = 240, .cellHeight = 135, .columns = 8, .rowsPerPage = 10};
constexpr ContactSheet::Layout kLarge{.cellWidth = 480, .cellHeight = 270, .columns = 4, .rowsPerPage = 4};
constexpr Rect kWholeStage{0, 0, kStageWidth, kStageHeight};

// A clip on one fighter is shown close up.
Rect viewOf(const SpellMC& clip) {
    const bool onOneFighter = clip.targets == TargetKind::ONE_ENEMY && !clip.skipPositioning && clip.y > 0;
    if (!onOneFighter) return kWholeStage;
    return {std::clamp(clip.x - 340, 0.0, kStageWidth - 680), 0, 680, 680 * kStageHeight / kStageWidth};
}

// How long the clip plays, which is less than its script if that holds several versions.
int playingTime(const ClipScript& script, Rehearsal::Caster caster, int hero) {
    Rehearsal battle({}, false, hero);
    const Ref<SpellMC> clip = battle.cast(script.name, caster);
    int frames = 0;
    battle.await([&] { return ++frames > script.length || clip->removed(); });
    return frames;
}

// Each hero plays their own skills.
int casterOf(const Effect& effect) {
    constexpr std::string_view kFiles[] = {"dravik.fx", "lirien.fx", "tovrek.fx", "mireth.fx", "whiskett.fx"};
    const auto own = [&](std::string_view file) { return effect.layers.at(0).source.file.ends_with(file); };
    return static_cast<int>(std::ranges::find_if(kFiles, own) - kFiles) % 5 + 1;
}

void addStrip(ContactSheet& sheet, const ClipScript& script, const Effect& effect, bool large) {
    const Rehearsal::Caster caster = Rehearsal().castersOf(script).front();
    const int frames = playingTime(script, caster, casterOf(effect));
    const int cells = large || frames > 110 ? 16 : frames > 60 ? 8 : 4;

    Rehearsal battle({}, true, casterOf(effect));
    Global::element = Element::FIRE;
    const Ref<SpellMC> clip = battle.cast(script.name, caster);
    const Rect view = viewOf(*clip);
    if (cells > 4) sheet.endRow();
    for (int cell = 0, frame = 1; cell < cells; ++cell) {
        for (; frame < frames * (cell + 0.6) / (cells + 0.8); ++frame) battle.step();
        sheet.add(fmt::format("{} {}", cell == 0 ? script.name : "", frame), *Battle::stage, view);
    }
}

const Step kEffectSheets{
    "sheet", "effects", [](Run& run) {
        const bool large = !run.args.only.empty();
        std::map<std::string, ContactSheet> sheets;
        for (const ClipScript* script : effectClips()) {
            const Effect* effect = findEffect(script->name);
            if (!effect || !run.wants(script->name)) continue;
            const std::filesystem::path file = effect->layers.at(0).source.file;
            if (!run.args.words.empty() && std::ranges::count(run.args.words, file.filename().string()) == 0) continue;

            const std::string title = large ? script->name : file.stem().string();
            addStrip(sheets.try_emplace(title, large ? kLarge : kStrips).first->second, *script, *effect, large);
            run.reportFaults(script->name);
            run.count("clips");
        }
        for (const auto& [title, sheet] : sheets) sheet.save(run.args.out / ("effects-" + title));
    }};

}  // namespace
}  // namespace vm::dev
