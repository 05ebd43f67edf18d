#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/color.h"
#include "runtime/geometry.h"

namespace vm {

class Pen;

// A drawing that never changes. It is painted only when first shown, at the window's true size, and its pixels are
// kept under its `id`; so keep and share a picture rather than making the same one every frame.
class Picture {
public:
    Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    // A box that holds all of the drawing.
    virtual Rect bounds() const = 0;
    virtual void paint(Pen& pen) const = 0;

    // Set for a plain rectangle, which is drawn without keeping any pixels.
    virtual std::optional<Color> solidColor() const { return {}; }

    std::uint64_t id() const { return id_; }

    // Reads as expired once the picture is gone, so that its pixels can go too.
    std::weak_ptr<void> lifetime() const;

private:
    std::uint64_t id_;
    mutable std::shared_ptr<void> lifetime_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A picture drawn by code. `paint` may run at any later time and more than once: capture by value.
PicturePtr paintedPicture(const Rect& bounds, std::function<void(Pen&)> paint);

// The same, but shared by all who ask with this key while one of them still holds it. The key must name all that
// `paint` depends on.
PicturePtr paintedPicture(const std::string& key, const Rect& bounds, std::function<void(Pen&)> paint);

// The outer edge of a picture, `width` of its own units in from its outside (see `Pen::drawRim`).
PicturePtr rimOf(PicturePtr picture, double width);

// A plain rectangle: cheap at any size, for covers, fades and flashes.
PicturePtr solidPicture(const Rect& bounds, Color color);

}  // namespace vm
