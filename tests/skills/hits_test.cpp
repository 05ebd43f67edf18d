/*
 * Calls Skills::hit() by name, as a skill's clip does, and checks the damage, buffs and status
 * that follow. Arena levels the fighters, aim() fills in Battle::action, and the hit takes caster,
 * skill and target from there. EXPECT_POWER then turns lost HP back into power. The GivenStatus
 * tests call Skills::giveStatus() directly, without any hit. Several skills keep their target in a
 * shared record, so some tests also check what a hit leaves there.
 */
#include "arena.h"
#include "items/items.h"
#include "runtime/fault.h"
#include "shell/flags.h"

namespace vm {
namespace {

using Hits = Arena;

TEST_F(Hits, EachCasterGetsItsOwnPower) {
    struct Case {
        const char* hit;
        std::string_view caster;
        double power;
        bool multihits = false;
    };
    // With multihits on, a row gives the power of one hit of the series: 75 is half of 150, and
    // comboshot deals a third of 220 each time.
    const Case cases[] = {
        {"quakespikes", "hero", 90},
        {"quakespikes", "AnyFoe", 60},
        {"quakespikes", "BossGolemWater", 75},
        {"firespire", "equipment", 200},
        {"geysergush", "weather foe", 40},
        {"geysergush", "weather hero", 40},
        {"geysergush", "AnyFoe", 20},
        {"quakespikes", "weather hero", 90},
        {"bonestar", "weather foe", Spells::bonestar.damage[0]},
        {"bonestar", "AnyFoe", 33},
        {"shreddingshrub", "EvilDravik", 150},
        {"shreddingshrub", "EvilDravik", 75, true},
        {"tankgun", "equipment", 100.0 / 15, true},
        {"razorleaf", "AnyFoe", 27.5},
        {"eruption", "AnyFoe", Spells::eruption.damage[0] * 1.8},
        {"eruption", "equipment", 50, true},
        {"pixelriceball", "equipment", 30},
        {"darkslash", "AnyFoe", 20},
        {"acid", "hero", 65},
        {"acid", "AnyFoe", 35},
        {"aquaarrow2", "NormalMireth", 65},
        {"snipe", "NormalTovrek", 70},
        {"snipe", "EvilTovrek", Spells::evilsnipe.damage[0]},
        {"comboshot", "EvilMireth", 220.0 / 3, true},
        {"shuriken", "hero", 100},
        {"shuriken", "AnyFoe", 40},
    };
    Spells::quakespikes.level = 2;
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.hit) + " by " + std::string(each.caster));
        Target* caster = &standIn(each.caster);
        if (each.caster == "hero" || each.caster == "equipment") caster = &hero(1);
        if (each.caster == "weather hero") caster = Weather::weatherPlayer;
        if (each.caster == "weather foe") caster = Weather::weatherFoe;
        Battle::bonusSpellFlag = each.caster == "equipment";
        Options::multihits = each.multihits;
        // The victim stands on the other side from the caster. The cast gives both branches one
        // type, Target, which Player and Foe share.
        Target& victim = caster->isPlayer ? static_cast<Target&>(foe(0)) : hero(2);
        // HP is refilled for each row, because powerTaken() measures everything lost since the
        // last refill.
        level(victim);
        aim(*caster, victim);
        Battle::finalHit = false;  // so that no status is rolled
        Skills::hit(each.hit);
        EXPECT_POWER(victim, each.power);
    }
}

TEST_F(Hits, ThePhasesOfALimitBreakAddUpToItsRecordAndEmptyTheGauge) {
    struct Case {
        Spell& skill;
        const char* hit;
        std::vector<int> phases, multihitPhases;
    };
    const Case cases[] = {
        {Spells::ragnarok, "ragnarok", {1, 2, 3}, {1, 1, 1, 1, 2, 3}},
        {Spells::oblivion, "oblivion", {1, 3}, {1, 2, 2, 2, 3, 3, 3, 3}},
        {Spells::mightyoak, "oak", {1, 1, 2, 2, 3, 4}, {1, 1, 2, 2, 2, 2, 3, 4, 5}},
        {Spells::thedestroyer, "thedestroyer", {1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 2}},
        {Spells::rapture, "rapture", {2}, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& each : cases) {
        for (const bool multihits : {false, true}) {
            SCOPED_TRACE(each.skill.key + (multihits ? " in many hits" : ""));
            Options::multihits = multihits;
            hero(1).buffs = Buff::getBuffHolder();
            hero(1).limit = 100;
            level(foe(2));
            aim(hero(1), each.skill, foe(0));
            // ragnarok takes three calls normally and six with multihits, where phase 1 comes four
            // times. Either way the sum must equal the one damage value in its record, so a change
            // to a phase's share has to keep that total.
            for (int phase : multihits ? each.multihitPhases : each.phases) {
                Battle::finalHit = false;
                Skills::hit(each.hit, phase);
            }
            // Foe 2 is measured although foe 0 is the target, which shows that the limit break
            // strikes the whole row.
            EXPECT_POWER(foe(2), each.skill.damage[0]);
            EXPECT_EQ(hero(1).limit, 0);
        }
    }
}

TEST_F(Hits, AFoesSupernovaReachesBothRowsAndItsOwnSideWhateverAHeroChoseLast) {
    // The chosen skill is slash, left over from a hero. The hit has to set its own reach, or it
    // would strike a single target.
    aim(standIn("EvilLirien"), Spells::slash, hero(1));
    Skills::hit("supernova");
    EXPECT_POWER(hero(2), 260);
    EXPECT_POWER(hero(5), 180);
    EXPECT_POWER(foe(2), 100);
    EXPECT_EQ(Spells::supernova.target, Target::ALL);
}

TEST_F(Hits, OneClipOfASkillForAllFoesStrikesOnlyItsOwn) {
    aim(*Weather::weatherPlayer, SelectedSkill::plain(Target::ALL_ENEMY), foe(1));
    Skills::hit("airstrike2");
    EXPECT_POWER(foe(1), 50);
    // An exact 0 is right here: the neighbours must not be touched at all, since each foe is
    // struck by a clip of its own.
    EXPECT_EQ(powerTaken(foe(0)) + powerTaken(foe(2)), 0);
    EXPECT_EQ(Battle::action.skill.target(), Target::ALL_ENEMY);

    aim(hero(1), Spells::fairybomb, foe(1));
    Skills::hit("fairybomb");
    EXPECT_EQ(Spells::fairybomb.target, Target::ONE_ENEMY) << "equipment casts the form for one foe";
}

TEST_F(Hits, TheDrillFollowsItsTargetsDefencesAndNeverHeals) {
    aim(standIn("AnyFoe"), hero(1));
    hero(1).buffs[Stats::MAGIC_DEFENCE] = 120;
    Skills::hit("teradrill");
    EXPECT_POWER(hero(1), 50 * 1.7);

    const int before = hero(1).realHP;
    // With magic defence this low the power would fall below zero. The HP must stay exactly the
    // same, neither lost nor gained.
    hero(1).buffs[Stats::MAGIC_DEFENCE] = 50;
    Skills::hit("teradrill");
    EXPECT_EQ(hero(1).realHP, before);
}

TEST_F(Hits, ASlashThatFellsItsFoeMovesOn) {
    foe(0).realHP = 1;
    aim(hero(1), Spells::darkslash, foe(0));
    Skills::hit("darkslash");
    // The test stops here if the foe survived, because the next check would then pass without any
    // change of target.
    ASSERT_TRUE(foe(0).dead);
    EXPECT_FALSE(Battle::action.target->dead);
}

TEST_F(Hits, BuffsReachStandbyAndGrowWithTheCastersEquipment) {
    Equips::hoopearings.level = 1;
    hero(1).flair1 = &Equips::hoopearings;
    aim(hero(1), Spells::protect, hero(1));
    Skills::hit("protect");
    // 100 is the plain value, 30 comes from the skill and 10 from the earrings at level 1.
    EXPECT_EQ(hero(5).buffs[Stats::DEFENCE], 100 + 30 + 10);

    aim(standIn("AnyFoe", true), foe(0));
    Skills::hit("protect");
    EXPECT_EQ(foe(2).buffs[Stats::DEFENCE], 180);
    EXPECT_EQ(foe(2).status[Status::GOOD_LUCK], 2);
}

TEST_F(Hits, NothingHealsAHeroInTheUndeadBattle) {
    hero(2).realHP = 10;
    aim(hero(1), Spells::heal, hero(2));
    // Only the battle event differs between the two heals, so it alone decides. Setting it back to
    // NONE also keeps it from reaching later tests.
    Flags::battleEvent = Flags::EVIL_LIRIEN;
    Skills::hit("heal");
    EXPECT_EQ(hero(2).realHP, 10);
    Flags::battleEvent = Flags::NONE;
    Skills::hit("heal");
    EXPECT_GT(hero(2).realHP, 10);
}

TEST_F(Hits, AConfusedHeroRinsesTheOwnSideAndTheSkillIsTwoSidedAgain) {
    hero(1).status[Status::CONFUSE] = hero(2).status[Status::POISON] = foe(0).status[Status::POISON] = 2;
    Spells::purify.target = Target::ALL_ENEMY;
    // The hero aims at the foes, but confusion turns the skill on the heroes. The side chosen is
    // stored in the skill's shared record, so the hit must put the open choice back for the next
    // cast.
    aim(hero(1), Spells::purify, foe(0));
    Skills::hit("purify");
    EXPECT_FALSE(hero(2).has(Status::POISON));
    EXPECT_TRUE(foe(0).has(Status::POISON));
    EXPECT_EQ(Spells::purify.target, Target::ALL_ENEMY_OR_ALL_ALLY);
}

TEST_F(Hits, SharpenProlongsAilmentsForAHeroButAFoeDoesNotRepeatThat) {
    Spells::sharpenP.level = 3;
    Spells::sharpenP.target = Target::ALL_ENEMY;
    foe(0).status[Status::POISON] = foe(0).status[Status::DOOM] = 2;
    foe(0).status[Status::BURN] = 8;
    aim(hero(1), Spells::sharpenP, foe(0));
    Skills::hit("sharpen");
    // Level 3 adds 3 turns: poison goes from 2 to 5, while burn would go from 8 to 11 and stops at
    // 9. Doom is not prolonged, and an ailment that is absent, such as curse, is not started.
    EXPECT_EQ(foe(0).status[Status::POISON], 5);
    EXPECT_EQ(foe(0).status[Status::BURN], 9);
    EXPECT_EQ(foe(0).status[Status::DOOM], 2);
    EXPECT_EQ(foe(0).status[Status::CURSE], 0);

    Battle::action.caster = &foe(1);
    Skills::hit("sharpen");
    EXPECT_EQ(foe(0).status[Status::POISON], 5);
    EXPECT_EQ(foe(0).buffs[Stats::ATTACK], 130);
}

TEST_F(Hits, RecycleMirrorsBuffsDownToWhatTheTargetResists) {
    foe(0).buffs[Stats::ATTACK] = 60;
    foe(0).buffs[Stats::EVADE] = 190;
    foe(0).buffResistance[Stats::ATTACK] = 1;
    foe(0).buffResistance[Stats::EVADE] = 1.3;
    aim(foe(1), foe(0));
    Skills::hit("recycle");
    // Buffs are mirrored around 100: 60 becomes 200 - 60 = 140. The 190 would become 10, but the
    // resistance of 1.3 holds it at 50.
    EXPECT_EQ(foe(0).buffs[Stats::ATTACK], 140);
    EXPECT_EQ(foe(0).buffs[Stats::EVADE], 50);
}

TEST_F(Hits, ThrowingGearDoublesABrickAndTheNoticeItAttracts) {
    Equips::ninjachopsticks.level = 3;
    hero(2).hat = &Equips::ninjachopsticks;
    hero(1).status[Status::TARGET] = 3;
    Battle::currentPlayer = &hero(2);
    aim(hero(2), Items::brick, foe(0));
    Skills::hit("brick");
    // The hat may change the attack factor as well, so the factor is read from the hero rather
    // than written as a number.
    EXPECT_POWER(foe(0), 160 * hero(2).getEquipsStat(Stats::ATTACK));
    EXPECT_EQ(hero(2).status[Status::TARGET], 9);
    // The notice moves rather than spreads: hero 1 loses it when hero 2 draws it.
    EXPECT_FALSE(hero(1).has(Status::TARGET));
}

TEST_F(Hits, AnUnknownNameIsAFault) {
    EXPECT_THROW(Skills::hit("noSuchSkill"), Fault);
}

using GivenStatus = Arena;

TEST_F(GivenStatus, ClearsWhatItExcludesAndStopsAtNine) {
    const std::pair<Status, Status> exclusions[] = {
        {Status::LOVED, Status::TARGET},       {Status::TARGET, Status::LOVED}, {Status::INVISIBLE, Status::ENCHANTED},
        {Status::BAD_LUCK, Status::GOOD_LUCK}, {Status::WET, Status::SCORCHED}, {Status::WET, Status::DRY},
        {Status::CHILL, Status::BURN},         {Status::DRY, Status::WET},      {Status::SCORCHED, Status::CHILL},
    };
    for (const auto& [given, cleared] : exclusions) {
        SCOPED_TRACE(given.key());
        // Both start at 5, so giving 6 would make 11 and has to stop at 9, while the excluded one
        // drops from 5 to 0.
        hero(1).status[given] = hero(1).status[cleared] = 5;
        Skills::giveStatus(hero(1), given, 6);
        EXPECT_EQ(hero(1).status[given], 9);
        EXPECT_EQ(hero(1).status[cleared], 0);
    }
}

TEST_F(GivenStatus, HasteHandsBackASpentTurnBeforeItStacks) {
    hero(1).turnTaken = true;
    Skills::giveStatus(hero(1), Status::HASTE, 2);
    EXPECT_FALSE(hero(1).turnTaken);
    // Two were given, but with the turn handed back only one stack remains. The second gift finds
    // the turn unspent and raises the stacks from 1 to 2, not to 4.
    EXPECT_EQ(hero(1).status[Status::HASTE], 1);
    Skills::giveStatus(hero(1), Status::HASTE, 3);
    EXPECT_EQ(hero(1).status[Status::HASTE], 2);
}

TEST_F(GivenStatus, IsRefusedByTheFallenTheImmuneAndTheAlreadyDoomed) {
    hero(1).dead = true;
    Skills::giveStatus(hero(1), Status::REGEN, 2);
    EXPECT_FALSE(hero(1).has(Status::REGEN));

    // A resistance of 0 means immune; Arena sets 1, which lets a status through.
    foe(0).statusResistance[Status::INVISIBLE] = 0;
    Skills::giveStatus(foe(0), Status::INVISIBLE, 2);
    EXPECT_FALSE(foe(0).has(Status::INVISIBLE));

    Skills::giveStatus(foe(0), Status::DOOM, 3);
    Skills::giveStatus(foe(0), Status::DOOM, 3);
    // A second doom is refused outright, so the count stays at 3 and does not grow to 6.
    EXPECT_EQ(foe(0).status[Status::DOOM], 3);
}

}  // namespace
}  // namespace vm
