/*
 * Lets a battle advance only while its stage is still. Each check adds up the busy figures, spells
 * and view; at zero it first gives back any scenery a summon borrowed, then uses up the delay or
 * has the turn engine take a step. Separately, a frame handler on the stage keeps turret foes
 * attached to a moving tank until its figure is gone.
 */
#include "battle/battle_stage.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "clips/spell_mc.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/sfx.h"

namespace vm {
namespace {

constexpr int kFirstGigaTankSkin = 5;
constexpr double kOutOfSight = 2000;

// Keeps the turret in a slot on its part of the tank, which has carried it this far from home.
void mount(const TargetMC& tank, int slot, std::string_view part) {
    const Ptr<Foe> turret = Battle::foe(slot);
    const Ref<TargetMC> figure = turret ? turret->clip() : nullptr;
    if (!figure || turret->delayedSpellFlag != 0) return;
    // A tank without `tankPart` counts as a shift of zero, so the turret just follows the hull; a
    // part that yields no point sends it out of sight. With home x 300, a hull moved from 100 to
    // 120 and a shift of 5, the turret stands at 325.
    if (const std::optional<Point> shift = tank.tankPart ? tank.tankPart(part) : Point{}) {
        figure->setPosition(figure->ox + tank.x - tank.ox + shift->x, figure->oy + tank.y - tank.oy + shift->y);
    } else {
        figure->x = kOutOfSight;
    }
}

// A summon that has changed the scenery leaves it until all is quiet.
void restoreBackground() {
    if (std::exchange(BattleStage::foldPaperWhenSettled, false)) {
        Battle::menu->resetBackground();
        SFX::playSound("paper");
    }
    if (std::exchange(BattleStage::leaveArcadeWhenSettled, false)) {
        Battle::menu->resetBackground();
        Battle::shake("small");
        SFX::playSound("rbg");
    }
}

}  // namespace

BattleStage::BattleStage() {
    name = "battleStage";
}

BattleStage::~BattleStage() = default;

int BattleStage::checkBusy() {
    int count = Battle::menu && Battle::menu->isBusy() ? 1 : 0;
    for (const Ref<TargetMC>& clip : targetMCs) count += clip->busy;
    for (const Ref<SpellMC>& clip : spellMCs) count += clip->busy;
    busy = count;
    if (count > 0) return count;

    restoreBackground();
    // A delay of 2 lets two idle checks pass and steps on the third. The step may start new clips,
    // yet `busy` and the returned 0 still describe the stage before it.
    if (busyDelay > 0) {
        --busyDelay;
    } else {
        Battle::runBattle();
    }
    return 0;
}

std::string BattleStage::printBusy() const {
    std::string text = "(((SECRET DEBUG INFO))) \nBUSY ANIMATIONS: ";
    const auto describe = [&text](const TargetMC& clip) {
        if (clip.busy) text += "\n" + clip.name + " at frame " + std::to_string(clip.currentFrame());
    };
    for (const Ref<TargetMC>& clip : targetMCs) describe(*clip);
    for (const Ref<SpellMC>& clip : spellMCs) describe(*clip);
    if (Battle::menu && Battle::menu->isBusy()) text += "\na speech box or the captured pop-up";
    return text + "\n------------------------\n LIVE OBJECTS: " + std::to_string(Object::liveCount()) + "\n" +
           Main::errorLog;
}

void BattleStage::initTurrets(GraphicController& tankFigure) {
    BattleStage* const current = &*Battle::stage;
    current->tank = &tankFigure;
    current->onEnterFrame([current] { current->moveTurrets(); });
}

void BattleStage::moveTurrets() {
    if (!tank || !tank->activeMC) {
        tank = nullptr;
        onEnterFrame(nullptr);
        return;
    }
    const TargetMC& hull = *tank->activeMC;
    // Skin 4 has one turret, slot 1 on the body; from skin 5 on the body carries slot 2 and the
    // sides carry 1 and 3.
    const bool giga = hull.skin >= kFirstGigaTankSkin;
    mount(hull, giga ? 2 : 1, "body");
    if (!giga) return;
    mount(hull, 3, "side2");
    mount(hull, 1, "side1");
}

}  // namespace vm
