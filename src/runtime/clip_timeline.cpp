// A clip's frames, labels and scripts.
#include <algorithm>

#include "runtime/clip_wiring.h"
#include "runtime/stage.h"

namespace vm {
namespace {

// Scripts that only send their clip to each other would never let the tick end.
constexpr int kMostJumpsInARow = 200;

}  // namespace

// A clip with several frames counts even while stopped, so `play` and `stop` need no recount; a
// change of length or frame handler does.
bool Clip::ticks() const {
    return length_ > 1 || (wiring_ && wiring_->enterFrame);
}

// The caller takes `ticks()` before its change and passes it in, so the difference is -1, 0 or 1.
// Growing a clip without a frame handler from 1 frame to 10 adds 1 here and to each clip above it.
void Clip::recountTicking(bool ticked) {
    const int change = static_cast<int>(ticks()) - static_cast<int>(ticked);
    if (change == 0) return;
    for (Clip* clip = this; clip; clip = clip->parent_) clip->ticking_ += change;
}

void Clip::setLength(int frames) {
    const bool ticked = ticks();
    length_ = std::max(frames, 1);
    // Shortening moves the clip back without entering the frame, so neither `frameChanged` nor a
    // script runs.
    frame_ = std::min(frame_, length_);
    recountTicking(ticked);
}

void Clip::setLabel(std::string label, int frame) {
    const bool ticked = ticks();
    length_ = std::max(length_, frame);
    wiring().labels[std::move(label)] = frame;
    recountTicking(ticked);
}

void Clip::setScript(int frame, std::function<void()> script) {
    const bool ticked = ticks();
    length_ = std::max(length_, frame);
    wiring().scripts[frame] = std::move(script);
    recountTicking(ticked);
}

std::optional<int> Clip::labelFrame(std::string_view label) const {
    if (!wiring_) return {};
    const auto found = wiring_->labels.find(label);
    return found == wiring_->labels.end() ? std::nullopt : std::optional(found->second);
}

int Clip::requireLabel(std::string_view label) const {
    if (const auto frame = labelFrame(label)) return *frame;
    throw Fault("clip \"" + name + "\" has no label \"" + std::string(label) + "\"");
}

void Clip::runFrame(int frame) {
    if (!wiring_) return;
    const auto found = wiring_->scripts.find(frame);
    // A copy, because the script may replace itself.
    if (found != wiring_->scripts.end() && found->second) std::function<void()>(found->second)();
}

void Clip::stopAll(const std::function<bool(const Clip&)>& spare) {
    if (spare && spare(*this)) return;
    stop();
    for (const Ref<Clip>& each : children_) each->stopAll(spare);
}

void Clip::start() {
    if (!scriptDue_ || inScript_) return;
    // Counts as entering in this tick, so `advance` does not leave the frame before it has been
    // shown.
    enteredAtTick_ = stage().ticks();
    runDueScripts();
}

void Clip::jump(int frame, bool thenPlay) {
    // Set before the script runs, so that a `stop()` or `play()` in the script has the last word.
    playing_ = thenPlay;
    const int target = std::clamp(frame, 1, length_);
    if (target == frame_) {
        start();
    } else {
        enter(target);
    }
}

void Clip::enter(int frame) {
    frame_ = frame;
    enteredAtTick_ = stage().ticks();
    scriptDue_ = true;
    frameChanged();
    // Within the clip's own script the frame changes at once but its script waits: the loop in
    // `runDueScripts` finds `scriptDue_` set again and runs it next.
    if (!inScript_) runDueScripts();
}

void Clip::runDueScripts() {
    inScript_ = true;
    // Clearing the flag before the run lets a jump inside the script ask for another round. After
    // 200 rounds the next due script is dropped and reported. Removal ends the loop and leaves a
    // due script due.
    for (int jumps = 0; scriptDue_ && !removed_; ++jumps) {
        scriptDue_ = false;
        if (jumps == kMostJumpsInARow) {
            reportFault("clip \"" + name + "\" jumps between frames for ever");
            break;
        }
        const int frame = frame_;
        try {
            runFrame(frame);
        } catch (const std::exception& error) {
            reportFault("clip \"" + name + "\", frame " + std::to_string(frame) + ": " + error.what());
        }
    }
    inScript_ = false;
}

void Clip::advance() {
    // A clip that was sent to a frame earlier in this tick shows that frame first.
    if (!onStage_ || !playing_ || length_ == 1 || enteredAtTick_ == stage().ticks()) return;
    enter(frame_ < length_ ? frame_ + 1 : 1);
}

void Clip::onEnterFrame(std::function<void()> handler) {
    const bool ticked = ticks();
    wiring().enterFrame = std::move(handler);
    recountTicking(ticked);
}

void Clip::runEnterFrame() {
    // A copy, because the handler may replace itself.
    if (onStage_ && wiring_ && wiring_->enterFrame) std::function<void()>(wiring_->enterFrame)();
}

}  // namespace vm
