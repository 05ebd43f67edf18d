#pragma once

#include <memory>
#include <vector>

#include "render/sprite.h"
#include "runtime/draw_list.h"

namespace vm {

// The transform that shows `view` as large as it can in the middle of a bitmap of this size.
Matrix fitView(const Rect& view, int width, int height);

// Turns draw lists into pixels, redrawing only where a list differs from the one before.
class BandWorkers;

class Compositor {
public:
    Compositor();
    ~Compositor();

    struct Target {
        int width = 0;
        int height = 0;
        Rect view;  // the part of the list's coordinates to show; nothing is drawn outside it
        Color backdrop = 0x000000;
        Quality quality = Quality::Low;
        bool outlineChanges = false;
    };

    // Returns the boxes of the frame that changed.
    std::vector<PixelBox> draw(const DrawList& list, const Target& target);

    // The same for the stage as it is now.
    std::vector<PixelBox> drawStage(int width, int height);

    const Bitmap& frame() const { return frame_; }

private:
    // A picture that was asked for, unturned, at some scale.
    struct Request {
        std::uint64_t picture;
        double scaleX, scaleY;

        auto operator<=>(const Request&) const = default;
    };

    std::optional<ScreenSprite> resolve(const DrawItem& item, const Matrix& toPixels, const PixelBox& view);
    Placed place(const Picture& picture, const Matrix& toPixels, bool smooth);
    bool holdsItsScale(const Request& request) const;
    void redraw(const std::vector<PixelBox>& areas);
    void redraw(const PixelBox& area);

    Bitmap frame_;
    pixels::Pixel backdrop_ = 0;
    std::vector<ScreenSprite> sprites_;
    std::vector<Request> requests_, lastRequests_;
    std::vector<PixelBox> outlined_;
    std::unique_ptr<BandWorkers> workers_;
};

}  // namespace vm
