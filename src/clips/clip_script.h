#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The timing of every battle clip, as data. The words for writing scripts are in clips/script.h.
namespace vm {

class FoeMC;
class PlayerMC;
class SpellMC;
class TargetMC;

// A clip as one of its three kinds; throws if it is another.
template <class Kind>
Kind& clipAs(TargetMC& clip);
template <>
inline TargetMC& clipAs(TargetMC& clip) {
    return clip;
}
template <>
PlayerMC& clipAs(TargetMC& clip);
template <>
FoeMC& clipAs(TargetMC& clip);
template <>
SpellMC& clipAs(TargetMC& clip);

namespace script {

// Anything that can be called with a clip of some kind, or with nothing.
template <class F>
concept ClipCallable = std::invocable<F> || std::invocable<F, TargetMC&> || std::invocable<F, PlayerMC&> ||
    std::invocable<F, FoeMC&> || std::invocable<F, SpellMC&>;

template <class Result, ClipCallable F>
std::function<Result(TargetMC&)> onClip(F callable) {
    return [callable](TargetMC& clip) {
        if constexpr (std::invocable<F>)
            return static_cast<Result>(callable());
        else if constexpr (std::invocable<F, TargetMC&>)
            return static_cast<Result>(callable(clip));
        else if constexpr (std::invocable<F, PlayerMC&>)
            return static_cast<Result>(callable(clipAs<PlayerMC>(clip)));
        else if constexpr (std::invocable<F, FoeMC&>)
            return static_cast<Result>(callable(clipAs<FoeMC>(clip)));
        else
            return static_cast<Result>(callable(clipAs<SpellMC>(clip)));
    };
}

// A test that a script makes while it runs. Combine with `!`, `&&` and `||`; a lambda will do too.
class Condition {
public:
    template <ClipCallable F>
    Condition(F callable) : test(keep(onClip<bool>(callable))) {}
    bool operator()(TargetMC* clip) const { return (*test)(*clip); }

private:
    static const std::function<bool(TargetMC&)>* keep(std::function<bool(TargetMC&)> test);
    const std::function<bool(TargetMC&)>* test;
};

Condition operator!(Condition test);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

// What a step names, so that tools can check it and looks can find the blows.
enum class Names { NOTHING, SOUND, CLIP, LABEL, ACTION, MOVE, HIT_FUNCTION, SUMMON_EFFECT, BANTER, SKILL };

struct StepData;

// One thing that happens on a frame. Steps are made once and live for good, so that a handle is a plain pointer and a
// table of thousands of them compiles quickly.
class Step {
public:
    template <ClipCallable F>
    Step(F callable) : Step(onClip<void>(callable), Names::NOTHING, {}) {}
    Step(std::function<void(TargetMC&)> action, Names names, std::string_view name,
         std::initializer_list<Step> inner = {});

    void run(TargetMC& clip) const;
    const StepData& data() const { return *stored; }

private:
    const StepData* stored;
};

struct StepData {
    std::function<void(TargetMC&)> action;
    Names names = Names::NOTHING;
    std::string name;
    std::vector<Step> inner;  // the steps of its branches
};

// A frame's steps, a label, or the clip's length.
struct Cue {
    int frame = 1;
    const StepData* steps = nullptr;
    const char* label = nullptr;
    const std::vector<int>* frames = nullptr;  // in place of `frame`, for the same steps on several
};

}  // namespace script

enum class ClipKind { HERO, FOE, SPELL };

// The script of one clip. It has a label of its own action on frame 1 unless it places that itself, and it holds its
// last frame rather than looping.
struct ClipScript {
    std::string name;    // "Slimeattack1", "Fireball"
    std::string prefix;  // "Slime"; empty for a spell clip
    std::string action;  // "attack1", "Fireball"
    ClipKind kind = ClipKind::SPELL;
    int length = 1;
    std::vector<script::Cue> cues;  // in frame order

    // The frame of a label, or 0.
    int frameOf(std::string_view label) const;
    // Visits every step, those inside branches included.
    void forEachStep(const std::function<void(int frame, const script::StepData&)>& visit) const;
    // The frames on which a move, hit function or summon effect is called.
    std::vector<int> blowFrames() const;
};

// One row of a table of clips: `{"magic2", at(25, ownerMove()), at(38, k())}`.
class ClipRow {
public:
    template <std::same_as<script::Cue>... Cues>
    ClipRow(const char* action, Cues... cues) : ClipRow(action, std::initializer_list<script::Cue>{cues...}) {}
    // For rows made by a helper.
    ClipRow(std::string_view action, std::vector<script::Cue> cues);

    const ClipScript& script() const { return *stored; }

private:
    ClipRow(const char* action, std::initializer_list<script::Cue> cues);
    const ClipScript* stored;
};

// Defining one of these three makes its clips known by name. A prefix may have several tables.
struct ClipFamily {
    ClipFamily(std::string_view prefix, std::initializer_list<ClipRow> rows);
};
struct HeroClips {
    HeroClips(std::string_view prefix, std::initializer_list<ClipRow> rows);
};
struct SpellClips {
    SpellClips(std::initializer_list<ClipRow> rows);
};
// The same for one row, for tables built by a loop.
void addClipScript(ClipKind kind, std::string_view prefix, const ClipRow& row);

// The script of a clip; null if there is none of that name.
const ClipScript* findClipScript(std::string_view name);
// Every script, by name.
std::vector<const ClipScript*> allClipScripts();

}  // namespace vm
