#include "shell/aspect_ratios.h"

#include <algorithm>

#include "battle/graphic_controller.h"
#include "battle/target.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace vm::AspectRatios {
namespace {

// A hair under 16:9, so that the extra width of a 2:1 screen is not rounded down to 124.
constexpr double kLayoutRatio = 1.77777777777;
constexpr double kLargestMapScale = 1.14;
// A long screen stretches the map down over the bar's room, to the stage's bottom edge.
constexpr double kMapHeight = 480, kStretchedMapHeight = kStageHeight;

double enlargement() {
    return std::min(mapWidthScale, kLargestMapScale);
}

// How far the enlarged map moves left, so that its middle stays the stage's.
double leftShift(double scale) {
    return toInt((scale * kStageWidth - kStageWidth) / 2 + 2);
}

}  // namespace

void init() {
    ratio = disabled ? kLayoutRatio : static_cast<double>(screenWidth) / std::max(screenHeight, 1);
    resize = std::clamp(ratio / kLayoutRatio, 1.0, maxResize);
    isWider = ratio >= 2;
    horizontalExtraPixels = isWider ? toInt(kStageWidth * resize - kStageWidth) : 0;
    extraBattlePixels = toInt(horizontalExtraPixels * 0.8 / 2);
    isLong = horizontalExtraPixels >= 125;
    mapWidthScale = isWider ? resize : 1;
    mapScaleY = 1;
    mapMenuOffsetX = 0;
    // The layout uses at most a quarter more width, but the stage shows all the window has, so that backdrops, covers
    // and the scenery beside a map reach its edges instead of leaving bars.
    stage().setExtraWidth(isWider ? kStageWidth * ratio / kLayoutRatio - kStageWidth : 0);
}

void measureWindow() {
    screenWidth = platform().window->pixelWidth();
    screenHeight = platform().window->pixelHeight();
    init();
}

void toggleAspectRatios() {
    disabled = !disabled;
}

void scaleMap(Clip& map) {
    if (!isLong) return;
    const double scale = enlargement();
    mapScaleY = std::max(kStretchedMapHeight / (kMapHeight * scale), 1.0);
    map.scaleX = scale;
    map.scaleY = scale * mapScaleY;
    mapMenuOffsetX = leftShift(scale);
    map.x -= mapMenuOffsetX;
}

double mapOverhang() {
    if (!isLong || disabled) return 0;
    const double scale = enlargement();
    return std::max(stage().extraWidth() / 2 - leftShift(scale), 0.0) / scale;
}

void unstretchItem(Clip& item) {
    item.scaleX /= mapScaleX;
    item.scaleY /= mapScaleY;
}

double foeShift(double x) {
    return x > 650 ? extraBattlePixels * (1 - (900 - x) / 250) : 0;
}

void positionFoe(Target& foe, double x) {
    if (disabled || foe.isPlayer) return;
    foe.graphic->X += foe.xOffset != 0 ? foe.xOffset : foeShift(x);
    foe.xAdjustment = toInt(foe.graphic->X - x);
}

}  // namespace vm::AspectRatios
