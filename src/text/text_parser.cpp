// Reads the text format of docs/content/text.md.
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "runtime/content.h"
#include "text/text_table.h"

namespace vm {
namespace {

// Bounds the number a row may state, because addRow resizes the list to that number and fills the
// gap with holes. Rows without a number are not counted against it.
constexpr int kLongestList = 1000;

// Takes a number off the front of `text`, if it starts with one.
std::optional<int> takeNumber(std::string_view& text) {
    // std::from_chars would accept a minus sign for an int, but row and portrait numbers start at
    // 0. An overflowing number is refused below, and in both cases `text` stays untouched.
    if (text.empty() || text.front() == '-') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

// Leaves `text` as it was when the prefix is absent, so calls can be chained as tests.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Finds the first bar that no backslash protects.
std::size_t findBar(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '|') return i;
        // Skips the character after a backslash too, so `\|` is no bar, while in `\\|` the pair is
        // an escaped backslash and the bar counts.
        if (text[i] == '\\') ++i;
    }
    return std::string_view::npos;
}

// Serves for a single file, since parse moves the entries out at the end. `list_` points into
// `entries_`, which works because adding to a std::map never moves its other elements.
class Parser {
public:
    explicit Parser(std::string_view fileName) : fileName_(fileName) {}

    TextTable::Entries parse(std::string_view source) {
        // Drops a UTF-8 byte order mark, which would otherwise become part of the first key.
        take(source, "\xEF\xBB\xBF");
        while (!source.empty()) {
            const std::string_view line = source.substr(0, source.find('\n'));
            // The last line may lack a newline, and then size() + 1 would reach past the end.
            source.remove_prefix(std::min(source.size(), line.size() + 1));
            ++lineNumber_;
            const std::string_view content = trimmed(line);
            if (content.empty() || content.front() == '#') continue;
            // Indentation is judged on the raw line, as `content` has lost it. Blank lines and
            // comments were skipped above, so they do not end a list.
            if (line.front() == ' ' || line.front() == '\t') {
                addRow(content);
            } else {
                addEntry(content);
            }
        }
        return std::move(entries_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw ContentError(fileName_, lineNumber_, what); }

    void addEntry(std::string_view line) {
        const auto equals = line.find('=');
        const bool isList = equals == std::string_view::npos;
        if (isList && line.back() != ':') fail("expected 'key = text', or 'key:' to start a list");
        const std::string_view key = trimmed(line.substr(0, isList ? line.size() - 1 : equals));
        if (key.empty()) fail("the key is missing");
        const auto [entry, isNew] = entries_.try_emplace(std::string(key));
        if (!isNew) fail(fmt::format("'{}' already stands at {}", key, entry->second.place));
        entry->second.place = fmt::format("{}:{}", fileName_, lineNumber_);
        entry->second.list = isList;
        // Null after a "key = text" line, so that an indented row below it fails instead of
        // joining an earlier list.
        list_ = isList ? &entry->second : nullptr;
        if (!isList) entry->second.rows.push_back(readCells(line.substr(equals + 1)));
    }

    void addRow(std::string_view line) {
        if (!list_) fail("an indented row must follow 'key:'");
        std::string_view rest = line;
        bool numbered = false;
        // Works on a copy, so that a row which merely starts with a number keeps it: "10:30" has
        // no space after the colon and stays text. A bare "3:" is an empty row 3, its trailing
        // space having been trimmed.
        if (const auto number = takeNumber(rest); number && (take(rest, ": ") || (rest == ":" && take(rest, ":")))) {
            if (*number < std::ssize(list_->rows)) fail("row numbers must rise");
            if (*number > kLongestList) fail("the row number is too high");
            // Numbers count from 0. With two rows read, "4: x" resizes to 4, which leaves rows 2
            // and 3 as holes, and the new row lands at index 4.
            list_->rows.resize(*number);
            list_->numbered = numbered = true;
            line = trimmed(rest);
        }
        // Zero means no portrait was given, while a failed takeNumber empties the optional. So
        // "[12]" gives 12 and 0, but "[12/]" and "[/45]" fail.
        std::optional<int> portrait = 0;
        std::optional<int> altPortrait = 0;
        if (take(line, "[")) {
            portrait = takeNumber(line);
            if (take(line, "/")) altPortrait = takeNumber(line);
            if (!portrait || !altPortrait || !take(line, "]")) fail("expected portraits as [12] or [12/45]");
        }
        TextRow& row = list_->rows.emplace_back(readCells(line));
        row.portrait = *portrait;
        row.altPortrait = *altPortrait;
        row.numbered = numbered;
    }

    TextRow readCells(std::string_view cells) const {
        const auto bar = findBar(cells);
        TextRow row{.text = unescaped(cells.substr(0, bar)), .present = true, .line = lineNumber_};
        if (bar == std::string_view::npos) return row;
        cells.remove_prefix(bar + 1);
        if (findBar(cells) != std::string_view::npos) fail("a row has one bar at most; write \\| for the character");
        row.description = unescaped(cells);
        return row;
    }

    std::string unescaped(std::string_view cell) const {
        // Trims before decoding, so an escaped space `\s` at either end of a cell survives.
        cell = trimmed(cell);
        std::string text;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] != '\\') {
                text += cell[i];
                continue;
            }
            // A backslash at the very end yields '\0', which is not among the codes below and so
            // fails as well.
            const char code = ++i < cell.size() ? cell[i] : '\0';
            if (std::string_view("ns|[#:\\").find(code) == std::string_view::npos) fail("unknown escape");
            text += code == 'n' ? '\n' : code == 's' ? ' ' : code;
        }
        return text;
    }

    std::string_view fileName_;
    int lineNumber_ = 0;
    TextTable::Entries entries_;
    TextEntry* list_ = nullptr;
};

}  // namespace

void TextTable::parse(std::string_view source, std::string_view fileName) {
    Entries read = Parser(fileName).parse(source);
    // std::map::merge takes over only the keys that are new here, so what remains in `read` are
    // the repeats. A malformed file throws on the line above, before the table has changed.
    entries_.merge(read);
    for (const auto& [key, entry] : read) {
        repeats_.push_back(fmt::format("{}: '{}' already stands at {}", entry.place, key, entries_.at(key).place));
    }
}

}  // namespace vm
