// What the playthrough does with a turn in a real battle, against foes whose rules call for more than the hardest blow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/players.h"
#include "battle/specials.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/heroes/hero_number.h"
#include "foes/doubles/doubles.h"
#include "harness/battle_session.h"
#include "harness/foe_bout.h"
#include "items/equip.h"
#include "items/equips.h"
#include "items/items.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm {
namespace {

void woundTo(Foe& foe, double share) {
    foe.realHP = std::max(1, toInt(foe.maxHP * share));
}

// A double met in the hall of mirrors at the level the road arrives, by the heroes given, each whole and knowing every
// skill.
class DoubleFight {
public:
    DoubleFight(std::string_view double_, const std::vector<int>& heroes) : battle_({.seed = 3}) {
        battle_.setParty(heroes, 35);
        dev::BattleSession::learnEverything();
        begun_ = battle_.begin({double_});
        for (Player* ally : Battle::players) ally->realHP = ally->maxHP;
    }

    bool begun() const { return begun_; }
    static Player& hero(int number) { return **std::ranges::find(Battle::players, number, &Player::playerNo); }
    // The double itself, the one foe three places wide, whatever it has called up beside it.
    static Foe& theDouble() {
        return **std::ranges::find_if(Battle::foes, [](const Foe* foe) { return foe->boxSize == 3; });
    }
    // Each hero's guards raised by half, so that no rule spends his turn raising them.
    static void guardTheRow() {
        for (Player* ally : Battle::players) ally->buffs[Stats::DEFENCE] = ally->buffs[Stats::MAGIC_DEFENCE] = 150;
    }
    // A second life for each, so that no rule spends his turn giving them.
    static void giveSecondLives() {
        for (Player* ally : Battle::players) ally->status[Status::AUTOLIFE] = 2;
    }

private:
    dev::BattleSession battle_;
    bool begun_ = false;
};

// Clears the medal for a top critical as it is made; as it goes, switches off the rules that seek one and puts back
// what they leave behind (the medal, the doll put on the summons page, the striker's sharp skill cooling), whatever
// the test did between.
struct TopCriticalSought {
    TopCriticalSought() { Medals::criticalCondition.unlocked = false; }
    TopCriticalSought(const TopCriticalSought&) = delete;
    TopCriticalSought& operator=(const TopCriticalSought&) = delete;
    ~TopCriticalSought() {
        dev::seekTheTopCritical = false;
        Medals::criticalCondition.unlocked = false;
        Summons::PARTY_SUMMONS.fill(nullptr);
        Spell::getUpgrades(&Spells::cataclysmiccut)->cooldown = 0;
    }
};

// The row of the last battle against the desert's cyclops, guarded and with second lives, for the top critical's
// rules: the medal for one is not yet won as it starts, and once it is over the rules are off and the medal not won.
class TopCriticalFight : private TopCriticalSought, public DoubleFight {
public:
    explicit TopCriticalFight(const std::vector<int>& heroes) : DoubleFight("BossCyclopsDesert", heroes) {
        guardTheRow();
        giveSecondLives();
    }
};

// A hydra's heads grow back unless they fall together, and each of the cabinet's snakes calls a fresh one into any
// place left empty: the healthiest is struck, not the one nearly down.
TEST(Tactics, WearsACrowdThatComesBackDownEvenly) {
    for (const std::string_view kind : {"HydraZombie", "ArcadeSnek"}) {
        dev::FoeBout bout;
        bout.fight({kind, kind, kind});
        woundTo(bout.foe(0), 0.2);
        woundTo(bout.foe(1), 0.9);
        woundTo(bout.foe(2), 0.5);
        const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
        EXPECT_EQ(order.target, &bout.foe(1)) << kind;
    }
}

// A snake felled while the others outlast the round only comes back whole on the next snake's turn: the one nearly down
// is left be while the rest stand healthy, and struck once the round can fell them all.
TEST(Tactics, FellsNoSnakeUnlessTheRoundCanFellThemAll) {
    dev::FoeBout bout;
    bout.fight({"ArcadeSnek", "ArcadeSnek", "ArcadeSnek"});
    // A shower of stars that reaches every snake.
    Player& hero = *Battle::players.at(0);
    Spells::starshower.level = 3;
    hero.skillsMain.at(0) = &Spells::starshower;
    woundTo(bout.foe(0), 0.001);
    woundTo(bout.foe(1), 0.9);
    woundTo(bout.foe(2), 0.9);
    const dev::Order spared = dev::chooseOrder(hero, false);
    EXPECT_TRUE(spared.target == &bout.foe(1) || spared.target == &bout.foe(2));

    woundTo(bout.foe(1), 0.001);
    woundTo(bout.foe(2), 0.001);
    const dev::Order finishing = dev::chooseOrder(hero, false);
    EXPECT_EQ(finishing.what.spell(), &Spells::starshower);
    EXPECT_EQ(finishing.target, nullptr);
}

// Other foes are finished off: the one nearly down is struck.
TEST(Tactics, FinishesTheWeakestOfOtherFoes) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BitIce", "BitIce"});
    woundTo(bout.foe(0), 0.9);
    woundTo(bout.foe(1), 0.2);
    woundTo(bout.foe(2), 0.5);
    const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
    EXPECT_EQ(order.target, &bout.foe(1));
}

// In the black stone's endless battle the monoliths of the heavy waves are felled first, above all one that holds its
// charge; anywhere else the foe nearly down is finished first.
TEST(Tactics, FellsTheMonolithsFirstInTheEndlessBattle) {
    for (const bool endless : {false, true}) {
        dev::FoeBout bout;
        bout.fight({"BitIce", "MonolithViking", "BitIce"});
        Battle::endlessBattle = endless;
        woundTo(bout.foe(0), 0.2);
        woundTo(bout.foe(1), 0.9);
        EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, endless ? &bout.foe(1) : &bout.foe(0))
            << endless;
        Battle::endlessBattle = false;
    }
}

// The monoliths' spells strike the whole row: in the endless battle Lirien syphons them for certain, one that holds its
// charge first and before the hurt are mended, and one already syphoned is left be; anywhere else she does not.
TEST(Tactics, SyphonsTheMonolithsInTheEndlessBattle) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({2, 1, 3}, 36);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"MonolithCosmic", "MonolithViking"}));
    Player& lirien = **std::ranges::find(Battle::players, 2, &Player::playerNo);
    Foe& cosmic = *Battle::foes.at(0);
    Foe& viking = *Battle::foes.at(1);
    viking.status[Status::CHARGE] = 3;
    Battle::players.at(1)->realHP = Battle::players.at(1)->maxHP / 3;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&Battle::endlessBattle, [](bool* flag) { *flag = false; });
    const auto syphoned = [&]() -> const Target* {
        const dev::Order order = dev::chooseOrder(lirien, false);
        const bool syphon = order.what.spell() && order.what.spell()->getBase() == &Spells::syphon;
        return syphon ? order.target : nullptr;
    };
    EXPECT_EQ(syphoned(), nullptr);
    Battle::endlessBattle = true;
    EXPECT_EQ(syphoned(), &viking);
    viking.status[Status::SYPHON] = 2;
    EXPECT_EQ(syphoned(), &cosmic);
    cosmic.status[Status::BERSERK] = 2;
    EXPECT_EQ(syphoned(), nullptr);
}

// A monolith kept to its blows holds its charge rather than let it go, so the row braces only for one that is not.
TEST(Tactics, BracesForNoMonolithKeptToItsBlows) {
    dev::FoeBout bout;
    bout.fight({"MonolithViking", "MonolithViking"});
    Foe& held = bout.foe(0);
    Foe& free = bout.foe(1);
    held.status[Status::CHARGE] = free.status[Status::CHARGE] = 3;
    held.status[Status::SYPHON] = 3;
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).what.spell(), &Spells::defend);
    free.status[Status::CHARGE] = 0;
    EXPECT_NE(dev::chooseOrder(*Battle::players.at(0), false).what.spell(), &Spells::defend);
    bout.passRound();
    EXPECT_TRUE(held.has(Status::CHARGE));
    EXPECT_EQ(std::ranges::count(bout.actionsOf("MonolithViking"), "special6"), 0);
}

// The endless battle is fought as a boss's, but its summon points are kept for the heavy waves, every fifth.
TEST(Tactics, KeepsTheSummonPointsForTheEndlessBattlesHeavyWaves) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 5}, 14);
    ASSERT_TRUE(battle.begin({"BatBlood"}));
    Summons::PARTY_SUMMONS.at(0) = Summons::find("BoulderCoral");
    Battle::SP = Battle::maxSP = 999;
    dev::asForABoss = true;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&Battle::endlessBattle, [](bool* flag) {
        *flag = dev::asForABoss = false;
        Battle::endlessBattleWave = 0;
        Summons::PARTY_SUMMONS.at(0) = nullptr;
    });
    const auto summoned = [] { return dev::chooseOrder(*Battle::currentPlayer, false).command == "summon"; };
    EXPECT_TRUE(summoned());
    Battle::endlessBattle = true;
    for (const auto& [wave, spent] :
         {std::pair{1, false}, std::pair{4, false}, std::pair{5, true}, std::pair{10, true}, std::pair{11, false}}) {
        Battle::endlessBattleWave = wave;
        EXPECT_EQ(summoned(), spent) << wave;
    }
}

// A golem calls his rock bits again at once, but the holy ore mends him: it is broken first once he is hurt.
TEST(Tactics, BreaksTheOreThatWouldMendAGolem) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BossGolemWater", "BitHoly"});
    woundTo(bout.foe(0), 0.1);
    woundTo(bout.foe(1), 0.5);
    const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
    EXPECT_EQ(order.target, &bout.foe(2));
}

// At his war table Tovrek calls a flybot into an empty slot every third turn: he is struck, not the flybot nearly down,
// until he falls.
TEST(Tactics, LeavesTovreksFlybotsBeWhileHeSendsThem) {
    dev::FoeBout bout;
    Flags::battleEvent = Flags::TOVREK_BATTLE_2;
    bout.fight({"FlybotRed", "NormalTovrek", "FlybotRed"});
    woundTo(bout.foe(0), 0.1);
    woundTo(bout.foe(1), 0.9);
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(1));

    bout.strike(bout.foe(1), 2);
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(0));
}

// The old games' jack calls slingers to his front with his blows and his answer to a wound, the protector calls the
// clay folk in whenever its side grows thin, and the praetorian its crystals: the caller is worn down, not the one
// beside it nearly felled, who would only be called back.
TEST(Tactics, StrikesTheOldGamesCallersRatherThanTheEscortsTheyCallBack) {
    for (const auto& [escort, caller] :
         {std::pair{"ClassicSlingerSword", "ClassicJack"}, std::pair{"ClassicClayBlue", "ClassicProtector"},
          std::pair{"ClassicCrystalRed", "ClassicPraetorian"}}) {
        dev::FoeBout bout;
        bout.fight({escort, caller, escort});
        woundTo(bout.foe(0), 0.1);
        woundTo(bout.foe(1), 0.9);
        EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(1)) << caller;
    }
}

TEST(Tactics, BraceWhileAFoeHoldsACharge) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 12);
    ASSERT_TRUE(battle.begin({"MonolithViking", "SlimeWater"}));
    Foe& monolith = *Battle::foes.at(0);

    const dev::Order calm = dev::chooseOrder(*Battle::currentPlayer, false);
    EXPECT_NE(calm.what.spell(), &Spells::defend);

    monolith.status[Status::CHARGE] = 3;
    const dev::Order braced = dev::chooseOrder(*Battle::currentPlayer, false);
    EXPECT_EQ(braced.command, "tactics");
    EXPECT_EQ(braced.what.spell(), &Spells::defend);

    // A fallen monolith lets nothing go.
    monolith.dead = true;
    EXPECT_NE(dev::chooseOrder(*Battle::currentPlayer, false).what.spell(), &Spells::defend);
}

// The virus goes round both sides at the carriers' upkeep, and a medal comes once everyone standing carries it: one who
// plays for it strikes the healthy foes first, and once every foe left is sick, braces while a hero could still catch
// it, rather than fell the carriers. A hero wholly warded against it makes way for one on the bench who could catch it,
// and with nobody to make way for, the row does not wait in vain.
TEST(Tactics, LetsTheVirusGoRoundBeforeFellingTheLastCarriers) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3, 4}, 12);
    ASSERT_TRUE(battle.begin({"SlimeWater", "SlimeWater"}));
    Foe& sick = *Battle::foes.at(0);
    Foe& well = *Battle::foes.at(1);
    sick.status[Status::VIRUS] = 3;
    woundTo(sick, 0.3);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::spreadTheVirus, [](bool* flag) {
        *flag = false;
        Medals::epidemic.unlocked = false;
    });
    Medals::epidemic.unlocked = false;
    const auto order = [] { return dev::chooseOrder(*Battle::currentPlayer, false); };
    const auto braced = [&] { return order().what.spell() == &Spells::defend; };

    EXPECT_EQ(order().target, &sick);
    dev::spreadTheVirus = true;
    EXPECT_EQ(order().target, &well);

    well.status[Status::VIRUS] = 3;
    EXPECT_TRUE(braced());
    // Nobody left to catch it, or the medal won: the carriers are struck down.
    for (Player* hero : Battle::players) hero->status[Status::VIRUS] = 1;
    EXPECT_FALSE(braced());
    for (Player* hero : Battle::players) hero->status[Status::VIRUS] = 0;
    Medals::epidemic.unlocked = true;
    EXPECT_FALSE(braced());
    Medals::epidemic.unlocked = false;

    // The sprayer wards its bearer wholly against the virus.
    Player& warded = *Battle::currentPlayer;
    Equip* const weapon = warded.weapon;
    const int level = Equips::biohazardblaster.level;
    Equips::biohazardblaster.level = 5;
    warded.weapon = &Equips::biohazardblaster;
    ASSERT_EQ(warded.getResistance(Status::VIRUS), 0);
    const dev::Order makesWay = order();
    EXPECT_EQ(makesWay.what.spell(), &Spells::standby1);
    EXPECT_EQ(makesWay.target, &warded);
    Battle::standbyPlayers.at(0)->status[Status::BLESS] = 1;
    EXPECT_FALSE(braced());
    Battle::standbyPlayers.at(0)->status[Status::BLESS] = 0;
    warded.weapon = weapon;
    Equips::biohazardblaster.level = level;
}

// The cat's double shows no charge while its spirit bomb is gathered, but glows, and drops it at its next turn: the row
// braces for it as for any charge.
TEST(Tactics, BracesForTheCatsDoublesSpiritBomb) {
    const DoubleFight fight("EvilWhiskett", {1, 2, 3});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    DoubleFight::giveSecondLives();
    Player& dravik = DoubleFight::hero(1);
    EXPECT_NE(dev::chooseOrder(dravik, false).what.spell(), &Spells::defend);
    family::doubles::memory(DoubleFight::theDouble()).spiritBomb = true;
    const dev::Order braced = dev::chooseOrder(dravik, false);
    EXPECT_EQ(braced.command, "tactics");
    EXPECT_EQ(braced.what.spell(), &Spells::defend);
}

// Against the cat's double a hero worn thin makes way, at no cost of a turn, for the fitter of the bench if that one is
// well, and mends there; with nobody well on the bench, or against any other foe, he stays. While its spirit bomb is
// gathered, a hero less worn makes way too.
TEST(Tactics, RestsAWornHeroOnTheBenchAgainstTheCatsDouble) {
    const DoubleFight fight("EvilWhiskett", {1, 2, 3, 4, 5});
    ASSERT_TRUE(fight.begun());
    ASSERT_TRUE(Battle::standbyPlayers.at(0) && Battle::standbyPlayers.at(1));
    DoubleFight::guardTheRow();
    DoubleFight::giveSecondLives();
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::restTheWorn, [](bool* flag) { *flag = false; });
    Player& dravik = DoubleFight::hero(1);
    Player& first = *Battle::standbyPlayers.at(0);
    Player& second = *Battle::standbyPlayers.at(1);
    const auto setHealth = [](Player& hero, int percent) { hero.realHP = hero.maxHP * percent / 100; };
    const auto makesWayFor = [&]() -> const Spell* {
        const dev::Order order = dev::chooseOrder(dravik, false);
        return order.command == "tactics" && order.target == &dravik ? order.what.spell() : nullptr;
    };
    setHealth(dravik, 30);
    setHealth(first, 80);
    setHealth(second, 95);
    EXPECT_EQ(makesWayFor(), nullptr);
    dev::restTheWorn = true;
    EXPECT_EQ(makesWayFor(), &Spells::standby2);
    setHealth(second, 60);
    EXPECT_EQ(makesWayFor(), &Spells::standby1);
    setHealth(first, 70);
    EXPECT_EQ(makesWayFor(), nullptr);

    setHealth(first, 90);
    setHealth(dravik, 60);
    EXPECT_EQ(makesWayFor(), nullptr);
    family::doubles::memory(DoubleFight::theDouble()).spiritBomb = true;
    EXPECT_EQ(makesWayFor(), &Spells::standby1);
    // Two nearly as worn do not make way for each other back and forth.
    setHealth(dravik, 77);
    setHealth(first, 78);
    EXPECT_EQ(makesWayFor(), nullptr);
}

// The spirit bomb falls on the whole row: while it is gathered the row is mended nearly whole, and whoever carries
// nine lives gives them even where only one of the row lacks a second life.
TEST(Tactics, MendsAndGivesSecondLivesBeforeTheSpiritBomb) {
    const DoubleFight fight("EvilWhiskett", {5, 1, 2});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    Player& whiskett = DoubleFight::hero(5);
    Player& dravik = DoubleFight::hero(1);
    Player& lirien = DoubleFight::hero(2);
    if (std::ranges::count(whiskett.skillsMain, &Spells::ninelives) == 0)
        whiskett.skillsMain.at(0) = &Spells::ninelives;
    bool& charged = family::doubles::memory(DoubleFight::theDouble()).spiritBomb;
    whiskett.status[Status::AUTOLIFE] = lirien.status[Status::AUTOLIFE] = 2;
    const auto givesALife = [&] { return dev::chooseOrder(whiskett, false).what.spell() == &Spells::ninelives; };
    EXPECT_FALSE(givesALife());
    charged = true;
    EXPECT_TRUE(givesALife());

    charged = false;
    DoubleFight::giveSecondLives();
    dravik.realHP = dravik.maxHP * 7 / 10;
    const auto mends = [&] {
        Spell* chosen = dev::chooseOrder(lirien, false).what.spell();
        return chosen && chosen->getBase() == &Spells::heal;
    };
    EXPECT_FALSE(mends());
    charged = true;
    EXPECT_TRUE(mends());
}

// The cat's double, nearly down, falls to a round of the row's blows: from a tenth of its health the row strikes it,
// and mends nobody.
TEST(Tactics, OnlyStrikesTheCatsDoubleOnceItIsNearlyDown) {
    const DoubleFight fight("EvilWhiskett", {2, 1, 3});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    DoubleFight::giveSecondLives();
    Player& lirien = DoubleFight::hero(2);
    Player& hurt = DoubleFight::hero(1);
    hurt.realHP = hurt.maxHP * 3 / 10;
    Foe& double_ = DoubleFight::theDouble();
    const auto strikes = [&] {
        const dev::Order order = dev::chooseOrder(lirien, false);
        Spell* chosen = order.what.spell();
        return order.command != "item" && order.command != "tactics" && !(chosen && chosen->getBase() == &Spells::heal);
    };
    woundTo(double_, 0.5);
    EXPECT_FALSE(strikes());
    woundTo(double_, 0.08);
    EXPECT_TRUE(strikes());
}

// Neither the gigalith nor the Devourer is one that the game forbids running from, yet the last battle is a boss's all
// the same: whoever has a worthy guard for the row raises it there, as before any boss.
TEST(Tactics, RaisesTheRowsGuardInTheLastBattle) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 35);
    ASSERT_TRUE(battle.begin({"BossGigalith"}));
    Player& hero = *Battle::currentPlayer;
    Spells::protect.level = 3;
    if (std::ranges::count(hero.skillsMain, &Spells::protect) == 0) hero.skillsMain.at(0) = &Spells::protect;

    EXPECT_NE(dev::chooseOrder(hero, false).what.spell(), &Spells::protect);
    Flags::battleEvent = Flags::FINAL_BOSS;
    const dev::Order guarded = dev::chooseOrder(hero, false);
    EXPECT_EQ(guarded.command, "skill");
    EXPECT_EQ(guarded.what.spell(), &Spells::protect);
}

// Every blow of the stone double's but its bomb boulder is one of strength: against it Whiskett raises no guard
// against spells, while Dravik still raises the row's guard against blows.
TEST(Tactics, RaisesNoGuardAgainstSpellsBeforeTheStoneDouble) {
    const DoubleFight fight("EvilDravik", {5, 1, 3});
    ASSERT_TRUE(fight.begun());
    DoubleFight::giveSecondLives();
    Player& whiskett = DoubleFight::hero(5);
    Player& dravik = DoubleFight::hero(1);
    std::ranges::fill(whiskett.skillsMain, &Spells::barrier);
    std::ranges::fill(dravik.skillsMain, &Spells::protect);
    Flags::battleEvent = Flags::EVIL_DRAVIK;
    EXPECT_EQ(dev::chooseOrder(dravik, false).what.spell(), &Spells::protect);
    EXPECT_NE(dev::chooseOrder(whiskett, false).what.spell(), &Spells::barrier);
    Flags::battleEvent = Flags::FINAL_BOSS;
    EXPECT_EQ(dev::chooseOrder(whiskett, false).what.spell(), &Spells::barrier);
}

// Nor against the maw, every blow of whose but its belch is one of strength, where the robots' thunder calls for it.
TEST(Tactics, RaisesNoGuardAgainstSpellsBeforeTheMaw) {
    for (const auto& [kind, event, raised] :
         {std::tuple{"ArcadeMaw", Flags::MAW, false}, {"ArcadeRobo", Flags::ROBO, true}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({5, 1, 3}, 36);
        ASSERT_TRUE(battle.begin({kind}));
        Flags::battleEvent = event;
        Summons::PARTY_SUMMONS.fill(nullptr);
        Player& whiskett = **std::ranges::find(Battle::players, 5, &Player::playerNo);
        Spells::barrier.level = 3;
        std::ranges::fill(whiskett.skillsMain, &Spells::barrier);
        EXPECT_EQ(dev::chooseOrder(whiskett, false).what.spell() == &Spells::barrier, raised) << kind;
    }
}

// The Devourer grows back its arms and eyes, the sooner the fewer stand: its own bar is worn down, not the nearly
// felled eye beside it; once it has fallen, the parts that are left are fought like any foes.
TEST(Tactics, StrikesTheDevourerRatherThanThePartsItGrowsBack) {
    dev::FoeBout bout;
    bout.fight({"BossDevourerTentacle", "BossDevourerEyeball", "BossDevourer"});
    woundTo(bout.foe(1), 0.2);
    woundTo(bout.foe(2), 0.9);
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(2));

    bout.foe(2).dead = true;
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(1));
}

// The bone golem sheds a stone idol into an empty place whenever it strikes back: while the party spares them, the
// golem itself is worn down even with an idol beside it nearly felled; otherwise the idol is finished first.
TEST(Tactics, StrikesTheBoneGolemRatherThanTheIdolsItSheds) {
    dev::FoeBout bout;
    bout.fight({"IdolStone", "GolemBone", "IdolStone"});
    woundTo(bout.foe(0), 0.2);
    woundTo(bout.foe(1), 0.9);
    dev::spareTheShedIdols = true;
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(1));
    dev::spareTheShedIdols = false;
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(0));
}

// A foe whose own fall wins the medal played for is struck before the others, even with one beside it nearly down;
// with none named, the one nearly down is finished first.
TEST(Tactics, StrikesTheFoeWhoseFallWinsTheMedalFirst) {
    dev::FoeBout bout;
    bout.fight({"MammothCamel", "ChibiKnightUltra"});
    woundTo(bout.foe(0), 0.2);
    woundTo(bout.foe(1), 0.9);
    dev::felledFirst = "ChibiKnightUltra";
    const dev::Order medal = dev::chooseOrder(*Battle::players.at(0), false);
    dev::felledFirst = {};
    EXPECT_EQ(medal.target, &bout.foe(1));
    EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(0));
}

// Played for the good ending, a foe that has given up is let go: no blow is aimed at it, nor one that would reach the
// whole side while it stands there, and once every foe has given up the row waits for them to run. Otherwise it is
// struck down like any foe.
TEST(Tactics, LetsGoTheFoesThatGiveUpWhenPlayingForTheGoodEnding) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BitIce", "BitIce"});
    woundTo(bout.foe(1), 0.2);
    bout.foe(1).status[Status::SURRENDER] = 9;
    const Player& hero = *Battle::players.at(0);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::forTheGoodEnding, [](bool* flag) { *flag = false; });

    dev::forTheGoodEnding = true;
    const dev::Order sparing = dev::chooseOrder(hero, false);
    EXPECT_NE(sparing.target, nullptr);
    EXPECT_NE(sparing.target, &bout.foe(1));

    bout.foe(0).status[Status::SURRENDER] = 9;
    bout.foe(2).status[Status::SURRENDER] = 9;
    const dev::Order waiting = dev::chooseOrder(hero, false);
    EXPECT_EQ(waiting.command, "tactics");
    EXPECT_EQ(waiting.what.spell(), &Spells::defend);

    dev::forTheGoodEnding = false;
    EXPECT_NE(dev::chooseOrder(hero, false).what.spell(), &Spells::defend);
}

// What is done to a doll is done to its hero, so a blow that reaches the whole side, which the hero would loose on as
// many slimes, is not struck at the dolls.
TEST(Tactics, StrikesDollsOneAtATime) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 20);
    const std::unique_ptr<int, void (*)(int*)> restore(&Spells::snowbunny.level, [](int* level) { *level = 0; });
    Spells::snowbunny.level = 3;
    const auto choice = [] {
        Player& hero = *Battle::currentPlayer;
        hero.skillsMain.at(0) = &Spells::snowbunny;
        return dev::chooseOrder(hero, false);
    };
    ASSERT_TRUE(battle.begin({"SlimeLava", "SlimeLava", "SlimeLava"}));
    EXPECT_EQ(choice().what.spell(), &Spells::snowbunny);

    ASSERT_TRUE(battle.begin({"DollDravik", "DollLirien", "DollTovrek"}));
    const dev::Order struck = choice();
    EXPECT_NE(struck.what.spell(), &Spells::snowbunny);
    EXPECT_NE(struck.target, nullptr);
}

// One who fills the summons book throws a box at a kind not caught yet as soon as a box could keep it, not before, and
// strikes a kind already caught like any foe.
TEST(Tactics, CatchesEveryKindNotCaughtYetOnceABoxCouldKeepIt) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "BearBrown", "BitIce"});
    const Player& hero = *Battle::players.at(0);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    woundTo(bout.foe(1), 0.05);
    EXPECT_NE(dev::chooseOrder(hero, false).what.spell(), &Spells::capture) << "only one who fills the book";

    dev::catchEveryKind = true;
    woundTo(bout.foe(1), 0.3);
    EXPECT_NE(dev::chooseOrder(hero, false).what.spell(), &Spells::capture) << "too strong yet for a box";
    woundTo(bout.foe(1), 0.05);
    const dev::Order boxed = dev::chooseOrder(hero, false);
    EXPECT_EQ(boxed.what.spell(), &Spells::capture);
    EXPECT_EQ(boxed.target, &bout.foe(1));

    Summons::OWNED_SUMMONS.push_back(Summons::find("BearBrown"));
    const dev::Order struck = dev::chooseOrder(hero, false);
    Summons::OWNED_SUMMONS.pop_back();
    EXPECT_NE(struck.what.spell(), &Spells::capture);
}

// A proud kind is kept by a box only nearly felled and frozen, stunned or with its guards lowered as well: what the box
// itself counts of the foe, not its wounds alone, says when it is thrown.
TEST(Tactics, BoxesAProudKindOnceItsAilmentsAndLoweredGuardsLetABoxKeepIt) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "DragonEarth", "BitIce"});
    Foe& dragon = bout.foe(1);
    const Player& hero = *Battle::players.at(0);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    dev::catchEveryKind = true;
    struct Case {
        std::string_view what;
        Status status;
        Stats lowered;
        bool boxed;
    };
    for (const Case& each :
         {Case{"tired", Status::TIRED, Stats::NONE, false}, Case{"frozen", Status::FREEZE, Stats::NONE, true},
          Case{"tired, its evasion lowered", Status::TIRED, Stats::EVADE, true}}) {
        woundTo(dragon, 0.02);
        dragon.status = {};
        dragon.status[each.status] = 2;
        dragon.buffs[Stats::EVADE] = each.lowered == Stats::EVADE ? 40 : 100;
        const dev::Order order = dev::chooseOrder(hero, false);
        EXPECT_EQ(order.what.spell() == &Spells::capture && order.target == &dragon, each.boxed) << each.what;
    }
}

// A kind that a box keeps only once tired, and that one blow fells whole, is boxed fresh, for the box that misses tires
// it, and so is one that was given to a forge; one that a box keeps however it is thrown, or that is owned, is not.
TEST(Tactics, BoxesAFreshKindThatOnlyATiredBoxWouldKeep) {
    dev::FoeBout bout;
    bout.fight({"BitIce", "SlimeMouse", "BitIce"});
    Foe& slime = bout.foe(1);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    const auto boxed = [&] {
        const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
        return order.what.spell() == &Spells::capture && order.target == &slime;
    };
    EXPECT_FALSE(boxed()) << "only one who fills the book";
    dev::catchEveryKind = true;
    EXPECT_TRUE(boxed()) << "fresh";
    slime.status[Status::TIRED] = 2;
    EXPECT_TRUE(boxed()) << "tired";
    Summons::OWNED_SUMMONS.push_back(Summons::find("SlimeMouse"));
    EXPECT_FALSE(boxed()) << "caught already";
    Summons::OWNED_SUMMONS.pop_back();
    // One given to a forge is gone from the collection, though the bestiary still knows it.
    Summons::info["SlimeMouse"] = {};
    EXPECT_TRUE(boxed()) << "given to a forge";
    Summons::info.erase("SlimeMouse");
}

// Where a boss stands, a kind not caught yet is boxed only once even the worst roll keeps it, and not if it would only
// be called back, nor in the last battle or a cabinet.
TEST(Tactics, BoxesAKindNotCaughtYetBesideABossOnlyWhenSureOfIt) {
    dev::FoeBout bout;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    dev::catchEveryKind = true;
    const auto boxes = [&](Foe& foe) {
        const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
        return order.what.spell() == &Spells::capture && order.target == &foe;
    };
    bout.fight({"BearBrown", "BossCyclopsGlacial"});
    Foe& bear = bout.foe(0);
    woundTo(bear, 0.005);
    EXPECT_FALSE(boxes(bear)) << "a box could keep him, but might not";
    bear.status[Status::TIRED] = 2;
    EXPECT_TRUE(boxes(bear)) << "sure of him";
    for (const int event : {Flags::FINAL_BOSS, Flags::BOSH}) {
        Flags::battleEvent = event;
        EXPECT_FALSE(boxes(bear)) << "in the last battle or a cabinet";
    }
    Flags::battleEvent = Flags::NONE;

    bout.fight({"BitIce", "BossGolemWater"});
    Foe& bit = bout.foe(0);
    woundTo(bit, 0.005);
    bit.status[Status::TIRED] = 2;
    EXPECT_FALSE(boxes(bit)) << "the golem calls his bits back";
}

// The desert's cyclops is boxed once a box could keep him, and a box is thrown at him untired once he is well down,
// for the box that misses tires him; one who does not fill the summons book only strikes him.
TEST(Tactics, BoxesTheDesertsCyclopsOnceHeIsDownAndTired) {
    dev::FoeBout bout;
    bout.fight({"BossCyclopsDesert"});
    Foe& cyclops = bout.foe(0);
    const Player& hero = *Battle::players.at(0);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    const auto boxes = [&] { return dev::chooseOrder(hero, false).what.spell() == &Spells::capture; };
    struct Case {
        double health;
        bool tired, boxed;
    };
    dev::catchEveryKind = true;
    for (const Case& each :
         {Case{0.5, false, false}, Case{0.25, false, true}, Case{0.25, true, false}, Case{0.02, true, true}}) {
        woundTo(cyclops, each.health);
        cyclops.status[Status::TIRED] = each.tired ? 2 : 0;
        EXPECT_EQ(boxes(), each.boxed) << each.health << (each.tired ? " tired" : "");
    }
    dev::catchEveryKind = false;
    EXPECT_FALSE(boxes());
}

// Back at a cabinet for its boss, the most hurt of its kind is boxed as the cyclops is, and the rest are fought: a box
// is thrown at it untired once it is well down, and at none of the others. The chairs, the last of which rolls away,
// are all spared. On a cabinet's first visit no box is thrown at all.
TEST(Tactics, BoxesTheMostHurtOfACabinetsBossesOnceThePartyComesBackForThem) {
    dev::FoeBout bout;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    const std::unique_ptr<bool, void (*)(bool*)> back(&dev::boxTheCabinetBosses, [](bool* flag) { *flag = false; });
    dev::catchEveryKind = true;
    const auto boxed = [] {
        const dev::Order order = dev::chooseOrder(*Battle::players.at(0), false);
        return order.what.spell() == &Spells::capture ? order.target : nullptr;
    };
    struct Case {
        const char* kind;
        int event;
        double first, second;
        int boxedFoe;  // -1 for none
    };
    for (const Case& each :
         {Case{"ArcadeBosh", Flags::BOSH, 0.25, 0.2, 1}, Case{"ArcadeBosh", Flags::BOSH, 0.2, 0.25, 0},
          Case{"ArcadeBosh", Flags::BOSH, 0.6, 0.25, 1}, Case{"ArcadeBosh", Flags::BOSH, 0.6, 0.5, -1},
          Case{"ArcadeChair", Flags::CHAIR, 0.25, 0.2, 0}}) {
        bout.fight({each.kind, each.kind});
        Flags::battleEvent = each.event;
        woundTo(bout.foe(0), each.first);
        woundTo(bout.foe(1), each.second);
        const Foe* wanted = each.boxedFoe < 0 ? nullptr : &bout.foe(each.boxedFoe);
        dev::boxTheCabinetBosses = true;
        EXPECT_EQ(boxed(), wanted) << each.kind << " at " << each.first << " and " << each.second;
        dev::boxTheCabinetBosses = false;
        EXPECT_EQ(boxed(), nullptr) << each.kind << " on a first visit";
    }
    Flags::battleEvent = Flags::NONE;
}

// Back at a camp for a proud kind that the summons book lacks, the party boxes it as the cyclops is, tiring it with a
// box once it is well down; and while it is nearly down and tired, Lirien lends good luck to the one of the row who
// wears the most gear that helps catch and lacks it, for a box counts its thrower's luck. Where no kind is sought, or
// it is still well, or everyone is lucky already, she lends none.
TEST(Tactics, BoxesASoughtProudKindAndLendsLuckToTheLuckiestThrower) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({Hero::LIRIEN, Hero::DRAVIK, Hero::MIRETH}, 35);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"DragonOmega"}));
    const auto hero = [](int number) { return *std::ranges::find(Battle::players, number, &Player::playerNo); };
    Player& lirien = *hero(Hero::LIRIEN);
    Player& dravik = *hero(Hero::DRAVIK);
    if (std::ranges::count(lirien.skillsMain, &Spells::starpower) == 0) lirien.skillsMain.at(0) = &Spells::starpower;
    Equip* const hat = dravik.hat;
    const int hatLevel = Equips::spelunkinghat.level;
    dravik.hat = &Equips::spelunkinghat;
    Equips::spelunkinghat.level = 3;
    for (Player* each : Battle::players) each->realHP = each->maxHP;
    for (const Player* other : {&lirien, hero(Hero::MIRETH)}) ASSERT_EQ(countSpecials(*other, Equip::BOOST_CATCH), 0);
    ASSERT_EQ(countSpecials(dravik, Equip::BOOST_CATCH), 1);

    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::catchEveryKind, [](bool* flag) { *flag = false; });
    dev::catchEveryKind = true;
    Foe& dragon = *Battle::foes.at(0);
    struct Case {
        bool sought;
        double health;
        bool tired, allLucky;
        std::string_view spent;  // by Lirien, if she lends luck or throws a box
        const Target* at;
    };
    for (const Case& test :
         {Case{true, 0.2, false, false, Spells::capture.key, &dragon},
          Case{true, 0.2, true, false, Spells::starpower.key, &dravik}, Case{true, 0.2, true, true, "", nullptr},
          Case{true, 0.6, true, false, "", nullptr}, Case{false, 0.2, true, false, "", nullptr}}) {
        dev::proudKindSought = test.sought ? "DragonOmega" : "";
        woundTo(dragon, test.health);
        dragon.status[Status::TIRED] = test.tired ? 2 : 0;
        for (Player* each : Battle::players) each->status[Status::GOOD_LUCK] = test.allLucky ? 3 : 0;
        const dev::Order order = dev::chooseOrder(lirien, false);
        const std::string_view spent = order.what.spell() ? std::string_view(order.what.spell()->key) : "";
        const bool lendsOrBoxes = spent == Spells::starpower.key || spent == Spells::capture.key;
        std::ostringstream name;
        name << (test.sought ? "sought" : "not sought") << " at " << test.health << (test.tired ? ", tired" : "")
             << (test.allLucky ? ", all lucky" : "");
        if (!test.spent.empty()) {
            EXPECT_EQ(spent, test.spent) << name.str();
            EXPECT_EQ(order.target, test.at) << name.str();
        } else {
            EXPECT_FALSE(lendsOrBoxes) << name.str() << ": " << spent;
        }
    }
    // And while it is nearly down, the row lowers its evasion, which a box counts, with a spell that cannot fell it,
    // unless it is lowered already.
    if (std::ranges::count(dravik.skillsMain, &Spells::bind) == 0) dravik.skillsMain.at(0) = &Spells::bind;
    dev::proudKindSought = "DragonOmega";
    dragon.status[Status::TIRED] = 2;
    for (const auto& [health, evasion, binds] : {std::tuple{0.2, 100, true}, {0.2, 50, false}, {0.6, 100, false}}) {
        woundTo(dragon, health);
        dragon.buffs[Stats::EVADE] = evasion;
        const dev::Order order = dev::chooseOrder(dravik, false);
        EXPECT_EQ(order.what.spell() == &Spells::bind, binds) << health << " with evasion at " << evasion;
    }
    // Left with its last breath, which any blow would take, it is not struck: the row braces for the boxes instead.
    // Not sought, it is struck down.
    dravik.hat = hat;
    Equips::spelunkinghat.level = hatLevel;
    dragon.buffs[Stats::EVADE] = 50;
    woundTo(dragon, 0);
    const auto strikes = [&] {
        const Spell* spent = dev::chooseOrder(dravik, false).what.spell();
        return spent && spent != &Spells::defend && !spent->statusOnly && !spent->damage.empty();
    };
    EXPECT_FALSE(strikes());
    dev::proudKindSought = {};
    EXPECT_TRUE(strikes());
}

// Played for the good ending, Lirien spends a full limit on her Lodestar once more than one of the row is hurt, but not
// for one alone, nor in Tovrek's last stand, where it is kept for the plea.
TEST(Tactics, MendsAHurtRowWithTheLodestarWhenPlayingForTheGoodEnding) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 20);
    ASSERT_TRUE(battle.begin({"SlimeWater"}));
    Player& lirien = **std::ranges::find(Battle::players, 2, &Player::playerNo);
    if (std::ranges::count(lirien.skillsLimit, &Spells::kyun) == 0) lirien.skillsLimit.at(1) = &Spells::kyun;
    lirien.limit = 100;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::forTheGoodEnding, [](bool* flag) { *flag = false; });
    const auto lodestar = [&] { return dev::chooseOrder(lirien, false).what.spell() == &Spells::kyun; };

    dev::forTheGoodEnding = true;
    Battle::players.at(0)->realHP = Battle::players.at(0)->maxHP / 4;
    EXPECT_FALSE(lodestar());
    Battle::players.at(2)->realHP = Battle::players.at(2)->maxHP / 4;
    EXPECT_TRUE(lodestar());
    Flags::battleEvent = Flags::TOVREK_BATTLE_3;
    EXPECT_FALSE(lodestar());
    Flags::battleEvent = Flags::NONE;
    dev::forTheGoodEnding = false;
    EXPECT_FALSE(lodestar());
}

// No hero of the row aims a blow at the foe spared, nor one that would reach it.
void expectNoBlowAt(const Foe& spared) {
    for (Player* striker : Battle::players) {
        const dev::Order order = dev::chooseOrder(*striker, false);
        const TargetKind kind = order.what.target();
        const bool blow = kind == TargetKind::ONE_ENEMY || kind == TargetKind::CENTER_ENEMY ||
                          kind == TargetKind::ALL_ENEMY || kind == TargetKind::RANDOM_ENEMY;
        if (!blow || order.command == "tactics" || order.command == "item") continue;
        EXPECT_TRUE(order.target && order.target != &spared) << order.what.spell()->key;
    }
}

// Tovrek's last stand, his tank and its turret beside him, met at the level the road arrives by a row with Lirien, who
// knows the plea, on the bench.
bool beginTovreksLastStand(dev::BattleSession& battle) {
    battle.setParty({1, 5, 4, 2}, 21);
    dev::BattleSession::learnEverything();
    Spells::kyun.level = std::max(Spells::kyun.level, 1);
    Flags::battleEvent = Flags::TOVREK_BATTLE_3;
    return battle.begin({"BossTankHover", "TurretCannon", "NormalTovrek"});
}

// In his last stand Tovrek is talked round by Lirien's plea once he and his tank are battered; only a hero in the row
// can plead, so Lirien is called in from the bench for it, and the one who carries the Lodestar in the row pleads.
TEST(Tactics, CallsLirienFromTheBenchToPleadWithTovrek) {
    dev::BattleSession battle({.seed = 3});
    ASSERT_TRUE(beginTovreksLastStand(battle));
    Player& lirien = *Players::byNumber(2);
    ASSERT_EQ(Battle::standbyPlayers.at(0).get(), &lirien);
    if (std::ranges::count(lirien.skillsLimit, &Spells::kyun) == 0) lirien.skillsLimit.at(1) = &Spells::kyun;
    const Player& hero = *Battle::currentPlayer;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::makeSureOfThePlea, [](bool* flag) { *flag = false; });
    dev::makeSureOfThePlea = true;
    const auto callsHer = [&] {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.command == "tactics" && order.what.spell() == &Spells::standby1 && order.target == &hero;
    };

    woundTo(*Battle::foe(2), 0.2);
    EXPECT_FALSE(callsHer()) << "the tank still stands strong";
    // Meanwhile he is spared: no blow is aimed at him, nor one that would reach him.
    expectNoBlowAt(*Battle::foe(2));
    woundTo(*Battle::foe(0), 0.2);
    EXPECT_TRUE(callsHer());

    battle.command(Spells::standby1, &hero);
    ASSERT_TRUE(battle.awaitTurn());
    ASSERT_TRUE(std::ranges::count(Battle::players, &lirien));
    lirien.limit = 100;
    EXPECT_EQ(dev::chooseOrder(lirien, false).what.spell(), &Spells::kyun);
    Flags::battleEvent = Flags::NONE;
}

// The plea works only on Tovrek and his tank both battered and standing: the tank, battered first, is spared while he
// is worn down, as he is once he is battered first, but no longer once he has fallen.
TEST(Tactics, SparesTovreksBatteredTankForThePlea) {
    dev::BattleSession battle({.seed = 3});
    ASSERT_TRUE(beginTovreksLastStand(battle));
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::makeSureOfThePlea, [](bool* flag) { *flag = false; });
    dev::makeSureOfThePlea = true;
    woundTo(*Battle::foe(0), 0.2);
    woundTo(*Battle::foe(2), 0.6);
    // The row's guards stand raised, so that each strikes.
    for (Player* hero : Battle::players) hero->buffs[Stats::DEFENCE] = hero->buffs[Stats::MAGIC_DEFENCE] = 200;
    expectNoBlowAt(*Battle::foe(0));

    // Once Tovrek has fallen no plea can come, and the tank, left alone, is felled rather than spared for ever.
    Battle::foe(1)->dead = Battle::foe(2)->dead = true;
    EXPECT_TRUE(std::ranges::any_of(Battle::players, [](Player* striker) {
        return dev::chooseOrder(*striker, false).target == Battle::foe(0).get();
    }));
    Flags::battleEvent = Flags::NONE;
}

// Lirien gives up before a row that is all charmed: Whiskett charms the rest of the row first and herself last, and no
// blow is struck at Lirien meanwhile.
TEST(Tactics, CharmsTheRowBeforeLirien) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 5}, 8);
    Spells::charm.level = std::max(Spells::charm.level, 1);
    ASSERT_TRUE(battle.begin({"NormalLirien"}));
    Player& dravik = *Players::byNumber(1);
    Player& whiskett = *Players::byNumber(5);
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::charmTheRowForLirien, [](bool* flag) { *flag = false; });
    const auto charms = [](const Player& hero, const Player& whom) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.what.spell() && order.what.spell()->getBase() == &Spells::charm && order.target == &whom;
    };

    EXPECT_FALSE(charms(whiskett, dravik));
    dev::charmTheRowForLirien = true;
    EXPECT_TRUE(charms(whiskett, dravik));
    EXPECT_EQ(dev::chooseOrder(dravik, false).what.spell(), &Spells::defend);
    dravik.status[Status::LOVED] = 3;
    EXPECT_TRUE(charms(whiskett, whiskett));
}

// Mireth gives up at the start of her turn once she counts four sorenesses, each ailment and each of 30, 20, 10 and 5 %
// of her health that she is under: once she does, no blow is struck at her, and she is let give up.
TEST(Tactics, LetsMirethGiveUpOnceSheIsSoreEnough) {
    for (const auto& [health, ailment] : {std::pair{0.04, Status::NONE}, std::pair{0.08, Status::POISON}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({1, 5}, 14);
        ASSERT_TRUE(battle.begin({"NormalMireth"}));
        Foe& mireth = *Battle::foe(0);
        woundTo(mireth, health);
        if (ailment != Status::NONE) mireth.status[ailment] = 3;
        const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::wearMirethDown, [](bool* flag) { *flag = false; });
        const auto struck = [&] {
            const dev::Order order = dev::chooseOrder(*Battle::currentPlayer, false);
            return order.command != "tactics" && order.command != "item" && order.target == &mireth;
        };

        EXPECT_TRUE(struck()) << health;
        dev::wearMirethDown = true;
        EXPECT_FALSE(struck()) << health;
    }
}

// A summon lands as hard as it is itself, whatever the force that the hero would lend a blow of his own: Mireth, worn
// down to give up, is struck by no summon, which could fell her first.
TEST(Tactics, CallsNoSummonAtMirethWhileSheIsWornDown) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 5}, 14);
    ASSERT_TRUE(battle.begin({"NormalMireth"}));
    woundTo(*Battle::foe(0), 0.5);
    Summons::PARTY_SUMMONS.at(0) = Summons::find("BoulderCoral");
    Battle::SP = Battle::maxSP = 999;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::wearMirethDown, [](bool* flag) { *flag = false; });
    const auto summoned = [] { return dev::chooseOrder(*Battle::currentPlayer, false).command == "summon"; };
    EXPECT_TRUE(summoned());
    dev::wearMirethDown = true;
    EXPECT_FALSE(summoned());
    Summons::PARTY_SUMMONS.at(0) = nullptr;
}

// One who means to see every limit break spends a full limit on one not used yet where no boss stands, and as he
// would have where one does.
TEST(Tactics, SpendsAFullLimitOnALimitBreakNotUsedYetWhereNoBossStands) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({5, 1, 2}, 30);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"SlimeWater", "SlimeWater"}));
    Player& whiskett = *Players::byNumber(5);
    whiskett.limit = 100;
    SaveData::limitsList.fill(true);
    SaveData::limitsList.at(std::ranges::find(Spells::LIMIT_BREAKS, &Spells::thecreator) -
                            Spells::LIMIT_BREAKS.begin()) = false;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::tryEveryLimitBreak, [](bool* flag) { *flag = false; });
    const auto choice = [&] { return dev::chooseOrder(whiskett, false).what.spell(); };

    EXPECT_NE(choice(), &Spells::thecreator);
    dev::tryEveryLimitBreak = true;
    EXPECT_EQ(choice(), &Spells::thecreator);
    dev::asForABoss = true;
    EXPECT_NE(choice(), &Spells::thecreator);
    dev::asForABoss = false;
    SaveData::limitsList = {};
}

// A cabinet's battle only sends a row that falls back to the map, but it is taken on to be won: the fallen are woken
// with coffee there, as in any battle, and only in Tovrek's first fight, which the story goes on from either way, not.
TEST(Tactics, WakesTheFallenInACabinetsBattle) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 23);
    ASSERT_TRUE(battle.begin({"ArcadeBosh"}));
    Items::coffee.quantity = 5;
    Player& fallen = *Battle::players.at(2);
    fallen.dead = true;
    fallen.realHP = 0;
    const auto wakes = [&] {
        const dev::Order order = dev::chooseOrder(*Battle::currentPlayer, false);
        return order.command == "item" && order.what.item() == &Items::coffee && order.target == &fallen;
    };

    Flags::battleEvent = Flags::BOSH;
    EXPECT_TRUE(wakes());
    Flags::battleEvent = Flags::TOVREK_BATTLE_1;
    EXPECT_FALSE(wakes());
    Flags::battleEvent = Flags::NONE;
    Items::coffee.quantity = 0;
}

// Under the challenge against rare food the menu greys out the espresso, so the fallen are woken with it only while the
// challenge is off, and with nothing while it is on and no coffee is left.
TEST(Tactics, WakesNobodyWithARareFoodThatTheChallengeGreysOut) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 23);
    ASSERT_TRUE(battle.begin({"ArcadeBosh"}));
    Flags::battleEvent = Flags::BOSH;
    dev::spendTheHoard = true;
    Items::coffee.quantity = 0;
    Items::espresso.quantity = 5;
    Player& fallen = *Battle::players.at(2);
    fallen.dead = true;
    fallen.realHP = 0;
    const auto wakesWithEspresso = [&] {
        const dev::Order order = dev::chooseOrder(*Battle::currentPlayer, false);
        return order.command == "item" && order.what.item() == &Items::espresso;
    };

    EXPECT_TRUE(wakesWithEspresso());
    Options::noRareFood = true;
    EXPECT_FALSE(wakesWithEspresso());
    Options::noRareFood = false;
    dev::spendTheHoard = false;
    Flags::battleEvent = Flags::NONE;
    Items::espresso.quantity = 0;
}

// Every element mends the glitch twice over, and the clones that it calls back into every empty place are left be:
// it is struck itself, by a blow of no element.
TEST(Tactics, StrikesTheGlitchWithABlowOfNoElement) {
    dev::FoeBout bout;
    bout.fight({"Glitch2", "Glitch1", "Glitch2"});
    woundTo(bout.foe(0), 0.1);
    const Player& hero = *Battle::players.at(0);
    const dev::Order order = dev::chooseOrder(hero, false);
    ASSERT_EQ(order.target, &bout.foe(1));
    const Ptr<Spell> blow = order.what.spell();
    ASSERT_TRUE(blow);
    const Element element = blow->element == Element::WEAPON ? hero.weapon->element : blow->element;
    EXPECT_TRUE(element == Element::NONE || blow->elementDegree == 0) << blow->key;
}

// A firebird sent berserk takes back no spare life, and a syphoned robot lands two punches in place of seven blows:
// whoever can give the status gives it to each that lacks it.
TEST(Tactics, SendsFirebirdsBerserkAndSyphonsRobots) {
    struct Case {
        std::string_view foe;
        int hero;
        Spell& skill;
    };
    for (const Case& hexed : {Case{"ArcadePhoenix", 5, Spells::berserk}, Case{"ArcadeRobo", 2, Spells::syphon}}) {
        dev::BattleSession battle({.seed = 2});
        battle.setParty({hexed.hero, 1, 3}, 36);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({hexed.foe, hexed.foe, hexed.foe}));
        Player& hero = *Battle::players.at(0);
        ASSERT_TRUE(battle.awaitTurnOf(hero));
        const dev::Order order = dev::chooseOrder(hero, false);
        const Ptr<Spell> skill = order.what.spell();
        ASSERT_TRUE(skill) << hexed.foe;
        EXPECT_EQ(skill->getBase(), &hexed.skill) << hexed.foe;
        EXPECT_TRUE(order.target && !order.target->isPlayer) << hexed.foe;
    }
}

// Every blow of the robots and of the maw lands critical on a hero who is not brave: Dravik makes whoever is not brave
// so, one at a time with his temper, and the whole row at once with his last stand once his limit is full. The temper
// cools between two goes, so it tops up whoever's bravery lapses first before it lapses, and the last stand goes as
// soon as two would be left open after this round.
TEST(Tactics, MakesTheRowBraveAgainstBlowsThatAlwaysLandCritical) {
    for (const std::string_view kind : {"ArcadeMaw", "ArcadeRobo"}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({1, 2, 3}, 36);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({kind}));
        Player& dravik = *Battle::players.at(0);
        ASSERT_TRUE(battle.awaitTurnOf(dravik));
        Player& timid = *Battle::players.at(1);
        for (Player* hero : Battle::players) hero->status[Status::BRAVE] = hero == &timid ? 0 : 3;

        const dev::Order tempered = dev::chooseOrder(dravik, false);
        ASSERT_TRUE(tempered.what.spell()) << kind;
        EXPECT_EQ(tempered.what.spell()->getBase(), &Spells::temper) << kind;
        EXPECT_EQ(tempered.target, &timid) << kind;

        for (Player* hero : Battle::players) hero->status[Status::BRAVE] = 0;
        dravik.limit = 100;
        const dev::Order lastStand = dev::chooseOrder(dravik, false);
        EXPECT_EQ(lastStand.command, "attack") << kind;
        EXPECT_EQ(lastStand.what.spell(), &Spells::ragnarok) << kind;

        for (Player* hero : Battle::players) hero->status[Status::BRAVE] = hero == &dravik ? 4 : 1;
        const dev::Order lapsing = dev::chooseOrder(dravik, false);
        EXPECT_EQ(lapsing.what.spell(), &Spells::ragnarok) << kind;

        dravik.limit = 0;
        Player& lapsingFirst = *Battle::players.at(2);
        for (Player* hero : Battle::players) hero->status[Status::BRAVE] = hero == &lapsingFirst ? 1 : 2;
        const dev::Order toppedUp = dev::chooseOrder(dravik, false);
        ASSERT_TRUE(toppedUp.what.spell()) << kind;
        EXPECT_EQ(toppedUp.what.spell()->getBase(), &Spells::temper) << kind;
        EXPECT_EQ(toppedUp.target, &lapsingFirst) << kind;

        for (Player* hero : Battle::players) hero->status[Status::BRAVE] = 3;
        const Ptr<Spell> brave = dev::chooseOrder(dravik, false).what.spell();
        EXPECT_FALSE(brave && brave->getBase() == &Spells::temper) << kind;
    }
}

// The beheaded knight makes every hero brave as it comes: called up when two of the row would be left open and no last
// stand is ready, and no other summon is called that would cost it a coming; none at all while the gauge is kept.
TEST(Tactics, CallsUpTheBeheadedKnightToMakeTheRowBrave) {
    dev::BattleSession battle({.seed = 3});
    battle.setParty({1, 2, 3}, 36);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"ArcadeMaw"}));
    Player& dravik = *Battle::players.at(0);
    ASSERT_TRUE(battle.awaitTurnOf(dravik));
    Summon* knight = Summons::find("FallenBeheaded");
    Summon* boulder = Summons::find("BoulderCoral");
    Summons::PARTY_SUMMONS.at(0) = boulder;
    Summons::PARTY_SUMMONS.at(1) = knight;
    const auto summoned = [&](int points) {
        Battle::SP = Battle::maxSP = points;
        const dev::Order order = dev::chooseOrder(dravik, false);
        return order.command == "summon" ? order.what.summon().get() : nullptr;
    };

    for (Player* hero : Battle::players) hero->status[Status::BRAVE] = 0;
    EXPECT_EQ(summoned(knight->SP), knight);
    EXPECT_EQ(summoned(knight->SP - 1), nullptr);
    dravik.limit = 100;
    EXPECT_EQ(summoned(knight->SP), nullptr);

    // Against a brave row the boulder is the hardest blow to hand, and the knight none.
    dravik.limit = 0;
    std::ranges::fill(dravik.skillsMain, nullptr);
    for (Player* hero : Battle::players) hero->status[Status::BRAVE] = 5;
    EXPECT_EQ(summoned(knight->SP + boulder->SP - 1), nullptr);
    EXPECT_EQ(summoned(knight->SP + boulder->SP), boulder);

    // While the party keeps the gauge for a battle to come, neither is called, the knight for an open row nor the
    // boulder for its blow.
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::keepTheSummonGauge, [](bool* flag) { *flag = false; });
    dev::keepTheSummonGauge = true;
    EXPECT_EQ(summoned(knight->SP + boulder->SP), nullptr);
    for (Player* hero : Battle::players) hero->status[Status::BRAVE] = 0;
    EXPECT_EQ(summoned(knight->SP), nullptr);
    dev::keepTheSummonGauge = false;
    EXPECT_EQ(summoned(knight->SP), knight);
    Summons::PARTY_SUMMONS.at(0) = Summons::PARTY_SUMMONS.at(1) = nullptr;
}

// A blow that may leave a foe chilled cools it out of its rage, landed or not, as ice and water do, and a berserk
// firebird cooled takes its spare life back: none is struck at one, though the chill comes of the weapon alone.
TEST(Tactics, StrikesNoBerserkFirebirdWithAWeaponThatChills) {
    dev::BattleSession battle({.seed = 2});
    battle.setParty({1, 2, 5}, 36);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"ArcadePhoenix", "ArcadePhoenix", "ArcadePhoenix"}));
    Flags::battleEvent = Flags::PHOENIX;
    Player& dravik = *Battle::players.at(0);
    ASSERT_TRUE(battle.awaitTurnOf(dravik));
    dravik.weapon = &Equips::ultrapro9000;
    dravik.flair1 = dravik.flair2 = dravik.flair3 = nullptr;
    ASSERT_EQ(dravik.weapon->statusEffect, Status::CHILL);
    ASSERT_NE(dravik.weapon->element, Element::ICE);
    for (Player* hero : Battle::players) hero->buffs[Stats::DEFENCE] = hero->buffs[Stats::MAGIC_DEFENCE] = 150;
    for (Foe* firebird : Battle::foes) firebird->status[Status::BERSERK] = 5;

    const dev::Order order = dev::chooseOrder(dravik, false);
    const Ptr<Spell> blow = order.what.spell();
    ASSERT_TRUE(blow);
    EXPECT_NE(blow->statusEffect, Status::WEAPON) << blow->key;
    EXPECT_NE(blow->element, Element::ICE) << blow->key;
    EXPECT_NE(blow->element, Element::WATER) << blow->key;
    Flags::battleEvent = Flags::NONE;
}

// Two totem poles mend each other, and one shed of a segment casts more: while both stand, only the more hurt is
// struck, by blows that reach it alone, and the other is left whole. Under 30 % a pole answers every blow that leaves
// it standing by mending, so a blow that takes less than that is not struck.
TEST(Tactics, FellsOneTotemPoleWhileTheOtherStandsWhole) {
    dev::FoeBout bout;
    Flags::battleEvent = Flags::TOTOM;
    bout.fight({"ArcadeTotom", "ArcadeTotom"});
    Player& hero = *Battle::players.at(0);
    // A shower of stars, which would reach both.
    Spells::starshower.level = 3;
    hero.skillsMain.at(0) = &Spells::starshower;
    EXPECT_EQ(dev::chooseOrder(hero, false).target, &bout.foe(0));

    woundTo(bout.foe(1), 0.6);
    EXPECT_EQ(dev::chooseOrder(hero, false).target, &bout.foe(1));

    // Each star takes less from the pole than its answer mends.
    woundTo(bout.foe(1), 0.25);
    const dev::Order answered = dev::chooseOrder(hero, false);
    EXPECT_NE(answered.what.spell(), &Spells::starshower);
    Flags::battleEvent = Flags::NONE;
}

// A pumpkin that a blow lands on turns angry, twenty times as strong, until it is mended, and water, which it drinks,
// mends it: an angry one is calmed before anything else is done, and a calm one is struck, by a blow that reaches it
// alone, only while someone still to act this round could calm it after.
TEST(Tactics, CalmsAnAngryPumpkinAndLeavesACalmOneBeWithNobodyToCalmIt) {
    dev::BattleSession battle({.seed = 5});
    battle.setParty({1, 2, 3}, 25);
    dev::BattleSession::learnEverything();
    ASSERT_TRUE(battle.begin({"ArcadePumpkus", "ArcadePumpkus", "ArcadePumpkus"}));
    Player& dravik = *Battle::players.at(0);
    ASSERT_TRUE(battle.awaitTurnOf(dravik));
    const auto strikesAPumpkin = [](const dev::Order& order) {
        return order.target && !order.target->isPlayer && order.command != "tactics";
    };

    for (Player* ally : Battle::players) ally->turnTaken = ally != &dravik;
    EXPECT_FALSE(strikesAPumpkin(dev::chooseOrder(dravik, false))) << "nobody is left to calm it";
    Battle::players.at(1)->turnTaken = false;
    Battle::players.at(1)->skillsMain = dravik.skillsMain;
    const dev::Order blow = dev::chooseOrder(dravik, false);
    EXPECT_TRUE(strikesAPumpkin(blow) && blow.what.target() == TargetKind::ONE_ENEMY) << "the next one calms it";

    Foe& angry = *Battle::foes.at(1);
    angry.lastAmount = 100;
    angry.onHit();
    const dev::Order calming = dev::chooseOrder(dravik, false);
    ASSERT_EQ(calming.target, &angry);
    const Ptr<Spell> drunk = calming.what.spell();
    ASSERT_TRUE(drunk);
    EXPECT_LT(angry.getResistance(drunk->element == Element::WEAPON ? dravik.weapon->element : drunk->element), 0);
}

// The giga tank fills only the escort slots that stand empty: a harpoon turret is left be however low it stands, and
// the bomb nearest to going off is broken first.
TEST(Tactics, LeavesTheGigaTanksTurretsBeAndBreaksTheBombNearestToGoingOff) {
    dev::FoeBout bout;
    bout.fight({"BossTankGiga", "BombShockwave", "TurretHarpoon2", "BombShockwave"});
    woundTo(bout.foe(2), 0.05);
    for (const auto& [first, second, nearest] : {std::tuple{3, 1, 3}, std::tuple{1, 3, 1}}) {
        bout.foe(1).graphic->countdown = first;
        bout.foe(3).graphic->countdown = second;
        EXPECT_EQ(dev::chooseOrder(*Battle::players.at(0), false).target, &bout.foe(nearest));
    }
}

// Two of the giga tank's bombs going off together fell most of the row: while one will go off at its next turn, the
// hero who would raise the row's guard or sap the tank breaks it instead, and once none is that near he sees to them.
TEST(Tactics, BreaksTheGigaTanksBombAboutToGoOffBeforeGuardingOrSapping) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::sapTheBoss, [](bool* flag) { *flag = false; });
    struct Case {
        int hero;
        Spell* aid;
        bool guardsRaised;
    };
    for (const Case& test : {Case{1, &Spells::protect, false}, Case{5, &Spells::darkslash2, true}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({test.hero, 2, 4}, 35);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({"BossTankGiga", "BombShockwave", "TurretHarpoon2", "BombShockwave"}));
        Player& hero = **std::ranges::find(Battle::players, test.hero, &Player::playerNo);
        if (std::ranges::count(hero.skillsMain, test.aid) == 0) hero.skillsMain.at(0) = test.aid;
        for (Player* ally : Battle::players) {
            ally->realHP = ally->maxHP;
            for (const Stats guard : {Stats::DEFENCE, Stats::MAGIC_DEFENCE})
                ally->buffs[guard] = test.guardsRaised ? 150 : 100;
        }
        dev::sapTheBoss = true;
        const auto order = [&](int countdown) {
            for (const int slot : {1, 3}) Battle::foes.at(slot)->graphic->countdown = countdown;
            return dev::chooseOrder(hero, false);
        };
        const dev::Order early = order(3);
        EXPECT_EQ(early.what.spell(), Spell::getUpgrades(test.aid)) << hero.name;
        // A blow at a bomb, or at the whole side.
        const dev::Order late = order(1);
        EXPECT_NE(late.what.spell(), Spell::getUpgrades(test.aid)) << hero.name;
        EXPECT_TRUE(late.target ? late.target == Battle::foes.at(1) || late.target == Battle::foes.at(3)
                                : late.what.target() == TargetKind::ALL_ENEMY)
            << hero.name;
    }
}

// The stone double's meal raises its guard by half: one who strips the whole side's guard takes it below where it
// stood, with a spell that reaches them all, and leaves be a guard already lowered. A lowering of half comes to nothing
// against the stone double's resistance of 1.8, and so is never cast at it, where the demon's double, which resists
// it by 1.4, still has its raised guard taken down.
TEST(Tactics, StripsADoublesRaisedGuardWithASpellThatReachesTheWholeSide) {
    struct Case {
        std::string_view double_;
        bool takesIt;
    };
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::sapTheBoss, [](bool* flag) {
        *flag = false;
        dev::stripTheWholeSide = dev::reckonTheResistanceToLowering = false;
    });
    dev::reckonTheResistanceToLowering = true;
    for (const Case& test : {Case{"EvilMireth", true}, Case{"EvilDravik", false}}) {
        const DoubleFight fight(test.double_, {3, 1, 2});
        ASSERT_TRUE(fight.begun());
        Player& tovrek = DoubleFight::hero(3);
        // Nothing else of his would sap the double first.
        std::ranges::fill(tovrek.skillsMain, &Spells::debilitate);
        Foe& double_ = DoubleFight::theDouble();
        const auto stripped = [&] {
            const dev::Order order = dev::chooseOrder(tovrek, false);
            return order.what.spell() == &Spells::debilitate && order.target == nullptr;
        };
        dev::sapTheBoss = true;
        dev::stripTheWholeSide = false;
        double_.buffs[Stats::DEFENCE] = 150;
        EXPECT_FALSE(stripped()) << test.double_;
        dev::stripTheWholeSide = true;
        EXPECT_EQ(stripped(), test.takesIt) << test.double_;
        double_.buffs[Stats::DEFENCE] = 50;
        EXPECT_FALSE(stripped()) << test.double_;
    }
}

// Against the stone double, Dravik tempers the ally whose hardest blow is of his strength, himself here, and never
// Lirien, whose blows are all spells; once his strength stands raised by half, the turn goes elsewhere.
TEST(Tactics, TempersTheStrikerWhoseBlowsAreOfHisStrength) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::temperTheStrikers, [](bool* flag) { *flag = false; });
    const DoubleFight fight("EvilDravik", {2, 1});
    ASSERT_TRUE(fight.begun());
    Player& dravik = DoubleFight::hero(1);
    if (std::ranges::count(dravik.skillsMain, &Spells::temper) == 0) dravik.skillsMain.at(0) = &Spells::temper;
    DoubleFight::guardTheRow();
    const auto tempered = [&]() -> const Target* {
        const dev::Order order = dev::chooseOrder(dravik, false);
        return order.what.spell() == &Spells::temper ? order.target : nullptr;
    };
    EXPECT_EQ(tempered(), nullptr);
    dev::temperTheStrikers = true;
    EXPECT_EQ(tempered(), &dravik);
    dravik.buffs[Stats::ATTACK] = 170;
    EXPECT_EQ(tempered(), nullptr);
}

// A top critical needs all four of a brave and lucky striker and an unlucky and staggered boss. Against the desert's
// cyclops the row of the last battle, Whiskett, Dravik and Lirien, gives the cyclops its bad luck and Dravik his
// bravery and luck, each from whoever can; nobody in it can stagger for certain, so Mireth is called in from the bench
// for it in Whiskett's place, and with all four in place Dravik strikes with his sharpest skill. Once a top critical
// has been struck, none of it.
TEST(Tactics, SetsUpATopCriticalAndCallsInFromTheBenchWhatTheRowLacks) {
    const TopCriticalFight fight({5, 1, 2, 4, 3});
    ASSERT_TRUE(fight.begun());
    Player& whiskett = DoubleFight::hero(5);
    Player& dravik = DoubleFight::hero(1);
    Player& lirien = DoubleFight::hero(2);
    Player& mireth = *Players::byNumber(4);
    ASSERT_EQ(Battle::standbyPlayers.at(0).get(), &mireth);
    std::ranges::fill(whiskett.skillsMain, &Spells::darkslash);
    whiskett.skillsMain.at(0) = &Spells::waterslash;
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    dravik.skillsMain.at(0) = &Spells::temper;
    std::ranges::fill(lirien.skillsMain, &Spells::starshower);
    lirien.skillsMain.at(0) = &Spells::starpower;
    std::ranges::fill(mireth.skillsMain, &Spells::arrowrain);
    mireth.skillsMain.at(0) = &Spells::lumber;
    Foe& cyclops = DoubleFight::theDouble();
    const auto gives = [](const Player& hero, Spell& skill, const Target& to) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return Spell::getUpgrades(order.what.spell())->getBase() == skill.getBase() && order.target == &to;
    };
    const auto callsMireth = [&] {
        const dev::Order order = dev::chooseOrder(whiskett, false);
        return order.command == "tactics" && order.what.spell() == &Spells::standby1 && order.target == &whiskett;
    };

    EXPECT_FALSE(gives(dravik, Spells::temper, dravik));
    dev::seekTheTopCritical = true;
    // The bad luck first, which may take a few tries; the rest last only a few rounds.
    EXPECT_TRUE(gives(whiskett, Spells::waterslash, cyclops));
    EXPECT_FALSE(gives(dravik, Spells::temper, dravik));
    cyclops.status[Status::BAD_LUCK] = 3;
    EXPECT_TRUE(gives(dravik, Spells::temper, dravik));
    dravik.status[Status::BRAVE] = 3;
    EXPECT_TRUE(gives(lirien, Spells::starpower, dravik));
    dravik.status[Status::GOOD_LUCK] = 3;
    EXPECT_TRUE(callsMireth());
    cyclops.status[Status::STAGGER] = 1;
    EXPECT_TRUE(gives(dravik, Spells::cataclysmiccut, cyclops));

    Medals::criticalCondition.unlocked = true;
    dravik.status[Status::BRAVE] = 0;
    EXPECT_FALSE(gives(dravik, Spells::temper, dravik));
}

// Bad luck from a blow of water never reaches a foe that shrugs water off, as the gigalith mostly does, and then
// nothing of the top critical is set up; but the doll of Whiskett, called up, makes it unlucky with no element at all,
// while the summon points last, and the rest follows on it. With the doll on the page Whiskett has no piece that only
// he can give, so he makes way at once for Mireth, who can stagger, where he stands just before the striker.
TEST(Tactics, CallsUpTheDollForTheBadLuckThatWaterCannotLay) {
    Summon* doll = Summons::find("DollWhiskett");
    ASSERT_NE(doll, nullptr);
    ASSERT_EQ(doll->statusEffect, Status::BAD_LUCK);
    // Mireth or Whiskett first, then Dravik and Lirien, and the other on the bench.
    for (const int first : {4, 5}) {
        Summons::PARTY_SUMMONS.fill(nullptr);
        const TopCriticalFight fight({first, 1, 2, first == 4 ? 5 : 4, 3});
        ASSERT_TRUE(fight.begun());
        Player& whiskett = *Players::byNumber(5);
        Player& mireth = *Players::byNumber(4);
        Player& dravik = DoubleFight::hero(1);
        std::ranges::fill(whiskett.skillsMain, &Spells::darkslash);
        whiskett.skillsMain.at(0) = &Spells::waterslash;
        std::ranges::fill(mireth.skillsMain, &Spells::arrowrain);
        mireth.skillsMain.at(0) = &Spells::lumber;
        std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
        dravik.skillsMain.at(0) = &Spells::temper;
        std::ranges::fill(DoubleFight::hero(2).skillsMain, &Spells::starpower);
        Foe& cyclops = DoubleFight::theDouble();
        cyclops.elementalResistance[Element::WATER] = 0;
        dev::seekTheTopCritical = true;
        Battle::SP = doll->SP;
        const Player& leader = *Battle::players.front();
        const auto callsTheDoll = [&] { return dev::chooseOrder(leader, false).what.summon().get() == doll; };
        const auto makesWay = [&] {
            const dev::Order order = dev::chooseOrder(leader, false);
            return order.command == "tactics" && order.what.spell() == &Spells::standby1 && order.target == &leader;
        };
        const auto tempers = [&] {
            const dev::Order order = dev::chooseOrder(dravik, false);
            return order.what.spell() && order.what.spell()->getBase() == &Spells::temper && order.target == &dravik;
        };

        EXPECT_FALSE(callsTheDoll()) << first;
        EXPECT_FALSE(makesWay()) << first;
        EXPECT_FALSE(tempers()) << first;
        Summons::PARTY_SUMMONS.at(0) = doll;
        if (first == 5) {
            EXPECT_TRUE(makesWay());
            continue;
        }
        EXPECT_TRUE(callsTheDoll());
        Battle::SP = doll->SP - 1;
        EXPECT_FALSE(callsTheDoll());
        cyclops.status[Status::BAD_LUCK] = 3;
        EXPECT_TRUE(tempers());
    }
}

// The striker cannot lay his own stagger: with Mireth striking from the back of the row, Lirien, who stands just
// before her and holds the row's only good luck, calls in Tovrek from the bench for the stagger once the rest is in
// place, though Mireth could lay it herself.
TEST(Tactics, CallsInAStaggererWhereOnlyTheStrikerCouldStagger) {
    const TopCriticalFight fight({1, 2, 4, 3, 5});
    ASSERT_TRUE(fight.begun());
    Player& dravik = DoubleFight::hero(1);
    Player& lirien = DoubleFight::hero(2);
    Player& mireth = DoubleFight::hero(4);
    Player& tovrek = *Players::byNumber(3);
    ASSERT_EQ(Battle::standbyPlayers.at(0).get(), &tovrek);
    std::ranges::fill(dravik.skillsMain, &Spells::temper);
    std::ranges::fill(lirien.skillsMain, &Spells::starpower);
    std::ranges::fill(mireth.skillsMain, &Spells::piercingshot);
    mireth.skillsMain.at(0) = &Spells::lumber;
    std::ranges::fill(tovrek.skillsMain, &Spells::lumber);
    std::ranges::fill(Players::byNumber(5)->skillsMain, &Spells::waterslash);
    Foe& cyclops = DoubleFight::theDouble();
    cyclops.status[Status::BAD_LUCK] = 3;
    mireth.status[Status::BRAVE] = mireth.status[Status::GOOD_LUCK] = 3;
    dev::seekTheTopCritical = true;
    const dev::Order order = dev::chooseOrder(lirien, false);
    EXPECT_EQ(order.command, "tactics");
    EXPECT_EQ(order.what.spell(), &Spells::standby1);
    EXPECT_EQ(order.target, &lirien);
}

// While the top critical is set up, its sharp skill and its sure stagger cool for a few turns once used: Dravik, the
// striker, keeps his sharpest skill while the cyclops still lacks a piece, and Mireth, who acts just before him, keeps
// her lumber trap while his skill cools, though each would strike with it otherwise; once all four are in place she
// only stands guard.
TEST(Tactics, KeepsTheSharpSkillAndTheStaggerForTheTopCritical) {
    const TopCriticalFight fight({4, 1, 2, 5, 3});
    ASSERT_TRUE(fight.begun());
    Player& mireth = DoubleFight::hero(4);
    Player& dravik = DoubleFight::hero(1);
    Player& whiskett = *Players::byNumber(5);
    ASSERT_EQ(Battle::standbyPlayers.at(0).get(), &whiskett);
    std::ranges::fill(whiskett.skillsMain, &Spells::waterslash);
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    std::ranges::fill(mireth.skillsMain, &Spells::lumber);
    Foe& cyclops = DoubleFight::theDouble();
    cyclops.status[Status::BAD_LUCK] = 3;
    dravik.status[Status::BRAVE] = 3;
    const auto uses = [](const Player& hero, Spell& skill) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.what.spell() && Spell::getUpgrades(order.what.spell())->getBase() == skill.getBase();
    };

    EXPECT_TRUE(uses(dravik, Spells::cataclysmiccut));
    dev::seekTheTopCritical = true;
    EXPECT_FALSE(uses(dravik, Spells::cataclysmiccut));
    Spell::getUpgrades(&Spells::cataclysmiccut)->cooldown = 3;
    dev::seekTheTopCritical = false;
    EXPECT_TRUE(uses(mireth, Spells::lumber));
    dev::seekTheTopCritical = true;
    EXPECT_FALSE(uses(mireth, Spells::lumber));
    // With all four in place, she strikes nothing, for any critical of hers would spend his stagger.
    Spell::getUpgrades(&Spells::cataclysmiccut)->cooldown = 0;
    dravik.status[Status::GOOD_LUCK] = 3;
    cyclops.status[Status::STAGGER] = 1;
    EXPECT_EQ(dev::chooseOrder(mireth, false).what.spell(), &Spells::defend);
}

// Against the stone double, Tovrek's poison gas, which poisons it for certain, goes before his harder beam while the
// stacks that it gives still fit under the most the double can hold; Dravik's bramble blades, which poison it only
// now and then, do not go before his harder water blades.
TEST(Tactics, KeepsAGreatFoePoisonedWithABlowThatPoisonsItForCertain) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::keepTheGreatFoePoisoned,
                                                         [](bool* flag) { *flag = false; });
    const DoubleFight fight("EvilDravik", {3, 1});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    Player& tovrek = DoubleFight::hero(3);
    Player& dravik = DoubleFight::hero(1);
    std::ranges::fill(tovrek.skillsMain, &Spells::hyperbeam);
    tovrek.skillsMain.at(0) = &Spells::poisongas;
    std::ranges::fill(dravik.skillsMain, &Spells::surgingskewer);
    dravik.skillsMain.at(0) = &Spells::shreddingshrub;
    Foe& double_ = DoubleFight::theDouble();
    const auto uses = [](const Player& hero, const Spell& skill) {
        return dev::chooseOrder(hero, false).what.spell() == &skill;
    };
    EXPECT_FALSE(uses(tovrek, Spells::poisongas));
    dev::keepTheGreatFoePoisoned = true;
    EXPECT_TRUE(uses(tovrek, Spells::poisongas));
    EXPECT_FALSE(uses(dravik, Spells::shreddingshrub));
    double_.status[Status::POISON] = 6;
    EXPECT_FALSE(uses(tovrek, Spells::poisongas));
}

// Whiskett's star blast dispels the stone double for certain, and comes round again only after eleven turns: waiting
// for the meal, he casts it once the meal has raised the double's guards and evasion by half, and not for the one
// guard that its shield raises, which he would take back were he not waiting.
TEST(Tactics, DispelsWhatAGreatFoesMealGaveIt) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::dispelTheRaised, [](bool* flag) {
        *flag = false;
        dev::waitForTheMeal = false;
    });
    const DoubleFight fight("EvilDravik", {5, 1});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    DoubleFight::giveSecondLives();
    Player& whiskett = DoubleFight::hero(5);
    if (std::ranges::count(whiskett.skillsMain, &Spells::starblast) == 0)
        whiskett.skillsMain.at(0) = &Spells::starblast;
    Foe& double_ = DoubleFight::theDouble();
    const auto dispels = [&] {
        const dev::Order order = dev::chooseOrder(whiskett, false);
        return order.what.spell() == &Spells::starblast && order.target == nullptr;
    };
    dev::dispelTheRaised = true;
    double_.buffs[Stats::DEFENCE] = 140;
    EXPECT_TRUE(dispels());
    dev::waitForTheMeal = true;
    EXPECT_FALSE(dispels());
    for (const Stats stat : {Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::EVADE}) double_.buffs[stat] = 150;
    EXPECT_TRUE(dispels());
    dev::dispelTheRaised = false;
    EXPECT_FALSE(dispels());
}

// Nor is the star blast spent as a mere blow while the stone double's meal is still to come: it would not have come
// round again by then.
TEST(Tactics, KeepsTheStarBlastForTheStoneDoublesMeal) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::waitForTheMeal, [](bool* flag) { *flag = false; });
    const DoubleFight fight("EvilDravik", {5, 1});
    ASSERT_TRUE(fight.begun());
    DoubleFight::guardTheRow();
    DoubleFight::giveSecondLives();
    Player& whiskett = DoubleFight::hero(5);
    std::ranges::fill(whiskett.skillsMain, &Spells::starblast);
    whiskett.skillsMain.at(0) = &Spells::swiftslash;
    Foe& double_ = DoubleFight::theDouble();
    const auto blasts = [&] { return dev::chooseOrder(whiskett, false).what.spell() == &Spells::starblast; };
    ASSERT_TRUE(blasts());
    dev::waitForTheMeal = true;
    EXPECT_FALSE(blasts());
    family::doubles::memory(double_).mealToCome = false;
    EXPECT_TRUE(blasts());
}

// The witch's double stands too firm for any lowering of her guard against blows, but a curse wears it down round by
// round: while she is not cursed, Whiskett's dark slash, which may curse her, goes before his harder wind slash, and
// once she is, the wind slash again.
TEST(Tactics, CursesTheWitchsDoubleBeforeStrikingHarder) {
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::curseTheDouble, [](bool* flag) { *flag = false; });
    const DoubleFight fight("EvilLirien", {5, 1, 3});
    ASSERT_TRUE(fight.begun());
    Player& whiskett = DoubleFight::hero(5);
    std::ranges::fill(whiskett.skillsMain, nullptr);
    whiskett.skillsMain.at(0) = &Spells::windslash2;
    whiskett.skillsMain.at(1) = &Spells::darkslash2;
    Foe& witch = **std::ranges::find_if(Battle::foes, [](const Foe* foe) { return foe->is("EvilLirien"); });
    const auto chosen = [&] { return dev::chooseOrder(whiskett, false).what.spell(); };
    EXPECT_EQ(chosen(), &Spells::windslash2);
    dev::curseTheDouble = true;
    EXPECT_EQ(chosen(), &Spells::darkslash2);
    witch.status[Status::CURSE] = 3;
    EXPECT_EQ(chosen(), &Spells::windslash2);
}

// A fight with the mouse slime, for the rules at a foe of endless health; the road's switches for it, the battle's
// event that makes the health endless, and what the rules look at, are put back after.
class TirelessSlimeFight : public DoubleFight {
public:
    explicit TirelessSlimeFight(const std::vector<int>& heroes) : DoubleFight("SlimeMouse", heroes) {}
    TirelessSlimeFight(const TirelessSlimeFight&) = delete;
    TirelessSlimeFight& operator=(const TirelessSlimeFight&) = delete;
    ~TirelessSlimeFight() {
        dev::strikeTheTireless = dev::openTheTireless = false;
        Flags::battleEvent = Flags::NONE;
        Medals::damage4.unlocked = false;
        Summons::PARTY_SUMMONS.fill(nullptr);
    }
};

// A foe of endless health falls to nothing, so its hardest blow is set up in full: the mark kept cursed until its
// guard is worn down as far as it goes, then made heavy for Dravik's earth and Dravik made brave and lucky, and only
// then the blow, which he holds till then; the rest of the row, with nothing to give, holds its blows, which could
// spend the heaviness, and would fell the foes after all. Where foes can be felled, none of it.
TEST(Tactics, SetsUpTheHardestBlowAtAFoeOfEndlessHealth) {
    const TirelessSlimeFight fight({1, 2, 5});
    ASSERT_TRUE(fight.begun());
    Player& dravik = DoubleFight::hero(1);
    Player& lirien = DoubleFight::hero(2);
    Player& whiskett = DoubleFight::hero(5);
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    dravik.skillsMain.at(0) = &Spells::temper;
    std::ranges::fill(lirien.skillsMain, &Spells::cleanse);
    lirien.skillsMain.at(0) = &Spells::pulse;
    lirien.skillsMain.at(1) = &Spells::starpower;
    std::ranges::fill(whiskett.skillsMain, &Spells::windslash2);
    whiskett.skillsMain.at(0) = &Spells::darkslash2;
    Foe& slime = *Battle::foes.front();
    const auto gives = [](const Player& hero, Spell& skill, const Target* to) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.what.spell() &&
               Spell::getUpgrades(order.what.spell())->getBase() == Spell::getUpgrades(&skill)->getBase() &&
               order.target == to;
    };

    Flags::battleEvent = Flags::INFINITE_HP;
    EXPECT_FALSE(gives(dravik, Spells::defend, nullptr));
    dev::strikeTheTireless = true;
    EXPECT_TRUE(gives(whiskett, Spells::darkslash2, &slime));
    EXPECT_TRUE(gives(dravik, Spells::defend, nullptr));
    slime.status[Status::CURSE] = 3;
    slime.buffs[Stats::DEFENCE] = 60;
    EXPECT_TRUE(gives(dravik, Spells::defend, nullptr));
    EXPECT_FALSE(gives(lirien, Spells::pulse, &slime));
    slime.buffs[Stats::DEFENCE] = 20;
    EXPECT_TRUE(gives(lirien, Spells::pulse, &slime));
    EXPECT_TRUE(gives(whiskett, Spells::defend, nullptr));
    slime.status[Status::HEAVY] = 2;
    EXPECT_TRUE(gives(dravik, Spells::temper, &dravik));
    // A bravery that raised nothing, as a gloop's, is not the temper's: the strength for his blow is raised too.
    dravik.status[Status::BRAVE] = 3;
    dravik.buffs[Stats::ATTACK] = 100;
    EXPECT_TRUE(gives(dravik, Spells::temper, &dravik));
    dravik.buffs[Stats::ATTACK] = 170;
    EXPECT_TRUE(gives(lirien, Spells::starpower, &dravik));
    EXPECT_TRUE(gives(dravik, Spells::defend, nullptr));
    dravik.status[Status::GOOD_LUCK] = 3;
    EXPECT_TRUE(gives(dravik, Spells::cataclysmiccut, &slime));
    // A curse that has run out is laid again before anything else, for the guard comes back without it.
    slime.status[Status::CURSE] = 0;
    EXPECT_TRUE(gives(whiskett, Spells::darkslash2, &slime));

    Flags::battleEvent = Flags::NONE;
    slime.status[Status::CURSE] = 3;
    EXPECT_FALSE(gives(whiskett, Spells::defend, nullptr));
}

// Of the row at a foe of endless health, the one whose blow would land hardest strikes it, and a blow of strength lands
// with the strength that the temper raises: Dravik, tempered, strikes rather than Lirien with her spell, though her
// spell would land harder than his cut untempered.
TEST(Tactics, CountsTheTempersRaiseInChoosingWhoStrikesTheTireless) {
    const TirelessSlimeFight fight({1, 2, 5});
    ASSERT_TRUE(fight.begun());
    Player& dravik = DoubleFight::hero(1);
    Player& lirien = DoubleFight::hero(2);
    Player& whiskett = DoubleFight::hero(5);
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    std::ranges::fill(lirien.skillsMain, &Spells::judgement);
    std::ranges::fill(whiskett.skillsMain, &Spells::darkslash2);
    Foe& slime = *Battle::foes.front();
    slime.status[Status::CURSE] = 3;
    slime.buffs[Stats::DEFENCE] = slime.buffs[Stats::MAGIC_DEFENCE] = 20;
    for (Player* ally : Battle::players) ally->status[Status::GOOD_LUCK] = 3;
    Flags::battleEvent = Flags::INFINITE_HP;
    dev::strikeTheTireless = true;
    const auto strikes = [](const Player& hero, Spell& skill) {
        Spell* chosen = dev::chooseOrder(hero, false).what.spell();
        return chosen && chosen->getBase() == skill.getBase();
    };

    // With nobody to temper him, Lirien's spell is raised until it would land harder than his cut.
    ASSERT_TRUE(strikes(dravik, Spells::cataclysmiccut));
    for (int raise = 0; raise < 100 && !strikes(lirien, Spells::judgement); raise += 5)
        lirien.buffs[Stats::MAGIC_ATTACK] = 100 + raise;
    ASSERT_TRUE(strikes(lirien, Spells::judgement));
    // With his temper to hand, it is he who is made ready and strikes.
    dravik.skillsMain.at(0) = &Spells::temper;
    EXPECT_TRUE(strikes(dravik, Spells::temper));
    EXPECT_EQ(dev::chooseOrder(dravik, false).target, &dravik);
    dravik.status[Status::BRAVE] = 3;
    dravik.buffs[Stats::ATTACK] = 170;
    EXPECT_TRUE(strikes(dravik, Spells::cataclysmiccut));
}

// Once the blow of a million has landed at a foe of endless health, the top critical is set up there, though the foe is
// a small one: the first that stands is the mark, and Whiskett lays its bad luck; until then none of it is laid.
TEST(Tactics, SetsUpTheTopCriticalAtAFoeOfEndlessHealthOnceTheBlowOfAMillionHasLanded) {
    const TopCriticalSought sought;
    const TirelessSlimeFight fight({5, 1, 2, 4, 3});
    ASSERT_TRUE(fight.begun());
    Player& whiskett = DoubleFight::hero(5);
    Player& dravik = DoubleFight::hero(1);
    std::ranges::fill(whiskett.skillsMain, &Spells::darkslash2);
    whiskett.skillsMain.at(0) = &Spells::waterslash;
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    dravik.skillsMain.at(0) = &Spells::temper;
    Foe& slime = *Battle::foes.front();
    const auto chosen = [&] { return Spell::getUpgrades(dev::chooseOrder(whiskett, false).what.spell())->getBase(); };

    Flags::battleEvent = Flags::INFINITE_HP;
    Medals::damage4.unlocked = false;
    dev::strikeTheTireless = dev::seekTheTopCritical = true;
    slime.status[Status::CURSE] = 3;
    slime.buffs[Stats::DEFENCE] = 60;
    EXPECT_NE(chosen(), Spell::getUpgrades(&Spells::waterslash)->getBase());
    Medals::damage4.unlocked = true;
    EXPECT_EQ(chosen(), Spell::getUpgrades(&Spells::waterslash)->getBase());
    EXPECT_EQ(dev::chooseOrder(whiskett, false).target, &slime);
}

// Once the blow of a million has landed at a foe of endless health, the blow of ten million is set up there: with every
// lasting piece in place for two rounds more, the gloop of crystal is called up twice in a round, the first only by one
// with somebody after him, and only with the points at hand for both and the freeze; in the blow's round the first of
// the row makes way for Tovrek, whose air strike staggers twice over, the next freezes the mark with the wolf dog, and
// Dravik strikes only at a mark open, staggered and frozen at once.
TEST(Tactics, OpensStaggersAndFreezesAFoeOfEndlessHealthForTheBlowOfTenMillion) {
    const TirelessSlimeFight fight({2, 5, 1, 3, 4});
    ASSERT_TRUE(fight.begun());
    Player& lirien = DoubleFight::hero(2);
    Player& whiskett = DoubleFight::hero(5);
    Player& dravik = DoubleFight::hero(1);
    ASSERT_EQ(Battle::players.back(), &dravik);
    std::ranges::fill(dravik.skillsMain, &Spells::cataclysmiccut);
    dravik.skillsMain.at(0) = &Spells::temper;
    std::ranges::fill(lirien.skillsMain, &Spells::cleanse);
    lirien.skillsMain.at(0) = &Spells::pulse;
    lirien.skillsMain.at(1) = &Spells::starpower;
    std::ranges::fill(whiskett.skillsMain, &Spells::darkslash2);
    whiskett.skillsMain.at(0) = &Spells::waterslash2;
    for (Player* benched : Battle::standbyPlayers) {
        if (benched && benched->playerNo == 3) std::ranges::fill(benched->skillsMain, &Spells::airstrike3);
    }
    Summon* const gloop = Summons::find("GloopCrystal");
    Summon* const wolf = Summons::find("DogWolf");
    ASSERT_TRUE(gloop && wolf);
    Summons::PARTY_SUMMONS.fill(nullptr);
    Summons::PARTY_SUMMONS.at(0) = gloop;
    Summons::PARTY_SUMMONS.at(1) = wolf;
    Battle::SP = Battle::maxSP = 999;
    Foe& slime = *Battle::foes.front();
    slime.status[Status::CURSE] = slime.status[Status::BAD_LUCK] = 4;
    slime.status[Status::HEAVY] = 2;
    slime.buffs[Stats::DEFENCE] = 20;
    dravik.status[Status::BRAVE] = dravik.status[Status::GOOD_LUCK] = 3;
    dravik.buffs[Stats::ATTACK] = 170;
    const auto summons = [](const Player& hero) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.command == "summon" ? order.what.summon().get() : nullptr;
    };
    const auto uses = [](const Player& hero) {
        const dev::Order order = dev::chooseOrder(hero, false);
        return order.what.spell() ? Spell::getUpgrades(order.what.spell())->getBase() : nullptr;
    };
    Spell* const cut = Spell::getUpgrades(&Spells::cataclysmiccut)->getBase();

    Flags::battleEvent = Flags::INFINITE_HP;
    dev::strikeTheTireless = dev::openTheTireless = true;
    // Before the blow of a million, the blow itself.
    EXPECT_EQ(uses(dravik), cut);
    Medals::damage4.unlocked = true;
    EXPECT_NE(uses(dravik), cut);
    EXPECT_EQ(summons(whiskett), gloop);
    Battle::SP = 2 * gloop->SP + wolf->SP - 1;
    EXPECT_NE(summons(whiskett), gloop);
    Battle::SP = 999;
    EXPECT_NE(summons(dravik), gloop);
    slime.status[Status::ENCHANTED] = 2;
    EXPECT_EQ(summons(dravik), gloop);
    // A piece that would not stand two rounds more is laid again first.
    slime.status[Status::ENCHANTED] = 0;
    slime.status[Status::HEAVY] = 1;
    EXPECT_EQ(uses(lirien), Spell::getUpgrades(&Spells::pulse)->getBase());
    slime.status[Status::HEAVY] = 2;

    // The blow's round.
    slime.status[Status::ENCHANTED] = 3;
    const dev::Order makesWay = dev::chooseOrder(lirien, false);
    EXPECT_TRUE(makesWay.what.spell() == &Spells::standby1 || makesWay.what.spell() == &Spells::standby2);
    EXPECT_NE(uses(dravik), cut);
    slime.status[Status::STAGGER] = 2;
    slime.status[Status::ENCHANTED] = 2;
    EXPECT_EQ(summons(whiskett), wolf);
    EXPECT_NE(uses(dravik), cut);
    slime.status[Status::STAGGER] = slime.status[Status::ENCHANTED] = slime.status[Status::FREEZE] = 1;
    EXPECT_EQ(uses(dravik), cut);
    // Tovrek, once in the row, takes the mark from nobody, though his own blow untempered would count harder.
    const auto benched =
        std::ranges::find_if(Battle::standbyPlayers, [](const auto& hero) { return hero && hero->playerNo == 3; });
    ASSERT_NE(benched, Battle::standbyPlayers.end());
    Player* const tovrek = benched->get();
    tovrek->skillsMain.at(1) = &Spells::cataclysmiccut;
    tovrek->buffs[Stats::ATTACK] = 100;
    tovrek->bonus[Stats::ATTACK] *= 3;
    Player* const leaving = Battle::players.front();
    Battle::players.front() = tovrek;
    *benched = leaving;
    EXPECT_EQ(uses(dravik), cut);
    Battle::players.front() = leaving;
    *benched = tovrek;
    tovrek->bonus[Stats::ATTACK] /= 3;
    slime.status[Status::ENCHANTED] = 0;
    EXPECT_NE(uses(dravik), cut);
}

// The gunner's double dies in a blast at the whole row: once it is nearly down, a hero hurt no worse than a boss's
// blows leave one is mended first, and while it still stands strong he is not.
TEST(Tactics, MendsTheRowBeforeTheGunnersDoubleFalls) {
    const DoubleFight fight("EvilTovrek", {2, 1, 3});
    ASSERT_TRUE(fight.begun());
    Player& lirien = DoubleFight::hero(2);
    Player& hurt = DoubleFight::hero(1);
    hurt.realHP = hurt.maxHP * 7 / 10;
    Foe& double_ = *Battle::foes.at(0);
    const auto mends = [&] {
        Spell* chosen = dev::chooseOrder(lirien, false).what.spell();
        return chosen && chosen->getBase() == &Spells::heal;
    };
    woundTo(double_, 0.5);
    EXPECT_FALSE(mends());
    woundTo(double_, 0.1);
    EXPECT_TRUE(mends());
}

// The stone double turns the row to stone after its sixteenth round: in that round the row mends nobody and only
// strikes.
TEST(Tactics, OnlyStrikesInTheLastRoundBeforeTheStone) {
    const DoubleFight fight("EvilDravik", {5, 1, 3});
    ASSERT_TRUE(fight.begun());
    DoubleFight::giveSecondLives();
    DoubleFight::guardTheRow();
    for (Player* ally : Battle::players) ally->realHP = ally->maxHP / 4;
    Player& tovrek = DoubleFight::hero(3);
    Flags::battleEvent = Flags::EVIL_DRAVIK;
    const auto mends = [&] {
        const dev::Order order = dev::chooseOrder(tovrek, false);
        return order.command == "item" || (order.what.spell() && order.what.spell()->getBase() == &Spells::medipack);
    };
    Flags::stonedTimer = 1;
    EXPECT_TRUE(mends());
    Flags::stonedTimer = 0;
    EXPECT_FALSE(mends());
    const dev::Order blow = dev::chooseOrder(tovrek, false);
    EXPECT_TRUE(blow.command == "attack" || blow.command == "skill" || blow.command == "summon") << blow.command;
}

// One who saps a super boss weakens it with a blow that does so for certain while it is not weakened, and strikes as
// usual once it is; a blow whose element the foe drinks in is never the one.
TEST(Tactics, SapsASuperBossWithABlowThatLandsWhileItIsNotWeakened) {
    struct Case {
        int hero;
        Spell* sapper;
        std::string_view foe;
        bool saps;
    };
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::sapTheBoss, [](bool* flag) { *flag = false; });
    // The thing in the Misprint is met as a boss, though it stands no taller than a hero.
    const std::unique_ptr<bool, void (*)(bool*)> asABoss(&dev::asForABoss, [](bool* flag) { *flag = false; });
    dev::asForABoss = true;
    for (const Case& test :
         {Case{4, &Spells::soularrow2, "BossTankGiga", true}, Case{5, &Spells::windslash2, "HydraIce", false},
          Case{4, &Spells::soularrow2, "Underlegs", true}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({test.hero, 1, 2}, 35);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({test.foe}));
        Player& hero = **std::ranges::find(Battle::players, test.hero, &Player::playerNo);
        if (std::ranges::count(hero.skillsMain, test.sapper) == 0) hero.skillsMain.at(0) = test.sapper;
        // The boss's entrance strikes the row; the hero is not to mend it first.
        for (Player* ally : Battle::players) ally->realHP = ally->maxHP;
        const auto sapped = [&] { return dev::chooseOrder(hero, false).what.spell() == test.sapper; };

        dev::sapTheBoss = false;
        EXPECT_FALSE(sapped()) << test.foe;
        dev::sapTheBoss = true;
        EXPECT_EQ(sapped(), test.saps) << test.foe;
        Battle::foes.at(0)->status[Status::WEAKEN] = 3;
        EXPECT_FALSE(sapped()) << test.foe;
    }
}

// Whiskett gives the row second lives first against the foes whose blows may fell a hero outright, such as the
// praetorian's sweeping blast and the critical blows of the robots and the maw, or fell one of the row every other
// round, as the stone double's do, alone in the ring, where nobody can wake him, whenever he holds none, and in the
// black stone's endless battle, whatever its wave holds; not against any other foe.
TEST(Tactics, GivesSecondLivesWhereAHeroMayFallOutrightOrAlone) {
    struct Case {
        std::vector<int> row;
        std::string_view foe;
        bool alone, gives, endless = false;
    };
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::fightingAlone, [](bool* flag) { *flag = false; });
    const std::unique_ptr<bool, void (*)(bool*)> outOfTheStone(&Battle::endlessBattle,
                                                               [](bool* flag) { *flag = false; });
    for (const Case& test : {Case{{5, 1, 2}, "BitIce", false, false}, Case{{5, 1, 2}, "ClassicPraetorian", false, true},
                             Case{{5, 1, 3}, "ArcadeRobo", false, true}, Case{{5, 1, 3}, "ArcadeMaw", false, true},
                             Case{{5, 1, 3}, "EvilDravik", false, true}, Case{{5, 1, 3}, "EvilWhiskett", false, true},
                             Case{{5}, "BitIce", false, false}, Case{{5}, "BitIce", true, true},
                             Case{{5, 1, 2}, "BitIce", false, true, true}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty(test.row, 32);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({test.foe}));
        Player& hero = *Battle::players.at(0);
        if (std::ranges::count(hero.skillsMain, &Spells::ninelives) == 0) hero.skillsMain.at(0) = &Spells::ninelives;
        for (Player* ally : Battle::players) ally->realHP = ally->maxHP;
        dev::fightingAlone = test.alone;
        Battle::endlessBattle = test.endless;
        const auto givesALife = [&] { return dev::chooseOrder(hero, false).what.spell() == &Spells::ninelives; };
        EXPECT_EQ(givesALife(), test.gives) << test.foe << " alone " << test.alone;
        // Once the row holds its second lives, the turn goes elsewhere.
        for (Player* ally : Battle::players) ally->status[Status::AUTOLIFE] = 2;
        EXPECT_FALSE(givesALife()) << test.foe;
    }
}

// Alone before the skeleton cats that end his gauntlet, Whiskett with a full gauge strikes them all with the seven
// swords before he gives himself a second life; with the gauge short of full, or in a bout before the boss, the second
// life comes first.
TEST(Tactics, OpensWithTheLimitAtTheGauntletsBoss) {
    struct Case {
        bool atTheBoss;
        double gauge;
        const Spell* expected;
    };
    const std::unique_ptr<bool, void (*)(bool*)> alone(&dev::fightingAlone, [](bool* flag) { *flag = false; });
    const std::unique_ptr<bool, void (*)(bool*)> boss(&dev::atTheGauntletsBoss, [](bool* flag) { *flag = false; });
    for (const Case& test : {Case{true, 100, &Spells::sevenswords}, Case{true, 99, &Spells::ninelives},
                             Case{false, 100, &Spells::ninelives}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({5}, 37);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({"CatSkeleton", "CatSkeleton", "CatSkeleton", "CatSkeleton", "CatSkeleton"}));
        Player& whiskett = *Battle::players.at(0);
        if (std::ranges::count(whiskett.skillsMain, &Spells::ninelives) == 0)
            whiskett.skillsMain.at(0) = &Spells::ninelives;
        std::fill(whiskett.skillsLimit.begin() + 1, whiskett.skillsLimit.end(), nullptr);
        whiskett.skillsLimit.at(1) = &Spells::sevenswords;
        Spells::sevenswords.owned = true;
        Spells::sevenswords.level = 5;
        whiskett.limit = test.gauge;
        dev::fightingAlone = true;
        dev::atTheGauntletsBoss = test.atTheBoss;
        const dev::Order order = dev::chooseOrder(whiskett, false);
        EXPECT_EQ(order.what.spell(), test.expected) << test.atTheBoss << " " << test.gauge;
        if (test.expected == &Spells::sevenswords) {
            EXPECT_EQ(order.command, "attack");
        }
    }
}

// Alone in the ring against the four bombs whose counts run out together, Tovrek syphons with the bubble ring, a round
// before they go off, the one whose blast his wards leave the hardest, the nuke; and at the last round he braces, in
// the cardboard box, which hides him from the earthquake's heavy blow. Not with the party beside him, and without the
// box he does not brace for it.
TEST(Tactics, DefusesOneBombAndVanishesFromTheRestAlone) {
    struct Case {
        bool alone, inTheBox;
        int count;
        const Spell* expected;  // the skill he turns to, or null for anything but the ring and bracing
    };
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::fightingAlone, [](bool* flag) { *flag = false; });
    const int boxLevel = Equips::cardboardbox.level;
    for (const Case& test :
         {Case{true, true, 2, &Spells::bubbleringP}, Case{true, true, 1, &Spells::defend},
          Case{true, false, 1, nullptr}, Case{false, true, 2, nullptr}, Case{false, true, 1, nullptr}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({3}, 36);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({"BombEarthquake", "BombAcid", "BombShockwave", "BombNuke"}));
        Player& tovrek = *Battle::players.at(0);
        tovrek.skillsMain.at(0) = &Spells::bubbleringP;
        Spells::bubbleringP.owned = true;
        Spells::bubbleringP.level = 3;
        Equips::cardboardbox.owned = true;
        Equips::cardboardbox.level = 3;
        if (test.inTheBox) tovrek.hat = &Equips::cardboardbox;
        for (Foe* bomb : Battle::foes) bomb->graphic->countdown = test.count;
        dev::fightingAlone = test.alone;
        const dev::Order order = dev::chooseOrder(tovrek, false);
        const Spell* chosen = order.what.spell();
        if (test.expected) {
            EXPECT_EQ(chosen, test.expected) << test.alone << " " << test.inTheBox << " " << test.count;
        } else {
            EXPECT_NE(chosen, &Spells::defend) << test.alone << " " << test.inTheBox << " " << test.count;
            EXPECT_NE(chosen, &Spells::bubbleringP) << test.alone << " " << test.inTheBox << " " << test.count;
        }
        if (test.expected == &Spells::bubbleringP) {
            ASSERT_NE(order.target, nullptr);
            EXPECT_EQ(order.target->className(), "BombNuke");
        }
    }
    Equips::cardboardbox.level = boxLevel;
}

// The praetorian's war cry raises its strength by half at a time: once it is raised, whoever carries a dispel that
// lands takes it all back, with a spell that reaches the whole side; not while it stands at its own strength, nor where
// the dispel is not called for.
TEST(Tactics, DispelsWhatTheOldGamesPraetorianHasRaised) {
    struct Case {
        bool dispelling;
        double strength;
        bool dispels;
    };
    const std::unique_ptr<bool, void (*)(bool*)> restore(&dev::dispelTheRaised, [](bool* flag) { *flag = false; });
    for (const Case& test : {Case{false, 150, false}, Case{true, 150, true}, Case{true, 100, false}}) {
        dev::BattleSession battle({.seed = 3});
        battle.setParty({5, 1, 2}, 32);
        dev::BattleSession::learnEverything();
        ASSERT_TRUE(battle.begin({"ClassicPraetorian"}));
        Player& whiskett = *Battle::players.at(0);
        // His wind slash strikes harder where the praetorian is weakest; his stars dispel.
        std::ranges::fill(whiskett.skillsMain, nullptr);
        whiskett.skillsMain.at(0) = &Spells::windslash2;
        whiskett.skillsMain.at(1) = &Spells::starblast;
        for (Player* ally : Battle::players) ally->realHP = ally->maxHP;
        Battle::foes.at(0)->buffs[Stats::ATTACK] = test.strength;
        dev::dispelTheRaised = test.dispelling;
        const dev::Order order = dev::chooseOrder(whiskett, false);
        EXPECT_EQ(order.what.spell(), test.dispels ? &Spells::starblast : &Spells::windslash2)
            << test.dispelling << " " << test.strength;
        if (test.dispels) {
            EXPECT_EQ(order.target, nullptr);
        }
    }
}

}  // namespace
}  // namespace vm
