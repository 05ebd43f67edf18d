#include "widgets/resistance_row.h"

#include <fmt/format.h>

#include "battle/target.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kCaptionHeight = 20;

struct Cell {
    std::string key, icon, name;
    int percent = 0;
    bool absorbs = false;
};

std::vector<Cell> cellsOf(const Target& fighter, Resisted what) {
    std::vector<Cell> cells;
    if (what == Resisted::Elements) {
        for (const Element element : Element::ELEMENTS) {
            const double multiplier = fighter.getResistance(element);
            cells.push_back({std::string(element.key()), iconOf(element), Element::getString(element),
                             roundToInt(100 - 100 * multiplier), multiplier < 0});
        }
    } else if (what == Resisted::Statuses) {
        for (const Status group : Status::RESISTANCE) {
            cells.push_back({std::string(group.key()), iconOf(group), resistanceName(group),
                             roundToInt(100 - 100 * fighter.getResistance(group))});
        }
    } else {
        for (const Stats stat : Buff::BUFFS_SHORT) {
            cells.push_back({std::string(stat.key()) + "2", buffIconOf(stat, false), Stats::getString(stat),
                             roundToInt(100 * fighter.getResistance(stat) - 100)});
        }
    }
    return cells;
}

}  // namespace

Clip& addResistanceRow(Clip& parent, Point topLeft, double width, const Target& fighter, Resisted what) {
    constexpr std::array kCaptions{"elementalResistance", "statusResistance", "debuffResistance"};
    constexpr double kCellHeight = kResistanceRowHeight - kCaptionHeight - 2;
    Clip& row = parent.add().setPosition(topLeft.x, topLeft.y);
    row.name = kCaptions.at(static_cast<int>(what));
    addLabel(row, {2, 0, width - 4, kCaptionHeight}, row.name, lettering(14, Align::Left, currentSkin().lightText));
    row.add<Panel>(Rect{0, kCaptionHeight, width, kCellHeight}, Surface::Well);

    const std::vector<Cell> cells = cellsOf(fighter, what);
    const double pitch = (width - 4) / cells.size();
    for (double x = 2; const Cell& each : cells) {
        Clip& cell = row.add().setPosition(x, kCaptionHeight);
        cell.name = each.key;
        cell.hitArea = Rect{0, 0, pitch, kCellHeight};
        addSprite(cell, each.icon, {pitch / 2, each.percent == 0 ? kCellHeight / 2 : 18}, 30).alpha =
            each.percent == 0 ? 0.3 : 1;
        const Color color = each.absorbs ? Palette::kGood : each.percent < 0 ? Palette::kBad : Palette::kWhite;
        Label& figure = addText(cell, {0, 31, pitch, 18}, each.percent == 0 ? "" : fmt::format("{}%", each.percent),
                                lettering(13, Align::Center, color));
        figure.name = "figure";
        figure.wordWrap = false;
        GUI::attachTooltip(cell, TooltipKind::NAME, [name = each.name] { return Note{name}; });
        x += pitch;
    }
    return row;
}

}  // namespace vm
