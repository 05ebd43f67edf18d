/*
 * Wraps an SVG source as a picture that asks for its text only when it is measured or painted.
 * Painting first settles the bounds, then draws straight to the pen, or by way of a bitmap if the
 * pen is turned, mirrored or skewed. Both paths end in one routine, which reuses a parsed handle
 * while a short queue shared by all these pictures still holds it.
 */
#include "art/svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <deque>

#include "render/cairo_pen.h"
#include "render/pixels.h"
#include "render/raster_cache.h"
#include "runtime/content.h"

namespace vm {
namespace {

using Handle = std::shared_ptr<RsvgHandle>;

// A parsed drawing is many times larger than its text, so only the last few are kept.
constexpr std::size_t kParsedDrawingsKept = 24;

class SvgPicture : public Picture {
public:
    // The frame wins over the ink; with neither, the bounds stay unset until first asked for.
    SvgPicture(std::string file, SvgSource source, std::optional<Rect> frame, std::optional<Rect> ink)
        : file_(std::move(file)),
          source_(std::move(source)),
          framed_(frame.has_value()),
          bounds_(frame ? frame : ink) {}

    Rect bounds() const override {
        if (!bounds_) {
            bounds_ = Rect{};  // a broken drawing complains once, and is empty from then on
            bounds_ = measure();
        }
        return *bounds_;
    }

    void paint(Pen& anyPen) const override {
        // This call also fills `bounds_`, which `paintUpright` dereferences unchecked.
        if (bounds().empty()) return;
        CairoPen& pen = CairoPen::of(anyPen);
        const Matrix m = pen.toPixels();
        if (m.a > 0 && m.d > 0 && m.b == 0 && m.c == 0) return paintUpright(pen);

        // The library loses translucent and clipped groups when it draws turned or mirrored.
        const Point scale = scaleOf(m);
        const Matrix scaling = Matrix::scaling(scale.x, scale.y);
        const PixelBox box = pixelsTouching(scaling.apply(bounds()));
        // Scaling comes first, then the shift: at scale 2, bounds from (10, 5) sized 20 by 10
        // become a 40 by 20 layer, with (10, 5) at its corner.
        const Matrix toLayer = Matrix::translation(-box.left, -box.top) * scaling;
        Bitmap layer(box.width(), box.height());
        CairoPen layerPen(layer, toLayer);
        paintUpright(layerPen);
        pen.drawBitmap(layer, toLayer.inverted());
    }

private:
    Handle parse(const Rect& viewBox) const {
        const std::string xml = source_(viewBox);
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
        if (handle) return {handle, g_object_unref};
        // The message belongs to the error, so it is copied before that is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw ContentError(file_, 0, message);
    }

    Rect measure() const {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{}, outline{};
        // A unit view box in a unit viewport keeps the scale at 1, so the ink comes out in the
        // file's coordinates.
        rsvg_handle_get_geometry_for_layer(parse({0, 0, 1, 1}).get(), nullptr, &viewport, &ink, &outline, nullptr);
        return {ink.x, ink.y, ink.width, ink.height};
    }

    void paintUpright(CairoPen& pen) const {
        Handle handle = parsed_.lock();
        if (!handle) {
            static std::deque<Handle> recent;
            parsed_ = handle = recent.emplace_back(parse(*bounds_));
            // The oldest parsed goes first, however lately it was used; `handle` keeps the current
            // one alive.
            if (recent.size() > kParsedDrawingsKept) recent.pop_front();
        }
        pen.save();
        if (framed_) {
            // Out to whole pixels, so that a backdrop leaves no pale seam at the window's edge.
            const Matrix m = pen.toPixels();
            const PixelBox box = pixelsTouching(m.apply(*bounds_));
            pen.rect(m.inverted().apply(Rect{1.0 * box.left, 1.0 * box.top, 1.0 * box.width(), 1.0 * box.height()}))
                .clip();
        }
        // The view box's corner lands on the viewport's origin, so bounds starting at (30, 40)
        // need this shift to land there.
        pen.transform(Matrix::translation(bounds_->x, bounds_->y));
        cairo_new_path(pen.cairo());
        const RsvgRectangle viewport{0, 0, bounds_->width, bounds_->height};
        rsvg_handle_render_document(handle.get(), pen.cairo(), &viewport, nullptr);
        pen.restore();
    }

    std::string file_;
    SvgSource source_;
    bool framed_;
    mutable std::optional<Rect> bounds_;
    mutable std::weak_ptr<RsvgHandle> parsed_;
};

}  // namespace

PicturePtr svgPicture(std::string file, SvgSource source, std::optional<Rect> frame, std::optional<Rect> ink) {
    return std::make_shared<SvgPicture>(std::move(file), std::move(source), frame, ink);
}

}  // namespace vm
