#include "harness/text/scene_echoes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/utf8.h"

namespace vm::dev {
namespace {

// A wide character (kana, hanzi, hangul) carries about as much as two letters of an alphabet.
int weight(char32_t c) {
    return c >= 0x1100 ? 2 : 1;
}

// The shortest run, in letters, that counts as saying something again.
constexpr int kShortestEcho = 12;

bool isPunctuationOrSpace(char32_t c) {
    if (c < 0x80) return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    return (c >= 0xA0 && c <= 0xBF) || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0x30FB ||
           (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

// Lower case for the alphabets that the game is written in.
char32_t folded(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x1E00 && c <= 0x1EFF);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
    return c;
}

// The words alone, in lower case, one blank between them.
std::u32string bareWords(std::string_view text) {
    std::u32string words;
    for (const char32_t c : utf8::decode(text)) {
        if (!isPunctuationOrSpace(c)) {
            words += folded(c);
        } else if (!words.empty() && words.back() != U' ') {
            words += U' ';
        }
    }
    if (!words.empty() && words.back() == U' ') words.pop_back();
    return words;
}

int weightOf(std::u32string_view text) {
    int total = 0;
    for (const char32_t c : text) total += weight(c);
    return total;
}

// The weight of the longest run of characters that both hold.
int longestSharedRun(std::u32string_view a, std::u32string_view b) {
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    int longest = 0;
    for (const char32_t c : a) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            current[j + 1] = c == b[j] ? previous[j] + weight(c) : 0;
            longest = std::max(longest, current[j + 1]);
        }
        std::swap(previous, current);
    }
    return longest;
}

}  // namespace

bool echoes(std::string_view banter, std::string_view sceneLine) {
    const std::u32string said = bareWords(banter), heard = bareWords(sceneLine);
    const int shorter = std::min(weightOf(said), weightOf(heard));
    const int shared = longestSharedRun(said, heard);
    return shared >= kShortestEcho && 2 * shared >= shorter;
}

}  // namespace vm::dev
