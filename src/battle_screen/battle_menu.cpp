// The battle screen's parts, the opening and closing of a hero's turn, and going back.
#include "battle_screen/battle_menu.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle_screen/bars.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/command_menu.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/foe_naming.h"
#include "battle_screen/item_bubble.h"
#include "battle_screen/layout.h"
#include "battle_screen/rewards_menu.h"
#include "battle_screen/stats_panels.h"
#include "battle_screen/status_display.h"
#include "battle_screen/target_button.h"
#include "battle_screen/transitions.h"
#include "battle_screen/turn_timer.h"
#include "capture/foes.h"
#include "items/items.h"
#include "runtime/stage.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/text.h"
#include "widgets/paged_spot.h"

namespace vm {
namespace {

// Does nothing for a part that is not open, so callers need not ask. The member is emptied before
// the removal, and code that runs during it sees the part as closed.
template <class Part>
void closePart(Ref<Part>& part) {
    if (part) std::exchange(part, nullptr)->remove();
}

// Where a fighter's status row floats.
Point overhead(const Target& fighter) {
    return Point(fighter.graphic->getX(4), fighter.graphic->getY(4));
}

// Above the hero's status row, or beside it where the top of the screen leaves no room or another row stands in the
// way: the right side first.
Point arrowSpot(const Player& hero, const PlayerArrow& arrow) {
    constexpr double kHighest = 26;
    const Point head = overhead(hero);
    const Rect row = hero.statusDisplay ? hero.statusDisplay->stageBounds() : Rect{};
    // Without a status row the arrow goes 20 above the head, but no higher than 26 below the top.
    if (row.empty()) return {head.x, std::max(head.y - 20, kHighest)};
    std::vector<Point> spots{{row.right() + 14, head.y + 8}, {row.x - 14, head.y + 8}};
    // The place above the row is tried first, provided the row starts at 44 or lower on the
    // screen.
    if (row.y - 18 >= kHighest) spots.insert(spots.begin(), {head.x, row.y - 18});
    const std::vector<Rect> icons = statusIconBoxes();
    const auto isClear = [&](Point spot) {
        const Rect reach = arrow.reach(spot);
        return std::ranges::none_of(icons, [&](const Rect& icon) { return !icon.intersected(reach).empty(); });
    };
    const auto clear = std::ranges::find_if(spots, isClear);
    // If icons cover every spot, the first choice is taken all the same.
    return clear != spots.end() ? *clear : spots.front();
}

bool canInspect(const Foe& foe) {
    return !foe.dead && !foe.has(Status::SHROUD) && !Weather::isGlitchy() &&
           (Foes::isScanned(&foe) || Debug::bestiary || Options::autoScan);
}

}  // namespace

BattleMenu::BattleMenu() {
    // The destructor takes this entry out again; otherwise the list would keep a pointer to a menu
    // that is gone.
    everyMenu().push_back(this);
    name = "battleMenu";
    playerArrow = &add<PlayerArrow>();
    foeBars = &add<FoeBars>();
    playerBars = &add<PlayerBars>(*this);
    turnTimer = &add<TurnTimer>([this] { timeUp(); });
    naming = &add<FoeNaming>();
    transitions = &add<Transitions>();
    // Input handlers and the first refresh are left to init, which runs from a script and not
    // within the constructor.
    setScript(1, [this] { init(); });
}

BattleMenu::~BattleMenu() {
    std::erase(everyMenu(), this);
}

void BattleMenu::init() {
    Game::mode = Game::BATTLE;
    onStageEvent(Event::Swipe, [this](const PointerEvent& swipe) {
        // With a pen a stroke is how the cursor is moved, so it does not cancel an aim.
        if (swipe.offset.y > 0 && !(Options::stylus && isAiming())) onRightClick();
    });
    onStageEvent(Event::RightClick, [this](const PointerEvent&) { onRightClick(); });
    if (Game::root) {
        // The root may outlive the menu, so the function holds a weak reference and does nothing
        // once the menu is gone.
        Game::root->mouseFunction = [self = Weak(this)] {
            if (self) self->moveCursor();
        };
    }
    updatePlayerBars();
    GUI::updateBorderFrame();
}

void BattleMenu::tearDown() {
    // An empty handler takes off the one that init put there.
    onStageEvent(Event::Swipe, nullptr);
    onStageEvent(Event::RightClick, nullptr);
    turnTimer->pause();
    GUI::removeTooltip();
    GUI::removeIcons();
}

// Opens the current hero's turn: it forgets the last choice, puts up swap marks, foe bubbles and
// the command menu, and then lets the clock run. handBackTurn takes all of this down again.
void BattleMenu::startTurn() {
    Player& hero = *Battle::currentPlayer;
    turnStarted = true;
    if (Debug::trailerMode) visible = true;
    Battle::multiSpell = -1;
    selectedSkill = nullptr;
    newEquips = {};
    equipFlag = false;
    showSwapCrosshairs();
    showInfoBubbles();
    closePart(commandMenu);
    commandMenu = &add<CommandMenu>(*this, isLimitReady(hero));
    Battle::action.caster = &hero;
    hero.startTurn();
    openRecentMenu();
    // The command menu has just been added on top, so a stats panel left open is lifted over it.
    if (stats) stats->moveToTop();

    if (hero.slime == 0) {
        playerArrow->appearAt(arrowSpot(hero, *playerArrow));
        DamageNumber::makeWay();
    }
    playerBars->markTurn(&hero);
    // The time ran out during an earlier turn and has not been reset, so this one is skipped at
    // once. The skip hands the turn back inside the call and must therefore stay the last step.
    if (timesUp) {
        forceTurnSkip();
    } else {
        turnTimer->unpause();
    }
}

void BattleMenu::handBackTurn() {
    removeCrosshairs();
    hideSkillMenus();
    hideInfoBubbles();
    // selectSkill and layOutTargets take the missing menu as the sign that the turn is over.
    closePart(commandMenu);
    turnStarted = false;
    playerArrow->leave();
    playerBars->markTurn(nullptr);
    // Shows what the command has already changed, such as the summon points.
    updatePlayerBars();
}

void BattleMenu::resetTurnTimer() {
    // Until this is cleared, every turn that starts is skipped.
    timesUp = false;
    turnTimer->resetTime();
}

void BattleMenu::timeUp() {
    SFX::playSound("timesup");
    timesUp = true;
    forceTurnSkip();
}

void BattleMenu::forceTurnSkip() {
    // Marked for all heroes before the skip, because selectTarget would take a point of HASTE from
    // a hasted hero and leave his turn open.
    for (Player* hero : Battle::players) hero->turnTaken = true;
    selectedSkill = Spells::skip;
    selectTarget(nullptr);
}

// Beside the head, on the side where it lies on fewer parts of the other foes (the right when alike): over a
// neighbour's face it would read as his.
Point BattleMenu::bubbleSpot(const Foe& foe) const {
    constexpr double kBeside = 26, kDrop = 12, kReach = 12;
    const Point head = overhead(foe), right = head + Point{kBeside, kDrop}, left = head + Point{-kBeside, kDrop};
    // Nine points around each side; each other foe is asked about all of them at once, so it is drawn only once.
    std::vector<Point> points;
    for (const Point spot : {left, right}) {
        for (const double dx : {-kReach, 0.0, kReach}) {
            // The points are turned into global coordinates for hitTest. The nine of the left side
            // go in first, and the counting below relies on that order.
            for (const double dy : {-kReach, 0.0, kReach}) points.push_back(stageMatrix().apply(spot + Point{dx, dy}));
        }
    }
    int coveredLeft = 0, coveredRight = 0;
    for (const Foe* other : Battle::foes) {
        // Fallen foes and those without a drawing cover nothing.
        if (other == &foe || other->dead || !other->graphic || !other->graphic->activeMC) continue;
        const std::vector<bool> hits = other->graphic->activeMC->hitTest(points);
        // Answers 0 to 8 belong to the left side, 9 to 17 to the right. If 2 points are covered on
        // the left and 5 on the right, the bubble goes left.
        coveredLeft += static_cast<int>(std::count(hits.begin(), hits.begin() + 9, true));
        coveredRight += static_cast<int>(std::count(hits.begin() + 9, hits.end(), true));
    }
    return coveredLeft < coveredRight ? left : right;
}

// Gives each foe that may be inspected a bubble. Pointing at it shows the foe's stats for the
// moment, and a click pins them.
void BattleMenu::showInfoBubbles() {
    for (Foe* foe : Battle::foes) {
        if (!canInspect(*foe)) continue;
        const Ref<Icon> bubble = make<Icon>(
            static_cast<Target*>(foe), [this, foe] { showFoeStats(*foe); }, IconOptions{.mode = Icon::BUBBLE});
        bubble->name = "bubble";
        bubble->onPoint = [this](bool pointed) {
            // When the pointer leaves, only a panel that does not take the mouse is closed; one
            // that does is left open.
            if (!pointed && foeStats && !foeStats->mouseEnabled) hideFoeStats();
        };
        bubble->on(Event::Click, [this, foe] { showFoeStats(*foe, true); });
        const Point at = bubbleSpot(*foe);
        // Kept 36 inside the right edge and 6 below the foes' plates, however tall the foe.
        bubble->setPosition(std::min(at.x, BattleLayout::right() - 36), std::max(at.y, BattleLayout::kUnderFoeBars + 6))
            .setScale(0.72);
        // Under the rest of the menu, so bubbles do not cover the sights.
        addChildAt(bubble, 0);
        bubbles.push_back(bubble);
    }
    DamageNumber::makeWay();
}

// Gives the visible bubbles' boxes in the battle stage's coordinates. Two corners are converted,
// not a corner and a size, because the bubbles are scaled.
std::vector<Rect> BattleMenu::bubbleBoxes() const {
    std::vector<Rect> boxes;
    if (!Battle::stage) return boxes;
    for (const Ref<Icon>& bubble : bubbles) {
        if (!bubble->parent() || !bubble->showing()) continue;
        const Rect box = bubble->bounds();
        const Point topLeft = Battle::stage->globalToLocal(bubble->localToGlobal({box.x, box.y}));
        const Point bottomRight = Battle::stage->globalToLocal(bubble->localToGlobal({box.right(), box.bottom()}));
        boxes.push_back({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    }
    return boxes;
}

void BattleMenu::hideInfoBubbles() {
    for (const Ref<Icon>& bubble : std::exchange(bubbles, {})) bubble->remove();
    hideFoeStats();
}

void BattleMenu::showStats(int slot) {
    // Slots count from 1 and rows from 0. An empty row or a shrouded hero opens nothing.
    const Player* hero = heroOfRow(slot - 1);
    if (!hero || hero->has(Status::SHROUD)) return;
    closePart(stats);
    // The panel gets the means to close itself, which also empties the member.
    stats = makeHeroStats(*hero, [this] { closePart(stats); });
    addChild(stats);
}

void BattleMenu::showFoeStats(Foe& foe, bool pinned) {
    hideFoeStats();
    std::function<void()> close;
    // A panel shown by hovering gets no close function, since moving off the bubble closes it. One
    // that is pinned, or opened where nothing hovers, needs its own.
    if (pinned || !GUI::hovering()) close = [this] { hideFoeStats(); };
    foeStats = makeFoeStats(foe, std::move(close));
    addChild(foeStats);
}

void BattleMenu::hideFoeStats() {
    closePart(foeStats);
}

// Goes back one step. Open panels and the naming are closed in any case; after that an aim is
// cancelled before the equipment list is left, and otherwise the recent menu opens. A speech moves
// on as well.
void BattleMenu::onRightClick() {
    closePart(stats);
    hideFoeStats();
    if (naming->busy()) naming->close();
    if (isAiming()) {
        cancelSelection();
    } else if (commandMenu && currentMenu == Menu::EQUIP_LIST) {
        cancelEquipSelection();
    } else if (commandMenu) {
        openRecentMenu();
    }
    if (speechBox) speechBox->nextText();
}

void BattleMenu::moveCursor() {
    if (!cursor) return;
    const Point at = globalToLocal(stage().pointer());
    // The icon hangs a little right of and below the pointer, so the pointed place stays in view.
    cursor->setPosition(at.x + 6, at.y + 6);
}

void BattleMenu::updateFoeBars() {
    foeBars->updateFoes();
}
void BattleMenu::updatePlayerBars() {
    playerBars->update();
}
void BattleMenu::updateWave() {
    foeBars->updateWave();
}
void BattleMenu::toggleDebugBox() {
    foeBars->toggleDebugBox();
}

bool BattleMenu::isBusy() const {
    return speechBox || naming->busy();
}

// Opens a speech in place of the one before and stops the turn timer. Portraits count from 1 here
// and from 0 in makeEmoticon. The function passed in last runs the closing.
void BattleMenu::showSpeech(std::string text, int portrait, int skin, int skinDamage, std::string_view effect) {
    closePart(speechBox);
    closePart(pagedSpot_);
    turnTimer->pause();
    speechBox =
        &add<BattleText>(std::move(text), Emoticon::makeEmoticon(portrait - 1, skin, skinDamage), effect, [this] {
            // isBusy counts an open box, so the box goes before the stage is asked to check again.
            closePart(speechBox);
            // The box lay over the commands: the spot that takes a late click where its last line was stays over
            // whatever comes up meanwhile, and gives way to the next speech.
            closePart(pagedSpot_);
            Clip& spot = swallowOneMoreClickAt(*this, stage().pointer());
            // Parts added later would lie over the spot, so it is lifted again on each frame.
            spot.onEnterFrame([&spot] { spot.moveToTop(); });
            pagedSpot_ = &spot;
            Text::style = nullptr;
            Battle::stage->checkBusy();
        });
}

void BattleMenu::showCaptured(Summon& summon) {
    naming->init(summon);
}

// Loot floats over the fighters and their spells but under the words and rows of icons over them, which are there to be
// read: those already up rise above it, and those to come are added over it.
void BattleMenu::dropItem(int itemIcon, double atX, double atY) {
    if (!Battle::stage) return;
    BattleStage& stage = *Battle::stage;
    stage.add<ItemBubble>(Items::findByIcon(itemIcon), Point{atX, atY});
    // Walks over a copy, because moveToTop reorders the children during the loop.
    for (const Ref<Clip>& each : std::vector(stage.children())) {
        if (each.as<StatusDisplay>() || each.as<DamageNumber>()) each->moveToTop();
    }
}

void BattleMenu::showVictory() {
    // selectTarget hides the whole menu in trailer mode, and the rewards are part of it.
    visible = true;
    closePart(stats);
    // The strips are hidden, not removed, so later updates still find them.
    foeBars->visible = playerBars->visible = turnTimer->visible = false;
    awardDisplay = &add<RewardsMenu>();
    if (speechBox) speechBox->moveToTop();
}

void BattleMenu::playTransition(std::string_view label) {
    visible = true;
    transitions->playEnding(label);
    // The arcade has the last word over its own fade.
    if (speechBox) speechBox->moveToTop();
}

}  // namespace vm
