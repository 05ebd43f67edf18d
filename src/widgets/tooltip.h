#pragma once

#include "shell/global.h"
#include "widgets/panel.h"
#include "widgets/record.h"
#include "widgets/tooltip_kind.h"

namespace vm {

// The one panel that explains whatever is pointed at; GUI::showTooltip makes it. It floats above every screen, never
// takes the pointer, and goes when the clip that it explains does.
class Tooltip : public Panel {
public:
    // `anchor` is the part of the stage that the panel stands beside.
    Tooltip(Clip& owner, const Rect& anchor, Record record, int kind);

    const Record data;
    const int goFrame;  // the kind that was asked for

    // The entries of the battle's skill menu being shown: past nine, its top row explains itself below.
    static inline int skillMenuEntries = 0;

    // The kind that is shown, which for a skill or a short name follows from the record.
    int kind() const { return kind_; }
    const Clip* owner() const { return owner_.get(); }

private:
    Weak<Clip> owner_;
    int kind_;
};

inline const Global::ResetAtLaunch kForgetTheSkillMenu{[] { Tooltip::skillMenuEntries = 0; }};

}  // namespace vm
