// What the battle screen tells the player: numbers, status rows, bars, stats, speech and rewards.
#include "battle/battle_stage.h"
#include "battle/graphic_controller.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/rewards_menu.h"
#include "battle_screen/screen_fixture.h"
#include "battle_screen/status_display.h"
#include "items/cards.h"
#include "items/equips.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "skills/weather.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// Reads only the direct children of the stage, in child order, so the lists compared below check
// the order of the numbers as well as their text.
std::vector<std::string> floatingTexts() {
    std::vector<std::string> texts;
    for (const Ref<Clip>& each : Battle::stage->children()) {
        if (const Ref<DamageNumber> number = each.as<DamageNumber>()) texts.push_back(number->text());
    }
    return texts;
}

TEST_F(BattleScreen, AmountsAddUpAndTheirTotalCountsForMedals) {
    using Number = DamageNumber;
    begin();
    Debug::dialogueEnabled = true;
    foe(0).lastAttacker = &hero();
    // Three hits of 400 add up to 1200 in one number, with the miss kept apart. The medal is
    // checked before each call, so it is still locked at 800 and opens only with the last hit. The
    // total comes after "Miss" in the list although the first 400 was shown before it.
    for (const int style : {Number::DAMAGE, Number::MISS, Number::SUPER_EFFECTIVE, Number::DAMAGE}) {
        EXPECT_FALSE(Medals::damage1.unlocked);
        Number::displayDamage(style, style == Number::MISS ? 0 : 400, foe(0));
    }
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"Miss", "1200"}));
    EXPECT_TRUE(Medals::damage1.unlocked);
    EXPECT_EQ(SaveData::maxDamage, 1200);
    // By the end of these steps the foe's two texts are gone, which is why the next list holds
    // only the hero's.
    game.step(70);

    // The heal does not join the 5000 already showing but starts a number of its own, and the 7
    // that follows is added to that one: 30 + 7 = 37.
    Number::displayDamage(Number::DAMAGE, 5000, hero());
    Number::displayDamage(Number::HEAL, 30, hero());
    Number::displayDamage(Number::DAMAGE, 7, hero());
    Number::displayBuff(Stats::ACCURACY, hero(), false);
    Number::displayStatus(Status::BAD_LUCK, hero());
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"5000", "37", "Accuracy down", "Bad luck"}));
    // The 5000 fell on a hero, so the record stays at the 1200 dealt to the foe.
    EXPECT_EQ(SaveData::maxDamage, 1200);
}

TEST_F(BattleScreen, ManyBuffsAtOnceCloseUpIntoOneRow) {
    begin();
    for (const Stats stat : {Stats::ATTACK, Stats::DEFENCE}) DamageNumber::displayBuff(stat, hero(), true);
    EXPECT_EQ(floatingTexts().size(), 2u);
    // Two buffs stand as separate texts, while four on the same fighter fold into one. The foe's
    // buff afterwards makes a second text, so the folding is done per fighter.
    for (const Stats stat : {Stats::EVADE, Stats::ACCURACY}) DamageNumber::displayBuff(stat, hero(), true);
    EXPECT_EQ(floatingTexts().size(), 1u);
    DamageNumber::displayBuff(Stats::EVADE, foe(0), false);
    EXPECT_EQ(floatingTexts().size(), 2u);
}

TEST_F(BattleScreen, TheStatusRowFollowsItsFighter) {
    begin();
    Player& bearer = hero();
    StatusDisplay& row = *bearer.statusDisplay.as<StatusDisplay>();
    bearer.status[Status::POISON] = 3;
    bearer.status[Status::REGEN] = 2;
    bearer.status[Status::AUTOLIFE] = 1;
    // Buffs are percentages with 100 as neutral, so 70 gives the lowered-defence icon a value of
    // 100 - 70 = 30.
    bearer.buffs[Stats::DEFENCE] = 70;
    row.update(bearer);
    // Regeneration stands 32 to the left of poison although poison was set first: the place in the
    // row does not come from the order of assignment.
    EXPECT_EQ(row.icon("regenerate")->x, -12);
    EXPECT_EQ(row.icon("poison")->x, 20);
    EXPECT_EQ(row.icon("defence2")->val, 30);
    game.hover(row.icon("defence2")->localToGlobal());
    EXPECT_EQ(text("tooltip/title"), "Defence Down");

    // Shroud collapses the whole row to a single icon, whatever else the fighter carries.
    bearer.status[Status::SHROUD] = 1;
    row.update(bearer);
    EXPECT_EQ(row.numChildren(), 1);
    bearer.status[Status::SHROUD] = 0;
    bearer.buffs[Stats::DEFENCE] = 100;
    Flags::battleEvent = Flags::EVIL_LIRIEN;
    // Updating twice shows that the row is rebuilt and not appended to. Defence back at 100 loses
    // its icon and the battle event adds "undead" beside the three statuses still set, which makes
    // four.
    for (int again = 0; again < 2; ++again) row.update(bearer);
    EXPECT_EQ(row.numChildren(), 4);
    EXPECT_TRUE(row.icon("undead"));

    Weather::currentWeather = &Weather::GLITCH;
    row.update(bearer);
    EXPECT_EQ(row.numChildren(), 0);
}

// The row shrinks as it fills: 0.95 for a few icons, 0.82 past four, 0.7 past eight, 0.6 past twelve.
TEST_F(BattleScreen, TheStatusRowShrinksAsItFills) {
    begin();
    Player& bearer = hero();
    StatusDisplay& row = *bearer.statusDisplay.as<StatusDisplay>();
    constexpr Status kCarried[] = {Status::POISON, Status::REGEN, Status::BURN,  Status::WET,   Status::CHILL,
                                   Status::DRY,    Status::VIRUS, Status::LIGHT, Status::HEAVY, Status::BLESS,
                                   Status::MORALE, Status::BRAVE, Status::CURSE};
    // The counts sit on both sides of each threshold, so a limit moved by one icon fails. The
    // largest case uses all 13 entries of the list, and a bigger one would need more statuses
    // there.
    for (const auto& [count, scale] : {std::pair{4, 0.95}, {5, 0.82}, {8, 0.82}, {9, 0.7}, {12, 0.7}, {13, 0.6}}) {
        SCOPED_TRACE(count);
        // Statuses past the count are written back to 0, so no case depends on what an earlier one
        // left behind.
        for (int each = 0; each < std::ssize(kCarried); ++each) bearer.status[kCarried[each]] = each < count ? 2 : 0;
        row.update(bearer);
        EXPECT_EQ(row.numChildren(), count);
        EXPECT_DOUBLE_EQ(row.scaleX, scale);
        EXPECT_DOUBLE_EQ(row.scaleY, scale);
    }
}

TEST_F(BattleScreen, BarsAndBubblesHideWhatIsNotKnown) {
    begin();
    EXPECT_EQ(text("foe0/nameBox"), "???");
    EXPECT_FALSE(shows("bubble"));
    Options::autoScan = true;
    foe(1).status[Status::SHROUD] = Players::player2->status[Status::SHROUD] = 3;
    hand.aimAt(*Players::player3);
    hand.waitForTurn();
    menu().updateFoeBars();
    EXPECT_EQ(text("foe0/nameBox"), foe(0).fname);
    // Both boxes are joined into one string: three question marks for the shrouded foe and three
    // for the shrouded hero.
    EXPECT_EQ(text("foe1/hpBox") + text("stats2/hpBox"), "??????");
    EXPECT_EQ(menu().bubbles.size(), 1u);
    hand.press("stats2");
    EXPECT_FALSE(menu().stats);

    // The two figures run in opposite directions from 1: an elemental 1.1 reads as -10%, while a
    // buff resistance of 1.4 reads as 40%.
    foe(0).elementalResistance[Element::ICE] = 1.1;
    foe(0).buffResistance[Stats::EVADE] = 1.4;
    game.hover(hand.spotOf("bubble"));
    EXPECT_EQ(text("foeStats/ice/figure") + text("foeStats/evade2/figure"), "-10%40%");
    game.hover({500, 20});
    EXPECT_FALSE(shows("foeStats"));
}

TEST_F(BattleScreen, ASecondHeroPanelReplacesTheFirst) {
    begin();
    Players::player4->buffs[Stats::EVADE] = 80;
    hand.press("stats1");
    // Pressed while the first panel is still open. The evade line must then show player 4's 80 as
    // 0.8, and a single cancel must leave no panel underneath.
    hand.press("stats4");
    EXPECT_TRUE(text("stats/evadef").ends_with(" x 0.8"));
    hand.press("stats/cancel");
    EXPECT_FALSE(shows("stats"));
}

TEST_F(BattleScreen, SpeechHoldsTheBattleUntilItIsRead) {
    Options::fastText = false;
    begin();
    // The turn has its command before the speech opens, so what keeps it from starting during the
    // 120 steps is the open box.
    hand.pick("tactics", "defend");
    stage().run([] { menu().showSpeech(std::string(300, 'a'), 1, 0, 0, "wave"); });
    game.step(120);
    EXPECT_FALSE(menu().turnStarted);
    hand.press("speechBox");
    // A press on the box leaves it up; the right click closes it, and the turn starts at once.
    EXPECT_TRUE(menu().speechBox);
    game.rightClick();
    EXPECT_FALSE(menu().speechBox);
    EXPECT_TRUE(menu().turnStarted);
}

TEST_F(BattleScreen, WithoutIdleAnimationsAHitFlashesAndTheBattleGoesOn) {
    Options::idlePlayers = Options::idleFoes = false;
    begin();
    // The clip is held from before the hit, so the flash and the return to the plain colour are
    // read from the same figure.
    const Ref<TargetMC> figure = foe(1).graphic->activeMC;
    // With no evasion the attack cannot be dodged, which would leave no flash to wait for.
    foe(1).evade = 0;
    hand.press("commandMenu/attack");
    hand.aimAt(foe(1));
    EXPECT_TRUE(game.stepUntil([&] { return figure->color == ColorTransform::brightness(0.8); }, 200));
    EXPECT_TRUE(hand.waitForTurn());
    EXPECT_EQ(figure->color, ColorTransform{});
}

TEST_F(BattleScreen, AShakeThatInterruptsAnotherLeavesTheStageAtRest) {
    begin();
    Battle::shake("big", true);
    game.step(4);
    // The second shake has to begin while the stage is displaced. If it took that offset for its
    // resting place, the stage would settle away from 0.
    EXPECT_NE(Battle::stage->y, 0);
    Battle::shake("small", true);
    game.step(14);
    for (int frame = 0; frame < 30; ++frame, game.step()) ASSERT_EQ(Battle::stage->y, 0);
}

class Rewards : public BattleScreen {
protected:
    // The battle is already running when a test body starts, so a test can alter the fighters and
    // flags first and call win() last.
    Rewards() { begin(); }
    void win(int gold, int experience) {
        Battle::goldPool = gold;
        Battle::experiencePool = experience;
        Battle::abilityPool = 10;
        stage().run([] { menu().showVictory(); });
        game.step(80);
    }
};

// The gold goes 1000, 1100 with the card's 10, then four thirds of that, 1466.67, cut to 1466. The
// 300 experience becomes 500 for each hero standing, as when five shares are split among three.
// Player 2 lacks exactly 500 and levels up, player 3 lacks 501 and does not. The fallen gain no
// experience but still get the 10 ability points.
TEST_F(Rewards, TheFallenLeaveTheirShareAndBoostsAreCutAtEachStep) {
    Players::player4->dead = Players::player5->dead = true;
    Cards::goldBoost = 10;
    Equips::coincharm.level = 3;
    Players::player1->flair1 = &Equips::coincharm;
    Players::player2->EXP = Players::player2->EXPnext - 500;
    Players::player3->EXP = Players::player3->EXPnext - 501;
    const double fallenExperience = Players::player4->EXP;
    const int fallenAP = Players::player4->AP, money = SaveData::money;
    win(1000, 300);
    EXPECT_EQ(SaveData::money, money + 1466);
    EXPECT_EQ(text("goldBox") + " " + text("expBox"), "1,466 gold 500 EXP");
    EXPECT_EQ(Players::player4->EXP, fallenExperience);
    EXPECT_EQ(Players::player4->AP, fallenAP + 10);
    EXPECT_TRUE(shows("lvl2"));
    EXPECT_FALSE(shows("lvl3"));
}

TEST_F(Rewards, HugePoolsSaturateAndNobodyStandingDividesNothing) {
    for (Player* each : Game::party) each->dead = true;
    Cards::goldBoost = 50;
    // Half as much again would be 3,000,000,000, more than a 32-bit int holds, so the sum has to
    // be capped and not wrap. With the whole party dead there is also no one to divide the
    // experience by, and the pool ends at 0.
    win(2'000'000'000, 300);
    EXPECT_EQ(SaveData::money, SaveData::moneyMax);
    EXPECT_EQ(Battle::experiencePool, 0);
}

TEST_F(Rewards, TheArenaPaysNothingAndEndsUnseen) {
    Flags::battleEvent = Flags::ARENA_BATTLE;
    const int money = SaveData::money;
    // Cleared first, so that finding it true at the end proves the victory set it.
    Game::win = false;
    win(1000, 300);
    EXPECT_EQ(SaveData::money, money);
    EXPECT_FALSE(shows("rewards"));
    EXPECT_TRUE(Game::win);
}

TEST_F(Rewards, ALineSpokenOverTheSpoilsLeavesTheirPanelWhole) {
    win(1000, 300);
    stage().run([] { menu().showSpeech("Well fought, all of you.", 1); });
    game.step(20);
    // Asserted because both pointers are dereferenced next.
    ASSERT_TRUE(menu().speechBox && menu().awardDisplay);
    const Rect panel = menu().awardDisplay->stageBounds();
    const Rect face = menu().speechBox->emo->stageBounds();
    EXPECT_LE(panel.bottom(), face.y);
}

// However long a language's word for victory, it stands between the laurels, not under them.
TEST_F(BattleScreen, TheWordForVictoryStandsClearOfItsLaurelsInEveryLanguage) {
    begin();
    for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(language);
        Options::language = language;
        // The text format has to follow the new language before the menu is built, or the title
        // would be measured in the previous one's.
        GUI::prepareTextFormat();
        const Ref<RewardsMenu> rewards = make<RewardsMenu>();
        const auto& title = *rewards->find("title").as<TextField>();
        // The inked box is in the title's own coordinates and is brought to the stage's, where the
        // laurels' bounds are measured.
        const Rect word = title.stageMatrix().apply(title.inkedBox());
        int laurels = 0;
        for (const Ref<Clip>& part : rewards->children()) {
            if (part->name != "laurel") continue;
            ++laurels;
            EXPECT_TRUE(part->stageBounds().intersected(word).empty()) << title.text;
        }
        // Without this count the loop would pass unnoticed if no child were named "laurel".
        EXPECT_EQ(laurels, 2);
    }
    // The language is global and would carry over into later tests. The checks above are EXPECTs,
    // so a failure still reaches this line.
    Options::language = Options::ENGLISH;
    GUI::prepareTextFormat();
}

// The faces of the spoils stand in the order of the party's bars, not in the order the heroes joined.
TEST_F(BattleScreen, TheSpoilsShowTheHeroesInTheOrderOfTheBars) {
    game.setParty({1, 3, 2, 5}, 10);
    begin();
    stage().run([] { menu().showVictory(); });
    game.step(80);
    // Plain pointers are enough here, since the award display keeps its children alive.
    std::vector<const PartyFace*> faces;
    for (const Ref<Clip>& part : menu().awardDisplay->children()) {
        if (const Ref<PartyFace> face = part.as<PartyFace>()) faces.push_back(face.get());
    }
    // Child order need not match the screen, so the faces are sorted from left to right by x.
    std::ranges::sort(faces, {}, [](const PartyFace* face) { return face->x; });
    std::vector<int> shown, barred;
    for (const PartyFace* face : faces) shown.push_back(face->playerNo());
    for (const Player* each : Battle::allPlayers()) barred.push_back(each->playerNo);
    // Pins the bars to the party as given; otherwise two equally wrong orders would match each
    // other.
    EXPECT_EQ(barred, (std::vector{1, 3, 2, 5}));
    EXPECT_EQ(shown, barred);
}

TEST_F(BattleScreen, BackgroundsReturnToTheLastKeptOne) {
    using namespace Backgrounds;
    const auto shown = [] { return Battle::stage->background.as<Sprite>()->pictureName(); };
    hand.begin({slimes(1)}, JUNGLE_PIER);
    changeBackground(GUOYE);
    EXPECT_EQ(dirt, 11);
    resetBackground();
    EXPECT_EQ(shown(), "backgrounds/jungle_pier");
    // Unlike GUOYE, this background becomes the one to return to, so the reset leaves it in place.
    changeBackground(FINAL_BOSS_2);
    resetBackground();
    EXPECT_EQ(shown(), "backgrounds/final_boss_2");
    changeBackground(PAPER, true);
    // With the flag set on both calls, the second does not replace the first.
    changeBackground(SNEK, true);
    EXPECT_EQ(shown(), "backgrounds/paper");
}

}  // namespace
}  // namespace vm
