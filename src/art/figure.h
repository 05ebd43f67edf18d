#pragma once

#include <string>

#include "art/rig.h"
#include "runtime/clip.h"

namespace vm {

// Shows a rig in a look at one moment of a pose. It works nothing out until it is drawn. A rig that has not been drawn
// yet shows nothing and has the anchors of a small foe.
class Figure : public Clip {
public:
    explicit Figure(std::string_view rig, Look look = {});

    Look look;
    bool withShadow = true;

    // Shifts the clock of the "always" pose, so that neighbours do not flap in step.
    int phase = 0;

    // Shows the frame of the pose on which the parent clip stands.
    void follow(std::string pose);

    // Runs the pose on the figure's own timeline: round and round if it loops, else to its end.
    void play(std::string pose);
    using Clip::play;

    // Stands still on one frame of the pose.
    void hold(std::string pose, int frame = 1);

    // Locks the figure in a block of ice.
    void setFrozen(bool frozen) { frozen_ = frozen; }

    const Rig* rig() const { return rig_.get(); }
    const std::string& pose() const { return pose_; }

    // 0 if there is no such pose.
    int poseLength(std::string_view pose) const;

    // Its box as it stands at rest, without its shadow, in its own coordinates: how tall it is, whatever it is doing.
    Rect stillBounds() const;

    // Anchor 1 to 5 (feet, contact, centre, status row, loot) in the parent's coordinates. Poses do not move them.
    Point point(int number) const;

    // Where the pose has put a part's pivot, in the parent's coordinates; the centre if there is no such part.
    Point partPosition(std::string_view part) const;

    // How far the pose has carried a part's pivot from where it stands at rest, in the parent's coordinates; nothing
    // if the look has no such part.
    std::optional<Point> partShift(std::string_view part) const;

protected:
    // The look to draw while the pose adds these tags.
    virtual Look lookWith(const Tags& poseTags) const;

    // A last chance to change the moment that is about to be drawn.
    virtual void adjust(PoseSample&) const {}

    // Whether the "always" pose runs on, given whether the figure's timeline plays.
    virtual bool ambientRuns(bool timelinePlays) const { return timelinePlays; }

    void draw(DrawList& list, const DrawState& state) const override;
    void runFrame(int frame) override;

private:
    enum class Clock { Parent, Own, Held };

    PoseSample sample() const;
    void drawIce(DrawList& list, const DrawState& state, const Rect& body) const;

    std::shared_ptr<const Rig> rig_;
    std::string pose_ = "stand";
    Clock clock_ = Clock::Held;
    int heldFrame_ = 1;
    bool stopsAtEnd_ = false;
    bool frozen_ = false;
};

// A figure standing still without its shadow, as large as fits a box of this size around the origin.
Ref<Clip> stillFigure(std::string_view rig, const Look& look, double width, double height,
                      const std::string& pose = "stand", int frame = 1);

}  // namespace vm
