/*
 * Builds the shared starting record of the arcade bosses and turns a figure's skin into its
 * drawing. kArcadeLook holds the defaults, and its adjust hook, dressByLook, replaces the rig and
 * adds tags by skin. The names in kRigOfLook must stay in the order of the skin constants.
 */
#include "foes/arcade/arcade.h"

#include <array>
#include <string>

#include "battle/battle_view.h"
#include "shell/game.h"

namespace vm::family::arcade {

FoeRecord bossFrame(int levelBoostBase) {
    return {
        .graphicType = kPrefix,
        .graphicScale = 100,
        .scaling = {.when = BossScaling::AFTER_INIT, .levelBoostBase = levelBoostBase},
    };
}

Move bringsBackground(int background) {
    // The number is captured by value, so the move can run long after this call. Outside a rush
    // battle, or without a menu, it does nothing.
    return [background](Foe&) {
        if (Game::mode != Game::BATTLE || Flags::battleEvent != Flags::ARCADE_RUSH || !Battle::menu) return;
        Battle::menu->changeBackground(background, true);
    };
}

void stepUpAndPlay(Foe& foe, Action action) {
    foe.graphic->setXY();
    foe.animate(action);
}

namespace {

// Every boss is a drawing of its own, "foes/arcade_<name>", and the look's tag is that name; the pumpkus's temper and
// the totom's lost parts are tags on top.
constexpr std::array<std::string_view, kTotomBroken> kRigOfLook = {
    "glob",  "bosh",    "robo",    "snek",    "chair",   "treagure", "guoye", "maw",
    "none",  "pumpkus", "pumpkus", "phoenix", "mermaid", "totom",    "totom", "totom",
};

void dressByLook(const FigureState& state, FoeCostume& costume) {
    // Keeps the index below within the table; other skins leave the costume as it came.
    if (state.skin < kGlob || state.skin > kTotomBroken) return;
    // Skins count from 1, so 13 reads entry 12, "mermaid".
    const std::string_view name = kRigOfLook[state.skin - 1];
    if (name == "none") return;
    costume.rig = "foes/arcade_" + std::string(name);
    if (state.skin == kAngryPumpkus) costume.look.tags.emplace_back("angry");
    // Tags add up: skin 15 is only cracked, 16 is cracked and broken, both on the totom's rig.
    if (state.skin >= kTotomCracked) costume.look.tags.emplace_back("cracked");
    if (state.skin == kTotomBroken) costume.look.tags.emplace_back("broken");
}

const FoeLook kArcadeLook{kPrefix, {
    .rig = "foes/arcade_glob",
    .species = {kRigOfLook.begin(), kRigOfLook.end()},
    .palettes = {"acid", "water", "thunder", "fire", "none", "gold", "acid", "violet", "none", "fire", "fire", "fire",
                 "water", "acid", "acid", "acid"},
    .adjust = dressByLook,
}};

}  // namespace
}  // namespace vm::family::arcade
