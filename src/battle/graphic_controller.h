#pragma once

#include "clips/target_mc.h"

#include <optional>
#include <string>

namespace vm {

class Flasher;

// Stands between a fighter and its clips. Every action is a fresh clip, named by the figure's prefix and the action;
// the controller puts it where the last one stood and carries the figure's look over.
class GraphicController : public Object, public FigureState {
public:
    std::string graphicType;
    Ptr<Target> self;  // empty for a summon
    Ref<TargetMC> activeMC;
    std::string lastAnim;
    bool stopped = false;  // shows the empty "null" frame
    bool visible = true;
    int layer = -1;         // the depth of the next clip; -1 is on top
    double X = 0, Y = 0;    // where the first clip's anchor goes
    double x = 0, y = 0;    // where the last clip stood
    double ox = 0, oy = 0;  // home
    double scaleX = 1, scaleY = 1;

    GraphicController();
    ~GraphicController() override;

    // The action whose clip holds this one: mostly itself, but "intro" for "intro2".
    static std::string_view clipOf(std::string_view action, bool forSummon);

    // Shows an action. Its first frame's script runs inside this call and may itself start another.
    void animate(std::string_view action);
    // Ends an action: back to standing, or on to a summon's next clip. The battle's next step may run inside this call.
    void k();
    void removeActiveMC();
    void teardown();
    void checkMouth();

    // Changes a look field here and on the clip now shown: `graphic->setLook(&FigureState::skinDamage, 2)`.
    template <class Value>
    void setLook(Value FigureState::*field, std::type_identity_t<Value> value) {
        this->*field = value;
        if (activeMC) {
            (*activeMC).*field = value;
            activeMC->refreshLook();
        }
    }

    // Passed on to the clip now shown, if there is one.
    void setXY();
    void resetPosition();
    void dead();
    void flee();
    void dropItems();
    void colorEffects();
    int getX(int marker) const;
    int getY(int marker) const;
    void makeMagic(std::string_view clipName, double atX = 0, double atY = 0, bool multiple = false, int effectSkin = 1,
                   bool forSummon = false);

private:
    bool flashInstead(std::string_view action);
    Ref<TargetMC> buildClip(std::string_view clipAction);
    void place(TargetMC& clip);
    bool thaws(std::string_view action) const;
    void settle(TargetMC& clip, std::string_view action);
    void advanceSummon();

    Ref<Flasher> whiteFlasher;
    bool placed = false;
    bool animating = false;
};

}  // namespace vm
