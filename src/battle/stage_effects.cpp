// What clips ask of the stage: shakes, effects, and clearing a side out of the way.
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "clips/spell_mc.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm::Battle {
namespace {

template <class Side>
void setVisible(const Side& side, bool visible) {
    for (Target* fighter : side) {
        if (const auto clip = fighter->clip()) clip->visible = visible;
        // The row is hidden through alpha, so the visible flag that showStatusDisplay() and
        // hideStatusDisplay() set keeps its value.
        if (fighter->statusDisplay) fighter->statusDisplay->alpha = visible ? 1 : 0;
    }
}

void animateLivingFoes(std::string_view action) {
    // Loops over a copy, so a change to foes while an animation starts cannot break the iteration.
    for (Foe* each : std::vector(foes)) {
        if (!each->dead) each->animate(action);
    }
}

}  // namespace

void shake(std::string_view size, bool force) {
    // The force argument overrides the player's option, but without a menu nothing shakes.
    if ((Options::screenShake || force) && menu) menu->shake(size);
}

// Starts a single clip or, with multiple, one clip for each living fighter on the side opposite
// the caster; x and y then have no effect.
void makeEffect(std::string_view clipName, double x, double y, bool multiple, int skin, bool isSummon) {
    const auto start = [&](bool placed) {
        const Ref<SpellMC> clip = SpellMC::create(clipName);
        if (!clip) return;
        clip->skin = skin;
        clip->isSummon = isSummon;
        clip->skipPositioning = placed;
        if (placed) clip->setPosition(x, y);
        clip->start();
    };
    const auto startOnEach = [&](auto side) {
        for (Target* fighter : side) {
            if (fighter->dead) continue;
            // Set before the clip is created and started, so that each clip runs with its own
            // fighter as the target. Afterwards the action keeps the last living fighter.
            action.target = fighter;
            start(false);
        }
    };
    if (!multiple) {
        // A position of 0, 0 counts as none given, so skipPositioning stays false and no position
        // is set here.
        start(x != 0 || y != 0);
    } else {
        // Without a caster, the players are the ones affected.
        action.caster&& action.caster->isPlayer ? startOnEach(foes) : startOnEach(players);
    }
}

void whiteFlash() {
    makeEffect("WhiteFlash2");
}

void hidePlayers() {
    for (Player* hero : std::vector(players)) {
        // Tovrek's own limit break has already taken him off the stage.
        if (hero->playerNo == 3 && hero->graphic->lastAnim == "magic4") continue;
        hero->animate(hero->dead ? "dragout" : "flee");
    }
}

void showPlayers() {
    for (Player* hero : std::vector(players)) {
        if (!hero->dead) hero->graphic->resetPosition();
        hero->animate("intro");
    }
}

// Dead foes are left as they are, while hidePlayers() also moves dead heroes.
void hideFoes() {
    animateLivingFoes("flee");
}
void showFoes() {
    animateLivingFoes("intro");
}
void invisiblePlayers() {
    setVisible(players, false);
}
void visiblePlayers() {
    setVisible(players, true);
}
void invisibleFoes() {
    setVisible(foes, false);
}
void visibleFoes() {
    setVisible(foes, true);
}

void bonusSpell(double factor) {
    if (currentPlayer) currentPlayer->bonusSpell(factor);
}

}  // namespace vm::Battle
