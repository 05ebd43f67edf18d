/*
 * Draws the overworld chart and handles presses on it. Its contents are rebuilt from world state,
 * quests and saved markers into a single child clip, `chart_`, so everything on it moves and
 * scales together when zoomed. A short press drops a pin, a press on a pin changes its style, and
 * holding for half a second toggles the zoom. These gestures share `holding_` and `onMarker_`,
 * which the release handler reads to tell them apart. Positions on the chart are in unzoomed chart
 * coordinates, whatever the current zoom.
 */
#include "overworld/hub/minimap.h"

#include <algorithm>

#include "items/items.h"
#include "overworld/layout/layout.h"
#include "overworld/npcs/npcs.h"
#include "overworld/objects/scenery.h"
#include "overworld/painter/terrain_painter.h"
#include "overworld/world_matrix.h"
#include "overworld/world_state.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/pen.h"
#include "runtime/stage.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "widgets/gui.h"

namespace vm {

namespace {

// Eleven of these fit across the 957 of `kArea` and ten down its 440, so changing one size means
// changing the other.
constexpr Rect kSegment{0, 0, 87, 44};
constexpr Point kMarkerOffset{72, 32};  // between where a pin is seen and where a save says it is
// A pin pressed up to this style is hidden, yet its entry stays in the save data.
constexpr int kRemovedMarker = 4;
constexpr Color kParchment{0xe3cf9f};

// The outdoor screen on or under which each quest giver waits. The holiday guests have no star.
const std::map<std::string_view, int> kQuestScreens{
    {"bessie", 25},   {"molly", 25},  {"mungus", 35},  {"indy", 31},      {"wohehiv", 32}, {"jorma", 45},
    {"erika", 47},    {"aniki", 96},  {"rebel", 57},   {"xavi", 57},      {"akira", 56},   {"jerryB", 21},
    {"pablo", 63},    {"randy", 65},  {"lenk", 68},    {"izumi", 71},     {"angela", 74},  {"goth", 77},
    {"weeb", 60},     {"maya", 98},   {"fizz", 61},    {"king", 105},     {"gina", 89},    {"shione", 109},
    {"jessica", 109}, {"kirsan", 92}, {"maka", 114},   {"albrecht", 116}, {"roku", 116},   {"wakizashi", 123},
    {"canela", 113},  {"sam", 126},   {"sparky", 126}, {"moody", 28},     {"osho", 38},    {"rami", 85},
    {"kiev", 49},
};

// Cell {2, 3}, for example, has its corner at 11.7 + 2 * 87 = 185.7 and 39.2 + 3 * 44 = 171.2.
Point cornerOf(Cell place) {
    return {Minimap::kArea.x + place.x * kSegment.width, Minimap::kArea.y + place.y * kSegment.height};
}

// The map must have a place on the chart, since the result is dereferenced unchecked.
// `Debug::wholeMap` plays no part here, so revealing the chart does not move the story arrow.
bool visited(int map) {
    return WorldState::wasVisited(*World::placeOf(map));
}

// Over an object of a screen, or over the middle of a screen that is not drawn yet.
Point pointAt(int map, std::string_view object) {
    // The object's foot is taken as a fraction of its screen, then scaled to a cell: a quarter of
    // the way across becomes 21.75 from the cell's left edge. A name the layout lacks also leaves
    // the middle.
    Point share{0.5, 0.5};
    if (const Layout* layout = findLayout(map)) {
        const auto placed = std::ranges::find(layout->objects, object, &Placement::name);
        if (placed != layout->objects.end()) share = {placed->foot.x / kMapWidth, placed->foot.y / kMapHeight};
    }
    return cornerOf(*World::placeOf(map)) + Point{share.x * kSegment.width, share.y * kSegment.height};
}

// The arrow's tip is at the point. After the cyclops it leads through the cave, whose screens lie off the chart and are
// marked on the cells above them: to the cave mouth, to the ice works' shaft over the frozen lake, and from the far
// cave to the wastelands' cave door. Only from there does it point on over uncharted ground, to the fortress's gate;
// in the fortress it leads to Lirien, then to the hammer.
Point storyGoal() {
    // The first true condition wins, so the rows must stay in story order, and the last, always
    // true, guarantees that the search finds one. Every `pointAt` runs on each call, even for rows
    // that are not chosen.
    const std::pair<bool, Point> steps[] = {
        {Items::shovel.quantity == 0, {55, 147}},
        {Flags::CYCLOPS_DEFEATED.quantity == 0, {341, 272}},
        {!visited(18), pointAt(24, "door0")},
        {!visited(20), pointAt(28, "door0")},
        {!visited(44), pointAt(44, "door0")},
        {Flags::FORT_ENTERED.quantity == 0, {684, 282}},
        {Game::party.size() < 4, {664, 183}},
        {Flags::TANK_DEFEATED.quantity == 0, pointAt(53, "chest3")},
        {Items::axe.quantity == 0, {846, 98}},
        {Items::stepladder.quantity == 0, {457, 70}},
        {Items::leafyboots.quantity == 0, {870, 75}},
        {Items::raft.quantity == 0, {384, 137}},
        {Flags::TUNDRA_REACHED.quantity == 0, {215, 324}},
        {Flags::GOLEM_DEFEATED.quantity == 0, {252, 454}},
        {true, {751, 412}},
    };
    return std::ranges::find(steps, true, &std::pair<bool, Point>::first)->second;
}

// The name carries the map number, and cells without a layout all share number 0 because they look
// alike.
PicturePtr segmentPicture(const Layout* known) {
    return paintedPicture("minimap segment " + std::to_string(known ? known->map : 0), kSegment, [known](Pen& pen) {
        if (known) return paintThumbnail(pen, *known, kSegment);
        pen.rect(kSegment).stroke(kInk.withAlpha(0.1), 1.5);
        pen.draw(*markPicture("uncharted"), Matrix::translation(kSegment.center().x, kSegment.center().y));
    });
}

}  // namespace

Minimap::Minimap() : chart_(&add()) {
    constexpr double kLongPressMilliseconds = 500;
    name = "minimap";
    picture = solidPicture(kArea, kParchment);
    clipBox = hitArea = kArea;
    on(Event::Press, [this] {
        holding_.cancel();
        holding_ = after(kLongPressMilliseconds, [this] { zoom(); });
    });
    // `holding_` is still active only if the long press has not fired, so the release that ends a
    // zoom drops no pin. It must be tested before it is cancelled.
    on(Event::Release, [this](const PointerEvent& event) {
        if (!std::exchange(onMarker_, false) && holding_.active()) placeMarker(chart_->globalToLocal(event.position));
        holding_.cancel();
    });
    // Without clearing the flag here, the next short press on bare chart would be taken for one on
    // a pin and place nothing.
    on(Event::ReleaseOutside, [this] {
        onMarker_ = false;
        holding_.cancel();
    });
    update();
}

// Only the children of `chart_` go, so its position and scale, and thus the zoom, survive a
// redraw. Removed pins are skipped without renumbering: each pin's index must match its entry in
// `markerData`.
void Minimap::update() {
    chart_->removeChildren();
    addSegments();
    addStars();
    const Point goal = storyGoal();
    chart_->add<Moving>(markPicture("goal-arrow"), Motion::BOB).setPosition(goal.x, goal.y).name = "arrow";
    for (std::size_t index = 0; index < SaveData::markerData.size(); ++index) {
        if (SaveData::markerData[index].style < kRemovedMarker) addMarker(index);
    }
}

void Minimap::addSegments() {
    bool complete = true;
    std::optional<Point> here;
    for (int index = 0; index < World::kMinimapColumns * World::kMinimapRows; ++index) {
        const Cell place{index % World::kMinimapColumns, index / World::kMinimapColumns};
        const bool visited = WorldState::wasVisited(place) || Debug::wholeMap,
                   current = place == WorldState::minimapCoords;
        const Point corner = cornerOf(place);
        // Standing on a cell draws it but does not count towards completion; only `visited` does.
        complete = complete && visited;
        if (current) here = corner + kSegment.center();
        Clip& segment = chart_->addPicture(
            segmentPicture(visited || current ? findLayout(World::mapAt(place)) : nullptr), corner.x, corner.y);
        if (!visited && !current) continue;
        segment.hitArea = kSegment;
        segment.on(Event::RollOut, [] { GUI::removeTooltip(); });
        segment.on(Event::RollOver, [this, &segment, place] {
            const Note note{SetStrings::getString("names", World::placeName(place))};
            if (!zoomed_ && GUI::hovering())
                GUI::showTooltip(segment, note, place.x < 8 ? TooltipKind::PLACE : TooltipKind::PLACE_LEFT);
        });
    }
    // Added after the loop so that no later cell is drawn over it.
    if (here) chart_->addPicture(markPicture("here"), here->x, here->y).name = "here";
    if (complete) Medals::unlock(Medals::cartographer);
}

void Minimap::addStars() {
    std::map<int, int> starsOn;
    for (NPC* giver : NPCs::questList) {
        if (!kQuestScreens.contains(giver->key) || !giver->flag || !giver->flag2 || !giver->checkQuest(false)) continue;
        const int map = kQuestScreens.at(giver->key);
        // Givers who share a screen get stars side by side: the first 16 from the cell's left
        // edge, the second at 71.
        const Point at = cornerOf(*World::placeOf(map)) + Point{16 + 55.0 * starsOn[map]++, 15};
        chart_->add<Moving>(markPicture("star"), Motion::PULSE).setPosition(at.x, at.y).name = "star";
    }
}

// The point is in chart coordinates, so the bounds check holds at either zoom. A pin seen at (100,
// 200) is saved as (172, 232), and `addMarker` takes the offset off again.
void Minimap::placeMarker(Point at) {
    if (!kArea.contains(at)) return;
    SaveData::markerData.push_back({at.x + kMarkerOffset.x, at.y + kMarkerOffset.y});
    addMarker(SaveData::markerData.size() - 1);
}

void Minimap::addMarker(std::size_t index) {
    const auto look = [](int style) { return markPicture("marker" + std::to_string(std::max(style, 1))); };
    const SaveData::Marker& saved = SaveData::markerData.at(index);
    Clip& pin = chart_->addPicture(look(saved.style), saved.x - kMarkerOffset.x, saved.y - kMarkerOffset.y);
    pin.name = "marker";
    pin.hitArea = Rect{-14, -14, 28, 28};
    // The handler keeps the index and looks the entry up anew, since adding markers can move the
    // vector's storage. Each press raises the saved style by one; going from 3 to 4 hides the pin.
    pin.on(Event::Press, [this, &pin, index, look] {
        onMarker_ = true;
        const int style = ++SaveData::markerData.at(index).style;
        pin.visible = style < kRemovedMarker;
        if (pin.visible) pin.picture = look(style);
    });
}

void Minimap::zoom() {
    constexpr int kTicks = 15;
    if (zooming_.active()) return;
    GUI::removeTooltip();
    zoomed_ = !zoomed_;
    // Read before the tweens start, as they change the transform this conversion depends on.
    const Point pointer = chart_->globalToLocal(stage().pointer());
    // At double scale this brings the pressed point near the middle: x = 500 gives 478.5 - 1000 =
    // -521.5. The limits keep the enlarged chart covering `kArea`, so x = 100 gives 278.5 and is
    // held at -15.
    const Point target{std::clamp(kArea.width / 2 - 2 * pointer.x, -965.0, -15.0),
                       std::clamp(kArea.height / 2 - 2 * pointer.y, -475.0, -40.0)};
    chart_->tween(chart_->x, zoomed_ ? target.x : 0, kTicks, Ease::inOut);
    chart_->tween(chart_->y, zoomed_ ? target.y : 0, kTicks, Ease::inOut);
    chart_->tween(chart_->scaleX, zoomed_ ? 2 : 1, kTicks, Ease::inOut);
    // All four tweens last equally long, so this one stands for them all in blocking another zoom
    // until they finish.
    zooming_ = chart_->tween(chart_->scaleY, zoomed_ ? 2 : 1, kTicks, Ease::inOut);
}

}  // namespace vm
