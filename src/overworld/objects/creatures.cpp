/*
 * Puts foes, people, animals and a healer on the map and answers the hero when he uses them. Each
 * settle() builds the figure and writes walk codes, and use() then starts the battle, the talk or
 * a short animation. A foe takes one of three courses in settle(): a trigger writes only a hidden
 * code and fights through stepOnIt(), a lurking foe writes nothing until jumpOut(), and any other
 * takes its cell at once. The saved foe state decides beforehand whether it appears at all.
 */
#include "overworld/objects/creatures.h"

#include "foes/foe_look.h"
#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "overworld/npcs/map_figure.h"
#include "overworld/npcs/npcs.h"
#include "overworld/objects/scenery.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/flags.h"

namespace vm {

namespace {

constexpr int kAmbushRange = 3;
constexpr double kEvilChance = 0.02;

const std::map<std::string_view, int> kHeroIcons{{"dravik", 1},  {"lirz", 2},   {"tovrek", 3},
                                                 {"tovrek1", 3}, {"mireth", 4}, {"whiskett", 5}};

const std::map<std::string_view, std::pair<std::string_view, Motion>> kDrawnIcons{
    {"mimic", {"mimic", Motion::TWITCH}},
    {"rush", {"banner-stand", Motion::NONE}},
    {"final", {"rift", Motion::BREATHE}},
    {"grave", {"grave", Motion::NONE}},
};

// Labels that stand for a foe whose class has another name: it waits on the map as its own figure.
const std::map<std::string_view, std::string_view> kFoeLabels{{"underlegs", "Underlegs"}};

}  // namespace

// The tables are tried in turn: heroes, drawn objects, then foes, whose label is first swapped for
// a class name if kFoeLabels has it. An icon without a figure gives an empty clip instead of null,
// so the caller can add the result unchecked.
Ref<Clip> makeFoeIcon(std::string_view icon) {
    if (icon.empty() || icon == "empty") return make<Clip>();
    if (kHeroIcons.contains(icon)) return MapFigure::ofHero(kHeroIcons.at(icon));
    if (const auto drawn = kDrawnIcons.find(icon); drawn != kDrawnIcons.end()) {
        return make<Moving>(mapPicture(drawn->second.first), drawn->second.second);
    }
    const auto named = kFoeLabels.find(icon);
    const Ref<Clip> figure = foeMapFigure(named != kFoeLabels.end() ? named->second : icon);
    return figure ? figure : make<Clip>();
}

std::string_view FoeMarker::lacks() const {
    return MapData::battle(plan.index) ? "" : "a battle";
}

// A finished battle keeps any foe away, but the kRespawns state keeps away only visible and
// lurking ones: a trigger in that state still settles.
bool FoeMarker::settle() {
    const MapBattle* battle = MapData::battle(plan.index);
    const int state = Maps::entry(Maps::foeData, mapNo(), plan.index);
    if (!battle || state == Maps::kDone || (state == Maps::kRespawns && !isTrigger())) return false;
    if (isTrigger()) {
        occupy(Tile::HIDDEN_FOE);
        return true;
    }
    icon_ = &add();
    icon_->addChild(makeFoeIcon(battle->chosenIcon()));
    lurking_ = !battle->ambush.empty();
    if (!lurking_) {
        takeCell();
        return true;
    }
    icon_->visible = false;
    // The range is a square, not a circle: a hero 3 cells off both across and down wakes the foe,
    // one 4 cells off in a straight line does not.
    onEnterFrame([this] {
        const Cell near = hero().cell;
        if (std::abs(near.x - cell.x) <= kAmbushRange && std::abs(near.y - cell.y) <= kAmbushRange) jumpOut();
    });
    return true;
}

void FoeMarker::takeCell() const {
    occupy(Tile::FOE);
    markHead(Tile::FOE_HEAD, Tile::FOE_HEAD_SOLID);
}

void FoeMarker::jumpOut() {
    // The exchange lets the entrance run once, and makes the call harmless for a foe that never
    // lurked.
    if (!std::exchange(lurking_, false)) return;
    onEnterFrame(nullptr);
    // The hero's route was chosen while this cell held no foe code, so it is dropped before the
    // cell is taken.
    maps_.path.clear();
    if (hero().cell.onGrid()) maps_.moveMap = Dir::NONE;
    takeCell();
    icon_->visible = true;
    Maps::playSound("ambush");
    const std::string_view entrance = MapData::battle(plan.index)->ambush;
    if (entrance == "fly") {
        icon_->tween(icon_->x = 160, 0, 16, Ease::out);
        // The icon's position is relative to the marker, so -y - 20 starts it 20 units above the
        // top: with the marker at 200 it begins at -220, which is -20 on the layer.
        icon_->tween(icon_->y = -y - 20, 0, 16, Ease::out);
    } else if (entrance == "slime") {
        icon_->tween(icon_->y = -y - 20, 0, 8, Ease::in).then([this] { wobble(0.45); });
    } else {
        burst(maps_.skyLayer(), {x, y - 6}, drawing("chip"), 8);
        icon_
            ->animate(11,
                      [this](double share) {
                          // The leap peaks halfway at 200 * 0.5 * 0.5 = 50 units and lands at 0;
                          // the scale reaches full size at a share of 0.35.
                          icon_->y = -200 * share * (1 - share);
                          icon_->setScale(std::min(1.0, 0.3 + 2 * share));
                      })
            .then([this] { wobble(); });
    }
}

void FoeMarker::use() {
    if (fighting_ || lurking_ || isTrigger()) return;
    hero().reachOut();
    if (!Debug::skipBattles) return fight();
    Maps::foeData[mapNo()][plan.index] = Maps::kDone;
    visible = false;
    occupy(Tile::FLOOR);
}

void FoeMarker::stepOnIt() {
    if (!isTrigger() || fighting_) return;
    fight();
    // startBattle() may decline; the hero is then left free and the trigger can go off at a later
    // step.
    if (fighting_) hero().busy = true;
}

void FoeMarker::fight() {
    fighting_ = maps_.startBattle(plan.index);
}

bool NpcMarker::settle() {
    if (!data || !data->isPresent()) return false;
    figure_ = &add<MapFigure>(data->skin);
    figure_->face(directionNamed(plan.options.text("facing")).value_or(data->facing));
    if (!data->nameID.empty()) {
        occupy(Tile::NPC);
        // A push space above keeps its code, which a head mark would overwrite.
        if (maps_.grid.at(cell + Dir::UP) != Tile::PUSH_SPACE) markHead(Tile::NPC_HEAD, Tile::NPC_HEAD_SOLID);
    }
    // With both flags set the quest check picks the "ready" or "asking" mark. With only the first,
    // a bubble appears just when the event's quantity is not zero, and it is "ready".
    const bool asked = data->flag && data->flag2;
    const bool ready = asked ? data->checkQuest(false) : data->flag && data->event.quantity() != 0;
    if (asked || ready) bubble_ = &popBubble(*this, markPicture(ready ? "ready" : "asking"), -MapFigure::kHeight);
    return true;
}

void NpcMarker::use() {
    if (data->nameID.empty()) return;
    maps_.interact = Dir::NONE;
    figure_->face(opposite(hero().facing));
    MapText& box = maps_.hub.dialogue();
    // Compared before talkTo(), so the voice sounds on a change of speaker and stays silent when
    // the same one is addressed again.
    if (box.NpcData != data) {
        const bool garbled = Flags::GLITCHINESS.quantity != 0 && data->sound != "screech";
        garbled ? Maps::playVariant("static") : NPCs::playSound(data->sound);
    }
    box.talkTo(*data);
    // The flag is read after the talk, so one that the talk has cleared hides the bubble at once.
    if (bubble_ && !data->flag) bubble_->visible = false;
}

bool Animal::settle() {
    body_ = &add<Moving>(drawing(lookOr("goat")), Motion::BREATHE);
    occupy(Tile::ANIMAL);
    if (plan.look != "snail") markHead(Tile::FOE_HEAD, Tile::FOE_HEAD_SOLID);
    return true;
}

void Animal::use() {
    constexpr int kStareTicks = 10;
    hero().reachOut();
    const bool evil = random01() < kEvilChance;
    // The picture is chosen afresh at each use, so an ordinary fright also brings back the usual
    // look after an evil one.
    body_->picture = drawing(lookOr("goat"), evil ? "evil" : "");
    if (evil) {
        Maps::playSound("evil");
        afterTicks(kStareTicks, [] { Medals::unlock(Medals::wheresSatan); });
    } else {
        body_->animate(10, [this](double share) { body_->y = -90 * share * (1 - share); }).then([this] { wobble(); });
    }
}

bool HealingBunny::settle() {
    add<Moving>(drawing("bunny"), Motion::BREATHE);
    occupy(Tile::HELPER);
    return true;
}

void HealingBunny::use() {
    constexpr int kHealTick = 43, kBusyTicks = 55;
    hero().reachOut();
    animate(kHealTick, [this](double share) {
        // Four hops of 16 units, measured from the cell's foot because y itself is being changed;
        // the sine is back at zero at the end, so the bunny lands where it stood.
        y = cell.footY() - 16 * std::abs(std::sin(share * 4 * kPi));
    }).then([this] {
        wobble();
        hero().getHeal();
    });
    // Counted from the same moment as the hops: 43 ticks of hopping and 10 of wobbling end at 53,
    // just before the screen is released.
    holdScreen(kBusyTicks);
}

}  // namespace vm
