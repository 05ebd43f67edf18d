/*
 * Hosts the game without a window or sound, and plays the part of its user. The constructor
 * installs pretend audio, window and desktop services as the platform, then resets and seeds the
 * stage; time passes as step() advances it, calling afterFrame after each frame. Pointer gestures
 * are built from stage events with steps between them, and clips are found by walking the showing
 * part of the clip tree. The same walk serves the checks for lettering that is cut off, too small
 * or overlapping.
 */
#include "harness/headless.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "render/compositor.h"
#include "render/text_shaper.h"
#include "runtime/content.h"
#include "runtime/random.h"
#include "runtime/text_field.h"
#include "widgets/tooltip.h"

namespace vm::dev {
namespace {

constexpr std::size_t kSoundsRemembered = 400;
constexpr int kDragFrames = 6;

// mkdtemp() writes the unique name over the X's in the string itself and creates the folder, so
// the pattern has to be a writable buffer.
std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vellmoor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Fault("cannot make a temporary folder");
    return pattern;
}

// Visits the showing clips, topmost first, until `visit` returns true.
bool visitShowing(Clip& clip, const std::function<bool(Clip&)>& visit) {
    // A hidden clip hides all that is inside it, so the walk does not enter it. Children are
    // visited from last to first and before their parent, as later ones lie on top.
    if (!clip.visible) return false;
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        if (visitShowing(**child, visit)) return true;
    }
    return visit(clip);
}

// Whether the last name of the path is the clip's, and the others are those of clips above it, in order.
bool endsPath(const Clip& clip, std::string_view path) {
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path is compared
    // with the name.
    const std::size_t slash = path.rfind('/');
    if (clip.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // Clips in between may be left out: "menu/ok" matches an "ok" at any depth below a "menu".
    // Each ancestor is tried in turn, so a nearer one of the right name but with the wrong parents
    // does not end the search.
    for (const Clip* above = clip.parent(); above; above = above->parent()) {
        if (endsPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

// Collects the first word of each line in the sound books; a name that occurs twice fails at its
// second line.
std::set<std::string, std::less<>> soundRecipes() {
    std::set<std::string, std::less<>> names;
    for (const std::string& book : contentFiles("sounds", ".sounds")) {
        for (const ContentLine& line : readContentLines(book)) {
            if (!names.insert(line.words().front()).second) line.fail("this sound has a recipe already");
        }
    }
    return names;
}

namespace {

// Read when the first session starts, so that a game's first sound does not time the reading of every recipe book,
// which the game itself never reads.
const std::set<std::string, std::less<>>& knownSounds() {
    static const std::set<std::string, std::less<>> recipes = soundRecipes();
    return recipes;
}

}  // namespace

SilentAudio::SilentAudio() {
    knownSounds();
}

void SilentAudio::playSound(std::string_view id, double) {
    // Drops the oldest 100 at once when 400 are held, so positions in the list do not stay valid
    // across sounds.
    if (recentSounds.size() >= kSoundsRemembered) recentSounds.erase(recentSounds.begin(), recentSounds.begin() + 100);
    recentSounds.emplace_back(id);
    // An empty id is remembered but is not reported as a fault.
    if (!id.empty() && !knownSounds().contains(id)) {
        reportFault(fmt::format("there is no recipe for the sound \"{}\"", id));
    }
}

// A track without an entry loops from 0, rather than counting as one with no loop start.
std::optional<double> SilentAudio::musicLoopStart(std::string_view name) {
    const auto found = loopStarts.find(name);
    return found == loopStarts.end() ? 0 : found->second;
}

// Stopping first cancels the previous track's timer, so its completion is never called. A piece
// started 10 seconds before its end with 2 repeats completes after 10 * 3 = 30 seconds.
bool SilentAudio::playMusic(std::string_view name, double start, int repeats, std::function<void()> completed) {
    stopMusic();
    track = name;
    trackStart = start;
    trackRepeats = repeats;
    startedAt_ = stage().now();
    completion_ = stage().root().after((kTrackLength - start) * (repeats + 1.0), [this, completed] {
        // Cleared before the callback, which may itself start the next track.
        track.clear();
        if (completed) completed();
    });
    return true;
}

void SilentAudio::stopMusic() {
    track.clear();
    completion_.cancel();
}

// Wraps within the part from trackStart to the end: 23 seconds into a loop of 10, the position is
// trackStart + 3. The max() keeps fmod() from a zero divisor when the start is at the end.
double SilentAudio::musicPosition() {
    return track.empty() ? 0
                         : trackStart + std::fmod(stage().now() - startedAt_, std::max(1.0, kTrackLength - trackStart));
}

// The handler runs from a timer and not inside this call, so the caller is finished before the
// game reacts. Setting the same size again raises no event.
void PretendWindow::setSize(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    stage().root().after(0, [] {
        if (const auto handler = stage().onResize) handler();
    });
}

bool PretendDesktop::setClipboardText(const std::string& text) {
    clipboard = text;
    return true;
}

bool PretendDesktop::openLink(const std::string& address) {
    openedLinks.push_back(address);
    return true;
}

// The answer comes later, as from a real dialog, and dialogAnswer is read only then, so it may
// still be changed after the request.
bool PretendDesktop::chooseFileToOpen(const std::string&, PathChosen chosen) {
    stage().root().after(1, [this, chosen] { chosen(dialogAnswer); });
    return true;
}

bool PretendDesktop::chooseFileToSave(const std::string& suggestedName, PathChosen chosen) {
    return chooseFileToOpen(suggestedName, std::move(chosen));
}

// Follows the stage's time and not the machine's, so equal runs read equal clocks.
long long PretendDesktop::wallClock() {
    return clockAtStart + std::llround(stage().now());
}

// The platform is given the addresses of this object's own members, so it must not outlive them,
// and two hosts cannot be in use at once. Seeding comes last, so that the dice start from the seed
// whatever the reset does.
Headless::Headless(const Setup& setup) : compositor_(std::make_unique<Compositor>()) {
    if (setup.dataFolder.empty()) temporaryFolder_ = makeTemporaryFolder();
    window.width = setup.width;
    window.height = setup.height;
    platform() = {{&audio},
                  {&window},
                  {&desktop},
                  {&textShaper()},
                  setup.dataFolder.empty() ? temporaryFolder_ : setup.dataFolder};
    stage().reset();
    seedRandom(setup.seed);
}

// The stage is reset while the services still stand, and only then are they withdrawn. A data
// folder named in the setup is kept; only the temporary one is deleted, and a failure there is
// ignored because a destructor should not throw.
Headless::~Headless() {
    stage().reset();
    platform() = {};
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Headless::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        stage().step();
        if (afterFrame) afterFrame();
    }
}

// The condition is tested before each step and once more after the last, so with 0 frames it is
// still tested once.
bool Headless::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; frame < mostFrames; ++frame) {
        if (condition()) return true;
        step();
    }
    return condition();
}

void Headless::hover(Point at) {
    stage().pointerMove(at);
}

// Press and release fall in separate frames, so the game gets to run a frame with the button down.
void Headless::click(Point at) {
    hover(at);
    stage().pointerPress(at);
    step();
    stage().pointerRelease(at);
    step();
}

void Headless::rightClick(Point at) {
    hover(at);
    stage().rightClick(at);
    step();
}

// A touch has no hover before it lands. Each move follows a step, and the last one falls exactly
// on the goal: from x = 0 to 60 the pointer passes 10, 20, 30, 40, 50 and 60.
void Headless::drag(Point from, Point to, bool touch) {
    if (!touch) hover(from);
    stage().pointerPress(from, touch);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        stage().pointerMove(from + (to - from) * (1.0 * frame / kDragFrames), touch);
    }
    stage().pointerRelease(to, touch);
    step();
}

void Headless::tap(Point at) {
    longPress(at, 1);
}

void Headless::longPress(Point at, int frames) {
    stage().pointerPress(at, true);
    step(frames);
    stage().pointerRelease(at, true);
    step();
}

void Headless::swipeDown(Point from) {
    drag(from, from + Point{0, 220}, true);
}

// Several clips may match; the topmost wins, and the result is null if none is showing.
Ref<Clip> Headless::find(std::string_view path) const {
    Ref<Clip> found;
    visitShowing(stage().root(), [&](Clip& clip) {
        if (endsPath(clip, path)) found = &clip;
        return static_cast<bool>(found);
    });
    return found;
}

// The visitor returns false throughout so that the walk covers the whole tree. The list runs from
// the topmost down, with `within` itself last if it qualifies.
std::vector<Ref<Clip>> Headless::pressables(Clip& within) {
    std::vector<Ref<Clip>> found;
    visitShowing(within, [&](Clip& clip) {
        if (clip.handCursor) found.push_back(&clip);
        return false;
    });
    return found;
}

// Probes 25 points of the visible part of the clip, centre first, and asks the stage who would
// hear a click there. For a 200 by 100 box at the origin it tries (100, 50), then (60, 50). A
// point that the clip itself hears is returned at once; a related listener's point is used only if
// there is none.
std::optional<Point> Headless::reach(const Ref<Clip>& clip) const {
    if (!clip || !clip->showing()) return {};
    const Rect box =
        clip->stageMatrix().apply(clip->hitArea.value_or(clip->bounds())).intersected(stage().visibleArea());
    if (box.empty()) return {};
    // The clip itself is best; failing that, a listener inside it, or the one that it is only a part of.
    std::optional<Point> second;
    for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point at{box.x + box.width * across, box.y + box.height * down};
            const Clip& listener = stage().listenerAt(at);
            if (&listener == clip.get()) return at;
            const bool related = clip->contains(&listener) || (!clip->listens() && listener.contains(clip.get()));
            if (related && !second) second = at;
        }
    }
    return second;
}

// Goes through reach(), so a clip that is covered or off the screen throws instead of passing the
// click to something else.
void Headless::click(const Ref<Clip>& clip) {
    const std::optional<Point> at = reach(clip);
    if (!at) throw Fault(clip ? "\"" + clip->name + "\" is out of the pointer's reach" : "there is no clip to click");
    click(*at);
}

void Headless::click(std::string_view path) {
    const Ref<Clip> clip = find(path);
    if (!clip) throw Fault("no \"" + std::string(path) + "\" is showing");
    click(clip);
}

const Bitmap& Headless::draw() {
    compositor_->drawStage(window.width, window.height);
    return compositor_->frame();
}

// Allows 8 units beyond the visible area: a field that sticks out by 5 passes, one that sticks out
// by 12 is listed. A field wholly out of sight is listed only if its text overflows its own box.
std::vector<std::string> Headless::overflowingTexts() const {
    std::vector<std::string> texts;
    const Rect room = stage().visibleArea().grown(8);
    visitShowing(stage().root(), [&](Clip& clip) {
        const auto* field = dynamic_cast<const TextField*>(&clip);
        if (!field || field->text.empty()) return false;
        const Rect box = field->stageBounds();
        const bool inside =
            box.x >= room.x && box.y >= room.y && box.right() <= room.right() && box.bottom() <= room.bottom();
        if (field->overflows() || (!inside && !box.intersected(stage().visibleArea()).empty()))
            texts.push_back(field->text);
        return false;
    });
    return texts;
}

std::vector<std::string> Headless::textFaults() const {
    std::vector<std::string> faults;
    for (const std::string& text : overflowingTexts()) faults.push_back(fmt::format("\"{}\" does not fit", text));
    struct Inked {
        const TextField* field;
        Rect box;
        const Clip* layer;  // the tooltip that it is in, which may cover the words of a page
    };
    // Starts at the clip itself and gives the nearest tooltip, or null for words that lie on the
    // page.
    const auto layerOf = [](const Clip& clip) -> const Clip* {
        for (const Clip* above = &clip; above; above = above->parent()) {
            if (dynamic_cast<const Tooltip*>(above)) return above;
        }
        return nullptr;
    };
    std::vector<Inked> inked;
    visitShowing(stage().root(), [&](Clip& clip) {
        const auto* field = dynamic_cast<const TextField*>(&clip);
        if (!field || field->text.empty()) return false;
        const Matrix matrix = field->stageMatrix();
        // Slanted or turned lettering is measured across its lines.
        const double scale = std::hypot(matrix.c, matrix.d), size = field->shownSize() * scale;
        // The small allowance keeps rounding in the matrix from failing text of exactly the
        // smallest size.
        if (size < kSmallestStageSize - 0.01)
            faults.push_back(fmt::format("\"{}\" is drawn at {:.1f} units", field->text, size));
        inked.push_back({field, matrix.apply(field->inkedBox()), layerOf(*field)});
        return false;
    });
    // Two fields may share a few units of air above and below their letters.
    constexpr double kSharedAir = 3;
    // Starting at one + 1 compares each pair once. An overlap must exceed the allowance both ways:
    // 40 units wide but 2 high is accepted, 40 by 5 is a fault.
    for (std::size_t one = 0; one < inked.size(); ++one) {
        for (std::size_t other = one + 1; other < inked.size(); ++other) {
            if (inked[one].layer != inked[other].layer) continue;
            const Rect common = inked[one].box.intersected(inked[other].box);
            if (common.width > kSharedAir && common.height > kSharedAir) {
                faults.push_back(
                    fmt::format("\"{}\" overlaps \"{}\"", inked[one].field->text, inked[other].field->text));
            }
        }
    }
    return faults;
}

}  // namespace vm::dev
