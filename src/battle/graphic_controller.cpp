/*
 * Shows a battler or summon as a series of clips, one at a time, and keeps what must outlast each
 * of them. A request to animate removes the showing clip, saving its position, depth and look,
 * then builds the next one from that state, places it and starts it. Light blows may flash the
 * current clip instead. When an action is over, k moves on to standing or to the summon's next
 * animation. Battle::stage must exist before a clip is built, because each clip is registered
 * there.
 */
#include "battle/graphic_controller.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "clips/foe_mc.h"
#include "clips/player_mc.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"

namespace vm {
namespace {

constexpr int kTovrek = 3;
constexpr int kHatsOverTovreksMouth[] = {5, 6, 8, 11, 15};

// An action that starts at a label inside another action's clip.
struct Entrance {
    // Entries marked summonsOnly are passed over for other figures, which then look for a clip
    // named after the action itself.
    std::string_view action, clip;
    bool summonsOnly = false;
};

constexpr Entrance kEntrances[] = {
    {"null", "intro"},
    {"intro2", "intro"},
    {"dead", "die"},
    {"intro4", "attack3", true},
    {"intro5", "intro", true},
    {"special1b", "special1", true},
    {"attack3b", "attack3", true},
};

// Actions after which settle leaves the hero's weapon element as it is.
bool keepsElement(std::string_view action) {
    return action == "hit1" || action == "hit2" || action == "defhit" || action == "die";
}

// Takes over what a clip may change about its figure.
void carryLook(FigureState& to, const FigureState& from) {
    // buildClip hands the whole state to a new clip, but only the fields listed here come back. A
    // further field that clips may change must be added, or the change is lost with the clip.
    to.freeze = from.freeze;
    to.deathFace = from.deathFace;
    to.grave = from.grave;
    to.originalDepth = from.originalDepth;
    to.zombieDravik = from.zombieDravik;
    to.zombieLirz = from.zombieLirz;
    to.zombieTovrek = from.zombieTovrek;
    to.zombieMireth = from.zombieMireth;
    to.zombieWhiskett = from.zombieWhiskett;
}

}  // namespace

GraphicController::GraphicController() = default;
GraphicController::~GraphicController() = default;

// The view returned may be the argument itself, so the caller's string has to stay alive while it
// is used.
std::string_view GraphicController::clipOf(std::string_view action, bool forSummon) {
    for (const Entrance& entrance : kEntrances) {
        if (entrance.action == action && (forSummon || !entrance.summonsOnly)) return entrance.clip;
    }
    return action;
}

void GraphicController::animate(std::string_view requested) {
    // A figure already standing is not restarted, and a stand requested while an action is just
    // being started is dropped.
    if (requested == "stand" && (lastAnim == "stand" || animating)) return;
    // Copied into a string of its own, so the name stays valid when the old clip is removed. A
    // dead battler is dragged in instead of making its usual entrance.
    const std::string action(requested == "intro" && self && self->dead ? "dragin" : requested);
    if (flashInstead(action)) return;
    if (self && self->isLowOnHP()) lowHP = true;

    // Must come before buildClip, which copies the saved state into the new clip.
    removeActiveMC();
    stopped = action == "null";
    const Ref<TargetMC> clip = buildClip(clipOf(action, isSummon));
    if (!clip) return;
    // Everything is in place before the first script runs, since that may end the action or step the battle.
    place(*clip);
    if (!clip->initFigure()) return;
    // Any action marks the clip busy, except null and a standing figure that is not a summon; a
    // summon is busy even when standing.
    clip->busy = !stopped && (action != "stand" || isSummon);
    lastAnim = action;
    if (self) self->hideStatusDisplay();
    if (thaws(action)) clip->thaw();

    animating = true;
    if (stopped) {
        clip->showNothing();
    } else if (const auto frame = clip->labelFrame(action)) {
        clip->gotoAndPlay(*frame);
    } else {
        // A missing label is reported unless the hit1 clip is standing in for one that was not
        // found; either way the clip plays from its start.
        if (clip->script().action != "hit1") reportFault(clip->name + " has no label \"" + action + "\"");
        clip->start();
    }
    animating = false;
    // The first script may have led to another animate call, in which case a newer clip is showing
    // and this one must not be settled.
    if (activeMC == clip) settle(*clip, action);
}

// With idle animations off, a light blow flashes the clip that is showing instead of replacing it.
bool GraphicController::flashInstead(std::string_view action) {
    // Returning false lets animate replace the clip. One of the two idle options being off is
    // enough to allow flashing.
    if (!self || !activeMC || self->frozenBeforeAttack || (Options::idlePlayers && Options::idleFoes)) return false;
    const bool evades = action == "evade" || action == "evade2";
    // A heavy blow flashes only without a raised shield and only if hit2 is not also the battler's
    // death animation, which has to be played as a clip.
    const char* const sound = evades                                                     ? "evade"
                              : action == "hit1"                                         ? "lilhit"
                              : action == "defhit"                                       ? "defhit"
                              : action == "hit2" && !shieldUp && self->dieAnim != "hit2" ? "bighit"
                                                                                         : nullptr;
    if (!sound) return false;
    if (!whiteFlasher) whiteFlasher = &Battle::menu->addFlasher();
    SFX::playSound(sound);
    // With the blow recorded as the last action, the next request to stand is not dropped as a
    // repeat.
    lastAnim = action;
    activeMC->busy = true;
    whiteFlasher->MC = activeMC;
    whiteFlasher->gotoAndPlay(evades ? Flasher::kEvade : Flasher::kFlash);
    return true;
}

Ref<TargetMC> GraphicController::buildClip(std::string_view clipAction) {
    const ClipScript* script = findClipScript(graphicType + std::string(clipAction));
    // A figure without the wanted clip falls back on its hit1; only if that is missing too is a
    // fault reported and nothing shown.
    if (!script) script = findClipScript(graphicType + "hit1");
    if (!script) {
        reportFault("the figure \"" + graphicType + "\" has no clips");
        return nullptr;
    }
    if (script->kind == ClipKind::HERO) {
        activeMC = make<PlayerMC>(*script);
        playerNo = Players::numberOfFigure(graphicType);
    } else {
        activeMC = make<FoeMC>(*script);
    }
    if (self) skin = self->skin;
    if (isSummon) zombieMode = true;

    TargetMC& clip = *activeMC;
    // Assigns just the FigureState part of the clip, so the new clip starts with the look saved
    // from the last one.
    static_cast<FigureState&>(clip) = *this;
    clip.self = self;
    clip.scaleX = scaleX;
    clip.scaleY = scaleY;
    clip.visible = visible;
    checkMouth();
    Battle::stage->targetMCs.push_back(activeMC);
    Battle::stage->addChild(activeMC);
    // The layer is -1 until a first clip has been removed; from then on each new clip takes the
    // depth of the one before.
    if (layer != -1) clip.setDepth(layer);
    clip.dress();
    return activeMC;
}

void GraphicController::place(TargetMC& clip) {
    if (!std::exchange(placed, true)) {
        // Runs once. X and Y say where marker 1 should land, so with X at 200 and the marker at 30
        // the clip's origin goes to 170. Later clips start from the x and y saved by
        // removeActiveMC, while ox and oy keep the home position.
        ox = x = X - clip.getX(1);
        oy = y = Y - clip.getY(1);
    }
    clip.setPosition(x, y);
    clip.ox = ox;
    clip.oy = oy;
    clip.resetXY();
}

bool GraphicController::thaws(std::string_view action) const {
    if (!freeze || action == "freeze" || stopped) return false;
    if (!self || self->dead) return true;
    // A foe stands up just before its last stack fades.
    return self->status[Status::FREEZE] <= (!self->isPlayer && action == "stand" ? 1 : 0);
}

void GraphicController::settle(TargetMC& clip, std::string_view action) {
    if (whiteFlasher) {
        whiteFlasher->MC = &clip;
        whiteFlasher->gotoAndStop(Flasher::kRest);
    }
    clip.colorEffects();
    if (!self) return;
    if (action == "stand") {
        self->setPointers();
        // A hero's status display appears only when he stands at his home x, compared in whole
        // numbers; a foe's appears wherever it stands.
        if (clip.script().kind == ClipKind::FOE || toInt(clip.x) == toInt(ox)) {
            self->showStatusDisplay();
        } else {
            self->hideStatusDisplay();
        }
    }
    if (self->isPlayer && !keepsElement(action)) Global::getWeaponElement(playerNo);
}

// The stage checks for busy clips last, so that it sees the clip that has just been started.
void GraphicController::k() {
    if (isSummon) {
        advanceSummon();
    } else {
        animate("stand");
    }
    if (Battle::stage) Battle::stage->checkBusy();
}

void GraphicController::advanceSummon() {
    const Ptr<Summon> summon = Battle::action.skill.summon();
    if (summon && Battle::summonAnimation < std::ssize(summon->animations)) {
        // The index moves on before animate runs, so a script that calls k at once gets the
        // following animation and not the same one again.
        animate(summon->animations[Battle::summonAnimation++]);
        return;
    }
    // Reset to 1, so the next summon's first call here plays the second entry of its list.
    Battle::summonAnimation = 1;
    if (summon && summon->hidePlayers) Battle::showPlayers();
    Battle::summonController = nullptr;
    removeActiveMC();
}

void GraphicController::removeActiveMC() {
    // activeMC is emptied first, so nothing called during the removal finds the old clip there;
    // the local reference keeps it alive until its state has been read.
    const Ref<TargetMC> clip = std::exchange(activeMC, nullptr);
    if (!clip || !clip->parent()) return;
    if (Battle::stage) std::erase(Battle::stage->targetMCs, clip);
    clip->stopAll();
    carryLook(*this, *clip);
    x = clip->x;
    y = clip->y;
    visible = clip->visible;
    layer = clip->depth();
    clip->remove();
}

// The flasher is shared by successive clips and survives removeActiveMC, so it is removed here.
// Calling this twice does no harm, as both pointers are emptied.
void GraphicController::teardown() {
    removeActiveMC();
    if (const auto flasher = std::exchange(whiteFlasher, nullptr)) flasher->remove();
}

void GraphicController::checkMouth() {
    const auto clip = activeMC.as<PlayerMC>();
    // Only heroes numbered 1 to 5 have a mouth to hide; the figure may also be a foe or have no
    // clip.
    if (!clip || playerNo < 1 || playerNo > 5) return;
    clip->hideMouth = PlayerMC::wearsMask(playerNo) ||
                      (playerNo == kTovrek && std::ranges::count(kHatsOverTovreksMouth, Players::P3equips[1]) > 0);
}

void GraphicController::setXY() {
    if (activeMC) activeMC->setXY();
}
void GraphicController::resetPosition() {
    if (activeMC) activeMC->resetPosition();
}
void GraphicController::dead() {
    if (activeMC) activeMC->dead();
}
void GraphicController::flee() {
    if (activeMC) activeMC->flee();
}
void GraphicController::dropItems() {
    if (activeMC) activeMC->dropItems();
}
void GraphicController::colorEffects() {
    if (activeMC) activeMC->colorEffects();
}
// With no clip showing, every marker gives the figure's own X, and getY likewise gives Y.
int GraphicController::getX(int marker) const {
    return toInt(activeMC ? activeMC->getX(marker) : X);
}
int GraphicController::getY(int marker) const {
    return toInt(activeMC ? activeMC->getY(marker) : Y);
}

void GraphicController::makeMagic(std::string_view clipName, double atX, double atY, bool multiple, int effectSkin,
                                  bool forSummon) {
    Battle::makeEffect(clipName, atX, atY, multiple, effectSkin, forSummon);
}

}  // namespace vm
