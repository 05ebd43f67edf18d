/*
 * Builds the plain pieces of a screen: skinned boxes, sprites found by name, thin rules and veils.
 * Boxes and rules ask for their look as they draw, while a sprite keeps the picture it found until
 * show gives it another name.
 */
#include "widgets/panel.h"

#include "art/pictures.h"
#include "runtime/stage.h"

namespace vm {
namespace {

// Draws a white unit square tinted with the trim colour; addRule stretches it by setting the
// clip's scale to the size of the box.
class Rule : public Clip {
protected:
    void draw(DrawList& list, const DrawState& state) const override {
        static const PicturePtr kUnit = solidPicture({0, 0, 1, 1}, Palette::kWhite);
        list.add(kUnit, state.nested({}, 0.45, ColorTransform::multiply(currentSkin().trim)));
    }
};

}  // namespace

Panel::Panel(const Rect& box, Surface surface) : surface(surface) {
    setPosition(box.x, box.y);
    resize(box.width, box.height);
    blocksPointer = surface == Surface::Panel || surface == Surface::Plate;
}

void Panel::resize(double width, double height) {
    width_ = width;
    height_ = height;
    hitArea = Rect{0, 0, width, height};
}

// Call this once the panel stands in its place, because the y of that moment is where it comes to
// rest: 100 jumps to 108 and eases back to 100.
void Panel::popIn() {
    constexpr int kTicks = 4;
    alpha = 0.3;
    tween(alpha, 1, kTicks);
    y += 8;
    tween(y, y - 8, kTicks, Ease::out);
}

void Panel::draw(DrawList& list, const DrawState& state) const {
    list.add(cache_.get(surface, width_, height_), state);
}

void Sprite::show(std::string pictureName) {
    if (pictureName == pictureName_) return;
    pictureName_ = std::move(pictureName);
    loaded_.reset();
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
    // Once looked up, a missing picture is held as null, which differs from not loaded, so the
    // search is not repeated in every frame.
    if (!loaded_) loaded_ = pictureName_.empty() ? nullptr : findPicture(pictureName_);
    list.add(*loaded_, state);
}

Sprite& addSprite(Clip& parent, std::string pictureName, Point centre, double size) {
    Sprite& sprite = parent.add<Sprite>(std::move(pictureName));
    // Pictures are drawn for a box of 48, so a size of 24 gives a scale of 0.5.
    sprite.setPosition(centre.x, centre.y).setScale(size / 48);
    return sprite;
}

Clip& addRule(Clip& parent, const Rect& box) {
    Clip& rule = parent.add<Rule>().setPosition(box.x, box.y);
    rule.scaleX = box.width;
    rule.scaleY = box.height;
    return rule;
}

Clip& addVeil(Clip& parent, double opacity) {
    Clip& veil = parent.addPicture(solidPicture(kWidestStage, 0x140c22));
    veil.name = "veil";
    veil.alpha = opacity;
    veil.hitArea = kWidestStage;
    veil.blocksPointer = true;
    return veil;
}

}  // namespace vm
