/*
 * Checks the gear as data and as rules: the places that saves rely on, levels and upgrades,
 * resistances, the second set of stats, descriptions, and how shops and random picks are filled.
 * The pieces are static objects listed in ALL_EQUIPS, so a test changes them directly and then
 * calls the function that reads them. Several functions take in options, date or seed at the time
 * of the call, which is why those are set first.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm {
namespace {

using namespace Equips;

// Shops sell it, or it is a foe that can be caught. The charms of the lunar new year want that season's token.
bool canBeHad(const Material& material) {
    // Counts an item as sold when it stands in the list given; a material that is a foe never gets
    // this far.
    const auto sold = [&](Items::List stock) { return std::ranges::count(stock, material.item) > 0; };
    return material.summon() || sold(Items::ITEM_SHOP_3) || sold(Items::FOOD_SHOP) || material.item == &Items::map2;
}

class Equipment : public testing::Test {
protected:
    // Setting the option alone changes no piece; switchEquipStats() swaps the numbers to match it.
    static void useAlternativeStats(bool on) {
        Options::altEquipStats = on;
        Equip::switchEquipStats();
    }
    // The pieces outlive the test, so normal stats are brought back here, while the session still
    // exists.
    ~Equipment() override { useAlternativeStats(false); }

    dev::GameSession session;
};

TEST_F(Equipment, SavesKnowAPieceByItsPlace) {
    // Every piece that is defined, once; the places that saves hold stay where they were.
    const std::set<Equip*> defined(Enrolled<Equip>::all().begin(), Enrolled<Equip>::all().end());
    // Equal sets show that no defined piece is left out, and equal sizes that none is listed
    // twice.
    EXPECT_EQ(std::set(ALL_EQUIPS.begin(), ALL_EQUIPS.end()), defined);
    EXPECT_EQ(defined.size(), ALL_EQUIPS.size());
    EXPECT_EQ(captainhat.ID, 37);
    EXPECT_EQ(heavensgate.ID, 184);
    // No piece at all reads as the empty one, while a place outside the list gives null, so a
    // caller can tell an empty slot from a bad number.
    EXPECT_EQ(Equips::get(226), &Equips::empty);
    EXPECT_EQ(Equips::get(std::nullopt), &Equips::empty);
    EXPECT_EQ(Equips::get(std::ssize(ALL_EQUIPS)), nullptr);
    EXPECT_EQ(Equips::get(-1), nullptr);
}

// Levels stop at the top of the piece in question and at 1: 5 becomes 3 for swordmedal, and -3
// becomes 1.
TEST_F(Equipment, ASavedLevelIsBroughtIntoRange) {
    heavensgate.restoreLevel(99);
    swordmedal.restoreLevel(5);
    inferno.restoreLevel(-3);
    EXPECT_EQ(heavensgate.getAttack(), 65);
    EXPECT_EQ(swordmedal.level, 3);
    EXPECT_EQ(inferno.level, 1);
}

TEST_F(Equipment, EveryPieceCanBeForgedToTheTopAndItsSpecialsWork) {
    for (const bool alternative : {false, true}) {
        useAlternativeStats(alternative);
        for (const Equip* piece : ALL_EQUIPS) {
            if (piece == &Equips::empty) continue;
            SCOPED_TRACE(piece->key + (alternative ? ", alternative" : ""));
            EXPECT_EQ(std::ranges::count(ofType(piece->type), piece), 1);
            EXPECT_EQ(std::ranges::count(FLAIRS_DISPLAY, piece), piece->isFlair() ? 1 : 0);
            // A step leads from one level to the next, so a piece with 5 levels has 4 steps.
            EXPECT_EQ(std::ssize(piece->materials), piece->maxLevel() - 1);
            for (const UpgradeStep& step : piece->materials) {
                EXPECT_FALSE(step.empty());
                for (const Material& material : step) EXPECT_TRUE(canBeHad(material));
            }
            for (int slot = 0; slot < Equip::MAX_LEVEL; ++slot) {
                const Special& special = piece->specials[slot];
                if (!special) continue;
                // Slots stand for levels counted from 0, so a special beyond the top level could
                // never be reached.
                EXPECT_LT(slot, piece->maxLevel());
                const bool casts = special.code == Equip::CAST || special.code == Equip::SUMMON;
                if (casts) {
                    // What is cast needs something to show: a skill must name its clip, and
                    // without a skill there must be a record.
                    EXPECT_TRUE(special.skill ? !special.skill->MC.empty() : special.record() != nullptr);
                }
                if (special.skill) {
                    EXPECT_NE(special.skill->name, "");
                }
                if (special.code == Equip::CAST || special.code == Equip::COUNTER) {
                    EXPECT_TRUE(piece->isWeapon());
                }
                // Relies on the order of the special codes: those below RANDOM_BUFFS, apart from
                // MORE_SP, must have words of their own.
                if (special.code < Equip::RANDOM_BUFFS && special.code != Equip::MORE_SP) {
                    EXPECT_NE(SetStrings::getSpecialDesc(*piece, slot), "") << "slot " << slot;
                }
            }
        }
    }
}

// At level 3 the step asks for two bombs and a FlybotRed. Bombs alone fail, both together pass,
// and the foe with a single bomb fails again. The empty piece has no step to fulfil and answers
// false.
TEST_F(Equipment, AnUpgradeNeedsEveryItemAndEveryFoeOfItsStep) {
    shadowblaster.level = 3;
    Items::bomb.quantity = 2;
    EXPECT_FALSE(shadowblaster.hasMaterials());
    Summons::OWNED_SUMMONS.push_back(Summons::find("FlybotRed"));
    EXPECT_TRUE(shadowblaster.hasMaterials());
    Items::bomb.quantity = 1;
    EXPECT_FALSE(shadowblaster.hasMaterials());
    EXPECT_FALSE(Equips::empty.hasMaterials());
}

TEST_F(Equipment, TheChallengeLessensElementalResistancesOnly) {
    heavensgate.level = knighthelmet.level = 5;
    Options::lessPlayerResistance = true;
    // The option takes effect when the resistances are worked out again, so this comes after the
    // levels and the option are set.
    setEquipResistances();
    EXPECT_EQ(heavensgate.elementalResistance(Element::HOLY), 30);
    // A weakness stays negative, and status resistances keep their full 100.
    EXPECT_EQ(knighthelmet.elementalResistance(Element::FIRE), -50);
    EXPECT_EQ(heavensgate.statusResistance(Status::DISPEL), 100);
    EXPECT_EQ(heavensgate.printResistance(), "\nResistance: \n\tHoly: 30\n\tWeak: 100\n\tDispel: 100");
}

TEST_F(Equipment, AlternativeStatsSwapInAndOutAndSurviveTheTitle) {
    // Copies just the EquipStats part of the piece, to compare with once the stats have been
    // swapped back.
    const EquipStats normal = heavensgate;
    useAlternativeStats(true);
    // init() and a second switch to the same side must not swap again; otherwise normal and
    // alternative stats would change places.
    Equips::init();
    useAlternativeStats(true);
    EXPECT_EQ(heavensgate.statusEffect, Status::WEAKEN);
    // The two sets share some steps: the first upgrade costs the same, the fourth does not.
    EXPECT_EQ(heavensgate.materials[0], normal.materials[0]);
    EXPECT_EQ(heavensgate.materials[3], (UpgradeStep{{Items::mythril, 1}, {Items::gold, 2}}));
    EXPECT_EQ(chopper.elementDegree, 100);
    EXPECT_EQ(heartstopper.statusResistance(Status::DOOM_DEATH), -300);
    useAlternativeStats(false);
    EXPECT_TRUE(normal == heavensgate);
}

TEST_F(Equipment, ADescriptionGainsASentenceForEachSpecialReached) {
    const std::string plain = SetStrings::getEquipsFile().description("heavensgate");
    SetStrings::setEquipStrings(heavensgate, 0);
    EXPECT_EQ(heavensgate.description, plain);
    // At 3 the description has gained two sentences, so not every level brings one.
    SetStrings::setEquipStrings(heavensgate, 3);
    EXPECT_EQ(heavensgate.description,
              plain + " Boosts holy skills. May follow an attack with " + Spells::holysword.name + ".");
}

TEST_F(Equipment, APieceIsTakenUnlessItsSlotIsAboutToChange) {
    const Player& dravik = *Players::player1;
    EXPECT_TRUE(captainhat.equipped());
    EXPECT_FALSE(captainhat.equipped(1));
    EXPECT_FALSE(Equips::empty.equipped());

    // A null entry means that the slot stays as it is. So captainhat becomes free, wizardhat is
    // taken by the change itself, and hoboclothes stay taken. The officerhat is unaffected, since
    // the change concerns Dravik's own slot alone.
    const std::array<Equip*, 6> newHat{nullptr, nullptr, &wizardhat};
    EXPECT_FALSE(captainhat.equipped2(newHat, dravik));
    EXPECT_TRUE(wizardhat.equipped2(newHat, dravik));
    EXPECT_TRUE(hoboclothes.equipped2(newHat, dravik));
    EXPECT_TRUE(officerhat.equipped2(newHat, dravik));
}

TEST_F(Equipment, TheShopFollowsTheSeasonAndRewardsBuyingAllOfIt) {
    Flags::date = Flags::Date{1, 14};
    // Builds the shop again for the date just set; the seasonal pieces come last, at places 15 and
    // 16.
    Equips::init();
    ASSERT_EQ(EQUIP_SHOP_1.size(), 17U);
    EXPECT_EQ(EQUIP_SHOP_1[15], &heartpendant);
    EXPECT_EQ(EQUIP_SHOP_1[16]->cost, 888);

    // One piece short of the whole stock, so the medal must wait for luckyfish.
    for (Equip* piece : EQUIP_SHOP_1) piece->owned = piece != &luckyfish;
    customerMedal();
    EXPECT_FALSE(Medals::bestCustomer.unlocked);
    luckyfish.owned = true;
    customerMedal();
    EXPECT_TRUE(Medals::bestCustomer.unlocked);
}

TEST_F(Equipment, ARandomPickWalksTheListByTheSeed) {
    SaveData::seed = 0;
    // Empties the shop, so its stock plays no part in the picks.
    EQUIP_SHOP_1.clear();
    // The places expected for seed 0, in order. Each pick is marked as owned before the next, and
    // a wrong one stops the test, because all later picks would differ as well.
    for (int place : {0, 1, 5, 14, 8, 10}) {
        Equip* pick = Equip::getRandomEquip(Equip::SWORD);
        ASSERT_EQ(pick, SWORDS[place]);
        pick->owned = true;
    }
    for (Equip* sword : SWORDS) sword->owned = true;
    // With all swords owned there is nothing left to draw, and the result is null; callers must be
    // ready for that.
    EXPECT_EQ(Equip::getRandomEquip(Equip::SWORD), nullptr);
    EXPECT_EQ(Equip::getRandomEquip(Equip::SWORD, true), nullptr);
}

TEST_F(Equipment, TheRandomShopIsTheSameAfterAPurchaseAndAHeroWithNothingToDrawKeepsHisGear) {
    Options::altEquipLocations = true;
    SaveData::seed = 999'999'999;
    initRandomEquips();
    const std::vector<Equip*> stock = EQUIP_SHOP_1;
    // A set of 22 from the stock means 22 different pieces on offer.
    EXPECT_EQ(std::set(stock.begin(), stock.end()).size(), 22U);

    stock[0]->owned = true;
    Equip* const gun = Players::player3->weapon;
    EXPECT_NE(gun, &shadowblaster);
    // Leaves his own gun as the one gun not owned, so there is no other to give him.
    for (Equip* other : GUNS) other->owned = other != gun;
    initRandomEquips();
    // The bought piece keeps its place: the stock depends on the seed and not on what is owned.
    EXPECT_EQ(EQUIP_SHOP_1, stock);
    EXPECT_EQ(Players::player3->weapon, gun);
}

}  // namespace
}  // namespace vm
