// What the families of the middle areas do that a sweep cannot judge: their rules, counts and memories.
#include <gtest/gtest.h>

#include "foes/foe_watching.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm {
namespace {

// Each row fights its foe alone and compares the whole set of moves that turnsOf reports, so an
// extra move fails it just as a missing one does. Rows for one foe differ by a single condition:
// GloopWood trades attack1 for attack3 between health 1 and 0.3, and MirrorAngel under berserk
// goes from attack4 to attack5 once it is syphoned too. With both statuses, WraithIce still casts
// magic2 while WraithSteel is left with attack2.
TEST(MiddleFoes, ChooseByHealthAndStatusesInEachClassesOwnOrder) {
    const Status berserk = Status::BERSERK, syphon = Status::SYPHON;
    const struct {
        std::string_view foe;
        std::vector<Status> statuses;
        double health;
        Actions expected;
    } cases[] = {
        {"CreepIcicle", {syphon}, 0.1, {"attack1", "attack3"}},
        {"CreepBlue", {}, 1, {"attack5"}},
        {"CreepBlue", {berserk}, 1, {"special1"}},
        {"CreepBlue", {syphon}, 0.1, {"evade"}},
        {"GloopWood", {}, 1, {"attack1", "attack5", "defend", "magic1"}},
        {"GloopWood", {}, 0.3, {"attack5", "defend", "magic1", "attack3"}},
        {"GloopStone", {}, 1, {"attack1", "attack2", "defend", "attack4"}},
        {"GloopFab", {Status::LOVED}, 1, {"attack1", "magic2"}},
        {"ChomperMagma", {berserk}, 1, {"magic2"}},
        {"ChomperMagma", {berserk, syphon}, 1, {"attack1", "magic2"}},
        {"SquidPink", {}, 1, {"attack1", "special1", "special3", "special4"}},
        {"SquidPurple", {}, 0.3, {"attack1", "attack3", "special2", "special3", "magic1"}},
        {"WraithIce", {berserk, syphon}, 1, {"magic2"}},
        {"WraithSteel", {berserk, syphon}, 1, {"attack2"}},
        {"MirrorHaunted", {}, 1, {"attack2", "attack3", "magic1"}},
        {"MirrorAngel", {berserk}, 1, {"attack4"}},
        {"MirrorAngel", {berserk, syphon}, 1, {"attack5"}},
        {"FishJet", {berserk}, 1, {"special5"}},
        {"FlybotRed", {berserk}, 1, {"special1"}},
        {"SpriteThunder", {Status::CHARGE}, 1, {"magic2", "special9"}},
        {"Defender3", {berserk}, 1, {"attack3", "attack4", "special3", "special4", "magic1"}},
    };
    FoeBout bout;
    for (const auto& [foe, statuses, health, expected] : cases) {
        bout.fight({foe});
        EXPECT_EQ(turnsOf(bout, bout.foe(), statuses, health), expected) << foe;
    }
}

// Every row is played twice, with the multi-hit option off and then on. FishJet's special5 goes
// from 6 blows to 12, while rows with equal counts, such as GloopStone's attack4 at 3 and 3, show
// moves that the option leaves alone.
TEST(MiddleFoes, LandAsManyBlowsAsTheirPowerIsSplitInto) {
    const struct {
        std::string_view foe, action;
        int single, multi;
    } cases[] = {
        {"CreepGreen", "attack5", 3, 3}, {"GloopStone", "attack4", 3, 3},  {"GloopWood", "attack3", 2, 4},
        {"SquidPink", "special1", 3, 6}, {"SquidPink", "special4", 3, 3},  {"MirrorWise", "attack6", 2, 6},
        {"FishJet", "special5", 6, 12},  {"SpriteFire", "special4", 1, 3}, {"Defender1", "attack3", 6, 18},
    };
    FoeBout bout;
    for (const auto& [foe, action, single, multi] : cases) {
        for (const bool multihits : {false, true}) {
            Options::multihits = multihits;
            bout.fight({foe});
            // A new tally for each pass, so the blows counted with the option off are not added to
            // those counted with it on.
            Tally tally;
            play(bout, bout.foe(), action);
            EXPECT_EQ(tally.blows, multihits ? multi : single) << foe << " " << action;
            // However finely the power is split, one blow alone is final: SquidPink's special1
            // lands six with multi-hits and still ends on a single final one.
            EXPECT_EQ(tally.finalBlows, 1) << foe << " " << action;
        }
    }
}

// Lets the counter stack be served, and counts the blows that come of it.
int answersOf(FoeBout& bout) {
    Tally tally;
    // Foes marked as having had their turn make no ordinary move in the coming round, which would
    // otherwise be counted among the answers.
    for (Foe* foe : Battle::foes) foe->turnTaken = true;
    bout.passRound();
    return tally.blows;
}

// The three mirrors cover the combinations: MirrorWise returns both kinds of hit, MirrorDemon only
// attacks, MirrorHaunted only magic attacks. The rows expecting 0 also show that the hero's own
// strike is not part of the tally.
TEST(Mirrors, SendBackOnlyTheirOwnKindOfHitWithoutTheCounterOption) {
    const struct {
        std::string_view foe;
        Stats kind;
        int reflections;
    } cases[] = {
        {"MirrorWise", Stats::ATTACK, 1},    {"MirrorWise", Stats::MAGIC_ATTACK, 1},
        {"MirrorDemon", Stats::ATTACK, 1},   {"MirrorDemon", Stats::MAGIC_ATTACK, 0},
        {"MirrorHaunted", Stats::ATTACK, 0}, {"MirrorHaunted", Stats::MAGIC_ATTACK, 1},
    };
    FoeBout bout;
    Options::counterAttacks = false;
    for (const auto& [foe, kind, reflections] : cases) {
        bout.fight({foe});
        int blows = 0;
        {
            // This tally ends with its block, before answersOf opens its own, so the two never
            // count the same blow.
            Tally tally;
            bout.strike(bout.foe(), 0.3, {.type = kind});
            blows = tally.blows;
        }
        // A reflection counts whether it comes during the strike or in the round after it, hence
        // the sum.
        EXPECT_EQ(blows + answersOf(bout), reflections) << foe;
    }
}

TEST(Mirrors, BreakAndBringBadLuckOnlyWhenTheirHitClipPlays) {
    for (const bool idling : {true, false}) {
        // The bout is made anew for each pass, because the first pass leaves a hero with bad luck
        // and the second must find none.
        FoeBout bout;
        Options::idleFoes = idling;
        bout.fight({"MirrorWise"});
        Foe& mirror = bout.foe();
        bout.strike(mirror, 0.9);
        EXPECT_EQ(mirror.skin, idling ? 4 : 3);
        EXPECT_EQ(Battle::players[0]->has(Status::BAD_LUCK), idling);
        // Both sides are truth values: with idling on, attack1 must be the only move left, and
        // with it off the set must be something else.
        EXPECT_EQ(turnsOf(bout, mirror) == Actions{"attack1"}, idling);
    }
}

TEST(Fish, FireATorpedoAsTheyDieUnlessStunnedOrSyphoned) {
    FoeBout bout;
    for (const Status status : {Status::NONE, Status::BURN, Status::STUN, Status::SYPHON}) {
        // The slime still stands when the fish dies, so there is a battle left in which answersOf
        // can pass a round.
        bout.fight({"FishSteam", "SlimeWater"});
        // Burn is the control here: it shows that merely carrying a status does not hold the
        // torpedo back.
        if (status != Status::NONE) bout.foe().status[status] = 2;
        int blows = 0;
        {
            Tally tally;
            bout.strike(bout.foe(), 2);
            blows = tally.blows;
        }
        // Only whether any blow came is checked, not how many, and it may come at the death or in
        // the round that follows.
        EXPECT_EQ(blows + answersOf(bout) > 0, status == Status::NONE || status == Status::BURN) << status.key();
    }
}

TEST(Creeps, BounceOffTheirOwnSideToHurtOrHealIt) {
    FoeBout bout;
    for (const auto& [creep, heals] : {std::pair("CreepGreen", false), std::pair("CreepRed", true)}) {
        bout.fight({creep, "Defender1", "Defender2"});
        for (const int slot : {1, 2}) {
            // Half health leaves room for a heal to show, since a foe at full health might gain
            // nothing.
            bout.foe(slot).realHP /= 2;
            // An evade this close to zero makes the bounce land, as a miss would leave the health
            // unchanged.
            bout.foe(slot).evade = 0.001;
        }
        // The sum over both defenders makes it irrelevant which of them the creep bounces into.
        const auto health = [&] { return bout.foe(1).realHP + bout.foe(2).realHP; };
        const int before = health();
        play(bout, bout.foe(), "attack4");
        // Needed beside the next check: for CreepGreen, unchanged health would also count as not
        // having risen.
        EXPECT_NE(health(), before);
        EXPECT_EQ(health() > before, heals) << creep;
    }
}

TEST(Creeps, TheMineTakesOneHeroWithItAndPaysItsReward) {
    FoeBout bout;
    bout.fight({"CreepBlue", "SlimeWater"});
    Tally tally;
    play(bout, bout.foe(), "special1");
    EXPECT_EQ(tally.blows, 1);
    EXPECT_TRUE(bout.foe().dead);
    // The slime is still alive, so the pool holds the reward of the mine and nothing else.
    EXPECT_EQ(Battle::experiencePool, bout.foe().EXP);
}

TEST(Squids, LoseTheirArmsToOneHeavyBlowAndThenGiveUpWhenSyphoned) {
    FoeBout bout;
    bout.fight({"SquidLime"});
    Foe& squid = bout.foe();
    bout.strike(squid, 0.22);
    EXPECT_TRUE(squid.graphic->tentacles);
    // The earlier blow of 0.22 left the arms on and this one of 0.3 takes them, so a blow's own
    // weight is what the two strikes set apart.
    bout.strike(squid, 0.3);
    EXPECT_FALSE(squid.graphic->tentacles);
    EXPECT_EQ(turnsOf(bout, squid), (Actions{"special3", "special5", "magic1"}));

    squid.status[Status::SYPHON] = 2;
    // Cleared so that the squid still has a turn to take in the round below.
    squid.turnTaken = false;
    bout.passRound();
    // It may have left the field before the round ends, so either the status or its absence from
    // battle is accepted.
    EXPECT_TRUE(squid.has(Status::SURRENDER) || squid.gone);
}

TEST(Chompers, HealByATenthOnlyAfterABiteThatLands) {
    FoeBout bout;
    for (const bool lands : {true, false}) {
        bout.fight({"ChomperMutant"});
        Foe& chomper = bout.foe();
        // Starting from one point makes the gain stand out. With a maximum of 1000, a bite that
        // lands should leave about 100, within 10, and one that misses should leave 1.
        chomper.realHP = 1;
        // Set on all heroes because the bite may pick any of them: 0.001 lets it land and 1e9
        // makes it miss.
        for (Player* hero : Battle::players) hero->evade = lands ? 0.001 : 1e9;
        play(bout, chomper, "attack1");
        EXPECT_NEAR(chomper.realHP, lands ? chomper.maxHP * 0.1 : 1, chomper.maxHP * 0.01);
    }
}

}  // namespace
}  // namespace vm
