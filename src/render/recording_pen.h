#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "render/bitmap.h"
#include "render/cairo_pen.h"

namespace vm {

// What a picture drew, step by step, to be drawn again later with the real pen, a part at a time.
class Recording {
public:
    struct Step {
        std::function<void(CairoPen&)> run;
        bool draws;  // fills, strokes, stamps: the steps that cost
    };

    void add(std::function<void(CairoPen&)> run, bool draws);
    bool done() const { return next_ >= steps_.size(); }

    // Draws on from where it stopped, to the end or until `enough` says so after a step that drew.
    void replay(CairoPen& pen, const std::function<bool()>& enough);

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

// A pen that records instead of drawing. Stamps take their pixels as they are asked for, as the real pen would. A
// picture that it is asked to draw from its vectors cannot be recorded: that throws `RecordingPen::Refused`, as
// `CairoPen::of` throws for a drawing that needs the real pen.
class RecordingPen : public Pen {
public:
    struct Refused : std::runtime_error {
        Refused() : std::runtime_error("this picture cannot be recorded") {}
    };

    explicit RecordingPen(const Matrix& toPixels);

    Recording take() { return std::move(recording_); }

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
    Pen& record(std::function<void(CairoPen&)> run, bool draws = false);

    Recording recording_;
    Bitmap nowhere_;
    CairoPen follower_;  // takes the transforms, so that a stamp finds its pixels at the size that the real pen would
};

}  // namespace vm
