/*
 * Builds the switches, choices and dialogs that menu pages are made of. A switch or choice looks
 * up its `Settings::Control` by key and keeps a reference to it: a click runs `press`, and a
 * handler on each frame reads `isOn` back, so the widget also shows changes made elsewhere.
 * Questions and notices are `Dialog` clips added to the page that asks, and `frontDialog` finds
 * the one on top by searching the clip tree.
 */
#include "front_end/screens/parts.h"

#include <algorithm>

#include "front_end/settings.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr double kHintRoom = 30;

void setCaption(Label& label, const Settings::Control& control) {
    control.verbatim ? label.setText(control.label) : label.setKey(control.label);
    label.wordWrap = false;
}

Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

TextStyle message() {
    TextStyle style = prose(17, Align::Center);
    style.verticalAlign = VerticalAlign::Middle;
    return style;
}

}  // namespace

Toggle& addSwitch(Clip& parent, const Rect& box, std::string_view controlKey, bool withHint) {
    const Settings::Control& control = Settings::control(controlKey);
    // The room is taken off even when the control has no hint, so rows of one column keep the same
    // width: a box 300 wide gives a row of 270.
    const Rect row{box.x, box.y, box.width - (withHint ? kHintRoom : 0), box.height};
    // The tick's new value is ignored, since `press` changes the setting itself. `isOn` is called
    // here without a check, so a control that lacks one can only be an `addChoice` button.
    Toggle& toggle = parent.add<Toggle>(row, "", control.isOn(), [&control](bool) { control.press(); });
    toggle.name = control.key;
    setCaption(toggle.label(), control);
    toggle.onEnterFrame([&toggle, &control] { toggle.setChecked(control.isOn()); });
    if (withHint && !control.hint.empty()) addHint(parent, {box.right() - 13, box.center().y}, control.hint);
    return toggle;
}

Button& addChoice(Clip& parent, const Rect& box, std::string_view controlKey) {
    const Settings::Control& control = Settings::control(controlKey);
    Button& button = addButton(parent, control.key, box, {}, control.press);
    setCaption(button.label(), control);
    if (control.isOn) {
        button.selected = control.isOn();
        button.onEnterFrame([&button, &control] { button.selected = control.isOn(); });
    }
    return button;
}

Font fontOfLanguage(int language) {
    switch (language) {
        case Options::RUSSIAN:
        case Options::VIETNAMESE: return Font::Plain;
        case Options::CHIN_SIMP: return Font::ChineseSimplified;
        case Options::CHIN_TRAD: return Font::ChineseTraditional;
        case Options::JAPANESE: return Font::Japanese;
        case Options::KOREAN: return Font::Korean;
        default: return Font::Round;
    }
}

Dialog::Dialog(const Rect& box) : panel(add<Panel>(box)) {
    // Large enough to cover the stage from wherever the dialog's parent stands.
    constexpr Rect kEverywhere{-1500, -1200, 3000, 2400};
    name = "dialog";
    picture = solidPicture(kEverywhere, Color(0x140c22, 0.6));
    hitArea = kEverywhere;
    blocksPointer = true;
    panel.popIn();
    back = [this] { remove(); };
}

Dialog* frontDialog(Clip& screen) {
    const std::vector<Ref<Clip>> backToFront = screen.children();
    for (auto each = backToFront.rbegin(); each != backToFront.rend(); ++each) {
        if (!(*each)->showing()) continue;
        // Looks inside a clip before at the clip itself, so a dialog opened within another wins
        // over it.
        if (Dialog* inner = frontDialog(**each)) return inner;
        if (const Ref<Dialog> dialog = each->as<Dialog>()) return dialog.get();
    }
    return nullptr;
}

Dialog& addQuestion(Clip& parent, Point centre, std::string key, std::function<bool()> confirmed,
                    std::function<void()> declined) {
    Dialog& dialog = parent.add<Dialog>(around(centre, 340, 164));
    addLabel(dialog.panel, {20, 14, 300, 80}, std::move(key), message());
    dialog.back = [&dialog, declined] {
        const std::function<void()> then = declined;  // the dialog and all it holds may be gone after this
        dialog.remove();
        if (then) then();
    };
    // Runs a copy of `back`, because closing the dialog may destroy the function while it is still
    // running. "No" thus does the same as the player's "back", `declined` included.
    addButton(dialog.panel, "no", {22, 102, 142, 44}, "quit2", [&dialog] { std::function(dialog.back)(); });
    // `confirmed` runs while the question is still open; false leaves it standing.
    addButton(dialog.panel, "yes", {176, 102, 142, 44}, "quit3", [&dialog, confirmed] {
        if (confirmed()) dialog.remove();
    }).selected = true;
    return dialog;
}

Dialog& addNotice(Clip& parent, Point centre, std::string key) {
    Dialog& dialog = parent.add<Dialog>(around(centre, 460, 190));
    addLabel(dialog.panel, {24, 14, 412, 106}, key, message()).name = key;
    addButton(dialog.panel, "ok", {159, 128, 142, 44}, "noticeOk", [&dialog] { dialog.remove(); }).selected = true;
    return dialog;
}

}  // namespace vm
