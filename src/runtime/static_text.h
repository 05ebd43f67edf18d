#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstddef>
#include <ostream>
#include <string_view>

namespace vm {

// A name written into the game: a text key, a formation, an icon, a sound. It can only be made from a constant, so an
// object may keep one for as long as it likes; a name put together while the game runs does not compile here, and is
// kept in a std::string instead.
class StaticText {
public:
    constexpr StaticText() = default;
    template <std::size_t N>
    consteval StaticText(const char (&text)[N]) : text_(text, N - 1) {}
    consteval StaticText(std::string_view text) : text_(text) {}

    constexpr std::string_view view() const { return text_; }
    constexpr operator std::string_view() const { return text_; }
    constexpr bool empty() const { return text_.empty(); }
    constexpr std::size_t size() const { return text_.size(); }
    constexpr const char* data() const { return text_.data(); }
    // A name read from the game's own content files: kept, once each, until the game ends.
    static StaticText kept(std::string_view text);

    // A piece of a name written into the game is written into it too.
    constexpr StaticText substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return StaticText(text_.substr(from, count), Piece{});
    }

    friend constexpr bool operator==(StaticText one, std::string_view other) { return one.text_ == other; }
    friend constexpr auto operator<=>(StaticText one, std::string_view other) { return one.text_ <=> other; }

    friend std::ostream& operator<<(std::ostream& out, StaticText text) { return out << text.text_; }

private:
    struct Piece {};
    constexpr StaticText(std::string_view piece, Piece) : text_(piece) {}

    std::string_view text_;
};

}  // namespace vm

template <>
struct fmt::formatter<vm::StaticText> : fmt::formatter<std::string_view> {
    auto format(vm::StaticText text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(text.view(), context);
    }
};
