/*
 * Builds the tables of clip scripts and answers questions about them. Script words make steps,
 * steps are gathered into cues, a ClipRow turns cues into a sorted script, and the family
 * constructors file each script under prefix plus action. Conditions, steps and rows hold plain
 * pointers into stores that are never freed, so they can be copied at will. The lookups rely on
 * the tables having been filled first, during static initialisation.
 */
#include "clips/clip_script.h"

#include <algorithm>
#include <deque>
#include <map>

#include "clips/foe_mc.h"
#include "clips/player_mc.h"
#include "clips/script.h"
#include "clips/spell_mc.h"

namespace vm {
namespace {

// Tables are built during static initialisation and read until the program ends.
template <class T>
T* keepForGood(T value) {
    // A deque does not move its elements when it grows at the end, so the pointers handed out stay
    // valid. The store is never deleted, which keeps them good for destructors that run at exit
    // too.
    static auto* const store = new std::deque<T>;
    return &store->emplace_back(std::move(value));
}

std::map<std::string, ClipScript, std::less<>>& scripts() {
    static auto* const byName = new std::map<std::string, ClipScript, std::less<>>;
    return *byName;
}

template <class Kind>
Kind& checkedCast(TargetMC& clip, const char* kindName) {
    if (auto* found = dynamic_cast<Kind*>(&clip)) return *found;
    throw Fault(clip.name + " is no " + kindName + " clip");
}

// A step comes before the steps inside it, and inner steps are reported on the frame of the cue
// that holds them.
void visitSteps(int frame, const script::StepData& step,
                const std::function<void(int, const script::StepData&)>& visit) {
    visit(frame, step);
    for (const script::Step& inner : step.inner) visitSteps(frame, inner.data(), visit);
}

}  // namespace

template <>
PlayerMC& clipAs(TargetMC& clip) {
    return checkedCast<PlayerMC>(clip, "hero");
}
template <>
FoeMC& clipAs(TargetMC& clip) {
    return checkedCast<FoeMC>(clip, "foe");
}
template <>
SpellMC& clipAs(TargetMC& clip) {
    return checkedCast<SpellMC>(clip, "spell");
}

namespace script {

const std::function<bool(TargetMC&)>* Condition::keep(std::function<bool(TargetMC&)> test) {
    return keepForGood(std::move(test));
}

Condition operator!(Condition test) {
    return [test](TargetMC& clip) { return !test(&clip); };
}
// The second test is not run when the first fails, so the first can guard it.
Condition operator&&(Condition first, Condition second) {
    return [first, second](TargetMC& clip) { return first(&clip) && second(&clip); };
}
Condition operator||(Condition first, Condition second) {
    return [first, second](TargetMC& clip) { return first(&clip) || second(&clip); };
}

Step::Step(std::function<void(TargetMC&)> action, Names names, std::string_view name, std::initializer_list<Step> inner)
    : stored(keepForGood(StepData{std::move(action), names, std::string(name), inner})) {}

void Step::run(TargetMC& clip) const {
    stored->action(clip);
}

// A lone step is returned as it is and keeps its own name. Any other number gets a nameless
// wrapper that runs the list in order, with the steps also listed as inner so that visitors can
// reach them.
Step groupOf(std::initializer_list<Step> steps) {
    if (steps.size() == 1) return *steps.begin();
    const auto runAll = [list = std::vector<Step>(steps)](TargetMC& clip) {
        for (const Step& step : list) step.run(clip);
    };
    return {runAll, Names::NOTHING, {}, steps};
}

// Both branches are listed as inner steps, so a visitor sees the two of them although a run takes
// one.
Step either(Condition test, Step then, Step otherwise) {
    return {[=](TargetMC& clip) { (test(&clip) ? then : otherwise).run(clip); }, Names::NOTHING, {}, {then, otherwise}};
}

Step onlyIf(Condition test, Step then) {
    const auto run = [=](TargetMC& clip) {
        if (test(&clip)) then.run(clip);
    };
    return {run, Names::NOTHING, {}, {then}};
}

// The temporary Step may die here: data() refers to the stored StepData, which lives for good.
Cue cueOf(int frame, std::initializer_list<Step> steps) {
    return {frame, &groupOf(steps).data()};
}

// The frame of 1 is a placeholder, which ClipRow replaces by one cue for each frame in the list.
Cue cueOnEach(std::initializer_list<int> frames, std::initializer_list<Step> steps) {
    return {1, &groupOf(steps).data(), nullptr, keepForGood(std::vector<int>(frames))};
}

}  // namespace script

// A label placed by a cue wins over the implied one on frame 1, and the first match counts if a
// label occurs twice.
int ClipScript::frameOf(std::string_view label) const {
    for (const script::Cue& cue : cues) {
        if (cue.label && cue.label == label) return cue.frame;
    }
    return label == action ? 1 : 0;
}

void ClipScript::forEachStep(const std::function<void(int frame, const script::StepData&)>& visit) const {
    for (const script::Cue& cue : cues) {
        if (cue.steps) visitSteps(cue.frame, *cue.steps, visit);
    }
}

std::vector<int> ClipScript::blowFrames() const {
    using script::Names;
    std::vector<int> frames;
    forEachStep([&](int frame, const script::StepData& step) {
        const bool blow =
            step.names == Names::MOVE || step.names == Names::HIT_FUNCTION || step.names == Names::SUMMON_EFFECT;
        // Comparing with the last frame is enough to drop duplicates because cues are in frame
        // order: blows on 12, 12 and 30 give {12, 30}.
        if (blow && (frames.empty() || frames.back() != frame)) frames.push_back(frame);
    });
    return frames;
}

ClipRow::ClipRow(const char* action, std::initializer_list<script::Cue> cues)
    : ClipRow(std::string_view(action), std::vector<script::Cue>(cues)) {}

ClipRow::ClipRow(std::string_view action, std::vector<script::Cue> cues) {
    ClipScript row{.action = std::string(action)};
    for (const script::Cue& cue : cues) {
        if (!cue.frames) {
            row.cues.push_back(cue);
            continue;
        }
        for (int frame : *cue.frames) row.cues.push_back({frame, cue.steps});
    }
    // Cues spread over several frames can land out of order: frames 5 and 20 followed by a cue on
    // 10 must become 5, 10, 20. A stable sort keeps cues of the same frame in the order they were
    // written.
    std::ranges::stable_sort(row.cues, {}, &script::Cue::frame);
    // The last cue sets the length, even if it carries no steps; a row without cues keeps the
    // default of 1.
    if (!row.cues.empty()) row.length = std::max(row.cues.back().frame, 1);
    stored = keepForGood(std::move(row));
}

void addClipScript(ClipKind kind, std::string_view prefix, const ClipRow& row) {
    ClipScript added = row.script();
    added.kind = kind;
    added.prefix = prefix;
    added.name = added.prefix + added.action;
    // The first script under a name stays in place and a later one is reported and dropped.
    if (!scripts().try_emplace(added.name, added).second) reportFault("the clip " + added.name + " has two scripts");
}

ClipFamily::ClipFamily(std::string_view prefix, std::initializer_list<ClipRow> rows) {
    for (const ClipRow& row : rows) addClipScript(ClipKind::FOE, prefix, row);
}

HeroClips::HeroClips(std::string_view prefix, std::initializer_list<ClipRow> rows) {
    for (const ClipRow& row : rows) addClipScript(ClipKind::HERO, prefix, row);
}

SpellClips::SpellClips(std::initializer_list<ClipRow> rows) {
    for (const ClipRow& row : rows) addClipScript(ClipKind::SPELL, {}, row);
}

const ClipScript* findClipScript(std::string_view name) {
    const auto found = scripts().find(name);
    return found == scripts().end() ? nullptr : &found->second;
}

std::vector<const ClipScript*> allClipScripts() {
    std::vector<const ClipScript*> list;
    for (const auto& [name, each] : scripts()) list.push_back(&each);
    return list;
}

}  // namespace vm
