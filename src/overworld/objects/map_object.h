#pragma once

#include "overworld/layout/layout.h"
#include "overworld/objects/map_sprite.h"

namespace vm {

struct Item;
class MapPlayer;
class Maps;

// Something named on a map screen that the hero can use or step on. The screen makes it, its script fills it in, and
// then it takes its cell.
class MapObject : public MapSprite {
public:
    MapObject(Maps& screen, const Placement& placed);

    const Placement& plan;
    Cell cell;

    // Set by a script: it is unseen, takes no cell and does nothing.
    bool withheld = false;

    // Whether it has taken its cell and listens to the hero.
    bool active() const { return active_; }

    // Takes its cell, unless it is withheld or has done so.
    void enter();

    // Goes out of sight and stops listening, until it enters again; its cell is left for the script to write.
    void leave();

    // What its script should have given it and has not, for the checker.
    virtual std::string_view lacks() const { return {}; }

    // Flat things are drawn under everything that stands; figures take their cells after everything else.
    virtual bool isFlat() const { return false; }
    virtual bool isFigure() const { return false; }

    // Whether the hero, standing in front of it, lets it show through the part of him that covers it: a face he talks
    // to, a chest open or shut, a lever, a stand. What is spent for good need not.
    virtual bool worthSeeing() const { return true; }
    // How far it stands above its usual top for now, in its own units, as a chest with its lid up: he stands back by
    // as much more, so that what lies under the lid still shows above his head.
    virtual double risen() const { return 0; }

    virtual bool covers(Cell other) const { return other == cell; }

    // The hero has been sent to it and faces it, from beside it or (signs and paintings) from below.
    virtual void use() {}
    virtual void read() {}

    // The hero has come to rest on its cell; the hero has merely reached it.
    virtual void standOnIt() {}
    virtual void stepOnIt() {}

protected:
    // Writes its walk codes and shows its state. False: it is absent after all.
    virtual bool settle() = 0;

    MapPlayer& hero() const;
    int mapNo() const;
    void occupy(Tile::Code code) const;

    // Marks the cell above as part of it, for clicks.
    void markHead(Tile::Code standable, Tile::Code solid) const;

    // Shows a map drawing in the theme's colours; "none" shows nothing.
    void show(std::string_view id, std::string_view tag = {});
    PicturePtr drawing(std::string_view id, std::string_view tag = {}) const;
    std::string_view lookOr(std::string_view usual) const { return plan.look.empty() ? usual : plan.look; }

    // Keeps the screen busy for a while.
    void holdScreen(int ticks, std::function<void()> then = {});

    // Shows for a moment what the hero would need here.
    void hintAt(const Item& needed);

    // Squashes and springs back.
    void wobble(double amount = 0.18);

    Maps& maps_;

private:
    Weak<Clip> hint_;
    bool active_ = false;
};

Ref<MapObject> makeMapObject(Maps& screen, const Placement& placed);

// The icon of an item, about the origin.
Clip& addItemIcon(Clip& parent, const Item& item, Point centre, double size);

}  // namespace vm
