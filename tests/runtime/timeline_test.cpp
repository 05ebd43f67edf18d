/*
 * Pins down the order in which clips run their frame scripts, handlers, tweens and timers. Scripts
 * write to one shared log, each step of the host advances the stage, and takeLog hands over what
 * was written since it was last called. The tests cover starting, jumping, removal and moves
 * within the tree, so a change in the order of a tick shows up as a different string. A last test
 * covers the conversion of reals to integers.
 */
#include <gtest/gtest.h>

#include "harness/headless.h"

namespace vm {
namespace {

class Timeline : public testing::Test {
protected:
    // A clip whose every frame writes "<name><frame> " to the log.
    Clip& logging(Clip& parent, const std::string& name, int frames) {
        Clip& clip = parent.add();
        clip.name = name;
        for (int frame = 1; frame <= frames; ++frame) clip.setScript(frame, note(name + std::to_string(frame)));
        return clip;
    }
    std::function<void()> note(const std::string& what) {
        return [this, what] { log += what + " "; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    dev::Headless host;
    // Must stay below host: members are initialised in the order declared, and the stage is asked
    // for only once the host stands.
    Clip& root = stage().root();
    std::string log;
};

TEST_F(Timeline, ANewClipStartsWhenTheRunningScriptEndsParentsFirst) {
    stage().run([&] {
        logging(logging(root, "parent", 2), "child", 2);
        // The explicit start runs frame 1 at once, ahead of "made"; the parent and child wait for
        // the enclosing script to end.
        logging(root, "early", 2).start();
        log += "made ";
    });
    EXPECT_EQ(takeLog(), "early1 made parent1 child1 ");
    host.step();
    EXPECT_EQ(takeLog(), "parent2 child2 early2 ");
}

TEST_F(Timeline, AJumpRunsItsFrameAtOnceAndSkipsThoseBetween) {
    Clip& clip = logging(root, "a", 5);
    stage().run([&] {
        clip.gotoAndStop(4);
        log += "back ";
        // Frame 99 lies past the end, so the clip lands on its last frame, 5. Being stopped there,
        // it adds nothing during the three steps that follow.
        clip.gotoAndStop(99);
    });
    host.step(3);
    EXPECT_EQ(takeLog(), "a1 a4 back a5 ");
}

TEST_F(Timeline, AJumpFromTheClipsOwnScriptWaitsForItAndTheLastCounts) {
    Clip& clip = logging(root, "a", 5);
    clip.setScript(2, [&] {
        clip.gotoAndStop(3);
        clip.gotoAndStop(5);
        // The clip already reports frame 5 here, though the script of frame 5 runs only after this
        // one returns. Frame 3 never runs, because the second jump replaced the first.
        log += "at" + std::to_string(clip.currentFrame()) + " ";
    });
    host.step(4);
    EXPECT_EQ(takeLog(), "a1 at5 a5 ");
}

// As a random delay that draws no frames at all does.
TEST_F(Timeline, AScriptThatSendsItsClipToItsOwnFrameDoesNotRunAgain) {
    Clip& clip = logging(root, "a", 3);
    clip.setScript(2, [&] {
        log += "two ";
        clip.gotoAndPlay(2);
    });
    host.step(2);
    EXPECT_EQ(takeLog(), "a1 two a3 ");
}

TEST_F(Timeline, MisuseIsLoggedAndPlayGoesOn) {
    Clip& clip = logging(root, "a", 4);
    clip.setScript(2, [&] { clip.gotoAndPlay("nowhere"); });
    clip.setScript(3, [] { Ref<Clip>()->stop(); });
    Clip& spinner = root.add();
    // Frames 2 and 3 send the clip to each other without end. The chain has to be cut off within
    // the tick and logged, which makes the third fault beside the unknown label and the empty
    // reference.
    spinner.setScript(2, [&] { spinner.gotoAndStop(3); });
    spinner.setScript(3, [&] { spinner.gotoAndStop(2); });
    host.step(3);
    EXPECT_EQ(takeLog(), "a1 a4 ");
    EXPECT_EQ(takeFaults().size(), 3u);
}

TEST_F(Timeline, ARemovedClipRunsNothingMoreEvenInTheSameTick) {
    Clip& first = root.add();
    const Ref<Clip> second = &logging(root, "b", 3);
    second->after(50, note("timer"));
    second->afterTicks(2, note("tween"));
    // The first clip was added earlier, so its frame 2 runs before that of the second in the same
    // tick, and "b2" must already be missing.
    first.setScript(2, [&] { second->remove(); });
    host.step(5);
    EXPECT_EQ(takeLog(), "b1 ");
}

TEST_F(Timeline, AScriptOutlivesTheRemovalOfItsOwnScreenWhichIsFreedAfterTheTick) {
    const std::size_t before = Object::liveCount();
    Clip& screen = root.add();
    Clip& inner = screen.add();
    const Weak<Clip> watch = &inner;
    inner.setScript(2, [&] {
        screen.remove();
        // A nested run ends here while the outer script is still going; its end must not free the
        // removed screen, or the next line would write to a dead clip.
        stage().run([] {});
        inner.name = "still here";
        log += watch ? "alive" : "freed";
    });
    host.step();
    EXPECT_EQ(takeLog(), "alive");
    EXPECT_FALSE(watch);
    EXPECT_EQ(Object::liveCount(), before);
}

// A tick passes over the trees that hold no timeline and no frame handler, so what it visits must follow every change.
TEST_F(Timeline, TheTickFindsEveryHandlerAndTimelineWhereverTheTreeMovesThem) {
    Clip& shelf = root.add();
    Clip& box = shelf.add().add();
    Clip& other = root.add().add();
    // Held by a Ref of its own, so the walker survives being outside the tree and moving between
    // parents.
    const Ref<Clip> walker = make<Clip>();
    walker->onEnterFrame(note("w"));
    host.step();
    EXPECT_EQ(takeLog(), "");

    box.addChild(walker);
    host.step();
    EXPECT_EQ(takeLog(), "w ");
    // The jump logs "t2" at once; in the next tick the box's handlers come before the new clip,
    // which wraps from frame 2 to frame 1.
    logging(box, "t", 2).gotoAndPlay(2);
    host.step();
    EXPECT_EQ(takeLog(), "t2 w t1 ");

    other.addChild(walker);  // from one deep tree to another
    // The walker has already moved to the other tree, so this takes only the clip "t" out.
    box.removeChildren();
    host.step();
    EXPECT_EQ(takeLog(), "w ");
    walker->onEnterFrame(nullptr);
    walker->setLength(3);
    walker->setScript(1, note("x"));
    // From frame 1 the walker goes to 2, to 3 and back to 1, so the script runs once; setting it
    // on the current frame did not run it.
    host.step(3);
    EXPECT_EQ(takeLog(), "x ");

    shelf.addChild(walker);
    walker->setLength(1);
    host.step(2);
    EXPECT_EQ(takeLog(), "");
    walker->onEnterFrame(note("v"));
    other.addChild(walker);
    host.step();
    EXPECT_EQ(takeLog(), "v ");
    walker->remove();
    host.step();
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Timeline, TweensCountTicksAndTimersCountMilliseconds) {
    Clip& clip = root.add();
    // The second tween on the same value replaces this one, whose follow-up must never run. Three
    // of the new tween's four ticks bring x to 75.
    clip.tween(clip.x, 500, 2).then(note("replaced"));
    clip.tween(clip.x, 100, 4).then(note("arrived"));
    clip.after(1000, note("second"));
    host.step(3);
    EXPECT_DOUBLE_EQ(clip.x, 75);
    // At rate 0 the tween stands still while the timer goes on: 3 + 26 steps fall short of 1000
    // ms, and the thirtieth reaches it.
    stage().frameRate = 0;
    host.step(26);
    EXPECT_EQ(takeLog(), "");
    host.step();
    EXPECT_EQ(takeLog(), "second ");
    stage().frameRate = kTicksPerSecond;
    host.step();
    EXPECT_EQ(takeLog(), "arrived ");
    EXPECT_EQ(clip.x, 100);
}

TEST(Numbers, RealsBecomeIntegersTowardsZeroAndSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const auto& [real, whole] : {std::pair(2.9, 2), {-2.9, -2}, {kNaN, 0}, {1e30, kMost}, {-1e30, -kMost - 1}}) {
        EXPECT_EQ(toInt(real), whole) << real;
    }
}

}  // namespace
}  // namespace vm
