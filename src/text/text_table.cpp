/*
 * Looks up texts by key, lays translations over English and caches the finished tables by language
 * and kind. textTable reads a table on first use and passes any language but English through
 * followEnglish, for which it fetches the English table of the same kind first. The lookups hand
 * out references and spans into the stored entries, so these last only as long as the table does.
 */
#include "text/text_table.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "runtime/content.h"
#include "shell/options.h"

namespace vm {

void TextTable::followEnglish(const TextTable& english) {
    Entries shaped;
    for (const auto& [key, original] : english.entries_) {
        TextEntry& entry = shaped.emplace(key, original).first->second;
        for (TextRow& row : entry.rows) row.line = 0;  // those words are in English's file
        const auto own = entries_.find(key);
        // A key written as a list in one language and as a single text in the other cannot be
        // matched row by row, so it keeps English's words.
        if (own == entries_.end() || own->second.list != original.list) continue;
        const TextEntry& translated = own->second;
        // placeOf joins this file name with a row's own line, so both must come from the
        // translation.
        entry.place = translated.place;
        for (std::size_t i = 0; i < std::min(entry.rows.size(), translated.rows.size()); ++i) {
            TextRow& row = entry.rows[i];
            const TextRow& words = translated.rows[i];
            // Holes in English stay holes, and an empty translation does not blank out English
            // words. If English's text is empty too, the row is still taken, as its description
            // may have words.
            if (!row.present || !words.present || (words.text.empty() && !row.text.empty())) continue;
            row.text = words.text;
            row.description = words.description;
            row.line = words.line;
        }
    }
    entries_ = std::move(shaped);
}

std::string TextEntry::placeOf(const TextRow& row) const {
    if (row.line == 0) return place;
    return fmt::format("{}:{}", std::string_view(place).substr(0, place.rfind(':')), row.line);
}

std::span<const TextRow> TextTable::rows(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return {};
    return found->second.rows;
}

const TextRow& TextTable::row(std::string_view key, int index) const {
    // Static, so that a reference to it can be returned for a missing key or an index out of
    // range.
    static const TextRow none;
    const auto list = rows(key);
    return index >= 0 && index < std::ssize(list) ? list[index] : none;
}

std::vector<std::string> TextTable::texts(std::string_view key) const {
    std::vector<std::string> list;
    // Holes go in as empty strings, which keeps each index equal to its row number. `pages` skips
    // them instead, so its indexes close up.
    for (const TextRow& row : rows(key)) list.push_back(row.text);
    return list;
}

std::vector<NamedText> TextTable::namedTexts(std::string_view key) const {
    std::vector<NamedText> list;
    for (const TextRow& row : rows(key)) list.push_back({row.text, row.description});
    return list;
}

Pages TextTable::pages(std::string_view key) const {
    Pages list;
    for (const TextRow& row : rows(key)) {
        if (row.present) list.push_back({row.text, row.portrait});
    }
    return list;
}

TextTable readTextTable(int language, std::string_view kind) {
    // `language` must be a valid index here; textTable replaces an unknown one before it calls.
    const std::string stem = fmt::format("text/{}/{}", std::span(kLanguageFolders)[language], kind);
    std::vector<std::string> files = contentFiles(stem, ".txt");
    // Goes first because parse keeps the earliest entry of a key, so this file wins over the
    // others.
    if (contentExists(stem + ".txt")) files.insert(files.begin(), stem + ".txt");
    TextTable table;
    for (const std::string& file : files) table.parse(readContent(file), file);
    return table;
}

namespace {

using Tables = std::map<std::string, TextTable, std::less<>>;

// By language. Each translation is shaped like English, so a language's tables take as much as English's, some 1.6 MiB.
std::span<Tables, Options::LANGUAGE_COUNT> loadedTables() {
    static Tables loaded[Options::LANGUAGE_COUNT];
    return loaded;
}

}  // namespace

const TextTable& textTable(int language, std::string_view kind) {
    if (language < 0 || language >= Options::LANGUAGE_COUNT) language = Options::ENGLISH;
    Tables& tables = loadedTables()[language];
    if (const auto found = tables.find(kind); found != tables.end()) return found->second;
    TextTable table = readTextTable(language, kind);
    // The inner call is for English and skips this branch, so it goes only one level deep. It
    // fills another language's map, which leaves `tables` valid.
    if (language != Options::ENGLISH) table.followEnglish(textTable(Options::ENGLISH, kind));
    return tables.emplace(kind, std::move(table)).first->second;
}

int keepTextTablesOf(int language) {
    std::size_t letGo = 0;
    for (int other = 0; other < Options::LANGUAGE_COUNT; ++other) {
        if (other == language || other == Options::ENGLISH) continue;
        // Erasing destroys the tables, so references and spans taken from them must no longer be
        // in use.
        letGo += std::erase_if(loadedTables()[other], [](const auto& table) { return table.first != "names"; });
    }
    return static_cast<int>(letGo);
}

}  // namespace vm
