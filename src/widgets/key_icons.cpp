/*
 * Turns battle keys into the names of pictures, each a sheet under icons/ with the key after a
 * "#", and finds a few of the words shown beside them. The iconOf overloads and buffIconOf only
 * build strings and load nothing themselves. addStatIcon puts such a name on a clip together with
 * a tooltip.
 */
#include "widgets/key_icons.h"

#include <algorithm>

#include "text/set_strings.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// Picture names hold no spaces: the key "a b" on the sheet "stats" gives "icons/stats#a_b".
std::string iconName(std::string_view sheet, std::string_view key) {
    std::string name = "icons/" + std::string(sheet) + "#" + std::string(key);
    std::ranges::replace(name, ' ', '_');
    return name;
}

}  // namespace

std::string iconOf(Element element) {
    return iconName("elements", element.key());
}
std::string iconOf(Status status) {
    return iconName("status", status.key());
}
// Stats that are not buffs share one picture, "none".
std::string iconOf(Stats stat) {
    return iconName("stats", stat.isBuff() ? stat.key() : "none");
}
std::string iconOf(TargetKind target) {
    return iconName("targets", keyOf(target));
}

// A marker calls this again with the stat that it raises and passes the direction on, so TEMPER
// lowered gives the lowered ATTACK picture. Lowered pictures end in "2". The four kinds that
// return "all" or "all2" share one pair, and NONE, WEAPON, GUARDIAN and MP look the same either
// way.
std::string buffIconOf(Stats stat, bool raised) {
    switch (stat) {
        case Stats::TEMPER:
        case Stats::PHYSICAL_BOOST: return buffIconOf(Stats::ATTACK, raised);
        case Stats::BLESS2:
        case Stats::MAGIC_BOOST: return buffIconOf(Stats::MAGIC_ATTACK, raised);
        case Stats::LOCKON:
        case Stats::DEXTERITY_BOOST: return buffIconOf(Stats::ACCURACY, raised);
        case Stats::PROTECT: return buffIconOf(Stats::DEFENCE, raised);
        case Stats::BARRIER: return buffIconOf(Stats::MAGIC_DEFENCE, raised);
        case Stats::REFLEX: return buffIconOf(Stats::EVADE, raised);
        case Stats::HEALTH_BOOST: return buffIconOf(Stats::HP, raised);
        case Stats::KYUN:
        case Stats::ART:
        case Stats::JACK:
        case Stats::PUKE: return iconName("buffs", raised ? "all" : "all2");
        case Stats::NONE:
        case Stats::WEAPON:
        case Stats::GUARDIAN:
        case Stats::MP: return iconName("buffs", stat.key());
        default: return iconName("buffs", stat.key()) + (raised ? "" : "2");
    }
}

Clip& addStatIcon(Clip& parent, Stats stat, Point centre, double size) {
    Clip& icon = addSprite(parent, iconOf(stat), centre, size);
    icon.name = std::string(stat.key()) + "i";
    // A square of 50 by 50 around the centre, in the sprite's own units, so it scales with `size`.
    icon.hitArea = Rect{}.grown(25);
    GUI::attachTooltip(icon, TooltipKind::NAME, [stat] { return Note{Stats::getString(stat)}; });
    return icon;
}

std::string resistanceName(Status group) {
    using enum Status::Id;
    // The place in this list is the row in RESISTANCE_NAMES, from 0 for BURN to 11 for DEATH, so
    // the order must follow that table.
    constexpr std::array<Status, 12> kTextOrder{BURN,    STUN, FREEZE,      POISON, SYPHON, CURSE,
                                                STAGGER, WET,  LIGHT_HEAVY, WEAKEN, DISPEL, DEATH};
    const auto row = std::ranges::find(kTextOrder, group.id, &Status::id) - kTextOrder.begin();
    return SetStrings::getNamesFile().row("RESISTANCE_NAMES", static_cast<int>(row)).text;
}

}  // namespace vm
