#pragma once

#include "overworld/objects/map_sprite.h"

namespace vm {

class MapFigure;
class Maps;

// The party's leader as he walks a map screen.
class MapPlayer : public MapSprite {
public:
    // The hero rides the raft. It outlives the screen, for the next one and for the save.
    static inline bool watered = false;

    explicit MapPlayer(Maps& screen);
    ~MapPlayer() override;

    // Changes at the start of a step, and lies off the grid while he leaves the screen.
    Cell cell{Constants::PLAYER_X, Constants::PLAYER_Y};
    Dir facing = Dir::NONE;
    bool busy = false;
    bool boosting = false;

    // Enters the screen, turned to `kept` if he comes from another one.
    void init(Dir kept);

    // Dresses as the party's leader; while walking, once he has stopped.
    void skin();

    // Takes the next step of the screen's errand or, with none left, uses what he has come to.
    void move();

    // Stands on the cell, and lets its ground and triggers act.
    void updatePosition();

    void face(Dir dir);

    // ---- For the objects

    // Reaches out to the object in front, which ends the errand.
    void reachOut();

    // Stands back from what he stands in front of and lets it show through the part of him that covers it, or stands
    // solid on his cell once it no longer matters. The screen asks it every frame.
    void seeThrough();
    // That part, in the stage's coordinates; empty while he stands solid.
    Rect seenThrough() const;

    // Feeds and revives the whole party at the healing bunny.
    void getHeal();

    // Spins away and then runs `gone`, if it is set; spins back in on another cell.
    void warpOut(std::function<void()> gone);
    void warpIn(Cell at);

    // Heals the party a little; runs once a second.
    void passiveHeal();

private:
    void updateSkin();
    void stand(Dir dir);
    void step(Dir dir, bool sliding = false);
    void perform(int ticks, std::function<void(double)> show, std::function<void()> then);
    void done();
    void setWatered(bool afloat);
    void place(Point foot);
    void arrive();
    void interact();
    void feelGround();
    void followGround(bool entered);
    void burnParty(bool acid);
    void showTreasureBubble();
    void ripple();
    void hideBubble();
    void showWarp(double gone);
    // Eases the figure to stand back this far from the cell's foot.
    void standBack(double goal, double aside = 0);
    // 1 to stand aside to the right, -1 to the left.
    double sideWithRoom() const;
    // Draws him after the row in front while his stood-back feet reach down over what stands there.
    void drawBeforeFront();
    // Places the figure in the clip: raised by the raft or a warp, lowered by standing back.
    void liftFigure();

    Maps& maps_;
    Ref<Clip> raft_, bubble_;
    Ref<MapFigure> figure_;
    Task action_, standingBack_;
    Cell previous_{-2, -2};
    Dir pose_ = Dir::NONE;  // the way he is seen standing; NONE during an action
    bool doneDue_ = false;
    bool stepping_ = false;
    bool beforeFront_ = false;
    double standBack_ = 0, standBackGoal_ = 0, aside_ = 0, asideGoal_ = 0, warpRise_ = 0;
    double overHead_ = 0;  // how far his hat rises above a bare head, while he stands back
    bool skinDirty_ = false;
    bool leaving_ = false;
    int healCount_ = 0;
};

}  // namespace vm
