#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// What a pose can change about a part. docs/content/figures.md describes each.
enum class Channel {
    X,
    Y,
    Turn,
    Skew,
    ScaleX,
    ScaleY,
    Alpha,
    Show,
    Depth,
    White,
    Black,
    Red,
    Gold,
    Green,
    Blue,
    Violet
};
constexpr size_t kChannelCount = static_cast<size_t>(Channel::Violet) + 1;

// The value of `Channel::Show` that leaves a part as the rig has it.
constexpr double kAsDrawn = -1;

// The value of a channel that no track touches.
double restValue(Channel channel);

// Where one part is, relative to its rest.
class PartState {
public:
    PartState();
    double operator[](Channel channel) const { return values_[static_cast<size_t>(channel)]; }
    // Lays a track's value over what is there: scales and opacity multiply, showing replaces, the others add.
    void combine(Channel channel, double value);

private:
    std::array<double, kChannelCount> values_;
};

// One moment of a pose: the state of every part, by the rig's part numbers, and the tags it adds to the look.
struct PoseSample {
    std::vector<PartState> parts;
    std::vector<std::string> tags;
};

struct FrameSpan {
    double from = 0;
    double to = 0;
    bool contains(double frame) const { return frame >= from && frame <= to; }
};

struct PoseKey {
    enum class Ease { Smooth, In, Out, Linear, Back, Spring, Step };
    double frame = 1;
    double value = 0;
    Ease ease = Ease::Smooth;
};

// Motion that is a formula rather than keys.
struct PoseMotion {
    enum class Kind { Wave, Arc, Shudder };
    Kind kind = Kind::Wave;
    double size = 0;
    double period = 1;
    double headStart = 0;
    std::optional<FrameSpan> span;
};

// The course of one channel of one part.
struct PoseTrack {
    size_t part = 0;
    Channel channel = Channel::X;
    double sign = 1;
    std::vector<PoseKey> keys;
    std::vector<PoseMotion> motions;

    double valueAt(double frame) const;
};

struct Pose;

// Another pose played inside this one.
struct PoseUse {
    const Pose* pose = nullptr;
    FrameSpan span;
    int repeats = 1;
    bool hold = false;
    // Linear keys from this pose's frames to the used pose's.
    std::vector<PoseKey> timing;
};

struct Pose {
    std::string name;
    int length = 1;
    bool loops = false;
    // The look's tag that this version is for; empty for the ordinary one.
    std::string when;
    std::map<std::string, double, std::less<>> marks;
    std::vector<PoseTrack> tracks;
    std::vector<PoseUse> uses;
    std::vector<std::pair<std::string, FrameSpan>> tags;

    // Lays this pose, at a frame counted from 1, over the sample.
    void apply(double frame, PoseSample& sample) const;
};

// All the poses of one rig.
class PoseSet {
public:
    // The pose of that name for a look with these tags, or null.
    const Pose* find(std::string_view name, const std::vector<std::string>& tags = {}) const;
    // Adds a pose, which from now on stands in for any earlier one of its name and tag.
    void add(Pose pose);
    // The names, in the order of their first definition.
    std::vector<std::string> names() const;
    // About what the parsed poses take of the heap.
    std::size_t bytes() const;

private:
    std::vector<std::unique_ptr<Pose>> poses_;
};

}  // namespace vm
