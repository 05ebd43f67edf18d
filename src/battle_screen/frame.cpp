/*
 * Shakes the battle stage by playing a clip whose frames are vertical offsets, and builds the
 * layer that carries this clip. Playing from a label sets the stage's y on each frame until that
 * stretch ends, and then the clip parks on frame 1, which moves nothing.
 */
#include "battle_screen/frame.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "shell/game.h"
#include "widgets/label.h"

namespace vm {
namespace {

// These must match the rows of kJolts: 14 small offsets from frame 2 put big at 16, and its 25 put
// tiny at 41.
constexpr int kSmall = 2, kBig = 16, kTiny = 41;

// The height of the stage on each frame from kSmall on.
constexpr std::array kJolts{
    -7,  7,  -6,  6,  -5,  5,  -3,  3,  -2, 2, -1, 1, -1, 0,                                        // small
    -16, 15, -14, 14, -13, 12, -11, 10, -9, 8, -7, 7, -6, 6, -5, 5, -3, 3, -2, 2, -1, 1, -1, 0, 0,  // big
    -3,  -3, -2,  2,  -1,  1,  -1,  0,                                                              // tiny
};

}  // namespace

ScreenShake::ScreenShake() {
    name = "shake";
    setLabel("small", kSmall);
    setLabel("big", kBig);
    setLabel("tiny", kTiny);
    setLength(kSmall + kJolts.size() - 1);
    stop();
}

void ScreenShake::runFrame(int frame) {
    if (frame < kSmall) return;
    if (Battle::stage) Battle::stage->y = kJolts.at(frame - kSmall);
    // Keeps one stretch from running into the next. Each ends on an offset of 0, so the stage is
    // left level.
    if (frame == kBig - 1 || frame == kTiny - 1 || frame == totalFrames()) gotoAndStop(1);
}

Frame::Frame() {
    name = "frame";
    mouseEnabled = mouseChildren = false;
    shake = &add<ScreenShake>();
    errorBox = &add<TextField>(Rect{200, 60, 600, 200}, prose(13));
    setScript(1, [this] { Game::frame = this; });
}

Frame::~Frame() = default;

}  // namespace vm
