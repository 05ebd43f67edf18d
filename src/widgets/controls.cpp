/*
 * Implements a bar, a toggle, a slider, a row or column of tabs and a hint mark. The slider is a
 * Bar with a knob on top, and the tabs are Buttons of which `selected` marks the chosen one.
 * Slider::setValue and Tabs::choose only update what is shown; the pointer handlers call them
 * first and then report through the callbacks, so a callback sees the new state.
 */
#include "widgets/controls.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/pen.h"
#include "shell/sfx.h"
#include "text/set_strings.h"
#include "widgets/gui.h"

namespace vm {
namespace {

constexpr double kKnobWidth = 20;

double clampShare(double share) {
    // The comparison is false for NaN as well, so a share computed as 0.0 / 0.0 gives an empty
    // bar.
    return share > 0 ? std::min(share, 1.0) : 0;
}

PicturePtr fillPicture(const Rect& box, Color color) {
    return paintedPicture(fmt::format("bar {} {} {}", box.width, box.height, color.rgb()), box, [=](Pen& pen) {
        // Half the height rounds the ends of a thin bar fully, 4.5 for a height of 9; from a
        // height of 13 on the radius stays 6.5.
        const double radius = std::min(6.5, box.height / 2);
        pen.roundedRect(box, radius)
            .fill(Paint::linear({0, box.y}, {0, box.bottom()}, {{0.45, color}, {1, color.mixed(kInk, 0.25)}}));
        pen.roundedRect({box.x + radius / 2, box.y + 1, box.width - radius, box.height * 0.28}, box.height * 0.14)
            .fill(Color(0xffffff, 0.4));
    });
}

}  // namespace

Bar::Bar(const Rect& box, Color fillColor) : fillColor(fillColor), width_(box.width), height_(box.height) {
    setPosition(box.x, box.y);
}

void Bar::setShare(double share) {
    // A slide still running would go on changing `shown_` and `trail_` after they are set here.
    stopTweens();
    share_ = shown_ = trail_ = clampShare(share);
}

void Bar::slideTo(double share) {
    share = clampShare(share);
    // Compares with the target, not with what is shown, so repeating the same share does not
    // restart a running slide.
    if (share == share_) return;
    share_ = share;
    // The fill arrives well before the trail, 5 against 24. When the share falls, the trail lags
    // behind and marks what was lost; when it rises, the fill leads and draw leaves the trail out.
    tween(shown_, share, 5, Ease::out);
    tween(trail_, share, 24, Ease::strongIn);
}

void Bar::draw(DrawList& list, const DrawState& state) const {
    const Rect inner = Rect{0, 0, width_, height_}.grown(-1.5);
    // `fillColor` is public and may change at any time, so the picture is painted anew when it
    // differs from the colour last used.
    if (!fill_ || paintedColor_ != fillColor) fill_ = fillPicture(inner, paintedColor_ = fillColor);
    if (showTrack) {
        // Twice, for a darker well than a list's.
        for (int coat = 0; coat < 2; ++coat) list.add(track_.get(Surface::Well, width_, height_), state);
    }
    const auto addFill = [&](double share, const ColorTransform& tone) {
        if (share <= 0) return;
        DrawState cut = state.nested({}, 1, tone);
        // Cuts the full picture instead of scaling it, so the rounded left end keeps its shape. A
        // share above 0 shows at least 2 units: with an inner width of 97, a share of 0.01 would
        // give only 0.97.
        const Rect kept = state.matrix.apply(Rect{0, 0, inner.x + std::max(inner.width * share, 2.0), height_});
        cut.clipBox = cut.clipBox ? cut.clipBox->intersected(kept) : kept;
        list.add(fill_, cut);
    };
    // Drawn before the fill, which covers all of it but the part beyond the current share.
    if (trail_ > shown_) addFill(trail_, ColorTransform::tint(0xfff1d6, 0.85));
    addFill(shown_, {});
}

Toggle::Toggle(const Rect& box, std::string key, bool checked, std::function<void(bool)> changed)
    : onChange(std::move(changed)) {
    // Must copy the key before it is moved into the label below.
    name = key;
    setPosition(box.x, box.y);
    hitArea = Rect{0, 0, box.width, box.height};
    mouseChildren = false;
    handCursor = true;
    const double side = std::min(box.height - 2, 28.0);
    box_ = &add<Panel>(Rect{0, (box.height - side) / 2, side, side}, Surface::ButtonDown);
    tick_ = &addSprite(*this, "icons/ui#tick", {side / 2 + 2, box.height / 2 - 1}, side * 1.1);
    label_ = &addLabel(*this, {side + 8, 0, box.width - side - 8, box.height}, std::move(key));
    setChecked(checked);

    on(Event::RollOver, [this] { box_->surface = Surface::ButtonHover; });
    on(Event::RollOut, [this] { box_->surface = Surface::ButtonDown; });
    on(Event::Click, [this] {
        SFX::playSound("click");
        setChecked(!this->checked());
        if (onChange) onChange(this->checked());
    });
}

void Toggle::setEnabled(bool enabled) {
    // Unlike a disabled Button, this one takes no pointer events, so the handlers need no check of
    // their own.
    mouseEnabled = handCursor = enabled;
    alpha = enabled ? 1 : 0.4;
}

Slider::Slider(const Rect& box, double value, std::function<void(double)> changed)
    : onChange(std::move(changed)), travel_(box.width - kKnobWidth) {
    setPosition(box.x, box.y);
    hitArea = Rect{0, 0, box.width, box.height};
    mouseChildren = false;
    handCursor = true;
    // The track starts half a knob in and is as long as the knob's travel, so the fill ends under
    // the knob's centre.
    track_ = &add<Bar>(Rect{kKnobWidth / 2, box.height / 2 - 6, travel_, 12}, Palette::kGold);
    const double knobHeight = std::min(box.height, 30.0);
    knob_ = &add<Panel>(Rect{0, (box.height - knobHeight) / 2, kKnobWidth, knobHeight}, Surface::Gold);
    setValue(value);

    on(Event::RollOver, [this] { knob_->surface = Surface::GoldHover; });
    on(Event::RollOut, [this] { knob_->surface = Surface::Gold; });
    for (const Event event : {Event::Press, Event::Drag}) on(event, [this](const PointerEvent& at) { follow(at); });
    // Covers a release over the slider and one beyond it, so a drag that ends elsewhere still
    // calls `onRelease`.
    for (const Event event : {Event::Click, Event::ReleaseOutside}) {
        on(event, [this] {
            if (onRelease) onRelease();
        });
    }
}

void Slider::setValue(double value) {
    track_->setShare(value);
    // Reads the share back from the track because it has been clamped: a value of 1.3 puts the
    // knob at the end of its travel, not past it.
    knob_->x = travel_ * track_->share();
}

void Slider::follow(const PointerEvent& event) {
    // Undoes the half-knob offset. In a slider 220 wide the travel is 200, so a pointer at x 110
    // gives (110 - 10) / 200 = 0.5. Positions past the ends are clamped by the track.
    setValue((globalToLocal(event.position).x - kKnobWidth / 2) / travel_);
    if (onChange) onChange(value());
}

Tabs::Tabs(const Rect& box, const std::vector<Tab>& tabs, int chosen, std::function<void(int)> chose,
           Direction direction)
    : onChoose(std::move(chose)) {
    constexpr double kGap = 4;
    setPosition(box.x, box.y);
    const bool across = direction == Direction::Across;
    // The extra gap makes up for the last cell having none after it: 3 tabs across 296 get a pitch
    // of 100 and cells of 96, and the last ends at 296. The lower bound of 1 avoids dividing by
    // zero when there are no tabs.
    const double pitch = ((across ? box.width : box.height) + kGap) / std::max<double>(tabs.size(), 1);
    for (int index = 0; const Tab& tab : tabs) {
        const Rect cell =
            across ? Rect{pitch * index, 0, pitch - kGap, box.height} : Rect{0, pitch * index, box.width, pitch - kGap};
        Button& added = addButton(*this, tab.key, cell, tab.key, [this, index] {
            choose(index);
            if (onChoose) onChoose(index);
        });
        if (!tab.icon.empty()) added.setIcon(tab.icon);
        buttons_.push_back(&added);
        ++index;
    }
    // Marks the first choice without calling `onChoose`, which is for the player's clicks.
    choose(chosen);
}

void Tabs::choose(int index) {
    chosen_ = index;
    // An index that matches no tab, such as -1, leaves them all unselected.
    for (int each = 0; each < std::ssize(buttons_); ++each) buttons_[each]->selected = each == index;
}

Clip& addHint(Clip& parent, Point centre, std::string key) {
    Sprite& mark = addSprite(parent, "icons/ui#info", centre, 26);
    mark.name = key;
    mark.hitArea = Rect{-30, -30, 60, 60};
    // Captures a copy of the key, as the parameter ends with this call, and looks the words up
    // each time the function runs.
    GUI::attachTooltip(mark, TooltipKind::HINT, [key] { return Note{SetStrings::menuText(key)}; });
    return mark;
}

}  // namespace vm
