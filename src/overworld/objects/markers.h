#pragma once

#include "overworld/hub/story_scenes.h"
#include "overworld/map_data.h"
#include "overworld/objects/map_object.h"
#include "runtime/static_text.h"

// Objects that are no more than a cell and what their script says about it.
namespace vm {

class Sign : public MapObject {
public:
    using MapObject::MapObject;

    StaticText key;
    bool fromAnySide = false;

    std::string_view lacks() const override { return key.empty() ? "a text" : ""; }
    void use() override;
    void read() override;

protected:
    bool settle() override;

private:
    void showText() const;
};

class ShopCounter : public MapObject {
public:
    using MapObject::MapObject;

    Shop shop;

    std::string_view lacks() const override { return shop.kind.empty() ? "a stock" : ""; }
    void use() override;

protected:
    bool settle() override;
};

class Painting : public MapObject {
public:
    using MapObject::MapObject;

    int number = 0;

    std::string_view lacks() const override { return number == 0 ? "a picture" : ""; }
    void read() override;

protected:
    bool settle() override;

private:
    Clip* thumbnail_ = nullptr;
};

// Plays a cut-scene when it is stepped on, if its script has given it one.
class SceneTrigger : public MapObject {
public:
    using MapObject::MapObject;

    // False if the script never names it; a scene that is held back still counts as named.
    bool named = false;
    std::vector<std::pair<int, Cutscene>> scenes;  // with their ids

    std::string_view lacks() const override { return named ? "" : "a scene"; }
    void stepOnIt() override;

protected:
    bool settle() override;
};

// Leads where the door link of its number says. Without one it is plain floor.
class DoorTile : public MapObject {
public:
    using MapObject::MapObject;

    bool isFlat() const override { return true; }
    void standOnIt() override;

protected:
    bool settle() override;
};

}  // namespace vm
