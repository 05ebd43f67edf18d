#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/bitmap.h"
#include "runtime/picture.h"
#include "runtime/stage.h"

namespace vm {

class CairoPen;
class Recording;

// How many pixels a unit along each of a picture's own axes becomes.
Point scaleOf(const Matrix& toPixels);

// A picture's pixels at one scale, with an empty border.
struct Raster {
    // The columns of a row that hold anything, and the longest stretch of them that is opaque.
    struct Run {
        int begin = 0, opaqueBegin = 0, opaqueEnd = 0, end = 0;
    };

    Bitmap bitmap;
    std::vector<Run> runs;
    Point scale;            // negative along an axis that is mirrored
    int left = 0, top = 0;  // where the first pixel lies from the picture's origin
    long long lastUsed = 0;

    // From the bitmap's pixels to the picture's coordinates.
    Matrix toPicture() const { return Matrix::scaling(1 / scale.x, 1 / scale.y) * Matrix::translation(left, top); }
};

using RasterPtr = std::shared_ptr<const Raster>;

// Paints pictures on demand and keeps their pixels, within a budget: what has gone unused the longest goes first.
class RasterCache {
public:
    // The budget and the largest raster follow the window's size. A new quality empties the cache.
    void configure(long long windowPixels, Quality quality);

    // Pixels at just this scale; null if they would be too many, or if they are not there and `paint` is false.
    RasterPtr exactly(const Picture& picture, Point scale, bool paint);

    // Pixels fit to be resampled to this scale. Scales come in steps, so a growing figure is seldom painted again.
    RasterPtr atLeast(const Picture& picture, Point scale);

    // Paints a picture before it is first shown, at the scale at which `like` was shown last (if it has been) times
    // `factor`, a part in each frame, so that a large one does not stall the frame that shows it. Asking for it at that
    // scale before it is done paints the rest at once; asking at another drops it. It is dropped too if it goes first.
    void prepare(const PicturePtr& picture, const Picture& like, double factor = 1);

    // Keeps the pixels at which this picture was last shown, however long it goes unshown, for as long as it lives: for
    // small pictures that are dear to paint and come back again and again, such as the party's faces.
    void hold(const PicturePtr& picture);

    // Takes the next steps of what is being prepared, stopping at the first chance after this long.
    void paintAhead(std::chrono::microseconds allowance);

    // Drops the pixels of pictures that are gone, and whatever else is over budget and was not used in this frame. A
    // new painting first makes room in the same way, sparing what the last frame showed, so that the cache does not
    // hold the screen that is going as well as the one that replaces it.
    void endFrame();

    // What is kept, and what is being prepared.
    std::size_t bytes() const { return bytes_ + bytesWhilePreparing_; }
    std::size_t budget() const;
    long long timesPainted() const { return timesPainted_; }

private:
    struct Entry {
        std::weak_ptr<void> lifetime;
        std::vector<std::shared_ptr<Raster>> rasters;
        bool held = false;
    };

    // A painting under way: its pixels so far, at `samples` to the pixel, and the pen and steps still to take. A
    // direct painting has neither.
    struct Canvas {
        std::weak_ptr<const Picture> picture;
        std::uint64_t id = 0;
        Point scale;
        PixelBox box;
        int samples = 1;
        Bitmap bitmap;
        std::unique_ptr<CairoPen> pen;
        std::unique_ptr<Recording> recording;
    };

    bool fitsExactly(const Picture& picture, Point scale) const;
    RasterPtr paint(const Picture& picture, Point scale);
    Canvas startPainting(const Picture& picture, Point scale);
    Canvas plan(const Picture& picture, Point scale) const;
    void allocate(Canvas& canvas);
    Matrix toCanvas(const Canvas& canvas) const;
    RasterPtr keep(const Picture& picture, Canvas& canvas);
    bool startPreparing(const Picture& picture, Canvas& canvas);
    // Paints the rest of what is being prepared of this picture and keeps it, if it is at this scale; else drops it.
    void finishPreparing(const Picture& picture, std::optional<Point> scale);
    void dropPreparing();
    RasterPtr use(const std::shared_ptr<Raster>& raster) const;
    // Drops what is gone, and then the longest unused, until this much more would keep to the budget. What has been
    // shown in the youngest frames stays: the last, or, in the middle of a frame, the last but one too.
    void makeRoom(std::size_t bytes, long long youngest);
    // Spares the last pixels of each held picture unless `sparingHeld` is false.
    void dropUnusedSince(long long frame, bool sparingHeld = true);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Canvas> preparing_;
    std::size_t bytes_ = 0;
    std::size_t bytesWhilePreparing_ = 0;
    long long windowPixels_ = 1280 * 720;
    long long frame_ = 0;
    long long timesPainted_ = 0;
    Quality quality_ = Quality::Low;
};

RasterCache& rasterCache();

}  // namespace vm
