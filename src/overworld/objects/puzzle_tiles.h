#pragma once

#include "overworld/objects/map_object.h"

namespace vm {

// A lever whose position is kept under an id for the whole world.
class Switch : public MapObject {
public:
    using MapObject::MapObject;

    int id = -1;

    std::string_view lacks() const override { return id < 0 ? "an id" : ""; }
    void use() override;

protected:
    bool settle() override;

private:
    void rest(bool on);

    Ref<Clip> lever_;
    Task throwing_;
};

// Lit with the candle, once; each lit torch adds to the screen's light.
class Torch : public MapObject {
public:
    using MapObject::MapObject;

    bool lit() const { return static_cast<bool>(flame_); }
    void douse();

    void use() override;

protected:
    bool settle() override;

private:
    void kindle();

    Ref<Clip> flame_;
};

// What a script opens and shuts: spikes, a gate, or the super teleporter, which is "open" while it is switched on.
class Barrier : public MapObject {
public:
    using MapObject::MapObject;

    bool isSuperTeleporter() const { return plan.look == "super"; }

    // Returns whether that is a change. While the screen is being set up it takes no time.
    bool setOpen(bool open);
    // Open, or on its way open.
    bool isOpen() const { return open_; }

    bool isFlat() const override { return isSuperTeleporter(); }
    void standOnIt() override;

protected:
    bool settle() override;

private:
    void showOpening(double share);
    void rest();

    Ref<Clip> moving_;
    Task motion_;
    bool open_ = false;
};

// One tile of a floor on which the hero must step on every tile exactly once.
class GlowTile : public MapObject {
public:
    using MapObject::MapObject;

    bool isFlat() const override { return true; }
    void standOnIt() override;

protected:
    bool settle() override;

private:
    void fail();
    void clearWarning();

    Ref<Clip> warning_;  // the red of a wrong step, over the plain tile
    Task fading_;
    bool lit_ = false;
};

}  // namespace vm
