/*
 * Checks the arithmetic behind heroes and foes against fixed numbers: experience, equipment, the
 * limit gauge, foe scaling and the boosts for bosses. Foes come from the "Dummy" record, either
 * through Foe::create, which applies level, options and place, or as a bare Foe that the
 * BossDevourer functions then change. Much of the input is shared state, such as Options, Flags,
 * MapData::area and the party, so the order of lines within a test matters: a later expectation
 * often builds on a switch turned on earlier. Several tests put such state back by hand at their
 * end.
 */
#include "battle/fight.h"
#include "items/cards.h"
#include "items/items.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "progress/save_data.h"
#include "shell/debug.h"
#include "shell/global.h"

namespace vm {
namespace {

using Levels = Fight;
using Numbers = std::vector<double>;

// Sets the mode and the spawn flag anew on each call, before create(), so that nothing a caller
// left in them carries over. The foe belongs to the caller; a bare dummyAt(n)->HP style of use
// lives only to the end of its expression.
std::unique_ptr<Foe> dummyAt(int level) {
    Game::mode = Game::MAIN_MENU;
    Foe::spawnedFoe = true;
    return Foe::create(*findFoeRecord("Dummy"), level);
}

TEST_F(Levels, HeroesStartWithTheirOwnStats) {
    const Numbers expected[] = {{241, 7, 6, 6, 5, 6, 6},
                                {189, 4, 7, 5, 6, 6, 8},
                                {212, 6, 6, 5, 5, 8, 6},
                                {201, 6, 6, 5, 5, 8, 8},
                                {126, 7, 6, 5, 6, 8, 14}};
    for (const Player* h : Players::PLAYERS) {
        // Rows are found by playerNo, which starts at one, and not by the order of the PLAYERS
        // list.
        EXPECT_EQ((Numbers{h->HP, h->attack, h->magicAttack, h->defence, h->magicDefence, h->accuracy, h->evade}),
                  expected[h->playerNo - 1]);
        EXPECT_EQ(h->getExp(), "0/125");
    }
}

TEST_F(Levels, ExperienceLevelsHealsAndRaisesTheSummonPoints) {
    hero().realHP = 1;
    EXPECT_EQ(hero().addExp(250), (std::array<double, 2>{1, 201}));
    // The first level takes 125 of the 250 points and leaves 125. The next costs 125 * 1.39 =
    // 173.75, shown without its fraction.
    EXPECT_EQ(hero().getExp(), "125/173");
    EXPECT_EQ(hero().realHP, hero().maxHP);

    // setLevel() adds levels and does not set them: the hero is at 2 by now and goes to 10.
    Debug::setLevel(8, hero());
    EXPECT_EQ(hero().EXPnext, 2423);
    EXPECT_EQ(Battle::maxSP, 55);
    EXPECT_DOUBLE_EQ(SaveData::summonPower, 52 * 0.7);

    Options::alwaysScaleFoes = true;
    Debug::setLevel(60, hero());
    // Sixty levels on top of ten would make 70, but with alwaysScaleFoes on the climb stops at 50.
    EXPECT_EQ(hero().level, 50);
    Options::alwaysScaleFoes = false;
    Debug::setLevel(150, hero());
    // At such a level the HP is held at the largest int and does not overflow.
    EXPECT_EQ(hero().maxHP, std::numeric_limits<int>::max());
}

// What a foe pays grows by a fifth a level up to 32 and by almost a third beyond, and the party's level, rounded up,
// adds a share that is gone once it reaches 35; a hero's next level costs 39 % more than the last.
TEST_F(Levels, TheExperienceAFoePaysFollowsItsLevelAndTheParty) {
    struct Case {
        std::vector<double> party;
        int foeLevel, EXP;
    };
    const Case cases[] = {
        {{1, 1, 1}, 1, 6},        {{18, 18, 18}, 18, 173},          {{19, 19, 19}, 19, 223},  {{21, 21, 21}, 21, 322},
        {{22, 22, 22}, 22, 358},  {{31, 31, 32}, 31, 1709},         {{32, 32, 32}, 32, 2050}, {{34, 34, 34}, 36, 6223},
        {{34, 34, 35}, 36, 5188}, {{35, 35, 35, 35, 35}, 36, 5188}, {{40, 40, 40}, 36, 5188}, {{35, 35, 35}, 31, 1424},
    };
    const std::vector<Player*> party = Game::party;
    // The foe is made directly in this test because dummyAt() would switch the mode back to
    // MAIN_MENU.
    Game::mode = Game::BATTLE;
    Global::battleMode = false;
    // Rounding up shows in the party of 34, 34 and 35: its mean of 34.33 counts as 35, so the foe
    // pays 5188, just as it does against a party at 40, while three heroes at 34 still get 6223.
    for (const auto& [levels, foeLevel, EXP] : cases) {
        Game::party.clear();
        for (std::size_t place = 0; place < levels.size(); ++place) {
            Game::party.push_back(Players::PLAYERS.at(place));
            Game::party.back()->level = levels[place];
        }
        Foe::spawnedFoe = true;
        EXPECT_EQ(Foe::create(*findFoeRecord("Dummy"), foeLevel)->EXP, EXP)
            << "a foe at " << foeLevel << " against a party at " << testing::PrintToString(levels);
    }
    Game::party = party;

    Player& climber = hero();
    // The cases above leave their levels on the heroes, and setLevel() adds to what it finds, so
    // the climb has to start from 1 to arrive at 35.
    climber.level = 1;
    Debug::setLevel(34, climber);
    EXPECT_EQ(climber.getExp(), "0/9115080");
    // Pays for four whole levels, 35 to 39, and all but one point of the next. The single point
    // added afterwards completes it, and the new cost is 34026691 * 1.39 = 47297100.49, shown as
    // 47297100.
    climber.addExp(97'902'612);
    EXPECT_EQ(climber.getExp(), "34026690/34026691");
    climber.addExp(1);
    EXPECT_EQ(climber.level, 40);
    EXPECT_EQ(climber.getExp(), "0/47297100");
}

TEST_F(Levels, EquipmentAddsUpBeforeItMultiplies) {
    begin();
    wear(hero().weapon, Equips::inferno, 1, {});
    wear(hero().hat, Equips::wizardhat, 5, {});
    // The level of a worn item picks the entry of its list, counted from one: the weapon at level
    // 1 gives 20, the hat at level 5 gives the fifth entry, 10. Together they make 1.3, which the
    // bonus of 200 % doubles to 2.6; multiplying item by item would give 1.2 * 1.1 * 2 = 2.64.
    Equips::inferno.attack = {20};
    Equips::wizardhat.attack = {0, 0, 0, 0, 10};
    Equips::wizardhat.resistance = {{Element::FIRE, Tier::long150}, {Status::POISON_VIRUS, Tier::long50}};
    hero().bonus[Stats::ATTACK] = 200;
    EXPECT_DOUBLE_EQ(hero().getStat(Stats::ATTACK), 2.6);
    // getResistance() returns the factor that is left, so 1 means no resistance and more than full
    // resistance turns it negative. The entry for POISON_VIRUS also answers for VIRUS alone.
    EXPECT_EQ(hero().getResistance(Element::FIRE), -0.5);
    EXPECT_EQ(hero().getResistance(Status::VIRUS), 0.5);
    EXPECT_EQ(hero().getResistance(Status::HASTE), 1);
}

TEST_F(Levels, TheLimitGaugeFillsOnlyWithALimitBreakLearned) {
    // With both skills at level 0 the gauge must not move at all; one of the two learned is enough
    // to let it fill.
    Spells::cleaver.level = Spells::ragnarok.level = 0;
    hero().addLimit(100);
    EXPECT_EQ(hero().limit, 0);
    Spells::cleaver.level = 1;
    hero().addLimit(100);
    EXPECT_NEAR(hero().limit, 39.13, 0.01);
    Options::difficulty = Options::ZERO;
    hero().addLimit(100);
    EXPECT_EQ(hero().getLimitPercent(), 101);
}

TEST_F(Levels, FoesGrowWithLevelAndOptions) {
    const auto numbers = [](const Foe& f) {
        // The factor 1.0 turns the int fields into doubles, as a braced list of doubles does not
        // accept an int variable.
        return Numbers{1.0 * f.maxHP, f.evade, f.accuracy, f.defence, 1.0 * f.gold, 1.0 * f.AP, 1.0 * f.SP};
    };
    EXPECT_EQ(numbers(*dummyAt(1)), (Numbers{49, 4, 8, 4, 5, 1, 1}));
    EXPECT_EQ(numbers(*dummyAt(10)), (Numbers{237, 12, 16, 5, 18, 4, 1}));
    EXPECT_NEAR(dummyAt(1)->attack, 4.644, 1e-9);
    EXPECT_EQ(dummyAt(1)->EXP, 6);
    EXPECT_EQ(dummyAt(400)->gold, std::numeric_limits<int>::max());

    Options::bulkyFoes = true;
    // The options stay on from here, so each number includes those before it. Bulk alone gives 237
    // * 1.2 = 284.4, cut to 284. One-player mode comes in before the bulk: 237 * 0.35 is cut to
    // 82, and 82 * 1.2 to 98, where the other order would end at 99.
    EXPECT_EQ(dummyAt(10)->maxHP, 284);
    Options::onePlayerMode = true;
    EXPECT_EQ(dummyAt(10)->maxHP, 98);
    Flags::battleEvent = Flags::ARENA_BATTLE;
    EXPECT_EQ(dummyAt(10)->maxHP, 260);
    Flags::battleEvent = Flags::NONE;
}

// The bunker, the arena and the sea give every foe the boss scaling four points down and the boost above level 32;
// a bunker battle spares a smaller party only as far as its set was not made for it.
TEST_F(Levels, TheBunkerScalesItsFoesByItsOwnRules) {
    // Has to be made before the area is set, as it is the unscaled measure for the three places.
    const std::unique_ptr<Foe> plain = dummyAt(36);
    for (const std::string_view place : {MapData::DATA_BUNKER, MapData::BATTLE_ARENA, MapData::THE_SEA}) {
        MapData::area = place;
        const std::unique_ptr<Foe> boosted = dummyAt(36);
        // The maximum is cut to a whole number after each of the two factors, not once after their
        // product; attack keeps its fraction.
        EXPECT_EQ(boosted->maxHP, toInt(toInt(plain->maxHP * 0.96) * 1.1)) << place;
        EXPECT_NEAR(boosted->attack, plain->attack * 0.96 * 1.2, 1e-9) << place;
    }

    MapData::area = MapData::DATA_BUNKER;
    // Measures one event twice, without and with the mode, so that whatever else the event does to
    // the HP cancels out. The mode is switched off again before returning, or the cases would pile
    // up. Whole HP on both sides is why the shares are compared only to a thousandth.
    const auto shareOfHP = [](int event, bool* mode) {
        Flags::battleEvent = event;
        const double whole = dummyAt(36)->maxHP;
        if (mode) *mode = true;
        const double share = dummyAt(36)->maxHP / whole;
        if (mode) *mode = false;
        return share;
    };
    const struct {
        int event;
        bool* mode;
        double share;
    } cases[] = {
        {Flags::QTX4A, &Options::twoPlayerMode, 0.65},  {Flags::THREE_PLAYER_RUSH, &Options::twoPlayerMode, 0.65},
        {Flags::QTX1A, &Options::twoPlayerMode, 1},     {Flags::QTX4B, &Options::threePlayerMode, 1},
        {Flags::NONE, &Options::threePlayerMode, 0.95}, {Flags::QTX2B, &Options::onePlayerMode, 0.35},
    };
    for (const auto& [event, mode, share] : cases) EXPECT_NEAR(shareOfHP(event, mode), share, 1e-3) << event;
    Flags::battleEvent = Flags::NONE;
    MapData::area.clear();
}

TEST_F(Levels, AFoesLevelComesFromTheStoryOrTheParty) {
    battle.setParty({1}, 7);
    const auto levelMet = [this](int storyLevel) {
        Formation& formation = battle.formationOf({{"Dummy"}});
        formation.storyLevel = storyLevel;
        formation.waves[0][0].levelBonus = 2;
        battle.begin(formation);
        const double level = foe().level;
        battle.leave();
        return level;
    };
    // A story level of 3 plus the bonus of 2 gives 5. Without a story level the foe takes the
    // party's 7 and no bonus. With alwaysScaleFoes the party's level replaces the story's and the
    // bonus counts: 7 + 2 = 9.
    EXPECT_EQ(levelMet(3), 5);
    EXPECT_EQ(levelMet(0), 7);
    Options::alwaysScaleFoes = true;
    EXPECT_EQ(levelMet(3), 9);
}

TEST_F(Levels, BossesKeepUpWithWhatThePlayerHasDone) {
    Flags::GLITCH_DEFEATED.quantity = Flags::UNDERLEGS_DEFEATED.quantity = Flags::EVIL_LIRZ_DEFEATED.quantity = 2;
    Flags::P1_ARENA_DONE.quantity = Flags::QTX2B_DONE.quantity = Flags::MAW_DEFEATED.quantity =
        Flags::CHAIR_DEFEATED.quantity = 1;
    Cards::cardCount = 30;
    // The same progress is worth five points normally and two with the last argument true, which
    // leaves part of it out.
    for (const auto& [fixed, factor] : {std::pair{false, 1.05}, {true, 1.02}}) {
        Foe boss(*findFoeRecord("Dummy"));
        boss.HP = 9999;
        BossDevourer::finalBossBuff(boss, 0, fixed);
        EXPECT_NEAR(boss.attack, 4 * factor, 1e-9);
        EXPECT_EQ(boss.maxHP, toInt(9999 * factor));

        boss.level = 40;
        // Works on top of the buff already applied. Level 40 is counted as 36, ten above the base
        // of 26, at 5 % each for attack and 2.5 % for accuracy.
        BossDevourer::levelBoost(boss, 26);
        EXPECT_NEAR(boss.attack, 4 * factor * 1.5, 1e-9);
        EXPECT_NEAR(boss.accuracy, 4 * factor * 1.25, 1e-9);
    }
}

TEST_F(Levels, BossScalingCountsStrictlyAndTruncatesAtEveryStep) {
    // Turns the boss's attack, 4 in the record, back into percentage points. Each call sets
    // medals, cards and completion afresh, locking the medals beyond the count, so no case
    // inherits from the one before.
    const auto pointsFor = [](int medals, int cards, int completion, bool fixed) {
        for (int medal = 0; medal < Medals::maxMedalCount(); ++medal) {
            if (Medal* shown = Medals::MEDALS_DISPLAY_PREMIUM[medal]) shown->unlocked = medal < medals;
        }
        Cards::cardCount = cards;
        Flags::QTX1A_DONE.quantity = completion;
        Foe boss(*findFoeRecord("Dummy"));
        BossDevourer::finalBossBuff(boss, 0, fixed);
        return (boss.attack / 4 - 1) * 100;
    };
    const struct {
        int medals, cards, completion;
        bool fixed;
        double points;
    } cases[] = {
        {50, 0, 0, false, 0},  {51, 0, 0, false, 1},  {65, 0, 0, false, 1},     {66, 0, 0, false, 2},
        {100, 0, 0, false, 3}, {101, 0, 0, false, 4}, {101, 0, 0, true, 0},     {0, 49, 0, false, 1.96},
        {0, 0, 1, false, 0.2}, {0, 0, 2, false, 0.2}, {101, 49, 2, true, 2.16},
    };
    // A step counts only once it is passed: 50 medals give nothing and 51 a point. Cards give 0.04
    // each, and a completion of 2 no more than one of 1. The fixed buff ignores medals, so the
    // last case is 1.96 + 0.2.
    for (const auto& [medals, cards, completion, fixed, points] : cases) {
        EXPECT_NEAR(pointsFor(medals, cards, completion, fixed), points, 1e-9)
            << medals << " medals, " << cards << " cards, completion " << completion << (fixed ? ", fixed" : "");
    }
    // Called only for its side effect, to clear the progress so that the five points passed below
    // are the whole buff.
    pointsFor(0, 0, 0, false);

    // Before its set-up a foe's maximum comes from its HP; each raise truncates it again.
    Foe boss(*findFoeRecord("Dummy"));
    boss.HP = 999;
    BossDevourer::finalBossBuff(boss, 5, true);
    // 999 * 1.05 = 1048.95 is cut to 1048, and the second raise makes 1100.4 of that, cut to 1100.
    // Carrying the fraction along would give 1101.
    EXPECT_EQ(boss.maxHP, 1048);
    BossDevourer::finalBossBuff(boss, 5, true);
    EXPECT_EQ((Numbers{boss.HP, 1.0 * boss.maxHP, 1.0 * boss.realHP}), (Numbers{1100, 1100, 1100}));

    // The level boost starts above its base, counts no further than 36, and does nothing, not even heal, below it.
    const auto boosted = [](double level) {
        Foe foe(*findFoeRecord("Dummy"));
        foe.maxHP = 1000;
        foe.realHP = 1;
        foe.level = level;
        BossDevourer::levelBoost(foe, 26);
        return Numbers{foe.attack, 1.0 * foe.maxHP, 1.0 * foe.realHP};
    };
    // Only whole levels count: 26.9 is still 26 and changes nothing, while 27 brings one step, 5 %
    // on attack and 2.5 % on the maximum, to which the HP is then filled.
    EXPECT_EQ(boosted(26.9), (Numbers{4, 1000, 1}));
    EXPECT_EQ(boosted(27), (Numbers{4.2, 1025, 1025}));
    EXPECT_EQ(boosted(37), boosted(36));
    EXPECT_EQ(boosted(80), (Numbers{6, 1250, 1250}));
    EXPECT_EQ(boosted(0), (Numbers{4, 1000, 1})) << "a foe built with no battle has no level";
}

TEST_F(Levels, NewcomersArriveAtTheLevelOfTheirModeAndOnlyOnce) {
    Debug::setLevel(22, hero(1));
    Players::getLirien();
    // The repeated call must neither raise her level nor put her into the party a second time,
    // which the order checked at the end would show.
    Players::getLirien();
    EXPECT_EQ(hero(2).level, 7);
    Players::loseLirien();
    Players::getLirienAgain();
    EXPECT_EQ((Numbers{hero(2).level, 1.0 * hero(2).AP, hero(2).getExpPercent()}), (Numbers{19, 7000, 51}));

    Options::alwaysScaleFoes = true;
    Players::getMireth();
    EXPECT_EQ((Numbers{hero(4).level, 1.0 * hero(4).AP}), (Numbers{23, 300}));
    SaveData::questNo = 2;
    Players::getTovrek();
    EXPECT_EQ(hero(3).level, 1);
    // The party stands in the order of arrival, not by number.
    EXPECT_EQ(Game::party, (std::vector{&hero(1), &hero(2), &hero(4), &hero(3)}));
}

// Each limit break is marked used in its own place of the saved list, which the save format fixes, and the last of the
// twenty to be used wins the medal for all of them.
TEST_F(Levels, EveryLimitBreakUsedIsMarkedInTheSavedOrderAndTheLastWinsItsMedal) {
    using namespace Spells;
    Spell* const inSavedOrder[] = {&cleaver,    &ragnarok,  &kyun,        &genesis,      &oblivion,
                                   &nuke,       &mightyoak, &motherearth, &thedestroyer, &thecreator,
                                   &ion,        &supernova, &blackhole,   &tsunami,      &deathmetal,
                                   &annihilate, &abzero,    &rapture,     &sevenswords,  &artattack};
    Debug::dialogueEnabled = true;  // medals are awarded only with it
    SaveData::limitsList = {};
    Medals::nuclearHolocaust.unlocked = false;
    for (std::size_t place = 0; place < std::size(inSavedOrder); ++place) {
        // Checked before every use, the twentieth included, so a medal given early fails here. The
        // two checks after resetLimit() work together: the count shows that one mark was added,
        // the lookup that it is in the right place.
        EXPECT_FALSE(Medals::nuclearHolocaust.unlocked) << place;
        Battle::action.skill = *inSavedOrder[place];
        hero().resetLimit();
        EXPECT_EQ(std::ranges::count(SaveData::limitsList, true), toInt(place) + 1) << inSavedOrder[place]->key;
        EXPECT_TRUE(SaveData::limitsList.at(place)) << inSavedOrder[place]->key;
    }
    EXPECT_TRUE(Medals::nuclearHolocaust.unlocked);
    SaveData::limitsList = {};
    Medals::nuclearHolocaust.unlocked = false;
    Debug::dialogueEnabled = false;
}

TEST_F(Levels, FoodIsKeptOnTheMapIfItIsOfNoUse) {
    // A refusal is reported as false. A skill still cooling down is reason enough for the burger
    // even at full HP, and it takes three off the cooldown; the coffee, refused here, is accepted
    // once the hero has fallen and brings him back with about 30 % of his HP.
    EXPECT_FALSE(hero().eatItem(&Items::burger));
    EXPECT_FALSE(hero().eatItem(&Items::coffee));
    Spells::quickslash.cooldown = 5;
    EXPECT_TRUE(hero().eatItem(&Items::burger));
    EXPECT_EQ(Spells::quickslash.cooldown, 2);

    hero().realHP = 0;
    hero().dead = true;
    EXPECT_TRUE(hero().eatItem(&Items::coffee));
    EXPECT_NEAR(hero().realHP, hero().maxHP * 0.3, hero().maxHP * 0.02);
}

}  // namespace
}  // namespace vm
