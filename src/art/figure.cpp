/*
 * Turns a pose name and a clock into one sampled moment of a rig and draws it. Whichever of
 * follow, play and hold was called last decides the frame that is sampled: the parent's, the
 * figure's own or a fixed one. Drawing and the positions of parts go through the same sampling, so
 * they agree on where a part is.
 */
#include "art/figure.h"

#include <algorithm>

#include "runtime/stage.h"

namespace vm {

Figure::Figure(std::string_view rig, Look look) : look(std::move(look)), rig_(Rig::find(rig)) {}

void Figure::follow(std::string pose) {
    pose_ = std::move(pose);
    clock_ = Clock::Parent;
    setLength(1);
}

// A pose that the set lacks runs for the length of "stand" and does not stop at its end.
void Figure::play(std::string pose) {
    pose_ = std::move(pose);
    clock_ = Clock::Own;
    const std::shared_ptr<const PoseSet> poses = rig_ ? rig_->poses() : nullptr;
    const Pose* found = poses ? poses->find(pose_, look.tags) : nullptr;
    stopsAtEnd_ = found && !found->loops;
    setLength(found ? found->length : poseLength("stand"));
    gotoAndPlay(1);
}

void Figure::hold(std::string pose, int frame) {
    pose_ = std::move(pose);
    clock_ = Clock::Held;
    heldFrame_ = frame;
    setLength(1);
}

void Figure::runFrame(int frame) {
    if (clock_ == Clock::Own && stopsAtEnd_ && frame == totalFrames()) stop();
    Clip::runFrame(frame);
}

int Figure::poseLength(std::string_view pose) const {
    const std::shared_ptr<const PoseSet> poses = rig_ ? rig_->poses() : nullptr;
    const Pose* found = poses ? poses->find(pose, look.tags) : nullptr;
    return found ? found->length : 0;
}

Point Figure::point(int number) const {
    // Anchors count from 1 and the points from 0, so anchor 3 reads points[2]; at() throws for a
    // number out of range.
    return matrix().apply((rig_ ? rig_->measures(look.tags) : RigMeasures{}).points.at(number - 1));
}

Point Figure::partPosition(std::string_view part) const {
    const auto pivot = rig_ ? rig_->pivotOf(part, look.tags, sample()) : std::nullopt;
    return pivot ? matrix().apply(*pivot) : point(3);
}

std::optional<Point> Figure::partShift(std::string_view part) const {
    if (!rig_) return std::nullopt;
    const auto now = rig_->pivotOf(part, look.tags, sample());
    const auto rest = rig_->pivotOf(part, look.tags, rig_->sample("stand", 1, 1, look.tags));
    if (!now || !rest) return std::nullopt;
    // Both pivots go through the matrix before the subtraction, so the figure's position cancels
    // out while its scale and turn still count.
    return matrix().apply(*now) - matrix().apply(*rest);
}

Rect Figure::stillBounds() const {
    if (!rig_) return {};
    const PoseSample still = rig_->sample("stand", 1, 1, look.tags);
    DrawList list;
    rig_->draw(list, {}, lookWith(still.tags), still, false);
    return list.bounds();
}

Look Figure::lookWith(const Tags& poseTags) const {
    Look result = look;
    result.tags.insert(result.tags.end(), poseTags.begin(), poseTags.end());
    return result;
}

// Uses the rig unchecked, so callers test for one first. A figure that follows but has no parent
// falls back on the held frame.
PoseSample Figure::sample() const {
    const Clip* timeline = clock_ == Clock::Own ? this : clock_ == Clock::Parent ? parent() : nullptr;
    // A figure whose timeline has stopped is quite still, so that nothing needs redrawing.
    const bool lively = !frozen_ && ambientRuns(timeline && timeline->playing());
    PoseSample result = rig_->sample(pose_, timeline ? timeline->currentFrame() : heldFrame_,
                                     lively ? static_cast<double>(stage().ticks() + phase + 1) : 1, look.tags);
    adjust(result);
    return result;
}

void Figure::draw(DrawList& list, const DrawState& state) const {
    if (!rig_) return;
    const PoseSample moment = sample();
    const Look worn = lookWith(moment.tags);
    DrawState inner = frozen_ ? state.nested({}, 1, ColorTransform::tint(0xa8e2ff, 0.42)) : state;
    inner.smooth = true;
    rig_->draw(list, inner, worn, moment, withShadow);
    if (!frozen_) return;
    // A second drawing into a scratch list, only to measure the body; the shadow is left out so
    // that it does not count towards the size of the block.
    DrawList body;
    rig_->draw(body, {}, worn, moment, false);
    drawIce(list, state, body.bounds());
}

void Figure::drawIce(DrawList& list, const DrawState& state, const Rect& body) const {
    // The block is drawn round a body 100 units square that stands on the origin.
    constexpr double kDrawnFor = 100;
    // Wide enough for whichever side reaches further from the middle, so that nothing pokes out of one side.
    const double middle = rig_->measures(look.tags).points[2].x;
    // A body 80 high that reaches from -30 to 50 about a middle of 0 has a reach of 50 and asks
    // for a width of 100, which the height then limits to 88.
    const double reach = std::max(middle - body.x, body.right() - middle);
    const double width = std::min(2 * reach, 1.1 * body.height);
    const Matrix around{width / kDrawnFor, 0, 0, body.height / kDrawnFor, middle, body.bottom()};
    list.add(findPicture("ice_block"), state.nested(around));
}

Ref<Clip> stillFigure(std::string_view rig, const Look& look, double width, double height, const std::string& pose,
                      int frame) {
    const Ref<Clip> holder = make<Clip>();
    Figure& figure = holder->add<Figure>(rig, look);
    figure.withShadow = false;
    figure.hold(pose, frame);
    const Rect box = figure.bounds();
    if (box.empty()) return holder;
    // The smaller ratio keeps both sides within the box: a figure 50 by 200 in a box 100 by 100
    // gets 0.5. Its centre is scaled likewise, which brings it to the origin.
    const double scale = std::min(width / box.width, height / box.height);
    figure.setScale(scale).setPosition(-box.center().x * scale, -box.center().y * scale);
    return holder;
}

}  // namespace vm
