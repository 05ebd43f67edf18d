/*
 * Finds the content folders, reads files whole or as numbered lines, and turns words into numbers.
 * Both folders are looked up once and then kept. Text passes from `readContent` through `split`
 * and `trimmed` into `ContentLine`s, which carry file and line number so that a bad word can throw
 * a `ContentError` that names its place.
 */
#include "runtime/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/files.h"

namespace vm {
namespace fs = std::filesystem;
namespace {

// With "\r" among them, lines that end in "\r\n" lose it too.
constexpr std::string_view kBlanks = " \t\r";

// If the link cannot be read the path is empty, and what is built on it is relative to the working
// directory.
fs::path programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// An installed program finds its files in ../share/vellmoor; the build leaves the same two names beside itself.
fs::path findShared(const char* name) {
    std::error_code error;
    const fs::path installed = programFolder().parent_path() / "share" / "vellmoor" / name;
    return fs::is_directory(installed, error) ? installed : programFolder() / name;
}

// `from_chars` takes no leading plus, so one is removed. It stops at the first character that does
// not fit, so "12px" and, for a whole number, "3.5" fail the end check. `isfinite` turns away
// "inf" and "nan", which it reads as reals.
template <class Number>
Number parse(const ContentLine& line, std::string_view word, std::string_view kind) {
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || stop != digits.data() + digits.size() || !std::isfinite(value)) {
        line.fail(fmt::format("\"{}\" is not {}", word, kind));
    }
    return value;
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view what)
    : Fault(line > 0 ? fmt::format("{}:{}: {}", file, line, what) : fmt::format("{}: {}", file, what)) {}

const fs::path& contentFolder() {
    // Read on the first call only; later changes to the variable have no effect.
    static const char* const chosen = std::getenv("VELLMOOR_CONTENT");
    static const fs::path folder = chosen ? fs::path(chosen) : findShared("content");
    return folder;
}

const fs::path& builtContentFolder() {
    static const fs::path folder = findShared("audio");
    return folder;
}

bool contentExists(std::string_view name) {
    std::error_code error;
    return fs::exists(contentFolder() / name, error);
}

std::string readContent(std::string_view name) {
    auto bytes = readFile(contentFolder() / name);
    if (!bytes) throw ContentError(name, 0, "cannot be read");
    return std::move(*bytes);
}

std::vector<std::string> contentFiles(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(contentFolder() / folder, error)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(contentFolder()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ContentLine::words() const {
    std::vector<std::string> found;
    for (std::size_t at = text.find_first_not_of(kBlanks); at != text.npos;) {
        // For a word that ends the text `end` is `npos`: `substr` then takes the rest, and the
        // next search ends the loop.
        const std::size_t end = text.find_first_of(kBlanks, at);
        found.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(kBlanks, end);
    }
    return found;
}

double ContentLine::real(std::string_view word) const {
    return parse<double>(*this, word, "a number");
}
int ContentLine::integer(std::string_view word) const {
    return parse<int>(*this, word, "a whole number");
}

std::vector<ContentLine> readContentLines(std::string_view name) {
    return splitContentLines(name, readContent(name));
}

std::vector<ContentLine> splitContentLines(std::string_view name, std::string_view text) {
    std::vector<ContentLine> lines;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        ++number;
        // A view into `raw`, so the distance between the two starts is the indent, with a tab
        // counting as one.
        const std::string_view line = trimmed(raw);
        // A line such as "#fff" is kept. Skipped lines have been counted already, so errors name
        // the line as it stands in the file.
        if (line.empty() || line == "#" || line.starts_with("# ")) continue;
        lines.push_back({std::string(name), number, static_cast<int>(line.data() - raw.data()), std::string(line)});
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // With `<=` a trailing separator yields its empty part: "a," gives "a" and "", and an empty
    // text gives one empty part.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(separator, at), text.size());
        parts.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

}  // namespace vm
