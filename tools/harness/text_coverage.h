#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_table.h"

namespace vm::dev {

// The tables that hold what records are called and what they do.
inline constexpr std::string_view kRecordTables[] = {"equips", "items", "skills", "foes", "cards", "medals"};

// Every language holds the record tables whole, so a record that lacks a translation in any of them fails. (While a
// new language is being written, this may turn false for a while: what it lacks is then only reported, and shown in
// English.)
inline constexpr bool kRecordTablesMustBeWhole = true;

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
