// How the hero walks and is drawn; map_player_ground.cpp has what the ground and the objects do to him.
#include "overworld/map_player.h"

#include "battle/players.h"
#include "items/items.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/maps.h"
#include "overworld/npcs/map_figure.h"
#include "overworld/objects/map_object.h"
#include "overworld/swisher.h"
#include "progress/save_data.h"
#include "runtime/stage.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/options.h"

namespace vm {

namespace {

constexpr int kStepTicks = 6, kReachTicks = 10, kHealTicks = 20, kWarpOutTicks = 14, kWarpInTicks = 10;
constexpr double kRaftLift = 8, kWarpRise = 60;
constexpr std::array kSpin{Dir::DOWN, Dir::LEFT, Dir::UP, Dir::RIGHT};

Point footOf(Cell cell) {
    return {cell.footX(), cell.footY()};
}

}  // namespace

MapPlayer::MapPlayer(Maps& screen)
    : maps_(screen), raft_(&addPicture(mapPicture("raft"))), figure_(&add<MapFigure>(FigureLook{})) {
    name = "hero";
    visible = !Debug::mappingMode && !Debug::mappingMode2;
}

MapPlayer::~MapPlayer() = default;

void MapPlayer::init(Dir kept) {
    setWatered(Tile::isAfloat(maps_.tileUnderPlayer()));
    skin();
    if (kept != Dir::NONE) face(kept);
    updatePosition();
}

void MapPlayer::skin() {
    skinDirty_ = true;
    if (!busy) updateSkin();
}

void MapPlayer::updateSkin() {
    skinDirty_ = false;
    if (!Game::party.empty()) figure_->dressAs(*Game::party.front());
    pose_ = Dir::NONE;
    stand(Dir::DOWN);
    facing = Dir::RIGHT;
}

void MapPlayer::face(Dir dir) {
    facing = dir;
    stand(dir);
}

// Being sent to a standing pose ends a step like any other, but only once the running event is over, and not if he has
// started something else by then.
void MapPlayer::stand(Dir dir) {
    if (std::exchange(pose_, dir) == dir) return;
    figure_->face(dir);
    figure_->act(MapFigure::STAND);
    doneDue_ = true;
    stage().defer([self = Weak<MapPlayer>(this)] {
        if (self && std::exchange(self->doneDue_, false)) self->done();
    });
}

void MapPlayer::perform(int ticks, std::function<void(double)> show, std::function<void()> then) {
    busy = true;
    pose_ = Dir::NONE;
    doneDue_ = false;
    hideBubble();
    action_.cancel();
    action_ = animate(ticks, std::move(show)).then(std::move(then));
}

void MapPlayer::move() {
    if (busy || maps_.busy > 0) return;
    if (!maps_.path.empty()) {
        const Cell next = maps_.path.back();
        maps_.path.pop_back();
        for (Dir dir : kDirections) {
            if (cell + dir == next && maps_.grid.allowsStep(cell, dir, Footwear::held())) return step(dir);
        }
        // Something has risen across the way since it was planned.
        static_cast<Errand&>(maps_) = {};
    } else if (maps_.moveMap != Dir::NONE) {
        step(maps_.moveMap);
    } else {
        if (maps_.interact != Dir::NONE) face(maps_.interact);
        interact();
    }
}

void MapPlayer::step(Dir dir, bool sliding) {
    const Point from = footOf(cell);
    facing = dir;
    cell = cell + dir;
    if (cell.onGrid() && watered != Tile::isAfloat(maps_.tileUnderPlayer())) {
        setWatered(!watered);
        Maps::playSound(watered ? "waterOn" : "waterOff");
    }
    if (cell.footY() > depth) {
        depth = cell.footY() + 0.5;
        maps_.sortRows();
    }
    figure_->face(dir);
    figure_->act(sliding ? MapFigure::SLIDE : watered ? MapFigure::STAND : MapFigure::WALK);
    stepping_ = true;
    perform(
        kStepTicks, [this, from](double share) { place(from + (footOf(cell) - from) * share); }, [this] { arrive(); });
}

void MapPlayer::arrive() {
    stepping_ = false;
    if (!Game::party.empty()) figure_->showHealthOf(*Game::party.front());
    if (maps_.tileUnderPlayer() == Tile::WATER) ripple();
    pose_ = facing;
    done();
    if (pose_ == Dir::NONE) return;
    figure_->act(MapFigure::STAND);
    showTreasureBubble();
    maps_.highlight();
}

void MapPlayer::done() {
    busy = false;
    const bool idle = maps_.path.empty() && maps_.interact == Dir::NONE && maps_.moveMap == Dir::NONE && !boosting;
    // Dressing turns him to the right, which would send a slide the wrong way.
    if (skinDirty_ && idle && maps_.tileUnderPlayer() != Tile::ICE) updateSkin();
    if (!onStage()) return;
    updatePosition();
    move();
}

void MapPlayer::updatePosition() {
    place(footOf(cell));
    const bool entered = std::exchange(previous_, cell) != cell;
    depth = cell.footY() + 0.5;
    maps_.sortRows();
    if (entered) feelGround();
    followGround(entered);
    ++SaveData::stepsWalked;
    if (Debug::showCutscenes || Debug::showMinorCutscenes) {
        for (const Ref<MapObject>& object : maps_.objects()) {
            if (object->active() && object->cell == cell) object->stepOnIt();
        }
    }
    if (!cell.onGrid() && maps_.moveMap != Dir::NONE && !std::exchange(leaving_, true)) {
        maps_.fader->gotoAndPlay(nameOf(maps_.moveMap));
    }
    maps_.hub.showTipBubbles();
}

void MapPlayer::place(Point foot) {
    setPosition(foot.x, foot.y);
    seeThrough();
    maps_.centerDarkness(foot - Point{0, 28});
    maps_.thinCrowns(foot);
}

void MapPlayer::seeThrough() {
    // He stands in front of what he uses from below, a person, a chest or a lever, and his head would hide it. He
    // stands back from it, far enough for a face or a chest's lid to show above his head, and only the part of him
    // before its upper part is faded, and faintly, so that his head stays his own: seen through it, a chest that lay
    // wholly behind it became his head, and the line of his hat crossed a face. Thinned whole, he let whatever stood
    // behind him peer through his face. While he walks past he is not stood back, and more of him is seen through.
    // The fade takes all of his head across, so that no hat brim beside it stays solid, and eases out at its edges, so
    // that no straight line cuts across him.
    constexpr double kStandBack = 22, kSeeThrough = 0.35, kSeeThroughStoodBack = 0.7, kShownStoodBack = 0.6;
    // A thing shorter than this share of him, a chest or a lever, lies wholly behind his head.
    constexpr double kShort = 0.75;
    // Short of the row in front, so that he is still seen to stand on his own and to be drawn behind what stands there.
    constexpr double kFarthestBack = 0.9 * kCellHeight;
    // A third of a cell aside shows a chest's corner beside his head.
    constexpr double kAside = kCellWidth / 3.0;
    // About as wide as the dark line round him, which stays strong: faded with the rest, his head's shape was lost
    // against what showed through it.
    constexpr double kOutline = 2.5;
    const Maps::Behind behind = maps_.hiddenBehind(cell);
    const Rect& hidden = behind.box;
    // Faded or not he covers the same ground; measured unfaded, he would let go of the pictures kept for his fade.
    const Rect him = hidden.empty() ? Rect{} : figure_->stageBounds();
    if (hidden.empty() || stepping_ || watered) {
        standBack(0);
    } else if (hidden.height < kShort * him.height) {
        // Behind a tall hat a chest's lid stood where a taller crown would, and an open lid read as one: he stands back
        // by as much as his hat rises above a bare head, and by as much again as an open lid stands above a shut one,
        // so that the box's mouth and lock show between the lid and his hat.
        if (standBackGoal_ == 0) overHead_ = std::max(0.0, -figure_->stillBounds().y - MapFigure::kHeight);
        // Any head, bare or in a hat, still hid the chest's foot just where its crown ended, so that the chest read
        // as a hat stacked on it: he stands a little aside too, and a lower corner of the chest shows beside his head,
        // down to the ground.
        const double aside = kAside * sideWithRoom();
        standBack(std::min(kStandBack + overHead_ + behind.risen, kFarthestBack), aside);
    } else {
        standBack(kStandBack);
    }
    drawBeforeFront();
    const double stoodBack = std::min(standBack_ / kStandBack, 1.0);
    if (hidden.empty()) {
        figure_->fadedBox.reset();
    } else {
        const Rect across = him.united(hidden);
        const Rect faded{across.x, hidden.y, across.width, hidden.height * mix(1, kShownStoodBack, stoodBack)};
        figure_->fadedBox = figure_->stageMatrix().inverted().apply(faded);
    }
    figure_->fadedAlpha = mix(kSeeThrough, kSeeThroughStoodBack, stoodBack);
    figure_->fadedRim = kOutline;
}

void MapPlayer::drawBeforeFront() {
    // Stood back, his feet come down past the top of a log pile or the like on the row in front, which is drawn after
    // his row and would cover his legs: he is drawn after that row as long as his feet stand over it.
    const std::optional<double> front = stepping_ ? std::nullopt : maps_.topInFront(cell);
    const double foot = localToGlobal({}).y, scale = localToGlobal({0, 1}).y - foot;
    const bool overFront = front && foot + standBack_ * scale > *front;
    // Stepping onto his cell sets his depth again, so it is kept to every frame.
    const double raised = (cell + Dir::DOWN).footY() + kCellHeight / 2.0;
    if (overFront) {
        beforeFront_ = true;
        if (depth == raised) return;
        depth = raised;
    } else {
        if (!std::exchange(beforeFront_, false)) return;
        // Otherwise as `step` and `updatePosition` leave him: on the lower of the cells he is stepping between.
        depth = std::max(cell.footY(), previous_.footY()) + 0.5;
    }
    maps_.sortRows();
}

void MapPlayer::standBack(double goal, double aside) {
    // Quick enough to be over as he comes to rest, slow enough not to jump.
    constexpr int kStandBackTicks = 5;
    if (goal == standBackGoal_ && aside == asideGoal_) return;
    standBackGoal_ = goal;
    asideGoal_ = aside;
    standingBack_.cancel();
    standingBack_ = animate(
        kStandBackTicks,
        [this, from = standBack_, goal, fromAside = aside_, aside](double share) {
            standBack_ = mix(from, goal, share);
            aside_ = mix(fromAside, aside, share);
            liftFigure();
        },
        Ease::inOut);
}

double MapPlayer::sideWithRoom() const {
    // Toward open ground, so that he does not step into what stands beside him.
    const auto open = [this](Dir side) {
        const Cell beside = cell + side;
        return beside.onGrid() && maps_.grid.hasStandingRoom(beside) && !maps_.standingCells().test(beside.index());
    };
    return open(Dir::RIGHT) || !open(Dir::LEFT) ? 1 : -1;
}

void MapPlayer::liftFigure() {
    figure_->x = aside_;
    figure_->y = (watered ? -kRaftLift : 0) - warpRise_ + standBack_;
}

Rect MapPlayer::seenThrough() const {
    return figure_->fadedBox ? figure_->stageMatrix().apply(*figure_->fadedBox) : Rect{};
}

void MapPlayer::setWatered(bool afloat) {
    watered = raft_->visible = afloat;
    liftFigure();
}

void MapPlayer::reachOut() {
    maps_.interact = Dir::NONE;
    figure_->act(MapFigure::REACH);
    perform(
        kReachTicks, [](double) {},
        [this, dir = facing] {
            maps_.highlight();
            stand(dir);
        });
}

void MapPlayer::getHeal() {
    maps_.hub.dialogue().showBunny();
    for (Player* hero : Players::PLAYERS) {
        hero->eatItem(&Items::burger);
        hero->reduceCooldowns(99);
        hero->dead = false;
    }
    maps_.hub.updatePlayerBars();
    Maps::playSound("heal");
    burst(maps_.skyLayer(), {x, y - 40}, mapPicture("sparkle"), 12);
    figure_->face(Dir::DOWN);
    figure_->act(MapFigure::CHEER);
    if (!Game::party.empty()) figure_->showHealthOf(*Game::party.front());
    perform(
        kHealTicks, [](double) {}, [this] { face(Dir::DOWN); });
}

void MapPlayer::warpOut(std::function<void()> gone) {
    Maps::playSound("teleport");
    burst(maps_.skyLayer(), {x, y - 20}, mapPicture("sparkle"), 8);
    facing = Dir::DOWN;
    perform(
        kWarpOutTicks, [this](double share) { showWarp(share); }, std::move(gone));
}

void MapPlayer::warpIn(Cell at) {
    cell = at;
    updatePosition();
    perform(
        kWarpInTicks, [this](double share) { showWarp(1 - share); },
        [this] {
            static_cast<Errand&>(maps_) = {};
            face(Dir::DOWN);
        });
}

void MapPlayer::showWarp(double gone) {
    figure_->face(kSpin[toInt(gone * 8) % kSpin.size()]);
    warpRise_ = kWarpRise * Ease::in(gone);
    liftFigure();
    figure_->alpha = 1 - Ease::in(gone);
}

void MapPlayer::passiveHeal() {
    constexpr int kSecondsToFull = 15, kSecondsPerCooldown = 4;
    ++healCount_;
    for (Player* hero : Players::PLAYERS) {
        const int healed = toInt(hero->realHP + std::ceil(1.0 * hero->maxHP / kSecondsToFull));
        hero->realHP = hero->dead ? 0 : std::min(hero->maxHP, healed);
        if (!hero->dead && healCount_ % kSecondsPerCooldown == 0) hero->reduceCooldowns(1);
    }
    maps_.hub.updatePlayerBars();
}

void MapPlayer::showTreasureBubble() {
    if (Maps::treasures > 0 && Options::treasureFinder && !bubble_ && !maps_.hub.textbox) {
        bubble_ = &popBubble(*this, markPicture("treasure"), -MapFigure::kHeight);
    }
}

void MapPlayer::hideBubble() {
    if (bubble_) std::exchange(bubble_, nullptr)->remove();
}

void MapPlayer::ripple() {
    constexpr int kTicks = 35;
    Clip& ring = maps_.floorLayer().addPicture(mapPicture("ripple"), x, y - 4);
    ring.animate(kTicks,
                 [&ring](double share) {
                     ring.setScale(1 + share * 0.7);
                     ring.alpha = 1 - share;
                 })
        .then([&ring] { ring.remove(); });
}

}  // namespace vm
