#include "render/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_pen.h"
#include "render/pixels.h"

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

double pixelCount(const Rect& bounds, Point scale) {
    return std::abs(bounds.width * scale.x * bounds.height * scale.y);
}

double stepAbove(double scale) {
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

std::size_t bytesOf(const Raster& raster) {
    return raster.bitmap.pixels.size() * sizeof(pixels::Pixel);
}

Raster::Run measureRun(const pixels::Pixel* row, int width) {
    Raster::Run run{.end = width};
    while (run.end > 0 && !row[run.end - 1]) --run.end;
    while (run.begin < run.end && !row[run.begin]) ++run.begin;
    run.opaqueBegin = run.opaqueEnd = run.begin;
    for (int x = run.begin; x < run.end; ++x) {
        const int from = x;
        while (x < run.end && row[x] >= 0xff000000) ++x;
        if (x - from > run.opaqueEnd - run.opaqueBegin) {
            run.opaqueBegin = from;
            run.opaqueEnd = x;
        }
    }
    return run;
}

}  // namespace

Point scaleOf(const Matrix& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

RasterCache& rasterCache() {
    static RasterCache cache;
    return cache;
}

void RasterCache::configure(long long windowPixels, Quality quality) {
    windowPixels_ = std::max(windowPixels, 1280LL * 720);
    if (std::exchange(quality_, quality) != quality) dropUnusedSince(frame_ + 1);
}

std::size_t RasterCache::budget() const {
    return windowPixels_ * sizeof(pixels::Pixel) * kWindowsInBudget;
}

RasterPtr RasterCache::use(const std::shared_ptr<Raster>& raster) const {
    raster->lastUsed = frame_;
    return raster;
}

RasterPtr RasterCache::exactly(const Picture& picture, Point scale, bool mayPaint) {
    for (const auto& raster : entries_[picture.id()].rasters) {
        if (std::abs(raster->scale.x - scale.x) + std::abs(raster->scale.y - scale.y) < 1e-7) return use(raster);
    }
    const Rect bounds = picture.bounds();
    const bool fits = pixelCount(bounds, scale) <= windowPixels_ * kWindowsInLargestExact &&
                      std::max(std::abs(bounds.width * scale.x), std::abs(bounds.height * scale.y)) <= kLongestSide;
    return mayPaint && fits ? paint(picture, scale) : nullptr;
}

RasterPtr RasterCache::atLeast(const Picture& picture, Point scale) {
    const Rect bounds = picture.bounds();
    const bool large = pixelCount(bounds, scale) > kSmallPixels * 3;
    if (std::max(scale.x, scale.y) < 1.3 * std::min(scale.x, scale.y)) scale.x = scale.y = std::max(scale.x, scale.y);
    if (!large) scale = scale * kOversampling[static_cast<int>(quality_)];

    // Nothing is painted smaller than a few pixels, nor much larger than the window.
    const auto limited = [&](Point wanted) {
        wanted = {std::clamp(wanted.x, 4 / std::max(bounds.width, 1.0), kLongestSide / std::max(bounds.width, 1.0)),
                  std::clamp(wanted.y, 4 / std::max(bounds.height, 1.0), kLongestSide / std::max(bounds.height, 1.0))};
        const double excess = pixelCount(bounds, wanted) / (windowPixels_ * kWindowsInLargestResampled);
        return excess > 1 ? wanted * (1 / std::sqrt(excess)) : wanted;
    };
    scale = limited(scale);

    // Painting a large picture again would hold up a frame, so one that is somewhat too coarse will do.
    const double least = large ? 0.7 : 0.95;
    const auto serves = [&](double has, double needs) { return has >= needs * least && has <= needs * 1.7; };
    const std::shared_ptr<Raster>* best = nullptr;
    for (const auto& raster : entries_[picture.id()].rasters) {
        if (!serves(raster->scale.x, scale.x) || !serves(raster->scale.y, scale.y)) continue;
        if (!best || std::abs(raster->scale.x - scale.x) < std::abs((*best)->scale.x - scale.x)) best = &raster;
    }
    return best ? use(*best) : paint(picture, limited({stepAbove(scale.x), stepAbove(scale.y)}));
}

RasterPtr RasterCache::paint(const Picture& picture, Point scale) {
    const Matrix scaling = Matrix::scaling(scale.x, scale.y);
    const PixelBox box = pixelsTouching(scaling.apply(picture.bounds()).grown(1));
    const bool supersample = quality_ == Quality::High ? box.area() <= windowPixels_ / 2
                                                       : quality_ == Quality::Medium && box.area() <= kSmallPixels;
    const int samples = supersample ? 2 : 1;
    if (const std::size_t bytes = box.area() * sizeof(pixels::Pixel); bytes_ + bytes > budget()) makeRoom(bytes, 2);
    Bitmap bitmap(box.width() * samples, box.height() * samples);
    guarded([&] {
        CairoPen pen(bitmap, Matrix::scaling(samples, samples) * Matrix::translation(-box.left, -box.top) * scaling);
        picture.paint(pen);
    });

    const auto raster = std::make_shared<Raster>();
    *raster = {.bitmap = supersample ? pixels::halved(bitmap) : std::move(bitmap),
               .scale = scale,
               .left = box.left,
               .top = box.top};
    for (int y = 0; y < box.height(); ++y) raster->runs.push_back(measureRun(raster->bitmap.row(y), box.width()));
    Entry& entry = entries_[picture.id()];
    entry.lifetime = picture.lifetime();
    entry.rasters.push_back(raster);
    bytes_ += bytesOf(*raster);
    ++timesPainted_;
    return use(raster);
}

void RasterCache::endFrame() {
    makeRoom(0, 1);
    ++frame_;
}

void RasterCache::makeRoom(std::size_t bytes, long long youngest) {
    dropUnusedSince(0);
    // Halving the age each time drops the oldest first, without keeping an order.
    for (long long age = 4096; age >= youngest && bytes_ + bytes > budget(); age /= 2)
        dropUnusedSince(frame_ + 1 - age);
}

void RasterCache::dropUnusedSince(long long frame) {
    for (auto at = entries_.begin(); at != entries_.end();) {
        Entry& entry = at->second;
        std::erase_if(entry.rasters, [&](const auto& raster) {
            const bool drop = entry.lifetime.expired() || raster->lastUsed < frame;
            if (drop) bytes_ -= bytesOf(*raster);
            return drop;
        });
        at = entry.rasters.empty() ? entries_.erase(at) : std::next(at);
    }
}

}  // namespace vm
