/*
 * Lays out a captioned row of cells that show how a fighter resists elements, statuses or debuffs.
 * cellsOf first reduces the fighter's multipliers to plain Cell values, and addResistanceRow then
 * turns each into a clip with an icon, a figure and a tooltip. The row is a snapshot: it keeps no
 * link to the fighter, so changed resistances need a new row.
 */
#include "widgets/resistance_row.h"

#include <fmt/format.h>

#include "battle/target.h"
#include "runtime/pen.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kCaptionHeight = 20;

// What one cell shows, already worked out. A positive percent is in the fighter's favour and a
// negative one against him.
struct Cell {
    std::string key, icon, name;
    int percent = 0;
    bool quiet = true;  // the fighter takes it as anybody does: there is nothing to tell
    bool absorbs = false;
};

// A cell for what the fighter takes `multiplier` times over.
Cell takenCell(std::string key, std::string icon, std::string name, double multiplier, bool canAbsorb) {
    // Taking 0.5 times gives 50%, 1.5 times gives -50%, and -0.5 times gives 150%, which counts as
    // absorbing if `canAbsorb` is true. Only a multiplier of exactly 1 is quiet, so 0.998 still
    // shows its rounded 0%.
    return {std::move(key),  std::move(icon),
            std::move(name), roundToInt(100 - 100 * multiplier),
            multiplier == 1, canAbsorb && multiplier < 0};
}

constexpr double kGlowRadius = 21;

// A soft light, drawn behind an icon that has something to tell.
PicturePtr glowPicture() {
    const Rect box{-kGlowRadius, -kGlowRadius, 2 * kGlowRadius, 2 * kGlowRadius};
    return paintedPicture("resistanceGlow", box, [](Pen& pen) {
        const Color light(0xfff1c4);
        // The rim has the same colour at no opacity, so the light fades out without an edge.
        pen.circle({}, kGlowRadius).fill(Paint::radial({}, kGlowRadius, {{0, light}, {1, light.withAlpha(0)}}));
    });
}

std::vector<Cell> cellsOf(const Target& fighter, Resisted what) {
    std::vector<Cell> cells;
    if (what == Resisted::Elements) {
        for (const Element element : Element::ELEMENTS) {
            cells.push_back(takenCell(std::string(element.key()), iconOf(element), Element::getString(element),
                                      fighter.getResistance(element), true));
        }
    } else if (what == Resisted::Statuses) {
        for (const Status group : Status::RESISTANCE) {
            cells.push_back(takenCell(std::string(group.key()), iconOf(group), resistanceName(group),
                                      fighter.getResistance(group), false));
        }
    } else {
        for (const Stats stat : Buff::BUFFS_SHORT) {
            // This value counts the other way from those above: more is better, so 1.5 gives 50%
            // and 0.5 gives -50%. Debuffs are never marked as absorbed.
            const double resisted = fighter.getResistance(stat);
            cells.push_back({std::string(stat.key()) + "2", buffIconOf(stat, false), Stats::getString(stat),
                             roundToInt(100 * resisted - 100), resisted == 1});
        }
    }
    return cells;
}

}  // namespace

Clip& addResistanceRow(Clip& parent, Point topLeft, double width, const Target& fighter, Resisted what,
                       const ResistanceLook& look) {
    // Indexed by the value of `what`, so the order must match Resisted. The entry serves both as
    // the row's name and as the menu key of its caption.
    constexpr std::array kCaptions{"elementalResistance", "statusResistance", "debuffResistance"};
    constexpr double kCellHeight = kResistanceRowHeight - kCaptionHeight - 2;
    Clip& row = parent.add().setPosition(topLeft.x, topLeft.y);
    row.name = kCaptions.at(static_cast<int>(what));
    addLabel(row, {2, 0, width - 4, kCaptionHeight}, row.name, lettering(14, Align::Left, currentSkin().lightText));
    row.add<Panel>(Rect{0, kCaptionHeight, width, kCellHeight}, Surface::Well);

    const std::vector<Cell> cells = cellsOf(fighter, what);
    // The cells share the width evenly, less a margin of 2 at each end: 12 cells in a width of 244
    // get 20 each.
    const double pitch = (width - 4) / cells.size();
    for (double x = 2; const Cell& each : cells) {
        Clip& cell = row.add().setPosition(x, kCaptionHeight);
        cell.name = each.key;
        cell.hitArea = Rect{0, 0, pitch, kCellHeight};
        // A quiet icon sits in the middle of the well; any other moves up to leave room for the
        // figure under it.
        const Point iconAt{pitch / 2, each.quiet ? kCellHeight / 2 : 18};
        // Added before the icon so that it lies behind it.
        if (look.glow > 0 && !each.quiet) {
            Clip& glow = cell.addPicture(glowPicture(), iconAt.x, iconAt.y);
            glow.name = "glow";
            glow.alpha = look.glow;
        }
        Clip& icon = addSprite(cell, each.icon, iconAt, 30);
        icon.name = "icon";
        icon.alpha = each.quiet ? look.quietIcon : 1;
        // Absorbing is tested first, as its percentage would otherwise pass for plain white.
        const Color color = each.absorbs ? Palette::kGood : each.percent < 0 ? Palette::kBad : Palette::kWhite;
        // Quiet cells get the label too, only empty, so each cell has a child named "figure".
        Label& figure = addText(cell, {0, 31, pitch, 18}, each.quiet ? "" : fmt::format("{}%", each.percent),
                                lettering(13, Align::Center, color));
        figure.name = "figure";
        figure.wordWrap = false;
        // The name is copied into the tooltip because `cells` is gone once this function returns.
        GUI::attachTooltip(cell, TooltipKind::NAME, [name = each.name] { return Note{name}; });
        x += pitch;
    }
    return row;
}

}  // namespace vm
