#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// One page of a dialogue, a sign or a scene.
struct Page {
    std::string text;
    int portrait = 0;

    bool operator==(const Page&) const = default;
};
using Pages = std::vector<Page>;

// A name with its description, or a title with its text.
struct NamedText {
    std::string name;
    std::string description;
};

// One line of a text file (see docs/content/text.md). A hole in a list is a row with `present` false.
struct TextRow {
    std::string text;
    std::string description;  // what follows the bar
    int portrait = 0;
    int altPortrait = 0;  // the face of a banter line's stand-in speaker
    bool present = false;
    bool numbered = false;  // it stated its number, as every row of a translated list does
    int line = 0;           // where it stands in its file; 0 when it stands in for a row of another language
};

// What stands under one key: one row, or a list of them.
struct TextEntry {
    std::vector<TextRow> rows;
    bool list = false;      // written as "key:" and rows, not as "key = text"
    bool numbered = false;  // some of its rows state their numbers
    std::string place;      // "file:line", for messages

    // Where one of its rows stands, for messages about that row.
    std::string placeOf(const TextRow& row) const;
};

// The texts of one kind in one language. A key that is missing reads as empty.
class TextTable {
public:
    using Entries = std::map<std::string, TextEntry, std::less<>>;

    // Adds the entries of one file; a malformed line throws a ContentError. A key that is already here is kept.
    void parse(std::string_view source, std::string_view fileName);

    // Gives a translation the shape of English: English's keys, rows, portraits and speakers, with the translation's
    // words wherever it has them and English's elsewhere. What English lacks is dropped.
    void followEnglish(const TextTable& english);

    bool has(std::string_view key) const { return entries_.contains(key); }
    const Entries& entries() const { return entries_; }

    // A message for each key that a later file gave again.
    const std::vector<std::string>& repeats() const { return repeats_; }

    // "key = text"
    const std::string& text(std::string_view key) const { return row(key, 0).text; }

    // "key = name | description"
    const std::string& name(std::string_view key) const { return row(key, 0).text; }
    const std::string& description(std::string_view key) const { return row(key, 0).description; }

    // The rows of a list, whole or one by one.
    std::span<const TextRow> rows(std::string_view key) const;
    const TextRow& row(std::string_view key, int index) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<NamedText> namedTexts(std::string_view key) const;
    Pages pages(std::string_view key) const;

private:
    Entries entries_;
    std::vector<std::string> repeats_;
};

// The eleven kinds of table, and the folder of each language in content/text/.
inline constexpr std::string_view kTextKinds[] = {"names",  "menus",  "equips",  "foes",     "items", "cards",
                                                  "medals", "skills", "battles", "dialogue", "npcs"};
inline constexpr std::string_view kLanguageFolders[] = {
    "english",    "spanish",           "portuguese",         "german",   "french", "polish", "russian",
    "vietnamese", "chineseSimplified", "chineseTraditional", "japanese", "korean"};

// Reads a table as it stands in one language's files.
TextTable readTextTable(int language, std::string_view kind);

// Gives a table with English in its gaps, read on first use and kept until `keepTextTablesOf` lets it go. An unknown
// language is English.
const TextTable& textTable(int language, std::string_view kind);

// Lets go of the tables read for languages other than this one and English, but for their names, which the list of
// languages shows; any of them is read again when it is next asked for. For when the strings of the game have just been
// set anew from this language, so that nothing holds a table of another. Gives how many it let go.
int keepTextTablesOf(int language);

}  // namespace vm
