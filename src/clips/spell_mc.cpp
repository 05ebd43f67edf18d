/*
 * Places spell clips on the battle stage and walks a spell from one fighter to the next. A clip
 * goes from create, which lists it in the stage's spellMCs, through init, which mirrors and
 * positions it for the battle's current action, to k, which takes it off again. nextSpell advances
 * the shared Battle::multiSpell, puts the next target into Battle::action and has another clip
 * made for it. Since that shared action moves on while older clips still play, init must run first
 * and keep a copy in placedFor.
 */
#include "clips/spell_mc.h"

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/summon.h"
#include "items/equip.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "shell/pending.h"
#include "skills/skills.h"

namespace vm {
namespace {

using enum TargetKind;

bool heroCasts() {
    return Battle::action.caster && Battle::action.caster->isPlayer;
}

// Moves a chain on to the next living fighter of a side. Returns false at the end of the side.
template <class Fighter>
bool visitNext(const std::vector<Fighter*>& side) {
    const int count = static_cast<int>(side.size());
    // multiSpell is the slot served last. With three fighters and multiSpell at 0, slot 1 is
    // tried, then slot 2 if that one is dead. If both are dead the result is false, but the
    // action's target has moved all the same.
    if (Battle::multiSpell >= count - 1) return false;
    while (++Battle::multiSpell < count) {
        Battle::action.target = side[Battle::multiSpell];
        if (!Battle::action.target->dead) return true;
    }
    return false;
}

bool advanceHeroChain(TargetKind kind) {
    if (kind == ALL_ALLY) return visitNext(Battle::players);
    if (kind == ALL_ENEMY || kind == ONE_ENEMY) return visitNext(Battle::foes);
    // Here multiSpell counts shots, not slots: at 1 with 3 arrows, two more targets are drawn
    // before the chain ends.
    if (kind != RANDOM_ENEMY || Battle::multiSpell >= Battle::arrows || Battle::foeCount() == 0) return false;
    Battle::action.target = Battle::randomFoe();
    ++Battle::multiSpell;
    return true;
}

bool advanceFoeChain(TargetKind kind, const Target* last) {
    // Any arrows turn a foe's skill into random shots, whatever its kind, so this comes before the
    // walk along a side.
    if (kind == RANDOM_ENEMY || Battle::arrows != 0) {
        if (Battle::multiSpell >= Battle::arrows || Battle::playerCount() == 0) return false;
        Battle::action.target = Battle::randomPlayerButNot(last);
        ++Battle::multiSpell;
        return true;
    }
    // Kinds are relative to the caster, so a foe's ONE_ENEMY walks the players. ONE_ANY takes the
    // side of the current target; without a target it matches neither side and the chain ends.
    if (kind == ONE_ANY && Battle::action.target) kind = Battle::action.target->isPlayer ? ONE_ENEMY : ONE_ALLY;
    if (kind == ALL_ENEMY || kind == ONE_ENEMY || kind == CENTER_ENEMY) return visitNext(Battle::players);
    return (kind == ONE_ALLY || kind == ALL_ALLY) && visitNext(Battle::foes);
}

// A tank is drawn in front of its turrets, so a hero's spell on a turret stays on top.
bool fightingGigaTank() {
    return Flags::battleEvent == Flags::GIGA_TANK_BATTLE ||
           (Flags::battleEvent == Flags::SUPER_BOSS_RUSH && Battle::wave == 2);
}

}  // namespace

SpellMC::SpellMC(const ClipScript& clipScript) : TargetMC(clipScript) {
    moveOut = true;
}

Ref<SpellMC> SpellMC::create(std::string_view clipName) {
    const ClipScript* found = findClipScript(clipName);
    if (!found || found->kind != ClipKind::SPELL) {
        if (!isPending("clip", clipName)) reportFault("there is no spell clip \"" + std::string(clipName) + "\"");
        return nullptr;
    }
    const Ref<SpellMC> clip = make<SpellMC>(*found);
    Battle::stage->spellMCs.push_back(clip);
    Battle::stage->addChild(clip);
    return clip;
}

void SpellMC::init(TargetKind kind, int aimPoint, int wideSpacing) {
    pointNumber = aim = aimPoint;
    busy = true;
    placedFor = Battle::action;
    placedFor.reach = kind;
    // A foe's action that already reaches ALL_ALLY keeps that reach, while placedFor records the
    // clip's own kind in either case.
    if (heroCasts() || Battle::action.reach != ALL_ALLY) Battle::action.reach = kind;

    // The exchange stands first so that the flag is spent even when another condition mirrors the
    // clip anyway. Further along, short-circuiting could skip it and leave the flag to turn some
    // later clip.
    const bool mirrored = std::exchange(extraFlip, false) || !heroCasts() || kind == ALL_STANDBY ||
                          (kind == ALL_ENEMY_OR_ALL_ALLY && Battle::action.skill.target() == ALL_ENEMY);
    flip = mirrored ? -1 : 1;
    if (mirrored) scaleX = -scaleX;

    switch (kind) {
        case ONE_ALLY:
        case ONE_ENEMY:
        case CENTER_ENEMY:
            if (!Battle::action.target) Battle::action.target = Battle::player(0);
            if (skipPositioning) {
                gotoUserDepth();
            } else {
                centreOnTarget();
                gotoTargetDepth();
            }
            break;
        case ALL_ALLY:
        case ALL_ENEMY:
        case ALL_STANDBY:
        case ALL:
        case ALL_ENEMY_OR_ALL_ALLY:
            // Brings spellcenter to the left edge, or to the right edge when mirrored. At unit
            // scale, a spellcenter.x of 40 gives x = -40 plain and kStageWidth + 40 mirrored.
            setPosition((mirrored ? kStageWidth : 0) - spellcenter.x * flip, -spellcenter.y);
            break;
        default: break;
    }

    if (AspectRatios::disabled) return;
    // The shift follows flip: 100 extra pixels move a plain clip 50 right and a mirrored one 50
    // left.
    if (wideSpacing == 1) x += AspectRatios::extraBattlePixels / 2.0 * flip;
    if (wideSpacing == 2) x += AspectRatios::horizontalExtraPixels / 2.0 * flip;
}

void SpellMC::centreOnTarget() {
    const Ref<TargetMC> figure = Battle::action.target ? Battle::action.target->clip() : nullptr;
    if (figure) setPosition(figure->getX(aim) - spellcenter.x * flip, figure->getY(aim) - spellcenter.y);
}

void SpellMC::positionOnTarget(double dx) {
    // The origin counts as not yet placed, so a clip that init has put elsewhere stays there.
    if (position() != Point{}) return;
    setXY();
    setPosition(X + dx - spellcenter.x * scaleX, Y - spellcenter.y * scaleY);
}

void SpellMC::nextSpell(bool forSummon, Spell* record) {
    // A negative multiSpell means that no chain is running.
    if (Battle::multiSpell < 0) return;
    if (!heroCasts()) {
        if (record && !forSummon) Battle::action.skill = record;
        // The clip's own target is passed as the last one, because the battle's may have changed
        // since init.
        if (advanceFoeChain(Battle::action.skill.target(), placedFor.target)) makeMagic(Battle::action.skill.MC());
    } else if (advanceHeroChain(Battle::action.skill.target())) {
        makeMagic(forSummon ? Battle::action.skill.summon()->SpMC : Battle::action.skill.MC(), 0, 0, false, 1,
                  forSummon);
    }
}

// The base k ends a figure through its controller. A spell has none, so it removes itself.
void SpellMC::k() {
    busy = false;
    if (Battle::stage) std::erase(Battle::stage->spellMCs, this);
    stopAll();
    remove();
}

void SpellMC::setXY() {
    aimAt(Battle::action.target ? *Battle::action.target : *Battle::player(0), pointNumber);
}

void SpellMC::resetXY() {
    X = OX;
    Y = OY;
    moveOut = false;
}

void SpellMC::gotoTargetDepth() {
    if (heroCasts() && fightingGigaTank()) return;
    // The clip's own target comes first. The battle's serves when that is empty, as after init
    // fell back on player 0, or when it has no figure.
    for (const Ptr<Target> target : {placedFor.target, Battle::action.target}) {
        if (const Ref<TargetMC> figure = target ? target->clip() : nullptr) {
            setDepth(figure->depth() + 1);
            return;
        }
    }
}

void SpellMC::gotoUserDepth() {
    if (const Ref<TargetMC> figure = Battle::action.caster ? Battle::action.caster->clip() : nullptr)
        setDepth(figure->depth() + 1);
}

void SpellMC::gotoBackLayer() {
    setDepth(Battle::stage->getChildIndex(Battle::stage->background) + 1);
}

void SpellMC::randomizeRotation() {
    rotation = looksRandom().between(0, 360);
}

void SpellMC::randomizeXY() {
    // Offsets the current place, so call it after placement: init would overwrite the offset, and
    // positionOnTarget would take a shifted clip as placed.
    x += looksRandom().between(-30, 30);
    y += looksRandom().between(-20, 20);
}

void SpellMC::jumpBack() {
    if (heroCasts() && Battle::currentPlayer) Battle::currentPlayer->animate("jump2");
}

void SpellMC::resetBack() {
    if (!heroCasts() || !Battle::currentPlayer) return;
    if (const Ref<TargetMC> figure = Battle::currentPlayer->clip()) figure->resetPosition();
}

bool SpellMC::drainage() {
    const Ptr<Player> hero = Battle::currentPlayer;
    // Only here is the weapon asked for DRAIN_HP; drainage2 heals from the drainable damage alone.
    return heroCasts() && hero && hero->weapon->countActive(Equip::DRAIN_HP) > 0 && drainage2();
}

bool SpellMC::drainage2() {
    const Ptr<Player> hero = Battle::currentPlayer;
    if (!hero || hero->drainableDamage < 1) return false;
    hero->drainHP();
    return true;
}

}  // namespace vm
