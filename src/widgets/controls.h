#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/button.h"

// Gauges, tick boxes, sliders and tabs. The origin of each is its top left corner.
namespace vm {

// A gauge. A loss leaves a pale trail that drains away.
class Bar : public Clip {
public:
    Bar(const Rect& box, Color fillColor);

    Color fillColor;
    bool showTrack = true;  // off: only the fill, to lay over another bar

    // From 0 to 1. `slideTo` shows the change happening.
    double share() const { return share_; }
    void setShare(double share);
    void slideTo(double share);

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    double width_, height_;
    double share_ = 1, shown_ = 1, trail_ = 1;
    SurfaceCache track_;
    mutable PicturePtr fill_;
    mutable Color paintedColor_;
};

// A tick box and its caption; the whole row is the button.
class Toggle : public Clip {
public:
    Toggle(const Rect& box, std::string key, bool checked, std::function<void(bool)> onChange = {});

    std::function<void(bool)> onChange;

    bool checked() const { return tick_->visible; }
    void setChecked(bool checked) { tick_->visible = checked; }
    void setEnabled(bool enabled);
    Label& label() { return *label_; }

private:
    Ref<Panel> box_;
    Ref<Sprite> tick_;
    Ref<Label> label_;
};

// A knob on a track, for a value from 0 to 1. A press anywhere on the track moves it there.
class Slider : public Clip {
public:
    Slider(const Rect& box, double value, std::function<void(double)> onChange = {});

    std::function<void(double)> onChange;  // while it moves
    std::function<void()> onRelease;       // when it is let go

    double value() const { return track_->share(); }
    void setValue(double value);

private:
    void follow(const PointerEvent& event);

    Ref<Bar> track_;
    Ref<Panel> knob_;
    double travel_;
};

// A row or a column of buttons of which one is chosen: pages, or the values of a setting.
class Tabs : public Clip {
public:
    struct Tab {
        std::string key;  // of the caption, and the button's name
        std::string icon;
    };
    enum class Direction { Across, Down };

    Tabs(const Rect& box, const std::vector<Tab>& tabs, int chosen, std::function<void(int)> onChoose,
         Direction direction = Direction::Across);

    std::function<void(int)> onChoose;

    // Marks a tab without calling `onChoose`; -1 marks none.
    void choose(int index);
    int chosen() const { return chosen_; }
    Button& button(int index) { return *buttons_.at(index); }

private:
    std::vector<Ref<Button>> buttons_;
    int chosen_ = -1;
};

// Adds an information mark that explains something in a tooltip, with the menus text of `key`.
Clip& addHint(Clip& parent, Point centre, std::string key);

}  // namespace vm
