#pragma once

#include "overworld/blocks.h"
#include "overworld/objects/map_object.h"

namespace vm {

// A block that the hero shoves over push space: one cell at a time or, if it is ice, until something stops it.
class Pushblock : public MapObject {
public:
    using MapObject::MapObject;

    int skin = 1;

    Block block() const { return {cell, shapeOfSkin(skin), plan.options.has("ice")}; }

    // A single block of a solved puzzle stays on its goal.
    bool fixed() const { return solvedCell() && block().shape.size() == 1; }

    // Lifts it and puts it down on another cell at once.
    void moveTo(Cell to);

    bool covers(Cell other) const override { return block().covers(other); }
    void use() override;

protected:
    bool settle() override;

private:
    std::optional<Cell> solvedCell() const;
    void slide(Dir dir);
    void restOn(Cell at);
};

}  // namespace vm
