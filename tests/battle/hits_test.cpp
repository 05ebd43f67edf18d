/*
 * Checks the arithmetic of hits and of the effects that run each turn. Since Fight gives everyone
 * 1000 HP and 1 in the other stats, a hit's power is its damage until a test changes one factor.
 * give and held set and read a fighter's status stacks around a strike, and the Upkeep tests call
 * the turn's effects directly.
 */
#include "battle/fight.h"
#include "battle/hit_resolution.h"
#include "shell/global.h"

namespace vm {
namespace {

using Hits = Fight;
using Stacks = std::vector<std::pair<Status, int>>;

// Starts a row afresh: old effects go, HP is filled, and the stacks are written straight in, past
// the rules that a hit would follow.
void give(Target& fighter, const Stacks& stacks) {
    fighter.dispelAll();
    fighter.status = {};
    fighter.setHP();
    for (const auto& [key, count] : stacks) fighter.status[key] = count;
}

Stacks held(const Target& fighter) {
    Stacks stacks;
    // Stacks come out in the order of Status::LIST, so expected lists must be written in that
    // order too.
    for (Status key : Status::LIST) {
        if (fighter.has(key)) stacks.emplace_back(key, fighter.status[key]);
    }
    return stacks;
}

HitStats elemental(Element element, int degree = 100) {
    return {.damage = 100, .element = element, .elementDegree = degree};
}

// The huge chance keeps luck out of the result, and statusOnly keeps the hit's own damage out.
HitStats inflicting(Status key, int degree = 2) {
    return {.statusEffect = key, .statusChance = 9999, .statusDegree = degree, .statusOnly = true};
}

TEST_F(Hits, ScaleWithStatsBuffsAndSides) {
    begin();
    hero().attack = 6;
    foe().defence = 4;
    // 20 x 6 / 4 = 30.
    EXPECT_EQ(strike({.damage = 20}), 30);
    hero().buff(Stats::ATTACK, 50);
    foe().buff(Stats::DEFENCE, 100);
    // 20 x (6 x 1.5) / (4 x 2) = 22.5, cut to 22. Ignoring buffs drops the foe's doubled defence
    // but keeps the hero's raised attack, giving 45. Without a type no stat counts at all.
    EXPECT_EQ(strike({.damage = 20}), 22);
    EXPECT_EQ(strike({.damage = 20, .ignoreBuffs = true}), 45);
    EXPECT_EQ(strike({.type = Stats::NONE, .damage = 20}), 20);

    hero(2).level = 11;
    // The sender's level counts: 1001 x (11 / 22 + 0.2) = 700.7, cut to 700.
    EXPECT_EQ(send(hero(2), hero(3), {.damage = 1001}), 700) << "between heroes: level / 22 + 0.2";
}

TEST_F(Hits, MeetConditionsAndSpendThem) {
    using enum Status::Id;
    // Each factor that applies multiplies, and the status behind it is mostly spent by one: ICE
    // meets CHILL and WET for 100 x 1.5 x 1.5 = 225. An element of degree 50 works on half the
    // damage: 50 + 50 x 1.5 = 125. POISON stops at 9 stacks. The row that kills must stay last, as
    // the test ends by expecting a dead foe.
    const struct {
        Stacks before;
        HitStats hit;
        int damage;
        Stacks after;
    } cases[] = {
        {{{CHILL, 2}, {WET, 2}}, elemental(Element::THUNDER), 150, {{CHILL, 2}, {WET, 1}}},
        {{{CHILL, 2}, {WET, 2}}, elemental(Element::ICE), 225, {{CHILL, 1}, {WET, 1}}},
        {{{CHILL, 2}, {WET, 2}}, elemental(Element::FIRE), 50, {{WET, 1}}},
        {{{CHILL, 1}, {TIRED, 1}}, elemental(Element::BIO), 50, {}},
        {{{WET, 2}}, elemental(Element::THUNDER, 50), 125, {{WET, 1}}},
        {{{BURN, 3}, {SCORCHED, 3}, {DRY, 3}}, elemental(Element::WATER), 100, {{SCORCHED, 3}}},
        {{{FREEZE, 3}}, {.damage = 100}, 200, {}},
        {{{FREEZE, 3}}, elemental(Element::FIRE), 100, {}},
        {{{DEFEND, 1}}, {.damage = 100}, 50, {{DEFEND, 1}}},
        {{{DEFEND, 1}}, {.damage = 100, .bonus = HitBonus::STATUS_DAMAGE}, 100, {{DEFEND, 1}}},
        {{{INVISIBLE, 2}}, {.damage = 100}, 0, {{INVISIBLE, 1}}},
        {{{INVISIBLE, 2}}, {.type = Stats::MAGIC_ATTACK, .damage = 100}, 200, {{INVISIBLE, 1}}},
        {{{ENCHANTED, 2}}, {.damage = 100}, 200, {{ENCHANTED, 1}}},
        {{{STAGGER, 2}}, {.damage = 100}, 150, {{STAGGER, 1}}},
        {{}, {.damage = 100, .critical = 300}, 250, {}},
        {{{BRAVE, 1}}, {.damage = 100, .critical = 300}, 100, {{BRAVE, 1}}},
        {{}, {.damage = 100, .accuracy = 1e-9}, 0, {}},
        {{{STUN, 1}}, {.damage = 100, .accuracy = 1e-9}, 100, {{STUN, 1}}},

        {{{WET, 2}}, inflicting(CHILL), 0, {{FREEZE, 2}}},
        {{{POISON, 8}}, inflicting(POISON), 0, {{POISON, 9}}},
        {{{LIGHT, 4}}, inflicting(HEAVY), 0, {{HEAVY, 2}}},
        {{{DOOM, 3}}, inflicting(DOOM, 5), 0, {{DOOM, 3}}},
        {{{DOOM, 3}}, inflicting(BAD_LUCK), 0, {{DOOM, 1}, {BAD_LUCK, 2}}},
        {{{BLESS, 3}}, inflicting(DEATH), 0, {{BLESS, 1}}},
        {{{GOOD_LUCK, 1}}, inflicting(DEATH), 0, {{GOOD_LUCK, 1}, {STAGGER, 2}}},
        {{{CHARGE, 2}, {REGEN, 2}}, inflicting(DISPEL), 0, {{CHARGE, 2}, {DISPEL, 2}}},
        {{{BAD_LUCK, 1}}, inflicting(DOOM), 1000, {}},
    };
    begin();
    for (int row = 0; const auto& each : cases) {
        SCOPED_TRACE(row++);
        give(foe(), each.before);
        EXPECT_EQ(strike(each.hit), each.damage);
        EXPECT_EQ(foe().realHP, 1000 - each.damage);
        EXPECT_EQ(held(foe()), each.after);
    }
    EXPECT_TRUE(foe().dead);
}

TEST_F(Hits, LeaveNothingBehindUntilTheLastOfASeries) {
    begin();
    foe().status[Status::WET] = 2;
    HitStats hit = elemental(Element::THUNDER);
    hit.statusEffect = Status::STUN;
    hit.statusChance = hit.buffChance = 100;
    hit.statusDegree = 1;
    hit.buffEffect = Stats::EVADE;
    hit.buffDegree = -50;
    foe().buffResistance[Stats::EVADE] = 1.2;

    // Set once, yet the second strike does leave its marks: the first puts finalHit back to true.
    // The damage is 150 both times, since the WET that raises it is still there for the second.
    Battle::finalHit = false;
    EXPECT_EQ(strike(hit), 150);
    EXPECT_EQ(held(foe()), (Stacks{{Status::WET, 2}}));
    EXPECT_EQ(strike(hit), 150);
    EXPECT_EQ(held(foe()), (Stacks{{Status::WET, 1}, {Status::STUN, 1}}));
    // The foe's resistance of 1.2 softens the loss of 50 to 30.
    EXPECT_EQ(foe().buffs[Stats::EVADE], 70);
}

TEST_F(Hits, AbsorbedHealAndReachTheSidesAtAThird) {
    begin({1}, 3);
    // The middle foe takes 300 and its two neighbours 100 each, and the returned 500 is the sum.
    EXPECT_EQ(send(hero(), foe(1), {.damage = 300}, Target::CENTER_ENEMY), 500);
    EXPECT_EQ(foe(0).realHP, 900);
    EXPECT_EQ(foe(1).realHP, 700);

    foe().elementalResistance[Element::ICE] = -0.5;
    // A negative resistance heals: 100 x -0.5 gives back 50, and the foe left at 900 rises to 950.
    // The returned figure is positive all the same.
    EXPECT_EQ(strike(elemental(Element::ICE)), 50);
    EXPECT_EQ(foe().realHP, 950);
}

TEST_F(Hits, CanBeSurvived) {
    begin();
    hero(1).status[Status::MORALE] = 2;
    send(foe(), hero(1), {.damage = 5000});
    EXPECT_EQ(hero(1).realHP, 1);
    send(foe(), hero(1), {.damage = 5000});
    EXPECT_TRUE(hero(1).dead) << "morale needs half the HP";

    wear(hero(2).flair1, Equips::pixelglasses, 1, {});
    send(foe(), hero(2), {.damage = 5000});
    // The piece lets its wearer stand at 0 HP without being dead, until any further hit, here one
    // of 1.
    EXPECT_TRUE(hero(2).realHP == 0 && !hero(2).dead);
    send(foe(), hero(2), {.damage = 1});
    EXPECT_TRUE(hero(2).dead);

    wear(hero(3).flair1, Equips::tetromino, 1, {});
    // A blow of 104 loses a hundred, while one of 40 lands whole.
    EXPECT_EQ(send(foe(), hero(3), {.damage = 104}), 4);
    EXPECT_EQ(send(foe(), hero(3), {.damage = 40}), 40);
}

TEST_F(Hits, FollowTheOptions) {
    begin();
    // The options are switched on one after another and stay on, so later checks run with the
    // earlier ones in force.
    Options::comboBreaker = true;
    hero().buff(Stats::ATTACK, 100);
    give(foe(), {{Status::FREEZE, 1}, {Status::ENCHANTED, 1}});
    EXPECT_EQ(strike({.damage = 100}), 600) << "eight times the plain damage, capped at six";

    Options::onePlayerMode = true;
    EXPECT_EQ(send(foe(), hero(), {.damage = 100}), 55);
    send(foe(), hero(), inflicting(Status::STUN, 5));
    // Five turns of STUN are cut to one for the lone hero.
    EXPECT_EQ(hero().status[Status::STUN], 1);

    Options::statusAntibody = true;
    strike(inflicting(Status::VIRUS));
    EXPECT_DOUBLE_EQ(foe().getResistance(Status::POISON), 0.9);
}

TEST_F(Hits, DisableTheFormOfASkillThatTheMenuOffers) {
    begin();
    Spells::quakespikes.level = 1;
    // DISABLE becomes a cooldown on a skill picked by chance, so thirty tries make it all but sure
    // that both skills below are reached. The hero does not carry the status itself.
    for (int tries = 0; tries < 30; ++tries) send(foe(), hero(), inflicting(Status::DISABLE, 3));
    EXPECT_EQ(Spells::quakespikes.cooldown, 3);
    EXPECT_EQ(Spells::temper.cooldown, 3);
    EXPECT_FALSE(hero().has(Status::DISABLE));
}

TEST_F(Hits, TakeWhatTheEquipmentGives) {
    begin();
    wear(hero().weapon, Equips::inferno, 5, {{.code = Equip::BOOST, .element = Element::FIRE}});
    // These come after wear, which clears the piece's stats.
    Equips::inferno.element = Element::FIRE;
    Equips::inferno.elementDegree = 50;
    Equips::inferno.statusEffect = Status::BURN;
    wear(hero().flair2, Equips::bandage, 1, {});
    Equips::bandage.statusEffect = Status::POISON;
    Equips::bandage.statusChance = {100};
    Equips::bandage.statusDegree = {3};
    foe().elementalResistance[Element::FIRE] = 2;

    // 100 x 2 for the foe's weakness to fire x 1.3 for the boost = 260.
    EXPECT_EQ(strike(elemental(Element::FIRE)), 260);
    HitStats plain = elemental(Element::WEAPON);
    plain.statusEffect = Status::WEAPON;
    plain.statusChance = plain.statusDegree = 100;
    // The weapon's degree of 50 makes half the hit fire: 50 + 50 x 2 = 150.
    EXPECT_EQ(strike(plain), 150) << "half of it fire, and no boost";
    // Just the bandage's POISON shows; inferno names BURN, but no chance was set for it.
    EXPECT_EQ(held(foe()), (Stacks{{Status::POISON, 3}}));
}

TEST_F(Hits, SaturateInsteadOfOverflowing) {
    begin();
    EXPECT_EQ(strike({.damage = 1e30}), std::numeric_limits<int>::max());
    EXPECT_TRUE(foe().dead);
    // Adding this to 1000 would overflow an int, so the heal has to be limited without doing so.
    hero().takeHeal(std::numeric_limits<int>::max());
    EXPECT_EQ(hero().realHP, 1000);
}

// A battle weighed blow by blow must see each fighter as it stood when the blow came, not as its fall left it.
TEST_F(Hits, ShowTheWitnessHowTheFighterStoodBeforeTheBlow) {
    begin();
    std::vector<HitTally> seen;
    HitResolution::witness = [&seen](const Target&, const DamageObject&, const HitTally& tally) {
        seen.push_back(tally);
    };
    foe().buff(Stats::DEFENCE, 100);
    foe().elementalResistance[Element::FIRE] = 2;
    // 1500 x 2.5 for the critical x 2 for the fire / 2 for the guard = 3750, far more than the foe
    // has left.
    const int dealt = strike({.damage = 1500, .element = Element::FIRE, .elementDegree = 100, .critical = 300});
    strike({.damage = 10, .accuracy = 1e-9});
    // The witness is shared and refers to the local list, so it is removed before the test ends.
    HitResolution::witness = nullptr;

    EXPECT_TRUE(foe().dead);
    ASSERT_EQ(seen.size(), 1u) << "a fighter already down is no longer struck";
    EXPECT_TRUE(seen[0].landed);
    EXPECT_EQ(seen[0].dealt, dealt);
    EXPECT_EQ(seen[0].criticalFactor, 2.5);
    EXPECT_EQ(seen[0].guard, 2) << "the raised guard, which the fall took away";
    EXPECT_EQ(seen[0].resistance, 2);
}

using Upkeep = Fight;

TEST_F(Upkeep, StatusDamageFollowsStacksAndDifficulty) {
    begin();
    for (const auto& [difficulty, damage] :
         {std::pair{Options::NORMAL, 105.0}, {Options::EASY, 73.5}, {Options::ZERO, 36.75}}) {
        Options::difficulty = difficulty;
        give(foe(), {{Status::BURN, 3}});
        foe().negativeEffects();
        // The damage varies by a twentieth, and the extra 1 allows for rounding. EASY takes 0.7 of
        // the normal 105, and ZERO half of that.
        EXPECT_NEAR(1000 - foe().realHP, damage, damage * 0.05 + 1);
        EXPECT_EQ(foe().status[Status::BURN], 2);
    }
    give(foe(), {{Status::BURN, 3}, {Status::VIRUS, 3}, {Status::FREEZE, 2}});
    foe().negativeEffects();
    // With VIRUS and FREEZE beside it, the same BURN costs no HP.
    EXPECT_EQ(foe().realHP, 1000);
    EXPECT_GE(foe().status[Status::VIRUS], 3);
    EXPECT_TRUE(Battle::finalHit);
}

TEST_F(Upkeep, DoomStrikesOnItsLastCount) {
    begin();
    hero().status[Status::DOOM] = 3;
    // A count of 3 leaves two turns to live and kills on the third.
    for (const bool dead : {false, false, true}) {
        hero().negativeEffects();
        EXPECT_EQ(hero().dead, dead);
    }
}

TEST_F(Upkeep, DrainsStopAtAFloorAndBuffsFade) {
    begin();
    foe().buffResistance[Stats::ATTACK] = 1.5;
    for (Target* fighter : std::initializer_list<Target*>{&hero(), &foe()}) {
        fighter->buffs[Stats::ATTACK] = 25;
        fighter->status[Status::WEAKEN] = 1;
        fighter->negativeEffects();
    }
    // WEAKEN takes the hero from 25 to a floor of 20. The foe's resistance of 1.5 puts its floor
    // at 70, so its attack rises to that.
    EXPECT_EQ(hero().buffs[Stats::ATTACK], 20);
    EXPECT_EQ(foe().buffs[Stats::ATTACK], 70);

    give(hero(), {{Status::DEFEND, 3}, {Status::REGEN, 2}, {Status::HASTE, 1}});
    // A weaker buff of the same sign changes nothing, one of the other sign replaces what was
    // there (70, not 100), and 200 is the ceiling.
    for (const auto& [degree, percent] : {std::pair{30, 130}, {20, 130}, {-30, 70}, {130, 200}}) {
        hero().buff(Stats::EVADE, degree);
        EXPECT_EQ(hero().buffs[Stats::EVADE], percent);
    }
    hero().realHP = 1;
    hero().positiveEffects();
    // REGEN gives a third of the maximum, 1 + 333, give or take a twentieth.
    EXPECT_NEAR(hero().realHP, 334, 17);
    EXPECT_EQ(hero().buffs[Stats::EVADE], 195);
    // One turn removes all three stacks of DEFEND but just one of REGEN, and leaves HASTE alone.
    // The buff fades by 5.
    EXPECT_EQ(held(hero()), (Stacks{{Status::REGEN, 1}, {Status::HASTE, 1}}));
}

TEST_F(Upkeep, MaximumHPNeverReachesZero) {
    Options::oneHP = true;
    // The session is started directly, because Fight's own begin would set the HP to 1000 again.
    battle.begin({"Dummy"});
    foe().buff(Stats::HP, -80);
    // A fifth of 1 HP would be cut to 0, so the maximum is held at 1.
    EXPECT_EQ(foe().maxHP, 1);
    EXPECT_EQ(foe().getHpPercent(), 101);
}

}  // namespace
}  // namespace vm
