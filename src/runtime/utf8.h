#pragma once

#include <string>
#include <string_view>

// Text is UTF-8; whatever a rule or a player counts is counted in characters.
namespace vm::utf8 {

int length(std::string_view text);

// The length in 16-bit units, in which a character beyond the basic plane counts twice.
int length16(std::string_view text);

// The first `count` characters, or all of them if there are fewer.
std::string_view prefix(std::string_view text, int count);

// A byte that is not part of a sound character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
bool valid(std::string_view text);

}  // namespace vm::utf8
