/*
 * Holds the weathers and plays the effect of the one in force. A temporary weather covers the
 * current one for a few turns, and doWeather both counts it down and casts the effect, through a
 * hero or a foe that exists only to be the caster. Those two are made by initWeatherTargets, which
 * must run before doWeather has anything to cast.
 */
#include "skills/weather.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "runtime/random.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm {

// A weather with neither a clip nor a list of skills, like this one and CLEAR, casts nothing in
// doWeather.
Weather Weather::NONE{"NONE", "normal"};
Weather Weather::CLEAR{"CLEAR", "clear"};
Weather Weather::RAIN{"RAIN", "rain", "Rain"};
Weather Weather::SNOW{"SNOW", "blizzard", "Snow"};
Weather Weather::ASH{"ASH", "ash", "Ash"};
Weather Weather::SUNNY{"SUNNY", "sunny", "Sunshine"};
Weather Weather::ACID{"ACID", "acid", "AcidRain"};
Weather Weather::EARTHQUAKE{"EARTHQUAKE", "earthquake", "Earthquake"};
Weather Weather::HAIL{"HAIL", "hail", "Hail"};
Weather Weather::BLOSSOM{"BLOSSOM", "blossom", "Petals"};
Weather Weather::LEAVES{"LEAVES", "leaves", "Leaves"};
Weather Weather::SANDSTORM{"SANDSTORM", "sandstorm", "Sandstorm"};
Weather Weather::WINDY{"WINDY", "windy", "Wind"};
Weather Weather::ELECTRIC{"ELECTRIC", "electric", "Static"};
Weather Weather::SACRED{"SACRED", "sacred", "SacredGround"};
Weather Weather::CURSED{"CURSED", "cursed", "EvilGround"};
Weather Weather::LOW_GRAVITY{"LOW_GRAVITY", "lowgravity", "LowGravity"};
Weather Weather::HIGH_GRAVITY{"HIGH_GRAVITY", "highgravity", "HighGravity"};
Weather Weather::RADIATION{"RADIATION", "radiation", "Radiation"};
Weather Weather::ENERGY{"ENERGY", "energy", "Neon"};
Weather Weather::GLITCH{"GLITCH", "glitchy", "Glitchy"};
Weather Weather::GLITCH_2{"GLITCH_2", "glitchy2", "Glitchy2"};
Weather Weather::FOG{"FOG", "fog", "Fog"};

using namespace Spells;

// Only the addresses of the skills are taken here, so it does not matter whether those records
// have been constructed yet.
Weather Weather::FALLINGSTARS{"FALLINGSTARS", "fallingstars", {}, {&luckystar2}};
// Repeats act as weights: airstrike2 fills two of the four places, so an even pick takes it half
// the time.
Weather Weather::AIRSTRIKES{"AIRSTRIKES", "airstrikes", {}, {&airstrike1, &airstrike2, &airstrike2, &medipack}};
Weather Weather::ERUPTION{"ERUPTION", "eruption", {}, {&firerock}};
Weather Weather::OVERGROWTH{"OVERGROWTH", "overgrowth", {}, {&ivy, &ivy, &vines}};
Weather Weather::GEYSERS{"GEYSERS", "geysers", {}, {&geysergush, &geysergush, &pouringpike, &scald}};
Weather Weather::LAVAFLOW{"LAVAFLOW", "lavaflow", {}, {&fume, &fume, &scald}};
Weather Weather::UNDEAD{"UNDEAD", "undead", {}, {&bones, &bones, &bonestar, &groundblade, &groundblade}};
Weather Weather::THUNDERSTORM{"THUNDERSTORM", "thunderstorm", {}, {&thunderbolt, &thunder}};
Weather Weather::STALACTITES{"STALACTITES", "stalactites", {}, {&stalactite, &stalactite, &stalactite, &stalactite2}};

// find and setWeatherStrings go through this list, so a weather left out of it could be neither
// found by key nor given its texts.
const std::array<Weather*, 32> Weather::WEATHER_LIST{
    &NONE,        &CLEAR,        &RAIN,      &SNOW,         &ASH,          &SUNNY,      &ACID,     &EARTHQUAKE,
    &HAIL,        &BLOSSOM,      &LEAVES,    &SANDSTORM,    &WINDY,        &ELECTRIC,   &SACRED,   &CURSED,
    &LOW_GRAVITY, &HIGH_GRAVITY, &RADIATION, &ENERGY,       &FALLINGSTARS, &AIRSTRIKES, &ERUPTION, &OVERGROWTH,
    &GEYSERS,     &LAVAFLOW,     &UNDEAD,    &THUNDERSTORM, &STALACTITES,  &GLITCH,     &GLITCH_2, &FOG};

namespace {

constexpr int kTemporaryTurns = 5;

// These own the casters, while weatherPlayer, weatherFoe and the battle's records hold plain
// pointers to them. They therefore have to outlive the turn in which they cast.
std::optional<Player> heroCaster;
std::unique_ptr<Foe> foeCaster;

void refreshWeatherBox() {
    if (Battle::menu) Battle::menu->updateWave();
}

// The caster of the last battle may still be remembered as the one who acted or struck last.
void forget(const Target* caster) {
    if (Battle::action.caster == caster) Battle::action.caster = nullptr;
    for (Player* hero : Players::PLAYERS) {
        if (hero->lastAttacker == caster) hero->lastAttacker = nullptr;
    }
}

}  // namespace

Weather* Weather::find(std::string_view key) {
    const auto found = std::ranges::find(WEATHER_LIST, key, &Weather::key);
    return found == WEATHER_LIST.end() ? nullptr : *found;
}

void Weather::init() {
    currentWeather = tempWeather = &NONE;
    tempWeatherTime = 0;
}

void Weather::initWeatherTargets() {
    const int level = toInt(Players::player1->level);
    // emplace rebuilds the hero in the same storage, so his address stays the same from battle to
    // battle. The foe is allocated anew each time, which is why only the foe needs forget.
    weatherPlayer = &heroCaster.emplace(0);

    // Must run before the assignment below, which destroys the old foe and would leave the
    // remembered pointers dangling. At the first call the foe is null, and forget changes nothing.
    forget(foeCaster.get());
    foeCaster = Foe::weatherCaster(level);
    weatherFoe = foeCaster.get();

    // Raises the hero one level per pass by granting the experience still asked for. With player1
    // at level 4, reached runs through 1, 2 and 3, which makes three level-ups; at level 1 there
    // are none.
    for (int reached = 1; reached < level; ++reached) {
        weatherPlayer->EXP += weatherPlayer->EXPnext;
        weatherPlayer->levelUp();
    }
}

void Weather::doWeather() {
    // Taken before the countdown, so a temporary weather that runs out in this call still plays
    // its effect one last time.
    const Weather& kind = shown();
    Battle::currentFoe = nullptr;
    // setTemporary starts the count at 5, so four calls bring it down to 1 and the fifth ends the
    // weather.
    if (tempWeather != &NONE && --tempWeatherTime <= 0) {
        tempWeather = &NONE;
        refreshWeatherBox();
    }
    // Comes after the countdown, so that a weather without any effect still runs out.
    if (kind.mc.empty() && kind.mcs.empty()) return;

    Battle::multiSpell = -1;
    if (kind.mcs.empty()) {
        Battle::action.skill = SelectedSkill::plain(TargetKind::ALL, kind.mc);
    } else {
        const Spell& skill = *rulesRandom().pick(kind.mcs);
        Battle::action.skill = SelectedSkill::plain(skill.target, skill.MC);
        // The target is drawn before the caster is known, because its side settles which of the
        // two casts. A foe as target falls through to the hero at the end.
        Battle::action.target = Battle::randomTarget();
        // A skill only strikes its caster's enemies, so the side that it falls on decides who casts it.
        if (Battle::action.target->isPlayer) {
            Battle::action.caster = weatherFoe;
            Battle::action.reach = skill.target;
            weatherFoe->castSpell(skill.MC);
            return;
        }
    }
    Battle::action.caster = weatherPlayer;
    weatherPlayer->castSpell();
}

// A second temporary weather replaces the first and starts the count again. currentWeather is left
// alone, so it returns once the count runs out.
void Weather::setTemporary(Weather& kind) {
    tempWeather = &kind;
    tempWeatherTime = kTemporaryTurns;
    refreshWeatherBox();
}

// Any temporary weather suspends the glitches, even while the current weather is one of them.
bool Weather::isGlitchy() {
    return tempWeather == &NONE && (currentWeather == &GLITCH || currentWeather == &GLITCH_2);
}

bool Weather::isGlitchy2() {
    return tempWeather == &NONE && currentWeather == &GLITCH_2;
}

void SetStrings::setWeatherStrings() {
    const TextTable& table = getNamesFile();
    for (Weather* kind : Weather::WEATHER_LIST) {
        kind->name = table.name(kind->SID);
        kind->desc = table.description(kind->SID);
    }
}

}  // namespace vm
