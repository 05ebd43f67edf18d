// Gives every foe clip its figure, and the effect of its own name if there is one, and keeps both in step with the
// clip's fields.
#include <map>
#include <utility>

#include "battle/battle.h"
#include "battle/foe.h"
#include "clips/foe_mc.h"
#include "clips/skills/spell_look.h"
#include "foes/foe_look.h"
#include "shell/sfx.h"

namespace vm {
namespace {

class FoeClipLook : public ClipLook {
public:
    explicit FoeClipLook(TargetMC& clip) : clip_(clip), figure_(addFigure(clip)) {
        for (int marker = 1; marker <= 5; ++marker) clip.points[marker] = figure_.point(marker);
        // A tank carries its escorts on its parts, in stage units.
        clip.tankPart = [&clip, &figure = figure_](std::string_view part) -> std::optional<Point> {
            const std::optional<Point> shift = figure.partShift(part);
            if (!shift) return std::nullopt;
            return Point{shift->x * clip.scaleX, shift->y * clip.scaleY};
        };
        if (findEffect(clip.script().name)) addEffect();
        refresh();
    }

    void refresh() override {
        const FoeCostume costume = foeCostume(clip_.script().prefix, clip_);
        figure_.look = costume.look;
        for (const auto& [part, label] : cues_) figure_.look.tags.push_back(part + "-" + label);
        figure_.setFrozen(clip_.freeze || clip_.script().action == "freeze");
        if (effect_) describeScene(costume.palette);
    }

    void cue(std::string_view part, std::string_view label) override {
        if (part == "ice") return shatterIce();
        cues_[std::string(part)] = label;
        refresh();
    }

private:
    static Figure& addFigure(TargetMC& clip) {
        const FoeCostume costume = foeCostume(clip.script().prefix, clip);
        Figure& figure = clip.add<Figure>(costume.rig, costume.look);
        figure.name = "figure";
        figure.follow(clip.script().action);
        // Neighbours must not breathe and blink in step, nor any foe skip a beat when its clip changes.
        if (const auto foe = clip.self ? clip.self->asFoe() : nullptr) figure.phase = 37 * std::max(foe->position, 0);
        return figure;
    }

    void addEffect() {
        effect_ = &clip_.add<EffectView>(clip_.script().name);
        effect_->endFrame = clip_.script().length;
        effect_->onEnterFrame([&clip = clip_, &view = *effect_, placed = false]() mutable {
            // A clip is dressed before it is put in its place, so the effect must ask again where everyone stands.
            if (!std::exchange(placed, true)) clip.refreshLook();
            if (!clip.Clip::playing()) return;
            for (const std::string& sound : view.soundsNow()) SFX::playSound(sound);
        });
    }

    // Effects are drawn in stage units and from left to right, whatever the figure's size and whichever way it faces.
    void describeScene(const std::string& palette) {
        if (clip_.scaleX == 0 || clip_.scaleY == 0) return;
        effect_->scaleX = -1 / std::abs(clip_.scaleX);
        effect_->scaleY = 1 / std::abs(clip_.scaleY);
        EffectScene& scene = effect_->scene;
        scene.mirrored = !clip_.isSummon;
        describeAction(scene);
        describePlaces(scene, clip_, Battle::action.target);
        scene.tags.insert(figure_.look.tags.begin(), figure_.look.tags.end());
        scene.variables["own"] = palette;
        scene.variables["skin"] = std::to_string(clip_.skin);
    }

    void shatterIce() {
        const Point centre = clip_.points[3];
        const double size = std::max(1.0, -clip_.points[4].y / 170);
        Clip& shards = clip_.addPicture(picture("heroes/props#shards"), centre.x, centre.y);
        shards.animate(22, [&shards, centre, size](double share) {
            shards.setScale(size * (1 + share)).y = centre.y + 70 * share * share;
            shards.alpha = 1 - share * share;
        });
    }

    TargetMC& clip_;
    Figure& figure_;
    EffectView* effect_ = nullptr;
    std::map<std::string, std::string> cues_;
};

const ClipDresser kFoeDresser{
    ClipKind::FOE, [](TargetMC& clip) -> std::unique_ptr<ClipLook> { return std::make_unique<FoeClipLook>(clip); }};

}  // namespace
}  // namespace vm
