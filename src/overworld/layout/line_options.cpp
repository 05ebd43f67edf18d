/*
 * Checks the option words of a content line against the names its reader accepts and keeps the
 * values as text, which the getters turn into numbers or lists only when asked.
 */
#include "overworld/layout/line_options.h"

#include <fmt/format.h>

#include <algorithm>

namespace vm {

LineOptions::LineOptions(const ContentLine& source, std::span<const std::string> words, std::string_view allowed)
    : line(source) {
    const std::vector<std::string> names = split(allowed, ' ');
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (name.empty() || std::ranges::find(names, name) == names.end()) {
            line.fail(fmt::format("unknown option \"{}\"; this line takes: {}", name, allowed));
        }
        // A bare word has no equals sign, so the substr above takes it whole and its value is
        // empty: "square" is stored with an empty text, and has() is what tells that it was given.
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (!values_.emplace(name, value).second) line.fail(fmt::format("\"{}\" stands twice", name));
    }
}

std::string LineOptions::text(std::string_view name, std::string_view otherwise) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(otherwise) : found->second;
}

double LineOptions::number(std::string_view name, double otherwise) const {
    return has(name) ? line.real(text(name)) : otherwise;
}

std::vector<std::string> LineOptions::list(std::string_view name) const {
    return has(name) ? split(text(name), ',') : std::vector<std::string>{};
}

}  // namespace vm
