// `check --part foes`: every class has its words, clips, moves and poses, and the pending list tells the truth.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "art/effect.h"
#include "battle/foe.h"
#include "capture/foes.h"
#include "clips/target_mc.h"
#include "foes/foe_look.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "registry.h"
#include "runtime/utf8.h"
#include "shell/pending.h"
#include "text/set_strings.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

// Both limits are inclusive and count characters, not bytes: a name of 19 passes, one of 20 does
// not.
constexpr int kLongestName = 19, kLongestDescription = 152;
// An effect that outlasts its clip is faded out, but more than this is a slip of the pen.
constexpr int kMostOverhang = 16;

using Records = std::vector<const FoeRecord*>;
using Scripts = std::vector<const ClipScript*>;

// What shares one prefix: the species whose graphicType it is, and the foe clips made for it. The
// pointers are borrowed from the game's own lists.
struct Family {
    Records species;
    Scripts clips;
};

// A prefix known from one side only still gets a family, with the other list empty. So clips that
// no species uses are not lost: checkClips reports each of them as having no pose.
std::map<std::string, Family> familiesByPrefix() {
    std::map<std::string, Family> families;
    for (const FoeRecord* foe : allFoeRecords()) families[std::string(foe->graphicType)].species.push_back(foe);
    for (const ClipScript* clip : allClipScripts()) {
        if (clip->kind == ClipKind::FOE) families[clip->prefix].clips.push_back(clip);
    }
    return families;
}

// Looks both ways: a class of the bestiary must be built or pending, and one that is built must be
// off the pending list. A class that is both passes the first loop and is caught by the second.
void checkPending(Run& run) {
    for (const std::string_view foeClass : Foes::FOES) {
        if (!findFoeRecord(foeClass) && !isPending("foe", foeClass))
            run.problem(fmt::format("the bestiary's {} is neither built nor pending", foeClass));
    }
    for (const PendingItem& item : pendingItems()) {
        if (item.kind == "foe" && findFoeRecord(item.name))
            run.problem(fmt::format("pending.txt:{}: the foe {} is built", item.line, item.name));
    }
}

void checkWords(Run& run) {
    std::map<std::string, std::string_view> byName;
    for (const FoeRecord* foe : allFoeRecords()) {
        const TextRow& words = SetStrings::getFoesFile().row(Foe::textKey(foe->name), 0);
        if (words.text.empty() || utf8::length(words.text) > kLongestName)
            run.problem(fmt::format("{} needs a name of at most {} characters", foe->name, kLongestName));
        // A class that never fights has no page in the bestiary.
        if ((words.description.empty() && foe->takeTurn) || utf8::length(words.description) > kLongestDescription)
            run.problem(fmt::format("{} needs a description of at most {} characters", foe->name, kLongestDescription));
        // emplace keeps the first owner of a name, so if three foes share one, the second and the
        // third are both reported against the first.
        if (const auto [other, isNew] = byName.emplace(words.text, foe->name); !isNew)
            run.problem(fmt::format("{} has the same name as {}", foe->name, other->second));
    }
}

// Compares the icons as drawn, pixel for pixel, at 40 by 40 from a square of 48 units around the
// origin. A difference outside that square, or too fine for a pixel, does not tell two foes apart.
void checkIcons(Run& run) {
    std::map<std::vector<std::uint32_t>, std::string_view> byPixels;
    for (const FoeRecord* foe : allFoeRecords()) {
        DrawList list;
        foeIcon(*foe)->render(list, {});
        // A foe that draws nothing is left out of the comparison, or two such foes would also be
        // reported as looking alike.
        if (list.items.empty()) {
            run.problem(fmt::format("{} has no figure", foe->name));
            continue;
        }
        const auto [other, isNew] = byPixels.emplace(renderBitmap(list, {-24, -24, 48, 48}, 40, 40).pixels, foe->name);
        if (!isNew) run.problem(fmt::format("{} looks just like {}", foe->name, other->second));
    }
}

void checkMoves(Run& run, const Family& family) {
    for (const ClipScript* clip : family.clips) {
        clip->forEachStep([&](int frame, const script::StepData& step) {
            if (step.names != script::Names::MOVE) return;
            // A step without a name calls the move named after the clip's own action.
            const std::string& move = step.name.empty() ? clip->action : step.name;
            const auto hasIt = [&](const FoeRecord* foe) { return foe->findMove(move) != nullptr; };
            // One species with the move is enough, since the family shares its clips. "defend"
            // passes even if none has it.
            if (move != "defend" && std::ranges::none_of(family.species, hasIt))
                run.problem(fmt::format("{} calls \"{}\" on frame {}, which no species has", clip->name, move, frame));
        });
    }
}

// Any action that begins with "die" counts, so that variants with a longer name are included, but
// "flee" must match exactly.
bool leavesTheStage(const ClipScript& clip) {
    return clip.action.starts_with("die") || clip.action == "flee";
}

// Whether this species has a pose for the clip; if it has, the pose must fit.
bool checkPose(Run& run, const FoeRecord& foe, const ClipScript& clip) {
    const Ref<Figure> figure = foeFigure(foe);
    const int length = figure->poseLength(clip.action);
    // A missing pose is no problem yet, as another species may have it; checkClips decides.
    // "stand" counts as posed whatever its length.
    if (length == 0 || clip.action == "stand") return length != 0;
    if (length != clip.length)
        run.problem(
            fmt::format("{}: the pose {} has {} frames, its clip {}", foe.name, clip.action, length, clip.length));
    // Holds the last frame of the pose by its own length, not the clip's, so the end is looked at
    // even where the two differ.
    figure->hold(clip.action, length);
    if (leavesTheStage(clip) && !figure->bounds().empty())
        run.problem(fmt::format("{} can still be seen at the end of {}", foe.name, clip.action));
    // A pose that does not fit still counts, so that its clip is not reported a second time as
    // having none.
    return true;
}

void checkClips(Run& run, const std::string& prefix, const Family& family) {
    for (const char* action : {"intro", "stand", "hit1"}) {
        if (!findClipScript(prefix + action)) run.problem(fmt::format("there is no clip {}{}", prefix, action));
    }
    for (const ClipScript* clip : family.clips) {
        int posed = 0;
        // Adds one for each species with a pose, and goes through them all even after the first,
        // because checkPose also reports poses that do not fit.
        for (const FoeRecord* foe : family.species) posed += checkPose(run, *foe, *clip);
        if (posed == 0) run.problem(fmt::format("{} has no pose", clip->name));
        // For a clip of 40 frames, an effect of 56 still passes and one of 57 is reported.
        if (const Effect* effect = findEffect(clip->name); effect && effect->length > clip->length + kMostOverhang)
            run.problem(
                fmt::format("effect {} lasts {} frames, its clip {}", clip->name, effect->length, clip->length));
        run.count("foe clips");
    }
}

void checkFoes(Run& run) {
    GameSession game;
    checkPending(run);
    checkWords(run);
    checkIcons(run);
    for (const auto& [prefix, family] : familiesByPrefix()) {
        checkMoves(run, family);
        checkClips(run, prefix, family);
        run.count("foes", std::ssize(family.species));
    }
}

const Step kCheckFoes{"check", "foes", checkFoes};

}  // namespace
}  // namespace vm::dev
