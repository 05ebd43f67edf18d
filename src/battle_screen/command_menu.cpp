/*
 * Fills the command bar with a row of six buttons and turns it over to the command being aimed and
 * back. Both faces are child layers of one panel, with one visible at a time: presses on the first
 * open the menus of the battle screen, while the second is rebuilt from the chosen command at each
 * aiming. The free functions, which the lists use too, tell how a command is drawn and whether the
 * limit attack is ready.
 */
#include "battle_screen/command_menu.h"

#include <algorithm>

#include "battle/player.h"
#include "battle_screen/layout.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "runtime/stage.h"
#include "shell/flags.h"
#include "skills/spells.h"

namespace vm {
namespace {

using Menu = BattleMenu::Menu;

struct Command {
    const char* name;
    Menu menu;
    void (BattleMenu::*open)();
};

// The order counts: an entry's index gives its place in the bar and its label, commands1 to
// commands6, and the first entry is the one that markLimit changes.
constexpr std::array<Command, 6> kCommands{{
    {"attack", Menu::ATTACK, &BattleMenu::openAttackMenu},
    {"tactics", Menu::TACTICS, &BattleMenu::openTacticsMenu},
    {"skill", Menu::SKILL, &BattleMenu::openSkillMenu},
    {"summon", Menu::SUMMON, &BattleMenu::openSummonMenu},
    {"equip", Menu::EQUIP, &BattleMenu::openEquipMenu},
    {"item", Menu::ITEM, &BattleMenu::openItemMenu},
}};

constexpr double kInset = 9;

void markLimit(Button& attack) {
    attack.label().setKey("commands7");
    attack.setIcon("icons/ui#limit");
    Panel& glow = attack.add<Panel>(Rect{0, 0, attack.width(), attack.height()}, Surface::Highlight);
    glow.name = "limit";
    // Swings between 0.2 and 1, once in about 25 ticks.
    glow.onEnterFrame([&glow] { glow.alpha = 0.6 + 0.4 * std::sin(stage().ticks() * 0.25); });
}

}  // namespace

Record recordOf(const SelectedSkill& command) {
    return command.item() ? Record(command.item().get()) : Record(command.spell().get());
}

IconMode iconModeOf(const SelectedSkill& command) {
    if (command.item()) return Icon::ITEM;
    // Asked before tactics and skills, because a summon is a spell too and would otherwise end up
    // as one of those.
    if (command.summon()) return Icon::SUMMON;
    return std::ranges::count(Spells::ALL_TACTICS, command.spell().get()) > 0 ? Icon::TACTIC : Icon::SKILL;
}

bool isLimitReady(const Player& hero) {
    return hero.limit == 100 && hero.hasLimitSkill() && Flags::battleEvent != Flags::EVIL_DRAVIK;
}

CommandMenu::CommandMenu(BattleMenu& menu, bool limitReady) : Panel(BattleLayout::kCommands), menu_(menu) {
    name = "commandMenu";
    // The tooltip of the command being aimed must leave the bars of heroes and foes in sight.
    keepsTooltipsOut = true;
    choosing_ = &add();
    aiming_ = &add();
    // Six buttons with gaps of 3 between them fill the width inside the insets. With a width of
    // 621 the pitch is 606 / 6 = 101, and 6 * 98 + 5 * 3 = 603 = 621 - 18.
    const double pitch = (width() - 2 * kInset + 3) / kCommands.size();
    for (int index = 0; const Command& command : kCommands) {
        Button& button = addButton(
            *choosing_, command.name, {kInset + pitch * index, kInset - 1, pitch - 3, height() - 2 * kInset + 2},
            "commands" + std::to_string(index + 1), [&menu, open = command.open] { (menu.*open)(); });
        button.setIcon(std::string("icons/ui#") + command.name).actsOnPress = true;
        if (command.menu == Menu::SUMMON)
            button.setEnabled(std::ranges::any_of(Summons::PARTY_SUMMONS, std::identity{}));
        buttons_.at(index++) = &button;
    }
    if (limitReady) markLimit(*buttons_.front());
    showChoosing();
    popIn();
}

void CommandMenu::showChoosing() {
    choosing_->visible = true;
    aiming_->visible = false;
    aiming_->removeChildren();
}

void CommandMenu::showAiming(const SelectedSkill& command) {
    choosing_->visible = false;
    aiming_->visible = true;
    aiming_->removeChildren();
    const Record record = recordOf(command);
    GUI::createIcon(*aiming_, record, {}, {.mode = iconModeOf(command), .x = 13, .y = 11}).setScale(1.12).name =
        "selectedIcon";
    const std::string title = command.summon() ? command.summon()->displayName() : nameOf(record);
    addText(*aiming_, {80, 13, 250, 28}, title, heading(20, Align::Left)).wordWrap = false;
    hint_ = &addLabel(*aiming_, {80, 41, 250, 22}, "selected", lettering(15, Align::Left, Palette::kMuted));
    hint_->name = "aimHint";
    addButton(*aiming_, "cancel", {width() - 146, 16, 132, 46}, "cancel", [this] {
        menu_.cancelSelection();
    }).setIcon("icons/ui#back");
}

void CommandMenu::askFor(bool ringsOnly) {
    if (hint_) hint_->setKey(ringsOnly ? "selectedGroup" : "selected");
}

void CommandMenu::mark(Menu open) {
    // The list of pieces belongs to the equip button. Menus without a button, such as RECENT and
    // NONE, match nothing and so clear every mark.
    if (open == Menu::EQUIP_LIST) open = Menu::EQUIP;
    for (std::size_t index = 0; index < kCommands.size(); ++index)
        buttons_[index]->selected = kCommands[index].menu == open;
}

}  // namespace vm
