/*
 * Tests a banter line against a fixed series of rules and returns the first one it breaks, as the
 * rest of a sentence whose subject is the line. The rules on the text alone come first, and those
 * that depend on the speaker's portrait follow. A line with several flaws therefore shows them one
 * at a time, as each is mended.
 */
#include "harness/text/banter_conventions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "text/text.h"
#include "text/text_table.h"

namespace vm::dev {
namespace {

// Both bounds are allowed lengths, counted in bytes and with line breaks included.
constexpr std::size_t kShortest = 3, kLongest = 254;
constexpr int kMostBreaks = 4;

// The boss voices that speak wholly in capitals, and the pixel voices that open with a blank and an asterisk.
constexpr std::array kShouting{160, 163, 166, 175, 176, 177, 181, 182, 183, 190};
constexpr std::array kPixelVoices{184, 189, 191};

// Looks at the two ends alone, so "(a) b (c)" counts as wholly enclosed too.
bool wholly(std::string_view text, char opening, char closing) {
    return text.size() >= 2 && text.front() == opening && text.back() == closing;
}

// A run of three blanks or more is a pause, and a pause comes just before a line break.
bool pausesOnlyBeforeBreaks(std::string_view text) {
    for (std::size_t at = text.find("   "); at != std::string_view::npos; at = text.find("   ", at)) {
        // Takes the run to its full length, so five blanks before a break are one pause. A run
        // that ends the text has no break after it and fails.
        const std::size_t end = text.find_first_not_of(' ', at);
        if (end == std::string_view::npos || text[end] != '\n') return false;
        at = end;
    }
    return true;
}

}  // namespace

std::string conventionFlaw(const TextRow& line) {
    const std::string_view text = line.text;
    if (text.size() < kShortest || text.size() > kLongest)
        return fmt::format("is {} characters long, not {} to {}", text.size(), kShortest, kLongest);
    // The line feed is the one control character let through; tabs and carriage returns fail.
    if (!std::ranges::all_of(text, [](char each) { return each == '\n' || (each >= ' ' && each <= '~'); }))
        return "is not plain printable ASCII";
    if (text.find_first_of("<>{}") != std::string_view::npos) return "carries markup or a placeholder";
    if (std::ranges::count(text, '\n') > kMostBreaks)
        return fmt::format("breaks its text more than {} times", kMostBreaks);
    // Three breaks in a row enclose two blank lines; a single blank line may stand.
    if (text.find("\n\n\n") != std::string_view::npos) return "has two blank lines in a row";
    if (!pausesOnlyBeforeBreaks(text)) return "pauses on three blanks or more somewhere else than before a break";

    const int portrait = line.portrait;
    if (std::ranges::count(kShouting, portrait) &&
        std::ranges::any_of(text, [](char each) { return each >= 'a' && each <= 'z'; }))
        return fmt::format("is in the voice of face {}, which speaks wholly in capitals", portrait);
    const bool pixels = std::ranges::count(kPixelVoices, portrait) > 0;
    // The search from position 2 skips the opening asterisk, so " *hello" passes and " *hello*"
    // does not.
    if (pixels && (!text.starts_with(" *") || text.find('*', 2) != std::string_view::npos))
        return fmt::format("is in the pixel voice of face {}: it opens with a blank and an asterisk, never closed",
                           portrait);
    const int speaker = Text::getPlayerNumberFromEmoticon(portrait);
    if (wholly(text, '(', ')') && (speaker < 1 || speaker > 4)) return "is an aside, which only heroes 1 to 4 make";
    return {};
}

}  // namespace vm::dev
