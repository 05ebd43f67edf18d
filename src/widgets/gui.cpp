/*
 * Holds the state and helpers that screens share: number and text formatting for the current
 * language, the icons laid out in grids, one drag icon and one tooltip. The clips are held by weak
 * references and tested before use. A tooltip or drag icon that opens first closes the one before
 * it. `init` and `prepareTextFormat` have to run again after the language changes, since their
 * results are kept.
 */
#include "widgets/gui.h"

#include <fmt/format.h>

#include "overworld/hub/map_menu.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "shell/aspect_ratios.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "widgets/border_frame.h"
#include "widgets/tooltip.h"

namespace vm::GUI {
namespace {

struct Separators {
    std::string_view thousands = ",";
    char decimal = '.';
};
Separators separators;
Weak<Icon> dragIcon;

Separators separatorsOf(int language) {
    switch (language) {
        case Options::SPANISH:
        case Options::PORTUGUESE:
        case Options::GERMAN:
        case Options::VIETNAMESE: return {".", ','};
        case Options::FRENCH:
        case Options::POLISH:
        // A no-break space keeps a grouped number on one line; it takes two bytes in UTF-8, so the
        // separator is a string and not a char.
        case Options::RUSSIAN: return {"\u00a0", ','};
        default: return {};
    }
}

Font fontOf(int language) {
    switch (language) {
        case Options::RUSSIAN:
        case Options::VIETNAMESE: return Font::Plain;
        case Options::CHIN_SIMP: return Font::ChineseSimplified;
        case Options::CHIN_TRAD: return Font::ChineseTraditional;
        case Options::JAPANESE: return Font::Japanese;
        case Options::KOREAN: return Font::Korean;
        default: return Font::Round;
    }
}

// Closes nothing itself: `removeTooltip` has to come first, or the old panel would stay on the
// stage with `tooltip` no longer pointing to it.
void openTooltip(Clip& owner, const Rect& anchor, Record record, int kind) {
    tooltip = &stage().root().add<Tooltip>(owner, anchor, std::move(record), kind);
}

}  // namespace

Weak<Tooltip> tooltip;

void init() {
    separators = separatorsOf(Options::language);
}

void prepareTextFormat() {
    setDefaultFont(fontOf(Options::language));
}

void setTextColor(TextField& field, int color, bool skinColor) {
    field.style.color = color != -1 ? Color(color) : skinColor ? currentSkin().lightText : Palette::kWhite;
}

void setTextColorDark(TextField& field) {
    field.style.color = currentSkin().darkText;
}

void redTint(Clip& clip, bool reset) {
    if (reset) {
        clip.color = {};
    } else if (Options::GUIskin != 1) {
        // Also shows a clip that was hidden; under skin 1 neither its colour nor its visibility
        // changes.
        clip.visible = true;
        clip.color = ColorTransform::tint(0xff0000);
    }
}

// The sign is set aside until the end, so that it is not counted in the grouping and a value that
// rounds to zero, such as -0.4, gives "0".
std::string formatNumber(double number, int fractionDigits) {
    const double unit = std::pow(10, fractionDigits);
    const double rounded = std::round(std::abs(number) * unit) / unit;
    std::string text = fmt::format("{:.{}f}", rounded, fractionDigits);
    const std::size_t point = std::min(text.find('.'), text.size());
    if (point < text.size()) text[point] = separators.decimal;
    // Works from right to left, so an insertion leaves the places still to come unmoved: "1234567"
    // gets separators at 4 and then at 1.
    for (int at = static_cast<int>(point) - 3; at > 0; at -= 3) text.insert(at, separators.thousands);
    return number < 0 && rounded > 0 ? "-" + text : text;
}

std::string formatTime(int seconds) {
    // Whole minutes only: 3900 seconds are 65 minutes, shown as "01:05".
    const int minutes = (seconds == -1 ? SaveData::playTime : seconds) / 60;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

Rect screenArea() {
    return AspectRatios::disabled ? Rect{0, 0, kStageWidth, kStageHeight} : stage().visibleArea();
}

void updateBorderFrame() {
    const Main* const root = Game::root.get();
    if (root && root->borderFrame) root->borderFrame->moveToTop();
}

Icon& createIcon(Clip& parent, Record record, std::function<void()> onClick, const IconOptions& options) {
    return parent.add<Icon>(std::move(record), std::move(onClick), options);
}

void createIconMatrix(const std::vector<Icon*>& icons, int columns, double x, double y, double gap, double rowGap,
                      double scale) {
    if (columns < 1) throw Fault("a grid of icons needs a column");
    GUIscale = scale;
    // `gap` is scaled along with the icons, while `rowGap` is added as it is.
    const double pitch = (Icon::kSize + gap) * scale;
    for (int index = 0; Icon * icon : icons) {
        activeIcons.emplace_back(icon);
        const int row = index / columns;
        if (icon) icon->setPosition(x + pitch * (index % columns), y + (pitch + rowGap) * row).setScale(scale);
        ++index;
    }
}

void removeIcons(int param) {
    // A copy, because an icon that leaves may make its page lay out others.
    for (const Weak<Icon>& icon : param == 0 ? std::exchange(activeIcons, {}) : activeIcons) {
        if (icon && (param == 0 || icon->param == param)) icon->remove();
    }
}

void setDragIcon(Record record) {
    if (!Options::stylus) return;
    clearDragIcon();
    MapMenu* const menu = Game::mapMenu.get();
    Clip& holder = menu ? *menu : stage().root();
    Icon& icon = createIcon(holder, std::move(record), {}, {.mode = Icon::CURSOR});
    icon.setScale(iconScale);
    const auto follow = [&icon] {
        const Point at = icon.parent()->globalToLocal(stage().pointer());
        icon.setPosition(at.x - 25, at.y - 25).moveToTop();
    };
    follow();
    // Runs each frame to stay under the pointer and above clips added since.
    icon.onEnterFrame(follow);
    dragIcon = &icon;
}

void clearDragIcon() {
    if (dragIcon) dragIcon->remove();
    dragIcon = nullptr;
}

bool hovering() {
    return Options::stylus || !stage().usingTouch();
}

bool holdsCount() {
    return !Options::stylus && (stage().usingTouch() || Options::holdToSelect);
}

void showTooltip(Clip* parent, double x, double y, Record record, int kind) {
    // Comes before the test, so a null parent still closes the open tooltip.
    removeTooltip();
    if (!parent) return;
    const Point at = parent->localToGlobal({x, y});
    openTooltip(*parent, Rect{at.x, at.y, 0, 0}.grown(14), std::move(record), kind);
}

void showTooltip(Clip& beside, Record record, int kind) {
    removeTooltip();
    // A hit area, where there is one, gives the anchor instead of the drawn bounds, which may be
    // larger.
    const Rect anchor = beside.hitArea ? beside.stageMatrix().apply(*beside.hitArea) : beside.stageBounds();
    openTooltip(beside, anchor, std::move(record), kind);
}

void removeTooltip() {
    if (tooltip) tooltip->remove();
    tooltip = nullptr;
}

void removeTooltipOf(const Clip& owner) {
    // If another clip has opened its tooltip by the time this one is left, that panel stays.
    if (tooltip && tooltip->owner() == &owner) removeTooltip();
}

void attachTooltip(Clip& clip, int kind, std::function<Record()> record) {
    clip.handCursor = true;
    // The record is asked for at each opening, so the tooltip shows the state of that moment.
    const auto open = [&clip, kind, record = std::move(record)] { showTooltip(clip, record(), kind); };
    clip.on(Event::RollOver, [open] {
        if (hovering()) open();
    });
    clip.on(Event::RollOut, [&clip] {
        if (hovering()) removeTooltipOf(clip);
    });
    clip.on(Event::Press, [open] {
        Main::stageClickEnabled = false;
        open();
    });
}

}  // namespace vm::GUI
