#pragma once

#include <cairo.h>

#include <memory>

#include "render/bitmap.h"
#include "render/raster_cache.h"
#include "runtime/pen.h"

namespace vm {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// A view of the bitmap's own pixels; the bitmap must outlive it.
Surface surfaceOver(const Bitmap& bitmap);

// The one real pen: it draws into a bitmap.
class CairoPen : public Pen {
public:
    CairoPen(Bitmap& target, const Matrix& toPixels);
    CairoPen(const CairoPen&) = delete;
    ~CairoPen() override;

    // For pictures that a library paints: drawings and text.
    static CairoPen& of(Pen& pen) { return dynamic_cast<CairoPen&>(pen); }
    cairo_t* cairo() const { return cairo_; }

    // From the coordinates drawn in now to the target's pixels.
    Matrix toPixels() const;

    // The pixels that `stamp` draws for a picture, and what takes them to the coordinates drawn in now; nothing if the
    // transform flattens it.
    struct Stamp {
        RasterPtr raster;
        Matrix placement;
    };
    std::optional<Stamp> stampPixels(const Picture& picture, const Matrix& matrix) const;

    // Draws pixels that `placement` takes to the coordinates drawn in now.
    void drawBitmap(const Bitmap& bitmap, const Matrix& placement, double alpha = 1);

    Pen& moveTo(Point to) override;
    Pen& lineTo(Point to) override;
    Pen& curveTo(Point control1, Point control2, Point to) override;
    Pen& quadTo(Point control, Point to) override;
    Pen& arc(Point center, double radius, double fromDegrees, double toDegrees) override;
    Pen& close() override;
    Pen& fill(const Paint& paint) override;
    Pen& fillEvenOdd(const Paint& paint) override;
    Pen& stroke(const Paint& paint, double width) override;
    Pen& erase() override;
    Pen& clip() override;
    Pen& save() override;
    Pen& restore() override;
    Pen& transform(const Matrix& matrix) override;
    Pen& draw(const Picture& picture, const Matrix& matrix, double alpha, const ColorTransform& color) override;
    Pen& draw(const DrawItem& item) override;
    Pen& drawRim(const Picture& picture, double width) override;
    Pen& stamp(const Picture& picture, const Matrix& matrix, double alpha) override;

private:
    cairo_t* path();
    void use(const Paint& paint);
    void drawAsLayer(const Picture& picture, const Matrix& matrix, double alpha, const ColorTransform& color);
    Bitmap paintLayer(const Picture& picture, const Matrix& matrix, const PixelBox& box) const;
    PixelBox pixelsUnder(const Rect& box) const;
    void paintAtPixel(const Bitmap& layer, const PixelBox& box, double alpha);

    Surface surface_;
    cairo_t* cairo_;
    PixelBox targetBox_;
    bool pathUsed_ = true;
};

}  // namespace vm
