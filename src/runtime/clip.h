#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/fault.h"
#include "runtime/input.h"
#include "runtime/numbers.h"
#include "runtime/object.h"
#include "runtime/task.h"

namespace vm {

// A node of the display tree: a place, a picture, children, and a timeline whose frames may run scripts.
// docs/architecture.md gives the rules for when scripts run.
class Clip : public Object {
public:
    Clip();
    explicit Clip(PicturePtr shown);
    ~Clip() override;

    // ---- Looks

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double shear = 0;     // every point moves right by this times its y
    double alpha = 1;
    bool visible = true;
    ColorTransform color;
    Blend blend = Blend::Normal;
    bool smooth = false;  // see `DrawState`; children inherit it

    PicturePtr picture;           // drawn below the children
    std::optional<Rect> clipBox;  // nothing of this clip is drawn or hit outside it
    PicturePtr mask;              // only what lies under it is drawn; the innermost mask counts

    // Inside this box, in its own coordinates, the clip and its children are drawn as one picture at `fadedAlpha`, so
    // that what stands behind that part of it shows through; outside it they are drawn as ever.
    std::optional<Rect> fadedBox;
    double fadedAlpha = 1;
    // Within this many of its units from its outside the faded part stays strong, so that its outline is still drawn
    // over what shows through it, and its shape reads as standing in front.
    double fadedRim = 0;

    Clip& setPosition(double newX, double newY);
    Clip& setScale(double scale);
    Point position() const { return {x, y}; }

    // From this clip's coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point local = {}) const { return stageMatrix().apply(local); }
    Point globalToLocal(Point global) const { return stageMatrix().inverted().apply(global); }

    // The box around what the clip and its visible children draw, in its own coordinates and in the stage's.
    Rect bounds() const;
    Rect stageBounds() const { return stageMatrix().apply(bounds()); }

    // The clip and its children as they look now, as one picture in the clip's own coordinates.
    PicturePtr snapshot() const;

    // Adds the clip and its children to a frame; `outer` is the state of its parent.
    void render(DrawList& list, const DrawState& outer) const;

    // ---- Tree

    Clip* parent() const { return parent_; }
    const std::vector<Ref<Clip>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool onStage() const { return onStage_; }

    // True from the clip's removal (or that of one above it) until it is added again.
    bool removed() const { return removed_; }

    // Whether it is on the stage and neither it nor a clip above it is hidden.
    bool showing() const;

    // Whether `other` is this clip or lies below it.
    bool contains(const Clip* other) const;

    // Makes a child on top of the others.
    template <class T = Clip, class... Args>
    T& add(Args&&... args) {
        const Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    // Makes a child that shows a picture.
    Clip& addPicture(PicturePtr shown, double atX = 0, double atY = 0);

    // Adding a clip that has a parent moves it, and leaves its tweens and timers running. Indices clamp.
    void addChild(const Ref<Clip>& child);
    void addChildAt(const Ref<Clip>& child, int index);

    // Takes the clip off its parent, if it has one, and stops the tweens and timers of everything in it.
    void remove();
    void removeChildren();

    // -1 for a clip that is no child.
    int getChildIndex(const Ref<Clip>& child) const;

    // Takes the child out and puts it in at `index`. Does nothing for a clip that is no child.
    void setChildIndex(const Ref<Clip>& child, int index);
    void moveToTop();

    // Reorders the children, lowest depth at the back; equals keep their order.
    void sortChildren(const std::function<double(const Clip&)>& depth);

    // The child with this name, or an empty handle.
    Ref<Clip> child(std::string_view childName) const;

    // The first clip with this name anywhere below, or an empty handle. "shop/buy" is a "buy" below a "shop".
    Ref<Clip> find(std::string_view path) const;

    // ---- Timeline (frames count from 1; a clip plays and loops until it is stopped)

    int currentFrame() const { return frame_; }
    int totalFrames() const { return length_; }
    bool playing() const { return playing_; }

    // Setting a label or a script beyond the last frame lengthens the timeline.
    void setLength(int frames);
    void setLabel(std::string label, int frame);
    void setScript(int frame, std::function<void()> script);

    // Override this and `runFrame` to serve labels and scripts from a table that many clips share.
    virtual std::optional<int> labelFrame(std::string_view label) const;
    bool hasLabel(std::string_view label) const { return labelFrame(label).has_value(); }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    // Stops this clip and every clip in it, except those that `spare` picks, with everything in them.
    void stopAll(const std::function<bool(const Clip&)>& spare = {});

    // Runs the first frame's script now instead of after the running script; nothing if it has run or was skipped.
    void start();

    // Changes frame and runs its script at once (from the clip's own script: when that ends). Going to the frame
    // where the clip stands does not run its script again. A missing label throws.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { jump(requireLabel(label), true); }
    void gotoAndStop(std::string_view label) { jump(requireLabel(label), false); }

    // Runs every tick before the timelines advance, playing or not. Setting it again replaces it.
    void onEnterFrame(std::function<void()> handler);

    // ---- Tweens and timers (all end when the clip is removed)

    // Moves a number that lives as long as the clip to `to` over some ticks, replacing a running tween of that number.
    Task tween(double& value, double to, int ticks, Easing easing = Ease::linear);

    // Calls `step` every tick with the eased share, which is 1 on the last tick.
    Task animate(int ticks, std::function<void(double)> step, Easing easing = Ease::linear);
    Task afterTicks(int ticks, std::function<void()> action);
    void stopTweens();

    // Timers count the clock's milliseconds and fire between ticks.
    Task after(double milliseconds, std::function<void()> action);
    Task every(double milliseconds, std::function<void()> action);

    // ---- Pointer
    //
    // The pointer finds the topmost visible clip that listens: one with a handler, or with `blocksPointer`. All other
    // clips let it through. A listener is hit within `hitArea`, or without one wherever it or a child draws.

    std::optional<Rect> hitArea;
    bool mouseEnabled = true;   // false: this clip itself does not listen
    bool mouseChildren = true;  // false: nothing below it listens
    bool blocksPointer = false;
    bool handCursor = false;

    // Wiring an event again replaces its handler.
    void on(Event event, PointerHandler handler);
    template <std::invocable Action>
    void on(Event event, Action action) {
        on(event, PointerHandler([action = std::move(action)](const PointerEvent&) mutable { action(); }));
    }
    void off(Event event) { on(event, PointerHandler()); }

    // Hears the event wherever on the stage it happens, after the clips under the pointer. A null handler ends that.
    void onStageEvent(Event event, PointerHandler handler);

    bool listens() const;

    // Whether a stage point lies on the clip, whatever covers it.
    bool hitTest(Point global) const;
    // The same for each of many points, with the clip drawn at most once.
    std::vector<bool> hitTest(std::span<const Point> globals) const;

protected:
    // Runs the script of a frame.
    virtual void runFrame(int frame);

    // Called whenever the clip changes frame, before that frame's script.
    virtual void frameChanged() {}

    // Draws the clip itself, below its children. Override it for looks that follow from state: it runs only when a
    // frame is really drawn, and must not change the game.
    virtual void draw(DrawList& list, const DrawState& state) const;

    // Called when the clip leaves the stage, by its own removal or that of one above it.
    virtual void leftStage() {}

private:
    friend class Stage;
    friend class PointerRouter;
    struct Wiring;

    Wiring& wiring();
    void renderContent(DrawList& list, const DrawState& state) const;
    void renderFaded(DrawList& list, const DrawState& state) const;
    void detach();
    void markAdded(bool onStage, bool removed);
    void markRemoved();
    int requireLabel(std::string_view label) const;
    void jump(int frame, bool thenPlay);
    void enter(int frame);
    void runDueScripts();
    void advance();
    void runEnterFrame();
    // Whether a tick has anything to do for this clip: a timeline to play, or a frame handler.
    bool ticks() const;
    // Passes a change of `ticks()` on to the counts of this clip and those above it.
    void recountTicking(bool ticked);
    Task schedule(Task::State state);
    const PointerHandler* handler(Event event, bool stageWide) const;

    Clip* parent_ = nullptr;
    std::vector<Ref<Clip>> children_;
    std::unique_ptr<Wiring> wiring_;
    struct FadedLooks;
    mutable std::unique_ptr<FadedLooks> fadedLooks_;  // the looks last flattened for `fadedBox`, while it is set
    int frame_ = 1;
    int length_ = 1;
    int ticking_ = 0;  // clips that tick in this one's tree, itself included: a tick passes over those with none
    long long enteredAtTick_ = -1;
    bool playing_ = true;
    bool scriptDue_ = true;
    bool inScript_ = false;
    bool onStage_ = false;
    bool removed_ = false;
};

// ---- Creation by name

using ClipFactory = std::function<Ref<Clip>()>;

void registerClip(std::string className, ClipFactory factory);

// A new clip of that class, or an empty handle if there is none.
Ref<Clip> createClip(std::string_view className);

}  // namespace vm
