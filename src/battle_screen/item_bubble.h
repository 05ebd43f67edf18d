#pragma once

#include "runtime/clip.h"

namespace vm {

struct Item;

// A dropped item in a bubble: it pops out of a foe, bobs for a while, and drifts off to the party's side.
class ItemBubble : public Clip {
public:
    ItemBubble(Item* item, Point from);

private:
    void tweenOut();

    Task waiting_;
};

}  // namespace vm
