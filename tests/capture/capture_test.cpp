/*
 * Follows a foe from the odds of catching it to its place in the saved collection. Most tests open
 * a small battle with begin(), adjust the foe's fields by hand and then either ask Catching for
 * its verdict or throw with a real command. Results are read from shared static state: a call to
 * getCatchScore() leaves catchScore and shakes behind, and a catch shows up in Summons and Foes.
 * begin() must run before foe() is used. The tests of the naming box and of the saved collection
 * need no battle and skip it.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "capture/catching.h"
#include "capture/foes.h"
#include "capture/rename_box.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/battle_session.h"
#include "items/cards.h"
#include "runtime/text_field.h"
#include "runtime/utf8.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm {
namespace {

constexpr std::string_view kLastBoss = "BossDevourer";

class Capture : public testing::Test {
protected:
    void begin(std::initializer_list<std::string_view> foes) {
        battle.setParty({1, 2, 3}, 10);
        ASSERT_TRUE(battle.begin(foes));
    }

    static Foe& foe(int slot = 0) { return *Battle::foe(slot); }

    // With HP at 1000, ten times the percentage is that share: 50 gives 500. realHP is written
    // after setHP() so that this value is the one that stands.
    static void setHpShare(Target& fighter, int percent) {
        fighter.HP = 1000;
        fighter.setHP();
        fighter.realHP = 10 * percent;
    }

    // The score without its spread of a tenth each way.
    static double meanScore(const Foe* given) {
        // A spread of a tenth each way, averaged over 4000 throws, strays by less than about 0.2
        // percent as a rule, which fits the half percent that expectScore allows.
        constexpr int kThrows = 4000;
        double sum = 0;
        for (int count = 0; count < kThrows; ++count) {
            Catching::getCatchScore(given);
            sum += Catching::catchScore;
        }
        return sum / kThrows;
    }

    // Plays a whole throw as a command and waits for the next turn, so its effects on the foe have
    // settled when the caller looks.
    void throwBox(Foe& target) {
        ASSERT_TRUE(battle.command(Spells::capture, &target));
        battle.awaitTurn();
    }

    dev::BattleSession battle;
};

TEST_F(Capture, TheScoreMultipliesItsFactors) {
    begin({"SlimeMud"});
    foe().catchRate = 50;
    Battle::action.target = &foe();
    const auto expectScore = [](double score, const Foe* given = nullptr) {
        EXPECT_NEAR(meanScore(given), score, score / 200);
    };

    // At full HP the rate of 50 is multiplied by 0.98 alone. Lost HP adds the square of the
    // missing percentage over 1000, which makes the factor 3.48 at half HP.
    expectScore(49);
    setHpShare(foe(), 50);
    expectScore(174);  // 0.98 + 50 * 50 / 1000
    // Two statuses at once still bring a single factor of 1.5, for 261. The two buffs below
    // likewise add one more 1.5 between them, for 391.5.
    foe().status[Status::STUN] = foe().status[Status::DEFEND] = 3;
    expectScore(174 * 1.5);
    foe().buffs[Stats::EVADE] = 50;
    foe().buffs[Stats::DEFENCE] = 150;
    expectScore(174 * 1.5 * 1.5);

    // Clearing the foe's statuses and buffs returns the base to 174, so the 0.6 below comes from
    // the thrower's bad luck alone.
    foe().dispelAll();
    Battle::currentPlayer->status[Status::BAD_LUCK] = 1;
    expectScore(174 * 0.6);
    // With the foe passed as an argument, the current player's bad luck no longer counts and the
    // score is 174 again.
    expectScore(174, &foe());
    Cards::catchingBoost = 10;
    Options::onePlayerMode = true;
    expectScore(52 * 1.4 * 3.48 * 1.1, &foe());
    foe().status[Status::SURRENDER] = 1;
    // Surrender is added after the multiplication: about 278.7 becomes 398.7, not a larger
    // product.
    expectScore(52 * 1.4 * 3.48 * 1.1 + 120, &foe());
}

TEST_F(Capture, CloseCallsWiggleLongest) {
    begin({"SlimeMud"});
    Battle::action.target = &foe();
    // Wiggles rise to 3 at a score of 100 and fall off on both sides, so a hopeless throw and a
    // certain one both end at 0.
    for (const auto& [score, wiggles] : {std::pair{30, 0}, {50, 1}, {70, 2}, {100, 3}, {137, 2}, {162, 1}, {250, 0}}) {
        // Dividing by the 0.98 of full HP centres the random scores on the wanted one. For 100
        // they spread over roughly 90 to 110, and the loop throws again until one lands within 2.
        // shakes then belongs to that last throw. The loop has no limit, so a rate centred
        // elsewhere would never let it end.
        foe().catchRate = score / 0.98;
        while (std::abs(Catching::getCatchScore() - score) > 2) continue;
        EXPECT_EQ(Catching::shakes, wiggles) << score;
    }
}

TEST_F(Capture, FoesSurrenderWhenOutmatchedUnlessProud) {
    constexpr double kSkill = Catching::SKILL_BOOST;
    // Rows around the threshold come first: half the catch rate enters the sum, so 13 gives 190.5
    // and surrenders while 12 gives exactly 190 and does not. Later rows show what overrides the
    // sum: BRAVE and the final boss event refuse even at a rate of 90, and a defeated boss makes a
    // foe at full HP give in, except in one event.
    const struct {
        double catchRate;
        bool surrenders;
        double multiplier = 1;
        Status status;
        int percent = 10;
        bool bossDown = false;
        int event = Flags::NONE;
    } cases[] = {
        {90, true},
        {13, true},   // 95 + 6.5 + 89
        {12, false},  // exactly 190
        {7, false},
        {7, true, kSkill},
        {90, false, 1, Status::BRAVE},
        {90, true, kSkill, Status::MORALE},
        {90, false, kSkill, {}, 10, false, Flags::FINAL_BOSS},
        {8, true, 1, {}, 100, true},
        {8, false, 1, {}, 100, true, Flags::TOVREK_BATTLE_3},
    };
    begin({"SlimeMud", "SlimeMud"});
    foe(1).realHP = 0;
    foe(1).dead = true;
    for (int row = 0; const auto& each : cases) {
        // All rows share this foe, so its statuses are wiped first; otherwise a SURRENDER from one
        // row would count for the next.
        foe().status = {};
        foe().status[each.status] = 1;
        foe().catchRate = each.catchRate;
        setHpShare(foe(), each.percent);
        Catching::bossDefeated = each.bossDown;
        Flags::battleEvent = each.event;
        Catching::considerSurrender(each.multiplier);
        EXPECT_EQ(foe().has(Status::SURRENDER), each.surrenders) << "row " << row++;
    }
}

TEST_F(Capture, AFailedThrowTiresTheFoeAndASurrenderedOneIsKept) {
    begin({"SlimeMud", "BushGreen"});
    foe().catchRate = 1;
    throwBox(foe());
    EXPECT_EQ(foe().status[Status::TIRED], 2);
    EXPECT_FALSE(Foes::isCaught(&foe()));

    // At a catch rate of 1 the score is near 1; surrender adds 120 to it, and the same throw now
    // succeeds.
    foe().status[Status::SURRENDER] = 9;
    throwBox(foe());
    const Summon* const slime = Summons::find("SlimeMud");
    EXPECT_TRUE(foe().gone && Foes::isScanned(&foe()) && slime->equipped);
    EXPECT_EQ(Summons::info.at("SlimeMud").skin, foe().skin);
    EXPECT_EQ(Battle::experiencePool, foe().EXP);

    // SP is set to the exact price, so casting the caught slime must leave 0.
    Battle::SP = slime->SP;
    foe(1).status[Status::STUN] = 9;
    ASSERT_TRUE(battle.command(static_cast<Spell*>(Summons::PARTY_SUMMONS[0]), &foe(1)));
    EXPECT_EQ(Battle::SP, 0);
    // The summon's graphic appears some time after the command is accepted, so its skin can be
    // compared only after this wait.
    ASSERT_TRUE(battle.await([] { return Battle::summonController != nullptr; }));
    EXPECT_EQ(Battle::summonController->skin, foe().skin);
}

TEST_F(Capture, ARecaptureWipesTheNicknameAndTakesAFreeSlot) {
    Debug::instantCapture = true;
    begin({"SlimeMud", "BushGreen", "SlimeMud", "BatBlood"});
    throwBox(foe(0));
    throwBox(foe(1));
    Summon* const slime = Summons::find("SlimeMud");
    Summons::info["SlimeMud"].nickname = "Puddle";
    // The slime is pushed out of slot 0 by hand while BushGreen holds slot 1, which leaves slot 2
    // as the first free one for the recapture.
    Summons::PARTY_SUMMONS[0] = Summons::find("DogWolf");
    throwBox(foe(2));
    EXPECT_EQ(slime->displayName(), slime->name);
    EXPECT_EQ(Summons::PARTY_SUMMONS[2], slime);
    // A recapture moves the slime behind BushGreen instead of listing it twice.
    EXPECT_EQ(Summons::RECENT, (std::vector{Summons::find("BushGreen"), slime}));

    Summons::loseSummon(*slime);
    EXPECT_FALSE(Foes::isCaught2("SlimeMud") || Summons::PARTY_SUMMONS[2]);
    // DogWolf is not listed although it sits in slot 0: it was put there directly and never became
    // owned.
    EXPECT_EQ(Summons::OWNED_SUMMONS, std::vector{Summons::find("BushGreen")});
}

TEST_F(Capture, CatchingTheLastBossEndsTheStory) {
    begin({"SlimeMud"});
    // The boss is a copy of the slime's record under another name, so it is the name that makes
    // catchFoe() end the story.
    FoeRecord record = foe().record;
    record.name = kLastBoss;
    const std::unique_ptr<Foe> boss = Foe::create(record, 0, 800, 300);
    Battle::action.target = boss.get();
    Catching::catchFoe();
    boss->removeGraphic();
    // The exchange puts the flag back to false while reading it, so that later tests do not start
    // with it set.
    EXPECT_TRUE(Battle::end && std::exchange(Main::newGamePlusFlag, false));
    EXPECT_EQ(Flags::FINAL_BOSS_DEFEATED.quantity, 1);
    EXPECT_TRUE(Foes::isCaught2(kLastBoss));
    battle.leave();
}

TEST_F(Capture, TheLastBossesSummonEndsInDefeatThoughAHeroLayOffStage) {
    begin({"SlimeMud"});
    Players::player2->takeHit(HitStats{.damage = 1e9, .accuracy = 1e9});
    battle.awaitTurn();
    battle.command(Spells::skip);
    Battle::hidePlayers();
    battle.step(90);
    // The effect is called directly, without a cast, while one hero is down and the others are
    // hidden.
    Summons::find(kLastBoss)->effect(3);
    EXPECT_FALSE(battle.awaitTurn());
    EXPECT_TRUE(Battle::end && !battle.won());
}

TEST_F(Capture, TheNamingBoxTakesEighteenCharactersOfAnyScript) {
    Summon& slime = *Summons::find("SlimeMud");
    // Opens a new box, empties whatever text it starts with, types, and clicks a button. Either
    // button must close the box and give up the keyboard focus.
    const auto rename = [&](std::string_view typed, std::string_view button) {
        bool closed = false;
        Clip& page = Game::root->add().setPosition(40, 480);
        page.add<RenameBox>(slime, [&] { closed = true; });
        battle.step(12);
        while (!stage().focus()->text.empty()) stage().pressKey(EditKey::Backspace);
        stage().typeText(typed);
        battle.click(button);
        EXPECT_TRUE(closed && !stage().focus());
        return Summons::info["SlimeMud"].nickname;
    };
    // The cut counts characters, not bytes: these 18 characters take 32 bytes in UTF-8.
    EXPECT_EQ(rename("Лужица 泥ちゃん the Unwashed", "confirm"), "Лужица 泥ちゃん the Un");
    // Confirming an empty text keeps the old nickname, as does cancelling below; 18 is the length
    // of the name stored before. Typing the summon's own name is what clears it.
    EXPECT_EQ(utf8::length(rename("", "confirm")), 18);
    EXPECT_EQ(utf8::length(rename("Puddle", "cancel")), 18);
    EXPECT_EQ(rename(slime.name, "confirm"), "");
}

TEST_F(Capture, ASavedCollectionIsCheckedBeforeItIsUsed) {
    const int slime = Summons::find("SlimeMud")->ID;
    // A collection that must pass, with -1 for each empty slot. The one slime is owned, recent
    // and, from the next statement on, in slot 5.
    Summons::SavedCollection sound{
        {{"SlimeMud", "Puddle", 999}}, {slime}, std::vector(Summons::SLOT_COUNT, -1), {slime}};
    sound.equippedSummons[5] = slime;
    using Damage = void (*)(Summons::SavedCollection&);
    // Each entry breaks one rule in a fresh copy: an ID one past the last summon, -1 outside the
    // slots, a missing slot, a slot value below -1, and an unknown foe class. checkCollection()
    // answers true for a problem, so the sound collection must give false.
    for (const Damage damage : std::initializer_list<Damage>{
             [](auto& saved) { saved.ownedSummons.push_back(static_cast<int>(Summons::ALL_SUMMONS.size())); },
             [](auto& saved) { saved.recentSummons = {-1}; },
             [](auto& saved) { saved.equippedSummons.pop_back(); },
             [](auto& saved) { saved.equippedSummons[0] = -2; },
             [](auto& saved) { saved.summonInfo[0].foeClass = "Nobody"; },
         }) {
        Summons::SavedCollection damaged = sound;
        damage(damaged);
        EXPECT_TRUE(Summons::checkCollection(damaged));
    }

    ASSERT_FALSE(Summons::checkCollection(sound));
    Summons::loadCollection(sound);
    EXPECT_EQ(Summons::saveCollection().equippedSummons, sound.equippedSummons);
    const Summon& loaded = *Summons::PARTY_SUMMONS[5];
    EXPECT_EQ(loaded.displayName(), "Puddle");
    // 999 is both the saved skin and the argument, and the answer must still be the summon's own
    // skin.
    EXPECT_EQ(loaded.skinOr(999), loaded.skin);
}

}  // namespace
}  // namespace vm
