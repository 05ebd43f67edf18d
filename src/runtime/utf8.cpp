/*
 * Converts between UTF-8 and code points. Reading goes through `take`, which removes at least one
 * byte each time, so the loops end on damaged text too and agree on what one character is.
 */
#include "runtime/utf8.h"

#include <algorithm>
#include <bit>

namespace vm::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool continues(char byte) {
    return (byte & 0xc0) == 0x80;
}

// Takes one character off the front of a text that is not empty.
char32_t take(std::string_view& text) {
    // The least code point that needs each size; a smaller one was written with too many bytes.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the size: 0xe2 gives 3, ASCII 0, and a stray continuation byte 1.
    const std::size_t size = std::countl_one(lead);
    const std::string_view rest = text.substr(1, size > 0 ? size - 1 : 0);
    // Just the lead is removed before the checks, so after a bad one reading resumes at the very
    // next byte.
    text.remove_prefix(1);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || rest.size() != size - 1 || !std::all_of(rest.begin(), rest.end(), continues)) {
        return kReplacement;
    }
    char32_t character = lead & (0x7f >> size);
    // 0xc3 0xa9 gives 3 << 6 | 0x29, which is 0xe9.
    for (const char byte : rest) character = character << 6 | (byte & 0x3f);
    text.remove_prefix(rest.size());
    const bool surrogate = character >= 0xd800 && character < 0xe000;
    return character < kLeast[size] || character > 0x10ffff || surrogate ? kReplacement : character;
}

}  // namespace

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); take(text)) ++count;
    return count;
}

int length16(std::string_view text) {
    int count = 0;
    while (!text.empty()) count += take(text) > 0xffff ? 2 : 1;
    return count;
}

// The result is a view into `text`, cut between characters; a count of 0 or less gives an empty
// one.
std::string_view prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int more = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The low byte of the shifted mask is the lead's marker: U+20AC has two more bytes, so
        // 0xe0 | 2 gives 0xe2, then 0x82 and 0xac follow.
        text += static_cast<char>((more > 0 ? 0xff80 >> more : 0) | character >> 6 * more);
        for (int shift = 6 * (more - 1); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (character >> shift & 0x3f));
    }
    return text;
}

bool valid(std::string_view text) {
    // A damaged byte comes back as the three bytes of U+FFFD and so differs, while a genuine
    // U+FFFD passes.
    return encode(decode(text)) == text;
}

}  // namespace vm::utf8
