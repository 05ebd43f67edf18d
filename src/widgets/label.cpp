/*
 * Makes the text styles of the widgets, and labels that remember the menu key of their words. A
 * label holds either a key or literal words, since setKey and setText each replace both, and
 * retranslate relies on that to know which labels to look up again.
 */
#include "widgets/label.h"

#include <algorithm>

#include "text/set_strings.h"

namespace vm {

// The outline grows with the letters within limits: size 9 gets 1.5, size 18 gets 2, and from 45
// up it stays at 5.
TextStyle lettering(double size, Align align, Color color) {
    return {.size = size,
            .color = color,
            .align = align,
            .verticalAlign = VerticalAlign::Middle,
            .outline = std::clamp(size / 9, 1.5, 5.0)};
}

TextStyle heading(double size, Align align) {
    return lettering(size, align, Palette::kGold);
}

TextStyle prose(double size, Align align, Color color) {
    return {.size = size, .color = color, .align = align};
}

Label::Label(const Rect& box, std::string key, const TextStyle& textStyle) : TextField(box, textStyle) {
    setKey(std::move(key));
}

void Label::setKey(std::string key) {
    key_ = std::move(key);
    text = key_.empty() ? std::string() : SetStrings::menuText(key_);
}

void Label::setText(std::string words) {
    // Without a key, retranslate leaves these words alone.
    key_.clear();
    text = std::move(words);
}

Label& addLabel(Clip& parent, const Rect& box, std::string key, const TextStyle& style) {
    return parent.add<Label>(box, std::move(key), style);
}

Label& addText(Clip& parent, const Rect& box, std::string words, const TextStyle& style) {
    Label& label = addLabel(parent, box, {}, style);
    label.setText(std::move(words));
    return label;
}

void retranslate(Clip& screen) {
    // setKey takes its argument by value, so a label can be handed its own key.
    if (auto* label = dynamic_cast<Label*>(&screen); label && !label->key().empty()) label->setKey(label->key());
    for (const Ref<Clip>& child : screen.children()) retranslate(*child);
}

}  // namespace vm
