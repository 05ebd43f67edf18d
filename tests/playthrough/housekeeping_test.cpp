// How the playthrough weighs the gear that it dresses the party in, and hands on the skills that it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/player.h"
#include "battle/players.h"
#include "harness/game_session.h"
#include "items/equip.h"
#include "items/equips.h"
#include "playthrough/housekeeping.h"
#include "progress/save_data.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm {
namespace {

// For a blow set up over scores of rounds, a piece spoils it that lays a harm on its own wearer, at any odds, or that
// strikes at the foes by itself; one that gives the wearer a good status, or has not yet come to the level of its
// special, does not.
TEST(SpoilersOfASetUp, HarmTheirOwnWearerOrStrikeOnTheirOwn) {
    const struct {
        Equip* piece;
        int level;
        bool harms, strikes;
    } cases[] = {
        {&Equips::onering, 3, true, false},       // scorched every round
        {&Equips::onering, 1, true, false},       // scorched a round in three
        {&Equips::luckyclover, 3, false, false},  // good luck
        {&Equips::cattail, 3, false, false},      // evasion on bracing
        {&Equips::darktooth, 5, false, true},     // counters with a pulse
        {&Equips::darktooth, 4, false, false},    // not yet
        {&Equips::knighthelmet, 3, false, true},  // calls up a cat warrior at a foe
        {&Equips::furhat, 5, false, true},        // casts a snow bunny at every foe
        {&Equips::furhat, 4, false, false},       // not yet
        {&Equips::ultrapro9000, 5, false, false}, {&Equips::empty, 0, false, false},
    };
    for (const auto& [piece, level, harms, strikes] : cases) {
        const int before = piece->level;
        piece->level = level;
        EXPECT_EQ(dev::harmsItsWearer(*piece), harms) << piece->key << " at level " << level;
        EXPECT_EQ(dev::strikesOnItsOwn(*piece), strikes) << piece->key << " at level " << level;
        piece->level = before;
    }
}

// Marks a limit break used, or not, as a battle would.
void markUsed(const Spell& skill, bool used) {
    const auto place = std::ranges::find(Spells::LIMIT_BREAKS, &skill);
    ASSERT_NE(place, Spells::LIMIT_BREAKS.end()) << skill.key;
    SaveData::limitsList.at(static_cast<std::size_t>(place - Spells::LIMIT_BREAKS.begin())) = used;
}

// A limit break found and not used yet that reaches no foe, which no boss's fight spends, is carried where a full
// gauge will spend it soon: by the hero of the row who would spend the fewest other fresh ones before it. It stays
// where it is if that is as good, or once it has been used; a blow at the foes stays wherever it is.
TEST(Housekeeping, HandsAFreshLimitBreakToTheRowHeroWhoSpendsItFirst) {
    using namespace Spells;
    constexpr std::size_t kPlaces = 7, kFirstBonus = 3;
    struct Case {
        const char* what;
        std::vector<int> party;                       // the row first, then the bench
        std::vector<std::pair<int, Spell*>> carried;  // bonus limit breaks, in the order of the places they take
        std::vector<Spell*> fresh;                    // the limit breaks not used yet; all others are
        int keeper;                                   // 0: nobody
        Spell* skill = &artattack;                    // the one asked after
    };
    const Case cases[] = {
        {"carried on the bench", {1, 2, 3, 4, 5}, {{5, &artattack}}, {&artattack}, 2},
        {"carried in the row", {5, 1, 3, 2, 4}, {{5, &artattack}}, {&artattack}, 0},
        {"behind two fresh ones",
         {5, 2, 3, 1, 4},
         {{5, &tsunami}, {5, &sevenswords}, {5, &artattack}},
         {&tsunami, &sevenswords, &artattack},
         2},
        {"behind a fresh one, as any other would be",
         {5, 2, 3, 1, 4},
         {{5, &tsunami}, {5, &artattack}, {2, &abzero}},
         {&tsunami, &abzero, &artattack},
         0},
        {"behind two used ones", {5, 2, 3, 1, 4}, {{5, &tsunami}, {5, &sevenswords}, {5, &artattack}}, {&artattack}, 0},
        {"the fresh one in front is his own", {5, 2, 3, 1, 4}, {{5, &artattack}}, {&thedestroyer, &artattack}, 2},
        {"used, on the bench", {1, 2, 3, 4, 5}, {{5, &artattack}}, {}, 0},
        {"nobody in the row can carry it",
         {1, 3, 2, 4, 5},
         {{2, &abzero}, {2, &supernova}, {2, &blackhole}, {2, &tsunami}, {5, &artattack}},
         {&artattack},
         0},
        {"a blow at the foes, on the bench behind a fresh one",
         {2, 4, 3, 1, 5},
         {{5, &sevenswords}, {5, &tsunami}},
         {&sevenswords, &tsunami},
         0,
         &tsunami},
        {"carried by nobody", {1, 3, 4, 2, 5}, {}, {&artattack}, 4},
        {"the least burdened of the row", {2, 4, 3, 1, 5}, {{2, &abzero}}, {&abzero, &artattack}, 4},
    };
    for (const Case& test : cases) {
        dev::GameSession session;
        Game::party.clear();
        for (const int number : test.party) Game::party.push_back(&*Players::byNumber(number));
        for (Spell* skill : ALL_SPELLS) {
            skill->owned = true;
            skill->level = std::max(skill->level, 1);
        }
        // Each hero's own in the places before the bonus ones; Whiskett's are the destroyer and the creator.
        for (Player* hero : Players::PLAYERS) {
            hero->skillsLimit.resize(kPlaces);
            std::fill(hero->skillsLimit.begin() + kFirstBonus, hero->skillsLimit.end(), nullptr);
        }
        Players::byNumber(5)->skillsLimit.at(1) = &thedestroyer;
        Players::byNumber(5)->skillsLimit.at(2) = &thecreator;
        for (const auto& [number, skill] : test.carried) {
            std::vector<Spell*>& places = Players::byNumber(number)->skillsLimit;
            *std::ranges::find(places.begin() + kFirstBonus, places.end(), nullptr) = skill;
        }
        SaveData::limitsList.fill(true);
        for (const Spell* skill : test.fresh) markUsed(*skill, false);
        const Player* keeper = dev::keeperOf(*test.skill);
        EXPECT_EQ(keeper ? keeper->playerNo : 0, test.keeper) << test.what;
    }
}

}  // namespace
}  // namespace vm
