#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The voice of the line being spoken: the banter sets it, and the speech box and the texts read it.
namespace vm::GUI {

inline constexpr char NORMAL_FONT[] = "Verdana";
inline constexpr char SLIME_FONT[] = "Hobo Std Medium";

inline std::string textFont = NORMAL_FONT;
inline std::uint32_t textColor = 0xFFFFFF;
inline std::string textAnimation = "none";

inline void setTextEffects(std::string font = NORMAL_FONT, std::uint32_t color = 0xFFFFFF,
                           std::string animation = "none") {
    textFont = std::move(font);
    textColor = color;
    textAnimation = std::move(animation);
}

}  // namespace vm::GUI
