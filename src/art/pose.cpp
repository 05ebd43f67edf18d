/*
 * Works out what a pose does to the parts of a rig on a given frame, and keeps the poses of a rig
 * by name. Applying a pose brings the frame into its range, then lays the poses it uses, its own
 * tracks and its tags over the caller's sample, which must already have a state for each part
 * number. Used poses are held by plain pointer, so the set keeps each pose in its own allocation,
 * where it stays put as the list grows.
 */
#include "art/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

namespace vm {
namespace {

constexpr double kPi = std::numbers::pi;

// Here t runs from 0 at the earlier key to 1 at the later one. Back passes 1 before it settles,
// Spring swings about 1, and Step keeps the earlier value until the next key takes over.
double eased(PoseKey::Ease ease, double t) {
    using Ease = PoseKey::Ease;
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Linear: return t;
        case Ease::Back: return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
        case Ease::Spring: return 1 - std::pow(1 - t, 2.5) * std::cos(t * 4.5 * kPi);
        case Ease::Step: return 0;
    }
    return t;
}

// Needs at least one key, and frames in rising order. On a key's own frame that key already counts
// as the earlier one. The later key's ease shapes the way to it: from 0 on frame 1 to 10 on frame
// 5, a smooth ease gives about 1.56 on frame 2.
double interpolate(const std::vector<PoseKey>& keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &PoseKey::frame);
    if (next == keys.begin()) return next->value;
    const PoseKey& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

double offsetAt(const PoseMotion& motion, double frame) {
    if (motion.span && !motion.span->contains(frame)) return 0;
    // A motion without a span counts from frame 1; the end of 2 merely keeps the division below
    // from being by zero.
    const FrameSpan span = motion.span.value_or(FrameSpan{1, 2});
    const double elapsed = frame - span.from;
    const double progress = elapsed / (span.to - span.from);
    switch (motion.kind) {
        case PoseMotion::Kind::Wave: {
            constexpr double kFadeFrames = 3;
            // A wave with a span swells and dies away over three frames at either end, so that it
            // does not jump.
            const double fade =
                motion.span ? std::min({1.0, elapsed / kFadeFrames, (span.to - frame) / kFadeFrames}) : 1;
            return motion.size * fade * std::sin(2 * kPi * (elapsed + motion.headStart) / motion.period);
        }
        case PoseMotion::Kind::Arc: return motion.size * 4 * progress * (1 - progress);
        case PoseMotion::Kind::Shudder: return motion.size * (1 - progress) * std::cos(elapsed * 2.6);
    }
    return 0;
}

// The frame of a used pose that shows on a frame of its user, if it is playing then.
std::optional<double> usedFrame(const PoseUse& use, double frame, int userLength) {
    if (frame < use.span.from) return std::nullopt;
    if (frame >= use.span.to) {
        // Two uses may meet on a frame: it belongs to the later one.
        if (use.hold || use.span.to >= userLength) return use.pose->length;
        return std::nullopt;
    }
    const double length = use.span.to - use.span.from;
    // With two repeats over frames 1 to 11, frame 7 is 6 frames in; doubled that is 12, which
    // wraps to 2, so the timing is read at frame 3.
    return interpolate(use.timing, use.span.from + std::fmod((frame - use.span.from) * use.repeats, length));
}

}  // namespace

double restValue(Channel channel) {
    if (channel == Channel::Show) return kAsDrawn;
    return channel == Channel::ScaleX || channel == Channel::ScaleY || channel == Channel::Alpha ? 1 : 0;
}

PartState::PartState() {
    for (size_t i = 0; i < kChannelCount; ++i) values_[i] = restValue(static_cast<Channel>(i));
}

void PartState::combine(Channel channel, double value) {
    double& current = values_[static_cast<size_t>(channel)];
    if (channel == Channel::Show) {
        if (value != kAsDrawn) current = value;
    } else if (restValue(channel) == 1) {
        current *= value;
    } else {
        current += value;
    }
}

double PoseTrack::valueAt(double frame) const {
    double value = keys.empty() ? restValue(channel) : interpolate(keys, frame);
    for (const PoseMotion& motion : motions) value += offsetAt(motion, frame);
    return value * sign;
}

void Pose::apply(double frame, PoseSample& sample) const {
    frame = std::max(frame, 1.0);
    // In a loop of 10 frames, frame 11 is frame 1 again, and 10.5 stays as it is.
    frame = loops ? std::fmod(frame - 1, length) + 1 : std::min<double>(frame, length);
    // Used poses go first, so that this pose's own tracks have the last word where showing
    // replaces.
    for (const PoseUse& use : uses) {
        if (const auto inner = usedFrame(use, frame, length)) use.pose->apply(*inner, sample);
    }
    for (const PoseTrack& track : tracks) sample.parts[track.part].combine(track.channel, track.valueAt(frame));
    for (const auto& [tag, span] : tags) {
        if (span.contains(frame)) sample.tags.push_back(tag);
    }
}

// The search runs backwards so that the latest definition wins. A version for one of the tags
// beats the ordinary one even if that was added later.
const Pose* PoseSet::find(std::string_view name, const std::vector<std::string>& tags) const {
    const Pose* ordinary = nullptr;
    for (const auto& pose : std::views::reverse(poses_)) {
        if (pose->name != name) continue;
        if (pose->when.empty() && !ordinary) ordinary = pose.get();
        if (!pose->when.empty() && std::ranges::find(tags, pose->when) != tags.end()) return pose.get();
    }
    return ordinary;
}

void PoseSet::add(Pose pose) {
    poses_.push_back(std::make_unique<Pose>(std::move(pose)));
}

std::vector<std::string> PoseSet::names() const {
    std::vector<std::string> names;
    for (const auto& pose : poses_) {
        if (std::ranges::find(names, pose->name) == names.end()) names.push_back(pose->name);
    }
    return names;
}

std::size_t PoseSet::bytes() const {
    // Texts of up to 15 characters are taken to lie within the string object itself and so add
    // nothing.
    const auto heldBy = [](const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; };
    std::size_t total = sizeof(*this) + poses_.capacity() * sizeof(poses_.front());
    for (const auto& pose : poses_) {
        total += sizeof(Pose) + heldBy(pose->name) + heldBy(pose->when);
        // A node of a map holds its key and value beside four words of links.
        for (const auto& [mark, frame] : pose->marks)
            total += 4 * sizeof(void*) + sizeof(mark) + sizeof(frame) + heldBy(mark);
        total += pose->tracks.capacity() * sizeof(PoseTrack) + pose->uses.capacity() * sizeof(PoseUse);
        for (const PoseTrack& track : pose->tracks)
            total += track.keys.capacity() * sizeof(PoseKey) + track.motions.capacity() * sizeof(PoseMotion);
        for (const PoseUse& use : pose->uses) total += use.timing.capacity() * sizeof(PoseKey);
        total += pose->tags.capacity() * sizeof(pose->tags.front());
        for (const auto& [tag, span] : pose->tags) total += heldBy(tag);
    }
    return total;
}

}  // namespace vm
