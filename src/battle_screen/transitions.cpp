/*
 * Runs the opening, the endings and the game over scene of a battle as one timeline. The opening
 * stops at its last frame and waits there until playEnding() jumps to a label; from then on
 * runFrame() triggers music, outcome and departure at fixed frames, while draw() derives the
 * picture from the current frame. The two ordinary endings share their last frames, so `fading_`
 * tells draw() which of them is playing.
 */
#include "battle_screen/transitions.h"

#include <algorithm>

#include "art/pictures.h"
#include "battle/players.h"
#include "formations/formation.h"
#include "runtime/stage.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "widgets/label.h"

namespace vm {
namespace {

// The order of these frames matters: the code compares against them as ranges, and the screen must
// be covered (160) before the battle is left (164).
constexpr int kUncovered = 18, kOpeningEnd = 60;
constexpr int kFadeOut = 113, kBattleEnd = 140, kMusicOut = 153, kOutcome = 154, kCovered = 160, kLeave = 164;
constexpr int kGameOver = 279, kDirge = 324, kDirgeAgain = 421, kOblivionQuit = 445, kDemoHold = 478, kToTitle = 543;

const PicturePtr& night() {
    static const PicturePtr kNight = solidPicture(kWidestStage, 0x140c22);
    return kNight;
}

// A dark sheet with a torn edge that covers this share of the stage from the left.
void drawCurtain(DrawList& list, const DrawState& state, double share) {
    constexpr double kEdgeWidth = 92;
    if (share <= 0) return;
    // At a share near 0 the edge lies a full edge width left of the stage, so the torn strip
    // slides in from out of sight. The sheet is shifted until its right side meets the edge.
    const double edge = mix(kWidestStage.x - kEdgeWidth, kWidestStage.right(), share);
    list.add(night(), state.nested(Matrix::translation(edge - kWidestStage.right(), 0)));
    list.add(vm::picture("battle/scenes#curtain_edge"), state.nested(Matrix::translation(edge, kStageHeight / 2)));
}

// Won or lost, the first fight with Tovrek ends with Lirien taken.
void settleScriptedOutcome() {
    // Runs at frame 154, which both ordinary endings pass and the game over, starting at 279, does
    // not.
    if (Flags::battleEvent != Flags::TOVREK_BATTLE_1 || !Game::foes || Game::foes != Battles::find("tovrek1")) return;
    Game::clearBattle(2);
    Game::clearBattle(3);
    Players::loseLirien();
}

}  // namespace

Transitions::Transitions() {
    name = "transitions";
    hitArea = kWidestStage;
    setLabel("fadeout", kFadeOut);
    setLabel("battleend", kBattleEnd);
    setLabel("gameover", kGameOver);
    setLength(kToTitle);
    words_ = &addLabel(*this, {150, 420, 700, 60}, "gameOver", lettering(40, Align::Center, 0xe6dcff));
    words_->visible = false;
}

void Transitions::playEnding(std::string_view label) {
    // Past the opening an ending is already under way, so the first one asked for wins and later
    // calls do nothing.
    if (currentFrame() > kOpeningEnd) return;
    fading_ = label == "fadeout";
    moveToTop();
    gotoAndPlay(label);
}

// Progress from 0 to 1, held at either end: between(2, 18) gives 0.5 at frame 10. `from` and `to`
// must differ.
double Transitions::between(int from, int to) const {
    return std::clamp(static_cast<double>(currentFrame() - from) / (to - from), 0.0, 1.0);
}

void Transitions::runFrame(int frame) {
    // An ordinary ending blocks the pointer from frame 140, so a fadeout leaves it free for its
    // first 27 frames. The game over blocks it only from 324.
    blocksPointer = frame >= kGameOver ? frame >= kDirge : frame >= kBattleEnd;
    // Rises over frames 375 to 405, stays at 1, then falls to 0 from 515 to 540.
    words_->alpha = between(375, 405) - between(515, 540);
    words_->visible = words_->alpha > 0 && !Global::oblivion;
    switch (frame) {
        case kOpeningEnd: return stop();
        case kMusicOut:
        case kGameOver: return BGM::play(BGM::SILENCE);
        case kOutcome: return settleScriptedOutcome();
        case kLeave: stop(); return Game::endBattle();
        case kDirge:
        case kDirgeAgain:
            moveToTop();
            if (!Global::oblivion) BGM::play(BGM::GAME_OVER);
            return;
        case kOblivionQuit:
            if (!Global::oblivion) return;
            stop();
            return Options::exitGame();
        case kDemoHold:
            if (Debug::expoDemo) stop();
            return;
        case kToTitle: stop(); return Game::quitFromGameOver();
        default: return;
    }
}

void Transitions::draw(DrawList& list, const DrawState& state) const {
    if (currentFrame() <= kOpeningEnd) {
        drawCurtain(list, state, 1 - Ease::inOut(between(2, kUncovered)));
    } else if (currentFrame() >= kGameOver) {
        drawGameOver(list, state);
    } else if (fading_) {
        list.add(night(), state.nested({}, between(kFadeOut + 15, kCovered)));
    } else {
        drawCurtain(list, state, Ease::inOut(between(kBattleEnd + 2, kCovered)));
    }
}

// Night falls on a monolith, and the party's lantern gutters out beside it.
void Transitions::drawGameOver(DrawList& list, const DrawState& state) const {
    list.add(night(), state.nested({}, between(300, 340)));
    const double seen = between(338, 375) - between(515, 540);
    const auto addScene = [&](const char* name, Point at, double scale, double opacity) {
        list.add(vm::picture(name), state.nested({scale, 0, 0, scale, at.x, at.y}, opacity));
    };
    if (Global::oblivion) return addScene("battle/scenes#oblivion", {500, 270}, 1.3, seen);
    constexpr Point kLantern{420, 360};
    // Two sines of different pace multiply into an uneven flicker between 0.72 and 1. The flame
    // dies by frame 500, before the whole scene starts to fade at 515.
    const double flicker = 0.86 + 0.14 * std::sin(currentFrame() * 0.5) * std::sin(currentFrame() * 0.19);
    addScene("battle/scenes#monolith", {490, 250}, 1.3, seen);
    addScene("battle/scenes#lantern", kLantern, 1.3, seen);
    addScene("battle/scenes#lantern_flame", kLantern, 1.3, seen * flicker * (1 - between(455, 500)));
}

}  // namespace vm
