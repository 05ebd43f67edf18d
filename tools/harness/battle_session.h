#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/selected_skill.h"
#include "formations/formation.h"
#include "harness/game_session.h"
#include "runtime/random.h"

namespace vm {
class Player;
class Target;
class TargetButton;
}  // namespace vm

namespace vm::dev {

// A seeded battle of the real game, without a window and without a map. Commands go through the battle's own menu.
//
//     BattleSession battle({.seed = 7});
//     battle.setParty({1, 2, 3}, 10);
//     battle.begin({"SlimeLava", "BatBlood"});
//     battle.command(Spells::slash, Battle::foe(1));
//     battle.awaitTurn();
class BattleSession : public GameSession {
public:
    // No phase of a round takes this long.
    static constexpr int kPatience = 2 * 60 * kTicksPerSecond;

    // Clips go without their looks unless something is to be drawn.
    explicit BattleSession(const Setup& setup = {}, bool withLooks = false);
    ~BattleSession() override;

    // Puts heroes of these numbers into the party at a level.
    void setParty(const std::vector<int>& heroNumbers, int level = 1);

    // Gives every skill its top level.
    static void learnEverything();

    // Start a battle and wait for the first hero's turn. A list of classes is one wave, at the party's level.
    bool begin(const Formation& formation, int background = 1);
    bool begin(std::initializer_list<std::string_view> foeClasses) { return begin(formationOf({foeClasses})); }

    // A formation of these waves, in the usual places; it lives as long as this host.
    Formation& formationOf(const std::vector<std::vector<std::string_view>>& waves);

    // Steps until the condition holds, reading whatever is said meanwhile. Running out of patience is a fault that
    // names what is busy.
    bool await(const std::function<bool()>& condition);

    // Waits until a hero may choose, with nothing busy. False if the battle has ended instead, or hangs.
    bool awaitTurn();

    // Gives the hero whose turn it is a command, aimed at this fighter or else at anything on offer. False, with the
    // turn still open, if it cannot be aimed so.
    bool command(SelectedSkill skill, const Target* target = nullptr);
    bool command(SelectedSkill skill, const std::function<bool(const TargetButton&)>& accepts);

    // Lets heroes skip their turns until it is this one's, who must be in the row. False if that never comes.
    bool awaitTurnOf(const Player& hero);

    // Skips every turn that is left in this round, and waits for the first of the next.
    bool finishRound();

    // Gives any command that the menu would offer now, other than fleeing.
    void commandAnything();

    // Plays with the policy, or with commandAnything(), until the battle ends or the turns run out. True if it ended.
    bool playOut(int mostTurns = 300, const std::function<void()>& policy = {});

    static bool over();
    static bool won();

    // Tears the battle down, as its closing transition would, but builds no map.
    void leave();

    // Every fighter's HP, statuses and buffs, and the pools: equal for equal battles.
    static std::string digest();

    // The host's own choices, which must not shift the battle's dice.
    Random choices;

private:
    void dismissBoxes();

    std::deque<Formation> formations_;
    bool hung_ = false;
};

}  // namespace vm::dev
