// `sheet effects [FILE.fx ...] [no-flashes] [hero|foe|summon]`: a film strip of every spell clip, played in a battle;
// a blow is marked.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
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
    const bool onOneFighter = clip.placedFor.reach == TargetKind::ONE_ENEMY && !clip.skipPositioning && clip.y > 0;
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

// How the strips are drawn, as the words after `sheet effects` ask.
struct StripOptions {
    bool large = false;
    bool flashes = true;                      // `no-flashes`: as a player sees them who has turned screen flashes off
    std::optional<Rehearsal::Caster> caster;  // `hero`, `foe` or `summon`: only the clips that such a caster plays
};

constexpr std::string_view kWithoutFlashes = "no-flashes";
constexpr std::pair<std::string_view, Rehearsal::Caster> kCasterWords[] = {
    {"hero", Rehearsal::Caster::Hero}, {"foe", Rehearsal::Caster::Foe}, {"summon", Rehearsal::Caster::Summon}};

// Takes the words that are no file names out of `words`.
StripOptions readOptions(std::vector<std::string>& words, bool large) {
    StripOptions options{.large = large};
    options.flashes = std::erase(words, kWithoutFlashes) == 0;
    for (const auto& [word, caster] : kCasterWords)
        if (std::erase(words, word) > 0) options.caster = caster;
    return options;
}

void addStrip(ContactSheet& sheet, const ClipScript& script, const Effect& effect, const StripOptions& options,
              Rehearsal::Caster caster) {
    const int frames = playingTime(script, caster, casterOf(effect), options.flashes);
    const int cells = options.large || frames > 110 ? 16 : frames > 60 ? 8 : 4;
    const std::vector<int> blows = script.blowFrames();

    Rehearsal battle({}, true, casterOf(effect));
    Options::showFlashes = options.flashes;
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

std::string suffixOf(const StripOptions& options) {
    std::string suffix;
    for (const auto& [word, caster] : kCasterWords)
        if (options.caster == caster) suffix += fmt::format("-{}", word);
    if (!options.flashes) suffix += fmt::format("-{}", kWithoutFlashes);
    return suffix;
}

const Step kEffectSheets{"sheet", "effects", [](Run& run) {
                             std::vector<std::string> files = run.args.words;
                             const StripOptions options = readOptions(files, !run.args.only.empty());
                             std::map<std::string, ContactSheet> sheets;
                             for (const ClipScript* script : effectClips()) {
                                 const Effect* effect = findEffect(script->name);
                                 if (!effect || !run.wants(script->name)) continue;
                                 const std::filesystem::path file = effect->layers.at(0).source.file;
                                 if (!files.empty() && std::ranges::count(files, file.filename().string()) == 0)
                                     continue;
                                 const std::vector<Rehearsal::Caster> casters = Rehearsal().castersOf(*script);
                                 if (options.caster && std::ranges::count(casters, *options.caster) == 0) continue;

                                 const std::string title = options.large ? script->name : file.stem().string();
                                 addStrip(sheets.try_emplace(title, options.large ? kLarge : kStrips).first->second,
                                          *script, *effect, options, options.caster.value_or(casters.front()));
                                 run.reportFaults(script->name);
                                 run.count("clips");
                             }
                             for (const auto& [title, sheet] : sheets)
                                 sheet.save(run.args.out / fmt::format("effects-{}{}", title, suffixOf(options)));
                         }};

}  // namespace
}  // namespace vm::dev
