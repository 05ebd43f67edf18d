#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "front_end/save/storage.h"

namespace vm {

// One value of an object that came from outside. Every way of reading it says what is expected, and throws `Unsound`,
// naming the value's place, if it finds something else. A missing value reads like null. A field must not outlive the
// one that it was taken from.
class JsonField {
public:
    struct Unsound : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit JsonField(const Json& root) : value_(root) {}

    JsonField operator[](const char* key) const;
    JsonField operator[](int index) const;

    // False for null, a hole or a missing key.
    explicit operator bool() const;

    [[noreturn]] void refuse(std::string_view why) const;

    // The length of a list.
    int length(std::size_t shortest, std::size_t longest) const;

    double real(double lowest, double highest) const;
    int whole(int lowest, int highest) const;
    std::string text(std::size_t longest) const;

    // True, false, 1, 0 or null.
    bool flag() const;

    // A count from `lowest` up; null is 0 and true is 1. It is cut to a billion, which leaves room to count on.
    int amount(int lowest = 0) const;

    // Reads every entry of a list.
    template <class Read>
    auto list(std::size_t shortest, std::size_t longest, Read read) const {
        std::vector<std::invoke_result_t<Read, const JsonField&>> entries;
        for (int index = 0, count = length(shortest, longest); index < count; ++index) {
            entries.push_back(read((*this)[index]));
        }
        return entries;
    }

    // Reads the entries of a list with holes; null is one without any.
    template <class Read>
    auto sparse(std::size_t longest, Read read) const {
        std::map<int, std::invoke_result_t<Read, const JsonField&>> entries;
        for (int index = 0, count = *this ? length(0, longest) : 0; index < count; ++index) {
            if (const JsonField entry = (*this)[index]) entries.emplace(index, read(entry));
        }
        return entries;
    }

    // Reads the entries of an object whose keys `wanted` accepts, and passes over the rest.
    template <class Wanted, class Read>
    auto entries(Wanted wanted, Read read) const {
        std::map<std::string, std::invoke_result_t<Read, const JsonField&>, std::less<>> found;
        for (const std::string& key : keys()) {
            if (wanted(key)) found.emplace(key, read((*this)[key.c_str()]));
        }
        return found;
    }

private:
    // The keys of an object.
    std::vector<std::string> keys() const;

    JsonField(const Json& value, const JsonField* parent, const char* key, int index)
        : value_(value), parent_(parent), key_(key), index_(index) {}

    std::string place() const;

    const Json& value_;
    const JsonField* parent_ = nullptr;
    const char* key_ = nullptr;
    int index_ = 0;
};

}  // namespace vm
