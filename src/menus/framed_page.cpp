/*
 * Supplies the window frame, the strip of choices and the small labelled pieces that menu pages
 * are put together from. A page starts with clear, adds its pieces and hands keepFresh the
 * callbacks that fill in changing figures; partyHealed later reruns those without rebuilding the
 * page. Selector keeps references to its buttons so that a choice can move the highlight before it
 * runs its action. The free functions add to the clip they are given and return the new piece for
 * further adjustment, except addPageButtons.
 */
#include "menus/framed_page.h"

#include <fmt/format.h>

#include "overworld/cell.h"
#include "overworld/hub/splash_alert.h"
#include "text/set_strings.h"

namespace vm {
namespace {

constexpr double kStripHeight = 68, kStripMargin = 10, kStripGap = 4;

}  // namespace

void FramedPage::clear(Point size) {
    removeChildren();
    // The callbacks may refer to children that were just removed, as those of the food page do, so
    // they must go at the same time.
    fresheners_.clear();
    // The map runs from -kMapHeight up to 0. A page of the standard height starts 2 below the top
    // edge, leaving room for a selector; another height is centred, with half of kMapHeight -
    // size.y left above and below.
    setPosition((kMapWidth - size.x) / 2, size.y == kPageSize.y ? 2 - kMapHeight : -(kMapHeight + size.y) / 2);
    add<Panel>(Rect{0, 0, size.x, size.y});
}

void FramedPage::addTitle(std::string key, double width) {
    addLabel(*this, {22, 12, width, 36}, std::move(key), heading(22, Align::Left)).wordWrap = false;
}

void FramedPage::alert(std::string_view label, Point at) {
    hub().splash->show(label, position() + at);
}

void FramedPage::keepFresh(std::function<void()> show) {
    show();
    fresheners_.push_back(std::move(show));
}

void FramedPage::partyHealed() {
    // A callback must not call keepFresh or clear, because either would change the vector during
    // this loop.
    for (const auto& show : fresheners_) show();
}

Selector::Selector(int buttonCount, double buttonWidth) : buttonWidth_(buttonWidth) {
    // The last button has no gap after it: 4 buttons of 200 give 4 * 204 - 4 + 20 = 832.
    const double width = buttonCount * (buttonWidth + kStripGap) - kStripGap + 2 * kStripMargin;
    setPosition((kMapWidth - width) / 2, -kStripHeight - 1);
    add<Panel>(Rect{0, 0, width, kStripHeight}, Surface::Plate);
}

Button& Selector::addChoice(std::string buttonName, std::string key, std::function<void()> onChoose) {
    // The number of buttons already stored sets the position, so push_back has to follow. With a
    // width of 133, the third button starts at 10 + 2 * 137 = 284.
    const Rect box{kStripMargin + buttons_.size() * (buttonWidth_ + kStripGap), 6, buttonWidth_, kStripHeight - 12};
    Button& button = addButton(*this, buttonName, box, std::move(key), [this, buttonName, onChoose] {
        mark(buttonName);
        onChoose();
    });
    button.label().style.size = 18;
    button.label().wordWrap = false;
    buttons_.push_back(&button);
    return button;
}

void Selector::mark(std::string_view buttonName) {
    // A name that matches no button leaves the whole strip unselected.
    for (const Ref<Button>& button : buttons_) button->selected = button->name == buttonName;
}

Panel& addWell(Clip& parent, const Rect& box) {
    return parent.add<Panel>(box, Surface::Well);
}

Label& addCaption(Clip& parent, const Rect& box, std::string key, Align align) {
    return addLabel(parent, box, std::move(key), lettering(15, align, currentSkin().lightText));
}

Label& addValue(Clip& parent, std::string name, const Rect& box, std::string words, const TextStyle& style) {
    Label& label = addText(parent, box, std::move(words), style);
    label.name = std::move(name);
    label.wordWrap = false;
    return label;
}

Label& addCounter(Clip& parent, std::string name, const Rect& box, std::string icon, std::string key,
                  std::string amount) {
    constexpr double kIconRoom = 46;
    Panel& well = addWell(parent, box);
    addSprite(well, std::move(icon), {kIconRoom / 2 + 2, box.height / 2}, 32);
    // For a box of 220 by 58 this gives a width of 164 and a middle of 29: the caption covers 7 to
    // 26 and the amount 24 to 51.
    const double width = box.width - kIconRoom - 10, middle = box.height / 2;
    Label& caption = addCaption(well, {kIconRoom, middle - 22, width, 19}, std::move(key), Align::Right);
    caption.style.size = 13;
    caption.wordWrap = false;
    return addValue(well, std::move(name), {kIconRoom, middle - 5, width, 27}, std::move(amount),
                    heading(20, Align::Right));
}

Button& addBackButton(Clip& parent, const Rect& box, std::function<void()> onClick) {
    return addButton(parent, "backb", box, "back", std::move(onClick)).setIcon("icons/ui#back");
}

void addPageButtons(Clip& parent, Point topRight, int pages, int shown, const std::function<void(int)>& turnTo) {
    constexpr double kPitch = 46, kHeight = 38, kCaptionWidth = 70;
    if (pages <= 1) return;
    // The added 4 cancels the gap after the last button. Three pages start at topRight.x - 134,
    // and the third covers the final 42 up to topRight.x.
    const double left = topRight.x - pages * kPitch + 4;
    addCaption(parent, {left - kCaptionWidth - 8, topRight.y, kCaptionWidth, kHeight}, "summons13", Align::Right);
    for (int page = 1; page <= pages; ++page) {
        const Rect box{left + (page - 1) * kPitch, topRight.y, kPitch - 4, kHeight};
        // turnTo is copied, since the caller's function may be gone by the time of a click.
        Button& button = addButton(parent, fmt::format("page{}", page), box, {}, [turnTo, page] { turnTo(page); });
        button.label().setText(std::to_string(page));
        button.selected = page == shown;
    }
}

std::string levelText(double level) {
    return fmt::format("{} {}", SetStrings::menuText("level"), toInt(level));
}

}  // namespace vm
