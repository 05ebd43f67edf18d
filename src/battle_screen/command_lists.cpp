// The lists that the command buttons open.
#include <algorithm>

#include "battle/battle.h"
#include "battle/player.h"
#include "battle_screen/command_menu.h"
#include "battle_screen/layout.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/items.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "widgets/tooltip.h"

namespace vm {
namespace {

constexpr double kMargin = 12;
// The title label spans 8 to 34 in openListPanel, so the first row of icons starts 2 below it.
constexpr double kTitleHeight = 36;
// A list stands on the commands and keeps below the foes' bars; a tall one shrinks its icons to fit in between.
constexpr double kListRoom = BattleLayout::kCommands.y - 4 - (BattleLayout::kUnderFoeBars + 6);

bool isRareFood(const Item* item) {
    return item == &Items::pizza || item == &Items::chili || item == &Items::espresso || item == &Items::orangejuice;
}

// Food goes only to heroes with room for it (the aiming offers no stuffed hero), so a dish that every hero it could
// reach is too full for stays shut, rather than opening on a choice with nothing to choose from.
bool someoneHasRoomFor(const Item& item) {
    // A dish that costs nothing skips the fullness test, whatever its target.
    if (item.cost == 0) return true;
    const auto hungry = [](const Player* hero) { return !hero->has(Status::STUFFED); };
    const auto roomy = [&](const Player* hero) { return !hero->dead && hungry(hero); };
    switch (item.target) {
        case TargetKind::ONE_ALLY: return std::ranges::any_of(Battle::players, roomy);
        case TargetKind::ONE_ALLY_OR_STANDBY: return std::ranges::any_of(Battle::allPlayers(), roomy);
        // One fallen hero is enough, stuffed or not; roomy alone would turn the dead away.
        case TargetKind::ANY_ALLY:
            return std::ranges::any_of(Battle::players, [&](const Player* hero) { return hero->dead || roomy(hero); });
        // With any number of heroes but three the dish stays open; with three, one who is not
        // stuffed is enough, dead or alive.
        case TargetKind::ALL_ALLY: return Battle::players.size() != 3 || std::ranges::any_of(Battle::players, hungry);
        default: return true;
    }
}

}  // namespace

// Closes whatever is open. False if it was this very menu, which gives way to the recent list.
bool BattleMenu::beginMenu(Menu menu) {
    // Runs while currentMenu still names the old menu, because hideSkillMenus decides by it
    // whether the pending equipment change is kept.
    hideSkillMenus();
    if (currentMenu == menu) {
        openRecentMenu();
        return false;
    }
    currentMenu = menu;
    return true;
}

Icon* BattleMenu::commandIcon(SelectedSkill command, bool enabled) {
    return make<Icon>(
               recordOf(command), [this, command] { selectSkill(command); },
               IconOptions{.mode = iconModeOf(command), .enabled = enabled})
        .get();
}

// A narrow panel stands between the two sides; a wide one starts where the commands do, clear of the party's bars.
Panel& BattleMenu::openListPanel(std::string titleKey, double width, double height) {
    using BattleLayout::kCommands;
    const double left = std::max(kCommands.x, 490 - width / 2);
    listMenu = &add<Panel>(Rect{left, kCommands.y - 4 - height, width, height});
    listMenu->name = "list";
    listMenu->keepsTooltipsOut = true;
    addLabel(*listMenu, {kMargin, 8, width - 2 * kMargin, 26}, std::move(titleKey), heading(18));
    listMenu->popIn();
    // Reads currentMenu, so a caller must set it before opening the panel, or the wrong button is
    // marked.
    if (commandMenu) commandMenu->mark(currentMenu);
    return *listMenu;
}

// Lays the icons out in a grid and sizes the panel round it. A null entry keeps its cell and is
// drawn as an empty well. No icons at all still count as one cell, so the columns never become
// zero and the division below holds.
void BattleMenu::showList(std::string titleKey, const std::vector<Icon*>& icons, int columns, double footer) {
    const int cells = std::max<int>(icons.size(), 1);
    columns = std::min(columns, cells);
    // Rounds up: 7 icons in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (cells + columns - 1) / columns;
    // The scale at which title, rows, bottom margin and footer together fill kListRoom exactly; it
    // wins only when smaller than the usual one.
    const double fitting = (kListRoom - kTitleHeight - kMargin - footer) / ((Icon::kSize + 1) * rows);
    const double scale = std::min(columns > 7 ? 1.15 : GUI::iconScale, fitting);
    const double pitch = (Icon::kSize + 1) * scale;
    const double width = std::max(pitch * columns + 2 * kMargin, footer > 0 ? 270.0 : 150.0);
    Panel& panel = openListPanel(std::move(titleKey), width, kTitleHeight + pitch * rows + kMargin + footer);
    // A pitch includes a gap of one scaled unit after its icon. The last column needs none, so
    // half a gap is added on the left to centre what is seen.
    GUI::createIconMatrix(icons, columns, (width - pitch * columns + scale) / 2, kTitleHeight, 1, 0, scale);
    for (int index = 0; Icon * icon : icons) {
        const int row = index / columns;
        const Rect cell{kMargin + pitch * (index++ % columns), kTitleHeight + pitch * row, pitch, pitch};
        if (icon) {
            panel.addChild(icon);
        } else {
            panel.add<Panel>(cell.grown(-4), Surface::Well).alpha = 0.5;
        }
    }
}

// currentMenu stays as it was, so callers set it afterwards. A pending equipment change survives
// only if the menu being closed is one of the three equipment menus; closed from any other, it is
// dropped.
void BattleMenu::hideSkillMenus() {
    if (currentMenu != Menu::EQUIP && currentMenu != Menu::EQUIP_LIST && currentMenu != Menu::SETS) {
        newEquips = {};
        equipFlag = false;
    }
    if (listMenu) std::exchange(listMenu, nullptr)->remove();
    GUI::removeIcons();
    if (commandMenu) commandMenu->mark(Menu::NONE);
}

void BattleMenu::openRecentMenu() {
    hideSkillMenus();
    currentMenu = Menu::RECENT;
    Player& hero = *Battle::currentPlayer;
    std::vector<Icon*> icons;
    // Taken by reference: the upgraded skill is written back into the hero's own list, not just
    // shown.
    for (Spell*& skill : hero.recentSkills) {
        skill = Spell::getUpgrades(skill);
        icons.push_back(commandIcon(skill, !hero.has(Status::SYPHON) || skill->unsyphonable));
    }
    Tooltip::skillMenuEntries = std::ssize(icons);
    // A hero with no recent skills gets no panel, yet currentMenu is still RECENT.
    if (!icons.empty()) showList("recentSkills", icons, 3);
}

void BattleMenu::openAttackMenu() {
    if (!beginMenu(Menu::ATTACK)) return;
    const Player& hero = *Battle::currentPlayer;
    // Without a ready limit there is no list: the first entry goes straight to selectSkill, with
    // currentMenu already set to ATTACK. at(0) throws if the hero has no entry.
    if (!isLimitReady(hero)) return selectSkill(hero.skillsLimit.at(0));
    std::vector<Icon*> icons;
    for (Spell* skill : hero.skillsLimit) {
        if (skill && skill->level != 0 && skill->owned) icons.push_back(commandIcon(skill));
    }
    Tooltip::skillMenuEntries = std::ssize(icons) + 7;
    showList("commands7", icons, 2);
}

void BattleMenu::openTacticsMenu() {
    using namespace Spells;
    // Comes before beginMenu, so it runs even when this press only closes the menu.
    setStandybyText();
    if (!beginMenu(Menu::TACTICS)) return;
    std::vector<Icon*> icons{commandIcon(defend)};
    if (Battle::players.size() > 1) icons.push_back(commandIcon(Spells::swap));
    if (Battle::standbyPlayers[0]) icons.push_back(commandIcon(standby1));
    if (Battle::standbyPlayers[1]) icons.push_back(commandIcon(standby2));
    for (Spell* tactic : {&scan, &capture, &skip}) icons.push_back(commandIcon(tactic));
    icons.push_back(commandIcon(flee, Game::fleeable));
    Tooltip::skillMenuEntries = std::ssize(icons);
    showList("commands2", icons, 2);
}

void BattleMenu::openSkillMenu() {
    if (!beginMenu(Menu::SKILL)) return;
    const Player& hero = *Battle::currentPlayer;
    std::vector<Icon*> icons;
    // Unlike the recent list, this one leaves the hero's stored skills as they are and upgrades
    // only what the icon gets.
    for (Spell* skill : hero.skillsMain) {
        if (skill && skill->level != 0)
            icons.push_back(commandIcon(Spell::getUpgrades(skill), !hero.has(Status::SYPHON)));
    }
    Tooltip::skillMenuEntries = std::ssize(icons);
    showList("commands3", icons, 3);
}

void BattleMenu::openSummonMenu() {
    if (!beginMenu(Menu::SUMMON)) return;
    const bool allowed = Flags::battleEvent != Flags::EVIL_TOVREK && Flags::battleEvent != Flags::ARENA_BATTLE;
    std::vector<Icon*> icons;
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        // Empty party slots are left out and the rest close up; a summon that cannot be called now
        // is shown disabled.
        if (summon)
            icons.push_back(
                commandIcon(static_cast<Spell*>(summon), allowed && summon->exists() && Battle::SP >= summon->SP));
    }
    showList("commands4", icons, 3);
}

void BattleMenu::openItemMenu() {
    if (!beginMenu(Menu::ITEM)) return;
    std::vector<Icon*> icons;
    for (Item* item : Items::FOOD_LIST) {
        const bool allowed = !(Options::noRareFood && isRareFood(item)) && someoneHasRoomFor(*item);
        // A dish that has run out becomes null rather than being skipped, so the others keep their
        // places in the grid.
        icons.push_back(item->quantity > 0 ? commandIcon(item, allowed) : nullptr);
    }
    showList("commands6", icons, 4);
}

}  // namespace vm
