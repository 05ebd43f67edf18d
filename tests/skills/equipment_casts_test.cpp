/*
 * Casts the skills that equipment can set off in a real battle and checks that each one ends,
 * changes a fighter and raises no fault. castingSpecials() gathers the cases from all equipment;
 * cast() puts one on the knife that hero 1 holds, plays it and compares the field before and
 * after.
 */
#include <map>

#include "arena.h"
#include "battle/battle_stage.h"
#include "battle_screen/battle_menu.h"
#include "runtime/fault.h"

namespace vm {
namespace {

// The first special of either set of stats that casts each skill in each way.
std::map<std::pair<std::string, SpecialCode>, Special> castingSpecials() {
    std::map<std::pair<std::string, SpecialCode>, Special> found;
    for (const Equip* piece : Equips::ALL_EQUIPS) {
        for (const auto& specials : {piece->specials, piece->spareStats.specials}) {
            for (const Special& special : specials) {
                // Counters are left out because cast() has no attack for them to answer.
                if (special.skill && special.code != Equip::COUNTER)
                    found[{special.skill->key, special.code}] = special;
            }
        }
    }
    return found;
}

class EquipmentCasts : public Arena {
protected:
    // The knife is shared by all tests, so its own specials, copied when the fixture was built, go
    // back on.
    ~EquipmentCasts() override { Equips::knife.specials = ownSpecials; }

    static auto stateOfTheField() {
        std::vector<std::tuple<int, StatusStacks, std::vector<double>>> state;
        const auto add = [&](const Target* fighter) {
            std::vector<double> buffs;
            for (Stats stat : Stats::STATS) buffs.push_back(fighter->buffs[stat]);
            state.emplace_back(fighter->realHP, fighter->status, buffs);
        };
        std::ranges::for_each(Battle::players, add);
        std::ranges::for_each(Battle::foes, add);
        return state;
    }

    // Leaves something for every kind of help or harm to change.
    static void wearDown(Target& fighter) {
        // level() restores HP and status but leaves buffs alone, so those are reset separately. At
        // half HP both healing and damage show.
        level(fighter);
        fighter.realHP /= 2;
        fighter.status[Status::TIRED] = 1;
        fighter.buffs = Buff::getBuffHolder();
        fighter.buffs[Stats::ACCURACY] = 90;
    }

    bool settle() {
        return session.stepUntil([] { return Battle::stage->checkBusy() == 0 && Battle::menu->turnStarted; });
    }

    // Tells whether the cast changed anything.
    bool cast(Special special) {
        for (Player* each : Battle::players) wearDown(*each);
        for (Foe* each : Battle::foes) wearDown(*each);
        // The snapshot must follow wearDown(), or the wear itself would count as a change.
        const auto before = stateOfTheField();
        special.chance = 1000;
        Equips::knife.specials = {special};
        aim(hero(1), Spells::slash, foe(1));
        // CAST has its own entry point; the other codes go through autoSpell(), whose result is
        // dropped so that both branches are void.
        special.code == Equip::CAST ? hero(1).bonusSpell() : void(hero(1).autoSpell());
        EXPECT_TRUE(settle());
        return stateOfTheField() != before;
    }

    const decltype(Equip::specials) ownSpecials = Equips::knife.specials;
};

TEST_F(EquipmentCasts, EverySkillPlaysOutAndDoesSomething) {
    ASSERT_TRUE(settle()) << Battle::stage->printBusy();
    hero(1).weapon = &Equips::knife;
    for (const auto& [which, special] : castingSpecials()) {
        // Some only roll for a status.
        bool changed = false;
        for (int attempt = 0; attempt < 10 && !changed; ++attempt) changed = cast(special);
        EXPECT_TRUE(changed) << which.first;
        // Faults are collected after each skill, so that one is reported under the skill that
        // raised it.
        EXPECT_EQ(takeFaults(), std::vector<std::string>()) << which.first;
    }
}

}  // namespace
}  // namespace vm
