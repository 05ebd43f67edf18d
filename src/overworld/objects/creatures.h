#pragma once

#include "overworld/objects/map_object.h"

namespace vm {

class MapFigure;
struct NPC;

// The foe that stands for the battle of its number: in plain sight, lying in ambush, or an unseen trigger.
class FoeMarker : public MapObject {
public:
    using MapObject::MapObject;

    bool isTrigger() const { return plan.options.has("hidden"); }

    // Comes out of hiding at once, if it lies in ambush.
    void jumpOut();
    // Lies in ambush, unseen and off its cell, until the hero comes near.
    bool lurks() const { return lurking_; }

    std::string_view lacks() const override;
    bool isFigure() const override { return true; }
    // A foe is there to be fought, not looked at, and the picture of a large one seen through the hero's face reads as
    // a fault (its eye peering through his helmet); it shows round him well enough.
    bool worthSeeing() const override { return false; }
    void use() override;
    void stepOnIt() override;

protected:
    bool settle() override;

private:
    void takeCell() const;
    void fight();

    Ref<Clip> icon_;
    bool lurking_ = false, fighting_ = false;
};

class NpcMarker : public MapObject {
public:
    using MapObject::MapObject;

    NPC* data = nullptr;

    std::string_view lacks() const override { return data ? "" : "a record"; }
    bool isFigure() const override { return true; }
    void use() override;

protected:
    bool settle() override;

private:
    Ref<MapFigure> figure_;
    Ref<Clip> bubble_;
};

// A goat, a penguin, a seagull, a seal or a snail. It takes fright, and once in fifty times it does not.
class Animal : public MapObject {
public:
    using MapObject::MapObject;

    bool isFigure() const override { return true; }
    void use() override;

protected:
    bool settle() override;

private:
    Ref<Clip> body_;
};

class HealingBunny : public MapObject {
public:
    using MapObject::MapObject;

    void use() override;

protected:
    bool settle() override;
};

// The figure for a battle's icon, about its feet: a foe class, or a label such as "mimic" or "lirz".
Ref<Clip> makeFoeIcon(std::string_view icon);

}  // namespace vm
