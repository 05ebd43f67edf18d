// A hero's stats, what each is made of, and the resistances.
#include <fmt/format.h>

#include "battle/player.h"
#include "menus/hero_select.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"
#include "widgets/resistance_row.h"

namespace vm {
namespace {

constexpr Rect kTable{246, 16, 500, 224}, kSide{756, 16, 204, 224};

// Gives "55 x 1.45". Both numbers are rid of the dust that multiplying leaves on them.
std::string breakdown(const Player& hero, Stats stat) {
    // The bonus is a percentage and the result is cut to tenths. Base 50 and bonus 110 give 550,
    // then 55. The tiny addend is for a product that lands a hair under a whole number:
    // 549.9999999999 would be cut to 549 and shown as 54.9.
    const double base = std::floor(hero.baseStat(stat) * hero.bonus[stat] / 10 + 1e-9) / 10;
    return fmt::format("{} x {}", base, std::round(hero.getEquipsStat(stat) * 100) / 100);
}

// Reads the hero in the constructor and keeps no reference of its own, so the page shows the stats
// as they were when it was opened.
class StatsMenu : public FramedPage {
public:
    explicit StatsMenu(const Player& hero) {
        clear();
        addHeroColumn(*this, hero);
        addTable(hero);
        addProgress(hero);
        const double width = kSide.right() - kTable.x;
        addResistanceRow(*this, {kTable.x, 248}, width, hero, Resisted::Elements, kStatsPageLook);
        addResistanceRow(*this, {kTable.x, 322}, width, hero, Resisted::Statuses, kStatsPageLook);
    }

private:
    void addTable(const Player& hero) {
        // Rows start at 28, so seven of them end at 220.5, just inside the well's height of 224.
        constexpr double kRow = 27.5;
        Panel& well = addWell(*this, kTable);
        addCaption(well, {12, 3, 240, 24}, "stats1");
        addCaption(well, {290, 3, 198, 24}, "statFormulaShort", Align::Right);
        for (double top = 28; const Stats stat : Stats::STATS) {
            const std::string key(stat.key());
            addRule(well, {10, top, kTable.width - 20, 1}).alpha = 0.25;
            addStatIcon(well, stat, {25, top + kRow / 2}, 25);
            addValue(well, key + "n", {46, top, 180, kRow}, Stats::getString(stat), lettering(15));
            // Cut to a whole number while the formula beside it keeps its decimals, so a stat of
            // 79.75 reads 79.
            addValue(well, key, {226, top, 100, kRow}, GUI::formatNumber(std::floor(hero.getStat(stat))),
                     lettering(18, Align::Right));
            addValue(well, key + "f", {336, top, 152, kRow}, breakdown(hero, stat),
                     lettering(15, Align::Right, Palette::kMuted));
            top += kRow;
        }
    }

    void addProgress(const Player& hero) {
        addCounter(*this, "ap", {kSide.x, kSide.y, kSide.width, 80}, "icons/ui#ap", "AP", GUI::formatNumber(hero.AP));
        Panel& well = addWell(*this, {kSide.x, kSide.y + 88, kSide.width, kSide.height - 88});
        addSprite(well, "icons/ui#exp", {kSide.width / 2, 38}, 48);
        addCaption(well, {12, 68, kSide.width - 24, 24}, "EXP", Align::Center);
        Bar& bar = well.add<Bar>(Rect{14, 98, kSide.width - 28, 20}, Palette::kExperience);
        // One is taken off here and again in the text, so that bar and number agree: 46 from
        // getExpPercent reads as 45%.
        bar.setShare((hero.getExpPercent() - 1) / 100);
        addValue(well, "exp", {14, 97, kSide.width - 28, 22}, fmt::format("{}%", hero.getExpPercent() - 1),
                 lettering(14, Align::Center));
    }
};

}  // namespace

void showStatsPage(MapMenu& hub, Player& hero) {
    hub.makeMenu<StatsMenu>("statsMenu", hero);
}

}  // namespace vm
