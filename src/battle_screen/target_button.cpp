/*
 * Turns a press on a fighter or a group into a choice for the battle menu or into a tooltip. The
 * constructor wires the handlers: a press starts a timer, and either its running out or an earlier
 * release leads to press(), which selects or explains according to the player's options. Leaving
 * the button cancels the timer, so nothing is chosen. A swap mark skips the timer and calls the
 * menu at once. draw() works from the button's age in stage ticks and the hover flag that the
 * handlers set.
 */
#include "battle_screen/target_button.h"

#include <algorithm>
#include <tuple>

#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "runtime/stage.h"
#include "shell/main.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/gui.h"
#include "widgets/tooltip.h"

namespace vm {

using Ring = BattleMenu::Ring;

TargetButton::TargetButton(BattleMenu& menu, Shape shape, Target* target, bool alternative, Ring ring)
    : shape(shape), target(target), alternative(alternative), ring(ring), menu_(menu), madeAt_(stage().ticks()) {
    name = shape == Shape::RING ? "ring" : shape == Shape::SWAP ? "swapRing" : "crosshair";
    hitArea = Rect{}.grown(shape == Shape::RING ? 134 : 29);
    // A big foe is pressed anywhere on its body, not only on the sight over its middle.
    if (const Ptr<Foe> foe = target ? target->asFoe() : Ptr<Foe>{}; foe && foe->boxSize > 1) {
        // With a boxSize of 3 the area reaches 87 to each side of the middle instead of 29.
        hitArea = Rect{}.grown(29.0 * foe->boxSize);
    }
    handCursor = true;
    on(Event::RollOver, [this] {
        hot_ = true;
        if (GUI::hovering() && this->shape != Shape::SWAP) showTooltip();
    });
    on(Event::RollOut, [this] {
        hot_ = false;
        longPress_.cancel();
        if (GUI::hovering()) GUI::removeTooltipOf(*this);
    });
    // The early return keeps the hold and release handlers off a swap mark. Its target must be a
    // player, since the handler dereferences asPlayer().
    if (shape == Shape::SWAP) {
        on(Event::Press, [this] { menu_.quickSwapPlayer(*this->target->asPlayer()); });
        return;
    }
    on(Event::Press, [this] {
        longPress_.cancel();
        longPress_ = after(Icon::kLongPressMilliseconds, [this] { press(true); });
    });
    // The timer runs exactly while a press on this button waits to be acted on.
    on(Event::Release, [this] {
        if (longPress_.active()) press(false);
    });
}

// `held` is true when the timer ran out and false on an earlier release. Where holds count,
// holdToSelect decides which of the two selects, and the other shows the tooltip; where they
// don't, both select.
void TargetButton::press(bool held) {
    longPress_.cancel();
    if (!GUI::holdsCount() || held == Options::holdToSelect) {
        menu_.selectTarget(target, alternative, ring);
    } else {
        Main::stageClickEnabled = false;
        showTooltip();
    }
}

namespace {

// A foe's name stays on the side it is meant for, but slides up or down that side to where it hides the fewest parts of
// the other foes (where it was put when alike): beside a big foe it would otherwise sit on a neighbour's face.
void keepOffOtherFoes(Tooltip& tip, const Foe& foe) {
    // Samples the tooltip's box every 6 units and counts a point once for each living foe it hits.
    // It reads the tip's current place, so the tip has to be moved before each count.
    const auto hidden = [&] {
        const Rect box = tip.stageMatrix().apply(*tip.hitArea);
        int hits = 0;
        for (double x = box.x; x <= box.right(); x += 6) {
            for (double y = box.y; y <= box.bottom(); y += 6) {
                hits += static_cast<int>(std::ranges::count_if(Battle::foes, [&](const Foe* other) {
                    return other != &foe && !other->dead && other->graphic && other->graphic->activeMC &&
                           other->graphic->activeMC->hitTest({x, y});
                }));
            }
        }
        return hits;
    };
    const Rect screen = GUI::screenArea().grown(-4);
    const double placed = tip.y, height = tip.hitArea->height;
    double best = placed;
    int fewest = hidden();
    // Tries whole heights, nearest first: a tip 40 high placed at 200 tries 240, 160, 280, then
    // 120. Only a strictly lower count wins, so ties keep the earlier place.
    for (const double step : {1.0, -1.0, 2.0, -2.0}) {
        const double y = placed + step * height;
        if (fewest == 0) break;
        if (y < screen.y || y + height > screen.bottom()) continue;
        tip.y = y;
        if (const int hits = hidden(); hits < fewest) std::tie(best, fewest) = std::pair{y, hits};
    }
    // The loop leaves the tip at the last place it tried, which need not be the best.
    tip.y = best;
}

}  // namespace

void TargetButton::showTooltip() {
    const bool onFoes = target ? !target->isPlayer : ring == Ring::FOES;
    const char* group = ring == Ring::FOES ? "targetAllFoes" : ring == Ring::HEROES ? "targetAllPlayers" : "targetAll";
    GUI::showTooltip(*this, target ? Record(target.get()) : Note{SetStrings::menuText(group)},
                     onFoes ? TooltipKind::TITLE_LEFT : TooltipKind::NAME);
    const Ref<Tooltip> tip = GUI::tooltip.lock();
    if (tip && target && !target->isPlayer) keepOffOtherFoes(*tip, *target->asFoe());
}

void TargetButton::draw(DrawList& list, const DrawState& state) const {
    const long long age = stage().ticks() - madeAt_;
    const double appearing = std::min(age / 4.0, 1.0);
    if (shape == Shape::SWAP) {
        const double size = hot_ ? 0.72 : 0.58;
        list.add(vm::picture("battle/targets#swap", hot_ ? Tags{"hot"} : Tags{"friendly"}),
                 state.nested(Matrix::scaling(size, size), appearing));
        return;
    }
    Tags tags;
    if (target ? target->isPlayer : ring == Ring::HEROES) tags.push_back("friendly");
    if (hot_) tags.push_back("hot");
    if (shape == Shape::RING) {
        list.add(vm::picture("battle/targets#group", tags), state.nested({}, appearing));
        return;
    }
    // Starts half a size too large and shrinks into place over four ticks while fading in; at age
    // 2 the extra is 0.25. Afterwards it pulses between 0.95 and 1.05, or holds still at 1.15
    // under the pointer.
    const double size = (hot_ ? 1.15 : 1 + 0.05 * std::sin(age * 0.25)) + 0.5 * (1 - appearing);
    list.add(vm::picture(shape == Shape::CHOICE ? "battle/targets#choice" : "battle/targets#single", tags),
             state.nested(Matrix::scaling(size, size), appearing));
}

}  // namespace vm
