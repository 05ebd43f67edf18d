/*
 * Lays out a button for each language and, on a choice, stores it and lets the root's timeline run
 * on while the screen darkens.
 */
#include "front_end/preloader.h"

#include "front_end/screens/parts.h"
#include "front_end/settings.h"
#include "runtime/stage.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm {
namespace {

using namespace Options;

}  // namespace

Preloader::Preloader() {
    name = "preloader";
    add<Sprite>("title/logo").setPosition(kStageWidth / 2, 80).setScale(0.44);
    Panel& panel = add<Panel>(Rect{60, 414, 880, 142});
    addLabel(panel, {22, 10, 400, 28}, "chooseLanguage", heading(20, Align::Left));
    addLabel(panel, {430, 10, 428, 28}, "minigameHint", lettering(15, Align::Right, Palette::kMuted));

    for (int place = 0; const int each : Settings::kLanguageOrder) {
        const Settings::Control& control = Settings::control(Settings::kLanguageKeys[each]);
        // Six buttons to a row: place 7 falls in the second column of the second row, at 161, 86.
        // The language's number is separate from its place, which follows kLanguageOrder.
        const Rect box{20.0 + place % 6 * 141, 42.0 + place / 6 * 44, 135, 40};
        Button& button = addButton(panel, control.key, box, {}, [this, each] { startGame(each); });
        button.selected = each == language;
        button.label().style.font = fontOfLanguage(each);
        // The large fonts are slow to open, so their names follow once the first frame is up.
        const auto writeName = [&button, &control] { button.label().setText(control.label); };
        if (each >= CHIN_SIMP) {
            // The names are spread over the ticks, so the fonts do not all open at once: CHIN_SIMP
            // waits 2, the next language 3.
            button.afterTicks(each - CHIN_SIMP + 2, writeName);
        } else {
            writeName();
        }
        ++place;
    }
}

void Preloader::startGame(int chosen) {
    language = chosen;
    // One choice is final: a second click would set another language and call play again.
    mouseChildren = false;
    Clip& dusk = addPicture(solidPicture(kWidestStage, 0x000000));
    dusk.alpha = 0;
    dusk.tween(dusk.alpha, 1, 13);
    Game::root->play();
}

}  // namespace vm
