/*
 * Turns the painting of a picture into a list of steps that can be run later in portions.
 * `RecordingPen` wraps calls and their arguments into functions, and `Recording` runs them in
 * order and remembers its place. Successive replays need the same pen, because path, clip and
 * transform carry over from one portion to the next.
 */
#include "render/recording_pen.h"

#include "runtime/draw_list.h"

namespace vm {

void Recording::add(std::function<void(CairoPen&)> run, bool draws) {
    steps_.push_back({std::move(run), draws});
}

void Recording::replay(CairoPen& pen, const std::function<bool()>& enough) {
    while (next_ < steps_.size()) {
        // The place moves on before the step runs, so the next replay begins after it. With
        // moveTo, lineTo, fill, moveTo, a stop can come only after the fill, never halfway along a
        // path.
        const Step& step = steps_[next_++];
        step.run(pen);
        if (step.draws && enough()) return;
    }
}

// The follower only tracks transforms and finds stamps, so one pixel is enough for it. `nowhere_`
// must stay declared before `follower_`, which is built on it.
RecordingPen::RecordingPen(const Matrix& toPixels) : nowhere_(1, 1), follower_(nowhere_, toPixels) {}

Pen& RecordingPen::record(std::function<void(CairoPen&)> run, bool draws) {
    recording_.add(std::move(run), draws);
    return *this;
}

Pen& RecordingPen::moveTo(Point to) {
    return record([to](CairoPen& pen) { pen.moveTo(to); });
}

Pen& RecordingPen::lineTo(Point to) {
    return record([to](CairoPen& pen) { pen.lineTo(to); });
}

Pen& RecordingPen::curveTo(Point control1, Point control2, Point to) {
    return record([=](CairoPen& pen) { pen.curveTo(control1, control2, to); });
}

Pen& RecordingPen::quadTo(Point control, Point to) {
    return record([=](CairoPen& pen) { pen.quadTo(control, to); });
}

Pen& RecordingPen::arc(Point center, double radius, double fromDegrees, double toDegrees) {
    return record([=](CairoPen& pen) { pen.arc(center, radius, fromDegrees, toDegrees); });
}

Pen& RecordingPen::close() {
    return record([](CairoPen& pen) { pen.close(); });
}

Pen& RecordingPen::fill(const Paint& paint) {
    // The paint is copied, since the caller's reference may be gone by the time of the replay.
    return record([paint](CairoPen& pen) { pen.fill(paint); }, true);
}

Pen& RecordingPen::fillEvenOdd(const Paint& paint) {
    return record([paint](CairoPen& pen) { pen.fillEvenOdd(paint); }, true);
}

Pen& RecordingPen::stroke(const Paint& paint, double width) {
    return record([paint, width](CairoPen& pen) { pen.stroke(paint, width); }, true);
}

Pen& RecordingPen::erase() {
    return record([](CairoPen& pen) { pen.erase(); }, true);
}

Pen& RecordingPen::clip() {
    return record([](CairoPen& pen) { pen.clip(); });
}

Pen& RecordingPen::save() {
    // The follower saves too, so that a later restore gives it back the matrix by which stamps are
    // sized.
    follower_.save();
    return record([](CairoPen& pen) { pen.save(); });
}

Pen& RecordingPen::restore() {
    follower_.restore();
    return record([](CairoPen& pen) { pen.restore(); });
}

Pen& RecordingPen::transform(const Matrix& matrix) {
    // Applied now for the stamps recorded next, and again in the replay for the real pen.
    follower_.transform(matrix);
    return record([matrix](CairoPen& pen) { pen.transform(matrix); });
}

Pen& RecordingPen::draw(const Picture&, const Matrix&, double, const ColorTransform&) {
    // `startPreparing` catches this, and the picture is then painted in one go.
    throw Refused();
}

Pen& RecordingPen::draw(const DrawItem& item) {
    return record([item](CairoPen& pen) { pen.draw(item); }, true);
}

Pen& RecordingPen::drawRim(const Picture&, double) {
    throw Refused();
}

Pen& RecordingPen::stamp(const Picture& picture, const Matrix& matrix, double alpha) {
    // The pixels are looked up while recording, under the follower's present transform, and the
    // step holds the result. If there are none, no step is added.
    if (const auto pixels = follower_.stampPixels(picture, matrix)) {
        record([pixels, alpha](CairoPen& pen) { pen.drawBitmap(pixels->raster->bitmap, pixels->placement, alpha); },
               true);
    }
    return *this;
}

}  // namespace vm
