/*
 * Checks the table of skills: the values each level has, how forms of one skill chain together,
 * which lists a skill belongs to and who wears it. The skills are shared static objects, so tests
 * change their levels directly and then ask the lookup functions.
 */
#include "arena.h"

namespace vm {
namespace {

class Catalogue : public testing::Test {
protected:
    // The session is a member and so already exists when this body runs. getStats() looks at the
    // caster, so one must be set.
    Catalogue() { Battle::action.caster = Players::player1; }
    dev::GameSession session;
};

TEST_F(Catalogue, ASingleTargetFormGrowsWithItsUpgradeButOnlyInAHerosHands) {
    Spells::fireball.level = 2;
    // Level 2 reads the second entry, as lists start at 0. Once firestorm is learned, its level
    // decides instead and gives 180; an argument of 50 halves that to 90.
    EXPECT_EQ(Spells::fireball.getStats().damage, Spells::fireball.damage[1]);
    Spells::firestorm.level = 3;
    EXPECT_EQ(Spells::fireball.getStats().damage, 180);
    EXPECT_EQ(Spells::fireball.getStats(50).damage, 90);

    Battle::bonusSpellFlag = true;
    EXPECT_EQ(Spells::fireball.getStats().damage, Spells::fireball.damage[0]);
    Battle::bonusSpellFlag = false;
    // Without a caster, getStats() must still answer, with the values of the first level.
    Battle::action.caster = nullptr;
    EXPECT_EQ(Spells::fireball.getStats().damage, Spells::fireball.damage[0]);
}

TEST_F(Catalogue, EveryLevelThatCanBeLearnedHasItsValues) {
    for (const Spell* skill : Spells::ALL_SPELLS) {
        const Spell* upgrade = skill->upgradesInto;
        const int levels = skill->maxLevel() + (upgrade && upgrade->alternative ? upgrade->maxLevel() : 0);
        // A list with one entry serves all levels. Damage gets no such allowance below: it is
        // either empty or has an entry for each level, including those of an alternative upgrade.
        const auto covers = [levels](const auto& list) { return list.size() == 1 || std::ssize(list) >= levels; };
        EXPECT_TRUE(skill->damage.empty() || std::ssize(skill->damage) >= levels) << skill->key;
        for (const auto* list : {&skill->statusChance, &skill->statusDegree, &skill->buffChance, &skill->buffDegree}) {
            EXPECT_TRUE(covers(*list)) << skill->key;
        }
    }
}

TEST_F(Catalogue, AChainIsShownAsItsHighestLearnedForm) {
    Spells::firestorm.level = 1;
    // The search stops at the first form that is not learned, so a learned firestorm stays hidden
    // until fireball has a level too.
    EXPECT_EQ(Spell::getUpgrades(&Spells::fire), &Spells::fire) << "the form between is not learned";
    Spells::fireball.level = 2;
    EXPECT_EQ(Spell::getUpgrades(&Spells::fire), &Spells::firestorm);
    EXPECT_EQ(Spells::firestorm.getDisplayableLevel(), 5);
    EXPECT_EQ(Spells::firestorm.getBase(), &Spells::fire);
    EXPECT_EQ(Spells::retroswordsAll.getBase(), &Spells::retroswordsAll);
}

TEST_F(Catalogue, ANewGameOwnsOneBonusSkill) {
    for (const Spell* skill : Spells::BASE_BONUS_SKILLS) {
        EXPECT_EQ(skill->level, 1) << skill->key;
        EXPECT_EQ(skill->owned, skill == &Spells::protect) << skill->key;
    }
    EXPECT_EQ(Spells::vortex.level, 0);
    EXPECT_EQ(Spells::slash.ID, 78) << "saves name it by its second place";
}

// A skill takes its places by being defined: a saved place if it can be learned (slash has two), a picker's if it is
// a bonus skill's first form or a bonus limit break.
TEST_F(Catalogue, EverySkillThatCanBeLearnedHasItsPlaces) {
    for (Spell* skill : Enrolled<Spell>::all()) {
        if (skill->isSummon || skill->key.empty()) continue;
        SCOPED_TRACE(skill->key);
        const bool learnable = skill->maxLevel() > 0, bonus = learnable && skill->isBonus();
        EXPECT_EQ(std::ranges::count(Spells::ALL_SPELLS, skill), learnable ? 1 + (skill == &Spells::slash) : 0);
        EXPECT_EQ(std::ranges::count(Spells::BONUS_SKILLS, skill), bonus ? 1 : 0);
        // The bool counts as 0 or 1: limit breaks and upgraded forms must not appear in this list.
        EXPECT_EQ(std::ranges::count(Spells::BASE_BONUS_SKILLS, skill), bonus && !skill->limit && !skill->upgradesFrom);
        EXPECT_EQ(std::ranges::count(Spells::BONUS_LIMITS, skill), bonus && skill->limit ? 1 : 0);
    }
}

TEST_F(Catalogue, ASkillWornOnlyByACheatComesOffWithTheCheat) {
    Players::player1->skillsMain.back() = &Spells::bubbles;
    // Wearing bubbles counts as using vortex, whether or not it is owned. Only verifySkills()
    // without the cheat takes it off, while protect, which is owned, stays.
    EXPECT_EQ(Spells::inUseBy(Spells::vortex), 2);
    Options::learnAllSkills = true;
    Spells::verifySkills();
    EXPECT_EQ(Spells::inUseBy(Spells::vortex), 2);
    Options::learnAllSkills = false;
    Spells::verifySkills();
    EXPECT_EQ(Spells::inUseBy(Spells::vortex), Spells::NOT_IN_USE);
    EXPECT_EQ(Spells::inUseBy(Spells::protect), 2);
}

}  // namespace
}  // namespace vm
