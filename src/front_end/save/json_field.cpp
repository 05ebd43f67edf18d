/*
 * Walks through parsed JSON and turns its parts into checked C++ values. Indexing gives a child
 * field that refers to the JSON in place and points back to its parent, which is how an error
 * message can name where it arose. The readers test the type first and the range or length after
 * it, and a failed test goes through refuse, which throws.
 */
#include "front_end/save/json_field.h"

#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/numbers.h"

namespace vm {
namespace {

const Json kMissing;
constexpr int kLargestAmount = 999'999'999;

}  // namespace

JsonField JsonField::operator[](const char* key) const {
    if (!value_.is_object()) refuse("is no object");
    const auto found = value_.find(key);
    // Both branches are const lvalues, so the new field's reference binds to the JSON itself or to
    // the static null, not to a temporary.
    return {found == value_.end() ? kMissing : *found, this, key, 0};
}

JsonField JsonField::operator[](int index) const {
    if (!value_.is_array()) refuse("is no list");
    return {static_cast<std::size_t>(index) < value_.size() ? value_[index] : kMissing, this, nullptr, index};
}

std::vector<std::string> JsonField::keys() const {
    if (!value_.is_object()) refuse("is no object");
    std::vector<std::string> names;
    for (const auto& [key, value] : value_.items()) names.push_back(key);
    return names;
}

JsonField::operator bool() const {
    return !value_.is_null();
}

std::string JsonField::place() const {
    // A key stands alone, and an entry of a list adds its index to the list's place: entry 2 under
    // "equips" reads "equips[2]", whatever object holds "equips".
    if (key_) return key_;
    return parent_ ? fmt::format("{}[{}]", parent_->place(), index_) : "the save";
}

void JsonField::refuse(std::string_view why) const {
    // A null value is reported as missing, whichever test it failed.
    throw Unsound(fmt::format("{} {}", place(), *this ? why : "is missing"));
}

int JsonField::length(std::size_t shortest, std::size_t longest) const {
    if (!value_.is_array()) refuse("is no list");
    if (value_.size() < shortest || value_.size() > longest) refuse("has the wrong length");
    return static_cast<int>(value_.size());
}

double JsonField::real(double lowest, double highest) const {
    if (!value_.is_number()) refuse("is no number");
    const double number = value_.get<double>();
    // Phrased as a negated pass so that NaN, which fails both comparisons, is refused too.
    if (!(number >= lowest && number <= highest)) refuse("is out of range");
    return number;
}

int JsonField::whole(int lowest, int highest) const {
    // The range test comes first, so toInt gets a number between two ints; 3.0 passes and 3.5 is
    // refused.
    const double number = real(lowest, highest);
    if (number != toInt(number)) refuse("is no whole number");
    return toInt(number);
}

std::string JsonField::text(std::size_t longest) const {
    if (!value_.is_string()) refuse("is no text");
    const auto& words = value_.get_ref<const std::string&>();
    if (words.size() > longest) refuse("is too long");
    return words;
}

bool JsonField::flag() const {
    return value_.is_boolean() ? value_.get<bool>() : *this && whole(0, 1) == 1;
}

int JsonField::amount(int lowest) const {
    // 2,000,000,000 comes back as 999,999,999, but 3,000,000,000 is above INT_MAX and is refused.
    return value_.is_number() ? std::min(whole(lowest, INT_MAX), kLargestAmount) : flag();
}

}  // namespace vm
