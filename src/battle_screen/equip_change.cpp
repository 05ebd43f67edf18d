// Changing equipment in battle: the six slots, the list behind each, and the stored sets.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/players.h"
#include "battle_screen/command_menu.h"
#include "items/equips.h"
#include "widgets/gear_sets.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"

namespace vm {
namespace {

// Each list passes this to showList, and addFooterButton sizes its buttons by it: they are 40
// high, start 52 above the list's lower edge and so end 12 short of it.
constexpr double kFooter = 46;

// Where each piece of a stored set (weapon, hat, armour, three flairs) goes in the pending change.
constexpr std::array kPendingSlotOf{0, 2, 4, 1, 3, 5};

// Returns a reference to the hero's own field, so acceptEquips can assign through it. This order
// is the meaning of every index into newEquips: weapon, hat and armour at 0, 2 and 4, the flairs
// at 1, 3 and 5. kPendingSlotOf relies on it too, so the two tables must change together.
Ptr<Equip>& wornIn(Player& hero, int pendingSlot) {
    constexpr std::array kSlots{&Player::weapon, &Player::flair1, &Player::hat,
                                &Player::flair2, &Player::armor,  &Player::flair3};
    return hero.*kSlots.at(pendingSlot);
}

// Adds the left or the right one of the two buttons under a list.
Button& addFooterButton(Panel& list, bool onRight, std::string name, std::string key, std::function<void()> action) {
    constexpr double kWidth = 120;
    // The two buttons leave a gap of 4 around the middle. In a list 300 wide the left one spans 28
    // to 148 and the right one 152 to 272.
    const Rect box{list.width() / 2 + (onRight ? 2 : -2 - kWidth), list.height() - kFooter - 6, kWidth, kFooter - 6};
    return addButton(list, std::move(name), box, std::move(key), std::move(action));
}

// A stat whose total is zero keeps its column, with a faint icon and no figure, so each stat
// stands at the same place in every set.
void addSetTotals(Panel& slot, const GearSet& pieces) {
    const double pitch = (slot.width() - 8) / Stats::STATS.size();
    for (double x = 4; const Stats stat : Stats::STATS) {
        const int total = totalOf(pieces, stat);
        addStatIcon(slot, stat, {x + pitch / 2, 123}, 22).alpha = total == 0 ? 0.3 : 1;
        Label& figure = addText(slot, {x, 134, pitch, 18}, total == 0 ? "" : std::to_string(total),
                                lettering(13, Align::Center, total < 0 ? Palette::kBad : Palette::kWhite));
        figure.name = stat.key();
        figure.wordWrap = false;
        x += pitch;
    }
}

void fillSetSlot(Panel& slot, Player& hero, int set) {
    const GearSet pieces = storedSet(hero, set);
    std::vector<Icon*> icons;
    // A bare place is drawn as Equips::empty, which keeps the icons of the other pieces in their
    // own cells of the matrix.
    for (Equip* stored : pieces) {
        Equip* piece = stored ? stored : &Equips::empty;
        // Sets 1 to 3 make up the top row of the picker, since (set - 1) / 3 is 0 for them, and so
        // they ask for the tooltip of a top row.
        icons.push_back(&GUI::createIcon(slot, piece, {},
                                         {.mode = Icon::EQUIP,
                                          .enabled = !piece->equipped(hero.playerNo),
                                          .tooltip = set <= 3 ? TooltipKind::EQUIP_TOP_ROW : 0}));
        markWearer(*icons.back());
    }
    GUI::createIconMatrix(icons, 3, 5, 6, 0, 0, 1);
    addText(slot, {158, 8, 54, 40}, std::to_string(set), heading(28));
    // A set without a weapon counts as not stored; loadSet makes the same test before it touches
    // anything.
    if (pieces[0]) addSetTotals(slot, pieces);
}

}  // namespace

// Builds the six slots afresh from newEquips, so every change to the pending pieces ends by
// calling this. A null entry there means that the slot keeps what the hero wears; a slot to be
// emptied holds Equips::empty instead.
void BattleMenu::openEquipMenu() {
    if (!beginMenu(Menu::EQUIP)) return;
    std::vector<Icon*> icons;
    for (int slot = 0; slot < std::ssize(newEquips); ++slot) {
        Equip* piece = newEquips[slot] ? newEquips[slot] : wornIn(*Battle::currentPlayer, slot).get();
        // selectEquip is told only the piece, so the slot is kept in equipPos, where selectEquip2
        // finds it once a choice is made.
        const auto openList = [this, slot, piece] {
            equipPos = slot;
            selectEquip(*piece);
        };
        icons.push_back(make<Icon>(piece, openList, IconOptions{.mode = Icon::EQUIP, .param = slot}).get());
        icons.back()->name = fmt::format("slot{}", slot);
        // Marks the slots with a pending change, including those about to be emptied, as
        // Equips::empty is not null.
        icons.back()->selected = newEquips[slot] != nullptr;
    }
    showList("commands5", icons, 2, kFooter);
    addFooterButton(*listMenu, false, "sets", "sets6", [this] { openSetsMenu(); });
    addFooterButton(*listMenu, true, "accept", "confirm", [this] { acceptEquips(); }).setEnabled(equipFlag).selected =
        true;
}

void BattleMenu::selectEquip(const Equip& worn) {
    hideSkillMenus();
    currentMenu = Menu::EQUIP_LIST;
    const int columns = worn.isFlair() ? 11 : 7;
    std::vector<Icon*> icons;
    for (Equip* piece : worn.isFlair() ? Equips::FLAIRS_DISPLAY : Equips::ofType(worn.type)) {
        // The size before the push is the index of this piece, so with 11 columns the indexes 0 to
        // 21 are the first two rows.
        const bool inTopRows = worn.isFlair() && std::ssize(icons) < 2 * columns;
        const IconOptions options{.mode = Icon::EQUIP,
                                  .enabled = !piece->equipped2(newEquips, *Battle::currentPlayer),
                                  .tooltip = inTopRows ? TooltipKind::EQUIP_TOP_ROW : 0};
        // A piece that is not owned still takes an entry, a null one. That keeps the count behind
        // inTopRows in step with the display list, and is why markWearer is called only after a
        // check.
        icons.push_back(piece->owned ? make<Icon>(
                                           piece, [this, piece] { selectEquip2(*piece); }, options)
                                           .get()
                                     : nullptr);
        if (icons.back()) markWearer(*icons.back());
    }
    showList("commands5", icons, columns, kFooter);
    Button& cancel = addFooterButton(*listMenu, true, "cancel", "cancel", [this] { cancelEquipSelection(); });
    if (worn.isFlair()) {
        // Taking off nothing would still cost the turn.
        addFooterButton(*listMenu, false, "remove", "remove", [this] {
            removeFlair();
        }).setEnabled(&worn != &Equips::empty);
    } else {
        // Only flairs get a remove button, so here cancel leaves the right half and stands alone
        // in the middle: at x 90 in a list 300 wide.
        cancel.x = (listMenu->width() - cancel.width()) / 2;
    }
}

// Needs equipPos from the slot opened last. The flag and the piece are set before the menu opens,
// because openEquipMenu reads both, to enable the accept button and to draw the slot.
void BattleMenu::selectEquip2(Equip& piece) {
    equipFlag = true;
    newEquips.at(equipPos) = &piece;
    openEquipMenu();
}

// Emptying a slot is a choice like any other. Storing null instead would leave the old flair on.
void BattleMenu::removeFlair() {
    selectEquip2(Equips::empty);
}

// Leaves newEquips and equipFlag alone, so changes chosen earlier for other slots are still
// pending.
void BattleMenu::cancelEquipSelection() {
    openEquipMenu();
}

// Writes the pending pieces to the hero, skipping null entries. The selected skill is dropped even
// when nothing is pending and the rest is not done.
void BattleMenu::acceptEquips() {
    selectedSkill = nullptr;
    if (!equipFlag) return;
    Player& hero = *Battle::currentPlayer;
    selectTarget(&hero);
    for (int slot = 0; slot < std::ssize(newEquips); ++slot) {
        if (newEquips[slot]) wornIn(hero, slot) = newEquips[slot];
    }
    // These come after the loop, when all the slots are final, and before the bars are redrawn
    // from the hero.
    hero.buffHP();
    hero.buffMP();
    updatePlayerBars();
}

void BattleMenu::openSetsMenu() {
    constexpr Point kSlotSize{216, 156};
    hideSkillMenus();
    Panel& picker = openListPanel("sets6", 3 * (kSlotSize.x + 4) + 22, 2 * (kSlotSize.y + 4) + 58);
    // Each load button keeps its own copy of this, so it may capture only the menu and no local of
    // this method.
    const auto backToSlots = [this] {
        currentMenu = Menu::SETS;
        openEquipMenu();
    };
    addCloseButton(picker, backToSlots);
    for (int set = 1; set <= kSetCount; ++set) {
        // Three sets to a row: set 5 falls in column 1 of row 1, which puts its panel at x 233 and
        // y 209.
        const int column = (set - 1) % 3, row = (set - 1) / 3;
        Panel& slot = picker.add<Panel>(
            Rect{13 + (kSlotSize.x + 4) * column, 49 + (kSlotSize.y + 4) * row, kSlotSize.x, kSlotSize.y},
            Surface::Well);
        slot.name = fmt::format("set{}", set);
        fillSetSlot(slot, *Battle::currentPlayer, set);
        // The set is loaded first, so that the slots are drawn with its pieces already pending.
        Button& load = addButton(slot, "load", {157, 56, 56, 50}, "sets4", [this, set, backToSlots] {
            loadSet(set);
            backToSlots();
        });
        load.label().style = lettering(15, Align::Center);
    }
}

// Only fills the pending change; the hero is untouched until acceptEquips. A set without a weapon
// changes nothing, not even equipFlag.
void BattleMenu::loadSet(int set) {
    Player& hero = *Battle::currentPlayer;
    const GearSet pieces = storedSet(hero, set);
    if (!pieces[0]) return;
    for (std::size_t place = 0; place < pieces.size(); ++place) {
        Equip* piece = pieces[place];
        // A reference to the entry itself, so the assignments below land in newEquips. The hat, at
        // place 1, goes to slot 2, and the first flair, at place 3, to slot 1.
        Equip*& pending = newEquips.at(kPendingSlotOf[place]);
        if (place >= 3) {
            // A flair place always overwrites its slot: a bare place empties it, as does a piece
            // that fails the test by which fillSetSlot disables an icon.
            pending = piece && !piece->equipped(hero.playerNo) ? piece : &Equips::empty;
        } else if (piece) {
            // A bare weapon, hat or armour place leaves the slot's pending entry as it was, while
            // a piece already worn clears it to null, meaning no change.
            pending = piece->equipped() ? nullptr : piece;
        }
    }
    equipFlag = true;
}

}  // namespace vm
