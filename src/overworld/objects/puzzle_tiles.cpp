/*
 * Runs the objects that map puzzles are built from: levers, torches, barriers and a floor of
 * glowing tiles. Settling shows an object in its recorded or current state and writes the tile
 * code that decides how its cell behaves. Later changes are animated, and for levers, torches and
 * barriers the end of the animation writes the final state. Glow tiles judge a step together,
 * through the list of their fellows and the shared maps_.puzzleTemp and Maps::touchedPlainTile.
 */
#include "overworld/objects/puzzle_tiles.h"

#include <algorithm>

#include "items/items.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"
#include "shell/flags.h"

namespace vm {

namespace {

constexpr double kLeverAngle = 38;

}  // namespace

bool Switch::settle() {
    lever_ = &addPicture(drawing("lever"), 0, -12);
    addPicture(nullptr).name = "base";
    occupy(Tile::SWITCH);
    rest(Maps::entry(Maps::switchData, id));
    return true;
}

void Switch::rest(bool on) {
    lever_->rotation = on ? kLeverAngle : -kLeverAngle;
    child("base")->picture = drawing("switch", on ? "on" : "");
    // A lever still at the default id of -1 is not recorded.
    if (id >= 0) Maps::switchData[id] = on;
    maps_.checkSwitches();
}

void Switch::use() {
    hero().reachOut();
    // A pull during the swing is ignored, because the angle then lies between the two rests and
    // its sign says nothing reliable.
    if (throwing_.active()) return;
    // The angle itself holds the state: off rests at -38, so a negative angle means that this pull
    // switches it on and swings it to 38.
    const bool on = lever_->rotation < 0;
    Maps::playSound("switch");
    throwing_ = tween(lever_->rotation, -lever_->rotation, 7, Ease::inOut).then([this, on] { rest(on); });
}

bool Torch::settle() {
    show("torch");
    const bool burning = Maps::entry(Maps::torchData, mapNo(), plan.index) == Maps::kDone;
    occupy(burning ? Tile::WALL : Tile::TORCH);
    if (burning) {
        kindle();
        maps_.addLight();
    }
    return true;
}

void Torch::kindle() {
    flame_ = &add<Moving>(drawing("flame"), Motion::FLICKER);
    flame_->y = -30;
}

void Torch::douse() {
    if (!lit()) return;
    stopTweens();
    std::exchange(flame_, nullptr)->remove();
    occupy(Tile::TORCH);
}

void Torch::use() {
    constexpr int kCatchingTicks = 6, kBurningTicks = 22;
    hero().reachOut();
    if (Items::candle.quantity == 0) return hintAt(Items::candle);
    // The cell stays Tile::TORCH until the flame has burnt for 22 ticks, so a second use can come
    // in that time; it must not add another flame or more light.
    if (lit()) return;
    kindle();
    Maps::playSound("torch");
    // The assignment hides the flame and at the same time hands its alpha to the tween as the
    // value to raise.
    flame_->tween(flame_->alpha = 0, 1, kCatchingTicks);
    afterTicks(kCatchingTicks, [this] { maps_.addLight(); });
    afterTicks(kBurningTicks, [this] {
        occupy(Tile::WALL);
        Maps::torchData[mapNo()][plan.index] = Maps::kDone;
    });
}

bool Barrier::settle() {
    if (isSuperTeleporter()) {
        show("super-teleporter");
        moving_ = &addPicture(drawing("super-teleporter", "on"));
    } else if (plan.kind == "spikes") {
        show(lookOr("spikes"));
        // Without a base drawing there are no points either, but moving_ still gets a clip, which
        // showOpening writes to.
        moving_ = &addPicture(picture ? drawing("spike-points") : nullptr);
    } else {
        const bool skull = plan.look == "skull";
        const bool glitched = Flags::GLITCHINESS.quantity != 0 || Flags::GLITCHINESS_2.quantity != 0;
        Clip& opening = add();
        // The window spans y -68 to 8, so whatever part of a raised gate passes above -68 is cut
        // off. The frame is added outside the window and over it.
        opening.clipBox = Rect{-26, -68, 52, 76};
        moving_ = &opening.addPicture(skull ? mapPicture("gate", {"skull", glitched ? "glitched" : ""})
                                            : drawing(lookOr("gate")));
        addPicture(drawing("gate-frame"));
    }
    rest();
    return true;
}

// A share of 0 is shut and 1 is open. Spikes sink to 0.3 of their height and stay opaque for the
// first two thirds: at 0.8 they stand at 0.44 with an alpha of 0.6.
void Barrier::showOpening(double share) {
    if (isSuperTeleporter()) {
        moving_->alpha = share;
    } else if (plan.kind == "spikes") {
        moving_->scaleY = 1 - 0.7 * share;
        moving_->alpha = std::min(1.0, 3 * (1 - share));
    } else {
        moving_->y = -70 * share;
    }
}

void Barrier::rest() {
    showOpening(open_);
    // It can be walked on either way; only an open one with a door link gets the code that
    // standOnIt looks for.
    if (isSuperTeleporter()) return occupy(open_ && MapData::doorLink(0) ? Tile::SUPER_TELEPORTER : Tile::FLOOR);
    occupy(open_ ? Tile::FLOOR : Tile::WALL);
    // Open spikes sort one row further back, so that someone on their cell is drawn over them.
    depth = cell.footY() - (open_ && plan.kind == "spikes" ? kCellHeight : 0);
    maps_.sortRows();
}

bool Barrier::setOpen(bool open) {
    if (std::exchange(open_, open) == open) return false;
    // An inactive barrier just keeps the flag, which settle shows through rest().
    if (!active()) return true;
    if (maps_.settingUp()) {
        rest();
        return true;
    }
    // A barrier that turns back half way keeps the one hold it has on the screen.
    if (!motion_.active()) ++maps_.busy;
    motion_.cancel();
    const int ticks = plan.kind == "spikes" ? 7 : plan.look.empty() ? 11 : 13;
    // Shutting runs the share backwards, so a quarter of the way through the barrier is still 0.75
    // open. The grid keeps its old code until rest() at the end.
    motion_ = animate(
                  ticks, [this](double share) { showOpening(open_ ? share : 1 - share); }, Ease::inOut)
                  .then([this] {
                      --maps_.busy;
                      rest();
                  });
    return true;
}

void Barrier::standOnIt() {
    // rest() writes this code when doorLink(0) exists, and the dereference below relies on that.
    if (maps_.grid.at(cell) != Tile::SUPER_TELEPORTER) return;
    maps_.interact = Dir::NONE;
    ++maps_.busy;
    hero().warpOut([this] {
        // A copy, so silencing it leaves the map's own link as it was.
        DoorLink link = *MapData::doorLink(0);
        link.sound = "none";
        maps_.takeDoor(link);
    });
}

bool GlowTile::settle() {
    show("glow", MapData::glowTilesSolved() ? "done" : "");
    occupy(Tile::GLOW);
    // Steps count only after a plain tile has been touched, so a hero who starts out on the glow
    // floor has to leave it first.
    if (cell == hero().cell) Maps::touchedPlainTile = false;
    return true;
}

void GlowTile::fail() {
    // Red long enough to be seen, then fading into the plain tile beneath; nothing waits for it.
    constexpr int kRedTicks = 24, kFadeTicks = 9;
    lit_ = false;
    show("glow");
    fading_.cancel();
    if (!warning_) warning_ = &addPicture(drawing("glow", "bad"));
    warning_->alpha = 1;
    // The same task holds first the wait and then the fade, so one cancel stops either.
    fading_ = afterTicks(kRedTicks,
                         [this] { fading_ = tween(warning_->alpha, 0, kFadeTicks).then([this] { clearWarning(); }); });
}

void GlowTile::clearWarning() {
    fading_.cancel();
    if (warning_) std::exchange(warning_, nullptr)->remove();
}

void GlowTile::standOnIt() {
    // puzzleTemp is the tile lit last; standing on it still is not a second step.
    if (MapData::glowTilesSolved() || !Maps::touchedPlainTile || maps_.puzzleTemp == cell) return;
    const std::vector<GlowTile*> floor = maps_.objectsOf<GlowTile>();
    // A second step on a lit tile puts out the whole floor, and no step counts again until a plain
    // tile is touched.
    if (lit_) {
        Maps::touchedPlainTile = false;
        Maps::playSound("puzzlefail");
        for (GlowTile* tile : floor) tile->fail();
        return;
    }
    lit_ = true;
    clearWarning();
    show("glow", "lit");
    maps_.puzzleTemp = cell;
    if (!std::ranges::all_of(floor, [](const GlowTile* tile) { return tile->lit_; })) return Maps::playSound("glow");
    for (GlowTile* tile : floor) tile->show("glow", "done");
    maps_.solveGlowTiles();
}

}  // namespace vm
