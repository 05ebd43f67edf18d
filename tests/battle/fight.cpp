/*
 * Sets up battles with plain numbers, so that a test can work out each result by hand. begin seats
 * the heroes, strips their equipment and levels everyone's stats; send then fires one hit through
 * the shared action, while wear changes pieces that TearDown puts back.
 */
#include "battle/fight.h"

#include <algorithm>

#include "shell/debug.h"

namespace vm {
namespace {

// begin overwrites these stats; a battle started directly through the session keeps them.
const FoeFamily kDummies{{
    .name = "Dummy",
    .graphicType = "Slime",
    .graphicScale = 45,
    .skins = 1,
    .catchRate = 5,
    .stats = {.HP = 54, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3},
    .rewards = {.EXP = 5, .AP = 1, .SP = 1, .gold = 5},
    .takeTurn =
        [](Foe& foe) {
            // A turn that startTurn refuses leaves no entry in acted.
            if (foe.startTurn()) acted.push_back("dummy" + std::to_string(foe.position));
        },
    .counter = [](Foe&) { acted.push_back("counter"); },
    .counterChance = 1,
}};

void makePlain(Target& fighter) {
    fighter.attack = fighter.magicAttack = fighter.defence = fighter.magicDefence = 1;
    fighter.accuracy = fighter.evade = 1;
    fighter.HP = 1000;
    // HP is set first, because setHP works from it.
    fighter.setHP();
}

}  // namespace

Fight::Fight() {
    acted.clear();
    Debug::dialogueEnabled = false;
}

void Fight::TearDown() {
    // Pieces are shared by all tests, so their stats go back even if a test failed.
    for (const auto& [piece, stats] : changedPieces_) static_cast<EquipStats&>(*piece) = stats;
}

void Fight::begin(const std::vector<int>& heroes, int dummies) {
    battle.setParty(heroes);
    ASSERT_TRUE(battle.begin(battle.formationOf({std::vector<std::string_view>(dummies, "Dummy")})));
    for (Player* each : Players::PLAYERS) {
        each->weapon = each->armor = each->hat = &Equips::empty;
        makePlain(*each);
    }
    for (Foe* each : Battle::foes) makePlain(*each);
}

int Fight::send(Target& from, Target& to, HitStats hit, TargetKind kind) {
    const HitStats usual;
    // A field still at its default counts as not given, so a test cannot ask for the default value
    // itself.
    if (hit.accuracy == usual.accuracy) hit.accuracy = 99999;
    if (hit.randomness == usual.randomness) hit.randomness = 0;
    if (hit.critical == usual.critical) hit.critical = 0;
    Battle::action.skill = SelectedSkill::plain(kind);
    Battle::action.reach = kind;
    Battle::action.target = &to;
    return from.sendHit(hit);
}

void Fight::fell(Target& fighter) {
    fighter.takeHit(HitStats{.damage = 1e9, .accuracy = 1e9});
}

void Fight::wear(Ptr<Equip>& slot, Equip& piece, int level, std::initializer_list<Special> specials) {
    // The copy has to be taken before the stats are cleared.
    changedPieces_.emplace_back(&piece, piece);
    static_cast<EquipStats&>(piece) = {};
    std::ranges::copy(specials, piece.specials.begin());
    piece.level = level;
    slot = &piece;
}

}  // namespace vm
