#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "widgets/emoticon.h"
#include "widgets/panel.h"
#include "widgets/typewriter.h"

namespace vm {

// The box in which a line of banter is spoken. The first press shows the whole line, the second closes it.
class BattleText : public Panel {
public:
    // `effect` is "shake", "cyclops", "glitch", "wave", "pixel" or empty.
    BattleText(std::string line, const Ref<Emoticon>& speaker, std::string_view effect, std::function<void()> close);

    Ref<Typewriter> body;
    Ref<Emoticon> emo;

    void nextText();

private:
    std::function<void()> close_;
};

// How a line of banter is lettered in the speech box, and how wide its lines may be, in the current language and
// window.
TextStyle speechStyle();
double speechTextWidth();

// Whether a line of banter surely takes no more than `lines` lines of `width` in the speech box, found from the widths
// of its letters alone: a speech box of the usual height does not lay its line out until it is drawn. False says
// nothing.
bool speechFitsLines(std::string_view line, double width, int lines);

}  // namespace vm
