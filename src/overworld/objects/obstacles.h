#pragma once

#include "overworld/objects/map_object.h"

namespace vm {

// A rock, crystal, dirt pile, snow drift, tree or ladder spot: it blocks its cell until the right tool clears it.
class Obstacle : public MapObject {
public:
    struct Kind;

    Obstacle(Maps& screen, const Placement& placed);

    const Item& tool() const;
    bool cleared() const;

    bool isFlat() const override { return plan.kind == "ladder"; }
    void use() override;

protected:
    bool settle() override;

private:
    void showCleared();

    const Kind& kind_;
};

// Opens for good to one key of its kind, which it keeps.
class KeyBlock : public MapObject {
public:
    using MapObject::MapObject;

    Item* key = nullptr;

    bool opened() const;

    std::string_view lacks() const override { return key ? "" : "a key"; }
    void use() override;

protected:
    bool settle() override;
};

}  // namespace vm
