// A battle clip's timeline, its set-up and the ways it ends.
#include "clips/target_mc.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/summon.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "shell/aspect_ratios.h"
#include "shell/constants.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "text/text.h"

namespace vm {
namespace {

constexpr Point kSummonPlace{300, 330};
constexpr double kBeyondRightEdge = 1050;

// These summons are so large that they stand at the very edge of a wide screen.
constexpr std::string_view kLargeSummons[] = {"Devourer", "Dragon", "Wyrm", "Gigalith", "Squid"};

}  // namespace

TargetMC::TargetMC(const ClipScript& clipScript)
    : points{{{}, {0, 0}, {0, 0}, {0, -70}, {0, -170}, {0, -70}}}, playing(&clipScript) {
    name = clipScript.name;
    mouseEnabled = mouseChildren = false;
    setLength(clipScript.length);
}

TargetMC::~TargetMC() = default;

std::optional<int> TargetMC::labelFrame(std::string_view label) const {
    const int frame = playing->frameOf(label);
    return frame > 0 ? std::optional(frame) : std::nullopt;
}

void TargetMC::runFrame(int frame) {
    if (blank) return;
    // Stopping comes before the cues, so that one on the last frame can still jump and play on, as
    // ks does. Stopping afterwards would cancel that jump.
    if (frame == totalFrames()) stop();
    // The binary search needs the cues sorted by frame.
    const auto due = std::ranges::equal_range(playing->cues, frame, {}, &script::Cue::frame);
    for (const script::Cue& cue : due) {
        if (cue.steps) cue.steps->action(*this);
    }
    if (removed()) return;
    // Unless dress was called earlier, the look is made after the first frame's cues, so it can
    // take in the fields they set. Later it is refreshed only on frames that had cues.
    if (!dressed) {
        dress();
    } else if (!due.empty()) {
        refreshLook();
    }
}

Ref<GraphicController> TargetMC::controller() const {
    if (self) return self->graphic;
    return playing->kind == ClipKind::SPELL ? nullptr : Battle::summonController;
}

void TargetMC::dress() {
    // The flag is set before the attempt, so a look that fails is not tried again on the next
    // frame.
    if (std::exchange(dressed, true)) return;
    // A picture that cannot be shown must not hold the battle up.
    guarded([&] { look = ClipLooks::dress(*this); });
}

void TargetMC::cuePart(std::string_view part, std::string_view label) {
    if (look) guarded([&] { look->cue(part, label); });
}

void TargetMC::refreshLook() {
    if (look) guarded([&] { look->refresh(); });
}

void TargetMC::setSkinEverywhere(int number) {
    // All three are written because the controller carries the skin into the next action's clip; a
    // change on this clip alone would end with it.
    skin = number;
    if (self) self->skin = number;
    if (const auto figure = controller()) figure->skin = number;
}

bool TargetMC::initFigure() {
    if (isSummon) {
        if (!beginSummon()) return false;
        placeSummon();
    } else if (self && self->isLowOnHP()) {
        lowHP = true;
    }
    return true;
}

bool TargetMC::beginSummon() {
    const Ptr<Summon> summon = Battle::action.skill.summon();
    if (!Battle::currentPlayer || !summon) {
        Battle::summonFlag = false;
        Battle::summonAnimation = 1;
        busy = false;
        // The shared pointer is emptied before the call, so nothing that runs inside
        // removeActiveMC finds the abandoned controller there.
        if (const auto figure = std::exchange(Battle::summonController, nullptr)) figure->removeActiveMC();
        return false;
    }
    Text::speech(Text::tips[1]);
    Text::summoning(Battle::currentPlayer->playerNo, summon->SP);
    // This has to precede placeSummon, whose getX depends on scaleX.
    if (playing->kind != ClipKind::HERO) scaleX = -scaleX;
    return true;
}

void TargetMC::placeSummon() {
    // Spending the flag keeps later clips of the same summon from being moved again until it is
    // set anew.
    if (std::exchange(Battle::summonFlag, false)) {
        // Adds the anchor's distance from its goal. With x = 100, scaleX = -1 and an anchor at 10,
        // getX(1) is 90, so x becomes 310 and the anchor lands on 300.
        x += kSummonPlace.x - getX(1);
        y += kSummonPlace.y - getY(1);
        if (std::ranges::count(kLargeSummons, playing->prefix) > 0) x -= AspectRatios::horizontalExtraPixels / 2.0;
        // Home is taken before the two-player nudge below, so it does not include it.
        Battle::summonController->ox = ox = x;
        Battle::summonController->oy = oy = y;
        if (Battle::players.size() == 2) y += Constants::twoPlayerNudge - 5;
        const Ptr<Player> beside = Battle::player(Battle::players.size() > 1 ? 1 : 0);
        if (const auto clip = beside->clip()) setDepth(clip->depth() + 1);
    }
    if (Battle::action.skill.summon()->hidePlayers) Battle::hidePlayers();
}

void TargetMC::thaw() {
    freeze = false;
    if (const auto figure = controller()) figure->freeze = false;
    playSound(playing->prefix.starts_with("Pixel") ? "pixFreeze" : "unfreeze");
    cuePart("ice", "shatter");
    refreshLook();
}

void TargetMC::showNothing() {
    // From here on runFrame returns at once, so no cue or look can bring the parts back.
    blank = true;
    stop();
    for (const Ref<Clip>& part : children()) part->visible = false;
}

void TargetMC::k() {
    if (const auto figure = controller()) figure->k();
}

void TargetMC::stand() {
    // frozen calls this after done, and the battle step run there may already have removed the
    // clip.
    if (removed()) {
        stop();
        return;
    }
    pauseNestedAnimations = false;
    resetXY();
    if (!Options::idleFoes) stop();
    busy = false;
    if (std::exchange(dirtyStatus, false) && self) self->showStatusDisplay();
}

void TargetMC::done() {
    // Cleared before checkBusy, since the battle's next step may run inside that call.
    busy = false;
    stop();
    if (Battle::stage) Battle::stage->checkBusy();
}

void TargetMC::ks() {
    gotoAndPlay("stand");
}

void TargetMC::ministand() {
    // Keeps a later stand from showing the status display a second time.
    dirtyStatus = false;
    busy = false;
    if (self) self->showStatusDisplay();
}

void TargetMC::frozen() {
    freeze = true;
    done();
    stand();
}

// Needs an owner. A foe dies whatever its statuses; a hero with AUTOLIFE is handed to autoRevive
// and returns before done, so the battle is not told here that the clip has finished.
void TargetMC::dead() {
    self->dead = true;
    self->realHP = 0;
    self->hideStatusDisplay();
    Battle::updateFoeBars();
    if (const Ptr<Foe> foe = self->asFoe()) {
        foe->die();
    } else if (self->has(Status::AUTOLIFE)) {
        self->asPlayer()->autoRevive();
        return;
    }
    done();
}

void TargetMC::flee() {
    stop();
    // A summon has no owner, loot or status row, so it just leaves through its controller.
    if (!self) {
        k();
        return;
    }
    self->hideStatusDisplay();
    self->asFoe()->flee();
    dropItems(true);
    done();
}

void TargetMC::makeMagic(std::string_view clipName, double atX, double atY, bool multiple, int effectSkin,
                         bool forSummon) {
    Battle::makeEffect(clipName, atX, atY, multiple, effectSkin, forSummon);
}

void TargetMC::playSound(std::string_view id) {
    SFX::playSound(id);
}

void TargetMC::freezeSound(int kind) {
    // The kind matters only on the final hit: kind 2 gives "freezehit" during a series and
    // "bigfreeze" at its end.
    playSound(!Battle::finalHit ? "freezehit" : kind == 2 ? "bigfreeze" : "freeze");
}

void TargetMC::colorEffects() {
    if (!self) return;
    // Invisible wins over enchanted, and 0 restores the normal brightness once neither holds.
    color = ColorTransform::brightness(self->has(Status::INVISIBLE) ? -0.7 : self->has(Status::ENCHANTED) ? 0.4 : 0);
}

void TargetMC::randomDelay(int frames) {
    // Jumps ahead by 0 to frames - 1, which shortens a wait. From frame 1 with 40 it lands on 1 to
    // 40, so cues that must run have to lie beyond that, like the arcade intro's at 45.
    gotoAndPlay(currentFrame() + randomInt(frames));
}

void TargetMC::stealItem() {
    if (!self || !self->isPlayer || self->drainableDamage <= 0 || Battle::action.reach != Target::ONE_ENEMY) return;
    const Ptr<Foe> victim = Battle::action.target ? Battle::action.target->asFoe() : nullptr;
    // Tested once before the loop, so several worn STEAL specials each get their try at the same
    // foe.
    if (!victim || victim->stolenFrom) return;
    for (const WornSpecial& worn : wornSpecials(*self->asPlayer(), Equip::STEAL)) {
        Player::stealItem(worn.level - 1);
        makeMagic("EffectItem", x + 120, y + 80);
    }
}

bool TargetMC::drainage() {
    if (!self || !self->isPlayer) return false;
    Player& hero = *self->asPlayer();
    // The request is spent even if there is no damage to drain, so it cannot carry over to a later
    // blow.
    const bool asked = std::exchange(Global::drainFlag, false);
    if (hero.drainableDamage <= 0 || !(asked || hero.weapon->countActive(Equip::DRAIN_HP) > 0)) return false;
    hero.drainHP();
    return true;
}

void TargetMC::dropItems(bool fleeing) {
    if (Global::oblivion || !self || self->isPlayer) return;
    Foe& foe = *self->asFoe();
    // The loot is given even without a menu, which only shows the icons falling.
    foe.giveLoot();
    if (!Battle::menu) return;
    for (int icon : *foe.finalDrops) Battle::menu->dropItem(icon, fleeing ? kBeyondRightEdge : getX(5), getY(5));
}

}  // namespace vm
