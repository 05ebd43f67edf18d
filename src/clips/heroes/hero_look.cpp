// Gives every hero clip its figure, and keeps the figure in step with the clip's fields.
#include "battle/target.h"
#include "clips/heroes/hero_figure.h"
#include "clips/target_mc.h"
#include "shell/global.h"
#include "shell/options.h"

namespace vm {
namespace {

// The hero is known by the clip's name prefix alone. A clip of this kind with another prefix
// throws as its look is built.
int heroOf(const ClipScript& script) {
    for (const int hero : Hero::ALL) {
        if (Hero::prefix(hero) == script.prefix) return hero;
    }
    throw Fault(script.name + " is no hero's clip");
}

class HeroLook : public ClipLook {
public:
    explicit HeroLook(TargetMC& clip)
        : clip_(clip),
          action_(clip.script().action),
          figure_(clip.add<HeroFigure>(heroOf(clip.script()), clip.zombieMode)) {
        figure_.name = "figure";
        for (int marker = 1; marker <= 5; ++marker) clip.points[marker] = figure_.point(marker);
        figure_.follow(action_);
        catchUp();
        if (action_ != "stand") return;
        // Only the standing clip gets this far; it swaps the pose it followed for the idle one.
        figure_.idle();
        // Only a figure that a menu shows can be poked.
        if (!clip.controller()) figure_.allowPokes();
    }

    void refresh() override {
        catchUp();
        // The length of the pose is given as the frame, so the figure rests on its end.
        if (action_ == "stand" && clip_.freeze) figure_.hold("freeze", figure_.poseLength("freeze"));
        // Checking the pose first matters, as this runs at every refresh and would otherwise start
        // the fall anew.
        if (restsFallen() && figure_.pose() != "fallen") figure_.play("fallen");
    }

    void cue(std::string_view part, std::string_view label) override {
        if (part != "ice" || label != "shatter") return;
        // refresh() has held the figure in "freeze", so it has to be set idling again.
        if (action_ == "stand") figure_.idle();
        Clip& shards = clip_.addPicture(picture("heroes/props#shards"), clip_.points[3].x, clip_.points[3].y);
        // The starting height is kept in top because y itself changes. Halfway, the shards are 1.5
        // times as large, 17.5 lower and at 0.75 alpha.
        const auto scatter = [&shards, top = shards.y](double share) {
            shards.setScale(1 + share).y = top + 70 * share * share;
            shards.alpha = 1 - share * share;
        };
        shards.animate(22, scatter);
    }

private:
    void catchUp() {
        figure_.wear(outfitOf(figure_.outfit().hero, clip_.zombieMode));
        // A clip without an owner, such as one in a menu, does not count as a foe.
        figure_.isFoe = clip_.self && !clip_.self->isPlayer;
        figure_.lowHP = clip_.lowHP;
        figure_.deathFace = clip_.deathFace;
        figure_.grave = clip_.grave;
        figure_.kitten = clip_.cat;
        figure_.setFrozen(clip_.freeze);
        figure_.setTag("foe", figure_.isFoe);
        figure_.setTag("low", clip_.lowHP && !clip_.zombieMode);
        // The next hero's item must not change the one in this hand.
        if (clip_.currentFrame() <= 2) figure_.itemIcon = Global::itemIcon;
    }

    // A fallen hero's ghost keeps bobbing after the clip has stopped.
    bool restsFallen() const {
        return (action_ == "die" || action_ == "dragin") && clip_.currentFrame() == clip_.totalFrames() &&
               !figure_.isFoe && Options::idlePlayers;
    }

    TargetMC& clip_;
    const std::string& action_;
    HeroFigure& figure_;
};

const ClipDresser kHeroDresser{
    ClipKind::HERO, [](TargetMC& clip) -> std::unique_ptr<ClipLook> { return std::make_unique<HeroLook>(clip); }};

}  // namespace
}  // namespace vm
