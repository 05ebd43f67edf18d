#pragma once

#include <string>
#include <string_view>

#include "runtime/text_field.h"
#include "widgets/skin.h"

namespace vm {

// The game's lettering: bold, outlined and centred on the height of its box.
TextStyle lettering(double size = 16, Align align = Align::Left, Color color = Palette::kWhite);

// The same in gold, for the heading of a panel.
TextStyle heading(double size = 22, Align align = Align::Center);

// Running text: no outline, from the top of its box.
TextStyle prose(double size = 15, Align align = Align::Left, Color color = Palette::kWhite);

// A text of the menus table. Like every text field it shrinks to fit its box.
class Label : public TextField {
public:
    Label(const Rect& box, std::string key, const TextStyle& textStyle = lettering());

    void setKey(std::string key);
    const std::string& key() const { return key_; }

    // Shows words that are not in the menus table: a name or a number.
    void setText(std::string words);

private:
    std::string key_;
};

Label& addLabel(Clip& parent, const Rect& box, std::string key, const TextStyle& style = lettering());
Label& addText(Clip& parent, const Rect& box, std::string words, const TextStyle& style = lettering());

// Looks the words of every label in a screen up again, after a change of language.
void retranslate(Clip& screen);

}  // namespace vm
