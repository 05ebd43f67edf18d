// A hero's six slots, the list of pieces behind each, and what a change would do to the stats.
#include <fmt/format.h>

#include "battle/player.h"
#include "items/equips.h"
#include "menus/hero_select.h"
#include "menus/icon_grid.h"
#include "menus/wardrobe.h"
#include "overworld/maps.h"
#include "text/set_strings.h"
#include "widgets/gear_sets.h"
#include "widgets/key_icons.h"
#include "widgets/resistance_row.h"

namespace vm {
namespace {

constexpr Rect kMiddle{246, 16, 472, 376}, kStatsColumn{728, 16, 232, 282};

// Two views share the page: the six slots, and the list of pieces for one slot. Each clears the
// page and builds it anew, and both end with the stats column, whose second row of labels
// showStats() fills while a piece is pointed at. The hero is held by reference and must outlive
// the page.
class EquipsMenu : public FramedPage {
public:
    explicit EquipsMenu(Player& hero) : hero_(hero) { showSlots(); }

    // True means that the step back was used up by closing the list; false leaves it to the
    // caller, as the slots are the top view.
    bool back() override {
        if (!listOpen_) return false;
        showSlots();
        return true;
    }

private:
    void showSlots() {
        listOpen_ = false;
        clear();
        addHeroColumn(*this, hero_);
        for (int slot = 0; slot < kSlotCount; ++slot) addSlot(slot);
        // Measured up from the bottom edge, so that the two resistance rows stay at the foot of
        // the middle column.
        const double top = kMiddle.bottom() - 2 * kResistanceRowHeight;
        addResistanceRow(*this, {kMiddle.x, top}, kMiddle.width, hero_, Resisted::Elements, kEquipmentPageLook);
        addResistanceRow(*this, {kMiddle.x, top + kResistanceRowHeight + 2}, kMiddle.width, hero_, Resisted::Statuses,
                         kEquipmentPageLook);
        addStatsColumn();
    }

    void addSlot(int slot) {
        constexpr Point kCell{152, 110};
        Equip* piece = slotOf(hero_, slot);
        // Slots fill two rows of three. Slot 4 is in row 1, column 1, so its cell starts at 246 +
        // 160 = 406 across and 16 + 118 = 134 down.
        const int row = slot / 3;
        Panel& cell =
            addWell(*this, {kMiddle.x + slot % 3 * (kCell.x + 8), kMiddle.y + row * (kCell.y + 8), kCell.x, kCell.y});
        Icon& icon =
            GUI::createIcon(cell, piece, [this, slot] { showList(slot); }, {.mode = Icon::EQUIP, .x = 10, .y = 8});
        icon.setScale(1.3).name = fmt::format("slot{}", slot + 1);
        // An empty slot points at the shared Equips::empty record and not at null, so it is
        // recognised by address, and piece can be dereferenced either way.
        const bool empty = piece == &Equips::empty;
        addText(cell, {8, 74, kCell.x - 16, 34}, empty ? SetStrings::menuText("equipsEmpty") : piece->name,
                lettering(14, Align::Center, empty ? Palette::kMuted : Palette::kWhite));
        // An empty flair slot has nothing to forge.
        if (!empty) addForgeShortcut(cell, slot, *piece);
    }

    // The way to the forge for the piece in a slot; when it cannot lead there, it says why.
    void addForgeShortcut(Panel& cell, int slot, Equip& piece) {
        // The capture refers to the equipment record itself, not to a local of this function, so
        // it holds for as long as the record does.
        Button& forge = addIconButton(cell, fmt::format("forge{}", slot + 1), {92, 18, 48, 46}, "menus/marks#anvil",
                                      [this, &piece] { quickForge(hub(), piece); });
        forge.selected = true;
        const bool ready = piece.upgradable() && piece.hasMaterials();
        // A piece that can still be improved but lacks materials gets its own hint; one that
        // cannot be improved gets the "forge21" text. The pointer is to a string literal, so the
        // tooltip can keep it.
        const char* why = ready ? "equipsForge" : piece.upgradable() ? "equipsForgeLacking" : "forge21";
        GUI::attachTooltip(forge, TooltipKind::HINT, [why] { return Note{SetStrings::menuText(why)}; });
        forge.setEnabled(ready);
    }

    void addStatsColumn() {
        constexpr double kRow = 35.5;
        Panel& well = addWell(*this, kStatsColumn);
        addCaption(well, {74, 4, 86, 22}, "equips1", Align::Right).wordWrap = false;
        addCaption(well, {164, 4, 60, 22}, "equips2", Align::Right).wordWrap = false;
        // The page was cleared before this call, so the labels from the last build must go;
        // otherwise showStats() would write to those and not to the new ones.
        changes_.clear();
        for (double top = 28; const Stats stat : Stats::STATS) {
            const std::string key(stat.key());
            addRule(well, {10, top, kStatsColumn.width - 20, 1}).alpha = 0.25;
            addStatIcon(well, stat, {28, top + kRow / 2}, 29);
            addValue(well, key, {56, top, 104, kRow}, std::to_string(floorToInt(hero_.getStat(stat))),
                     lettering(19, Align::Right));
            // Added empty and in the order of Stats::STATS, which is the order in which
            // showStats() counts its rows.
            changes_.push_back(&addValue(well, key + "2", {162, top, 62, kRow}, {}, lettering(17, Align::Right)));
            top += kRow;
        }
        const auto addSetsButton = [this](const char* buttonName, double top, const char* key, bool saving) {
            addButton(*this, buttonName, {kStatsColumn.x, top, kStatsColumn.width, 41}, key, [this, saving] {
                openSetsMenu(hub(), hero_, saving);
            }).setIcon(saving ? "map/ui#save" : "icons/ui#equip");
        };
        addSetsButton("saveb", 306, "sets5", true);
        addSetsButton("loadb", 351, "sets6", false);
    }

    void showList(int slot) {
        // This refers to the piece and not to the slot, so it still names the worn piece while
        // showStats() swaps the slot for a moment.
        const Equip& worn = *slotOf(hero_, slot);
        const bool flair = worn.isFlair();
        listOpen_ = true;
        clear();
        addTitle("equips3");
        IconGrid& grid = flair ? add<IconGrid>(Point{16, 60}, 11, 5, 1.16) : add<IconGrid>(Point{16, 60}, 7, 3, 1.7, 8);
        grid.widen({kMiddle.right() - 16, kMiddle.bottom() - 60}).name = "equipList";
        bool anyOwned = false;
        // The list is chosen by what is worn now: flairs share one list, while any other slot
        // offers the pieces of the worn type. Such a slot must therefore hold a real piece of its
        // type.
        for (Equip* piece : flair ? Equips::FLAIRS_DISPLAY : Equips::ofType(worn.type)) {
            if (!piece->owned) {
                grid.skip();
                continue;
            }
            anyOwned = true;
            Icon& icon = grid.put(piece, [this, slot, piece] { wear(slot, *piece); },
                                  {.mode = Icon::EQUIP,
                                   .enabled = !piece->equipped(),
                                   .param = Icon::kCandidate,
                                   .tooltip = grid.tooltipKind(TooltipKind::EQUIP_TOP_ROW, TooltipKind::EQUIP_LEFT)});
            icon.selected = piece == &worn;
            // Pointing at a piece previews its effect, and moving away wipes the preview.
            icon.onPoint = [this, slot, piece](bool pointed) { pointed ? showStats(slot, *piece) : hideStats(); };
            markWearer(icon);
        }
        // An empty well alone looks like a page that failed to load.
        if (!anyOwned) {
            Label& none = addText(*this, {16, 60, kMiddle.right() - 32, kMiddle.bottom() - 60},
                                  SetStrings::menuText("equipsNone"), lettering(20, Align::Center, Palette::kMuted));
            none.name = "nothingToWear";
            none.style.verticalAlign = VerticalAlign::Middle;
        }
        addButton(*this, "cancel", {kMiddle.right() - 130, 14, 130, 40}, "cancel", [this] { showSlots(); });
        // An empty flair slot has nothing to take off.
        if (flair) {
            addButton(*this, "remove", {kMiddle.right() - 266, 14, 130, 40}, "remove", [this, slot] {
                wear(slot, Equips::empty);
            }).setEnabled(&worn != &Equips::empty);
        }
        // Needed here too, as the preview writes into the labels that this creates.
        addStatsColumn();
    }

    // Tries the piece on for as long as it takes to read a stat.
    void showStats(int slot, Equip& piece) {
        for (std::size_t row = 0; const Stats stat : Stats::STATS) {
            // Both values are floored before they are subtracted, so the change agrees with the
            // whole numbers on the page: going from 99.6 to 100.2 shows +1, although the gain is
            // just 0.6.
            const int now = floorToInt(hero_.getStat(stat));
            const Ptr<Equip> worn = std::exchange(slotOf(hero_, slot), &piece);
            const int change = floorToInt(hero_.getStat(stat)) - now;
            // The worn piece goes back before anything is drawn, within the same pass, so the
            // trial leaves the hero as it was. Nothing between the swap and this line may return
            // early.
            slotOf(hero_, slot) = worn;
            Label& field = *changes_.at(row++);
            field.setText(change == 0 ? "" : fmt::format("{:+}", change));
            // The colour does not matter for a change of 0, whose text is empty.
            field.style.color = change < 0 ? GUI::RED_TINT : GUI::GREEN_TINT;
        }
    }

    void hideStats() {
        for (const Ref<Label>& field : changes_) field->setText({});
    }

    void wear(int slot, Equip& piece) {
        // The slot is written first, so that gearChanged() and the rebuilt page both see the new
        // gear. Taking a flair off comes through here as well, with Equips::empty as the piece.
        slotOf(hero_, slot) = &piece;
        Maps::playSound(&piece == &Equips::empty ? "unequip" : "equip");
        gearChanged(hub(), hero_);
        showSlots();
    }

    Player& hero_;
    std::vector<Ref<Label>> changes_;  // by Stats::STATS
    bool listOpen_ = false;
};

}  // namespace

void showEquipsPage(MapMenu& hub, Player& hero) {
    hub.makeMenu<EquipsMenu>("equipsMenu", hero);
}

}  // namespace vm
