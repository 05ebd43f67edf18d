/*
 * Draws pictures that move by the stage clock, and places the layout's drawings that take no cell.
 * A Moving runs no tween: each draw works out its matrix and opacity from the current tick plus a
 * phase of its own. Scenery reads its options once, when it is built, puts its drawing in a Moving
 * and looks the picture up again whenever the frame or tag changes. During a rehearsal, calls that
 * change frame or motion, or crumble it, do nothing.
 */
#include "overworld/objects/scenery.h"

#include "overworld/layout/story_condition.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "runtime/random.h"
#include "runtime/rehearsal.h"
#include "runtime/stage.h"
#include "shell/options.h"

namespace vm {

namespace {

constexpr std::string_view kFigurePrefix = "figure:";

Motion motionOf(const Placement& placed) {
    using enum Motion;
    static const std::map<std::string, Motion> kMotions{
        {"", NONE},           {"breathe", BREATHE}, {"bob", BOB},       {"spin", SPIN},
        {"flicker", FLICKER}, {"pulse", PULSE},     {"twitch", TWITCH}, {"sway", SWAY},
        {"twinkle", TWINKLE}, {"drift", DRIFT},     {"hover", HOVER},
    };
    const auto found = kMotions.find(placed.options.text("motion"));
    if (found == kMotions.end()) placed.options.line.fail("unknown motion");
    return found->second;
}

}  // namespace

// The random phase keeps pictures with the same motion from moving in step.
Moving::Moving(PicturePtr shown, Motion kind)
    : Clip(std::move(shown)), motion(kind), phase_(looksRandom().below(600)) {}

void Moving::draw(DrawList& list, const DrawState& state) const {
    using enum Motion;
    const long long tick = stage().ticks() + phase_;
    // Swings between -1 and 1 once per period of ticks. At tick 10, wave(40) is 1, so BREATHE
    // draws 0.98 wide and 1.035 high.
    const auto wave = [tick](int period) { return std::sin(2 * kPi * static_cast<double>(tick % period) / period); };
    const double cycle = static_cast<double>(tick % 150) / 150;
    Matrix moved;
    double opacity = 1;
    // This goes by the order of the enum, so a new motion's place there decides whether it rests.
    // SWAY and TWINKLE are then drawn still, DRIFT and HOVER not at all.
    if (motion >= SWAY && !Options::idleBackgrounds) {
        if (motion == SWAY || motion == TWINKLE) list.add(picture, state);
        return;
    }
    switch (motion) {
        case NONE: break;
        case BREATHE: moved = Matrix::scaling(1 - 0.02 * wave(40), 1 + 0.035 * wave(40)); break;
        case BOB: moved = Matrix::translation(0, 3 * wave(60)); break;
        // Three degrees a tick for 120 ticks make one full turn.
        case SPIN: moved = Matrix::rotation(static_cast<double>(tick % 120) * 3); break;
        case FLICKER: moved = Matrix::scaling(1 + 0.06 * wave(7), 1 + 0.1 * wave(11)); break;
        case PULSE: opacity = 0.7 + 0.3 * wave(45); break;
        // 0.08 of 150 ticks is 12: three quick swings of four ticks, then stillness for the other
        // 138.
        case TWITCH: moved = Matrix::rotation(cycle < 0.08 ? 5 * wave(4) : 0); break;
        case SWAY: moved = Matrix::rotation(2.5 * wave(80)); break;
        // The floor of 0.15 keeps it faintly visible through the lower half of the wave.
        case TWINKLE: opacity = std::max(0.15, wave(70)); break;
        case DRIFT:
            // The opacity is zero at both ends of the cycle, which hides the jump back to the
            // start.
            moved = Matrix::translation(90 * cycle + 8 * wave(40), 60 * cycle);
            opacity = std::sin(cycle * kPi);
            break;
        case HOVER: moved = Matrix::translation(38 * wave(170) + 12 * wave(47), 22 * wave(110) + 8 * wave(31)); break;
    }
    list.add(picture, state.nested(moved, opacity));
}

double sceneryDepth(const Placement& placed) {
    const LineOptions& options = placed.options;
    return (options.has("row") ? Cell{}.footY() + options.number("row", 0) * kCellHeight : placed.foot.y) - 0.25;
}

// plan_ refers to the placement without copying it, so the placement must outlive the scenery.
Scenery::Scenery(Maps& screen, const Placement& placed)
    : maps_(screen), plan_(placed), art_(&add<Moving>(nullptr, Motion::NONE)) {
    const LineOptions& options = placed.options;
    name = placed.name;
    setPosition(placed.foot.x, placed.foot.y).setScale(options.number("scale", 1));
    // Comes after setScale, since it turns round the scale set there.
    if (options.has("flip")) scaleX = -scaleX;
    depth = sceneryDepth(placed);
    visible = !options.has("when") || storyConditionHolds(options.text("when"));
    // Of the three frame options a later one overrides an earlier one. Story value 2 shows frame
    // 3, and no value shows frame 1. The field is set directly because showFrame does nothing
    // during a rehearsal.
    if (options.has("frame")) shownFrame_ = 1 + storyValue(options.text("frame")).value_or(0);
    if (options.has("frames")) shownFrame_ = 1 + looksRandom().below(toInt(options.number("frames", 1)));
    if (options.has("frame2") && storyConditionHolds(options.text("frame2"))) shownFrame_ = 2;
    setMoving(!options.has("still"));
    if (placed.look.starts_with(kFigurePrefix)) {
        addChild(makeFoeIcon(std::string_view(placed.look).substr(kFigurePrefix.size())));
    }
    redraw();
}

void Scenery::redraw() {
    // A figure is a child built in the constructor; looking it up as a map drawing would end in
    // the failure below.
    if (plan_.look.starts_with(kFigurePrefix)) return;
    Tags tags = plan_.options.list("tags");
    tags.insert(tags.end(), maps_.layout.theme->tags.begin(), maps_.layout.theme->tags.end());
    tags.push_back("frame" + std::to_string(shownFrame_));
    tags.push_back(tag_);
    art_->picture = findMapPicture(plan_.look, tags);
    if (!art_->picture) plan_.options.line.fail("there is no map drawing \"" + plan_.look + "\"");
}

void Scenery::showFrame(int frame) {
    if (rehearsing()) return;
    shownFrame_ = frame;
    redraw();
}

void Scenery::showTag(std::string tag) {
    tag_ = std::move(tag);
    redraw();
}

void Scenery::setMoving(bool moving) {
    if (rehearsing()) return;
    art_->motion = moving ? motionOf(plan_) : Motion::NONE;
}

// During a rehearsal it returns at once and `then` is not called.
void Scenery::crumble(int ticks, std::function<void()> then) {
    if (rehearsing()) return;
    ++maps_.busy;
    animate(ticks, [this](double share) {
        // The shaking grows with the share, up to 1.5 either way at half time, and the last step
        // puts the picture back in place.
        art_->x = share < 1 ? looksRandom().between(-3, 3) * share : 0;
        if (looksRandom().below(6) == 0)
            burst(maps_.skyLayer(), {x + looksRandom().between(-50, 50), y - 30}, mapPicture("chip"), 2);
    }).then([this, then = std::move(then)] {
        // The hold is given up before `then` runs, so a follow-up that needs the screen busy must
        // take its own.
        --maps_.busy;
        showFrame(shownFrame_ + 1);
        if (then) then();
    });
}

}  // namespace vm
