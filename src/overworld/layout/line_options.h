#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content.h"

namespace vm {

// The "name=value" and bare "name" words at the end of a line of a layout or a theme.
class LineOptions {
public:
    LineOptions() = default;

    // Fails on a name that is not among the blank-separated `allowed`, or that stands twice.
    LineOptions(const ContentLine& source, std::span<const std::string> words, std::string_view allowed);

    ContentLine line;

    bool has(std::string_view name) const { return values_.contains(name); }
    std::string text(std::string_view name, std::string_view otherwise = {}) const;
    double number(std::string_view name, double otherwise) const;

    // The parts of a value between commas; none if it is not set.
    std::vector<std::string> list(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vm
