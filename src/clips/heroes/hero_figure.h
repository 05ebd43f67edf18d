#pragma once

#include <map>
#include <optional>

#include "art/figure.h"
#include "clips/heroes/expressions.h"
#include "clips/heroes/outfit.h"

namespace vm {

// A hero, or a hero's double, in an outfit. It adds what the poses ask for by tag: the face, the things in hand, and
// the light of the action's element. docs/content/gear.md lists the tags.
class HeroFigure : public Figure {
public:
    // Hero 1 to 5, dressed as now.
    explicit HeroFigure(int hero, bool evilDouble = false);
    explicit HeroFigure(const Outfit& outfit);

    // The face to wear whatever the pose says.
    const Expression* expression = nullptr;

    bool lowHP = false;
    bool isFoe = false;
    int deathFace = 1, grave = 1;
    int kitten = 0;    // the coat of the kitten who carries Whiskett
    int itemIcon = 0;  // of the item in hand

    // Played at each poke of Lirien's pendant or braids; none if empty.
    std::string_view pendantSound;

    const Outfit& outfit() const { return outfit_; }
    void wear(const Outfit& outfit);

    // Adds a tag that chooses between versions of a pose, or takes it away.
    void setTag(const std::string& tag, bool present);

    // Stands about, and once in a long while finds something to do; keeps still if the options say so.
    void idle();

    // Lets the pointer set Lirien's pendant and braids or Mireth's pompom, hat, quiver and cape bouncing, or Whiskett's
    // bow twitching as it leaves her ears. Ten pokes in a run, on any of them, earn a medal at the end of a bounce.
    void allowPokes();

    // A piece that bounces when poked; hero_figure.cpp lists them.
    struct Bouncy;

    // Whether that piece is bouncing now.
    bool bouncing(std::string_view part) const { return bounces_.contains(part); }

protected:
    Look lookWith(const Tags& poseTags) const override;
    void adjust(PoseSample& sample) const override;
    bool ambientRuns(bool timelinePlays) const override;
    void runFrame(int frame) override;

private:
    Expression expressionFor(const Tags& poseTags) const;
    void addFace(Look& worn, const Tags& poseTags) const;
    void addProps(Look& worn, const Tags& poseTags) const;
    void chooseNextIdlePose();
    void allowStrokes();
    void addPokeZone(const Bouncy& bouncy);
    void poke(const Bouncy& bouncy);

    Outfit outfit_;
    mutable std::optional<Look> dressed_;
    int luck_;  // picks among faces, bubbles and pages
    bool idling_ = false;
    bool standsStill_ = false;
    int carving_ = 0;  // which of Mireth's carvings she whittles  // a double that may not idle, whose hair and
                       // trinkets may still move
    std::map<std::string_view, double, std::less<>> bounces_;  // each runs from 1 down to 0 after a poke
    std::map<std::string_view, Task, std::less<>> bounceTasks_;
    double twitch_ = 0;  // the same after a stroke
    Task twitching_;
};

}  // namespace vm
