// A hero's stats, levels and place in a battle.
#include "battle/player.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/heroes.h"
#include "battle/map_link.h"
#include "battle/players.h"
#include "items/equips.h"
#include "progress/save_data.h"
#include "runtime/geometry.h"
#include "runtime/numbers.h"
#include "shell/aspect_ratios.h"
#include "shell/constants.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm {
namespace {

constexpr int kFigureScale = 67;
constexpr std::size_t kMainPlaces = 21, kLimitPlaces = 7;
constexpr int kScalingLevelCap = 50;
constexpr int kNoFlairLook = 2;
constexpr double kWeatherGrowthBonus = 0.029;

double summonPowerAt(double level) {
    constexpr double kFromLevel13[] = {0.7, 0.72, 0.75, 0.8,  0.85, 0.9,  0.95, 1,    1,    1,   1,
                                       1,   1.03, 1.06, 1.09, 1.12, 1.15, 1.18, 1.21, 1.24, 1.25};
    const double growth = std::pow(Constants::summonGrowth, std::floor(level));
    // The table has a factor for each level from 13 to 33, and levels outside use the nearest end:
    // 16 takes place 3, or 0.8, while 40 takes 1.25.
    return std::floor(Constants::defaultSummonPower * growth) * kFromLevel13[std::clamp(toInt(level), 13, 33) - 13];
}

void takeSkills(Player& hero, const HeroRecord& record) {
    const int preset = Debug::skillSet >= 1 && Debug::skillSet <= 3 ? Debug::skillSet : 0;
    hero.skillsMain = record.skillSets[preset].main;
    hero.skillsLimit = record.skillSets[preset].limit;
    if (preset == 0) {
        // Brings the lists to a fixed size, with null in the places that have no skill.
        hero.skillsMain.resize(kMainPlaces);
        hero.skillsLimit.resize(kLimitPlaces);
    } else if (Debug::expoDemo && hero.playerNo == 2) {
        using namespace Spells;
        hero.skillsLimit = {&staffstrike, &genesis, &supernova, &blackhole, &rapture};
        hero.skillsLimit.resize(preset == 3 ? 5 : preset + 1);
    }
    hero.berserkSkill = record.berserkSkills[0];
    hero.berserkSkill2 = record.berserkSkills[1];
    hero.berserkSkill3 = record.berserkSkills[2];
}

}  // namespace

Player::Player(int heroNumber) : playerNo(heroNumber) {
    const HeroRecord& record = heroRecord(playerNo);
    isPlayer = true;
    // Names are counted from 0 and heroes from 1, as number 0 is the weather.
    name = playerNo == 0 ? "Weather Player" : SetStrings::getPlayerName(playerNo - 1);
    graphicType = record.graphicType;
    skin = record.skin;
    weapon = record.weapon;
    armor = record.armor;
    hat = record.hat;
    flair1 = flair2 = flair3 = &Equips::empty;
    if (playerNo == 1) {
        // The spell is a shared object, so building hero 1 again sets the level of protect back to
        // 1.
        Spells::protect.owned = true;
        Spells::protect.level = 1;
    }
    takeSkills(*this, record);
    setEquipGraphics();
    // Comes last, since it works out the stats from level and base values even when there is no
    // level to gain.
    levelUp();
}

std::array<Equip*, 6> Player::equips() const {
    std::array<Equip*, 6> worn{weapon, armor, hat, flair1, flair2, flair3};
    // Only the copy is filled in, so callers can use each piece unchecked while an empty slot
    // stays null.
    std::ranges::replace(worn, nullptr, &Equips::empty);
    return worn;
}

Ptr<Equip>& Player::equipSlot(int place) {
    // Gives the slot itself, so assigning changes what is worn, in the same order as equips(). A
    // place outside 0 to 5 throws.
    return *std::array{&weapon, &armor, &hat, &flair1, &flair2, &flair3}.at(place);
}

void Player::setStats() {
    const HeroRecord::BaseStats& base = heroRecord(playerNo).stats;
    HP = base.HP;
    attack = base.attack;
    magicAttack = base.magicAttack;
    defence = base.defence;
    magicDefence = base.magicDefence;
    accuracy = base.accuracy;
    evade = base.evade;
}

void Player::setHPMP() {
    if (!dead) setHP();
}

void Player::capHPMP() {
    capHP();
}

void Player::buffMP() {
    maxMP = toInt(getStat(Stats::MP));
    // A lower maximum cuts the current MP, but a higher one does not refill it.
    realMP = std::min(realMP, maxMP);
    Battle::updatePlayerBars();
}

void Player::levelUp() {
    // Infinite EXP stays infinite after subtraction, so without the second test the loop would
    // never end.
    while (EXP >= EXPnext && std::isfinite(EXP)) {
        EXP -= EXPnext;
        // At the cap EXP is still spent, but the level and with it EXPnext stay the same.
        if (!Options::alwaysScaleFoes || level < kScalingLevelCap) ++level;
        EXPnext = std::floor(90 * std::pow(Constants::expGrowth, level));
    }

    // Starting again from the base stats keeps growth from compounding, as it is raised to the
    // full level each time.
    setStats();
    const auto grow = [this](double& stat, double growth) { stat = std::floor(stat * std::pow(growth, level)); };
    const double extra = playerNo == 0 ? kWeatherGrowthBonus : 0;
    grow(HP, Constants::hpGrowth);
    grow(attack, Constants::attackGrowth + extra);
    grow(magicAttack, Constants::attackGrowth + extra);
    grow(defence, Constants::defenceGrowth);
    grow(magicDefence, Constants::defenceGrowth);
    grow(evade, Constants::evadeGrowth);
    grow(accuracy, Constants::evadeGrowth + extra / 1.5);
    evade *= Constants::accMul;
    accuracy *= Constants::accMul;
    setHPMP();

    SaveData::summonPower = summonPowerAt(level);
    Battle::calculateSP();
    if (Game::mode == Game::MAP && MapLink::map) MapLink::map->updatePlayerBars();
}

std::array<double, 2> Player::addExp(double amount) {
    const double before = getExpPercent();
    EXP += amount;
    // Read before levelUp() takes the spent EXP away, so it can pass 100: going from 45 to 135 of
    // 90 gives 51 and 151.
    const double after = getExpPercent();
    if (EXP >= EXPnext) levelUp();
    return {before, after};
}

std::string Player::getExp() const {
    return fmt::format("{:.0f}/{:.0f}", std::floor(EXP), EXPnext);
}

double Player::getExpPercent() const {
    return std::floor(EXP / EXPnext * 100) + 1;
}

std::string Player::getMp() const {
    return maxMP >= 1000 ? std::to_string(realMP) : fmt::format("{}/{}", realMP, maxMP);
}

double Player::getMpPercent() const {
    // Full MP gives 101 and none gives 1. The test keeps a maximum of 0 from being divided by.
    return maxMP > 0 ? std::floor(100.0 * realMP / maxMP) + 1 : 1;
}

double Player::getEquipsStat(Stats stat) const {
    int percent = 100;
    // Bonuses are added, not multiplied: pieces of 20 and 10 give 1.3.
    for (const Equip* piece : equips()) percent += piece->getStat(stat);
    return percent / 100.0;
}

double Player::getResistance(Element element) const {
    if (element == Element::WEAPON) return 0;
    if (!element.isReal()) return 1;
    int percent = 100;
    // The result is a multiplier, where 1 is no resistance: pieces of 50 and 30 leave 0.2, and a
    // total above 100 makes it negative.
    for (const Equip* piece : equips()) percent -= piece->elementalResistance(element);
    if (Flags::battleEvent == Flags::EVIL_LIRIEN && (element == Element::FIRE || element == Element::HOLY))
        percent += 100;
    return percent / 100.0;
}

double Player::getResistance(Status key) const {
    if (key == Status::WEAPON) return 0;
    // Gear resists by group, so statuses of one group share a value; a group outside RESISTANCE is
    // untouched by gear.
    const Status group = key.group();
    if (std::ranges::count(Status::RESISTANCE, group) == 0) return 1;
    int percent = 100;
    for (const Equip* piece : equips()) percent -= piece->statusResistance(group);
    return percent / 100.0;
}

double Player::getResistance(Stats) const {
    return 1;
}

void Player::setEquipGraphics() {
    if (playerNo == 0) return;
    const auto flairLook = [](const Equip* flair) { return flair ? flair->skin : kNoFlairLook; };
    const Players::LookRow row = Players::equips.at(playerNo);
    Players::Appearance& look = *row;
    // look.back() is read before the row is overwritten, which carries its last entry over.
    look = {weapon->skin, hat->skin, armor->skin, flairLook(flair1), flairLook(flair2), flairLook(flair3), look.back()};
    Players::ownLook(playerNo) = row;
}

void Player::initBattle(int slot, int layer) {
    position = slot;
    graphicScale = kFigureScale;
    positionGraphic(layer);
}

void Player::positionGraphic(int layer) {
    constexpr Point kPlaces[] = {{270, 220}, {190, 305}, {110, 380}};
    // A lone hero stands in the middle place whatever the slot.
    const int place = Battle::players.size() == 1 ? 1 : std::clamp(position, 0, 2);
    const int extraWidth = AspectRatios::disabled ? 0 : AspectRatios::extraBattlePixels;
    double y = kPlaces[place].y;
    if (playerNo == 5) y -= 25;
    if (Battle::players.size() == 2) y += Constants::twoPlayerNudge;
    // Multiplied before it is halved: an extra width of 100 moves places 0, 1 and 2 left by 0, 50
    // and 100.
    createGraphic(toInt(kPlaces[place].x) - extraWidth * place / 2, toInt(y), layer);
}

void Player::clearBattleVars() {
    removeGraphic();
    hasteFlag = counter = turnTaken = frozenBeforeAttack = false;
    position = drainableDamage = slime = 0;
    lastAttacker = nullptr;
    if (!Options::noAutoRevive) dead = false;
    status = {};
    buffs = Buff::getBuffHolder();
    // Comes after the reset of status and buffs, so that no leftover of the battle can bear on the
    // HP.
    setHP();
}

bool Player::inParty() const {
    return std::ranges::count(Game::party, this) > 0;
}

bool Player::inBattle() const {
    return Battle::isPlayerInBattle(this);
}

}  // namespace vm
