/*
 * Draws an item in a bubble and takes it through its short life. It flies from the given point to
 * a random spot, then waits until a timer of 171 ticks or the pointer sends it off past the left
 * edge, where it removes itself.
 */
#include "battle_screen/item_bubble.h"

#include "runtime/random.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/sfx.h"
#include "widgets/gui.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

constexpr int kBobTicks = 57;

}  // namespace

ItemBubble::ItemBubble(Item* item, Point from) {
    name = "itemBubble";
    setPosition(from.x, from.y);
    hitArea = Rect{}.grown(28);
    Clip& floating = add();
    addSprite(floating, "icons/ui#bubble", {}, 62);
    floating.add<LazyArt>([item] { return recordArt(item); }).setScale(0.78);
    // The bobbing moves an inner clip, as the tweens below own the bubble's own y. The random
    // phase keeps several bubbles out of step.
    floating.onEnterFrame([&floating, phase = looksRandom().real()] {
        floating.y = 5 * std::sin(2 * kPi * (phase + static_cast<double>(stage().ticks()) / kBobTicks));
    });

    Random& dice = looksRandom();
    const bool far = AspectRatios::isLong;
    tween(x, x - (far ? dice.between(140, 290) : dice.between(0, 200)), far ? 9 : 7, Ease::out);
    tween(y, std::max(80.0, y - dice.between(30, 150)), 7, Ease::out);
    waiting_ = afterTicks(3 * kBobTicks, [this] { tweenOut(); });
    on(Event::RollOver, [this] { tweenOut(); });
}

// Cancelling the timer and ignoring the mouse keep the other trigger from starting this a second
// time.
void ItemBubble::tweenOut() {
    waiting_.cancel();
    mouseEnabled = false;
    tween(x, GUI::screenArea().x - 50, 18, Ease::in).then([this] {
        SFX::playSound("bubble2");
        remove();
    });
}

}  // namespace vm
