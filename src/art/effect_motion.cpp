/*
 * Works out how one copy of a layer is placed, scaled, turned and faded at a given age.
 * EffectCopy::poseAt builds a Mover, which starts a random generator from the copy's seed and
 * passes one shared result through the tracks, the drift and the motion's own movement. Nothing is
 * kept between calls, so ages can be asked for in any order. For an aimed copy two more Movers
 * measure the direction of travel.
 */
#include "art/effect_motion.h"

#include <algorithm>
#include <cmath>

#include "runtime/random.h"

namespace vm {
namespace {

// A stretch of no length counts as finished, which also avoids a division by zero.
double share(double part, double whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 1;
}

Point heading(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// Works out a copy's pose. It makes the same random picks in the same order at every age, which is what keeps a
// particle on its course from frame to frame.
class Mover {
public:
    // The last whole age, life - 1, has time 1 and one frame left. A copy of a single frame stays
    // at time 0.
    Mover(const EffectCopy& copy, double age)
        : copy(copy),
          layer(copy.layer),
          random(copy.seed),
          age(age),
          left(layer.life - age),
          time(layer.life > 1 ? age / (layer.life - 1) : 0) {}

    EffectPose pose() {
        // addMotion() must come after the other two: it multiplies the scale, and slash() reads
        // the rotation that they have set.
        followTracks();
        addDrift();
        addMotion();
        // The first and last frames of a fade still show something.
        result.alpha *= share(age + 1, layer.fade.x.low + 1) * share(left, layer.fade.y.low + 1);
        return result;
    }

private:
    double pick(const Spread& spread) { return spread.pick(random.real()); }
    Point pick(const SpreadPair& pair) { return {pick(pair.x), pick(pair.y)}; }
    Point along(const EffectTrack& track) {
        // One number serves both axes, so a size of .7~1.2 varies without changing the
        // proportions.
        const double both = random.real();
        return track.at(time, {both, both});
    }

    void followTracks() {
        // Four copies stand at -1.5, -0.5, 0.5 and 1.5 steps, centred on the layer's place.
        const double fromMiddle = copy.index - (layer.copies - 1) / 2.0;
        const Point scatter{layer.area.x.low * random.between(-1, 1), layer.area.y.low * random.between(-1, 1)};
        result.position = layer.at.at(time, {random.real(), random.real()}) + scatter + pick(layer.step) * fromMiddle;
        result.scale = along(layer.size);
        result.rotation = along(layer.turn).x + pick(layer.fan) * fromMiddle;
        result.alpha = along(layer.alpha).x;
    }

    void addDrift() {
        const double phase = layer.copies > 1 ? random.between(0, 360) : 0;
        // With a period of 20 the swing comes round in 20 frames. Its vertical part also drives
        // the pulse below.
        const Point swing = heading(phase + 360 * age / pick(layer.period));
        const Point wobble = pick(layer.wobble);
        result.position = result.position + pick(layer.by) * time + Point{wobble.x * swing.x, wobble.y * swing.y};
        result.scale = result.scale * (1 + pick(layer.pulse) * swing.y);
        // Spin is in degrees per frame, unlike `by`, which is the whole distance covered by the
        // last frame.
        result.rotation += pick(layer.spin) * age;
    }

    void addMotion() {
        switch (layer.motion) {
            case Motion::POP: result.scale = result.scale * Ease::backOut(share(age + 1, 6)); break;
            case Motion::SPIKE: spike(); break;
            case Motion::SHOT:
            case Motion::FALL: fly(); break;
            case Motion::BURST: burst(); break;
            case Motion::GATHER: move(heading(direction()) * (pick(layer.reach) * (1 - Ease::in(time)))); break;
            case Motion::STORM: circle(); break;
            case Motion::RING:
                result.scale = result.scale * mix(0.35, 1, Ease::strongOut(share(age + 1, layer.life)));
                result.alpha *= 1 - Ease::in(share(age, layer.life));
                break;
            case Motion::BEAM: result.scale.x *= opening(); break;
            case Motion::RAY: result.scale.y *= opening(); break;
            case Motion::SLASH: slash(); break;
            case Motion::BOLT:
                // Flips every two frames, with neighbours opposite: copy 0 is mirrored at ages 2
                // and 3, copy 1 at 0 and 1.
                if (copy.flicker && (toInt(age) / 2 + copy.index) % 2) result.scale.x *= -1;
                break;
            default: break;
        }
    }

    void move(Point distance) { result.position = result.position + distance; }

    // Each copy takes its own slice of the range, so that a few particles never all go one way.
    double direction() {
        constexpr double kGoldenRatio = 0.618034;
        // With eight copies a slice is an eighth of the range: copy 0 picks from 0 to 0.125, copy
        // 1 from 0.618 to 0.743, copy 2 from 0.236 to 0.361.
        return layer.dir.pick(std::fmod(copy.index * kGoldenRatio + random.real() / layer.copies, 1));
    }

    void spike() {
        const double height = Ease::backOut(share(age + 1, layer.lead + 3)) * Ease::out(share(left, 8));
        result.scale.x *= mix(0.7, 1, std::min(height, 1.0));
        result.scale.y *= height;
    }

    void fly() {
        const double flown = layer.lead > 0 ? std::min(age / layer.lead, 1.0) : 1;
        const double way = layer.motion == Motion::FALL ? Ease::in(flown) : flown;
        // The launch offset shrinks to nothing at the impact. The arc is highest half way, where 4
        // * 0.5 * 0.5 is 1.
        move(copy.launch * (1 - way) - Point{0, pick(layer.arc) * 4 * flown * (1 - flown)});

        const double landed = std::max(0.0, age - layer.lead);
        const double leaving = share(landed, std::max(1, layer.life - 1 - layer.lead));
        move(pick(layer.then) * leaving + Point{0, pick(layer.gravity) * leaving * leaving});
        if (layer.motion == Motion::FALL && landed > 0) {
            // One frame after landing this is about 0.11, so the copy is that much wider and
            // flatter before it settles.
            const double squash = 0.16 * std::sin(landed * 1.3) * std::exp(-landed / 3);
            result.scale.x *= 1 + squash;
            result.scale.y *= 1 - squash;
        }
    }

    void burst() {
        move(heading(direction()) * (pick(layer.reach) * Ease::out(share(age + 1, layer.life))));
        move({0, pick(layer.gravity) * time * time});
        result.scale = result.scale * mix(1, 0.45, Ease::in(time));
    }

    void circle() {
        const Point radius = along(layer.radius);
        // Copies born one after another start at any angle; those born together are evenly spaced,
        // eight of them 45 degrees apart.
        const double first = layer.over > 0 ? random.between(0, 360) : 360.0 * copy.index / layer.copies;
        const Point around = heading(first + pick(layer.orbit) * age);
        move({around.x * radius.x, around.y * radius.y});
    }

    double opening() const {
        return Ease::in(share(age + 1, layer.lead + 1)) * Ease::out(share(left, 7)) * (1 + 0.06 * std::sin(age * 1.7));
    }

    void slash() {
        const double drawn = Ease::out(share(age + 1, layer.lead + 1));
        const double spent = share(age - layer.lead, layer.life - layer.lead);
        move(heading(result.rotation) * (-70 * (1 - drawn) + 18 * spent));
        result.scale.x *= mix(0.3, 1, drawn) + 0.15 * spent;
        result.scale.y *= 1 - 0.7 * Ease::in(spent);
        result.alpha *= 1 - Ease::in(spent);
    }

    const EffectCopy& copy;
    const EffectLayer& layer;
    Random random;
    double age, left, time;
    EffectPose result;
};

}  // namespace

Point EffectTrack::at(double time, Point shares) const {
    const auto value = [&](const Key& key) { return Point{key.value.x.pick(shares.x), key.value.y.pick(shares.y)}; };
    // Finds the first key later than the time, so the keys must be in order and there must be at
    // least one. Keys that share a time are passed together, which keeps the divisor below above
    // zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return value(keys.front());
    if (next == keys.end()) return value(keys.back());
    const Key& last = *std::prev(next);
    // The easing belongs to the key being approached.
    return value(last) + (value(*next) - value(last)) * next->easing((time - last.time) / (next->time - last.time));
}

Matrix EffectPose::matrix() const {
    // Applied from right to left: scaled along the copy's own axes, then turned, then moved.
    return Matrix::translation(position.x, position.y) * Matrix::rotation(rotation) * Matrix::scaling(scale.x, scale.y);
}

EffectPose EffectCopy::poseAt(double age) const {
    EffectPose pose = Mover(*this, age).pose();
    if (!layer.aim) return pose;

    // A shot that has landed keeps pointing the way it came.
    constexpr double kMoment = 0.1;
    const bool flies = layer.motion == Motion::SHOT || layer.motion == Motion::FALL;
    // With a lead of 6, a shot aged 10 is measured between ages 5.8 and 5.9, just before the
    // impact, while it still flies.
    const double when = std::clamp(age, 0.0, std::max(0.0, (flies ? layer.lead : layer.life - 1) - 2 * kMoment));
    const Point way = Mover(*this, when + kMoment).pose().position - Mover(*this, when).pose().position;
    pose.rotation += std::atan2(way.y, way.x) * 180 / kPi;
    return pose;
}

std::uint64_t branchSeed(std::uint64_t seed, std::uint64_t branch) {
    // The seed is scrambled before the branch is added, since a plain sum would make seed 5 with
    // branch 2 equal to seed 6 with branch 1.
    return Random(Random(seed).next() + branch).next();
}

}  // namespace vm
