/*
 * Drives a battle through its interface: clips are looked up by path, turned into points on the
 * stage and pressed there. The command methods expect an open turn, which begin waits for and
 * waitForTurn brings round again after each command. Selection goes in steps, since a press in
 * commandMenu may open a list and a target may still have to be pressed after that.
 */
#include "harness/battle_by_hand.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/frame.h"
#include "battle_screen/target_button.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"

namespace vm::dev {

void BattleByHand::begin(std::vector<Wave> waves, int background) {
    // Static, so that the formation outlives this call; the next begin, on whichever instance,
    // overwrites it.
    static Formation formation;
    formation = {.name = "byHand", .waves = std::move(waves)};
    stage().run([&] {
        Battle::begin(formation, background);
        Game::frame = &Game::root->add<Frame>();
    });
    waitForTurn();
}

bool BattleByHand::waitForTurn() {
    constexpr int kMostFrames = 6000, kSettlingFrames = 6;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (!BattleMenu::shown()) return false;
        // Boxes come before the check of Battle::end, so a speech or naming still open is dealt
        // with before the end is reported.
        if (BattleMenu::shown()->isBusy()) {
            if (const auto spot =
                    game_.reach(game_.find(BattleMenu::shown()->speechBox ? "speechBox" : "naming/confirm")))
                pressAt(*spot);
        } else if (Battle::end) {
            return false;
        } else if (BattleMenu::shown()->turnStarted) {
            game_.step(kSettlingFrames);
            return true;
        }
        game_.step();
    }
    throw Fault("no turn comes; busy: " + Battle::stage->printBusy());
}

Point BattleByHand::spotOf(std::string_view path) const {
    if (const auto spot = game_.reach(game_.find(path))) return *spot;
    throw Fault("cannot reach " + std::string(path));
}

Point BattleByHand::spotOf(const Target& target) const {
    for (const Ref<TargetButton>& button : BattleMenu::shown()->crosshairs) {
        if (button->target != &target) continue;
        if (const auto spot = game_.reach(button)) return *spot;
    }
    throw Fault("cannot aim at that fighter");
}

void BattleByHand::pressAt(Point spot) {
    if (Options::stylus) {
        game_.click(spot);
    } else {
        game_.longPress(spot, Options::holdToSelect ? 12 : 1);
    }
}

void BattleByHand::pick(std::string_view command, std::string_view key) {
    press("commandMenu/" + std::string(command));
    press("list/" + std::string(key));
}

void BattleByHand::attack() {
    press("commandMenu/attack");
    // If the command has opened a list, the first child with a hand cursor is taken, and its name
    // completes the path.
    if (const Ref<Clip> limits = game_.find("battleMenu/list")) {
        const auto first =
            std::ranges::find_if(limits->children(), [](const Ref<Clip>& each) { return each->handCursor; });
        press("list/" + (*first)->name);
    }
    press(game_.find("crosshair") ? "crosshair" : "ring");
}

}  // namespace vm::dev
