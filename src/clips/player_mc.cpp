/*
 * Carries out the hero-only parts of a figure's actions: standing, aiming a jump, naming a
 * weapon's hit effect, getting up or being swapped out after a big hit, and refreshing the looks
 * after a change of equipment.
 */
#include "clips/player_mc.h"

#include "battle/battle.h"
#include "battle/players.h"
#include "items/equip.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "text/text.h"

namespace vm {
namespace {

constexpr Point kJumpPlace{390, 350};

struct ToyEffect {
    int skin;
    std::string_view clip;
};

constexpr ToyEffect kToyEffects[] = {{20, "EffectSmash"},   {13, "EffectIce"},    {4, "EffectPixels"},
                                     {5, "EffectFeathers"}, {10, "EffectLeaves"}, {18, "EffectStab"},
                                     {17, "EffectSlap2"}};

}  // namespace

void PlayerMC::stand() {
    pauseNestedAnimations = false;
    resetXY();
    stop();
    // self may be null here. The display returns only if the figure stands less than 50 to the
    // right of ox.
    if (self && x < ox + 50) self->showStatusDisplay();
}

void PlayerMC::getJumpXY() {
    // Taking off the scaled anchor point puts that point, not the clip's origin, on the spot: with
    // a point at x 30 and a scale of -1, X is 390 + 30 = 420.
    X = kJumpPlace.x - points[1].x * scaleX;
    Y = kJumpPlace.y - points[1].y * scaleY;
    if (playerNo == 2 || playerNo == 4) {
        X += 80;
        Y -= 50;
    } else if (playerNo == 5) {
        Y -= 40;
    }
}

std::string_view PlayerMC::getElementEffect() {
    const Equip& toy = *Players::player5->weapon;
    // A listed skin wins over the element, so a toy with skin 13 gives EffectIce whatever its
    // element.
    for (const ToyEffect& effect : kToyEffects) {
        if (effect.skin == toy.skin) return effect.clip;
    }
    switch (toy.element) {
        case Element::FIRE: return "EffectFire";
        case Element::ICE: return "EffectIce2";
        case Element::THUNDER: return "EffectThunder2";
        case Element::WIND: return "EffectWind";
        case Element::EARTH: return "EffectEarth";
        case Element::WATER: return "EffectWater2";
        case Element::BOMB: return "EffectSmash2";
        case Element::DARK: return "EffectDark";
        case Element::BIO: playSound("poison"); return "EffectPoison";
        case Element::HOLY: playSound("holy"); return "EffectCircle";
        default: return "EffectStab";
    }
}

void PlayerMC::getHit2() {
    const int heroes = Battle::playerCountPlusBackup(true);
    // The status is cleared even if nobody can be swapped in, so one push can't carry over to a
    // later hit.
    const bool pushed = std::exchange(self->status[Status::PUSH_OUT], 0) > 0;
    if (!pushed || heroes <= 3 || Battle::playerCountPlusBackup() <= 1) {
        self->animate("intro");
        return;
    }
    const int slot = heroes == 5 ? randomInt(2) : 0;
    Battle::action.target = self;
    Battle::standbySwitch = slot + 1;
    // standbySwitch counts from one while this index counts from zero. The target, the slot and
    // the spent turn are set before standby() is called.
    Battle::standbyPlayers[slot]->turnTaken = true;
    Battle::standby();
    Battle::counterStack.clear();
}

void PlayerMC::changeEquips() {
    if (!self || !self->isPlayer) return;
    if (Flags::isArcadeBattle()) Text::speech(Text::arcade[12]);
    Battle::calculateSP();
    self->asPlayer()->setEquipGraphics();
    hideMouth = wearsMask(playerNo);
}

bool PlayerMC::wearsMask(int heroNumber) {
    return Players::hasItem(19, heroNumber) || Players::hasItem(33, heroNumber);
}

}  // namespace vm
