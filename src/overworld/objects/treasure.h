#pragma once

#include "items/thing.h"
#include "overworld/objects/map_object.h"

namespace vm {

// A chest or a secret spot. It can be opened once per game.
class Chest : public MapObject {
public:
    Chest(Maps& screen, const Placement& placed);

    Things contents;
    bool secret;

    bool opened() const;

    // Keeps it in the sky until `drop`, unless it has fallen on an earlier visit.
    void hide() { waiting_ = !recorded(); }
    void drop();
    bool waiting() const { return waiting_; }
    // On its way down: the cell is not its own yet, but will be in a moment.
    bool falling() const { return falling_; }

    // Keeps it off the screen; the treasure finder still knows of it.
    void conceal();

    std::string_view lacks() const override { return contents.empty() ? "contents" : ""; }
    void use() override;
    double risen() const override { return lidRise_; }

protected:
    bool settle() override;

private:
    int recorded() const;
    void count();
    void grantMissingCards() const;
    void showOpen();

    Ref<Clip> body_;
    bool waiting_ = false, falling_ = false, counted_ = false;
    double lidRise_ = 0;
};

// Holds one item. Whether it does is kept under a switch id, so that puzzles can ask.
class Pedestal : public MapObject {
public:
    using MapObject::MapObject;

    int id = -1;
    Item* item = nullptr;
    bool reusable = false;  // false: the item can be taken but not put back

    bool full() const;

    std::string_view lacks() const override { return item ? "" : "an item"; }
    bool worthSeeing() const override { return full() || reusable; }
    void use() override;

protected:
    bool settle() override;

private:
    void writeCell() const { occupy(full() || reusable ? Tile::PEDESTAL : Tile::WALL); }

    Ref<Clip> icon_;
};

}  // namespace vm
