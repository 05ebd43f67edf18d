#pragma once

#include "runtime/clip.h"
#include "shell/global.h"

#include <string>
#include <vector>

namespace vm {

class GraphicController;
class SpellMC;
class TargetMC;

// Holds the background, the figures and the spells of a battle, and the gate that lets the turn engine step.
class BattleStage : public Clip {
public:
    Ref<Clip> background;
    std::vector<Ref<TargetMC>> targetMCs;
    std::vector<Ref<SpellMC>> spellMCs;
    int busy = 0;
    int busyDelay = 0;  // idle checks to skip before the next step
    Ref<GraphicController> tank;

    // A summon that changed the scenery asks for it back here when it leaves, and the stage gives it back once
    // everything has settled: folding the paper dog's page away, or leaving the arcade chair's screen with a jolt.
    // Each is cleared when it is done, and at launch.
    static inline bool foldPaperWhenSettled = false;
    static inline bool leaveArcadeWhenSettled = false;

    BattleStage();
    ~BattleStage() override;

    // Counts what is busy and, if nothing is, runs one step of the battle. Returns the count.
    int checkBusy();
    // Names what is busy, for the diagnostics panel and for watchdogs.
    std::string printBusy() const;

    // From now on the turret foes ride on this tank. Its look says where its parts are through `tankPart`.
    static void initTurrets(GraphicController& tankFigure);
    void moveTurrets();
};

inline const Global::ResetAtLaunch kForgetSceneryToRestore{
    [] { BattleStage::foldPaperWhenSettled = BattleStage::leaveArcadeWhenSettled = false; }};

}  // namespace vm
