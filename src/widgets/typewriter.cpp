/*
 * Reveals a line by counting 16-bit units frame by frame and turning that count into whole
 * characters to show. typeOut starts from an emptied field, step advances it, and the end is
 * reached through the same skip that a caller may use.
 */
#include "widgets/typewriter.h"

#include <array>

#include "runtime/utf8.h"
#include "shell/options.h"

namespace vm {
namespace {

// How many whole characters the first `units` 16-bit units of a text hold.
int charactersIn(std::string_view text, int units) {
    int characters = 0;
    for (const char32_t character : utf8::decode(text)) {
        units -= character > 0xffff ? 2 : 1;
        // A character of two units with just one counted yet is held back whole.
        if (units < 0) break;
        ++characters;
    }
    return characters;
}

}  // namespace

Typewriter::Typewriter(const Rect& box, const TextStyle& textStyle) : TextField(box, textStyle) {
    onEnterFrame([this] { step(); });
}

void Typewriter::typeOut(std::string fullText) {
    reset();
    text = std::move(fullText);
    typing_ = true;
}

void Typewriter::skip() {
    count = utf8::length16(text);
    done = true;
    typing_ = false;
    shownCharacters = -1;
}

void Typewriter::reset() {
    text.clear();
    count = shownCharacters = 0;
    done = typing_ = false;
}

void Typewriter::step() {
    if (!typing_) return;
    // The count has to pass the length, so "ab" shows a, then ab, and is done on the third frame.
    if (Options::fastText || ++count > utf8::length16(text)) return skip();
    shownCharacters = charactersIn(text, count);
}

void shakeForAttention(Clip& box, double restY) {
    // The last jolt is 0, which leaves the box at its resting height.
    static constexpr std::array<int, 8> kJolts{7, -7, 5, -5, 3, -2, 1, 0};
    constexpr int kTicks = kJolts.size() - 1;
    box.y = restY + kJolts[0];
    box.animate(kTicks, [&box, restY](double share) { box.y = restY + kJolts.at(roundToInt(share * kTicks)); });
}

}  // namespace vm
