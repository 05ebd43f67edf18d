// `check --part heroes`: every piece is drawn, every action has a pose of its length, and every frame can be shown.
#include <fmt/format.h>

#include <set>

#include "clips/clip_script.h"
#include "clips/heroes/gear_art.h"
#include "clips/heroes/hero_figure.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "registry.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

void checkGear(Run& run) {
    constexpr int kNoFlairLook = 2;
    // Keyed by type and look together, so a hat and a weapon may have the same code, but two hats
    // may not.
    std::set<std::pair<EquipType, int>> looks;
    for (const Equip* piece : Equips::ALL_EQUIPS) {
        for (const std::string& name : picturesOf(*piece)) {
            if (!findPicture(name)) run.problem("there is no picture " + name);
        }
        // Several flairs may share this one look. Testing `unseen` first also keeps them out of
        // `looks`.
        const bool unseen = piece->isFlair() && piece->skin == kNoFlairLook;
        if (!unseen && !looks.emplace(piece->type, piece->skin).second)
            run.problem(fmt::format("{} shares look code {} with another piece", piece->key, piece->skin));
        run.count("pieces of gear");
    }
}

// Renders each frame from 1 up to and including the pose's length into a list that is then
// dropped, as only faults in the drawing matter. They are reported once for the whole pose.
void checkPose(Run& run, HeroFigure& figure, const std::string& pose) {
    guarded([&] {
        for (int frame = 1; frame <= figure.poseLength(pose); ++frame) {
            figure.hold(pose, frame);
            DrawList list;
            figure.render(list, {});
        }
    });
    run.reportFaults(fmt::format("drawing {}'s {}", Hero::prefix(figure.outfit().hero), pose));
}

void checkActions(Run& run, int hero) {
    const Ref<HeroFigure> figure = make<HeroFigure>(hero);
    for (const ClipScript* clip : allClipScripts()) {
        if (clip->kind != ClipKind::HERO || clip->prefix != Hero::prefix(hero)) continue;
        // A stand clip is held, and its pose runs on by itself.
        const int length = figure->poseLength(clip->action);
        // A length of 0 means that the figure lacks the pose. Otherwise one frame of difference is
        // let pass: a clip of 20 frames goes with a pose of 19 to 21.
        if (length == 0 || (clip->action != "stand" && std::abs(length - clip->length) > 1))
            run.problem(fmt::format("{} has {} frames and its pose {}", clip->name, clip->length, length));
        run.count("hero clips");
    }
    for (const std::string& pose : figure->rig()->poses()->names()) {
        if (pose == "always") continue;
        checkPose(run, *figure, pose);
        // The double is drawn through the same poses, on a fresh figure each time.
        checkPose(run, *make<HeroFigure>(hero, true), pose);
    }
    // Expressions are numbered from 1, so the last number equals their count.
    for (int number = 1; number <= std::ssize(portraitExpressions()); ++number)
        guarded([&] { heroFaceArt(hero, number)->bounds(); });
    run.reportFaults(fmt::format("drawing {}'s portraits", Hero::prefix(hero)));
}

const Step kHeroesCheck{"check", "heroes", [](Run& run) {
                            const GameSession session;
                            checkGear(run);
                            for (const int hero : Hero::ALL) checkActions(run, hero);
                        }};

}  // namespace
}  // namespace vm::dev
