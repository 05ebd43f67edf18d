#pragma once

#include "runtime/picture.h"

namespace vm {

// Colours that mean the same on every screen and in every skin.
namespace Palette {
inline constexpr Color kWhite{0xffffff};
inline constexpr Color kGold{0xffd84d};
inline constexpr Color kMuted{0xc9c0e0};
inline constexpr Color kBad{0xff6b6b};
inline constexpr Color kGood{0x7dea8c};
inline constexpr Color kHealth{0x5fd873};
inline constexpr Color kFoeHealth{0xf25f5f};
inline constexpr Color kLimit{0xffa83a};
inline constexpr Color kSummon{0x4fd8cc};
inline constexpr Color kExperience{0x6cc4ff};
}  // namespace Palette

// The colours of one setting of Options::GUIskin.
struct Skin {
    Color top, bottom;  // of a panel
    Color trim;         // its inner line
    Color well;         // whatever is sunk into it
    Color button;
    Color lightText, darkText;
};

const Skin& currentSkin();

// What a box of the interface is made of.
enum class Surface {
    Panel,    // a window, with the inner line
    Plate,    // a small panel without the line
    Tooltip,  // darker than the panel it lies over
    Well,     // sunk into a panel: lists, slots, tracks
    Button,
    ButtonHover,
    ButtonDown,
    ButtonDisabled,
    Gold,  // a chosen or leading button
    GoldHover,
    GoldDown,
    Highlight,  // only a gold line, to lay over something else
};

// Draws surfaces in the current skin and keeps the last one, so that an unchanged widget costs nothing to redraw.
class SurfaceCache {
public:
    // The picture's origin is its top left corner.
    const PicturePtr& get(Surface surface, double width, double height) const;

private:
    struct Key {
        const Skin* skin = nullptr;
        Surface surface{};
        Point size;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable PicturePtr picture_;
};

}  // namespace vm
