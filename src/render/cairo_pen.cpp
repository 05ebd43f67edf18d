/*
 * Draws paths, pictures, cached stamps and finished bitmaps into a Bitmap through Cairo. Path
 * calls gather an outline; painting and clipping keep it, so several can act on the same one, and
 * the next path call that adds to it starts afresh. A picture that needs fading, recolouring, a
 * mask or another blend is first painted by a second pen into a layer cut to the pixels it covers,
 * then laid back at that spot. Cairo works directly in the bitmap's memory, so the pixels must
 * stay in place while a pen is in use.
 */
#include "render/cairo_pen.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "render/pixels.h"
#include "render/raster_cache.h"
#include "runtime/draw_list.h"

namespace vm {
namespace {

// Cairo refuses all further drawing after a transform that flattens everything.
bool invertible(const Matrix& m) {
    // One infinite or NaN entry spoils the whole sum, so a single test covers all six. A
    // determinant near 0 means the plane collapses to a line or a point.
    return std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty) && std::abs(m.a * m.d - m.b * m.c) > 1e-12;
}

}  // namespace

Surface surfaceOver(const Bitmap& bitmap) {
    // The const is cast away because Cairo takes a writable pointer; a surface over a const bitmap
    // must serve as a source, not a target.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy};
}

CairoPen::CairoPen(Bitmap& target, const Matrix& toPixels)
    : surface_(surfaceOver(target)), cairo_(cairo_create(surface_.get())), targetBox_(target.box()) {
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    CairoPen::transform(toPixels);
}

CairoPen::~CairoPen() {
    cairo_destroy(cairo_);
}

Matrix CairoPen::toPixels() const {
    cairo_matrix_t m;
    cairo_get_matrix(cairo_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

cairo_t* CairoPen::path() {
    if (std::exchange(pathUsed_, false)) cairo_new_path(cairo_);
    return cairo_;
}

Pen& CairoPen::moveTo(Point to) {
    cairo_move_to(path(), to.x, to.y);
    return *this;
}

Pen& CairoPen::lineTo(Point to) {
    cairo_line_to(path(), to.x, to.y);
    return *this;
}

Pen& CairoPen::curveTo(Point control1, Point control2, Point to) {
    cairo_curve_to(path(), control1.x, control1.y, control2.x, control2.y, to.x, to.y);
    return *this;
}

Pen& CairoPen::quadTo(Point control, Point to) {
    // Cairo has cubic curves only, so both control points go two thirds of the way to the
    // quadratic one: from (0,0) by (3,0) to (3,3) they become (2,0) and (3,1). Without a current
    // point the curve starts at the control point.
    Point from = control;
    if (cairo_has_current_point(path())) cairo_get_current_point(cairo_, &from.x, &from.y);
    return curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Pen& CairoPen::arc(Point center, double radius, double fromDegrees, double toDegrees) {
    constexpr double kRadians = std::numbers::pi / 180;
    cairo_arc(path(), center.x, center.y, radius, fromDegrees * kRadians, toDegrees * kRadians);
    return *this;
}

Pen& CairoPen::close() {
    cairo_close_path(cairo_);
    return *this;
}

void CairoPen::use(const Paint& paint) {
    pathUsed_ = true;
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a);
        return;
    }
    const Point from = paint.from, to = paint.to;
    // In a radial gradient `to` is just a point on the outer circle: from (0,0) to (3,4) gives
    // radius 5.
    cairo_pattern_t* gradient =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (to - from).length());
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cairo_, gradient);
    // Cairo holds its own reference to the source, so this drops ours alone.
    cairo_pattern_destroy(gradient);
}

Pen& CairoPen::fill(const Paint& paint) {
    use(paint);
    cairo_fill_preserve(cairo_);
    return *this;
}

Pen& CairoPen::fillEvenOdd(const Paint& paint) {
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    fill(paint);
    // The rule stays set in the context, and a plain fill relies on winding.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    return *this;
}

Pen& CairoPen::stroke(const Paint& paint, double width) {
    use(paint);
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    return *this;
}

Pen& CairoPen::erase() {
    // DEST_OUT removes what is there by the alpha of the source; its colour has no effect.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_DEST_OUT);
    fill(Color(0));
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    return *this;
}

Pen& CairoPen::clip() {
    pathUsed_ = true;
    cairo_clip_preserve(cairo_);
    return *this;
}

Pen& CairoPen::save() {
    cairo_save(cairo_);
    return *this;
}

Pen& CairoPen::restore() {
    cairo_restore(cairo_);
    return *this;
}

Pen& CairoPen::transform(const Matrix& m) {
    // Clipping to an empty box instead makes later drawing vanish until the matching restore,
    // while the context stays usable.
    if (!invertible(toPixels() * m)) return rect({}).clip();
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cairo_, &matrix);
    return *this;
}

Pen& CairoPen::draw(const Picture& picture, const Matrix& matrix, double alpha, const ColorTransform& color) {
    // Fading has to act on the picture as a whole. Two overlapping opaque shapes drawn singly at
    // alpha 0.5 would cover 0.75 where they meet; through a layer they cover 0.5 throughout.
    if (alpha < 1 || color != ColorTransform{}) {
        drawAsLayer(picture, matrix, alpha, color);
        return *this;
    }
    // Cairo's save and restore leave the path out, so it is marked as used before and after: the
    // picture does not add to the caller's outline, nor the caller to the picture's.
    pathUsed_ = true;
    save().transform(matrix);
    picture.paint(*this);
    pathUsed_ = true;
    return restore();
}

Pen& CairoPen::draw(const DrawItem& item) {
    const DrawState& state = item.state;
    pathUsed_ = true;
    save();
    if (state.clipBox) rect(*state.clipBox).clip();
    if (!state.mask && state.blend == Blend::Normal) {
        draw(*item.picture, state.matrix, state.alpha, state.color);
    } else if (const PixelBox box = pixelsUnder(item.bounds()); !box.empty()) {
        // Picture and mask are painted over the same box, each under its own matrix, so their
        // pixels match one to one.
        Bitmap layer = paintLayer(*item.picture, state.matrix, box);
        pixels::recolor(layer.pixels, layer.pixels.data(), state.color);
        if (state.mask) pixels::mask(layer.pixels, paintLayer(*state.mask, state.maskMatrix, box).pixels.data());
        // Set within the save above, so it reaches the layer's painting and ends with the restore.
        if (state.blend == Blend::Add) cairo_set_operator(cairo_, CAIRO_OPERATOR_ADD);
        paintAtPixel(layer, box, state.alpha);
    }
    return restore();
}

Pen& CairoPen::drawRim(const Picture& picture, double width) {
    const PixelBox box = pixelsUnder(picture.bounds());
    if (box.empty()) return *this;
    Bitmap layer = paintLayer(picture, {}, box);
    const Point scale = scaleOf(toPixels());
    // The width is in the pen's units and becomes pixels by the mean of both scales: width 3 at
    // scales 2 and 4 gives 9.
    pixels::keepRim(layer, width * (std::abs(scale.x) + std::abs(scale.y)) / 2);
    paintAtPixel(layer, box, 1);
    return *this;
}

Pen& CairoPen::stamp(const Picture& picture, const Matrix& matrix, double alpha) {
    if (const auto pixels = stampPixels(picture, matrix)) drawBitmap(pixels->raster->bitmap, pixels->placement, alpha);
    return *this;
}

std::optional<CairoPen::Stamp> CairoPen::stampPixels(const Picture& picture, const Matrix& matrix) const {
    const Matrix whole = toPixels() * matrix;
    if (!invertible(whole)) return std::nullopt;
    const auto raster = rasterCache().atLeast(picture, scaleOf(whole));
    // The pen's own transform helps to choose the raster's scale but stays out of the placement,
    // since drawBitmap applies it.
    return Stamp{raster, matrix * raster->toPicture()};
}

void CairoPen::drawBitmap(const Bitmap& bitmap, const Matrix& placement, double alpha) {
    if (bitmap.pixels.empty()) return;
    save().transform(placement);
    // The temporary surface may go at once, as Cairo keeps a reference, but the bitmap's pixels
    // are read when painting.
    cairo_set_source_surface(cairo_, surfaceOver(bitmap).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo_, alpha);
    restore();
}

void CairoPen::drawAsLayer(const Picture& picture, const Matrix& matrix, double alpha, const ColorTransform& color) {
    const PixelBox box = pixelsUnder(matrix.apply(picture.bounds()));
    if (box.empty()) return;
    Bitmap layer = paintLayer(picture, matrix, box);
    pixels::recolor(layer.pixels, layer.pixels.data(), color);
    paintAtPixel(layer, box, alpha);
}

PixelBox CairoPen::pixelsUnder(const Rect& box) const {
    // Cutting to the target keeps layers no larger than it, and a picture wholly outside gives an
    // empty box.
    return pixelsTouching(toPixels().apply(box)).intersected(targetBox_);
}

Bitmap CairoPen::paintLayer(const Picture& picture, const Matrix& matrix, const PixelBox& box) const {
    Bitmap layer(box.width(), box.height());
    // The shift comes last, in pixels: with a box at (40,10), target pixel (40,10) becomes (0,0)
    // of the layer.
    CairoPen pen(layer, Matrix::translation(-box.left, -box.top) * toPixels() * matrix);
    picture.paint(pen);
    return layer;
}

void CairoPen::paintAtPixel(const Bitmap& layer, const PixelBox& box, double alpha) {
    save();
    // The layer is already in target pixels, so the current transform must not scale or move it
    // again. The clip still holds.
    cairo_identity_matrix(cairo_);
    drawBitmap(layer, Matrix::translation(box.left, box.top), alpha);
    restore();
}

}  // namespace vm
