#pragma once

#include <optional>
#include <span>

#include "battle/target.h"
#include "capture/summon_effects.h"

namespace vm::summoning {

// What a summon's record is built from. Its name, icon and figure are those of its foe.
struct SummonRow {
    struct Elemental {
        Element key;
        int degree = 100;
    };
    // A chance of 0 only tells the panel what the effects hand out themselves.
    template <class Key>
    struct Extra {
        Key key;
        int chance = 0;
        int degree = 0;
    };

    std::string_view foe;
    int SP = 1;
    std::string_view animations;  // labels between blanks
    Stats type = Stats::NONE;
    TargetKind target = TargetKind::ONE_ENEMY;
    std::optional<double> damage;
    Elemental element;
    Extra<Status> status;
    Extra<Stats> buff;
    int accuracy = 100;
    int critical = 10;
    int randomness = 10;
    bool statusOnly = false;
    bool multiMC = false;
    std::string_view SpMC;
    Effect effect, effect2, effect3, effect4;
};

// Defining one of these adds its rows to the catalogue.
struct SummonRows {
    SummonRows(std::initializer_list<SummonRow> rows);
};

// Foe classes in the order of the save format, and those that each filter of the summons page shows.
extern const std::vector<std::string_view> kSaveOrder, kAttackSingle, kAttackAll, kBuff, kDebuff, kMisc;

using enum TargetKind;
using enum Whom;

}  // namespace vm::summoning
