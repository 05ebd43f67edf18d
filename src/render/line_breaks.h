#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Characters from `first` up to, not including, `end`, between which no line may break.
struct Unbroken {
    int first = 0;
    int end = 0;

    bool holds(int character) const { return character > first && character < end; }
};

// Where lines of a text may break as its readers expect, beyond what the font library's own rules give:
// - Korean breaks between words, at spaces, never between the syllables of a word;
// - in Chinese and Japanese, closing punctuation never starts a line and an opening bracket never ends one, curved
//   quotes included, which the library keeps glued to their neighbours on both sides;
// - a last line of a single Chinese or Japanese character takes one more from the line above (`keepCompany`).
struct LineBreaks {
    // The text with a zero-width space wherever a line may break that the library would not break.
    std::u32string text;
    // Where in `text` those spaces stand, in order.
    std::vector<int> added;
    // Korean words: broken only when one is wider than its line on its own.
    std::vector<Unbroken> words;
    // Pairs around punctuation, and the last line's company: never broken.
    std::vector<Unbroken> pairs;

    // The character of the text as given that `character` of `text` is, or follows.
    int original(int character) const;
    bool insideAWord(int character) const;

    // With lines starting at these characters of `text`: whether the last line holds a single character that should
    // not stand alone, and if so keeps it on one line with the character before it.
    bool keepCompany(const std::vector<int>& lineStarts);
};

LineBreaks planLineBreaks(std::u32string_view text);

}  // namespace vm
