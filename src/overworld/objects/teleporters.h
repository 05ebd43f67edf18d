#pragma once

#include "overworld/objects/map_object.h"
#include "overworld/world_matrix.h"

namespace vm {

// A pad that sends the hero to the destination of its number, or that destination.
class Teleporter : public MapObject {
public:
    using MapObject::MapObject;

    // Null for a destination, and for a pad without one.
    const MapObject* destination() const;

    std::string_view lacks() const override {
        return plan.kind == "teleporter" && !destination() ? "a destination" : "";
    }
    bool isFlat() const override { return true; }
    void standOnIt() override;

protected:
    bool settle() override;
};

// A statue that carries the hero between the warp hub and one place in the world, once that warp is unlocked.
class WarpCat : public MapObject {
public:
    using MapObject::MapObject;

    // Nothing while the other end is pending.
    std::optional<World::Spot> target() const;

    void use() override;

protected:
    bool settle() override;
};

}  // namespace vm
