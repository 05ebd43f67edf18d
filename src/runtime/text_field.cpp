/*
 * Lays text out on demand and keeps the results, since the public fields can change without
 * notice. `natural` compares the wanted block with the one last measured and drops the fitted
 * layout when they differ; `fitted` starts from that layout and shrinks it until it fits. Drawing
 * and the measures of the shown text go through `fitted`, while typing just edits the string and
 * calls the handlers.
 */
#include "runtime/text_field.h"

#include <algorithm>

#include "runtime/services.h"
#include "runtime/stage.h"
#include "runtime/utf8.h"

namespace vm {
namespace {

// Four steps of 0.075 lead from 1 to 0.7; the 0.01 added in `fitted` keeps rounding from allowing
// a fifth.
constexpr double kNarrowest = 0.7;
constexpr int kCaretBlinkTicks = 15;

Font languageFont = Font::Round;

// 0, a half or 1, for either kind of alignment.
template <class Alignment>
double shareOf(Alignment alignment) {
    // Relies on the order of the enumerators: Center and Middle are 1, which gives 0.5.
    return static_cast<int>(alignment) / 2.0;
}

}  // namespace

void setDefaultFont(Font font) {
    languageFont = font == Font::Default ? Font::Round : font;
}
Font defaultFont() {
    return languageFont;
}

TextField::TextField(const Rect& box, const TextStyle& textStyle, std::string shown)
    : text(std::move(shown)), style(textStyle), width(box.width), height(box.height) {
    setPosition(box.x, box.y);
}

TextBlock TextField::block() const {
    // A wrap width of 0 would mean no wrapping, hence the minimum of 1. `shownCharacters` is left
    // out, so a typewriter's progress does not force a new layout.
    TextBlock wanted{text, style, wordWrap ? std::max(width, 1.0) : 0, spans};
    // Resolved here so that a change of language font makes the block differ and be measured
    // again.
    if (style.font == Font::Default) wanted.style.font = languageFont;
    return wanted;
}

const TextLayout& TextField::natural() const {
    TextBlock wanted = block();
    if (measured_ != wanted) {
        natural_ = text.empty() ? TextLayout{} : platform().text->layOut(wanted);
        measured_ = std::move(wanted);
        fitted_.reset();
    }
    return natural_;
}

bool TextField::fits(const TextLayout& layout, double squeeze) const {
    // A single line may be a little taller than its box: most of that is the air above and below the letters.
    const double room = layout.lines == 1 ? height * 1.25 : height + 2;
    // A box 24 high takes one line of up to 30, or several of up to 26. A broken word counts as
    // not fitting, whatever the measures.
    return layout.width * squeeze <= width + 0.5 && layout.height <= room && !layout.brokeAWord;
}

const TextField::Fitted& TextField::fitted() const {
    // Must come first: it fills `measured_` and discards a stale `fitted_`. The box is compared
    // separately because the block does not hold the height, nor the width without wrapping.
    natural();
    if (fitted_ && fittedBox_ == Point{width, height}) return *fitted_;
    Fitted best{*measured_, natural_};
    while (shrinkToFit && !fits(best.layout, best.squeeze)) {
        double& size = best.block.style.size;
        if (size > kSmallestSize) {
            // Size 28 goes to 26; from 14 down the steps are 1. A style already at 12 or less
            // skips to squeezing.
            size = std::max(kSmallestSize, size - std::max(1.0, size / 14));
        } else if (best.squeeze > kNarrowest + 0.01) {
            best.squeeze -= 0.075;
            // Squeezed lines have room for more: a box 85 wide at 0.85 wraps at 100.
            if (wordWrap) best.block.wrapWidth = width / best.squeeze;
        } else {
            break;
        }
        best.layout = platform().text->layOut(best.block);
    }
    fittedBox_ = {width, height};
    // The partial picture belonged to the old layout, so the next draw must make it again.
    partialCount_ = -1;
    return fitted_.emplace(std::move(best));
}

bool TextField::overflows() const {
    const Fitted& shown = fitted();
    return !fits(shown.layout, shown.squeeze);
}

Rect TextField::inkedBox() const {
    if (text.empty()) return {};
    const Fitted& shown = fitted();
    const double usedWidth = shown.layout.width * shown.squeeze, usedHeight = shown.layout.height;
    return {(width - usedWidth) * shareOf(style.align), (height - usedHeight) * shareOf(style.verticalAlign), usedWidth,
            usedHeight};
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    Clip::draw(list, state);
    const bool caret = stage().focus() == this && stage().ticks() / kCaretBlinkTicks % 2 == 0;
    if (text.empty() && !caret) return;

    const Fitted& shown = fitted();
    const double lineHeight = shown.block.style.size * 1.25;
    // A wrapped picture is already as wide as the box, so it gets no sideways shift here.
    const double usedWidth = wordWrap && !text.empty() ? width : shown.layout.width * shown.squeeze;
    const double usedHeight = text.empty() ? lineHeight : shown.layout.height;
    const DrawState placed = state.nested({shown.squeeze, 0, 0, 1, (width - usedWidth) * shareOf(style.align),
                                           (height - usedHeight) * shareOf(style.verticalAlign)});
    if (shownCharacters < 0 || shownCharacters >= utf8::length(text)) {
        list.add(shown.layout.picture, placed);
    } else {
        if (std::exchange(partialCount_, shownCharacters) != shownCharacters) {
            TextBlock begun = shown.block;
            begun.shownCharacters = shownCharacters;
            partial_ = platform().text->layOut(begun).picture;
        }
        list.add(partial_, placed);
    }
    if (caret) {
        static const PicturePtr kCaret = solidPicture({0, 0, 1, 1}, 0xffffff);
        const Point at = shown.layout.end;
        list.add(kCaret,
                 placed.nested({2, 0, 0, lineHeight, at.x + 1, at.y}, 1, ColorTransform::multiply(style.color)));
    }
}

void TextField::type(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7f; });
    text += utf8::encode(characters);
    if (maxChars > 0) text.resize(utf8::prefix(text, maxChars).size());
    if (onChange) onChange();
}

void TextField::press(EditKey key) {
    // On empty text the count is -1, for which `prefix` returns nothing, so the text stays empty.
    if (key == EditKey::Backspace) text.resize(utf8::prefix(text, utf8::length(text) - 1).size());
    // A copy, so a handler may replace its own callback while it runs.
    const auto handler = key == EditKey::Backspace ? onChange : key == EditKey::Enter ? onSubmit : onCancel;
    if (handler) handler();
}

}  // namespace vm
