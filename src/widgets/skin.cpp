/*
 * Paints the boxes of the interface in the colours of the chosen skin. SurfaceCache::get compares
 * the skin, surface and size it is asked for with the last ones and, when they differ, requests a
 * new picture whose painter calls paintSurface. That picks a corner radius and hands most surfaces
 * to paintSlab or paintButton, drawing the rest directly. currentSkin is read at each call, so a
 * change of Options::GUIskin shows at the next get.
 */
#include "widgets/skin.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/pen.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr Skin kViolet{0x4d3d78, 0x32254f, 0xd9b678, 0x201636, 0x6e5cab, 0xcbb59e, 0xa38b72};
constexpr Skin kBlue{0x2f5c9c, 0x1d3768, 0xa9d4f5, 0x122142, 0x4680c9, 0xd5e6ff, 0xa4c8ff};
constexpr Skin kBlack{0x34333d, 0x1c1b22, 0xa5a3b3, 0x0e0d12, 0x585766, 0xffffff, 0xffffff};

constexpr Color kEdge{0x1c1024};
constexpr Color kGoldButton{0xeaa93a};
constexpr double kShadowDrop = 3;

Paint downwards(const Rect& box, Color top, Color bottom) {
    return Paint::linear({0, box.y}, {0, box.bottom()}, {{0, top}, {1, bottom}});
}

// The shadow keeps the size of the box and lies 3 lower, so a slab reaches past the bottom of its
// box; SurfaceCache::get makes its picture that much taller to hold it.
void paintSlab(Pen& pen, const Rect& box, double radius, Color top, Color bottom) {
    pen.roundedRect({box.x, box.y + kShadowDrop, box.width, box.height}, radius).fill(Color(0x000000, 0.28));
    pen.roundedRect(box.grown(-1), radius).fill(downwards(box, top, bottom)).stroke(kEdge, 2);
}

// A key with a lip below and a sheen above; pressing it flattens both.
void paintButton(Pen& pen, const Rect& box, double radius, Color base, bool down) {
    const Rect body = box.grown(-1);
    // A box 30 high has a lip of 3, one of 40 or more has 4. Raised, the face of the first is 28 -
    // 3 = 25 high; pressed, it starts 2 lower and is 26 high, ending level with the body.
    const double lip = down ? 0 : std::min(4.0, box.height / 10);
    pen.roundedRect(body, radius).fill(base.mixed(kEdge, 0.4));
    const Rect face{body.x, body.y + (down ? 2 : 0), body.width, body.height - lip - (down ? 2 : 0)};
    pen.roundedRect(face, radius).fill(downwards(face, base.mixed(0xffffff, down ? 0 : 0.08), base.mixed(kEdge, 0.1)));
    if (!down) {
        pen.roundedRect({face.x + 3, face.y + 3, face.width - 6, face.height * 0.42}, radius - 2.5)
            .fill(Color(0xffffff, 0.13));
    }
    pen.roundedRect(body, radius).stroke(kEdge, 2);
}

void paintSurface(Pen& pen, const Skin& skin, Surface surface, const Rect& box) {
    // Caps the radius so that opposite corners cannot overlap in a narrow box: at 20 by 100 half
    // is 9, so wide falls from 13 to 9 while tight stays 8.
    const double half = std::min(box.width, box.height) / 2 - 1;
    const double wide = std::min(13.0, half);
    const double tight = std::min(8.0, half);
    switch (surface) {
        case Surface::Panel:
            paintSlab(pen, box, wide, skin.top, skin.bottom);
            pen.roundedRect(box.grown(-4.5), wide - 3.5).stroke(skin.trim, 1.3);
            break;
        case Surface::Plate:
            paintSlab(pen, box, tight, skin.top, skin.bottom);
            pen.roundedRect(box.grown(-2.6), tight - 1.5).stroke(skin.trim.withAlpha(0.45), 1);
            break;
        case Surface::Tooltip:
            paintSlab(pen, box, tight, skin.well.mixed(skin.top, 0.35), skin.well);
            pen.roundedRect(box.grown(-3), tight - 2).stroke(skin.trim, 1.3);
            break;
        case Surface::Well:
            pen.roundedRect(box, tight).fill(downwards(box, skin.well.withAlpha(0.8), skin.well.withAlpha(0.55)));
            break;
        case Surface::Button: paintButton(pen, box, tight, skin.button, false); break;
        case Surface::ButtonHover: paintButton(pen, box, tight, skin.button.mixed(0xffffff, 0.24), false); break;
        case Surface::ButtonDown: paintButton(pen, box, tight, skin.button.mixed(kEdge, 0.12), true); break;
        case Surface::ButtonDisabled:
            pen.roundedRect(box.grown(-1), tight).fill(skin.bottom.mixed(0x807c8c, 0.2)).stroke(kEdge, 2);
            break;
        case Surface::Gold: paintButton(pen, box, tight, kGoldButton, false); break;
        case Surface::GoldHover: paintButton(pen, box, tight, kGoldButton.mixed(0xfff2b0, 0.4), false); break;
        case Surface::GoldDown: paintButton(pen, box, tight, kGoldButton.mixed(kEdge, 0.1), true); break;
        case Surface::Highlight: pen.roundedRect(box.grown(-1.5), tight).stroke(Palette::kGold, 3); break;
    }
}

}  // namespace

const Skin& currentSkin() {
    return Options::GUIskin == 1 ? kBlue : Options::GUIskin == 4 ? kBlack : kViolet;
}

// A default key_ has a null skin, which currentSkin never returns, so the first call cannot match
// it. The returned reference is to the member, and the next call with another surface or size
// replaces what it holds.
const PicturePtr& SurfaceCache::get(Surface surface, double width, double height) const {
    const Key wanted{&currentSkin(), surface, {width, height}};
    if (wanted == key_) return picture_;
    key_ = wanted;
    const Rect box{0, 0, width, height};
    picture_ = paintedPicture(fmt::format("surface {} {} {} {}", Options::GUIskin, int(surface), width, height),
                              {0, 0, width, height + kShadowDrop},
                              [wanted, box](Pen& pen) { paintSurface(pen, *wanted.skin, wanted.surface, box); });
    return picture_;
}

}  // namespace vm
