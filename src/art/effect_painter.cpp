/*
 * Turns an effect and a frame number into entries on a draw list, and separately into the names of
 * sounds. paint() goes through layers, starts and places, paintCopies() through copies and their
 * trailing ghosts, and a copy whose subject is another effect leads back into paint(). Each level
 * derives its seed from the one above, so the same frame and scene give the same picks.
 * effectSounds() follows the same timing without drawing.
 */
#include <algorithm>
#include <cstdlib>

#include "art/effect.h"
#include "art/effect_motion.h"
#include "art/effect_sprites.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace vm {
namespace {

bool applies(const EffectLayer& layer, const EffectScene& scene) {
    const auto holds = [&](const std::string& tag) { return scene.tags.contains(tag); };
    return std::ranges::all_of(layer.only, holds) && std::ranges::none_of(layer.unless, holds);
}

// A variable without options gives its own value, empty if the scene lacks it. With options it
// counts from 1 and replaces the copy's turn: of three options, 2 takes the second and 5 wraps
// round to the second, while 0, a word or a missing variable takes the first.
std::string choose(const EffectChoice& choice, int copy, const EffectScene& scene) {
    if (!choice.variable.empty()) {
        const auto found = scene.variables.find(choice.variable);
        const std::string value = found == scene.variables.end() ? "" : found->second;
        if (choice.options.empty()) return value;
        copy = std::max(0, std::atoi(value.c_str()) - 1);
    }
    return choice.options[copy % choice.options.size()];
}

// Births fall on whole frames: four copies with an `over` of 10 come at 0, 3, 6 and 10.
int birthOf(const EffectLayer& layer, int copy) {
    return layer.copies > 1 ? layer.over * copy / (layer.copies - 1) : 0;
}

PicturePtr stageCover(const std::string& color) {
    // Kept for the whole run, with one picture for each colour text asked for.
    static std::map<std::string, PicturePtr> covers;
    PicturePtr& cover = covers[color];
    if (!cover) cover = solidPicture(kWidestStage.grown(40), Color::parse(color).value_or(Color()));
    return cover;
}

class Painter {
public:
    Painter(const EffectScene& scene, DrawList& list, const Matrix& stageMatrix, const EffectLibrary& library)
        : scene(scene), list(list), stageMatrix(stageMatrix), library(library) {}

    void paint(const Effect& effect, int frame, const DrawState& state, const Tags& outerLook, std::uint64_t seed) {
        const Tags look = effect.palette.empty() ? outerLook : Tags{choose(paletteOf(effect), 0, scene)};
        for (const EffectLayer& layer : effect.layers) {
            // Moves on even for layers that are then skipped, so a layer's picks depend on its
            // position in the effect and not on which others play.
            seed = branchSeed(seed, 0);
            if (layer.motion == Motion::SOUND) continue;
            for (const int start : layer.starts) {
                const int age = frame - start;
                if (age < 0 || age >= layer.life + layer.over || !applies(layer, scene)) continue;
                // Numbers the places, so that one burst on two foes gets two sets of picks.
                int number = 0;
                for (const DrawState& place : placesOf(layer, state))
                    paintCopies(layer, age, place, look, branchSeed(branchSeed(seed, start), ++number));
            }
        }
    }

private:
    static EffectChoice paletteOf(const Effect& effect) {
        // A palette of `$element` becomes a variable without options, whose value is itself the
        // palette.
        if (effect.palette.starts_with('$')) return {effect.palette.substr(1), {}};
        return {"", {effect.palette}};
    }

    std::vector<Point> pointsOf(const std::string& place) const {
        // When mirrored, the origin is the right edge and placesOf() reverses x, so an x of 500
        // lands at kStageWidth - 500.
        if (place == "stage") return {{scene.mirrored ? kStageWidth : 0, 0}};
        // An unknown place gives no points: a layer on it draws nothing, and a launch falls back
        // to the numbers in `from`.
        const auto found = scene.places.find(place);
        return found == scene.places.end() ? std::vector<Point>{} : found->second;
    }

    // A layer that plays on a place stands upright there, however the effect itself is turned.
    std::vector<DrawState> placesOf(const EffectLayer& layer, const DrawState& state) const {
        if (layer.on.empty()) return {state};
        std::vector<DrawState> states;
        for (const Point point : pointsOf(layer.on))
            states.emplace_back(state).matrix =
                stageMatrix * Matrix::translation(point.x, point.y) * Matrix::scaling(scene.mirrored ? -1 : 1, 1);
        return states;
    }

    Point launchOf(const EffectLayer& layer, const DrawState& place, std::uint64_t seed) const {
        const std::vector<Point> points = pointsOf(layer.fromPlace);
        if (points.empty()) {
            // A branch of its own keeps these picks apart from those that Mover makes from the
            // copy's seed.
            Random random(branchSeed(seed, 1));
            return {layer.from.x.pick(random.real()), layer.from.y.pick(random.real())};
        }
        // Brings the stage point into the place's own space. The layer's `at` is taken off because
        // the pose adds the launch on top of it.
        return (place.matrix.inverted() * stageMatrix).apply(points.front()) - layer.at.at(0, {0.5, 0.5});
    }

    void paintCopies(const EffectLayer& layer, int layerAge, const DrawState& place, const Tags& effectLook,
                     std::uint64_t layerSeed) {
        for (int index = 0; index < layer.copies; ++index) {
            const int age = layerAge - birthOf(layer, index);
            if (age < 0 || age >= layer.life) continue;
            const std::uint64_t seed = branchSeed(layerSeed, index);
            const EffectCopy copy{layer, index, seed, launchOf(layer, place, seed), scene.tags.contains("flashes")};

            // A layer's own look replaces the effect's instead of adding to it.
            Tags look = layer.look.empty() ? effectLook : Tags{};
            for (const EffectChoice& choice : layer.look) look.push_back(choose(choice, index, scene));
            const std::string subject = choose(layer.subject, index, scene);

            // Counts down so that the copy itself is drawn last, over its ghosts. With a trail of
            // 2 they lag by 1.4 and 0.7 frames, at 0.225 and 0.45 of the alpha. The limit by age
            // keeps a ghost from reaching back before the birth.
            for (int ghost = std::min(layer.trail, age); ghost >= 0; --ghost) {
                const EffectPose pose = copy.poseAt(age - ghost * 0.7);
                DrawState state = place.nested(pose.matrix(), pose.alpha * (ghost ? 0.45 / ghost : 1));
                if (layer.additive) state.blend = Blend::Add;
                if (layer.motion == Motion::TINT) {
                    // A tint covers the stage wherever its layer plays; of the pose only the alpha
                    // counts.
                    state.matrix = stageMatrix;
                    list.add(stageCover(subject), state);
                } else if (namesEffect(subject)) {
                    const Effect& inner = library.at(subject);
                    // Frames inside an effect count from 1. A layer that outlasts the inner effect
                    // repeats it: with a length of 12, age 12 shows frame 1 again.
                    paint(inner, age % std::max(1, inner.length) + 1, state, look, seed);
                } else if (subject.starts_with('@')) {
                    if (const auto guest = scene.guests.find(subject.substr(1)); guest != scene.guests.end())
                        guest->second(list, state, age);
                } else {
                    list.add(findSprite(subject, look), state);
                }
            }
        }
    }

    // These are references, so a Painter must not outlive the call that made it.
    const EffectScene& scene;
    DrawList& list;
    const Matrix& stageMatrix;
    const EffectLibrary& library;
};

}  // namespace

void drawEffect(const Effect& effect, int frame, const EffectScene& scene, DrawList& list, const DrawState& state,
                const Matrix& stageMatrix, const EffectLibrary& library) {
    Painter(scene, list, stageMatrix, library).paint(effect, frame, state, {"plain"}, scene.seed);
}

std::vector<std::string> effectSounds(const Effect& effect, int frame, const EffectScene& scene,
                                      const EffectLibrary& library) {
    std::vector<std::string> sounds;
    for (const EffectLayer& layer : effect.layers) {
        if (layer.motion != Motion::SOUND || !applies(layer, scene)) continue;
        if (std::ranges::find(layer.starts, frame) != layer.starts.end())
            sounds.push_back(choose(layer.subject, 0, scene));
    }
    for (const EffectLayer& layer : effect.layers) {
        // The first option decides for the whole layer, so the others must name effects too. A
        // variable without options is passed over.
        if (layer.subject.options.empty() || !namesEffect(layer.subject.options[0]) || !applies(layer, scene)) continue;
        for (const int start : layer.starts)
            for (int copy = 0; copy < layer.copies; ++copy) {
                const int age = frame - start - birthOf(layer, copy);
                if (age < 0 || age >= layer.life) continue;
                const Effect& inner = library.at(choose(layer.subject, copy, scene));
                // Sounds are gathered once for each copy, however many places the layer plays on.
                // The age is not wrapped round as in paintCopies(), so a repeated effect is heard
                // in its first round only.
                for (std::string& sound : effectSounds(inner, age + 1, scene, library))
                    sounds.push_back(std::move(sound));
            }
    }
    return sounds;
}

}  // namespace vm
