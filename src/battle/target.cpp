// What a fighter is: its figure, its stats and its HP.
#include "battle/target.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "shell/aspect_ratios.h"
#include "shell/game.h"

namespace vm {

Target::Target() = default;
Target::~Target() = default;

// The isPlayer flag alone decides these casts, so it must match the real class; nothing checks the
// type at run time.
Ptr<Player> Target::asPlayer() {
    return isPlayer ? static_cast<Player*>(this) : nullptr;
}
Ptr<Foe> Target::asFoe() {
    return isPlayer ? nullptr : static_cast<Foe*>(this);
}
Ptr<const Player> Target::asPlayer() const {
    return isPlayer ? static_cast<const Player*>(this) : nullptr;
}
Ptr<const Foe> Target::asFoe() const {
    return isPlayer ? nullptr : static_cast<const Foe*>(this);
}

bool Target::canMove() const {
    return !dead && !has(Status::STUN) && !has(Status::FREEZE);
}

bool Target::canTakeTurn() const {
    return canMove() && !turnTaken;
}

// Compares addresses, so only the very object in the standby list counts.
bool Target::isStandby() const {
    return std::ranges::any_of(Battle::standbyPlayers, [this](const Target* hero) { return hero == this; });
}

void Target::createGraphic(int x, int y, int depth) {
    graphic = make<GraphicController>();
    graphic->self = this;
    graphic->graphicType = graphicType;
    // A graphicScale of 80 gives 0.8 on both axes; zombie mode later negates the x scale, which
    // mirrors the figure.
    graphic->scaleX = graphic->scaleY = graphicScale / 100.0;
    graphic->X = x;
    graphic->Y = y;
    if (!isPlayer) AspectRatios::positionFoe(*this, x);
    if (zombieMode) graphic->scaleX = -graphic->scaleX;
    graphic->layer = depth;
    graphic->animate("intro");
    setPointers();
    // Needs the figure to exist already, since the row takes its position from it.
    createStatusDisplay(depth);
}

void Target::createStatusDisplay(int depth) {
    statusDisplay = &Battle::menu->addStatusRow(*Battle::stage);
    statusDisplay->setPosition(graphic->getX(4), graphic->getY(4) + (isPlayer || zombieMode ? 0 : 12)).setScale(0.9);
    // A depth of -1 leaves the row where addStatusRow() put it; otherwise it goes one place above
    // the figure's depth.
    if (depth != -1) Battle::stage->setChildIndex(statusDisplay, depth + 1);
    // The row stays unseen until showStatusDisplay() is called.
    statusDisplay->visible = false;
}

void Target::removeGraphic() {
    // The members are emptied before the teardown, so code that runs during it already finds no
    // figure here, and a second call has nothing left to tear down.
    if (const auto figure = std::exchange(graphic, nullptr)) figure->teardown();
    if (const auto row = std::exchange(statusDisplay, nullptr)) row->remove();
    damageNumber = nullptr;
}

void Target::animate(std::string_view label) {
    if (graphic) graphic->animate(label);
}

Ref<TargetMC> Target::clip() const {
    return graphic ? graphic->activeMC : nullptr;
}

void Target::refreshStatusDisplay() {
    if (statusDisplay) statusDisplay->update(*this);
}

void Target::showStatusDisplay() {
    if (statusDisplay) statusDisplay->visible = true;
    refreshStatusDisplay();
}

void Target::hideStatusDisplay() {
    if (statusDisplay) statusDisplay->visible = false;
}

void Target::refreshTint() {
    if (graphic) graphic->colorEffects();
}

// Changes only the look; the FREEZE stacks that canMove() reads are kept separately in status.
void Target::freeze() {
    if (graphic) graphic->setLook(&FigureState::freeze, true);
}

void Target::unfreeze() {
    status[Status::FREEZE] = 0;
}

double Target::baseStat(Stats stat) const {
    switch (stat) {
        case Stats::HP: return HP;
        case Stats::MP: return MP;
        case Stats::ATTACK: return attack;
        case Stats::MAGIC_ATTACK: return magicAttack;
        case Stats::DEFENCE: return defence;
        case Stats::MAGIC_DEFENCE: return magicDefence;
        case Stats::ACCURACY: return accuracy;
        case Stats::EVADE: return evade;
        default: return 0;
    }
}

// A base of 200 with a buff of 150 and a bonus of 110 gives 200 * 1.5 * 1.1 = 330 before the
// equipment factor. With ignorePositive the buff drops out, which leaves 220; bonus and equipment
// still apply.
double Target::getStat(Stats stat, bool ignorePositive, bool ignoreNegative) const {
    // The other keys hold not-a-number in buffs and bonus, so they must not reach the arithmetic
    // below.
    if (!stat.isBuff()) return 0;
    const bool ignored = (ignorePositive && buffs[stat] > 100) || (ignoreNegative && buffs[stat] < 100);
    const double buffed = ignored ? baseStat(stat) : baseStat(stat) * buffs[stat] / 100;
    return buffed * bonus[stat] / 100 * getEquipsStat(stat);
}

void Target::capHP() {
    maxHP = std::max(toInt(getStat(Stats::HP)), 1);
    // Cuts HP down to a smaller maximum but never raises it, so a larger maximum does not heal.
    realHP = std::min(realHP, maxHP);
}

void Target::setHP() {
    capHP();
    realHP = maxHP;
}

void Target::buffHP() {
    capHP();
    Battle::updatePlayerBars();
}

double Target::getHpPercent() const {
    // For 63 of 200 HP, 31.5 is floored to 31 and becomes 32, which isLowOnHP() counts as low; 64
    // HP gives 33, which it does not.
    return std::floor(static_cast<double>(realHP) / std::max(maxHP, 1) * 100) + 1;
}

std::string Target::getHp() const {
    // Outside the map, a standby hero shows the current HP without the maximum.
    if (Game::mode != Game::MAP && isStandby()) return std::to_string(realHP);
    return fmt::format("{}/{}", realHP, maxHP);
}

void Target::updateBars() const {
    if (isPlayer) {
        Battle::updatePlayerBars();
    } else {
        Battle::updateFoeBars();
    }
}

}  // namespace vm
