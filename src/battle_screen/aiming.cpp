// From a picked command to its targets, and from there to the hero's action.
#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle_screen/command_menu.h"
#include "battle_screen/layout.h"
#include "battle_screen/target_button.h"
#include "battle_screen/turn_timer.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/target_mc.h"
#include "items/equips.h"
#include "items/item.h"
#include "progress/medals.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/text.h"

namespace vm {
namespace {

using enum TargetKind;
using Shape = TargetButton::Shape;

// Once the list is longer than this, addToRecent cuts it from the end that holds the oldest uses.
constexpr std::size_t kRecentSkills = 6;
constexpr double kSightScale = 1.2;

// The menu offered heal in place of healmore, whose cooldown the heal then starts.
bool healmoreOffered = false;

bool isAny(TargetKind kind, std::initializer_list<TargetKind> kinds) {
    return std::ranges::count(kinds, kind) > 0;
}

// A hero on a standby place is aimed at on a fixed spot of the layout. Anybody else is aimed at by
// point 3 of his graphic, so the graphic must exist for such a target.
Point aimPoint(const Target& target) {
    for (const int place : {0, 1}) {
        if (Battle::standbyPlayers.at(place) == &target) return BattleLayout::standbySpot(place);
    }
    return Point(target.graphic->getX(3), target.graphic->getY(3));
}

// The nanomachines halve a cooldown; the other form of the skill gets the benefit of the rounding.
void startCooldown(const Player& hero, Spell& skill) {
    // A skill without a cooldown time leaves the cooldown of its other form alone too.
    if (skill.cooldownTime <= 0) return;
    const bool halved = hero.hasFlair(Equips::nanomachines);
    // A time of 4, halved, gives the skill 1 + ceil(3 / 2) = 3 and its other form 1 + ceil(2 / 2)
    // = 2. A time of 5 gives both 3. Without the nanomachines the spared amount plays no part and
    // both get the full time.
    const auto rounds = [&](int spared) {
        return halved ? 1 + ceilToInt((skill.cooldownTime - spared) / 2.0) : skill.cooldownTime;
    };
    skill.cooldown = rounds(1);
    // The other form's cooldown is counted from this skill's time, not from its own, and starts
    // whichever of the two was used.
    if (skill.alternative) skill.alternative->cooldown = rounds(2);
}

// A fallen hero lies beside his sight, and a press anywhere on him is meant for him.
bool liesFallen(const Target& target) {
    // activeMC is asked for here because showCrosshair goes on to measure it for the press area.
    return target.isPlayer && target.dead && target.graphic && target.graphic->activeMC;
}

// A big foe's wide sight, like a fallen hero's, lies under the other sights.
bool liesLow(const TargetButton& sight) {
    // A ring has no target, so the null check must come before anything that reads one.
    if (!sight.target || sight.shape == Shape::RING || sight.shape == Shape::SWAP) return false;
    return liesFallen(*sight.target) || (!sight.target->isPlayer && sight.target->asFoe()->boxSize > 1);
}

// The area is in the sight's own coordinates. Sights can be compared by it because showCrosshair
// gives them one common scale.
double reachOf(const TargetButton& sight) {
    const Rect area = sight.hitArea.value_or(sight.bounds());
    return area.width * area.height;
}

}  // namespace

bool BattleMenu::isAiming() const {
    return commandMenu && commandMenu->aiming();
}

// Starts an aim: the marks of whatever was up before are cleared, the command menu turns to aiming
// and the sights are laid out. The command menu must be open. A command that needs no aim is
// carried out before this returns.
void BattleMenu::selectSkill(SelectedSkill command) {
    removeCrosshairs();
    hideSkillMenus();
    hideFoeStats();
    commandMenu->showAiming(command);
    // The cursor shows the picked command, so healmore keeps its own icon even when heal is what
    // will be aimed. The next removeCrosshairs takes the cursor away.
    cursor = &GUI::createIcon(*this, recordOf(command), {}, {.mode = Icon::CURSOR});
    cursor->name = "cursor";
    cursor->visible = Options::stylus;
    moveCursor();

    // A hero who fights alone has nobody else to heal.
    healmoreOffered =
        command == Spells::healmore && (Options::onePlayerMode || Flags::battleEvent == Flags::ARENA_BATTLE);
    // The flag is written anew at each pick, so one left by a cancelled healmore does not reach a
    // later heal. commitSkill reads it.
    selectedSkill = healmoreOffered ? Spells::heal : command;
    layOutTargets(selectedSkill.spell() ? selectedSkill.spell()->alternative : nullptr);
    // For the kind AUTO the layout has already run selectTarget, which hands the turn back and
    // thereby closes the command menu and removes the cursor. Both must be asked for again from
    // here on.
    if (commandMenu) {
        // all_of is true for an empty list, so having no sights at all is ruled out first.
        commandMenu->askFor(!crosshairs.empty() && std::ranges::all_of(crosshairs, [](const Ref<TargetButton>& button) {
            return button->shape == TargetButton::Shape::RING;
        }));
    }
    if (cursor) cursor->moveToTop();
}

// Chooses which forms of the skill get sights. A wide other form goes unoffered against a last
// foe, and a narrow one then replaces the skill's own sights. A skill for all foes with a form for
// one foe shows a ring and a sight for each eligible foe, but against a last foe just the sight.
void BattleMenu::layOutTargets(const Spell* alternative) {
    const TargetKind kind = selectedSkill.target();
    const bool lastFoe = Battle::foeCount() == 1 && isAny(kind, {ONE_ENEMY, ALL_ENEMY, CENTER_ENEMY, RANDOM_ENEMY});
    const bool wider = alternative && alternative->target == ALL_ENEMY;
    const bool narrower = alternative && !wider;
    // hasAlternative must be set before the sights of single targets are made, because
    // showCrosshair picks their shape by it. That is why a wide form is offered before the skill's
    // own sights and a narrow one after the skill's own.
    const auto offerAlternative = [&] {
        hasAlternative = true;
        showCrosshairs(alternative->target, true);
    };
    if (wider && !lastFoe) offerAlternative();
    if (!narrower || !lastFoe) showCrosshairs(kind);
    // The menu is gone if the skill's own kind was AUTO and has already ended the turn; sights put
    // up now would outlast it.
    if (narrower && commandMenu) offerAlternative();
}

void BattleMenu::showCrosshairs(TargetKind kind, bool alternative) {
    // Nothing is shown: the command goes to the acting hero at once and the turn ends within this
    // call.
    if (kind == AUTO) return selectTarget(Battle::currentPlayer);
    // An item with a cost counts as food, which is not offered to a hero who is STUFFED.
    const bool isFood = selectedSkill.item() && selectedSkill.item()->cost != 0;
    const auto hasNoRoom = [&](const Player* hero) { return isFood && hero->has(Status::STUFFED); };

    for (Foe* foe : Battle::foes) {
        // A foe can be offered for capture only if its catch rate is not 0.
        const bool offered =
            isAny(kind, {ONE_ENEMY, CENTER_ENEMY, ONE_ANY}) || (kind == CAPTURABLE_ENEMY && foe->catchRate != 0);
        if (offered && !foe->dead && !foe->has(Status::LOVED)) showCrosshair(*foe, alternative);
    }
    const bool standbyToo = isAny(kind, {ONE_ANY_OR_STANDBY, ONE_ALLY_OR_STANDBY});
    for (Player* hero : standbyToo ? Battle::allPlayers() : Battle::players) {
        // The kinds that reach the standby places take every living hero with room; the others
        // must name living allies. ANY_ALLY is in this list and in the one for the fallen, so it
        // offers both.
        const bool living =
            !hero->dead && !hasNoRoom(hero) && (standbyToo || isAny(kind, {ONE_ALLY, ONE_ANY, ANY_ALLY}));
        const bool fallen = hero->dead && isAny(kind, {DEAD_ALLY, ANY_ALLY});
        const bool ready = kind == READY_ALLY && !hero->dead && hero->canTakeTurn();
        const bool swappable = kind == SWAPABLE_ALLY && !hero->turnTaken && !hero->has(Status::FREEZE);
        if (living || fallen || ready || swappable) showCrosshair(*hero, alternative);
    }

    // One hero with room is enough to keep the ring for ALL_ALLY; it is withheld when all three
    // are full.
    const bool allFull = Battle::players.size() == 3 && std::ranges::all_of(Battle::players, hasNoRoom);
    if (isAny(kind, {ALL_ENEMY, RANDOM_ENEMY, ALL_ENEMY_OR_ALL_ALLY})) showRing(Ring::FOES, alternative);
    if (kind == ALL_ENEMY_OR_ALL_ALLY || (kind == ALL_ALLY && !allFull)) showRing(Ring::HEROES, alternative);
    if (kind == ALL) showRing(Ring::EVERYONE, alternative);
}

// Sights lie above the rings, so that both forms of a skill can be reached.
void BattleMenu::showCrosshair(Target& target, bool alternative) {
    // With two forms on offer the sight takes the shape CHOICE. Sights on foes keep the plain
    // shape when a single foe is left or the command is berserk2.
    const bool choice =
        hasAlternative && (target.isPlayer || (Battle::foeCount() != 1 && selectedSkill != Spells::berserk2));
    TargetButton& sight = add<TargetButton>(*this, choice ? Shape::CHOICE : Shape::SIGHT, &target, alternative);
    const Point at = aimPoint(target);
    sight.setPosition(at.x, at.y).setScale(kSightScale);
    if (liesFallen(target)) {
        // The body's box is turned from stage coordinates into the sight's own, so the sight must
        // have its position and scale by now. The box widens a press area that is already there
        // and does not replace it.
        const Rect body = target.graphic->activeMC->stageBounds();
        const Point corner = sight.globalToLocal({body.x, body.y});
        const Point opposite = sight.globalToLocal({body.right(), body.bottom()});
        const Rect lying{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
        sight.hitArea = sight.hitArea ? sight.hitArea->united(lying) : lying;
    }
    // A wide sight lies under the other sights, so that those beside it keep their presses, but over the rings, which
    // lie at the bottom, so that the other form of the skill does not bury it. Of two wide sights the wider lies
    // lower, or a small foe that stands before a big one would be out of reach.
    if (liesLow(sight)) {
        // The index counts from the bottom. With two rings and one wider sight already up, this
        // sight goes to 3: the rings hold 0 and 1 and the wider sight 2. The new sight is not in
        // crosshairs yet, so it does not count itself, and of two equal sights the earlier lies
        // lower.
        const auto rings = std::ranges::count(crosshairs, TargetButton::Shape::RING, &TargetButton::shape);
        const auto wider = std::ranges::count_if(crosshairs, [&](const Ref<TargetButton>& other) {
            return liesLow(*other) && reachOf(*other) >= reachOf(sight);
        });
        setChildIndex(&sight, static_cast<int>(rings + wider));
    }
    crosshairs.push_back(&sight);
}

void BattleMenu::showRing(Ring ring, bool alternative) {
    // Half of the extra width falls to each side. With 80 extra pixels the spread is 40, so the
    // foes' ring moves from 780 to 830 and the heroes' from 200 to 160.
    const double spread = AspectRatios::extraBattlePixels / 2.0;
    const Point at = ring == Ring::FOES     ? Point{780 + spread * 1.25, 250}
                     : ring == Ring::HEROES ? Point{200 - spread, 245}
                                            : Point{500, 250};
    const Ref<TargetButton> button = make<TargetButton>(*this, Shape::RING, nullptr, alternative, ring);
    button->setPosition(at.x, at.y).setScale(ring == Ring::EVERYONE ? 1.4 : 1.2);
    // Index 0 puts the ring beneath everything the menu holds; showCrosshair counts on the rings
    // being there.
    addChildAt(button, 0);
    crosshairs.push_back(button);
}

// Marks the other heroes who can still act. The marks join the list of sights, so the next
// removeCrosshairs, such as the one that opens an aim, clears them as well.
void BattleMenu::showSwapCrosshairs() {
    for (Player* hero : Battle::players) {
        if (hero == Battle::currentPlayer || !hero->canTakeTurn()) continue;
        TargetButton& mark = add<TargetButton>(*this, Shape::SWAP, hero);
        const Point at = aimPoint(*hero);
        mark.setPosition(at.x - 5, at.y + 15).setScale(kSightScale);
        crosshairs.push_back(&mark);
    }
}

void BattleMenu::removeCrosshairs() {
    GUI::removeTooltip();
    hasAlternative = false;
    if (commandMenu) commandMenu->showChoosing();
    // The member is emptied before the removal, so code that runs meanwhile finds no cursor. The
    // list of sights below is emptied in the same way, and the copy taken keeps the buttons alive
    // through the loop.
    if (cursor) std::exchange(cursor, nullptr)->remove();
    for (const Ref<TargetButton>& button : std::exchange(crosshairs, {})) button->remove();
}

// Goes back from aiming to choosing. The old sights must go before the swap marks are put up,
// since both share one list.
void BattleMenu::cancelSelection() {
    Spell::SUMMON = false;
    removeCrosshairs();
    showSwapCrosshairs();
    openRecentMenu();
}

// Hands over without performing a command: the hero who gives way keeps his turn for later, and
// neither HASTE nor a cooldown is touched.
void BattleMenu::quickSwapPlayer(Player& hero) {
    Battle::currentPlayer->turnTaken = false;
    Battle::action.target = &hero;
    Battle::swapPlayer = &hero;
    handBackTurn();
}

// Every command ends up here, whether aimed, automatic or forced by the clock. The price is paid
// first, then the command is performed, then the turn is handed back. The target is null for a
// forced skip.
void BattleMenu::selectTarget(Target* target, bool alternative, Ring ring) {
    Player& hero = *Battle::currentPlayer;
    if (Debug::trailerMode) visible = false;
    Global::element = hero.weapon->element;
    Battle::action.target = target;
    const bool isFree =
        selectedSkill == Spells::swap || selectedSkill == Spells::standby1 || selectedSkill == Spells::standby2;
    // HASTE pays in place of the turn: a hero with 2 drops to 1 and turnTaken stays as it was.
    // Swapping and the two standby commands cost neither.
    if (!isFree && hero.has(Status::HASTE)) {
        --hero.status[Status::HASTE];
    } else if (!isFree) {
        hero.turnTaken = true;
    }
    // Whatever goes wrong in the action, the battle must get its turn back.
    guarded([&] { performCommand(hero, target, alternative, ring); });
    turnTimer->pause();
    handBackTurn();
}

// The cases run from the fixed commands to items, summons and last the ordinary spells, so the
// final branch can count on there being a spell. With nothing selected the hero plays the
// animation for equipping.
void BattleMenu::performCommand(Player& hero, Target* target, bool alternative, Ring ring) {
    if (!selectedSkill) {
        hero.animate("equip");
    } else if (selectedSkill == Spells::defend) {
        hero.animate("defend");
        addToRecent(Spells::defend);
    } else if (selectedSkill == Spells::skip) {
        // With a time limit, skip also arrives here from forceTurnSkip without being picked, and
        // it is then kept off the recent list.
        if (!Options::turnTimeLimit) addToRecent(Spells::skip);
        hero.refreshStatusDisplay();
        hero.viridianEffect();
        if (Flags::isArcadeBossBattle() || Flags::battleEvent == Flags::ARCADE_RUSH) Text::speech(Text::arcade[13]);
    } else if (selectedSkill == Spells::swap) {
        Battle::swapPlayer = Ptr(target)->asPlayer();
    } else if (selectedSkill == Spells::standby1 || selectedSkill == Spells::standby2) {
        // The number names the standby place to switch with, 1 or 2; 0 stands for none.
        Battle::standbySwitch = selectedSkill == Spells::standby1 ? 1 : 2;
        const bool fallen = Ptr(target)->dead;
        target->animate(fallen ? "dragout" : "flee");
        if (fallen) Medals::unlock(Medals::ripInPeace);
    } else if (selectedSkill == Spells::flee) {
        Battle::standbySwitch = 0;
        Battle::flee();
    } else if (const Ptr<Item> item = selectedSkill.item()) {
        hero.useItem(*item);
        // The item is counted off after its use, so an exception in useItem leaves the quantity as
        // it was.
        --item->quantity;
    } else if (const Ptr<Summon> summon = selectedSkill.summon()) {
        Battle::standbySwitch = 0;
        Spell::SUMMON = true;
        Summons::currentSummon = summon;
        hero.useSkill(*summon);
        if (!Debug::infiniteSP) Battle::SP -= summon->SP;
        Battle::summonFlag = true;
    } else {
        commitSkill(hero, *selectedSkill.spell(), alternative, ring);
    }
}

// Performs an ordinary spell. The target kind is narrowed on the skill itself, not on a copy, and
// this has to happen before useSkill.
void BattleMenu::commitSkill(Player& hero, Spell& skill, bool alternative, Ring ring) {
    Battle::standbySwitch = 0;
    // The skill's hit function widens the kind again.
    if (skill.target == ALL_ENEMY_OR_ALL_ALLY && ring == Ring::FOES) skill.target = ALL_ENEMY;
    if (skill.target == ALL_ENEMY_OR_ALL_ALLY && ring == Ring::HEROES) skill.target = ALL_ALLY;
    startCooldown(hero, skill);
    // The other form may be what acts, but the cooldown and the recent list go by the skill that
    // was picked.
    hero.useSkill(alternative && skill.alternative ? *skill.alternative : skill);
    // The flag is read and cleared only for heal. healmore then gets its full cooldown on top of
    // the one heal has just been given, and takes heal's place in the recent list.
    if (&skill == &Spells::heal && std::exchange(healmoreOffered, false)) {
        Spells::healmore.cooldown = Spells::healmore.cooldownTime;
        addToRecent(Spells::healmore);
    } else {
        addToRecent(skill);
    }
}

// Erasing before inserting moves a known skill to the front without a duplicate: A, B, C becomes
// C, A, B after C is used. Limit skills are left out.
void BattleMenu::addToRecent(Spell& skill) {
    if (skill.limit) return;
    std::vector<Spell*>& recent = Battle::currentPlayer->recentSkills;
    std::erase(recent, &skill);
    recent.insert(recent.begin(), &skill);
    if (recent.size() > kRecentSkills) recent.resize(kRecentSkills);
}

}  // namespace vm
