#pragma once

#include "overworld/layout/layout.h"
#include "overworld/objects/map_sprite.h"

namespace vm {

class Maps;

// The last four are only atmosphere, and rest while animated backgrounds are off.
enum class Motion { NONE, BREATHE, BOB, SPIN, FLICKER, PULSE, TWITCH, SWAY, TWINKLE, DRIFT, HOVER };

// A picture that moves about its origin by the clock. It costs nothing until it is drawn.
class Moving : public Clip {
public:
    Moving(PicturePtr shown, Motion kind);

    Motion motion;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    int phase_;
};

// Where scenery stands among the rows: just behind whatever stands on its cell, or on the row its line names.
double sceneryDepth(const Placement& placed);

// A drawing on a map screen that takes no cell. Its line in the layout says how it follows the story; a script may
// drive one that is named "special" and a number.
class Scenery : public MapSprite {
public:
    Scenery(Maps& screen, const Placement& placed);

    // Shows the drawing with the tag "frame" and this number.
    void showFrame(int frame);
    int shownFrame() const { return shownFrame_; }

    // Shows the drawing with one more tag, in place of the last one given.
    void showTag(std::string tag);
    const std::string& shownTag() const { return tag_; }

    // Starts or stops its motion.
    void setMoving(bool moving);

    // Shakes for a while, during which the screen is busy, and then shows its next frame.
    void crumble(int ticks, std::function<void()> then = {});

private:
    void redraw();

    Maps& maps_;
    const Placement& plan_;
    Ref<Moving> art_;
    std::string tag_;
    int shownFrame_ = 1;
};

}  // namespace vm
