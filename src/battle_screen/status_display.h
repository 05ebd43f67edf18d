#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_view.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace vm {

class Target;

// One icon of a status row, named after its status or buff. It explains itself in a tooltip.
class StatusIcon : public Clip {
public:
    // `list` and `row` find its texts in the names table.
    StatusIcon(std::string pictureName, std::string_view list, int row);

    int val = 0;  // stacks, or how far a buff stands from 100; 0 shows no figure

    // Where it draws, in the row's coordinates.
    Rect box() const;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::string pictureName_;
    mutable PicturePtr drawing_;
    mutable Ref<Clip> figure_;
    mutable int figureValue_ = 0;
    mutable std::optional<Rect> ownBox_;  // of the picture and the figure for `ownBoxValue_`
    mutable int ownBoxValue_ = 0;
};

// The icons over a fighter: statuses on one line, buffs on the line above. The icons come down as far as they must to
// stay in sight, under the plates along the top and clear of the rows of the fighters who stand further back, and a
// foe's step aside or down over its own crown to keep off the faces of the foes about it.
class StatusDisplay : public StatusRow {
public:
    StatusDisplay();
    ~StatusDisplay() override;

    // Brings the row up to date, unless it is hidden, and makes room for it among the rows in front.
    void update(const Target& fighter) override;
    void removeAll() override;

    // The icon of a key such as "poison", "attack" or (lowered) "attack2"; empty if it is not shown.
    Ref<StatusIcon> icon(std::string_view key) const { return child(key).as<StatusIcon>(); }

    // Where its icons lie on the stage; none while the row is out of sight, unless asked for all the same.
    std::vector<Rect> iconBoxes(bool shownOrNot = false) const;
    // The same, added to the end of `boxes`.
    void addIconBoxes(std::vector<Rect>& boxes, bool shownOrNot = false) const;

    // The same for a row that stands on the battle stage, given the stage's own `stageMatrix()`: the rows are gathered
    // many times a turn, and share it.
    void addIconBoxesOnStage(std::vector<Rect>& boxes, const Matrix& stageToRoot) const;

private:
    void addIconBoxesThrough(std::vector<Rect>& boxes, const Matrix& toStage) const;
    void display(std::string_view key, const std::string& pictureName, std::string_view list, int row, int value,
                 Point at);
    // Comes down as far as it must, clear of the plates along the top and of `rowsBehind`, the icons of the rows
    // that stand further back.
    void settle(const std::vector<Rect>& rowsBehind);

    std::vector<Ref<Clip>> shown_;  // by the update under way, in order
    double ceiling_ = 0;            // the highest that an icon may reach on the stage
    double drop_ = 0;               // how far the icons stand below their lines
    double aside_ = 0;              // and how far to the side of their places in them, out of a crowd's faces
};

// Where every status row on the battle stage shows an icon.
std::vector<Rect> statusIconBoxes();

}  // namespace vm
