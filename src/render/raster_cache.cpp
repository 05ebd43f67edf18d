/*
 * Turns pictures into pixels at a wanted scale and keeps the results by picture id, so that later
 * requests can share them. A request first settles a painting under way for the same picture, then
 * looks through the kept rasters, and paints only if none will do. A painting passes through
 * `plan`, `allocate`, a pen and `keep`, either in one go or in slices from the preparing list.
 * Uses are stamped with the frame counter and dropping compares those stamps with it, so
 * `endFrame` must close each frame.
 */
#include "render/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <typeinfo>

#include "render/cairo_pen.h"
#include "render/pixels.h"
#include "render/recording_pen.h"
#include "runtime/numbers.h"

namespace vm {
namespace {

constexpr double kStepsPerDoubling = 3;
constexpr double kWindowsInBudget = 5;
constexpr double kWindowsInLargestExact = 3;
constexpr double kWindowsInLargestResampled = 1.3;
constexpr double kLongestSide = 16000;
constexpr double kSmallPixels = 256 * 256;

// Resampling softens, which painting a little too large makes up for. By quality.
constexpr double kOversampling[] = {1.15, 1.35, 1.55};

// Scales are negative along a mirrored axis, hence the absolute value.
double pixelCount(const Rect& bounds, Point scale) {
    return std::abs(bounds.width * scale.x * bounds.height * scale.y);
}

// The tolerance absorbs rounding in scales worked out from matrices. Signs count, so a mirrored
// raster does not match an unmirrored one.
bool sameScale(Point one, Point other) {
    return std::abs(one.x - other.x) + std::abs(one.y - other.y) < 1e-7;
}

// Rounds up to the next third of a doubling, at most about 1.26 times as large: 1.1 becomes 1.26.
double stepAbove(double scale) {
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

// The pixels, and the runs of each row beside them, which for a small picture come to a tenth as much again.
std::size_t bytesOf(const Raster& raster) {
    return sizeof(Raster) + raster.bitmap.pixels.size() * sizeof(pixels::Pixel) +
           raster.runs.capacity() * sizeof(Raster::Run);
}

// Trims the transparent ends, then keeps the longest opaque stretch, the first one on a tie.
// Alphas 0, 128, 255, 255, 0, 255, 0 give columns 1 to 6 with 2 to 4 opaque, ends excluded. An
// empty row gives zeros throughout.
Raster::Run measureRun(const pixels::Pixel* row, int width) {
    Raster::Run run{.end = width};
    while (run.end > 0 && !row[run.end - 1]) --run.end;
    while (run.begin < run.end && !row[run.begin]) ++run.begin;
    run.opaqueBegin = run.opaqueEnd = run.begin;
    for (int x = run.begin; x < run.end; ++x) {
        const int from = x;
        while (x < run.end && row[x] >= 0xff000000) ++x;
        // When this is reached `x` stands on a pixel that is not opaque, or at the end, so the
        // loop's own step passes over it.
        if (x - from > run.opaqueEnd - run.opaqueBegin) {
            run.opaqueBegin = from;
            run.opaqueEnd = x;
        }
    }
    return run;
}

}  // namespace

// The lengths of the two transformed unit axes: a = 3 and b = 4 give 5. Turning does not change
// them, and mirroring does not show, since neither root is negative.
Point scaleOf(const Matrix& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

// Built on the first call. The cache takes no lock of its own, so its calls belong on one thread
// at a time.
RasterCache& rasterCache() {
    static RasterCache cache;
    return cache;
}

void RasterCache::configure(long long windowPixels, Quality quality) {
    windowPixels_ = std::max(windowPixels, 1280LL * 720);
    // Quality decides the sampling, so older pixels no longer fit. No stamp reaches `frame_ + 1`,
    // so every raster goes, held ones included, though held entries keep their mark.
    if (std::exchange(quality_, quality) != quality) {
        dropPreparing();
        dropUnusedSince(frame_ + 1, false);
    }
}

// For a window of 1280 by 720 this is 921600 * 4 * 5, or 18432000 bytes.
std::size_t RasterCache::budget() const {
    return windowPixels_ * sizeof(pixels::Pixel) * kWindowsInBudget;
}

// The returned pointer shares ownership, so a caller's pixels outlive their removal from the
// cache, though they are no longer counted then.
RasterPtr RasterCache::use(const std::shared_ptr<Raster>& raster) const {
    raster->lastUsed = frame_;
    return raster;
}

RasterPtr RasterCache::exactly(const Picture& picture, Point scale, bool mayPaint) {
    // Has to come before the search, which then finds the raster if it was just completed at this
    // scale.
    finishPreparing(picture, scale);
    // The lookup adds an empty entry for an unknown picture. It has no lifetime yet, so the next
    // cleaning removes it if nothing is painted.
    for (const auto& raster : entries_[picture.id()].rasters) {
        if (sameScale(raster->scale, scale)) return use(raster);
    }
    return mayPaint && fitsExactly(picture, scale) ? paint(picture, scale) : nullptr;
}

// Area and side are both tested, as a long thin picture of 20000 by 10 pixels has a small area but
// too long a side.
bool RasterCache::fitsExactly(const Picture& picture, Point scale) const {
    const Rect bounds = picture.bounds();
    return pixelCount(bounds, scale) <= windowPixels_ * kWindowsInLargestExact &&
           std::max(std::abs(bounds.width * scale.x), std::abs(bounds.height * scale.y)) <= kLongestSide;
}

RasterPtr RasterCache::atLeast(const Picture& picture, Point scale) {
    // Without a scale, a painting under way is dropped rather than completed.
    finishPreparing(picture, std::nullopt);
    const Rect bounds = picture.bounds();
    const bool large = pixelCount(bounds, scale) > kSmallPixels * 3;
    // Nearly even scales become even, so a slight stretch needs no raster of its own: 1 and 1.2
    // become 1.2 twice, while 1 and 1.5 stay apart.
    if (std::max(scale.x, scale.y) < 1.3 * std::min(scale.x, scale.y)) scale.x = scale.y = std::max(scale.x, scale.y);
    if (!large) scale = scale * kOversampling[static_cast<int>(quality_)];

    // Nothing is painted smaller than a few pixels, nor much larger than the window.
    const auto limited = [&](Point wanted) {
        // A width of 200 allows scales from 0.02 to 80. Taking at least 1 as the side avoids
        // dividing by zero for an empty picture.
        wanted = {std::clamp(wanted.x, 4 / std::max(bounds.width, 1.0), kLongestSide / std::max(bounds.width, 1.0)),
                  std::clamp(wanted.y, 4 / std::max(bounds.height, 1.0), kLongestSide / std::max(bounds.height, 1.0))};
        const double excess = pixelCount(bounds, wanted) / (windowPixels_ * kWindowsInLargestResampled);
        // The excess is one of area, so each side shrinks by its root: four times too many pixels
        // halve both scales.
        return excess > 1 ? wanted * (1 / std::sqrt(excess)) : wanted;
    };
    // Limited before the search, or a raster painted at the limit would look too coarse for the
    // wish and be painted again on every request.
    scale = limited(scale);

    // Painting a large picture again would hold up a frame, so one that is somewhat too coarse will do.
    const double least = large ? 0.7 : 0.95;
    // A small picture wanted at 1.1 is painted at 1.26, which then serves needs from about 0.74 to
    // 1.33.
    const auto serves = [&](double has, double needs) { return has >= needs * least && has <= needs * 1.7; };
    const std::shared_ptr<Raster>* best = nullptr;
    for (const auto& raster : entries_[picture.id()].rasters) {
        if (!serves(raster->scale.x, scale.x) || !serves(raster->scale.y, scale.y)) continue;
        if (!best || std::abs(raster->scale.x - scale.x) < std::abs((*best)->scale.x - scale.x)) best = &raster;
    }
    // Stepping up can pass the limits again, so they are applied a second time.
    return best ? use(*best) : paint(picture, limited({stepAbove(scale.x), stepAbove(scale.y)}));
}

RasterPtr RasterCache::paint(const Picture& picture, Point scale) {
    Canvas canvas = startPainting(picture, scale);
    guarded([&] {
        // The pen lives only inside this block, so it is gone before `keep` moves the bitmap it
        // draws into.
        CairoPen pen(canvas.bitmap, toCanvas(canvas));
        picture.paint(pen);
    });
    return keep(picture, canvas);
}

RasterCache::Canvas RasterCache::startPainting(const Picture& picture, Point scale) {
    Canvas canvas = plan(picture, scale);
    allocate(canvas);
    return canvas;
}

RasterCache::Canvas RasterCache::plan(const Picture& picture, Point scale) const {
    const PixelBox box = pixelsTouching(Matrix::scaling(scale.x, scale.y).apply(picture.bounds()).grown(1));
    // Two samples a side take four times the memory, so High uses them up to half a window of
    // pixels, Medium up to 65536, and Low not at all.
    const bool supersample = quality_ == Quality::High ? box.area() <= windowPixels_ / 2
                                                       : quality_ == Quality::Medium && box.area() <= kSmallPixels;
    return {.id = picture.id(), .scale = scale, .box = box, .samples = supersample ? 2 : 1};
}

void RasterCache::allocate(Canvas& canvas) {
    const std::size_t bytes = canvas.box.area() * sizeof(pixels::Pixel);
    // Room is made before the memory is taken. The 2 spares what this frame and the last one used.
    if (this->bytes() + bytes > budget()) makeRoom(bytes, 2);
    canvas.bitmap = Bitmap(canvas.box.width() * canvas.samples, canvas.box.height() * canvas.samples);
}

// Applied from right to left: at scale 2, with the box starting at -1 and two samples, x = 10 goes
// to 20, then 21, then 42.
Matrix RasterCache::toCanvas(const Canvas& canvas) const {
    return Matrix::scaling(canvas.samples, canvas.samples) * Matrix::translation(-canvas.box.left, -canvas.box.top) *
           Matrix::scaling(canvas.scale.x, canvas.scale.y);
}

RasterPtr RasterCache::keep(const Picture& picture, Canvas& canvas) {
    // Released first, since it draws into the bitmap that is read and moved next.
    canvas.pen.reset();
    const auto raster = std::make_shared<Raster>();
    *raster = {.bitmap = canvas.samples > 1 ? pixels::halved(canvas.bitmap) : std::move(canvas.bitmap),
               .scale = canvas.scale,
               .left = canvas.box.left,
               .top = canvas.box.top};
    raster->runs.reserve(raster->bitmap.height);
    for (int y = 0; y < raster->bitmap.height; ++y)
        raster->runs.push_back(measureRun(raster->bitmap.row(y), raster->bitmap.width));
    // Looked up only now, because making room or a nested request during the painting may have
    // changed the map.
    Entry& entry = entries_[picture.id()];
    entry.lifetime = picture.lifetime();
    entry.rasters.push_back(raster);
    // Dropping subtracts the same figure later, so a raster's bitmap and runs must not change size
    // once kept.
    bytes_ += bytesOf(*raster);
    ++timesPainted_;
    return use(raster);
}

void RasterCache::prepare(const PicturePtr& picture, const Picture& like, double factor) {
    const auto shown = entries_.find(like.id());
    if (!picture || shown == entries_.end() || shown->second.rasters.empty()) return;
    const Point scale =
        (*std::ranges::max_element(shown->second.rasters, {}, [](const auto& raster) { return raster->lastUsed; }))
            ->scale *
        factor;
    // One painting per picture is queued at most, even if the second request is for another scale.
    if (!fitsExactly(*picture, scale) || std::ranges::count(preparing_, picture->id(), &Canvas::id) > 0) return;
    if (const auto kept = entries_.find(picture->id()); kept != entries_.end()) {
        if (std::ranges::any_of(kept->second.rasters,
                                [&](const auto& raster) { return sameScale(raster->scale, scale); }))
            return;
    }
    // Only a weak pointer is queued, so waiting here does not keep a picture alive.
    preparing_.push_back({.picture = picture, .id = picture->id(), .scale = scale});
}

void RasterCache::hold(const PicturePtr& picture) {
    if (!picture) return;
    Entry& entry = entries_[picture->id()];
    // Without a lifetime a new entry would count as gone, and the next cleaning would forget the
    // hold.
    entry.lifetime = picture->lifetime();
    entry.held = true;
}

void RasterCache::paintAhead(std::chrono::microseconds allowance) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + allowance;
    const auto enough = [&] { return Clock::now() >= deadline; };
    // The clock counts only after the first round, so even an allowance of zero makes progress.
    for (bool begun = false; !preparing_.empty() && !(begun && enough()); begun = true) {
        // Taken out while it paints, since what it stamps may ask the cache for more.
        Canvas canvas = std::move(preparing_.front());
        preparing_.erase(preparing_.begin());
        // Its bytes leave the count while it is out of the list and return below if it is
        // unfinished. One not yet begun has no pixels and subtracts nothing.
        bytesWhilePreparing_ -= canvas.bitmap.pixels.size() * sizeof(pixels::Pixel);
        const PicturePtr picture = canvas.picture.lock();
        if (!picture) continue;
        if (!canvas.recording && !startPreparing(*picture, canvas)) {
            // A picture that cannot be recorded is painted whole, whatever the allowance.
            paint(*picture, canvas.scale);
            continue;
        }
        guarded([&] { canvas.recording->replay(*canvas.pen, enough); });
        if (canvas.recording->done()) {
            keep(*picture, canvas);
        } else {
            bytesWhilePreparing_ += canvas.bitmap.pixels.size() * sizeof(pixels::Pixel);
            // Back to the front, so that one picture is completed before the next begins.
            preparing_.insert(preparing_.begin(), std::move(canvas));
        }
    }
}

// Takes down the steps of a picture, to be taken a few at a time by a pen that keeps its state between them. False if
// it cannot be painted that way.
bool RasterCache::startPreparing(const Picture& picture, Canvas& canvas) {
    Canvas started = plan(picture, canvas.scale);
    RecordingPen recorder(toCanvas(started));
    bool recorded = true;
    guarded([&] {
        try {
            picture.paint(recorder);
        } catch (const RecordingPen::Refused&) {
            recorded = false;
        } catch (const std::bad_cast&) {
            recorded = false;  // it paints with the real pen's own library
        }
    });
    if (!recorded) return false;
    // Allocated only after the recording succeeded, so a refusal costs no bitmap.
    allocate(started);
    started.picture = canvas.picture;
    started.recording = std::make_unique<Recording>(recorder.take());
    started.pen = std::make_unique<CairoPen>(started.bitmap, toCanvas(started));
    // `canvas` is replaced only on success; after a refusal the caller still needs its scale.
    canvas = std::move(started);
    return true;
}

void RasterCache::finishPreparing(const Picture& picture, std::optional<Point> scale) {
    const auto found = std::ranges::find(preparing_, picture.id(), &Canvas::id);
    if (found == preparing_.end()) return;
    Canvas canvas = std::move(*found);
    // Out of the list before replaying, so nested requests do not find it. One with no steps
    // recorded is simply dropped, and the caller paints it if needed.
    preparing_.erase(found);
    bytesWhilePreparing_ -= canvas.bitmap.pixels.size() * sizeof(pixels::Pixel);
    if (!canvas.recording || !scale || !sameScale(canvas.scale, *scale)) return;
    guarded([&] { canvas.recording->replay(*canvas.pen, [] { return false; }); });
    keep(picture, canvas);
}

void RasterCache::dropPreparing() {
    preparing_.clear();
    bytesWhilePreparing_ = 0;
}

void RasterCache::endFrame() {
    // Runs before the counter moves on, so that an age of 1 still spares what this frame used.
    makeRoom(0, 1);
    ++frame_;
}

void RasterCache::makeRoom(std::size_t bytes, long long youngest) {
    // Stamps are never below 0, so this pass removes only the rasters of pictures that are gone,
    // and empty entries not held.
    dropUnusedSince(0);
    // Halving the age each time drops the oldest first, without keeping an order.
    for (long long age = 4096; age >= youngest && this->bytes() + bytes > budget(); age /= 2)
        dropUnusedSince(frame_ + 1 - age);
}

void RasterCache::dropUnusedSince(long long frame, bool sparingHeld) {
    for (auto at = entries_.begin(); at != entries_.end();) {
        Entry& entry = at->second;
        const bool gone = entry.lifetime.expired();
        const Raster* spared = nullptr;
        if (entry.held && sparingHeld && !gone && !entry.rasters.empty())
            spared =
                std::ranges::max_element(entry.rasters, {}, [](const auto& raster) { return raster->lastUsed; })->get();
        std::erase_if(entry.rasters, [&](const auto& raster) {
            const bool drop = gone || (raster->lastUsed < frame && raster.get() != spared);
            // The predicate runs once for each raster, so its bytes are subtracted once.
            if (drop) bytes_ -= bytesOf(*raster);
            return drop;
        });
        // A held entry stays even without rasters, so the mark lasts as long as the picture.
        at = entry.rasters.empty() && (gone || !entry.held) ? entries_.erase(at) : std::next(at);
    }
}

}  // namespace vm
