#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/target_kind.h"
#include "runtime/enrolled.h"

namespace vm {

// A food, a material or a key item, together with the party's stock of it. Records live in `Items` for the whole run
// and are compared by address.
struct Item {
    enum class Type : std::uint8_t {
        NONE,
        HP,           // heals `power`, or `subPower` percent of maximum HP if that is more
        COOLDOWN,     // lowers cooldowns by `subPower`
        HP_COOLDOWN,  // both
        MISC,         // has an effect of its own
        // The foods that raise one hero's stats for good.
        PHYSICAL_BOOST,
        MAGIC_BOOST,
        DEXTERITY_BOOST,
        HEALTH_BOOST,
    };
    using enum Type;

    // Where the items menu shows it. A material that has a `target` is thrown in battle, and is offered with the
    // battle foods too.
    enum class Page : std::uint8_t { NO_PAGE, FOOD, STAT, CRAFT, KEY };
    using enum Page;

    std::string key;        // its name in `Items`, and the name of its icon
    std::string SID = key;  // the key of its texts
    Page page = NO_PAGE;
    int icon = 0;
    Type type = NONE;
    TargetKind target = TargetKind::NO_TARGET;  // whom it is used on in battle
    int heroNo = 0;                             // the one hero who may eat a stat food
    int power = 0;
    int subPower = 0;
    int stuffing = 0;  // stacks of "stuffed" for eating it in battle
    int cost = 0;

    int quantity = 0;
    int purchased = 0;  // units bought in rare-food shops; each doubles the price

    std::string name;
    std::string description;
    int temp = 0;  // the place of the icon through which it was last picked

    Enrolled<Item> enrolled{this};

    bool isStatFood() const { return heroNo != 0; }

    // Gives the type as the menus table knows it ("HP & cooldown"); empty for NONE.
    std::string_view typeKey() const;

    std::string toString() const;
};

}  // namespace vm
