// The two walking nests: a blow and then a spell every round, the brood called in with the spell, and their falls.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "formations/formation.h"
#include "shell/flags.h"
#include "shell/options.h"

namespace vm {
namespace {

// The nest is second in both waves, so the tests below find it in slot 1 and its companions in
// slots 0, 2 and 3.
const Wave kYard{
    {"CatWizard", 1, 650, 200}, {"BossNestCat", 0, 790, 310}, {"CatWarrior", 1, 840, 340}, {"CatWizard", 1, 750, 390}};
const Wave kHollow{
    {"CatBomber", 1, 650, 200}, {"BossNestNinja", 0, 790, 310}, {"CatSniper", 1, 840, 340}, {"CatNinja", 1, 750, 390}};

// The specials are listed although an unhurt nest should not play them: isNestAction then keeps
// them in the record, where an unexpected one fails the test instead of being filtered out.
const Actions kBlows{"attack1", "special1", "special2"};
const Actions kSpells{"magic1", "magic2"};

bool isNestAction(const std::string& action) {
    return kBlows.contains(action) || kSpells.contains(action);
}

// The nest is healed before each of six rounds so that it stays on its unhurt moves. Two actions a
// round give twelve in all, with blows at even places and spells at odd ones.
TEST(Nests, StrikeFirstAndCastSecondInEveryRound) {
    for (const Wave* wave : {&kYard, &kHollow}) {
        FoeBout bout;
        bout.fight(*wave);
        const std::string_view nest = wave->at(1).foe;
        for (int round = 0; round < 6; ++round) {
            bout.foe(1).setHP();
            bout.passRound();
        }
        std::vector<std::string> actions = bout.actionsOf(nest);
        // Clips that are neither blow nor spell must go first, since a single one left in would
        // shift the even and odd places that the loop relies on.
        std::erase_if(actions, [](const std::string& action) { return !isNestAction(action); });
        // An assertion rather than an expectation, because the loop below reads twelve entries and
        // must not run past the end.
        ASSERT_GE(actions.size(), 12u) << nest;
        for (std::size_t turn = 0; turn < 12; ++turn) {
            // Unhurt, its blows are the root chains and its second action always a spell.
            const Actions& expected = turn % 2 == 0 ? Actions{"attack1"} : kSpells;
            EXPECT_TRUE(expected.contains(actions[turn])) << nest << " turn " << turn << ": " << actions[turn];
        }
    }
}

// A hard nest below two thirds fills every empty slot in one spell: one of the woken, then two of the litter.
TEST(Nests, CallTheirBroodIntoEveryEmptySlotWithTheSpell) {
    const struct {
        const Wave& wave;
        bool alternative;
        Actions woken, litter;
    } cases[] = {
        {kYard, false, {"GloopWood", "MirrorWise", "WraithLeaf"}, {"CatWarrior", "CatWizard"}},
        {kYard, true, {"GloopFab"}, {"CatBomber", "CatNinja"}},
        {kHollow,
         false,
         {"HandSkeleton", "HandZombie", "MirrorHaunted", "WraithMaster", "WraithSteel"},
         {"CatSniper", "CatBomber", "CatNinja", "MirrorHaunted"}},
        {kHollow, true, {"WraithFire", "WraithIce", "WraithLeaf"}, {"CatSkeleton"}},
    };
    for (const auto& [wave, alternative, woken, litter] : cases) {
        FoeBout bout;
        bout.fight(wave);
        // Set only after the wave stands, so the foes being replaced are those of the wave and the
        // option bears on the brood called later.
        Options::altFoes = alternative;
        // Strikes of twice full health empty the three slots around the nest.
        for (const int slot : {0, 2, 3}) bout.strike(bout.foe(slot), 2);
        Foe& nest = bout.foe(1);
        nest.isHard = true;
        nest.realHP = toInt(0.6 * nest.maxHP);
        bout.passRound();
        // Four means the nest and three newcomers, so one round has filled all the slots. The
        // woken one is looked for in slot 2, the litter in 0 and 3.
        EXPECT_EQ(Battle::foeCount(), 4) << wave.at(1).foe << (alternative ? ", alternative" : "");
        EXPECT_TRUE(woken.contains(std::string(bout.foe(2).className()))) << bout.foe(2).className();
        EXPECT_TRUE(litter.contains(std::string(bout.foe(0).className()))) << bout.foe(0).className();
        EXPECT_TRUE(litter.contains(std::string(bout.foe(3).className()))) << bout.foe(3).className();
        // Put back here because the next row calls fight before it sets the option itself.
        Options::altFoes = false;
    }
}

TEST(Nests, TearInOneBlowAndTheirFallIsRecorded) {
    const struct {
        const Wave& wave;
        // These are references to the game's own flags, so clearing them below resets what the
        // battle writes to. The rows swap the pair, and each nest is thus checked against the
        // other's flag too.
        Flag& defeated;
        Flag& other;
    } cases[] = {
        {kYard, Flags::NEST_DEFEATED, Flags::SUPER_NEST_DEFEATED},
        {kHollow, Flags::SUPER_NEST_DEFEATED, Flags::NEST_DEFEATED},
    };
    for (const auto& [wave, defeated, other] : cases) {
        defeated.quantity = 0;
        other.quantity = 0;
        FoeBout bout;
        bout.fight(wave);
        Foe& nest = bout.foe(1);
        bout.strike(nest, 0.62);
        EXPECT_EQ(nest.clip()->skinDamage, 3) << "from whole to the third stage in one blow";
        bout.strike(nest, 2);
        // The fall has to play out before the death and the flags are read.
        bout.settle();
        EXPECT_TRUE(nest.dead);
        EXPECT_EQ(defeated.quantity, 1) << wave.at(1).foe;
        EXPECT_EQ(other.quantity, 0) << wave.at(1).foe << " records only its own fall";
    }
}

}  // namespace
}  // namespace vm
