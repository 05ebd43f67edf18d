// The three capture boxes: when they do what, and how they look.
#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "capture/catching.h"
#include "clips/script.h"
#include "clips/spell_mc.h"
#include "text/text.h"

namespace vm {
namespace {

using namespace script;

Target& quarry(const SpellMC& box) {
    return *box.placedFor.target;
}

// Graphic, clip and status display switch together, so that no part of the foe shows while the
// crate covers it. clip() may give none, hence the test.
void setShown(Target& foe, bool shown) {
    foe.graphic->visible = shown;
    if (const Ref<TargetMC> figure = foe.clip()) figure->visible = shown;
    shown ? foe.showStatusDisplay() : foe.hideStatusDisplay();
}

Step place() {
    return all(init(TargetKind::ONE_ENEMY, 5), sound("boxFall"));
}
Step cover() {
    return all([](SpellMC& box) { setShown(quarry(box), false); }, sound("boxLand"));
}
// Has to come before earlyCatch() and the first wiggle(), which read the catchScore and shakes it
// sets. All three scripts put it at frame 11.
Step score() {
    return [] { Catching::getCatchScore(); };
}
// Leaves for "catch" only above a score of 200; otherwise the timeline runs on to the first
// wiggle().
Step earlyCatch() {
    return [](SpellMC& box) { Catching::earlyCatch(box); };
}
// Steers the timeline from the last frame of the landing and of each wiggle section, in Box1 34,
// 66, 100 and 131. Without the jump it would run on into the next section. A score of 130 gives
// two wiggles and then "catch".
Step wiggle() {
    return [](SpellMC& box) { Catching::wiggle(box); };
}
Step rattle() {
    return sound("boxRattle");
}
// catchFoe() stores the caught class in currentFoe, which announce() looks up later, so this step
// must come first.
Step keep() {
    return all(Catching::catchFoe, sound("boxLock"));
}
Step loot() {
    return [](SpellMC& box) { quarry(box).graphic->dropItems(); };
}
Step announce() {
    return Catching::openDialogue;
}
Step banter() {
    return Text::catching;
}
Step tire() {
    return Catching::makeTired;
}

// Undoes cover() before the evade animation starts, so that the escape is seen. Freeze is cleared
// ahead of refreshStatusDisplay(), which then works from the new value.
Step release() {
    const Step letOut = [](SpellMC& box) {
        Target& foe = quarry(box);
        setShown(foe, true);
        foe.status[Status::FREEZE] = 0;
        foe.animate("evade");
        foe.refreshStatusDisplay();
    };
    return all(letOut, sound("boxBreak"));
}

// clang-format off
const SpellClips kBoxes{
    {"Box1", at(1, place()), at(7, cover()), at(11, score()), at(12, earlyCatch()),
     label(35, "wiggle1"), label(67, "wiggle2"), label(101, "wiggle3"),
     each({36, 68, 102}, rattle()), each({34, 66, 100, 131}, wiggle()),
     label(132, "catch"), at(140, keep()), at(163, loot()), at(171, announce()), at(179, k()),
     label(180, "fail"), at(181, release()), at(193, banter()), at(198, tire()), at(200, k())},
    {"Box2", at(1, place()), at(6, cover()), at(8, shake("tiny")), at(11, score()), at(30, earlyCatch()),
     label(35, "wiggle1"), label(67, "wiggle2"), label(101, "wiggle3"),
     each({36, 68, 102}, rattle()), each({34, 66, 100, 131}, wiggle()),
     label(132, "catch"), at(141, keep()), at(163, loot()), at(172, announce()), at(179, k()),
     label(180, "fail"), at(181, release()), at(182, shake("tiny")), at(195, banter()), at(198, tire()), at(200, k())},
    {"Box3", at(1, place()), at(8, cover()), at(10, shake()), at(11, score()), at(31, earlyCatch()),
     label(38, "wiggle1"), label(70, "wiggle2"),
     each({39, 71}, rattle()), each({45, 74}, shake("tiny")), each({37, 69, 99}, wiggle()),
     label(104, "catch"), at(113, keep()), at(135, loot()), at(145, announce()), at(148, k()),
     label(153, "fail"), at(154, release(), shake()), at(165, shake()), at(169, banter()), at(172, tire()),
     at(174, shake("tiny")), at(179, k())},
};
// clang-format on

// A crate that drops on the foe, rocks, and is either locked and whisked away or thrown off.
class BoxView : public Clip {
public:
    BoxView(const ClipScript& boxScript, int boxSize) : script(boxScript), size(boxSize) { smooth = true; }

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        // Frames since a label was reached, negative before it. A label that the script lacks
        // gives -1 as well: Box3 has no "wiggle3".
        const auto since = [&](const char* label) {
            return script.frameOf(label) ? parent()->currentFrame() - script.frameOf(label) : -1;
        };
        // Tested from the last label back to the first, because a late frame is past the earlier
        // labels too. At frame 185 of Box1 "wiggle1" is 150 frames old, but "fail" with an age of
        // 5 must win.
        if (const int age = since("fail"); age >= 0) return drawThrownOff(list, state, age);
        if (const int age = since("catch"); age >= 0) return drawLocked(list, state, age);
        if (const int age = since("wiggle3"); age >= 0)
            return drawCrate(list, state, Matrix::translation(0, -14 * std::abs(sway(age, 0.45))));
        if (const int age = since("wiggle2"); age >= 0) return drawCrate(list, state, squash(0.12 * sway(age, 0.9)));
        if (const int age = since("wiggle1"); age >= 0) return drawCrate(list, state, rock(13 * sway(age, 0.55)));
        // Before frame 6 the crate falls at an even speed. Dividing by scaleY cancels the view's
        // own scale, so every size falls from the same height. On landing, sway(1, 0.8, 14) is
        // about 0.67, which makes the crate 13 percent wider and lower.
        const int landed = parent()->currentFrame() - kLandingFrame;
        drawCrate(list, state,
                  landed < 0 ? Matrix::translation(0, landed * 560.0 / kLandingFrame / scaleY)
                             : squash(0.2 * sway(landed + 1, 0.8, 14)));
    }

private:
    static constexpr int kLandingFrame = 6;
    static constexpr int kLockFrame = 8;
    static constexpr double kHalfWidth = 50;

    // A swing between -1 and 1 that dies away.
    static double sway(int age, double speed, double frames = 22) {
        // The strength falls evenly to 0 and is held there: at age 11 of 22 frames the swing is
        // half as wide.
        return std::sin(age * speed) * std::max(0.0, 1 - age / frames);
    }
    static Matrix squash(double amount) { return Matrix::scaling(1 + amount, 1 - amount); }

    // Tips over one bottom corner or the other.
    static Matrix rock(double degrees) {
        // Moving the corner to the origin, turning and moving back keeps that corner still, at x =
        // -50 for a negative tilt and at 50 otherwise.
        const double corner = degrees < 0 ? -kHalfWidth : kHalfWidth;
        return Matrix::translation(corner, 0) * Matrix::rotation(degrees) * Matrix::translation(-corner, 0);
    }

    static PicturePtr art(std::string_view id) { return vm::picture(fmt::format("battle/boxes#{}", id)); }

    void drawCrate(DrawList& list, const DrawState& state, const Matrix& pose) const {
        // The shadow ignores the pose and fades with height: it is at half strength under a crate
        // 150 up, and gone from 300.
        list.add(art("shadow"), state.nested({}, std::clamp(1 + pose.ty / 300, 0.0, 1.0)));
        list.add(art(fmt::format("box{}", size)), state.nested(pose));
    }

    void drawLocked(DrawList& list, const DrawState& state, int age) const {
        // From age 30 to 40 the crate and its lock rise by 70 while they shrink to nothing.
        const double leaving = std::clamp((age - 30) / 10.0, 0.0, 1.0);
        const DrawState shrinking =
            state.nested(Matrix::translation(0, -70 * leaving) * Matrix::scaling(1 - leaving, 1 - leaving));
        drawCrate(list, shrinking, squash(age < kLockFrame ? 0 : 0.08 * sway(age - kLockFrame, 0.9, 10)));
        // The lock closes in over eight frames: at age 4 it has twice its size and half its
        // strength. The 1.0 keeps the division from dropping its fraction.
        const double coming = std::max(0.0, 1 - 1.0 * age / kLockFrame);
        list.add(art("lock"),
                 shrinking.nested(Matrix::translation(-8, -44) * Matrix::scaling(1 + 2 * coming, 1 + 2 * coming),
                                  1 - coming));
        const double burst = (age - kLockFrame) / 16.0;
        // The stars fly out at ages 9 to 23, evenly spread in a circle. At age 12 burst is 0.25,
        // which puts them 30 + 32.5 = 62.5 from the lock.
        for (int star = 0; burst > 0 && burst < 1 && star < 7; ++star) {
            const Matrix flight = Matrix::translation(-8, -44) * Matrix::rotation(star * 360.0 / 7) *
                                  Matrix::translation(0, -30 - 65 * std::sqrt(burst));
            list.add(art("star"), state.nested(flight, 1 - burst * burst));
        }
    }

    void drawThrownOff(DrawList& list, const DrawState& state, int age) const {
        // The arc tops out at age 13, 169 above its start, and the fade from age 11 to 17 hides
        // the crate soon after. The two offsets of 50 cancel at age 0 and make it spin about a
        // point 50 above its origin.
        const Matrix flight = Matrix::translation(age * 7, age * (age - 26) - 50) * Matrix::rotation(age * 14) *
                              Matrix::translation(0, 50);
        list.add(art(fmt::format("box{}", size)), state.nested(flight, std::clamp((17 - age) / 6.0, 0.0, 1.0)));
    }

    const ClipScript& script;
    int size;
};

// The size is the last digit of the script's name, so "Box3" gets scale 2.8. The inverted matrix
// brings the figure's position into the clip's own coordinates, where the view is placed as a
// child. That child does the drawing, so no look is returned.
std::unique_ptr<ClipLook> dressBox(TargetMC& clip) {
    constexpr double kScales[] = {1.15, 1.8, 2.8};
    const int size = clip.script().name.back() - '0';
    const GraphicController& figure = *quarry(clipAs<SpellMC>(clip)).graphic;
    const Point feet = clip.matrix().inverted().apply(Point(figure.getX(1), figure.getY(1)));
    clip.add<BoxView>(clip.script(), size).setPosition(feet.x, feet.y + 6).setScale(kScales[size - 1]);
    return nullptr;
}

const ClipDresser kDressers[] = {{"Box1", dressBox}, {"Box2", dressBox}, {"Box3", dressBox}};

}  // namespace
}  // namespace vm
