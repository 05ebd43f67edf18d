/*
 * Checks a translated text table against the English one and words each fault as a message with
 * its place. `shapeFlaws` walks the translation's keys and settles the outer matters first:
 * whether the key exists, its file, list or single text, and row numbers. Only a row that has an
 * English counterpart reaches `wordsFlaw`, `voiceFlaw` and `spacingFlaw`, which return an empty
 * string when they find nothing, and the first flaw found ends the checks of that row. No state is
 * kept between calls. Keys that only English has do not turn up in that walk, so
 * `untranslatedKeys` counts them from the English side.
 */
#include "harness/text/translation_shape.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "runtime/utf8.h"
#include "shell/options.h"
#include "text/text_table.h"

namespace vm::dev {
namespace {

// What a row of the table is called in its messages.
std::string_view rowWord(std::string_view kind) {
    // The messages form the plural by adding an "s", so a word returned here must allow that.
    if (kind == "dialogue" || kind == "npcs") return "page";
    if (kind == "battles") return "line";
    return "row";
}

// The file of a place, from the language's folder on: "dialogue/ending.txt".
std::string_view fileOf(std::string_view place) {
    // Cuts off the line number: "text/german/dialogue/ending.txt:12" loses ":12" here, then
    // "text/" and "german/" below. A place without a colon stays whole, since `substr` takes
    // `npos` as "to the end".
    place = place.substr(0, place.rfind(':'));
    if (!place.starts_with("text/")) return place;
    const auto language = place.find('/', 5);
    return language == std::string_view::npos ? place : place.substr(language + 1);
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// The numbers written in digits, each counted; the separators of thousands that languages write differently are left
// out, so that 1,000 and 1.000 and 1 000 are one number.
std::map<std::u32string, int> numbersIn(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    // A separator belongs to a number only between a digit and exactly three digits. "1,000,000"
    // is thus one number, while "3.14" gives 3 and 14, and "1,0000" gives 1 and 0000.
    const auto separates = [&](std::size_t at) {
        const char32_t c = characters[at];
        if (c != ',' && c != '.' && c != ' ' && c != 0xA0 && c != 0x202F) return false;
        if (at == 0 || !isDigit(characters[at - 1]) || at + 3 >= characters.size()) return false;
        for (std::size_t i = at + 1; i <= at + 3; ++i) {
            if (!isDigit(characters[i])) return false;
        }
        return at + 4 == characters.size() || !isDigit(characters[at + 4]);
    };
    std::map<std::u32string, int> numbers;
    std::u32string number;
    // Runs one step past the last character, so that a number which ends the text is counted too.
    for (std::size_t at = 0; at <= characters.size(); ++at) {
        if (at < characters.size() && isDigit(characters[at])) {
            number += characters[at];
        } else if (at < characters.size() && !number.empty() && separates(at)) {
            continue;
        } else if (!number.empty()) {
            ++numbers[number];
            number.clear();
        }
    }
    return numbers;
}

// The placeholders that the game fills in, as {gold}, each counted.
std::map<std::string, int> placeholdersIn(std::string_view text) {
    std::map<std::string, int> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        // If no brace closes after this one, none closes after a later one either, so the search
        // can end.
        if (close == std::string_view::npos) break;
        ++found[std::string(text.substr(open, close - open + 1))];
    }
    return found;
}

// In most of Latin Extended-A a capital sits on the even code point and its small letter just after it; in these two
// runs (Ĺ to ň, Ź to ž, with Ł and Ż among them) the capital is the odd one.
bool hasOddCapitals(char32_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

// The small form of a capital of the Latin, Vietnamese or Cyrillic alphabets, so that a speaker's name written in
// capitals ("ТОВРЕК:", "ŁUCJA:") still counts as that name.
char32_t smallLetter(char32_t c) {
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // The comparison holds for capitals only: Ł (0x141) is odd and in an odd run, so it becomes
    // 0x142, while ą (0x105) is odd outside those runs and stays as it is.
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && (c % 2 == 1) == hasOddCapitals(c)) return c + 1;
    if (c >= 0x1EA0 && c <= 0x1EF9 && c % 2 == 0) return c + 1;
    return c;
}

// Whether `text` holds `part`, with capitals and small letters of the Latin alphabet alike, since a name may begin a
// compound word ("Lumpendravik").
bool holds(std::string_view text, std::string_view part) {
    const std::u32string characters = utf8::decode(text), wanted = utf8::decode(part);
    // An empty `part` counts as not held, because the range found for it is itself empty.
    return !std::ranges::search(characters, wanted, {}, smallLetter, smallLetter).empty();
}

// A small letter of the Latin, Vietnamese or Cyrillic alphabets.
bool isSmallLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
    // 0x138 is a small letter on an even code point, so it must be caught before the rule of odd
    // and even below, which would take it for a capital.
    if (c == 0x138 || c == 0x149) return true;
    if (c >= 0x100 && c <= 0x17F) return (c % 2 == 1) != hasOddCapitals(c);
    if (c >= 0x1EA0 && c <= 0x1EF9) return c % 2 == 1;
    return c >= 0x430 && c <= 0x45F;
}

// Ideographs, kana and the punctuation and full-width forms that go with them.
bool isChineseOrJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF65) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Both lists are matched against the portrait of the English row, since a translated row may not
// give one.
constexpr int kShouting[] = {160, 163, 166, 175, 176, 177, 181, 182, 183, 190};
constexpr int kPixelVoices[] = {184, 189, 191};

}  // namespace

std::string voiceFlaw(std::string_view translated, int portrait) {
    // Looks for small letters rather than asking for capitals, so digits, punctuation and scripts
    // without case, such as Japanese, pass.
    if (std::ranges::count(kShouting, portrait) && std::ranges::any_of(utf8::decode(translated), isSmallLetter))
        return fmt::format("is in the voice of face {}, which speaks wholly in capitals", portrait);
    const bool pixels = std::ranges::count(kPixelVoices, portrait) > 0;
    // The search for a closing asterisk starts at 2, behind the opening one: " *Beep" passes, "
    // *Beep*" and "*Beep" do not.
    if (pixels && (!translated.starts_with(" *") || translated.find('*', 2) != std::string_view::npos))
        return fmt::format("is in the pixel voice of face {}: it opens with a blank and an asterisk, never closed",
                           portrait);
    return {};
}

std::string spacingFlaw(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    // Starts at the second character and stops before the last, so a blank at either end of the
    // text is no flaw. Writing `at + 1` on the left keeps an empty text from wrapping below zero.
    for (std::size_t at = 1; at + 1 < characters.size(); ++at) {
        if (characters[at] != ' ' || !isChineseOrJapanese(characters[at - 1])) continue;
        // Skips the whole run of blanks, so that two in a row are found as well. A blank beside a
        // digit or a Latin letter is allowed: "第 3 章" passes.
        const std::size_t next = characters.find_first_not_of(U' ', at);
        if (next != std::u32string::npos && isChineseOrJapanese(characters[next]))
            return fmt::format("has a Western blank after \"{}\", between two characters of its script",
                               utf8::encode(characters.substr(at - 1, 1)));
    }
    return {};
}

// The checks run from the coarsest to the finest and the first failure is returned, so a text with
// several flaws shows the next one only once the first is mended.
std::string wordsFlaw(std::string_view translated, std::string_view english, const HeroNames& names) {
    if (translated.empty() && !english.empty()) return "has no words";
    const auto placeholders = placeholdersIn(english);
    for (const auto& [placeholder, count] : placeholders) {
        const auto own = placeholdersIn(translated);
        const auto found = own.find(placeholder);
        // The count must match exactly: {gold} twice where English has it once is a flaw too.
        if (found == own.end() || found->second != count)
            return fmt::format("lacks the placeholder {} that English has", placeholder);
    }
    for (const auto& [placeholder, count] : placeholdersIn(translated)) {
        if (!placeholders.contains(placeholder))
            return fmt::format("has the placeholder {}, which English lacks", placeholder);
    }
    const auto breaks = std::ranges::count(english, '\n'), ownBreaks = std::ranges::count(translated, '\n');
    if (breaks != ownBreaks)
        return fmt::format("breaks its text {} times, where English breaks it {} times", ownBreaks, breaks);
    const auto own = numbersIn(translated);
    for (const auto& [number, count] : numbersIn(english)) {
        const auto found = own.find(number);
        // Only too few is a flaw. A translation may hold more numbers than English, for instance
        // "3" where English spells out "three".
        if (found == own.end() || found->second < count)
            return fmt::format("lacks the number {} that English has", utf8::encode(number));
    }
    for (std::size_t hero = 0; hero < names.english.size(); ++hero) {
        const std::string &name = names.english[hero], &ownName = names.translated[hero];
        // A hero is checked only where English names them, and not at all while either names table
        // leaves the name empty.
        if (name.empty() || ownName.empty() || !holds(english, name)) continue;
        if (!holds(translated, ownName))
            return fmt::format("names {} otherwise than \"{}\", as the names table calls hero {}", name, ownName,
                               hero + 1);
    }
    return {};
}

std::vector<std::string> shapeFlaws(const TextTable& translation, const TextTable& english, std::string_view kind,
                                    int language, const HeroNames& names) {
    const bool chineseOrJapanese =
        language == Options::CHIN_SIMP || language == Options::CHIN_TRAD || language == Options::JAPANESE;
    std::vector<std::string> flaws;
    const std::string_view row = rowWord(kind);
    for (const auto& [key, entry] : translation.entries()) {
        const auto say = [&](std::string_view place, std::string_view what) {
            flaws.push_back(fmt::format("{}: '{}' {}", place, key, what));
        };
        const auto found = english.entries().find(key);
        if (found == english.entries().end()) {
            say(entry.place, "is not in English");
            continue;
        }
        const TextEntry& original = found->second;
        // The language folder is left out of the comparison. A key in the wrong file is still
        // checked row by row, so both kinds of fault show in one run.
        if (fileOf(entry.place) != fileOf(original.place)) {
            say(entry.place,
                fmt::format("stands in {} in English, and belongs in the file of that name", fileOf(original.place)));
        }
        // Rows of a list and a single text do not correspond, so nothing further is compared for
        // this key.
        if (entry.list != original.list) {
            say(entry.place, original.list ? fmt::format("is a list of {}s in English: write 'key:' and one "
                                                         "indented row for each, as '0: words'",
                                                         row)
                                           : "is one text in English: write 'key = words'");
            continue;
        }
        // Until every row states its number, which English row a row translates is a guess, and so is what it lacks.
        const auto statesNoNumber = [](const TextRow& row) { return row.present && !row.numbered; };
        // `unnumbered` means that no row has a number, and is reported once for the whole list.
        // `guessed` needs just one present row without a number. With rows "0: a" and "b", only
        // `guessed` is true.
        const bool unnumbered = entry.list && std::ranges::none_of(entry.rows, &TextRow::numbered);
        const bool guessed = entry.list && std::ranges::any_of(entry.rows, statesNoNumber);
        if (unnumbered) say(entry.place, fmt::format("numbers none of its {0}s: start each as '0: words'", row));

        // Goes by the longer side, so that extra and dropped rows are both met: with four rows in
        // English and three here, index 3 compares `none` with the fourth English row.
        const std::size_t rows = std::max(entry.rows.size(), original.rows.size());
        for (std::size_t index = 0; index < rows; ++index) {
            const TextRow none;
            const TextRow& own = index < entry.rows.size() ? entry.rows[index] : none;
            const TextRow& model = index < original.rows.size() ? original.rows[index] : none;
            // A missing row has no line of its own, so its message points at the key.
            const std::string place = own.present ? entry.placeOf(own) : entry.place;
            const auto sayRow = [&](std::string_view what) {
                if (entry.list) {
                    flaws.push_back(fmt::format("{}: {} {} of '{}' {}", place, row, index, key, what));
                } else {
                    say(place, what);
                }
            };
            if (!own.present) {
                // A gap in the English rows is no fault, and neither is a row that may merely
                // stand unnumbered elsewhere in the list.
                if (model.present && !guessed) sayRow("is missing");
                continue;
            }
            // Where other rows are numbered, this one's index says nothing sure about its English
            // row, so its words are not compared. In a wholly unnumbered list the rows go on and
            // are compared by position.
            if (entry.list && !unnumbered && !own.numbered) {
                flaws.push_back(
                    fmt::format("{}: a {} of '{}' states no number: write it as 'N: words', N being the "
                                "number of the English {}",
                                place, row, key, row));
                continue;
            }
            if (!model.present) {
                sayRow("is not in English");
                continue;
            }
            if (own.portrait || own.altPortrait) {
                sayRow("gives a portrait: English decides who speaks, so write the words alone");
                continue;
            }
            // From here each check runs only while `flaw` is empty, which keeps it to one message
            // per row.
            std::string flaw = wordsFlaw(own.text, model.text, names);
            if (flaw.empty() && !model.description.empty()) {
                flaw = own.description.empty() ? "has no description after its bar"
                                               : wordsFlaw(own.description, model.description, names);
            }
            if (flaw.empty() && model.description.empty() && !own.description.empty())
                flaw = "has a description, which English lacks";
            // The portrait comes from the English row, as the translated one has none by now.
            if (flaw.empty()) flaw = voiceFlaw(own.text, model.portrait);
            // The bar keeps the two texts apart: a blank that ends the text and a character that
            // opens the description would otherwise look like a blank between two characters.
            if (flaw.empty() && chineseOrJapanese) flaw = spacingFlaw(own.text + "|" + own.description);
            if (!flaw.empty()) sayRow(flaw);
        }
    }
    return flaws;
}

std::size_t untranslatedKeys(const TextTable& translation, const TextTable& english) {
    return std::ranges::count_if(english.entries(), [&](const auto& entry) { return !translation.has(entry.first); });
}

}  // namespace vm::dev
