/*
 * Turns a layout's placements into map objects and gives them the steps they share.
 * makeMapObject() picks the class by the placement's kind, enter() lets the object settle and
 * leave() retires it. Subclasses write the screen's grid through occupy() and markHead(), and
 * count themselves into its busy state through holdScreen().
 */
#include "overworld/objects/map_object.h"

#include <set>

#include "items/item.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/creatures.h"
#include "overworld/objects/markers.h"
#include "overworld/objects/obstacles.h"
#include "overworld/objects/push_block.h"
#include "overworld/objects/puzzle_tiles.h"
#include "overworld/objects/teleporters.h"
#include "overworld/objects/treasure.h"
#include "shell/debug.h"
#include "widgets/panel.h"

namespace vm {

namespace {

using Maker = Ref<MapObject> (*)(Maps&, const Placement&);

// Gives each class's constructor the same plain function signature, so that the table can hold
// them all.
template <class Kind>
Ref<MapObject> makeOne(Maps& screen, const Placement& placed) {
    return make<Kind>(screen, placed);
}

const std::map<std::string_view, Maker> kMakers{
    {"chest", makeOne<Chest>},        {"ped", makeOne<Pedestal>},          {"foe", makeOne<FoeMarker>},
    {"npc", makeOne<NpcMarker>},      {"animal", makeOne<Animal>},         {"bunny", makeOne<HealingBunny>},
    {"sign", makeOne<Sign>},          {"shop", makeOne<ShopCounter>},      {"painting", makeOne<Painting>},
    {"scene", makeOne<SceneTrigger>}, {"door", makeOne<DoorTile>},         {"gate", makeOne<Barrier>},
    {"spikes", makeOne<Barrier>},     {"switch", makeOne<Switch>},         {"torch", makeOne<Torch>},
    {"glow", makeOne<GlowTile>},      {"key", makeOne<KeyBlock>},          {"rock", makeOne<Obstacle>},
    {"crystal", makeOne<Obstacle>},   {"dirt", makeOne<Obstacle>},         {"snow", makeOne<Obstacle>},
    {"tree", makeOne<Obstacle>},      {"ladder", makeOne<Obstacle>},       {"push", makeOne<Pushblock>},
    {"cat", makeOne<WarpCat>},        {"teleporter", makeOne<Teleporter>}, {"destination", makeOne<Teleporter>},
};

// What the developers' mode for charting the bare world leaves out.
const std::set<std::string_view> kLeftOffCharts{"chest", "ped",     "foe",  "animal", "key", "cat",
                                                "rock",  "crystal", "dirt", "snow",   "tree"};

}  // namespace

Ref<MapObject> makeMapObject(Maps& screen, const Placement& placed) {
    // A kind missing from the table throws std::out_of_range.
    return kMakers.at(placed.kind)(screen, placed);
}

Clip& addItemIcon(Clip& parent, const Item& item, Point centre, double size) {
    return addSprite(parent, "icons/items#" + item.key, centre, size);
}

// The plan is kept as a reference, so the placement must outlive the object. It stays hidden until
// enter() succeeds.
MapObject::MapObject(Maps& screen, const Placement& placed) : plan(placed), cell(placed.cell), maps_(screen) {
    name = placed.name;
    visible = false;
    standOn(cell);
}

void MapObject::enter() {
    if (withheld || active_ || (Debug::mappingMode2 && kLeftOffCharts.contains(plan.kind))) return;
    // An object that settles as absent stays inactive as well as unseen, so a later enter() tries
    // again.
    visible = active_ = settle();
}

void MapObject::leave() {
    // Because this is set too, enter() does nothing until withheld is cleared.
    withheld = true;
    visible = active_ = false;
}

MapPlayer& MapObject::hero() const {
    return *maps_.player;
}

int MapObject::mapNo() const {
    return maps_.layout.map;
}

void MapObject::occupy(Tile::Code code) const {
    maps_.grid.put(cell, code);
    maps_.highlight();
}

void MapObject::markHead(Tile::Code standable, Tile::Code solid) const {
    const Cell above = cell + Dir::UP;
    // A head in front of the water must not make a dry spot in it.
    const bool room = maps_.grid.hasStandingRoom(above) && !Tile::isAfloat(maps_.grid.at(above));
    maps_.grid.put(above, room ? standable : solid);
}

PicturePtr MapObject::drawing(std::string_view id, std::string_view tag) const {
    if (id == "none") return nullptr;
    // A copy, so that the extra tag does not stay in the theme that the whole screen shares.
    Tags tags = maps_.layout.theme->tags;
    if (!tag.empty()) tags.emplace_back(tag);
    return mapPicture(id, tags);
}

void MapObject::show(std::string_view id, std::string_view tag) {
    picture = drawing(id, tag);
}

// The busy state is a count, so holds may overlap: after two of them it falls from 2 to 1 and the
// screen stays held. It is lowered before the follow-up runs, which may therefore start a hold of
// its own.
void MapObject::holdScreen(int ticks, std::function<void()> then) {
    ++maps_.busy;
    afterTicks(ticks, [this, then = std::move(then)] {
        --maps_.busy;
        if (then) then();
    });
}

void MapObject::hintAt(const Item& needed) {
    // Long enough to read the icon once the hero has turned to it, and heard, so a click is never met with silence.
    constexpr int kShownTicks = 50;
    Maps::playSound("locked");
    // Repeated clicks replace the bubble instead of stacking a new one on it.
    if (hint_) hint_->remove();
    // The lower bound keeps the bubble of an object near the top in view: at y = 60 the tip sits
    // at 44, not 26.
    Clip& bubble = popBubble(maps_.skyLayer(), nullptr, std::max(y - 34, 44.0));
    bubble.x = x;
    addItemIcon(bubble, needed, {0, -25}, 30);
    bubble.afterTicks(kShownTicks, [&bubble] { bubble.remove(); });
    hint_ = &bubble;
}

// The squash fades as it swings: at a share of 1/6 the usual 0.18 gives 0.15, so 1.15 wide and
// 0.85 high. At the end both scales are exactly 1.
void MapObject::wobble(double amount) {
    animate(10, [this, amount](double share) {
        const double squash = amount * std::sin(share * 3 * kPi) * (1 - share);
        scaleX = 1 + squash;
        scaleY = 1 - squash;
    });
}

}  // namespace vm
