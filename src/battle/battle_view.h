#pragma once

#include <string>
#include <string_view>

#include "battle/keys.h"
#include "battle/selected_skill.h"
#include "runtime/clip.h"

namespace vm {

class Target;
class TargetMC;
struct Summon;

// The styles of what floats over a fighter. Statuses take the styles their records give, from Status::FIRST_STYLE
// on (CRITICAL among them); buffs take 58 to 71.
struct NumberStyle {
    static constexpr int DAMAGE = 1, HEAL = 2, MISS = 4, HEAL_MP = 5, LOSE_MP = 6, SUPER_EFFECTIVE = 7,
                         NOT_EFFECTIVE = 8, DEATH = 9, LIMIT = 10, CRITICAL = 51, SP = 72, SCAN = 73, CAUGHT = 74,
                         STEAL = 75;
};

// The icons of a fighter's statuses and buffs, over the fighter.
class StatusRow : public Clip {
public:
    // Brings the row up to date with the fighter, unless it is hidden.
    virtual void update(const Target& fighter) = 0;
    virtual void removeAll() = 0;
};

// Stands in for a fighter's hit and evade clips while idle animations are off: the figure flashes, or just waits, and
// then stands again. Play it from one of the frames below; stop it on kRest.
class Flasher : public Clip {
public:
    static constexpr int kRest = 1, kFlash = 2, kFlicker = 21, kEvade = 41;

    Ref<TargetMC> MC;
};

// Everything a battle asks to have shown, and the one way it asks. The rules call it and never learn how it draws:
// battle_screen/ implements it for the game, and a program that fights without a screen brings its own. It is
// Battle::menu, made by the maker that the implementation registers, and lives from the set-up to the teardown.
//
// A hero's turn: the engine calls startTurn() and waits while `turnStarted` is raised. The view offers the hero's
// commands, and committing one (Player::useSkill and the like) lowers it.
class BattleView : public Clip {
public:
    // Makes the view of a battle on `screen`. The implementation sets it as the program starts.
    using Maker = Ref<BattleView> (*)(Clip& screen);
    static inline Maker maker = nullptr;

    // True while the command being aimed offers its alternative as well.
    static inline bool hasAlternative = false;

    ~BattleView() override = default;

    // ---- The command screen

    bool turnStarted = false;
    bool timesUp = false;         // the turn time ran out in this round
    SelectedSkill selectedSkill;  // being aimed; then the last one committed, until the next turn

    // Opens the turn of Battle::currentPlayer and raises `turnStarted`, unless the time is up and the turn is skipped.
    virtual void startTurn() = 0;
    // Gives the next round its thirty seconds, and lowers `timesUp`.
    virtual void resetTurnTimer() = 0;

    // Redraw the bars of the heroes and the foes, and the count of the waves.
    virtual void updatePlayerBars() = 0;
    virtual void updateFoeBars() = 0;
    virtual void updateWave() = 0;

    // Whether a speech box or the captured pop-up holds the battle, and whether a speech box is open at all.
    virtual bool isBusy() const = 0;
    virtual bool speechOpen() const = 0;

    // Opens the speech box and stops the turn timer. `effect` is a SpeechStyle's; a look value of 0 is the usual one.
    virtual void showSpeech(std::string text, int portrait, int skin = 0, int skinDamage = 0,
                            std::string_view effect = {}) = 0;
    // Announces a catch, and holds the battle until the player has read it.
    virtual void showCaptured(Summon& summon) = 0;
    // Asks the player to name what was caught.
    virtual void nameCatch(Summon& summon) = 0;

    // Pops a bubble with a dropped item out of a point of the stage.
    virtual void dropItem(int itemIcon, double atX, double atY) = 0;
    // Pays the rewards, opens their panel and clears the bars away.
    virtual void showVictory() = 0;
    // "battleend", "fadeout" or "gameover".
    virtual void playTransition(std::string_view label) = 0;
    virtual void tearDown() = 0;

    // ---- Over the fighters

    // A number or a word of a NumberStyle over a fighter. Further amounts on the same fighter within one step of the
    // battle add into its number. The damage medals and the record of the hardest hit are awarded here.
    virtual void displayDamage(int style, int amount, Target& target) = 0;
    virtual void displayStatus(Status status, Target& target) = 0;
    virtual void displayBuff(Stats stat, Target& target, bool raised) = 0;

    // A fighter's status row, put on `stage`; hidden until it is shown.
    virtual StatusRow& addStatusRow(Clip& stage) = 0;

    // A flasher for a fighter's clips, in this view.
    virtual Flasher& addFlasher() = 0;

    // ---- The stage

    // Puts a background at the back of the battle stage. Unless it is temporary, resets return to it.
    virtual void createBackground(int id, bool temporary = false) = 0;
    // Swaps the background, for a while or for the rest of the battle.
    virtual void changeBackground(int id, bool keep = false) = 0;
    virtual void resetBackground() = 0;

    // Puts the layer over the whole battle on the game's root; it becomes Game::frame.
    virtual void addFrame() = 0;
    // Jolts the stage: "tiny", "small" or "big".
    virtual void shake(std::string_view size) = 0;
};

}  // namespace vm
