// Every kind of foe that has been scanned: the grid, and the page of one of them.
#include <algorithm>

#include <fmt/format.h>

#include "battle/foe.h"
#include "battle/players.h"
#include "capture/catch_rates.h"
#include "capture/foes.h"
#include "clips/heroes/hero_figure.h"
#include "foes/foe_look.h"
#include "menus/goal_pages.h"
#include "menus/hero_select.h"
#include "menus/icon_grid.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "widgets/key_icons.h"
#include "widgets/resistance_row.h"

namespace vm {
namespace {

// A page holds 12 * 4 = 48 kinds.
constexpr int kColumns = 12, kRows = 4, kPerPage = kColumns * kRows;
constexpr Rect kPen{16, 16, 300, 280}, kFacts{328, 12, 632, 380};

int kindCount() {
    return static_cast<int>(Foes::FOES.size());
}

// The record at a place of the bestiary, if the player may see it.
const FoeRecord* knownAt(int index) {
    // at() throws for an index outside the list, so callers must keep to 0 up to kindCount() - 1.
    // A null result means that the kind is still hidden from the player; the debug switch reveals
    // them all.
    const std::string_view foeClass = Foes::FOES.at(index);
    return Debug::bestiary || Foes::isScanned2(foeClass) ? findFoeRecord(foeClass).get() : nullptr;
}

// One page with two views, the grid and a single foe, each of which clears the page and builds it
// anew. Foes are passed about by their index in Foes::FOES, because the previous and next buttons
// walk that list. page_ is set by the grid alone, so the back button returns to the grid page from
// which the foe was opened, however far the player has stepped since.
class BestiaryMenu : public FramedPage {
public:
    BestiaryMenu() { showPage(1); }

private:
    void showPage(int page) {
        page_ = page;
        clear();
        addLabel(*this, {22, 16, 330, 58}, "bestiary1", heading(24, Align::Left));
        // Adding kPerPage - 1 rounds the page count up: 100 kinds give (100 + 47) / 48 = 3 pages.
        addPageButtons(*this, {680, 26}, (kindCount() + kPerPage - 1) / kPerPage, page,
                       [this](int to) { showPage(to); });
        addCounter(*this, "count", {740, 16, 220, 58}, "icons/ui#inspect", "bestiary2",
                   fmt::format("{} / {}", Foes::scannedFoes.size(), kindCount()));
        // Pages count from 1 and indexes from 0, so page 2 starts at 48; the last page stops at
        // the end of the list.
        const int first = (page - 1) * kPerPage, end = std::min(first + kPerPage, kindCount());
        IconGrid& grid = add<IconGrid>(Point{16, 82}, kColumns, (end - first) / kColumns, 1.38, 6).widen({944, 310});
        for (int index = first; index < end; ++index) {
            const FoeRecord* record = knownAt(index);
            if (!record) {
                grid.skip();
                continue;
            }
            Icon& icon = grid.put(record, [this, index] { showFoe(index); }, {.mode = Icon::FOE});
            // Uncatchable is tested first, so that marker wins over the caught one. The rate is
            // read from a sample foe built from the record.
            if (Foe::sample(*record)->catchRate == Catching::UNCATCHABLE) {
                icon.setMarker(Icon::kUncatchable);
            } else if (Foes::isCaught2(record->name)) {
                icon.setMarker(Icon::kCaught);
            }
        }
    }

    void showFoe(int index) {
        // The index must belong to a known kind, since the result of knownAt() is dereferenced
        // unchecked; the grid and step() both see to that. The foe takes the party's average
        // level, and the figures below follow from it. It is freed on return, which is why the
        // button callbacks capture the index instead.
        const std::unique_ptr<Foe> foe = Foe::create(*knownAt(index), toInt(Players::getAverageLevel()));
        clear();
        addFigure(*foe);
        addButton(*this, "previous", {16, 304, 147, 41}, "previous", [this, index] {
            step(index, -1);
        }).setIcon("icons/ui#previous");
        addButton(*this, "next", {169, 304, 147, 41}, "next", [this, index] {
            step(index, 1);
        }).setIcon("icons/ui#next");
        addBackButton(*this, {16, 351, 300, 41}, [this] { showPage(page_); });

        addValue(*this, "foe", {kFacts.x + 2, 12, 480, 34}, foe->fname, heading(24, Align::Left));
        addValue(*this, "level", {kFacts.right() - 140, 12, 136, 34}, levelText(foe->level),
                 lettering(18, Align::Right));
        addText(*this, {kFacts.x + 2, 47, kFacts.width - 4, 58}, foe->description, prose(15));
        addStats(*foe);
        addResistanceRow(*this, {kFacts.x, 174}, kFacts.width, *foe, Resisted::Elements);
        addResistanceRow(*this, {kFacts.x, 248}, kFacts.width, *foe, Resisted::Statuses);
        addResistanceRow(*this, {kFacts.x, 322}, 270, *foe, Resisted::Debuffs);
        addDrops(*foe);
    }

    // The kind on the page is known, so the search ends there at the latest.
    void step(int from, int direction) {
        int index = from;
        // Adding kindCount() before the remainder keeps the index from going negative: with 100
        // kinds, one step back from 0 gives (0 - 1 + 100) % 100 = 99. If no other kind is known,
        // the search comes round to the same foe and shows it again.
        do index = (index + direction + kindCount()) % kindCount();
        while (index != from && !knownAt(index));
        showFoe(index);
    }

    void addFigure(const Foe& foe) {
        constexpr double kMostEnlarged = 2.2;
        constexpr Point kFeet{kPen.width / 2, kPen.height - 36};
        Panel& pen = addWell(*this, kPen);
        // The clip box lies 2 inside the well, so that whatever reaches past it, such as a part
        // below the feet, is cut off before the border.
        pen.clipBox = Rect{0, 0, kPen.width, kPen.height}.grown(-2);
        addSpotlight(pen, kFeet, 122);
        Clip& holder = pen.add();
        const Ref<Figure> figure = foeFigure(foe.record, foe.skin);
        holder.addChild(figure);
        const Rect box = holder.bounds();
        // Without a drawn area there is no width to divide by, so the figure is left as it is.
        if (box.empty()) return;
        // The tightest of three limits wins: the pen's width, the height above the feet, and the
        // foe's own scale. A figure 200 wide that rises 160 above its origin, at graphicScale 100,
        // gets the least of 264 / 200 = 1.32, 224 / 160 = 1.4 and 2.2, so 1.32. The max() keeps
        // the divisor positive for a figure that does not rise above its origin.
        const double scale = std::min({(kPen.width - 36) / box.width, (kFeet.y - 20) / std::max(1.0, -box.y),
                                       kMostEnlarged * foe.graphicScale / 100});
        // Sideways the middle of the drawn box is put on the spotlight, as the origin may be off
        // centre; downwards the origin itself stands at the feet.
        holder.setScale(scale).setPosition(kFeet.x - box.center().x * scale, kFeet.y);
        if (Options::idleFoes) figure->play("stand");
        if (const Ref<HeroFigure> lookalike = figure.as<HeroFigure>()) lookalike->allowPokes();
    }

    void addStats(const Foe& foe) {
        constexpr double kPitch = kFacts.width / Stats::STATS_SHORT.size();
        addCaption(*this, {kFacts.x + 2, 106, kFacts.width, 20}, "bestiary3").style.size = 14;
        Panel& well = addWell(*this, {kFacts.x, 126, kFacts.width, 44});
        for (double left = 0; const Stats stat : Stats::STATS_SHORT) {
            addStatIcon(well, stat, {left + 30, 22}, 30);
            addValue(well, std::string(stat.key()), {left + 52, 0, kPitch - 56, 44},
                     stat == Stats::HP ? GUI::formatNumber(foe.maxHP) : std::to_string(roundToInt(foe.getStat(stat))),
                     lettering(19));
            left += kPitch;
        }
    }

    void addDrops(const Foe& foe) {
        constexpr Rect kBox{kFacts.x + 278, 342, kFacts.width - 278, 50};
        addCaption(*this, {kBox.x + 2, kBox.y - 20, kBox.width, 20}, "bestiary4").style.size = 14;
        Panel& well = addWell(*this, kBox);
        // Whole icons, so that their chances are not drawn below the smallest size.
        const double pitch = std::min(51.0, (kBox.width - 6) / std::max<std::size_t>(1, foe.dropList.size()));
        // Up to six drops keep the full pitch, as 348 / 6 = 58 is more than 51. Eight drops get
        // 348 / 8 = 43.5, and their icons shrink to fit; the max() above covers a foe without
        // drops.
        for (double left = 4; const Drop& drop : foe.dropList) {
            GUI::createIcon(well, drop.item, {},
                            {.mode = Icon::ITEM, .x = left, .y = 0, .badge = fmt::format("{}%", drop.chance)})
                .setScale(std::min(1.0, (pitch - 1) / Icon::kSize));
            left += pitch;
        }
    }

    int page_ = 1;
};

}  // namespace

void showBestiary(MapMenu& hub) {
    hub.makeMenu<BestiaryMenu>("bestiaryMenu");
}

}  // namespace vm
