#pragma once

#include <gtest/gtest.h>

#include <list>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "formations/formation.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"

namespace vm {

// Five heroes without equipment against three sturdy foes. Everyone has the same stats, never dodges, resists nothing
// and takes no critical hit, so the HP that a fighter loses is a hit's power times kScale, give or take its spread.
class Arena : public testing::Test {
protected:
    static constexpr int kScale = 100;
    static constexpr int kHP = 10'000'000;

    Arena() {
        Debug::dialogueEnabled = false;
        session.setParty({1, 2, 3, 4, 5}, 10);
        Battle::begin(formation, 1);
        for (Player* hero : Players::PLAYERS) {
            for (int place = 0; place < 6; ++place) hero->equipSlot(place) = &Equips::empty;
            level(*hero);
        }
        for (Foe* foe : Battle::foes) level(*foe);
        level(*Weather::weatherPlayer);
        level(*Weather::weatherFoe);
    }
    ~Arena() override {
        Battle::action.caster = nullptr;
        Battle::teardown();
    }

    static void level(Target& fighter) {
        fighter.attack = fighter.magicAttack = 100 * kScale;
        fighter.defence = fighter.magicDefence = 100;
        fighter.accuracy = 1000;
        fighter.evade = 1;
        fighter.HP = kHP;
        fighter.setHP();
        fighter.status = {};
        fighter.status[Status::BRAVE] = 9;
        fighter.elementalResistance.set(Element::ELEMENTS, 1);
        fighter.statusResistance = Status::getStatusHolder(1);
        fighter.statusResistance[Status::DEATH] = 0;
    }

    // A foe of any class, built or not, that casts from off the stage.
    Foe& standIn(std::string_view foeClass, bool hard = false) {
        Foe& made = standIns.emplace_back(records.emplace_back(FoeRecord{.name = foeClass}));
        level(made);
        made.isHard = hard;
        return made;
    }

    static Player& hero(int number) { return *Players::byNumber(number); }
    static Foe& foe(int slot) { return *Battle::foes.at(slot); }
    static double powerTaken(const Target& fighter) { return (fighter.maxHP - fighter.realHP) / double{kScale}; }

    // Sets the battle up as a skill's clip finds it.
    static void aim(Target& caster, SelectedSkill skill, Target& target) {
        Battle::action.caster = &caster;
        Battle::action.skill = skill;
        Battle::action.target = &target;
        Battle::action.reach = skill.target();
    }
    static void aim(Target& caster, Target& target) { aim(caster, SelectedSkill::plain(Target::ONE_ENEMY), target); }

    const Formation formation{"arena",
                              {{{"SlimeLava", 0, 700, 300}, {"SlimeLava", 0, 800, 350}, {"SlimeLava", 0, 900, 400}}}};
    std::list<FoeRecord> records;
    std::list<Foe> standIns;
    dev::GameSession session;
};

// Allows for a hit's spread of 5% each way.
#define EXPECT_POWER(fighter, power) EXPECT_NEAR(powerTaken(fighter), power, (power)*0.051)

}  // namespace vm
