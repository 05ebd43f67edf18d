#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/global.h"
#include "widgets/panel.h"
#include "widgets/record.h"

namespace vm {

// Decides an icon's badge, its tooltip and some of its input rules. Also spelled `Icon::SKILL`.
enum class IconMode {
    NONE,
    EQUIP,
    ITEM,
    DROP,
    TACTIC,
    SKILL,
    SUMMON,
    TREASURE,
    BUBBLE,
    CURSOR,
    FOE,
    MEDAL,
    QUEST,
    CARD
};

struct IconOptions {
    IconMode mode = IconMode::SKILL;
    bool enabled = true;
    double x = 0, y = 0;
    int number = 0;                    // the badge, unless it is 0 or 1
    std::optional<std::string> badge;  // in place of any other; empty for none
    int param = -1;                    // see Icon::param
    int tooltip = 0;                   // a TooltipKind; 0 lets the mode choose
    bool showTooltipOnHold = false;    // a long press explains even while a hold would otherwise select
};

// The square button that stands for a record. With a mouse, hovering explains it and a press selects it; by touch a
// tap selects and a hold explains, or the other way round with hold-to-select. Its origin is its top left corner, and
// its name is the record's key.
class Icon : public Clip {
public:
    using enum IconMode;
    enum class Look { NORMAL = 2, HOVER, PRESSED, DISABLED, DISABLED_PRESSED, COOLDOWN };

    static constexpr double kSize = 50;
    static constexpr double kLongPressMilliseconds = 333;

    // Values of `param` with rules of their own.
    static constexpr int kSkillPage = 1;  // a skill that can be selected while disabled
    static constexpr int kCandidate = 9;  // a piece in one of the map menu's lists
    static constexpr int kInShop = 22;

    // Values for setMarker; 2 to 6 are the faces of heroes 1 to 5.
    static constexpr int kNoMarker = 8, kCaught = 9, kUncatchable = 10, kAced = 13;

    // Without `onClick` the icon only explains itself, by hover or by tap.
    Icon(Record record, std::function<void()> onClick, const IconOptions& options);

    Record data;
    IconMode mode;
    std::function<void()> onClick;
    bool disabled = false;
    int param;  // an equipment icon's slot, or one of the values above; also its group for GUI::removeIcons
    int tooltip;
    bool showTooltipOnHold;
    bool selected = false;  // framed in gold

    // The equipment slot last chosen outside battle.
    static inline int chosenSlot = 0;

    // Told true when the icon is pointed at or held, and false when that ends: for previews.
    std::function<void(bool)> onPoint;

    Look look() const { return look_; }
    const std::string& badge() const { return badge_; }
    void setBadge(std::string text);
    int marker() const { return marker_; }
    void setMarker(int marker);

    // Shows the figure of a quest's giver, once the player knows who it is.
    void skinNPC();

    void showTooltip();
    void hideTooltip();
    void selectIcon();
    void unhighlight();

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void onRollOverHandler();
    void onRollOutHandler();
    void onPressHandler();
    void onReleaseHandler();
    void longPress();

    int cooldown() const;
    bool isEmptySlot() const;
    bool lightsUp() const { return !disabled && !isEmptySlot(); }
    int tooltipKind() const;
    void setLook(Look look);

    Ref<Clip> art_, badgeClip_, markerClip_;
    std::string badge_;
    Look look_ = Look::NORMAL;
    int marker_ = kNoMarker;
    bool pressed_ = false, longClick_ = false;
    Task longPressTimer_;
    SurfaceCache surface_, frame_;
};

inline const Global::ResetAtLaunch kForgetTheChosenSlot{[] { Icon::chosenSlot = 0; }};

}  // namespace vm
