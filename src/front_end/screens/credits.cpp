/*
 * Lays out a logo and the numbered entries on one tall clip inside a clipped window, then scrolls
 * it. The scroll position is computed from the current frame alone, so nothing accumulates from
 * frame to frame. The script on the last frame stops the panel and unlocks the medal.
 */
#include "front_end/screens/credits.h"

#include <fmt/format.h>

#include "clips/heroes/hero_figure.h"
#include "progress/medals.h"
#include "text/set_strings.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr int kEntries = 20;
constexpr double kWidth = 720, kHeight = 470, kPitch = 150, kLogoRoom = 230;

}  // namespace

Credits::Credits() : Panel({120, 0, kWidth, kHeight}) {
    name = "credits";
    Clip& window = add();
    window.clipBox = Rect{0, 0, kWidth, kHeight}.grown(-10);
    roll_ = &window.add();
    roll_->add<Sprite>("title/logo").setPosition(kWidth / 2, 180).setScale(0.6);

    for (int entry = 0; entry < kEntries; ++entry) {
        // A heading, a line break, and who is meant.
        const std::string& words = SetStrings::menuText(fmt::format("credits{}", entry + 1));
        // A text without a line break becomes all heading with an empty body; both `min` calls
        // keep `substr` within range.
        const std::size_t split = std::min(words.find('\n'), words.size());
        const double top = kLogoRoom + 40 + entry * kPitch;
        addText(*roll_, {140, top, 440, 34}, words.substr(0, split), heading(22));
        addText(*roll_, {140, top + 38, 440, 76}, words.substr(std::min(split + 1, words.size())),
                prose(19, Align::Center));

        // The second to the sixth entry are the five heroes.
        if (entry < 1 || entry > 5) continue;
        const bool onTheLeft = entry % 2 == 1;
        HeroFigure& hero = roll_->add<HeroFigure>(entry);
        hero.setPosition(onTheLeft ? 78 : kWidth - 78, top + 115).setScale(0.62);
        // Figures on the right are mirrored by turning the sign of the scale just set.
        if (!onTheLeft) hero.scaleX *= -1;
        hero.hold("stand");
    }
    setScript(kLastFrame, [this] {
        stop();
        Medals::unlock(Medals::watchCredits);
    });
}

void Credits::frameChanged() {
    // The roll's offset that brings the last entry to mid-window: 230 + 90 + 19 * 150 - 235 =
    // 2935.
    const double lastEntryCentred = kLogoRoom + 90 + (kEntries - 1) * kPitch - kHeight / 2;
    // Frames count from 1, so y is 0 at the first frame, -1467.5 at frame 1841 and -2935 at frame
    // 3681.
    roll_->y = -lastEntryCentred * (currentFrame() - 1) / (kLastFrame - 1);
}

}  // namespace vm
