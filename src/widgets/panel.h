#pragma once

#include <string>

#include "runtime/clip.h"
#include "widgets/skin.h"

namespace vm {

// A skinned box. Its origin is its top left corner, and it follows a change of skin or size by itself.
// Windows and plates keep the pointer from whatever lies behind them.
class Panel : public Clip {
public:
    explicit Panel(const Rect& box, Surface surface = Surface::Panel);

    Surface surface;
    bool keepsTooltipsOut = false;  // those of whatever it holds stand beside it, where there is room

    double width() const { return width_; }
    double height() const { return height_; }
    void resize(double width, double height);

    // Fades in while rising a little into its place.
    void popIn();

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    double width_ = 0, height_ = 0;
    SurfaceCache cache_;
};

// A drawing under content/art/, centred on the clip's origin and not loaded until it is first shown. A name that is
// empty or not drawn yet shows nothing.
class Sprite : public Clip {
public:
    explicit Sprite(std::string pictureName = {}) : pictureName_(std::move(pictureName)) {}

    void show(std::string pictureName);
    const std::string& pictureName() const { return pictureName_; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::string pictureName_;
    mutable std::optional<PicturePtr> loaded_;
};

// Adds an icon such as "icons/ui#gold", `size` units across.
Sprite& addSprite(Clip& parent, std::string pictureName, Point centre, double size = 48);

// Adds a thin line in the skin's trim colour, across or down as the box is shaped.
Clip& addRule(Clip& parent, const Rect& box);

// Adds a veil over the whole stage that swallows the pointer; what is added after it is modal. The parent's origin
// must be the stage's.
Clip& addVeil(Clip& parent, double opacity = 0.55);

}  // namespace vm
