// What the ground and the objects do to the walking hero.
#include <algorithm>

#include "battle/players.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"

namespace vm {

// Called from `updatePosition` only when the cell has changed, so coming to rest again on lava
// burns nobody twice.
void MapPlayer::feelGround() {
    const Footwear feet = Footwear::held();
    const Tile::Code code = maps_.tileUnderPlayer();
    if (code == Tile::LILY && feet.leafy) Maps::playVariant("lily");
    if (code == Tile::CLOUD && feet.winged) Maps::playVariant("cloud");
    if (code == Tile::ICE && feet.spiked) Maps::playVariant("ice");
    // Burns only those whose footwear suits the ground.
    if ((code == Tile::LAVA || code == Tile::ACID) && feet.suits(code)) burnParty(code == Tile::ACID);
}

void MapPlayer::burnParty(bool acid) {
    constexpr double kStepsToEmpty = 50;
    Clip& splash = addPicture(mapPicture("splash", acid ? Tags{"acid"} : Tags{}));
    splash.tween(splash.alpha, 0, 8, Ease::in).then([&splash] { splash.remove(); });
    Maps::playVariant("lava");
    for (Player* hero : Players::PLAYERS) {
        const double weakness = hero->getResistance(Element(acid ? Element::BIO : Element::FIRE));
        // With `maxHP` 200 and a weakness of 1 a step costs 4. The floor of 1 means burning can't
        // kill, and the cap holds if a negative weakness heals.
        hero->realHP = std::min(hero->maxHP, std::max(1, toInt(hero->realHP - hero->maxHP / kStepsToEmpty * weakness)));
    }
    maps_.hub.updatePlayerBars();
}

// Runs at each `updatePosition`, even without a new cell, and may start the next step itself.
void MapPlayer::followGround(bool entered) {
    const Footwear feet = Footwear::held();
    const Tile::Code code = maps_.tileUnderPlayer();
    if (code == Tile::FLOOR) Maps::touchedPlainTile = true;
    if (code != Tile::GLOW) maps_.puzzleTemp.reset();
    // Glow is handled here only in passing; when he stops on it, `move` calls `interact`.
    if (code == Tile::SCENE || code == Tile::DOOR || (code == Tile::GLOW && (!maps_.path.empty() || boosting)))
        interact();
    // Makes the `move` that follows in `done` return at once.
    if (code == Tile::DOOR && Maps::doorDetails) busy = true;

    // Only a new forced step keeps a boost alive, so no ground can leave him boosting for ever.
    const bool wasBoosting = std::exchange(boosting, false);
    if (wasBoosting && code == Tile::METAL && feet.magnetic) {
        Maps::playSound("magnet");
        ripple();
    }
    const ForcedStep forced = maps_.grid.forcedAt(cell, facing, wasBoosting, feet);
    // A slide needs a fresh cell, or dressing or reaching out on ice would set him off again.
    if (forced.kind == ForcedStep::NONE || (forced.kind == ForcedStep::SLIDE && !entered)) return;
    // The planned way is dropped even if the forced step turns out blocked.
    maps_.path.clear();
    maps_.moveMap = Dir::NONE;
    if (!maps_.grid.allowsStep(cell, forced.dir, feet)) return;
    boosting = forced.kind == ForcedStep::BOOST;
    if (forced.kind == ForcedStep::RAPIDS) Maps::playSound("rapid");
    // Must precede `step`, which overwrites `facing`: a boost sounds at its start and at each
    // turn, not on a straight run.
    if (boosting && (!wasBoosting || forced.dir != facing)) Maps::playSound("booster");
    step(forced.dir, forced.kind != ForcedStep::RAPIDS);
}

void MapPlayer::interact() {
    maps_.tellIfWayClosed();
    if (watered) return;
    for (const Ref<MapObject>& object : maps_.objects()) {
        if (!object->active()) continue;
        const Tile::Code code = maps_.grid.at(object->cell);
        // `interact` is tested afresh for each object, since `reachOut` clears it and so ends the
        // search.
        if (maps_.interact != Dir::NONE && object->covers(cell + facing) && code != Tile::FLOOR && code != Tile::WALL) {
            object->use();
        }
        // Needs no errand: whatever shares his cell reacts.
        if (object->cell == cell) object->standOnIt();
        // The equipment page re-dresses him, which counts as coming to rest again.
        if (maps_.interact != Dir::NONE && facing == Dir::UP && object->cell == cell + Dir::UP &&
            !maps_.hub.page("equipsMenu")) {
            object->read();
        }
    }
}

}  // namespace vm
