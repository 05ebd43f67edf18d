/*
 * Turns pointer events into hover and press flags, from which draw picks the surface, and runs the
 * action through act. Caption and icon sit on `face_`, which sinks while pressed; the hit area
 * stays put and supplies the width and height for all layout.
 */
#include "widgets/button.h"

#include <algorithm>

#include "shell/sfx.h"

namespace vm {

Button::Button(const Rect& box, std::string key) {
    setPosition(box.x, box.y);
    hitArea = Rect{0, 0, box.width, box.height};
    mouseChildren = false;
    handCursor = true;
    face_ = &add();
    const double size = std::clamp(box.height * 0.44, 13.0, 22.0);
    label_ = &addLabel(*face_, {7, 2, box.width - 14, box.height - 7}, std::move(key), lettering(size, Align::Center));

    on(Event::RollOver, [this] { hovered_ = true; });
    // Also lifts the face, so that a pointer dragged off while pressing does not leave the button
    // sunk.
    on(Event::RollOut, [this] {
        hovered_ = false;
        setDown(false);
    });
    on(Event::Press, [this] {
        setDown(enabled_);
        // `actsOnPress` is read at each event, so it may be set after construction, and a press
        // followed by a click acts just once.
        if (actsOnPress) act();
    });
    on(Event::Release, [this] { setDown(false); });
    on(Event::Click, [this] {
        if (!actsOnPress) act();
    });
}

Button& Button::setEnabled(bool enabled) {
    enabled_ = handCursor = enabled;
    face_->alpha = enabled ? 1 : 0.35;
    // A button disabled while held must not stay sunk. The handlers keep running when disabled,
    // which is why act checks `enabled_` itself.
    if (!enabled) setDown(false);
    return *this;
}

Button& Button::setIcon(std::string pictureName) {
    // Only the first call lays out the button, by whether it has a caption at that moment; later
    // calls just swap the picture.
    if (icon_) {
        icon_->show(std::move(pictureName));
        return *this;
    }
    Point centre{width() / 2, height() / 2 - 1.5};
    double size = std::min(width(), height()) * 0.72;
    // Tall button, icon above caption. At 80 by 60 the icon is min(33, 68) = 33 in size, centred
    // at y 21.5, and the caption starts at y 37.
    if (!label_->text.empty() && height() >= 52 && width() < height() * 2) {
        constexpr double kCaption = 19;
        size = std::min(height() - kCaption - 8, width() - 12);
        centre.y = 4 + (height() - kCaption - 6) / 2;
        label_->setPosition(3, height() - kCaption - 4);
        label_->width = width() - 6;
        label_->height = kCaption;
        label_->style = lettering(14, Align::Center);
        label_->wordWrap = false;
    } else if (!label_->text.empty()) {
        // Icon before caption. At 160 by 40 the icon is 28.8 in size, centred at x 21.4, and the
        // caption runs from x 37.8 for 115.2.
        centre.x = 7 + size / 2;
        label_->x = size + 9;
        label_->width = width() - size - 16;
    }
    icon_ = &addSprite(*face_, std::move(pictureName), centre, size);
    label_->moveToTop();
    return *this;
}

void Button::setDown(bool down) {
    down_ = down;
    face_->y = down ? 2.5 : 0;
}

void Button::act() {
    if (!enabled_ || !onClick) return;
    SFX::playSound("click");
    // A copy, because the action may replace itself.
    std::function<void()>{onClick}();
}

void Button::draw(DrawList& list, const DrawState& state) const {
    using enum Surface;
    Surface surface = selected ? Gold : Surface::Button;
    // Later lines override earlier ones: pressed beats hovered, and disabled beats both and hides
    // the gold of a selected button.
    if (hovered_) surface = selected ? GoldHover : ButtonHover;
    if (down_) surface = selected ? GoldDown : ButtonDown;
    if (!enabled_) surface = ButtonDisabled;
    list.add(cache_.get(surface, width(), height()), state);
}

Button& addButton(Clip& parent, std::string name, const Rect& box, std::string key, std::function<void()> onClick) {
    Button& button = parent.add<Button>(box, std::move(key));
    button.name = std::move(name);
    button.onClick = std::move(onClick);
    return button;
}

Button& addIconButton(Clip& parent, std::string name, const Rect& box, std::string pictureName,
                      std::function<void()> onClick) {
    return addButton(parent, std::move(name), box, {}, std::move(onClick)).setIcon(std::move(pictureName));
}

Button& addCloseButton(Panel& panel, std::function<void()> onClick, std::string name) {
    // 48 from the right edge less a width of 38 leaves a margin of 10, the same as at the top.
    return addIconButton(panel, std::move(name), {panel.width() - 48, 10, 38, 36}, "icons/ui#close",
                         std::move(onClick));
}

}  // namespace vm
