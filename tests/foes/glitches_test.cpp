// The Erratum and its Typos: blows that carry the whole range of a number, which a weakness or a frozen hero must not
// wrap round, copies that only ever take a free slot, and the kinder blows of the small parties.
#include <gtest/gtest.h>

#include "battle/players.h"
#include "foes/foe_watching.h"
#include "items/equips.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm {
namespace {

// Nothing on but a hat that holds the same resistance against every element, for as long as it lives.
class OnlyAHat {
public:
    OnlyAHat(Player& wearer, Tier tier, int level)
        : hero(wearer),
          worn(hero.equips()),
          resistance(Equips::wizardhat.resistance),
          wasLevel(Equips::wizardhat.level) {
        Equips::wizardhat.resistance.clear();
        for (const Element element : Element::ELEMENTS) Equips::wizardhat.resistance.push_back({element.id, tier});
        Equips::wizardhat.level = level;
        for (int place = 0; place < 6; ++place) hero.equipSlot(place) = &Equips::empty;
        hero.hat = &Equips::wizardhat;
    }
    ~OnlyAHat() {
        for (int place = 0; place < 6; ++place) hero.equipSlot(place) = worn.at(place);
        Equips::wizardhat.resistance = resistance;
        Equips::wizardhat.level = wasLevel;
    }

private:
    Player& hero;
    std::array<Equip*, 6> worn;
    std::vector<Resistance> resistance;
    int wasLevel;
};

void blowOn(FoeBout& bout, Foe& glitch, Player& hero, std::string_view move) {
    stage().run([&] {
        Battle::action.caster = Battle::currentFoe = &glitch;
        Battle::action.target = &hero;
        Battle::action.reach = TargetKind::ONE_ENEMY;
        glitch.perform(move);
    });
    bout.settle();
}

// Doubled for the frozen hero or the weak one, a blow past the range of a whole number still fells; healed by one who
// drinks the element, it still fills him only to the brim.
TEST(Glitches, BlowsThatOverflowNeitherSpareNorKill) {
    FoeBout bout;
    bout.fight({"Glitch2"});
    Foe& typo = bout.foe();
    for (Player* hero : Battle::players) hero->maxHP = 5000;

    Player& frozen = *Battle::players.at(0);
    frozen.realHP = 5000;
    frozen.status[Status::FREEZE] = 2;
    blowOn(bout, typo, frozen, "attack4");
    EXPECT_TRUE(frozen.dead);
    EXPECT_EQ(frozen.realHP, 0);

    Player& weak = *Battle::players.at(1);
    weak.realHP = 5000;
    {
        OnlyAHat hat(weak, Tier::down50, 0);
        ASSERT_EQ(weak.getResistance(Element::DARK), 1.5);
        blowOn(bout, typo, weak, "attack1");
    }
    EXPECT_TRUE(weak.dead);
    EXPECT_EQ(weak.realHP, 0);

    Player& absorbing = *Battle::players.at(2);
    absorbing.realHP = 1;
    {
        OnlyAHat hat(absorbing, Tier::long200, 5);
        blowOn(bout, typo, absorbing, "attack1");
    }
    EXPECT_FALSE(absorbing.dead);
    EXPECT_EQ(absorbing.realHP, 5000);
}

TEST(Glitches, AHeroWhoShrugsOffTheElementTakesNothing) {
    FoeBout bout;
    bout.fight({"Glitch2"});
    Player& hero = *Battle::players.at(0);
    hero.maxHP = hero.realHP = 5000;
    OnlyAHat hat(hero, Tier::long100, 5);
    for (Element element : Element::ELEMENTS) ASSERT_EQ(hero.getResistance(element), 0) << element.key();
    blowOn(bout, bout.foe(), hero, "attack1");
    EXPECT_EQ(hero.realHP, 5000);
}

// With one or two heroes the blows are ordinary ones: a sturdy hero lives through them.
TEST(Glitches, SmallPartiesTakeOrdinaryBlows) {
    for (bool* mode : {&Options::twoPlayerMode, &Options::onePlayerMode}) {
        FoeBout bout;
        *mode = true;
        bout.fight({"Glitch2", "Glitch1"});
        for (const int slot : {0, 1}) {
            Player& hero = *Battle::players.at(0);
            hero.maxHP = hero.realHP = 100000;
            blowOn(bout, bout.foe(slot), hero, "attack1");
            EXPECT_FALSE(hero.dead) << bout.foe(slot).className();
            EXPECT_GT(hero.realHP, 90000) << bout.foe(slot).className();
        }
        *mode = false;
    }
}

// Every slot of the wave that a foe has left is printed full again, and no more; under the other foes the copies are
// Errata themselves.
TEST(Glitches, TheErratumPrintsCopiesOnlyIntoFreeSlots) {
    for (const bool alternative : {false, true}) {
        FoeBout bout;
        bout.fight({"Glitch2", "Glitch1", "Glitch2"});
        Options::altFoes = alternative;
        Foe& erratum = bout.foe(1);
        for (const int slot : {0, 2}) bout.strike(bout.foe(slot), 2);
        ASSERT_TRUE(bout.foe(0).gone && bout.foe(2).gone);
        ASSERT_EQ(Battle::foes.size(), 3u);
        blowOn(bout, erratum, *Battle::players.at(0), "attack1");
        EXPECT_EQ(Battle::foes.size(), 3u);
        for (const int slot : {0, 2}) {
            EXPECT_FALSE(bout.foe(slot).dead) << slot;
            EXPECT_EQ(bout.foe(slot).className(), alternative ? "Glitch1" : "Glitch2") << slot;
        }
        Options::altFoes = false;
    }
}

}  // namespace
}  // namespace vm
