#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vm {
class TextTable;
}

namespace vm::dev {

// The names of the five heroes in English and in the language being checked, as its names table gives them.
struct HeroNames {
    std::array<std::string, 5> english, translated;
};

// What a translated table does that English does not allow, one message ("file:line: what") per fault: a key that
// English lacks or keeps in another file, a list where English has one text, a row without its English number, a page
// or line that English lacks or that the translation dropped, a portrait, and words that lose what English's carry
// (the words themselves, a placeholder, a line break, a number or a hero's name). Keys that the translation lacks
// altogether are not faults: English stands in for them, and `untranslatedKeys` counts them.
std::vector<std::string> shapeFlaws(const TextTable& translation, const TextTable& english, std::string_view kind,
                                    int language, const HeroNames& names);

// Why a translated text loses something of the English one; empty if it keeps it all.
std::string wordsFlaw(std::string_view translated, std::string_view english, const HeroNames& names);

// Why a translated line breaks the voice of its English portrait (shouting, pixels); empty if it keeps it.
std::string voiceFlaw(std::string_view translated, int portrait);

// Why a text breaks the spacing of Chinese and Japanese: a Western blank between two of their characters.
std::string spacingFlaw(std::string_view text);

// How many of English's keys a translation lacks altogether.
std::size_t untranslatedKeys(const TextTable& translation, const TextTable& english);

}  // namespace vm::dev
