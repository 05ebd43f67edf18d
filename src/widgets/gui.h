#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "text/voice.h"
#include "widgets/icon.h"
#include "widgets/record.h"
#include "widgets/tooltip_kind.h"

namespace vm {
class TextField;
class Tooltip;
}  // namespace vm

// What every screen shares: fonts and colours, numbers, grids of icons, the tooltip and the drag icon.
namespace vm::GUI {

inline constexpr std::uint32_t RED_TINT = 0xFF6B6B;    // a shortfall
inline constexpr std::uint32_t GREEN_TINT = 0xB0FFB0;  // an improvement
inline constexpr double iconScale = 1.25;

// Chooses how digits are grouped, for the current language.
void init();

// Chooses the font of every text, for the current language.
void prepareTextFormat();

// Colours a field: with `color` if one is given, else in the skin's light colour if asked to, else white.
void setTextColor(TextField& field, int color = -1, bool skinColor = false);
void setTextColorDark(TextField& field);

// Turns a clip pure red, except in the blue skin; or takes the tint off again.
void redTint(Clip& clip, bool reset = false);

// Gives a number with its digits grouped ("1,234,567").
std::string formatNumber(double number, int fractionDigits = 0);

// Gives hours and minutes ("01:05"); -1 stands for the play time.
std::string formatTime(int seconds = -1);

// The part of the stage that screens lay themselves out in: wider than 0 to 1000 on a wide screen.
Rect screenArea();

// Puts the screen's border above everything built so far.
void updateBorderFrame();

// ---- Icons

// Adds an icon: `GUI::createIcon(page, item, [=] { eat(*item); }, {.mode = Icon::ITEM})`.
Icon& createIcon(Clip& parent, Record record, std::function<void()> onClick = {}, const IconOptions& options = {});

// The icons laid out since the last full removeIcons(), empty cells included, and the scale of the last grid.
inline std::vector<Weak<Icon>> activeIcons;
inline double GUIscale = 1;

// Lays icons out row by row from (x, y). A null entry leaves its cell empty.
void createIconMatrix(const std::vector<Icon*>& icons, int columns = 3, double x = 0, double y = 0, double gap = 1,
                      double rowGap = 0, double scale = 1);

// Takes the laid-out icons away; given a `param`, only those that have it.
void removeIcons(int param = 0);

// Hangs a record's icon on the mouse pointer while the player picks where it goes. Does nothing in touch mode.
void setDragIcon(Record record);
void clearDragIcon();

// ---- The tooltip

// Whether pointing at something explains it: always with a mouse, and by touch only in pointer mode.
bool hovering();

// Whether holding a press means something other than a tap. A slow click of a mouse is still a click, unless the
// player has asked for hold-to-select.
bool holdsCount();

// The panel that was opened last.
extern Weak<Tooltip> tooltip;

// Opens the tooltip beside a point of `parent`, or beside a whole clip, closing any other.
void showTooltip(Clip* parent, double x, double y, Record record, int kind = TooltipKind::DEFAULT);
void showTooltip(Clip& beside, Record record, int kind = TooltipKind::DEFAULT);
void removeTooltip();

// Closes the tooltip only if it explains this clip.
void removeTooltipOf(const Clip& owner);

// Makes a clip explain itself: on hover with a mouse, on a press by touch.
void attachTooltip(Clip& clip, int kind, std::function<Record()> record);

}  // namespace vm::GUI
