/*
 * Checks poses and the rigs that wear them. The pose tests parse short texts for a figure with two
 * parts and read channels or tags at a frame; the rig tests build a small drawing, pose it, and
 * look at pivots, draw lists and the shared budget that decides which parsed poses are kept.
 */
#include <gtest/gtest.h>

#include "art/pose_reader.h"
#include "art/rig.h"
#include "art/svg_document.h"
#include "runtime/content.h"

namespace vm {
namespace {

PoseSet posesOf(const std::string& text) {
    return readPoses({"test.poses", text}, {"arm", "leg"}, [](std::string_view name) -> std::optional<PoseSource> {
        if (name != "shared") return std::nullopt;
        // The shared pose also moves a tail, which this figure lacks. That is accepted in an
        // included text, while the same name in the figure's own text is refused below.
        return PoseSource{"shared.poses", "pose jab 11 hit=6\n arm,tail x 6:50/l 11:0/l\n"};
    });
}

PoseSample sampleOf(const std::string& text, double frame, const Tags& tags = {}) {
    PoseSample sample{.parts = std::vector<PartState>(2)};
    // The parsed set is a temporary that lasts to the end of this statement, so the pose found in
    // it is applied at once and not kept.
    posesOf(text).find("p", tags)->apply(frame, sample);
    return sample;
}

TEST(Poses, GiveTheValueOfAChannelAtAFrame) {
    // Frames count from 1 and a channel starts at rest: 11:10/l is 5 at frame 6, halfway, and /i
    // gives 10 x 0.5 x 0.5 = 2.5. The minus before arm turns 4 + 3 into -7. With hit=30, frame 30
    // shows the jab's frame 6, hence 50. Two uses that meet on frame 5 count once there, giving 3
    // and not 6.
    const struct {
        const char* text;
        double frame;
        Channel channel;
        double expected;
    } cases[] = {
        {"pose p 20\n arm x 11:10/l", 6, Channel::X, 5},
        {"pose p 20\n arm x 11:10/i", 6, Channel::X, 2.5},
        {"pose p 20\n arm x 11:10", 99, Channel::X, 10},
        {"pose p 20 loop\n arm x 11:10/l", 26, Channel::X, 5},
        {"pose p 20\n arm s 2\n arm sx 3", 1, Channel::ScaleX, 6},
        {"pose p 20\n leg,-arm r 4 ~3/8", 3, Channel::Turn, -7},
        {"pose p 20\n arm y ^-60@5-15", 10, Channel::Y, -60},
        {"pose p 20\n arm show @5-9", 9, Channel::Show, 1},
        {"pose p 20\n arm show @5-9", 10, Channel::Show, 0},
        {"stance a: arm r 8\nstance b a: leg r 1\npose p 20\n keys 5:a 9:b 13:rest/l", 11, Channel::Turn, 4},
        {"include shared\npose p 40 = jab hit=30", 30, Channel::X, 50},
        {"include shared\npose p 40\n use jab @1-21 x2", 16, Channel::X, 50},
        {"pose p 5\n arm x 3\npose p 5\n use p\n arm x 4", 1, Channel::X, 7},
        {"pose q 5\n arm x 3\npose p 20\n use q @1-5\n use q @5-9", 5, Channel::X, 3},
        {"pose q 5\n arm x 3\npose p 20\n use q @1-5", 12, Channel::X, 0},
        {"pose q 5\n arm x 3\npose p 20\n use q @1-5 hold", 12, Channel::X, 3},
    };
    for (const auto& each : cases) {
        // Part 0 is the arm, the first name that posesOf hands to the reader.
        EXPECT_NEAR(sampleOf(each.text, each.frame).parts[0][each.channel], each.expected, 1e-9) << each.text;
    }
}

TEST(Poses, TakeTagsFromTheLookAndAddTheirOwn) {
    const std::string text = "stance a: +cross\npose p 20 when lava\n tag hot\npose p 20\n keys 9:a 20:rest";
    // The lava look picks the first p, which has no stance and so no cross. The plain p gains
    // cross from its key at frame 9, and at frame 2 does not have it yet.
    EXPECT_EQ(sampleOf(text, 9, {"lava"}).tags, Tags{"hot"});
    EXPECT_EQ(sampleOf(text, 9).tags, Tags{"cross"});
    EXPECT_EQ(sampleOf(text, 2).tags, Tags{});
}

TEST(Poses, RefuseMistakesByLine) {
    for (const std::string line : {"tail x 3", "arm q 3", "arm x 30:1", "arm x 9:1 5:2", "arm x 5:1/z", "arm x ^4",
                                   "keys 5:nothing", "use nothing", "use jab miss=3", "include nothing"}) {
        try {
            posesOf("include shared\npose p 20\n" + line);
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.poses:3:")) << error.what();
        }
    }
}

// The hand is written before the arm that it hangs from, so parents must be found whatever the
// order in the drawing.
constexpr const char* kRig = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9" data-point3="0 -10">
  <metadata data-when="giant" data-scale="3"/>
  <g id="hand" data-parent="arm" data-pivot="20 0" data-slot="held"/>
  <g id="arm" data-pivot="10 0"><path d="M10 0h10v2z"/></g>
  <g id="puff" data-hidden="true"><path d="M0 0h2v2z"/></g>
</svg>)";

TEST(Rigs, MovePartsWithTheirParentsAndWearPieces) {
    const auto drawing = std::make_shared<const SvgDocument>("rig.svg", kRig);
    const Rig rig(drawing, "rig.poses", "pose stand 9\n arm r 90\npose vanish 9\n arm show 0\n puff show 1");
    EXPECT_EQ(rig.measures({"giant"}).points[2], (Point{0, -30}));

    const PoseSample bent = rig.sample("no such pose", 1, 1, {});
    // The unknown pose name falls back on stand, which turns the arm by 90 degrees. The hand's
    // pivot lies (10, 0) from the arm's; turned, that is (0, 10), and added to (10, 0) it gives
    // (10, 10).
    EXPECT_NEAR((*rig.pivotOf("hand", {}, bent) - Point{10, 10}).length(), 0, 1e-9);

    const PicturePtr sword = solidPicture({0, 0, 1, 1}, kInk);
    const Look look{.pieces = {{"held", sword}}};
    DrawList armed, vanished;
    rig.draw(armed, {}, look, bent, true);
    rig.draw(vanished, {}, look, rig.sample("vanish", 1, 1, {}), true);
    // The two items are the sword in the hand's slot and the arm. Hiding the arm takes the hand
    // and its sword along, which leaves the puff alone in the other list.
    ASSERT_EQ(armed.items.size(), 2u);
    EXPECT_EQ(armed.items[0].picture, sword);
    ASSERT_EQ(vanished.items.size(), 1u);
    EXPECT_EQ(vanished.items[0].picture, drawing->part("puff"));
}

TEST(Rigs, RefuseARingOfParents) {
    const auto drawing = std::make_shared<const SvgDocument>(
        "ring.svg", R"(<svg viewBox="0 0 9 9"><g id="a" data-parent="b"/><g id="b" data-parent="a"/></svg>)");
    EXPECT_THROW(Rig(drawing, "", ""), ContentError);
}

TEST(Rigs, LetTheirPosesGoAndParseThemAgainTheSame) {
    const auto drawing = std::make_shared<const SvgDocument>("rig.svg", kRig);
    const Rig swinging(drawing, "swing.poses", "pose stand 9 loop\n arm r 1:0 9:90/l\n tag wide @3-5");
    const Rig resting(drawing, "rest.poses", "pose stand 9\n arm x 4");
    const auto at = [&](double frame) { return swinging.sample("stand", frame, 1, {}); };
    const std::shared_ptr<const PoseSet> first = swinging.poses();
    const PoseSample before = at(4);
    const std::size_t arm = swinging.partNumber("arm");
    // A turn of zero would make the later comparison pass even if the poses came back empty.
    ASSERT_GT(before.parts[arm][Channel::Turn], 0);

    const std::size_t budget = Rig::keepPosesWithin(first->bytes());  // room for one rig's poses
    // Asking for the second rig's poses goes over the budget and pushes out those of the first.
    resting.poses();
    const std::shared_ptr<const PoseSet> again = swinging.poses();
    // Since first is still held, its address cannot be used again, so a different pointer proves a
    // new parse.
    EXPECT_NE(again, first);
    EXPECT_EQ(at(4).parts[arm][Channel::Turn], before.parts[arm][Channel::Turn]);
    EXPECT_EQ(at(4).tags, Tags{"wide"});
    // What was handed out before is still whole.
    EXPECT_EQ(first->find("stand")->length, 9);

    // The budget is shared by all rigs, so the old one is put back. Both sets fit in it, and
    // asking for one no longer drops the other.
    Rig::keepPosesWithin(budget);
    EXPECT_EQ(swinging.poses(), again);
    resting.poses();
    EXPECT_EQ(swinging.poses(), again);
}

}  // namespace
}  // namespace vm
