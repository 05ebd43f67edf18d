/*
 * Fills a panel with the picture, name and tip of a caught summon and drops it in from above. It
 * is hidden until init, and visible doubles as the busy flag. Both init and close clear the
 * children, so nothing from one catch is left for the next.
 */
#include "battle_screen/foe_naming.h"

#include "capture/summon.h"
#include "widgets/button.h"
#include "widgets/gui.h"

namespace vm {

FoeNaming::FoeNaming() : Panel({290, 0, 420, 230}) {
    name = "naming";
    visible = false;
}

void FoeNaming::init(Summon& summon) {
    removeChildren();
    addLabel(*this, {16, 14, width() - 32, 34}, "foeCaptured", heading(26));
    GUI::createIcon(*this, static_cast<Spell*>(&summon), {}, {.mode = Icon::SUMMON, .x = 26, .y = 66}).setScale(1.5);
    addText(*this, {116, 58, width() - 136, 28}, summon.name, lettering(20)).wordWrap = false;
    addLabel(*this, {116, 88, width() - 136, 72}, "summonTip", prose(15));
    addButton(*this, "confirm", {width() / 2 - 80, 168, 160, 46}, "treasure1", [this] { close(); }).selected = true;
    visible = true;
    moveToTop();
    y = -height();
    tween(y, 110, 10, Ease::out);
}

void FoeNaming::close() {
    visible = false;
    removeChildren();
}

}  // namespace vm
