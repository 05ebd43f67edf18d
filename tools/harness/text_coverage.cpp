/*
 * Measures how much of an English table a translation holds: `coverageOf` compares rows key by
 * key, and `summary` puts the result into one line.
 */
#include "harness/text_coverage.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace vm::dev {

bool isRecordTable(std::string_view kind) {
    return std::ranges::find(kRecordTables, kind) != std::end(kRecordTables);
}

std::string Coverage::summary() const {
    if (lacking.empty()) return fmt::format("{}: {} of {} keys", table, keys, keys);
    // Bounds the message: of 40 lacking keys it names 12, though it still counts 40.
    constexpr std::size_t kNamed = 12;
    return fmt::format("{} lacks {} of {} keys, among them {}", table, lacking.size(), keys,
                       fmt::join(std::span(lacking).first(std::min(kNamed, lacking.size())), ", "));
}

std::optional<Coverage> coverageOf(const TextTable& table, const TextTable& english, int language,
                                   std::string_view kind, bool recordTablesMustBeWhole) {
    const bool records = isRecordTable(kind);
    if (!records && kind != "names" && kind != "menus") return std::nullopt;
    Coverage coverage{.table = fmt::format("{}/{}", std::span(kLanguageFolders)[language], kind),
                      .keys = english.entries().size(),
                      .mustBeWhole = !records || recordTablesMustBeWhole};
    for (const auto& [key, entry] : english.entries()) {
        // Only the numbers of rows are compared, in both directions: five rows against four in
        // English put the key on the list as well.
        if (table.rows(key).size() != entry.rows.size()) coverage.lacking.push_back(key);
    }
    return coverage;
}

}  // namespace vm::dev
