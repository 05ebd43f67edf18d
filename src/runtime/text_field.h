#pragma once

#include <functional>
#include <string>

#include "runtime/clip.h"
#include "runtime/text_engine.h"

namespace vm {

// Text in a box whose top left corner is the clip's origin. All fields may be changed at any time; the text is laid
// out only when it is measured or drawn.
class TextField : public Clip {
public:
    // The size below which text is never shrunk.
    static constexpr double kSmallestSize = 12;

    TextField() = default;
    TextField(const Rect& box, const TextStyle& textStyle, std::string shown = {});

    std::string text;
    TextStyle style;
    double width = 100;
    double height = 24;
    bool wordWrap = true;

    // Text that does not fit is drawn smaller, down to `kSmallestSize`, and then narrower. `style` stays as it is.
    bool shrinkToFit = true;

    std::vector<TextSpan> spans;

    // For typewriters: only this many characters are drawn, each where it will finally stand. -1 shows all.
    int shownCharacters = -1;

    // Measures of the text at the size that `style` gives, before any shrinking.
    double textWidth() const { return natural().width; }
    double textHeight() const { return natural().height; }
    int numLines() const { return natural().lines; }

    // Whether the text, as drawn, still sticks out of the box.
    bool overflows() const;

    // The size that the text is drawn at after shrinking, and the part of the box that its letters cover.
    double shownSize() const { return fitted().block.style.size; }
    Rect inkedBox() const;

    // ---- Input: `stage().setFocus(&field)` sends typing here and shows a caret.

    int maxChars = 0;  // 0: no limit
    std::function<void()> onChange, onSubmit, onCancel;

    void type(std::string_view utf8);
    void press(EditKey key);

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Fitted {
        TextBlock block;
        TextLayout layout;
        double squeeze = 1;
    };

    TextBlock block() const;
    bool fits(const TextLayout& layout, double squeeze) const;
    const TextLayout& natural() const;
    const Fitted& fitted() const;

    mutable std::optional<TextBlock> measured_;
    mutable TextLayout natural_;
    mutable std::optional<Fitted> fitted_;
    mutable Point fittedBox_;
    mutable PicturePtr partial_;
    mutable int partialCount_ = -1;
};

}  // namespace vm
