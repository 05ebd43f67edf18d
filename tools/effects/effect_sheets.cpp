// `sheet effects [FILE.fx ...] [no-flashes]`: a film strip of every spell clip, played in a battle; a blow is marked.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "art/effect.h"
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "effects/spell_clips.h"
#include "harness/contact_sheet.h"
#include "harness/rehearsal.h"
#include "registry.h"
#include "shell/global.h"
#include "shell/options.h"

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
int playingTime(const ClipScript& script, Rehearsal::Caster caster, int hero, bool flashes) {
    Rehearsal battle({}, false, hero);
    Options::showFlashes = flashes;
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

// The frames that a strip shows: spread over the clip, with its first blow among them.
std::vector<int> framesOfStrip(const ClipScript& script, int frames, int cells) {
    std::vector<int> shown;
    for (int cell = 0; cell < cells; ++cell)
        shown.push_back(std::max(1, static_cast<int>(std::ceil(frames * (cell + 0.6) / (cells + 0.8)))));
    const std::vector<int> blows = script.blowFrames();
    const auto first = std::ranges::find_if(blows, [&](int frame) { return frame <= frames; });
    if (first != blows.end()) {
        const auto nearest = std::ranges::min_element(shown, {}, [&](int frame) { return std::abs(frame - *first); });
        *nearest = *first;
        std::ranges::sort(shown);
    }
    return shown;
}

void addStrip(ContactSheet& sheet, const ClipScript& script, const Effect& effect, bool large, bool flashes) {
    const Rehearsal::Caster caster = Rehearsal().castersOf(script).front();
    const int frames = playingTime(script, caster, casterOf(effect), flashes);
    const int cells = large || frames > 110 ? 16 : frames > 60 ? 8 : 4;
    const std::vector<int> blows = script.blowFrames();

    Rehearsal battle({}, true, casterOf(effect));
    Options::showFlashes = flashes;
    Global::element = Element::FIRE;
    const Ref<SpellMC> clip = battle.cast(script.name, caster);
    const Rect view = viewOf(*clip);
    if (cells > 4) sheet.endRow();
    int frame = 1;
    std::string_view title = script.name;
    for (const int shown : framesOfStrip(script, frames, cells)) {
        for (; frame < shown; ++frame) battle.step();
        // A blow struck on this very frame is marked.
        const bool blow = std::ranges::count(blows, frame) > 0;
        sheet.add(fmt::format("{} {}{}", std::exchange(title, ""), frame, blow ? " *" : ""), *Battle::stage, view);
    }
}

// `sheet effects no-flashes` draws the strips as a player sees them who has turned screen flashes off.
constexpr std::string_view kWithoutFlashes = "no-flashes";

const Step kEffectSheets{"sheet", "effects", [](Run& run) {
                             const bool large = !run.args.only.empty();
                             std::vector<std::string> files = run.args.words;
                             const bool withoutFlashes = std::erase(files, kWithoutFlashes) > 0;
                             std::map<std::string, ContactSheet> sheets;
                             for (const ClipScript* script : effectClips()) {
                                 const Effect* effect = findEffect(script->name);
                                 if (!effect || !run.wants(script->name)) continue;
                                 const std::filesystem::path file = effect->layers.at(0).source.file;
                                 if (!files.empty() && std::ranges::count(files, file.filename().string()) == 0)
                                     continue;

                                 const std::string title = large ? script->name : file.stem().string();
                                 addStrip(sheets.try_emplace(title, large ? kLarge : kStrips).first->second, *script,
                                          *effect, large, !withoutFlashes);
                                 run.reportFaults(script->name);
                                 run.count("clips");
                             }
                             const std::string_view suffix = withoutFlashes ? "-no-flashes" : "";
                             for (const auto& [title, sheet] : sheets)
                                 sheet.save(run.args.out / fmt::format("effects-{}{}", title, suffix));
                         }};

}  // namespace
}  // namespace vm::dev
