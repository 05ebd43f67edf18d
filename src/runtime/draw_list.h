#pragma once

#include <optional>
#include <vector>

#include "runtime/picture.h"

namespace vm {

// Where and how something is drawn: what a clip inherits from those above it.
struct DrawState {
    Matrix matrix;
    ColorTransform color;
    double alpha = 1;
    Blend blend = Blend::Normal;

    // Drawn between whole pixels, so that slow movement does not jitter; otherwise it snaps and stays crisp.
    bool smooth = false;

    // Nothing is drawn outside this box, in the coordinates that `matrix` leads to.
    std::optional<Rect> clipBox;

    // Only what lies under this picture is drawn.
    PicturePtr mask;
    Matrix maskMatrix;

    bool operator==(const DrawState&) const = default;

    // This state with a further transform, opacity and colour change inside it.
    DrawState nested(const Matrix& inner, double innerAlpha = 1, const ColorTransform& innerColor = {}) const;
};

struct DrawItem {
    PicturePtr picture;
    DrawState state;

    bool operator==(const DrawItem&) const = default;

    // The box that it can touch.
    Rect bounds() const;
};

// One frame's pictures, back to front.
struct DrawList {
    std::vector<DrawItem> items;

    // Adds the picture unless it is absent or cannot be seen.
    void add(const PicturePtr& picture, const DrawState& state);
    Rect bounds() const;
};

// All of the list as one picture.
PicturePtr flatten(DrawList list);

// Adds the picture whole outside `box` and at `alpha` times its opacity inside it, `box` being in the coordinates that
// the state's matrix leads to, like a clip box: the part of something that stands before what must be seen is faded,
// and no more of it.
void addFadedWithin(DrawList& list, const PicturePtr& picture, const DrawState& state, const Rect& box, double alpha);

}  // namespace vm
