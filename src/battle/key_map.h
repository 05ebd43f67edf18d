#pragma once

#include <array>
#include <cstddef>

namespace vm {

// One value for every key of an enumeration such as Element, Stats or Status. No key is out of range.
template <class Key, class Value>
class KeyMap {
public:
    constexpr KeyMap() = default;
    constexpr explicit KeyMap(Value everywhere) { values.fill(everywhere); }

    constexpr Value& operator[](Key key) { return values[key.index()]; }
    constexpr const Value& operator[](Key key) const { return values[key.index()]; }
    constexpr bool operator==(const KeyMap&) const = default;

    // Gives every key of a list the same value.
    template <class Keys>
    constexpr void set(const Keys& keys, Value value) {
        for (Key key : keys) (*this)[key] = value;
    }

private:
    std::array<Value, Key::COUNT> values{};
};

}  // namespace vm
