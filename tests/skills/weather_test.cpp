/*
 * Runs weather through the same hits as skills, with weatherPlayer and weatherFoe as its casters.
 * Tests set Weather::currentWeather and call doWeather() once per turn, or hit by name; the last
 * one starts at the title, without Arena.
 */
#include "arena.h"
#include "shell/game.h"

namespace vm {
namespace {

using Weathers = Arena;

TEST_F(Weathers, RainSoaksTheFieldAndHarderWhenAFoeCallsIt) {
    Battle::action.caster = Weather::weatherPlayer;
    Skills::hit("rain");
    Skills::hit("rain");
    EXPECT_EQ(foe(1).status[Status::WET], 2);
    EXPECT_EQ(hero(1).status[Status::WET], 3);
    EXPECT_FALSE(hero(4).has(Status::WET)) << "standby is sheltered";

    Battle::action.caster = &foe(0);
    Skills::hit("rain");
    // One rain from a foe adds 2 on each side, as much as foes got from two rains before.
    EXPECT_EQ(foe(1).status[Status::WET], 4);
    EXPECT_EQ(hero(1).status[Status::WET], 5);
}

TEST_F(Weathers, ATemporaryWeatherStandsInForFiveTurns) {
    Weather::currentWeather = &Weather::GLITCH_2;
    Weather::setTemporary(Weather::CLEAR);
    for (int turn = 0; turn < 5; ++turn) {
        // Checked before each turn passes, so the fifth call is the one that brings the glitch
        // back.
        EXPECT_FALSE(Weather::isGlitchy());
        Weather::doWeather();
    }
    EXPECT_TRUE(Weather::isGlitchy2());
}

TEST_F(Weathers, AFallingSkillIsCastByWhicheverCasterOpposesItsVictim) {
    Weather::currentWeather = &Weather::THUNDERSTORM;
    int onHeroes = 0;
    for (int turn = 0; turn < 20; ++turn) {
        Weather::doWeather();
        EXPECT_NE(Battle::action.caster->isPlayer, Battle::action.target->isPlayer);
        onHeroes += Battle::action.target->isPlayer;
    }
    // Over 20 turns, both sides must have been struck at least once.
    EXPECT_GT(onHeroes, 0);
    EXPECT_LT(onHeroes, 20);
}

TEST_F(Weathers, TheCastersFollowTheFirstHerosLevel) {
    // Arena overwrote the casters' stats, so they are worked out anew: 8 * 1.159^10 is about
    // 34.99, rounded down to 34.
    Weather::initWeatherTargets();
    EXPECT_EQ(Weather::weatherFoe->level, 10);
    EXPECT_EQ(Weather::weatherPlayer->level, 10);
    EXPECT_EQ(Weather::weatherPlayer->attack, std::floor(8 * std::pow(1.159, 10)));
}

TEST(WeatherAtTheTitle, TheLastBattlesGlitchIsGone) {
    dev::GameSession session(dev::GameSession::Start::Title);
    Weather::currentWeather = &Weather::GLITCH_2;
    Game::returnToTitle();
    EXPECT_TRUE(session.stepUntil([] { return !Weather::isGlitchy2(); }, 60));
}

}  // namespace
}  // namespace vm
