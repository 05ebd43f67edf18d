#pragma once

#include <functional>
#include <string>

#include "widgets/label.h"
#include "widgets/panel.h"

namespace vm {

// A button with a caption, an icon or both, which shows hover, press and disabled. Its origin is its top left corner.
class Button : public Clip {
public:
    // `key` names the caption in the menus table; `label().setText` gives it other words.
    explicit Button(const Rect& box, std::string key = {});

    std::function<void()> onClick;
    bool selected = false;     // gold: the open tab, the chosen value or the button that leads on
    bool actsOnPress = false;  // does not wait for the release

    bool enabled() const { return enabled_; }
    Button& setEnabled(bool enabled);

    // Adds a picture such as "icons/ui#back": alone in the middle, above the caption of a tall button, else before it.
    Button& setIcon(std::string pictureName);

    Label& label() { return *label_; }
    double width() const { return hitArea->width; }
    double height() const { return hitArea->height; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void setDown(bool down);
    void act();

    Ref<Clip> face_;
    Ref<Label> label_;
    Ref<Sprite> icon_;
    bool enabled_ = true, hovered_ = false, down_ = false;
    SurfaceCache cache_;
};

// Adds a button. Tests and tools find it by `name`, which must not depend on the language.
Button& addButton(Clip& parent, std::string name, const Rect& box, std::string key, std::function<void()> onClick);
Button& addIconButton(Clip& parent, std::string name, const Rect& box, std::string pictureName,
                      std::function<void()> onClick);

// Adds the cross in a panel's top right corner.
Button& addCloseButton(Panel& panel, std::function<void()> onClick, std::string name = "cancel");

}  // namespace vm
