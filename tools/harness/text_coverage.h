#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_table.h"

namespace vm::dev {

// The tables that hold what records are called and what they do.
inline constexpr std::string_view kRecordTables[] = {"equips", "items", "skills", "foes", "cards", "medals"};

// While the translations of the record tables are being written, what they lack is only reported, and shown in
// English; once every language has them whole, this turns true, and a record without all its translations fails.
inline constexpr bool kRecordTablesMustBeWhole = false;

bool isRecordTable(std::string_view kind);

// How much of an English table a translation holds, as `check` reports it.
struct Coverage {
    std::string table;                 // "german/items"
    std::size_t keys = 0;              // of English
    std::vector<std::string> lacking;  // keys that it lacks, or of whose list it lacks rows
    bool mustBeWhole = false;          // whether what it lacks is a problem, or only a note

    // "german/items: 170 of 179 keys", or "german/items lacks 9 keys, among them ..." when something lacks.
    std::string summary() const;
};

// Names and menus must always be whole; the record tables once `recordTablesMustBeWhole`; the rest (banter, dialogue,
// people) may stay in English for now, and get no coverage.
std::optional<Coverage> coverageOf(const TextTable& table, const TextTable& english, int language,
                                   std::string_view kind, bool recordTablesMustBeWhole = kRecordTablesMustBeWhole);

}  // namespace vm::dev
