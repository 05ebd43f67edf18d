/*
 * Builds a modal box with a text field and two buttons, and writes the result into Summons::info.
 * The constructor fills the field with the foe's own name and wires the buttons, submit and cancel
 * to confirm() and close(). Both ways out end in close(), which is what reports back to the
 * opener.
 */
#include "capture/rename_box.h"

#include "battle/foe.h"
#include "capture/catching.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "runtime/stage.h"
#include "runtime/utf8.h"
#include "shell/options.h"
#include "text/text_table.h"
#include "widgets/button.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// High on the stage, clear of a phone's keyboard.
constexpr Rect kBox{270, 70, 460, 184};
constexpr int kSlideTicks = 10;

}  // namespace

RenameBox::RenameBox(Summon& summon, std::function<void()> onClosed)
    : foeClass_(summon.fname),
      ownName_(textTable(Options::ENGLISH, "foes").name(Foe::textKey(foeClass_))),
      onClosed_(std::move(onClosed)) {
    name = "renameMenu";
    addVeil(*this);
    Panel& box = add<Panel>(kBox);
    GUI::createIcon(box, static_cast<Spell*>(&summon), {}, {.mode = Icon::SUMMON, .x = 24, .y = 24}).setScale(1.5);
    addLabel(box, {116, 20, 320, 30}, "nameSummon", heading(20, Align::Left));
    box.add<Panel>(Rect{116, 55, 320, 44}, Surface::Well);
    input_ = &box.add<TextField>(Rect{128, 55, 296, 44}, lettering(20), ownName_);
    input_->name = "inputBox";
    input_->wordWrap = false;
    input_->maxChars = Catching::MAX_NICKNAME_LENGTH;
    input_->onSubmit = [this] { confirm(); };
    input_->onCancel = [this] { close(); };
    addButton(box, "cancel", {24, 118, 198, 46}, "cancel", [this] { close(); });
    addButton(box, "confirm", {238, 118, 198, 46}, "confirm", [this] { confirm(); }).selected = true;

    // Starts just above the top edge, at y -184, and slides down to 70.
    box.y = -kBox.height;
    box.tween(box.y, kBox.y, kSlideTicks, Ease::out);
}

// Undoes the parent's position each frame, so the veil keeps covering the stage even if the parent
// moves, and takes the focus back from anything that got it.
void RenameBox::runFrame(int) {
    const Point origin = parent()->globalToLocal({});
    setPosition(origin.x, origin.y);
    stage().setFocus(input_.get());
}

void RenameBox::confirm() {
    const std::string& typed = input_->text;
    if (!typed.empty()) {
        // An empty nickname makes displayName() fall back on the foe's name, which then follows
        // the language. The cut keeps the nickname within the limit that checkCollection()
        // enforces.
        Summons::info[foeClass_].nickname = typed == ownName_ ? "" : utf8::prefix(typed, input_->maxChars);
    }
    close();
}

void RenameBox::close() {
    remove();
    // Emptying onClosed_ first means a second close() cannot run the callback again.
    if (const auto closed = std::exchange(onClosed_, nullptr)) closed();
}

}  // namespace vm
