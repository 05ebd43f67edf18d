#include "render/line_breaks.h"

#include <algorithm>

namespace vm {
namespace {

constexpr char32_t kZeroWidthSpace = U'\u200b';

// Punctuation that closes what it follows, a line never starts with: the ideographic comma and full stop, the
// full-width comma, full stop, colon, semicolon, exclamation and question marks, the closing brackets and corner
// brackets, the closing curved quotes and the middle dots.
constexpr std::u32string_view kClosing =
    U"\u3001\u3002\uff0c\uff0e\uff1a\uff1b\uff01\uff1f\uff09\uff3d\uff5d\u3009\u300b\u300d\u300f\u3011\u3015\u3017"
    U"\u3019\u301b\uff63\u201d\u2019\u30fb\uff65";
// Brackets and quotes that open what follows, a line never ends with: their opening halves.
constexpr std::u32string_view kOpening =
    U"\uff08\uff3b\uff5b\u3008\u300a\u300c\u300e\u3010\u3014\u3016\u3018\u301a\uff62\u201c\u2018";
constexpr char32_t kLeftDoubleQuote = U'\u201c', kRightDoubleQuote = U'\u201d', kLeftSingleQuote = U'\u2018',
                   kRightSingleQuote = U'\u2019';

bool closing(char32_t character) {
    return kClosing.find(character) != std::u32string_view::npos;
}
bool opening(char32_t character) {
    return kOpening.find(character) != std::u32string_view::npos;
}
bool curvedQuote(char32_t character) {
    return character == kLeftDoubleQuote || character == kRightDoubleQuote || character == kLeftSingleQuote ||
           character == kRightSingleQuote;
}

bool hangul(char32_t character) {
    return (character >= 0xac00 && character <= 0xd7af) || (character >= 0x1100 && character <= 0x11ff) ||
           (character >= 0x3130 && character <= 0x318f);
}

// Han characters, kana and the full-width punctuation and forms that Chinese and Japanese set them with.
bool chineseOrJapanese(char32_t character) {
    return (character >= 0x2e80 && character <= 0x30ff) || (character >= 0x3100 && character <= 0x312f) ||
           (character >= 0x31a0 && character <= 0x31ff) || (character >= 0x3400 && character <= 0x4dbf) ||
           (character >= 0x4e00 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff) ||
           (character >= 0xff00 && character <= 0xffef) || (character >= 0x20000 && character <= 0x3ffff);
}

// A character that may stand alone on a last line without looking left behind: anything but Han or kana.
bool standsAlone(char32_t character) {
    return !chineseOrJapanese(character) || closing(character) || opening(character);
}

bool space(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\u3000';
}

// Whether a line may break between these two, where the library's rules for curved quotes would not let it.
bool quoteOpensBreak(char32_t before, char32_t after) {
    const bool beforeOpeningQuote =
        curvedQuote(after) && opening(after) && chineseOrJapanese(before) && !opening(before);
    const bool afterClosingQuote =
        curvedQuote(before) && closing(before) && chineseOrJapanese(after) && !closing(after);
    return beforeOpeningQuote || afterClosingQuote;
}

// Whether a line must not break between these two.
bool gluedPunctuation(char32_t before, char32_t after) {
    const bool eastAsian = chineseOrJapanese(before) || chineseOrJapanese(after);
    return eastAsian && (closing(after) || opening(before));
}

}  // namespace

int LineBreaks::original(int character) const {
    return character - static_cast<int>(std::ranges::lower_bound(added, character) - added.begin());
}

bool LineBreaks::insideAWord(int character) const {
    return std::ranges::any_of(words, [&](const Unbroken& word) { return word.holds(character); });
}

bool LineBreaks::keepCompany(const std::vector<int>& lineStarts) {
    if (lineStarts.size() < 2) return false;
    const int last = lineStarts.back(), above = lineStarts[lineStarts.size() - 2];
    int shown = 0;
    for (int at = last; at < std::ssize(text); ++at) {
        if (!space(text[at]) && text[at] != kZeroWidthSpace && !closing(text[at])) ++shown;
    }
    if (shown != 1 || standsAlone(text[last])) return false;
    // The line above keeps at least two characters of its own.
    int before = last - 1;
    while (before > above && (text[before] == kZeroWidthSpace || space(text[before]))) --before;
    if (before - above < 2 || space(text[before])) return false;
    pairs.push_back({before, last + 1});
    return true;
}

LineBreaks planLineBreaks(std::u32string_view given) {
    LineBreaks plan;
    plan.text.reserve(given.size());
    for (std::size_t at = 0; at < given.size(); ++at) {
        if (at > 0 && quoteOpensBreak(given[at - 1], given[at])) {
            plan.added.push_back(static_cast<int>(plan.text.size()));
            plan.text += kZeroWidthSpace;
        }
        plan.text += given[at];
    }
    const std::u32string& text = plan.text;
    const int length = static_cast<int>(text.size());
    for (int at = 1; at < length; ++at) {
        if (gluedPunctuation(text[at - 1], text[at])) plan.pairs.push_back({at - 1, at + 1});
    }
    for (int first = 0; first < length;) {
        if (space(text[first])) {
            ++first;
            continue;
        }
        int end = first;
        bool korean = false;
        for (; end < length && !space(text[end]); ++end) korean |= hangul(text[end]);
        if (korean && end - first > 1) plan.words.push_back({first, end});
        first = end;
    }
    return plan;
}

}  // namespace vm
