#pragma once

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "harness/battle_session.h"
#include "items/equips.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {

// Who has acted, in order. The foe "Dummy" adds "dummy" and its slot for a turn, and "counter" for a counter.
inline std::vector<std::string> acted;

// A battle of heroes without equipment against dummies, who do nothing but say that they have acted.
class Fight : public testing::Test {
protected:
    Fight();

    // Everyone gets 1000 HP and 1 in every other stat, so that a hit's power is its damage.
    void begin(const std::vector<int>& heroes = {1, 2, 3}, int dummies = 1);

    static Foe& foe(int slot = 0) { return *Battle::foe(slot); }
    static Player& hero(int number = 1) { return *Players::byNumber(number); }

    // Sends a hit that cannot miss, spread or be critical unless it says so. Returns the damage dealt.
    static int send(Target& from, Target& to, HitStats hit, TargetKind kind = TargetKind::ONE_ENEMY);
    int strike(const HitStats& hit) { return send(hero(), foe(), hit); }
    static void fell(Target& fighter);

    // Puts a piece on, with nothing but these specials until the test ends.
    void wear(Ptr<Equip>& slot, Equip& piece, int level, std::initializer_list<Special> specials);

    dev::BattleSession battle;

private:
    std::vector<std::pair<Equip*, EquipStats>> changedPieces_;

    void TearDown() override;
};

}  // namespace vm
