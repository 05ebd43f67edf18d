/*
 * Runs the covers that hide a change of screen or the start of a battle, as a clip whose frames
 * are divided into sections by a table. For each frame, runFrame does the work that is due, such
 * as preparing the next map, counting maps_.busy up and down or saving, while frameChanged works
 * out how far the cover is shut and draws it. At the change frame the clip stops and asks for the
 * next map; carryOn picks up from the frame kept in MapMenu::faderFrame. The area banner is a
 * separate child with its own timing.
 */
#include "overworld/swisher.h"

#include <fmt/format.h>

#include <algorithm>

#include "art/effect.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "runtime/pen.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/label.h"

namespace vm {

namespace {

constexpr Rect kScreen{0, 0, kMapWidth, kMapHeight};
constexpr Color kDark{0x1b1226}, kDaylight{0xfff4d6};
constexpr int kPlaceHero = 3, kStartBattle = 140, kGiveUp = 164;
constexpr int kStallTicks = 30;
// Where the area banner comes to rest, and how far its ribbon hangs below that.
constexpr double kBannerRestY = 52, kBannerDepth = 30;

// The frames on which a section does each thing; 0 for what it does not do.
struct Section {
    enum Look { FADE, SLIDE, IRIS, GLARE, SHUTTERS };

    std::string_view label;
    Look look;
    // The cover closes from first to change and opens from resume to last. Where resume is 0 it
    // only closes.
    int first, hold, change, resume, save, release, last;
    Dir edge = Dir::NONE;
};

// clang-format off
constexpr Section kSections[] = {
    // label    look               first hold change resume save release last
    {"fadeIn",   Section::FADE,       2,   0,    0,     2,    4,    7,    13},
    {"fadeOut",  Section::FADE,      14,   0,   23,     0,    0,    0,     0},
    {"right",    Section::SLIDE,     39,  40,   44,    44,   45,   48,    50, Dir::RIGHT},
    {"left",     Section::SLIDE,     51,  52,   56,    56,   57,   60,    62, Dir::LEFT},
    {"up",       Section::SLIDE,     63,  64,   68,    68,   69,   72,    74, Dir::UP},
    {"down",     Section::SLIDE,     75,  76,   80,    80,   81,   84,    86, Dir::DOWN},
    {"door1",    Section::IRIS,      88,  88,   94,    95,   99,  100,   104},
    {"door2",    Section::GLARE,    106, 106,  112,   113,  117,  118,   122},
    {"fadeOut2", Section::SHUTTERS, 124, 124,    0,     0,    0,    0,     0},
};
// clang-format on

const Section& sectionAt(int frame) {
    // Finds the last section that has begun, so the table must stay sorted by first. Frames
    // between sections belong to the earlier one: 30 still counts as fadeOut, and 1 falls to
    // fadeIn.
    const Section* section = kSections;
    while (section + 1 != std::end(kSections) && section[1].first <= frame) ++section;
    return *section;
}

// The rectangle and the circle form one path, and the even-odd rule leaves the circle open as a
// hole.
PicturePtr irisPicture(const Rect& area, Point centre, double radius) {
    return paintedPicture(area, [=](Pen& pen) { pen.rect(area).circle(centre, radius).fillEvenOdd(kDark); });
}

// Blades that close from both sides in turn.
PicturePtr shuttersPicture(const Rect& area, double shut) {
    return paintedPicture(area, [area, shut](Pen& pen) {
        constexpr double kBlade = kMapHeight / 6.0, kPoint = 110;
        for (int blade = 0; blade < 6; ++blade) {
            const double top = blade * kBlade - 1, side = blade % 2 == 0 ? 1 : -1;
            const double root = side > 0 ? area.x : area.right();
            // The blade travels its point's length beyond the far edge, so that at shut = 1 the
            // heel, where it has full height, lies exactly on that edge. Each blade also overlaps
            // the next by 2, to leave no slit.
            const double tip = root + side * shut * (area.width + kPoint), heel = tip - side * kPoint;
            const Point corners[] = {
                {root, top}, {heel, top}, {tip, top + kBlade / 2}, {heel, top + kBlade + 2}, {root, top + kBlade + 2}};
            pen.polygon(corners).fill(kDark);
        }
    });
}

}  // namespace

Swisher::Swisher(Maps& screen) : maps_(screen), cover_(&add()) {
    name = "fader";
    setLength(kGiveUp);
    stop();
}

std::optional<int> Swisher::labelFrame(std::string_view label) const {
    if (label == "door3") label = "door1";
    if (label == "door4") label = "door2";
    const Section* section = std::ranges::find(kSections, label, &Section::label);
    return section == std::end(kSections) ? std::nullopt : std::optional(section->first);
}

void Swisher::carryOn() {
    // At frame 0 no section has raised the count yet, so it is raised here to match the release in
    // fadeIn; playing then starts at frame 2. A stored 44 goes on at 45, and its section has
    // already raised the count at 40.
    if (MapMenu::faderFrame == 0) ++maps_.busy;
    gotoAndPlay(std::max(std::exchange(MapMenu::faderFrame, 0), 1) + 1);
}

void Swisher::runFrame(int frame) {
    const Section& section = sectionAt(frame);
    if (frame == kPlaceHero && !maps_.settingUp() && !maps_.player->busy) maps_.player->updatePosition();
    // For door1, frame 88 prepares the map and then raises busy, 94 changes the screen, 95 begins
    // to open, 99 saves, 100 lowers busy and 104 finishes. Each hold needs its release, or the
    // count never returns to where it was.
    if (frame == section.first && section.change != 0) maps_.prepareNextMap();
    if (frame == section.hold) ++maps_.busy;
    if (frame == section.change) changeScreen();
    if (frame == section.save) Maps::autosave();
    if (frame == section.release) --maps_.busy;
    if (frame == section.last) finish();
    if (frame == kGiveUp) maps_.hub.teardown();
    // The battle's effects are read from disk when the first one is wanted: read them while the shutters close
    // rather than in the frame that draws the battle.
    if (section.look == Section::SHUTTERS && frame == section.first) {
        allEffects();
        maps_.prepareBattle(Game::battleNo);
    }
    // Then the faces of the party, one a frame, once the frames that start those are past.
    if (section.look == Section::SHUTTERS && frame >= section.first + 2)
        maps_.prepareBattleFace(frame - section.first - 2);
    if (frame == kStartBattle) {
        Game::startBattle();
        stop();
    }
}

void Swisher::frameChanged() {
    const int frame = currentFrame();
    const Section& section = sectionAt(frame);
    const bool leaving = section.resume == 0 || frame <= section.change;
    // Shutters have no change frame, so they are timed to be fully closed one frame before the
    // battle starts.
    const int shutOn = section.look == Section::SHUTTERS ? kStartBattle - 1 : section.change;
    // For the section right, frame 39 gives 1/6 and 44 gives 1; on the way out 45 gives 5/6 and 50
    // gives 0. The clamp holds the end value on frames past the section.
    const double shut = std::clamp(leaving ? (frame - section.first + 1.0) / (shutOn - section.first + 1)
                                           : 1.0 * (section.last - frame) / (section.last - section.resume),
                                   0.0, 1.0);
    const Rect shown = maps_.clipBox.value_or(kScreen);
    cover_->alpha = 1;
    if (section.look == Section::IRIS) {
        const Cell hero = maps_.heroCell();
        cover_->picture = irisPicture(shown, {hero.footX(), hero.footY() - 28}, 900 * Ease::in(1 - shut));
    } else if (section.look == Section::SHUTTERS) {
        cover_->picture = shuttersPicture(shown, Ease::inOut(shut));
    } else {
        cover_->picture =
            solidPicture(shown, section.look == Section::GLARE && Options::showFlashes ? kDaylight : kDark);
        cover_->alpha = shut;
    }
    cover_->visible = shut > 0;
    // Painting a whole new screen would stall a frame. Under the cover, what stands on the ground can wait for the
    // next.
    maps_.rowLayer().visible = leaving || frame > section.resume + 1;
    // The old screen moves off against the direction of travel and the new one comes in from the
    // other side. Going right, the shift runs from 0 to -140, then from 140 back to 0; vertical
    // moves reach only 98.
    const Cell way = Cell{} + section.edge;
    maps_.setShift(Point{way.x * 1.0, way.y * 0.7} * ((leaving ? -140 : 140) * Ease::in(shut)));
}

void Swisher::changeScreen() {
    stop();
    // This clip goes with its screen, so the count only runs out if the next screen never comes.
    afterTicks(kStallTicks, [this] { reportStall(); });
    // This comes last because the clip goes with its screen, so nothing after it may rely on its
    // members.
    maps_.nextMap();
}

void Swisher::reportStall() {
    std::string children;
    for (const Ref<Clip>& each : maps_.hub.children()) children += " " + each->name;
    Main::log(fmt::format("\nLooks like the game's crashed, here's a data dump:\n ( {} / {})\n\nMap{} {}\nChildren: {}",
                          MapMenu::faderFrame, currentFrame(), maps_.layout.map, currentFrame(), children));
    MapMenu::faderFrame = 0;
    // A section that cannot open itself goes to fadeIn instead, at the frame that places the hero.
    // The others play on and uncover the screen that is still there.
    gotoAndPlay(sectionAt(currentFrame()).resume == 0 ? kPlaceHero : currentFrame() + 1);
}

void Swisher::finish() {
    stop();
    maps_.highlight();
    // The exchange empties the flag, so the sound is not repeated after the next transition.
    Maps::playSound(std::exchange(Flags::soundFlag, {}));
}

std::optional<double> Swisher::bannerBottom() const {
    if (!child("areaLabel")) return std::nullopt;
    // Uses the resting place and not the banner's present position, so the answer stays the same
    // while it slides: 82 in this clip's coordinates, then converted to global ones.
    return localToGlobal({kMapWidth / 2.0, kBannerRestY + kBannerDepth}).y;
}

void Swisher::announce(std::string_view area) {
    constexpr int kMovingTicks = 12, kShownTicks = 75;
    Clip& banner = addPicture(markPicture("banner"), kMapWidth / 2.0, -40);
    banner.name = "areaLabel";
    addText(banner, {-200, -26, 400, 40}, SetStrings::getString("names", area), heading(26));
    banner.tween(banner.y, kBannerRestY, kMovingTicks, Ease::backOut);
    // Both delays count from the same moment, so the banner rests for about 63 ticks, 75 less the
    // 12 it spends sliding in.
    banner.afterTicks(kShownTicks, [&banner] {
        banner.tween(banner.y, -40, kMovingTicks, Ease::backIn).then([&banner] { banner.remove(); });
    });
}

}  // namespace vm
