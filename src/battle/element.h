#pragma once

#include "battle/key_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

// An element key. One byte; copy, compare and switch on it like an enum: `Element e = Element::FIRE`.
struct Element {
    enum class Id : std::uint8_t {
        NONE,
        FIRE,
        THUNDER,
        ICE,
        EARTH,
        WIND,
        WATER,
        BIO,
        BOMB,
        HOLY,
        DARK,
        WEAPON,   // takes the element of the user's weapon
        HEALING,  // only names a heal on the panels
        RANDOM,   // one of the ten, drawn for each target
        GOLEM,    // only a marker for the skill panel
    };
    using enum Id;
    static constexpr std::size_t COUNT = static_cast<std::size_t>(GOLEM) + 1;

    // The ten real elements, in the order of every display and loop.
    static const std::array<Element, 10> ELEMENTS;

    Id id = NONE;

    constexpr Element(Id value = NONE) : id(value) {}
    constexpr operator Id() const { return id; }
    constexpr std::size_t index() const { return static_cast<std::size_t>(id); }
    constexpr bool isReal() const { return id >= FIRE && id <= DARK; }

    // The key as text ("fire"), as used by pictures, labels and text tables.
    std::string_view key() const;
    static std::optional<Element> fromKey(std::string_view key);
    // The element's name in the current language.
    static std::string getString(Element element);
    // The ten elements at 100; every other key is not a number, so that no comparison with it holds.
    static KeyMap<Element, double> getElementHolder();
};

inline constexpr std::array<Element, 10> Element::ELEMENTS{FIRE,  THUNDER, ICE,  EARTH, WIND,
                                                           WATER, BIO,     BOMB, HOLY,  DARK};

using ElementHolder = KeyMap<Element, double>;

}  // namespace vm
