#pragma once

#include "battle/ptr.h"
#include "clips/clip_look.h"
#include "runtime/clip.h"
#include "runtime/easing.h"

#include <array>
#include <memory>
#include <string_view>

namespace vm {

class GraphicController;
class Target;

// What a figure looks like, as its controller carries it from one action's clip to the next.
struct FigureState {
    int playerNo = 0;
    int skin = 0;
    int skinDamage = 1;  // the damage stage of a boss
    bool isSummon = false;
    bool lowHP = false;

    // A clip's changes to these are carried on.
    bool freeze = false;
    int deathFace = 1;
    int grave = 1;
    int originalDepth = 0;
    bool zombieDravik = false, zombieLirz = false, zombieTovrek = false, zombieMireth = false, zombieWhiskett = false;

    // These last only if they are written on the controller as well.
    bool zombieMode = false;  // a hero's figure plays for the foes, or any figure as a summon
    int mouth = 0, weapon = 0, countdown = 0, cat = 0, sword = 0, shield = 0;
    bool shieldUp = false, bloodless = false, angry = false, tentacles = false;
};

// The base of every battle clip: one action of one figure, or one spell. It plays a ClipScript, and holds the battle
// while it is busy. The operations here are what scripts call.
class TargetMC : public Clip, public FigureState {
public:
    Ptr<Target> self;  // the owner; empty for summons and spells
    bool busy = true;
    bool dirtyStatus = true;
    bool pauseNestedAnimations = true;
    double ox = 0, oy = 0;  // home
    double X = 0, Y = 0;    // where the next move goes
    int loops = 0;          // scratch counters of scripts
    int cuts = 0;
    int variant = 0;
    // Where the moving parts of a tank ("body", "side1", "side2") are now, relative to their places at rest, in stage
    // units; nothing for a part that is gone. Turrets ride on them. Without it they stay where they are.
    std::function<std::optional<Point>(std::string_view part)> tankPart;

    // The markers in the clip's own units, by number: 1 anchor, 2 contact, 3 centre, 4 status row, 5 loot.
    // A look sets its own; entry 0 is unused.
    std::array<Point, 6> points;

    explicit TargetMC(const ClipScript& clipScript);
    ~TargetMC() override;

    const ClipScript& script() const { return *playing; }
    // The controller of this figure, a summon's included; empty if there is none.
    Ref<GraphicController> controller() const;
    // Tells the look about a part; see ClipLook::cue.
    void cuePart(std::string_view part, std::string_view label);
    // Lets the look catch up with fields that were changed from outside a script.
    void refreshLook();
    // Sets the skin on the clip, its controller and its owner.
    void setSkinEverywhere(int number);

    // Figure set-up, called by the controller. Returns false if it had to abandon a summon.
    bool initFigure();
    // Gives the clip its look, once.
    void dress();
    // Breaks the ice of a figure that was frozen.
    void thaw();
    // Stops on an empty frame without running any script.
    void showNothing();

    // The ways a clip stops being busy. The battle's next step may run inside any of them.
    virtual void k();
    virtual void stand();
    void done();
    void ks();
    void ministand();
    void frozen();
    void dead();
    void flee();

    virtual void setXY();
    virtual void resetXY();
    void resetPosition();
    // Glides so that the contact point meets the target's (after setXY), or to (X, Y); dx further right in both cases.
    void move(double dx, int frames, Easing easing = Ease::linear);
    // A marker's place on the stage.
    double getX(int marker) const;
    double getY(int marker) const;

    // The clip's place among the stage's children; -1 off stage.
    int depth() const;
    void setDepth(int index);
    void swapLayer(bool inFront = false);
    void resetLayer();
    void summonOnTop(bool top = true);
    void putOnTop(bool top = true);

    void makeMagic(std::string_view clipName, double atX = 0, double atY = 0, bool multiple = false, int effectSkin = 1,
                   bool forSummon = false);
    void playSound(std::string_view id);
    void freezeSound(int kind = 1);
    // Darkens an invisible owner and brightens an enchanted one.
    void colorEffects();
    void randomDelay(int frames = 20);

    void stealItem();
    // Heals a draining hero, whose heal clip then ends the action. Returns whether it did.
    virtual bool drainage();
    void dropItems(bool fleeing = false);

    std::optional<int> labelFrame(std::string_view label) const override;

protected:
    void runFrame(int frame) override;
    // The point that a move towards a target brings onto it.
    virtual Point contactPoint() const { return points[2]; }

    // Lets the next move go to a marker of a fighter.
    void aimAt(const Target& target, int marker);

    bool moveOut = false;  // moves go to the target rather than to (X, Y)

private:
    bool beginSummon();
    void placeSummon();

    const ClipScript* playing;
    std::unique_ptr<ClipLook> look;
    bool dressed = false;
    bool blank = false;
};

}  // namespace vm
