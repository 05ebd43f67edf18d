/*
 * Blocks cells until the hero brings the right tool or key, and remembers for each map what has
 * been opened. An Obstacle takes its tile code, tool, save record, timing and finds from a table
 * chosen by the placement's kind, while a KeyBlock gets its key from outside. Both write the saved
 * state at the start of use() and free the cell only when the animation is over, so cleared() and
 * opened() can be true while the cell still blocks.
 */
#include "overworld/objects/obstacles.h"

#include <algorithm>

#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "runtime/random.h"

namespace vm {

// The tool, the finds and the record are references: clearing an obstacle writes straight into the
// saved world state.
struct Obstacle::Kind {
    struct Find {
        Item& item;
        double chance;
    };

    Tile::Code code;
    Item& tool;
    WorldState::PerObject<int>& record;
    int ticks;
    std::string_view sound;
    std::vector<Find> finds;  // each is rolled by itself, in this order
};

namespace {

using namespace Items;

const std::map<std::string_view, Obstacle::Kind> kKinds{
    {"rock",
     {Tile::ROCK,
      hammer,
      Maps::rockData,
      26,
      "breakRock",
      {{turd, 0.16},
       {iron, 0.12},
       {magma, 0.06},
       {geode, 0.08},
       {sapphire, 0.02},
       {emerald, 0.02},
       {ruby, 0.02},
       {topaz, 0.02},
       {diamond, 0.01}}}},
    {"crystal",
     {Tile::CRYSTAL,
      bighammer,
      Maps::crystalData,
      26,
      "breakCrystal",
      {{glass, 0.7}, {ruby, 0.15}, {rune, 0.05}, {darkmatter, 0.03}}}},
    {"dirt",
     {Tile::DIRT,
      shovel,
      Maps::dirtData,
      26,
      "dig",
      {{turd, 0.5}, {brick, 0.2}, {Items::pipe, 0.08}, {claw, 0.06}, {rune2, 0.05}, {spike, 0.02}}}},
    {"snow",
     {Tile::SNOW, shovel, Maps::snowData, 26, "dig", {{snowball, 0.8}, {water, 0.1}, {ice, 0.4}, {moonpearl, 0.02}}}},
    {"tree", {Tile::TREE, axe, Maps::bushData, 24, "chop", {{wood, 0.3}, {herb, 0.25}, {root, 0.15}}}},
    {"ladder", {Tile::LADDER, stepladder, Maps::ladderData, 18, "ladder", {}}},
};

// In the order of their sounds, "key1" to "key6".
const std::array<const Item*, 6> kKeys{&woodenkey, &coralkey, &topazkey, &copperkey, &goldkey, &diamondkey};

}  // namespace

Obstacle::Obstacle(Maps& screen, const Placement& placed) : MapObject(screen, placed), kind_(kKinds.at(placed.kind)) {}

const Item& Obstacle::tool() const {
    return kind_.tool;
}

bool Obstacle::cleared() const {
    return Maps::entry(kind_.record, mapNo(), plan.index) == Maps::kDone;
}

bool Obstacle::settle() {
    show(plan.kind);
    if (cleared()) showCleared();
    occupy(cleared() ? Tile::FLOOR : kind_.code);
    return true;
}

void Obstacle::showCleared() {
    show(plan.kind, "open");
    // Moved one row back, so that whoever stands on the opened cell is drawn in front of the
    // remains. The new depth needs the sort that follows.
    depth = cell.footY() - kCellHeight;
    maps_.sortRows();
}

void Obstacle::use() {
    constexpr int kBlowTick = 9;
    hero().reachOut();
    if (kind_.tool.quantity == 0) return hintAt(kind_.tool);
    if (cleared()) return;
    // Recorded before the loot is rolled and the swing begins, so a second use during the
    // animation finds it cleared and gives nothing more.
    kind_.record[mapNo()][plan.index] = Maps::kDone;

    Things loot;
    // The chances need not add up to 1: snow's come to 1.32. One crystal yields both glass and
    // ruby with a chance of 0.7 * 0.15, about one in ten, and a use may also yield nothing.
    for (const Kind::Find& find : kind_.finds) {
        if (random01() < find.chance) loot.emplace_back(find.item);
    }
    if (!loot.empty()) maps_.hub.showTreasure(loot);

    Clip& swung = addItemIcon(maps_.skyLayer(), kind_.tool, {x + 16, y - 44}, 40);
    swung.rotation = 35;
    swung.tween(swung.y, y - 26, kBlowTick, Ease::backIn);
    swung.tween(swung.rotation, -70, kBlowTick, Ease::backIn).then([this, &swung] {
        swung.remove();
        Maps::playSound(kind_.sound);
        burst(maps_.skyLayer(), {x, y - 16}, drawing("chip"), isFlat() ? 3 : 9);
        showCleared();
        wobble();
    });
    // The blow lands at tick 9, but the cell stays blocked for the kind's full time, 26 ticks for
    // a rock.
    holdScreen(kind_.ticks, [this] { occupy(Tile::FLOOR); });
}

bool KeyBlock::opened() const {
    return Maps::entry(Maps::keyData, mapNo(), plan.index) == Maps::kDone;
}

bool KeyBlock::settle() {
    show("keyblock", key ? key->key : "");
    occupy(opened() ? Tile::FLOOR : key ? Tile::KEY_BLOCK : Tile::WALL);
    // An opened block still writes its floor code but reports itself absent, so it stays unseen on
    // later visits. An obstacle, by contrast, remains to show its cleared picture.
    return !opened();
}

void KeyBlock::use() {
    constexpr int kTurningTicks = 15, kSinkingTicks = 13;
    if (opened()) return;
    hero().reachOut();
    // The key must be set by now; a block without one has settled as plain wall.
    if (key->quantity < 1) return hintAt(*key);
    // The world holds exactly as many keys as blocks, so the block is open from the moment the key is gone.
    --key->quantity;
    Maps::keyData[mapNo()][plan.index] = Maps::kDone;

    Clip& icon = addItemIcon(*this, *key, {0, -62}, 32);
    icon.tween(icon.y, -18, kTurningTicks, Ease::backIn).then([this] {
        // Keys are matched by address, and the position counts from one: topazkey is third in the
        // table and plays "key3".
        Maps::playSound("key" + std::to_string(std::ranges::find(kKeys, key) - kKeys.begin() + 1));
        burst(maps_.skyLayer(), {x, y - 18}, drawing("sparkle"), 6);
        tween(alpha, 0, kSinkingTicks, Ease::in);
        // The way opens after 15 ticks of turning and 13 of sinking, 28 in all.
        tween(scaleY, 0.1, kSinkingTicks, Ease::backIn).then([this] { occupy(Tile::FLOOR); });
    });
}

}  // namespace vm
