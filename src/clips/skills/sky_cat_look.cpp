// Whiskett's two great cats. Each is a little figure of its own that plays one stretch at a time and keeps the next
// one waiting, so that a cast asked for in the middle of a swat follows it instead of cutting it short.
#include <fmt/format.h>

#include "art/figure.h"
#include "clips/heroes/hero_figure.h"
#include "clips/skills/sky_cat_look.h"
#include "clips/skills/spell_look.h"
#include "clips/spell_mc.h"
#include "shell/options.h"

namespace vm {

namespace {

constexpr int kLength = 127;
constexpr int kStillFrame = 4;
constexpr int kEnds[] = {47, 69, 93, 127};
constexpr int kBackToStanding[] = {66, 121};
constexpr double kRiderScale = 0.8;

}  // namespace

RidingCat::RidingCat(int skin) : figure_(make<Figure>("battle/skycat", Look{{skin == 2 ? "creator" : "destroyer"}})) {
    name = "cat";
    figure_->withShadow = false;
    setLength(kLength);
    setLabel("stand", 2);
    setLabel("magic", 48);
    setLabel("magic2", 94);
    setScript(1, [this] {
        animation = "stand";
        k();
    });
    // Without idle animations it sits quite still until it is asked for something.
    setScript(kStillFrame, [this] {
        if (!Options::idleFoes) stop();
    });
    for (const int end : kEnds) setScript(end, [this] { k(); });
    for (const int reset : kBackToStanding) setScript(reset, [this] { animation = "stand"; });
}

void RidingCat::k() {
    gotoAndPlay(animation);
}

void RidingCat::animate(const std::string& label) {
    if (animation == "stand" && label != "stand") gotoAndPlay(label);
    animation = label;
}

void RidingCat::drawWithRider(DrawList& list, const DrawState& state, int age) {
    figure_->hold("ride", currentFrame());
    figure_->render(list, state);
    if (!rider_) {
        rider_ = make<HeroFigure>(Hero::WHISKETT);
        rider_->withShadow = false;
        rider_->setScale(kRiderScale);
    }
    const Point saddle = figure_->partPosition("saddle");
    rider_->setPosition(saddle.x, saddle.y);
    rider_->hold("stand", age % std::max(1, rider_->poseLength("stand")) + 1);
    rider_->render(list, state);
}

namespace {

// The Creator's cat is the golden one; the Destroyer's the one who knocks things off tables.
class SkyCatLook : public SpellLook {
public:
    SkyCatLook(SpellMC& spell, int catSkin) : SpellLook(spell), cat_(spell.add<RidingCat>(catSkin)) {
        view.scene.guests["skycat"] = [&cat = cat_](DrawList& list, const DrawState& state, int age) {
            cat.drawWithRider(list, state, age);
        };
    }

    void cue(std::string_view part, std::string_view label) override {
        if (part == "cat") cat_.animate(std::string(label));
    }

private:
    RidingCat& cat_;
};

template <int kCatSkin>
std::unique_ptr<ClipLook> dressWithCat(TargetMC& clip) {
    return std::make_unique<SkyCatLook>(clipAs<SpellMC>(clip), kCatSkin);
}

const ClipDresser kDressers[] = {{"Creator", dressWithCat<2>}, {"Destroyer", dressWithCat<1>}};

}  // namespace
}  // namespace vm
