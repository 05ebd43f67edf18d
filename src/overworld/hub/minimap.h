#pragma once

#include "runtime/clip.h"

namespace vm {

// The chart of the overworld: where the hero has been, where he is, where the story waits, and the player's own pins.
// A long press zooms it. Its page adds one and leaves it alone; it covers `kArea`, and may be scaled.
class Minimap : public Clip {
public:
    static constexpr Rect kArea{11.7, 39.2, 957, 440};

    Minimap();

    // Draws everything anew from the state of the game.
    void update();

    bool zoomed() const { return zoomed_; }

private:
    void addSegments();
    void addStars();
    void addMarker(std::size_t index);
    void placeMarker(Point at);
    void zoom();

    Ref<Clip> chart_;
    Task holding_, zooming_;
    bool zoomed_ = false, onMarker_ = false;
};

}  // namespace vm
