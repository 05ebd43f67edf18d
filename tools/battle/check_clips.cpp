// Everything that a clip's script, a skill or a summon names must exist.
#include <fmt/format.h>

#include "battle/graphic_controller.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/clip_script.h"
#include "harness/game_session.h"
#include "registry.h"
#include "shell/pending.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/banter_lists.h"

namespace vm::dev {
namespace {

using script::Names;

// A name that is found must belong to a clip of the SPELL kind; the pending list is asked only
// about names that are not found. A clip of another kind therefore fails even if it is pending.
bool isSpellClip(std::string_view name) {
    const ClipScript* const clip = findClipScript(name);
    return clip ? clip->kind == ClipKind::SPELL : isPending("clip", name);
}

// The clip's name is the figure's prefix joined to whatever clipOf gives for the action. The
// action "null" needs only that clip, while others also need a label of their own in it, at a
// frame above zero. Pending clips are not excused here.
bool canPlay(const std::string& prefix, std::string_view action, bool asSummon) {
    const ClipScript* const clip = findClipScript(prefix + std::string(GraphicController::clipOf(action, asSummon)));
    return clip && (action == "null" || clip->frameOf(action) > 0);
}

// The kind of name decides which catalogue is searched. Kinds without a case pass unchecked, so a
// new kind that names something needs its own case here.
bool exists(const ClipScript& clip, const script::StepData& step) {
    switch (step.names) {
        case Names::CLIP: return isSpellClip(step.name);
        case Names::LABEL: return clip.frameOf(step.name) > 0;
        // Either form will do: the action passes if the figure can play it as a fighter or as a
        // summon.
        case Names::ACTION: return canPlay(clip.prefix, step.name, false) || canPlay(clip.prefix, step.name, true);
        case Names::HIT_FUNCTION: return Skills::hasHit(step.name);
        case Names::SUMMON_EFFECT: return step.name.empty() || Summons::find(step.name);
        case Names::BANTER: return std::ranges::count(Text::allLists(), step.name, &BanterList::key) > 0;
        default: return true;
    }
}

void checkSkill(Run& run, const Spell& skill) {
    // Capture is told apart by its address, not its key, and may name a clip that isSpellClip
    // would refuse.
    if (!skill.MC.empty() && &skill != &Spells::capture && !isSpellClip(skill.MC)) {
        run.problem(fmt::format("the skill {} names the clip {}, which does not exist", skill.key, skill.MC));
    }
}

const Step kClips{
    "check", "clips", [](Run& run) {
        const GameSession catalogues;
        for (const ClipScript* clip : allClipScripts()) {
            run.count("clips");
            clip->forEachStep([&](int frame, const script::StepData& step) {
                if (!exists(*clip, step))
                    run.problem(fmt::format("{}, frame {}: there is no \"{}\"", clip->name, frame, step.name));
            });
        }
        for (const Spell* skill : Spells::ALL_SPELLS) checkSkill(run, *skill);
        for (const Spell* skill : Spells::FOE_SPELLS) checkSkill(run, *skill);
        for (const Weather* weather : Weather::WEATHER_LIST) {
            if (!weather->mc.empty() && !isSpellClip(weather->mc))
                run.problem("the weather " + weather->key + " has no clip");
        }
        for (const Summon* summon : Summons::ALL_SUMMONS) {
            if (!summon->SpMC.empty() && !isSpellClip(summon->SpMC))
                run.problem("the summon " + summon->fname + " cannot chain");
            for (const std::string& action : summon->animations) {
                // The chain clip above is checked even for a summon whose exists() is false; only
                // its animations are let off here.
                if (!summon->exists() || canPlay(summon->MC, action, true)) continue;
                run.problem(fmt::format("the summon {} plays \"{}\", which its figure lacks", summon->fname, action));
            }
        }
    }};

}  // namespace
}  // namespace vm::dev
