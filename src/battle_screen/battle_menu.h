#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_view.h"
#include "battle/selected_skill.h"
#include "runtime/clip.h"

namespace vm {

class BattleText;
class CommandMenu;
class Foe;
class FoeBars;
class FoeNaming;
class Icon;
class Panel;
class Player;
class PlayerArrow;
class PlayerBars;
class RewardsMenu;
class Target;
class TargetButton;
class Transitions;
class TurnTimer;
struct Equip;

// Everything the player sees and presses in a battle, apart from the fighters: the game's view of a battle.
class BattleMenu : public BattleView {
public:
    // Which menu is open, or was when the command being aimed was picked.
    enum class Menu { NONE, RECENT, ATTACK, TACTICS, SKILL, SUMMON, ITEM, EQUIP, EQUIP_LIST, SETS };
    enum class Ring { NONE, FOES, HEROES, EVERYONE };

    BattleMenu();
    ~BattleMenu() override;

    // Battle::menu as the game's view; empty while no battle is shown.
    static Ref<BattleMenu> shown();

    // ---- For the rules: see BattleView

    void startTurn() override;
    void resetTurnTimer() override;
    void updateFoeBars() override;
    void updatePlayerBars() override;
    void updateWave() override;
    bool isBusy() const override;
    bool speechOpen() const override;
    void showSpeech(std::string text, int portrait, int skin = 0, int skinDamage = 0,
                    std::string_view effect = {}) override;
    void showCaptured(Summon& summon) override;
    void nameCatch(Summon& summon) override;
    void dropItem(int itemIcon, double atX, double atY) override;
    void showVictory() override;
    void playTransition(std::string_view label) override;
    void tearDown() override;

    void displayDamage(int style, int amount, Target& target) override;
    void displayStatus(Status status, Target& target) override;
    void displayBuff(Stats stat, Target& target, bool raised) override;
    StatusRow& addStatusRow(Clip& stage) override;
    Flasher& addFlasher() override;

    void createBackground(int id, bool temporary = false) override;
    void changeBackground(int id, bool keep = false) override;
    void resetBackground() override;
    void addFrame() override;
    void shake(std::string_view size) override;

    // Shows or hides the list of what is busy, with the error log.
    void toggleDebugBox();

    // ---- The parts of the screen. A panel's handle is empty while it is not shown.

    Ref<PlayerBars> playerBars;
    Ref<FoeBars> foeBars;
    Ref<Transitions> transitions;
    Ref<TurnTimer> turnTimer;
    Ref<PlayerArrow> playerArrow;
    Ref<FoeNaming> naming;
    Ref<CommandMenu> commandMenu;
    Ref<Panel> listMenu;  // whichever list `currentMenu` names
    Ref<Panel> stats, foeStats;
    Ref<RewardsMenu> awardDisplay;
    Ref<BattleText> speechBox;
    Ref<Icon> cursor;
    std::vector<Ref<TargetButton>> crosshairs;
    std::vector<Ref<Icon>> bubbles;
    // Where the info bubbles stand, in the stage's coordinates: the words that float over the foes keep clear of them.
    std::vector<Rect> bubbleBoxes() const;

    // ---- Choosing

    Menu currentMenu = Menu::NONE;

    void openRecentMenu();
    void openAttackMenu();
    void openTacticsMenu();
    void openSkillMenu();
    void openSummonMenu();
    void openItemMenu();
    void hideSkillMenus();

    // Slots 1 to 3 are the active row, 4 and 5 the standby heroes.
    void showStats(int slot);
    // Under a mouse the panel goes with the pointer, unless a click has pinned it.
    void showFoeStats(Foe& foe, bool pinned = false);
    void hideFoeStats();

    // Back: a right click or a downward swipe.
    void onRightClick();
    void timeUp();
    void moveCursor();

    // ---- Aiming

    void selectSkill(SelectedSkill command);
    void selectTarget(Target* target, bool alternative = false, Ring ring = Ring::NONE);
    void cancelSelection();
    void quickSwapPlayer(Player& hero);

    // ---- Changing equipment

    // Weapon, flair 1, hat, flair 2, armour, flair 3. Null leaves a slot as it is; Equips::empty frees it.
    std::array<Equip*, 6> newEquips{};
    bool equipFlag = false;  // something has been picked
    int equipPos = 0;        // the slot whose list is open

    void openEquipMenu();
    void selectEquip(const Equip& worn);
    void selectEquip2(Equip& piece);
    void removeFlair();
    void cancelEquipSelection();
    void acceptEquips();
    void openSetsMenu();

    // Takes stored set 1 to 6 of the current hero into the pending change.
    void loadSet(int set);

private:
    static std::vector<BattleMenu*>& everyMenu();

    void init();
    bool isAiming() const;
    void forceTurnSkip();
    Point bubbleSpot(const Foe& foe) const;
    void showInfoBubbles();
    void hideInfoBubbles();
    void handBackTurn();

    bool beginMenu(Menu menu);
    Icon* commandIcon(SelectedSkill command, bool enabled = true);
    Panel& openListPanel(std::string titleKey, double width, double height);
    void showList(std::string titleKey, const std::vector<Icon*>& icons, int columns, double footer = 0);

    void layOutTargets(const Spell* alternative);
    void showCrosshairs(TargetKind kind, bool alternative = false);
    void showCrosshair(Target& target, bool alternative);
    void showRing(Ring ring, bool alternative);
    void showSwapCrosshairs();
    void removeCrosshairs();
    void performCommand(Player& hero, Target* target, bool alternative, Ring ring);
    void commitSkill(Player& hero, Spell& skill, bool alternative, Ring ring);
    void addToRecent(Spell& skill);

    Ref<Clip> pagedSpot_;  // where the last speech was closed, until one more click there or the pointer moves away
};

}  // namespace vm
