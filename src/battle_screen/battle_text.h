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

}  // namespace vm
