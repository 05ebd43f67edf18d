#pragma once

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "harness/battle_by_hand.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/options.h"
#include "widgets/icon.h"
#include "widgets/label.h"

namespace vm {

// Five heroes at level 10, played by mouse and without banter. A test sets its options and then begins a battle.
class BattleScreen : public testing::Test {
protected:
    BattleScreen() {
        game.setParty({1, 2, 3, 4, 5}, 10);
        Options::stylus = true;
        Debug::dialogueEnabled = false;
    }

    static Wave slimes(int count) {
        Wave wave;
        for (int slot = 0; slot < count; ++slot) wave.push_back({"SlimeLava", 0, 700 + 80 * slot, 240 + 60 * slot});
        return wave;
    }

    // A battle that lasts: the foes can take any blow, and deal none worth the name.
    void begin(int foes = 2) {
        hand.begin({slimes(foes)});
        for (Foe* foe : Battle::foes) {
            foe->HP = 1e7;
            foe->attack = foe->magicAttack = 0;
            foe->setHP();
        }
    }

    static BattleMenu& menu() { return *BattleMenu::shown(); }
    static Player& hero() { return *Battle::currentPlayer; }
    static Foe& foe(int slot) { return *Battle::foe(slot); }
    bool shows(std::string_view path) const { return bool(game.find(path)); }
    std::string text(std::string_view path) const { return game.find(path).as<TextField>()->text; }
    Icon& icon(const std::string& key) const { return *game.find("list/" + key).as<Icon>(); }

    dev::GameSession game;
    dev::BattleByHand hand{game};
};

}  // namespace vm
