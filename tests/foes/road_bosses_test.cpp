// What the road's party deals to the three long fights of the last chapters with its best moves, against what the
// rules of a hit give when worked out by hand: the move's power at the level the road has raised it to, times the
// striker's stat, over the foe's defence as its level makes it, times the foe's resistance to the element. The
// striker's stats are those that the playthrough's party shows on reaching each fight; the foes stand at their
// story levels. A hit may stray by half its spread, 5 %, either way; criticals are left out.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "formations/formation.h"
#include "harness/game_session.h"
#include "items/equips.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"

namespace vm {
namespace {

constexpr int DRAVIK = 1, LIRIEN = 2, TOVREK = 3, MIRETH = 4, WHISKETT = 5;

struct Gear {
    const char* key;
    int level;
};

// A hero as the road brings him to a fight: his level, his weapon, armour and hat, and the stat that his best move
// strikes with.
struct RoadHero {
    int number;
    int level;
    std::vector<Gear> gear;
    Stats stat;
    double shown;  // that stat as the party page shows it
};

struct Move {
    int hero;
    const char* hit;    // the hit function the move's clip calls
    int hits;           // how many times its clip calls it
    double power;       // the record's damage at the road's level, from its table
    double foeDefence;  // floor(d + d x min(level, 36) / 25), the class's d at the foe's level
    double resistance;  // the class's resistance to the move's element
    double others = 0;  // what the move's centre blow leaves for each other foe, as a share of the whole
};

struct Fight {
    const char* formation;
    const char* boss;
    int wave;
    int foeLevel;  // its story level, with the formation's bonus
    double foeHP;  // HP x 1.191^level x 0.9 (normal) x 0.85, as the class's HP is scaled
    std::vector<RoadHero> row;
    std::vector<std::pair<const char*, int>> skills;  // the levels of the chains that the road has learned
    std::vector<Move> moves;
    double roundShare;  // of the boss's HP that one round of these moves takes, by hand
};

// The road's party, as the playthrough shows it on reaching each fight (`playthrough battles`).
const Fight kFights[] = {
    {
        // The water golem at the ford: 5800 x 1.191^30 x 0.765. Its defences are 4, so 8 at level 30; ice 1.8.
        "boss4",
        "BossGolemWater",
        0,
        30,
        840'000,
        {{DRAVIK, 31, {{"ultrapro9000", 5}, {"hoboclothes", 5}, {"captainhat", 5}}, Stats::ATTACK, 535},
         {LIRIEN, 31, {{"darktooth", 4}, {"reddress", 3}, {"redribbon", 5}}, Stats::MAGIC_ATTACK, 575},
         {MIRETH, 31, {{"fairybow", 4}, {"rangerskirt", 5}, {"orangebauble", 5}}, Stats::ATTACK, 525}},
        {{"frostfragment", 2},
         {"glacialglaive", 3},
         {"ice", 2},
         {"iceshard", 2},
         {"icestorm", 3},
         {"frostarrow", 2},
         {"frostarrow2", 3}},
        {
            {DRAVIK, "glacialglaive", 1, 190, 8, 1.8},  // glacialglaive level 3
            {LIRIEN, "iceshard", 1, 180, 8, 1.8},       // iceshard's fifth column, icestorm being at 3
            {MIRETH, "frostarrow2", 1, 170, 8, 1.8},    // the single arrow's fifth column
        },
        // 22,871 + 23,288 + 20,081 = 66,240 a round: 7.9 %, some thirteen rounds with nobody healing.
        0.0789,
    },
    {
        // The zombie hydras of the Gullet: 1777 x 1.191^36 x 0.765 each. Defences 4, so 9 at level 36; fire and
        // holy 1.8. The bullet hell strikes one head whole and the two others with a third.
        "space6",
        "HydraZombie",
        0,
        36,
        735'000,
        {{TOVREK, 35, {{"shadowblaster", 3}, {"officercoat", 5}, {"officerhat", 5}}, Stats::MAGIC_ATTACK, 932},
         {DRAVIK, 35, {{"ultrapro9000", 5}, {"hoboclothes", 5}, {"captainhat", 5}}, Stats::ATTACK, 993},
         {WHISKETT, 35, {{"steelbuckler", 5}, {"camojacket", 5}, {"knighthelmet", 5}}, Stats::ATTACK, 978}},
        {{"flameshot", 2},
         {"flameburst", 2},
         {"bullethell", 3},
         {"firespire", 2},
         {"lavalance", 3},
         {"holyslash", 3},
         {"holyslash2", 2}},
        {
            {TOVREK, "bullethell", 1, 240, 9, 1.8, 1.0 / 3},  // bullethell level 3
            {DRAVIK, "lavalance", 1, 190, 9, 1.8},            // lavalance level 3
            {WHISKETT, "holyslash2", 3, 200, 9, 1.8},         // holyslash2 level 2, in three cuts
        },
        // 44,736 + 37,734 + 39,120 = 121,590 a round on one head, 16.5 %, and 14,912 on each other.
        0.1654,
    },
    {
        // The gigalith at the mouth: 6267 x 1.191^36 x 0.765. Defences 4, so 9 at level 36. It feels one element
        // four times over, here thunder, and every other not at all: only those who can strike with it count.
        "finalboss",
        "BossGigalith",
        0,
        36,
        2'590'000,
        {{LIRIEN, 35, {{"darktooth", 5}, {"reddress", 5}, {"redribbon", 5}}, Stats::MAGIC_ATTACK, 1166},
         {WHISKETT, 35, {{"steelbuckler", 5}, {"camojacket", 5}, {"knighthelmet", 5}}, Stats::ATTACK, 978},
         {DRAVIK, 35, {{"ultrapro9000", 5}, {"hoboclothes", 5}, {"captainhat", 5}}, Stats::ATTACK, 993}},
        {{"thunder", 2},
         {"thunderbolt", 2},
         {"thunderstorm", 3},
         {"lightningslash", 3},
         {"lightningslash2", 2},
         {"frostfragment", 2},
         {"glacialglaive", 3}},
        {
            {LIRIEN, "thunderbolt", 1, 180, 9, 4},        // thunderbolt's fifth column
            {WHISKETT, "lightningslash2", 3, 200, 9, 4},  // lightningslash2 level 2, in three cuts
            {DRAVIK, "glacialglaive", 1, 190, 9, 0},      // the wrong element: nothing
        },
        // 93,280 + 86,933 = 180,213 a round while the row can strike what it feels: 7 %.
        0.0696,
    },
};

Spell& skillNamed(std::string_view key) {
    for (Spell* skill : Spells::ALL_SPELLS) {
        if (skill->key == key) return *skill;
    }
    throw std::runtime_error("no skill " + std::string(key));
}

class RoadBosses : public testing::Test {
protected:
    RoadBosses() { Debug::dialogueEnabled = false; }
    ~RoadBosses() override {
        Battle::action.caster = nullptr;
        if (Battle::stage) Battle::teardown();
    }

    void begin(const Fight& fight) {
        session.setParty({fight.row[0].number, fight.row[1].number, fight.row[2].number}, fight.row[0].level);
        for (const auto& [key, level] : fight.skills) skillNamed(key).level = level;
        for (const RoadHero& road : fight.row) {
            Player& hero = *Players::byNumber(road.number);
            for (int place = 0; place < 6; ++place) hero.equipSlot(place) = &Equips::empty;
            for (std::size_t place = 0; place < road.gear.size(); ++place) {
                Equip& piece = *Equips::find(road.gear[place].key);
                piece.owned = true;
                piece.level = road.gear[place].level;
                hero.equipSlot(static_cast<int>(place)) = &piece;
            }
        }
        Global::battleMode = false;
        Flags::battleEvent = fight.boss == std::string_view("BossGigalith") ? Flags::FINAL_BOSS : Flags::NONE;
        Options::multihits = false;
        const Formation* formation = Battles::find(fight.formation);
        ASSERT_TRUE(formation);
        alone_ = *formation;
        alone_.waves = {formation->waves.at(fight.wave)};
        Battle::begin(alone_, 1);
        // What the road ate and forged on the way is in the stat the party page showed; the foods are not replayed.
        for (const RoadHero& road : fight.row) {
            Player& hero = *Players::byNumber(road.number);
            hero.buffs = Buff::getBuffHolder();
            hero.bonus[road.stat] *= road.shown / hero.getStat(road.stat);
            hero.accuracy = 1e6;
        }
    }

    static Foe& boss(const Fight& fight) {
        for (Foe* foe : Battle::foes) {
            if (foe->className() == fight.boss) return *foe;
        }
        throw std::runtime_error("no " + std::string(fight.boss));
    }

    // The HP that the boss and the others lose to one move of this hero, none of it critical.
    std::pair<double, double> strike(Foe& aimed, const Move& move) {
        for (Foe* foe : Battle::foes) {
            foe->status = {};
            foe->status[Status::BRAVE] = 9;  // no critical hits
            foe->buffs = Buff::getBuffHolder();
            foe->HP = 1e9;
            foe->setHP();
        }
        Player& hero = *Players::byNumber(move.hero);
        Battle::action.caster = &hero;
        Battle::currentPlayer = &hero;
        Battle::action.skill = skillNamed(move.hit);
        Battle::action.target = &aimed;
        // The clip of a volley aims its single arrow itself.
        const TargetKind kind = skillNamed(move.hit).target;
        Battle::action.reach = kind == TargetKind::CENTER_ENEMY ? kind : TargetKind::ONE_ENEMY;
        for (int cut = 0; cut < move.hits; ++cut) {
            Battle::action.target = &aimed;
            Skills::hit(move.hit);
        }
        double others = 0;
        for (Foe* foe : Battle::foes) {
            if (foe != &aimed) others = std::max(others, double(foe->maxHP - foe->realHP));
        }
        return {double(aimed.maxHP - aimed.realHP), others};
    }

    // The gigalith of the last battle feels one element four times over and the rest not at all; the draw is moved
    // to thunder, so that the table does not hang on it.
    static void feelThunder(Foe& stone) {
        int felt = 0;
        for (const Element element : Element::ELEMENTS) {
            const double resistance = stone.elementalResistance[element];
            EXPECT_TRUE(resistance == 0 || resistance == 4) << resistance;
            felt += resistance == 4;
            stone.elementalResistance[element] = element == Element::THUNDER ? 4 : 0;
        }
        EXPECT_EQ(felt, 1);
        stone.recalculateElementalResistance();
    }

    dev::GameSession session;
    Formation alone_;
};

TEST_F(RoadBosses, TheRoadsBestMovesDealWhatTheRulesOfAHitGiveByHand) {
    for (const Fight& fight : kFights) {
        SCOPED_TRACE(fight.formation);
        begin(fight);
        Foe& boss = RoadBosses::boss(fight);
        EXPECT_EQ(boss.level, fight.foeLevel);
        EXPECT_NEAR(boss.maxHP, fight.foeHP, fight.foeHP * 0.002);
        if (fight.boss == std::string_view("BossGigalith")) feelThunder(boss);

        double round = 0;
        for (const Move& move : fight.moves) {
            SCOPED_TRACE(move.hit);
            const RoadHero& road = *std::ranges::find(fight.row, move.hero, &RoadHero::number);
            const double byHand = move.power * road.shown / move.foeDefence * move.resistance;
            const auto [dealt, others] = strike(boss, move);
            EXPECT_NEAR(dealt, byHand, byHand * 0.05 + 1);
            EXPECT_NEAR(others, byHand * move.others, byHand * move.others * 0.05 + 1);
            round += dealt;
        }
        // So the fights are as long as their numbers make them.
        EXPECT_NEAR(round / fight.foeHP, fight.roundShare, fight.roundShare * 0.05);
    }
}

}  // namespace
}  // namespace vm
