/*
 * Carries the hero from floor pads to their destinations, and by cat statues to other places in
 * the world. A pad looks its partner up by name whenever it is asked; a cat leaves its target in
 * Maps::tempWarpData before the screen fades out.
 */
#include "overworld/objects/teleporters.h"

#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"
#include "overworld/swisher.h"

namespace vm {

const MapObject* Teleporter::destination() const {
    // Pad 2 looks for the object named "destination2".
    return plan.kind == "teleporter" ? maps_.object("destination" + std::to_string(plan.index)) : nullptr;
}

bool Teleporter::settle() {
    show(plan.kind);
    occupy(destination() ? Tile::TELEPORTER : Tile::DESTINATION);
    return true;
}

void Teleporter::standOnIt() {
    if (!destination()) return;
    maps_.interact = Dir::NONE;
    animate(18, [this](double share) { color = ColorTransform::brightness(0.7 * (1 - share)); });
    hero().warpOut([this] { hero().warpIn(destination()->cell); });
}

std::optional<World::Spot> WarpCat::target() const {
    const std::optional<World::Spot> spot = World::warpTarget(mapNo(), plan.index);
    // A target whose map has no layout counts as none, so the cat answers but goes nowhere.
    return spot && findLayout(spot->map) ? spot : std::nullopt;
}

bool WarpCat::settle() {
    const bool unlocked = Maps::entry(Maps::warpData, plan.index);
    occupy(unlocked ? Tile::HELPER : Tile::WALL);
    if (unlocked) add<Moving>(drawing("cat", name), Motion::BREATHE);
    // A locked cat reports false, though its cell is already wall.
    return unlocked;
}

void WarpCat::use() {
    constexpr int kPurringTicks = 20, kLeavingTicks = 36;
    hero().reachOut();
    wobble(0.3);
    Maps::playSound("Mmeow");
    if (!target()) return;
    ++maps_.busy;
    maps_.warpID = plan.index;
    Maps::tempWarpData = *target();
    // The hero starts to vanish at tick 20, 16 ticks before the fade.
    afterTicks(kPurringTicks, [this] { hero().warpOut({}); });
    afterTicks(kLeavingTicks, [this] { maps_.fader->gotoAndPlay("fadeOut"); });
}

}  // namespace vm
