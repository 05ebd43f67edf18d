/*
 * Lights up a figure by setting its colour frame by frame, with a section of the timeline for each
 * effect. A section steps through its table of levels and then clears the colour, and every
 * twentieth frame parks the flasher and calls ministand() on the figure.
 */
#include "battle_screen/white_flasher.h"

#include <array>
#include <span>

#include "clips/target_mc.h"
#include "shell/options.h"

namespace vm {
namespace {

constexpr int kSectionFrames = 20;
constexpr std::array kFade{1.0, 0.9, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1};
constexpr std::array kBlinks{1.0, 0.0, 0.8, 0.0, 0.6, 0.0, 0.4, 0.0, 0.3, 0.0, 0.2, 0.0, 0.1};

}  // namespace

WhiteFlasher::WhiteFlasher() {
    name = "whiteFlasher";
    visible = false;
    setLength(3 * kSectionFrames);
    stop();
}

WhiteFlasher::~WhiteFlasher() = default;

void WhiteFlasher::runFrame(int frame) {
    if (!MC) return;
    if (frame % kSectionFrames == 0) {
        // At rest first: the battle's next step may run inside ministand() and start this flasher again.
        gotoAndStop(kRest);
        Ref(MC)->ministand();
        return;
    }
    if (frame >= kEvade) return;
    const std::span<const double> levels = frame < kFlicker ? std::span<const double>(kFade) : kBlinks;
    const int step = frame - (frame < kFlicker ? kFlash : kFlicker);
    if (step >= 0 && step < std::ssize(levels)) {
        // With flashes turned off, a level of 0.8 is shown as 0.24.
        MC->color = ColorTransform::brightness(levels[step] * (Options::showFlashes ? 1 : 0.3));
    } else if (step < 0 || step == std::ssize(levels)) {
        // The first step past the table, 8 for the fade and 13 for the blinks, clears the colour
        // once; later steps leave it alone.
        MC->color = {};
        MC->colorEffects();
    }
}

}  // namespace vm
