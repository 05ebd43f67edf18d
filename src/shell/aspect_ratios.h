#pragma once

namespace vm {
class Clip;
class Target;
}  // namespace vm

// The game is laid out for 16:9. On a window of 2:1 or wider the stage grows at both sides, and these values say what
// may move out into the room. While the wide layout is off they are all at their plain values.
namespace vm::AspectRatios {

inline bool disabled = false;

inline int screenWidth = 1920;
inline int screenHeight = 1080;
inline constexpr double maxResize = 1.25;

inline double ratio = 16.0 / 9;
inline double resize = 1;
inline bool isWider = false;
inline bool isLong = false;
inline int horizontalExtraPixels = 0;
inline int extraBattlePixels = 0;  // how far the fighters at the edges move out
inline double mapWidthScale = 1;
inline double mapScaleX = 1;
inline double mapScaleY = 1;
inline double mapMenuOffsetX = 0;

// Derives everything from `screenWidth` and `screenHeight`, and widens the stage.
void init();

// Measures the window and runs init(). A screen that is laid out keeps its shape, so this runs only before one is
// built: on the way to the title, on the title, and for each new map menu.
void measureWindow();

// Switches the wide layout off or on, from the next screen on.
void toggleAspectRatios();

// On long screens, enlarges the map screen to fill the stage's height.
void scaleMap(Clip& map);

// How far the stage reaches past each side edge of the enlarged map, in the map's own units.
double mapOverhang();

// Keeps something on the stretched map in shape.
void unstretchItem(Clip& item);

// Moves a foe's figure, just made at `x`, out by its own offset or by its share of the extra width.
void positionFoe(Target& foe, double x);

// How far a foe at `x` without an offset of its own moves right.
double foeShift(double x);

}  // namespace vm::AspectRatios
