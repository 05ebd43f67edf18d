#pragma once

#include <set>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "harness/foe_bout.h"

namespace vm {

using dev::FoeBout;
using Actions = std::set<std::string>;

// The actions that a foe begins its turns with, while it is kept in one condition.
inline Actions turnsOf(FoeBout& bout, Foe& foe, const std::vector<Status>& statuses = {}, double health = 1) {
    Actions actions;
    for (int turn = 0; turn < 120; ++turn) {
        foe.dispelAll();
        for (const Status status : statuses) foe.status[status] = 2;
        foe.realHP = toInt(health * foe.maxHP);
        stage().run([&] {
            foe.animate("stand");
            foe.takeTurn();
        });
        actions.insert(foe.graphic->lastAnim);
    }
    stage().run([&] { foe.animate("stand"); });
    bout.settle();
    return actions;
}

inline void play(FoeBout& bout, Foe& foe, std::string_view action) {
    bout.start(foe, action);
    bout.settle();
}

// Counts the blows that land on heroes, and how many of them were final.
struct Tally {
    int blows = 0, finalBlows = 0;

    Tally() {
        for (Player* hero : Battle::players) {
            hero->evade = 0.001;
            hero->onHit = [this] {
                ++blows;
                finalBlows += Battle::finalHit;
            };
        }
    }
    ~Tally() {
        for (Player* hero : Battle::players) hero->onHit = nullptr;
    }
};

}  // namespace vm
