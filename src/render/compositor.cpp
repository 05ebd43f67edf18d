/*
 * Draws a frame in two phases. Items of the list are first resolved into screen sprites, with
 * raster, pixel box and colour settled; then the tiles where those sprites differ from the last
 * frame's are painted, starting at the topmost sprite that hides the area. Sprites, backdrop,
 * scale requests and outlines are kept from one draw to the next, so each result builds on the
 * call before. Rasters are asked for while resolving, on the calling thread, before any band
 * starts to paint.
 */
#include "render/compositor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "render/band_workers.h"
#include "render/damage.h"

namespace vm {
namespace {

// How long a frame may spend on what is being painted ahead of its showing.
constexpr std::chrono::milliseconds kPaintingAhead{20};

// A change of this many pixels or more is drawn in bands on a few threads, and in more bands than threads, since some
// rows cost far more than others. A smaller one is not worth waking them for.
constexpr long long kLeastPixelsToShare = 100'000;
constexpr int kMostThreads = 6, kBandsPerThread = 4;

// The box must not be empty and must lie inside the frame: its last row and column are taken as
// bottom - 1 and right - 1, and nothing is clipped here.
void outline(Bitmap& frame, const PixelBox& box) {
    constexpr pixels::Pixel kRed = 0xffff2020;
    for (const int y : {box.top, box.bottom - 1}) std::fill_n(frame.row(y) + box.left, box.width(), kRed);
    for (int y = box.top; y < box.bottom; ++y) frame.row(y)[box.left] = frame.row(y)[box.right - 1] = kRed;
}

// Mirrored and unevenly scaled pictures still count as unturned, since a and d are not looked at.
// The small allowance absorbs the rounding noise that multiplying matrices leaves in b and c.
bool unturned(const Matrix& m) {
    return std::abs(m.b) + std::abs(m.c) < 1e-9;
}

}  // namespace

// The smaller ratio lets the whole view fit: a 550 by 400 view at the origin, in an 1100 by 900
// bitmap, gets min(2, 2.25) = 2 and moves down by 450 - 200 * 2 = 50.
Matrix fitView(const Rect& view, int width, int height) {
    const double scale = std::min(width / view.width, height / view.height);
    return {scale,
            0,
            0,
            scale,
            std::round(width / 2.0 - view.center().x * scale),
            std::round(height / 2.0 - view.center().y * scale)};
}

// Defined here, where BandWorkers is a complete type: the header only declares it, and a
// unique_ptr cannot destroy an incomplete type.
Compositor::Compositor() = default;
Compositor::~Compositor() = default;

std::vector<PixelBox> Compositor::drawStage(int width, int height) {
    return draw(stage().render(), {.width = width,
                                   .height = height,
                                   .view = stage().visibleArea(),
                                   .quality = stage().quality,
                                   .outlineChanges = stage().showRedrawRegions});
}

std::vector<PixelBox> Compositor::draw(const DrawList& list, const Target& target) {
    const PixelBox whole{0, 0, target.width, target.height};
    Damage damage(whole);
    const pixels::Pixel backdrop = pixels::fromColor(target.backdrop);
    // The exchange stands first so that the new backdrop is stored even when the size has changed
    // too. A new bitmap holds nothing of the last frame, so all of it is damaged, whatever the
    // sprites say.
    if (std::exchange(backdrop_, backdrop) != backdrop || frame_.box() != whole) {
        frame_ = Bitmap(target.width, target.height);
        damage.add(whole);
    }

    rasterCache().configure(whole.area(), target.quality);
    const Matrix toPixels = fitView(target.view, target.width, target.height);
    const PixelBox view = pixelsNearest(toPixels.apply(target.view)).intersected(whole);
    std::vector<ScreenSprite> sprites;
    sprites.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        guarded([&] {
            if (auto sprite = resolve(item, toPixels, view)) sprites.push_back(std::move(*sprite));
        });
    }
    // These become what holdsItsScale searches during the next draw, hence the sort. Swapping them
    // before the whole list is resolved would compare items with their own frame.
    lastRequests_ = std::exchange(requests_, {});
    std::ranges::sort(lastRequests_);

    damage.addDifference(sprites_, sprites);
    sprites_ = std::move(sprites);
    // Taken before the last outlines are added, so that new outlines mark only real changes. The
    // old outlines count as damage because painting their boxes again is what wipes the red lines
    // away.
    const auto toOutline = target.outlineChanges ? damage.boxes() : std::vector<PixelBox>();
    for (const PixelBox& box : std::exchange(outlined_, toOutline)) damage.add(box);
    const std::vector<PixelBox> changed = damage.boxes();
    redraw(changed);
    for (const PixelBox& box : outlined_) outline(frame_, box);
    if (!changed.empty()) rasterCache().endFrame();
    rasterCache().paintAhead(kPaintingAhead);
    return changed;
}

std::optional<ScreenSprite> Compositor::resolve(const DrawItem& item, const Matrix& toPixels, const PixelBox& view) {
    const DrawState& state = item.state;
    const PixelBox room = state.clipBox ? pixelsNearest(toPixels.apply(*state.clipBox)).intersected(view) : view;
    // Tested on the item's bounds alone, so that nothing out of sight costs a raster.
    if (pixelsTouching(toPixels.apply(item.bounds())).intersected(room).empty()) return {};

    ScreenSprite sprite{.image = place(*item.picture, toPixels * state.matrix, state.smooth),
                        .opacity = std::clamp(roundToInt(state.alpha * pixels::kOpaque), 0, pixels::kOpaque),
                        .color = state.color,
                        .blend = state.blend};
    sprite.box = sprite.image.box.intersected(room);
    if (state.mask) {
        sprite.mask = place(*state.mask, toPixels * state.maskMatrix, state.smooth);
        sprite.box = sprite.box.intersected(sprite.mask->box);
    }
    if (!sprite.image.raster) {
        // A plain box takes its colour change and opacity once, not for every pixel.
        pixels::Pixel changed = 0;
        // The exchanges reset the sprite's colour change and opacity, which would otherwise be
        // applied a second time when it is drawn. Blending onto an empty pixel just scales the
        // colour by the opacity.
        pixels::recolor({&sprite.image.solid, 1}, &sprite.image.solid, std::exchange(sprite.color, {}));
        pixels::blend({&changed, 1}, &sprite.image.solid, std::exchange(sprite.opacity, pixels::kOpaque),
                      Blend::Normal);
        sprite.image.solid = changed;
    }
    return sprite;
}

// Tries the cheapest form first: a flat colour with no raster, then a raster of exactly this scale
// set on whole pixels, then a raster of sufficient scale to be resampled. Turned and smoothed
// pictures skip the second form, and so does one for which the cache returns null.
Placed Compositor::place(const Picture& picture, const Matrix& m, bool smooth) {
    if (const auto color = picture.solidColor(); color && unturned(m)) {
        return {.solid = pixels::fromColor(*color), .box = pixelsNearest(m.apply(picture.bounds()))};
    }
    if (!smooth && unturned(m)) {
        requests_.push_back({picture.id(), m.a, m.d});
        if (const RasterPtr raster = rasterCache().exactly(picture, {m.a, m.d}, holdsItsScale(requests_.back()))) {
            // With tx at 10.4 and a raster that starts at -3, left is 10 - 3 = 7. Rounding the
            // position lets one raster serve wherever between pixels the picture falls.
            const int left = roundToInt(m.tx) + raster->left, top = roundToInt(m.ty) + raster->top;
            return {.raster = raster,
                    .toRaster = Matrix::translation(-left, -top),
                    .box = {left, top, left + raster->bitmap.width, top + raster->bitmap.height}};
        }
    }
    const RasterPtr raster = rasterCache().atLeast(picture, scaleOf(m));
    // Leads from the raster through the picture to the screen. Drawing needs the inverse, which
    // tells where in the raster a screen pixel is read.
    const Matrix fromRaster = m * raster->toPicture();
    const Rect all{0, 0, static_cast<double>(raster->bitmap.width), static_cast<double>(raster->bitmap.height)};
    return {.raster = raster,
            .resampled = true,
            .toRaster = fromRaster.inverted(),
            .box = pixelsTouching(fromRaster.apply(all))};
}

// A picture that is growing or shrinking is resampled until it comes to rest, not painted anew for every frame.
bool Compositor::holdsItsScale(const Request& request) const {
    // A picture absent from the last frame counts as at rest. One that goes from scale 1 to 1.1
    // does not, until a second frame asks for 1.1 again.
    const auto earlier = std::ranges::equal_range(lastRequests_, request.picture, {}, &Request::picture);
    return earlier.empty() || std::ranges::binary_search(earlier, request);
}

// Every row comes out as it would if its area were drawn whole, so the bands change no pixel.
void Compositor::redraw(const std::vector<PixelBox>& areas) {
    long long pixels = 0;
    int top = frame_.height, bottom = 0;
    for (const PixelBox& area : areas) {
        pixels += area.area();
        top = std::min(top, area.top);
        bottom = std::max(bottom, area.bottom);
    }
    if (pixels < kLeastPixelsToShare) {
        for (const PixelBox& area : areas) redraw(area);
        return;
    }
    if (!workers_) {
        // hardware_concurrency may return 0 when the count is unknown, and the clamp makes that 1.
        // Eight cores give 6 threads, so BandWorkers is asked for 5.
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
        workers_ = std::make_unique<BandWorkers>(threads - 1);
    }
    const int bands = workers_->threads() * kBandsPerThread;
    workers_->run(bands, [&](int band) {
        // Each band ends where the next begins, as both compute the same quotient: 100 rows in 24
        // bands start with 0 to 4 and 4 to 8, and the sixth takes 20 to 25. The areas do not
        // overlap either, so no two bands write the same pixel.
        const int from = top + (bottom - top) * band / bands, to = top + (bottom - top) * (band + 1) / bands;
        for (PixelBox part : areas) {
            part.top = std::max(part.top, from);
            part.bottom = std::min(part.bottom, to);
            if (!part.empty()) redraw(part);
        }
    });
}

void Compositor::redraw(const PixelBox& area) {
    // Walks down from the top and stops just above the highest sprite that hides the whole area,
    // since nothing beneath that one can show. Reaching begin() means there is none, and the
    // backdrop must be laid first.
    auto first = sprites_.end();
    while (first != sprites_.begin() && !std::prev(first)->hides(area)) --first;
    if (first != sprites_.begin()) {
        --first;
    } else {
        for (int y = area.top; y < area.bottom; ++y) std::fill_n(frame_.row(y) + area.left, area.width(), backdrop_);
    }
    std::for_each(first, sprites_.end(), [&](const ScreenSprite& sprite) { sprite.draw(frame_, area); });
}

}  // namespace vm
