#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace vm {

class Target;

// One icon of a status row, named after its status or buff. It explains itself in a tooltip.
class StatusIcon : public Clip {
public:
    // `list` and `row` find its texts in the names table.
    StatusIcon(std::string pictureName, std::string_view list, int row);

    int val = 0;  // stacks, or how far a buff stands from 100; 0 shows no figure

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::string pictureName_;
    mutable PicturePtr drawing_;
    mutable Ref<Clip> figure_;
    mutable int figureValue_ = 0;
};

// The icons over a fighter: statuses on one line, buffs on the line above.
class StatusDisplay : public Clip {
public:
    // Brings the row up to date, unless it is hidden.
    void update(const Target& fighter);
    void removeAll();

    // The icon of a key such as "poison", "attack" or (lowered) "attack2"; empty if it is not shown.
    Ref<StatusIcon> icon(std::string_view key) const { return child(key).as<StatusIcon>(); }

private:
    void display(std::string_view key, const std::string& pictureName, std::string_view list, int row, int value,
                 Point at);

    std::vector<Ref<Clip>> shown_;  // by the update under way, in order
};

}  // namespace vm
