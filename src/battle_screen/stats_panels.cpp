/*
 * Builds the stats sheets of heroes and foes. Both start from makeSheet, which creates the panel
 * with its title and level; the portrait, stat figures and resistance rows are then laid over it,
 * and the panel is returned for the caller to place. The figures are written once as text, so a
 * sheet does not follow later changes to the fighter.
 */
#include "battle_screen/stats_panels.h"

#include <fmt/format.h>

#include "battle/foe.h"
#include "battle/player.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/button.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/record_art.h"
#include "widgets/resistance_row.h"

namespace vm {
namespace {

constexpr double kWidth = 540;
constexpr double kMargin = 16;
constexpr double kInner = kWidth - 2 * kMargin;

Ref<Panel> makeSheet(std::string name, const Rect& box, std::string title, const Target& fighter) {
    const Ref<Panel> panel = make<Panel>(box);
    panel->name = std::move(name);
    addText(*panel, {78, 12, 400, 28}, std::move(title), heading(22, Align::Left)).wordWrap = false;
    addText(*panel, {78, 39, 200, 20}, fmt::format("{} {}", SetStrings::menuText("level"), fighter.level),
            lettering(15))
        .name = "level";
    panel->popIn();
    return panel;
}

// The point is the top left corner of a cell 28 high: the icon is centred 14 below it, level with
// the middle of the figure.
void addStat(Panel& panel, Point at, double room, Stats stat, std::string figure) {
    addStatIcon(panel, stat, {at.x + 14, at.y + 14}, 27);
    Label& value = addText(panel, {at.x + 32, at.y, room, 28}, std::move(figure), lettering(16));
    value.name = stat.key();
    value.wordWrap = false;
}

void addResistances(Panel& panel, const Target& fighter, std::initializer_list<Resisted> rows) {
    // Works upwards from the lower edge, so the last row ends 14 above it however many rows there
    // are. A further row takes its room from the space above.
    double y = panel.height() - kMargin + 2 - kResistanceRowHeight * rows.size();
    for (const Resisted row : rows) {
        addResistanceRow(panel, {kMargin, y}, kInner, fighter, row);
        y += kResistanceRowHeight;
    }
}

}  // namespace

Ref<Panel> makeHeroStats(const Player& hero, std::function<void()> close) {
    const Ref<Panel> panel =
        makeSheet("stats", {310, 72, kWidth, 350}, SetStrings::getPlayerName(hero.playerNo - 1), hero);
    PartyFace& face = panel->add<PartyFace>(56);
    face.setPosition(42, 38);
    face.update(hero.playerNo);
    addCloseButton(*panel, std::move(close));

    // Two columns 254 apart, filled row by row: index 3 gives column 1 of row 1, at x 270 and y
    // 101.
    const auto cell = [](int index) { return Point{kMargin + kInner / 2 * (index % 2), 72.0 + 29 * (index / 2)}; };
    const TextStyle aside = lettering(14, Align::Left, currentSkin().lightText);
    int index = 0;
    for (const Stats stat : Stats::STATS) {
        const Point at = cell(index++);
        addStat(*panel, at, 70, stat, std::to_string(floorToInt(hero.getStat(stat))));
        // Shows the factors behind the figure: the base with its bonus, the equipment and the
        // buff, which is held in percent and so divided by 100. The first is rounded down for
        // display, so multiplying the factors by hand may not give the exact stat.
        const std::string product =
            fmt::format("{} x {} x {}", floorToInt(hero.baseStat(stat) * (hero.bonus[stat] / 100)),
                        hero.getEquipsStat(stat), hero.buffs[stat] / 100);
        Label& formula = addText(*panel, {at.x + 104, at.y, 146, 28}, product, aside);
        formula.name = std::string(stat.key()) + "f";
        formula.wordWrap = false;
    }
    // After the loop the index is one past the last stat, so this legend takes the next free cell,
    // lined up with the formulas.
    GUI::setTextColorDark(addLabel(*panel, {cell(index).x + 104, cell(index).y, 146, 28}, "statFormula", aside));
    addResistances(*panel, hero, {Resisted::Elements, Resisted::Statuses});
    return panel;
}

Ref<Panel> makeFoeStats(Foe& foe, std::function<void()> close) {
    const Ref<Panel> panel = makeSheet("foeStats", {90, 56, kWidth, 396}, foe.fname, foe);
    // The lambda refers to the record and does not copy it, so the record has to outlive the
    // panel.
    panel->add<LazyArt>([&record = foe.record] { return recordArt(&record); }).setPosition(42, 38).setScale(1.1);
    addText(*panel, {kMargin, 68, kInner, 60}, foe.description, prose(14.5)).name = "body";
    // Must be read before close is moved from on the next line.
    panel->mouseEnabled = panel->mouseChildren = bool(close);
    if (close) addCloseButton(*panel, std::move(close));

    for (double x = kMargin; const Stats stat : Stats::STATS_SHORT) {
        // With foe HP bars switched off, the current HP is withheld here too and only the maximum
        // is given.
        const std::string health =
            Options::noFoeHPbars ? std::to_string(foe.maxHP) : fmt::format("{}/{}", foe.realHP, foe.maxHP);
        addStat(*panel, {x, 133}, stat == Stats::HP ? 170 : 66, stat,
                stat == Stats::HP ? health : std::to_string(roundToInt(foe.getStat(stat))));
        x += 102;
    }
    addResistances(*panel, foe, {Resisted::Elements, Resisted::Statuses, Resisted::Debuffs});
    return panel;
}

}  // namespace vm
