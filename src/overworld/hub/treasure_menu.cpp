/*
 * Builds the box that grants things to the party or shows what a quest wants. Each thing is turned
 * into an icon, a name and a badge by a function handed to the row builder, and for granted things
 * that same function changes the party's belongings. Building a granting box is therefore the act
 * of giving, and must happen once for each reward. Things handed over are merely shown; nothing
 * here takes them away.
 */
#include "overworld/hub/treasure_menu.h"

#include <fmt/format.h>

#include "capture/summon.h"
#include "capture/summons.h"
#include "items/cards.h"
#include "items/equip.h"
#include "items/item.h"
#include "overworld/hub/map_menu.h"
#include "overworld/maps.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "text/set_strings.h"
#include "widgets/button.h"
#include "widgets/gui.h"

namespace vm {

namespace {

constexpr std::size_t kMostThings = 3;
constexpr double kWidth = 420, kColumn = 128, kIconScale = 1.4, kRowHeight = 112;

struct Shown {
    Record record;
    std::string name;
    IconOptions options;
};

// The result is a view into the list, which must outlive it. Things past the third are neither
// shown nor, in a grant, given.
std::span<const Thing> firstThree(const Things& things) {
    return std::span(things).first(std::min(things.size(), kMostThings));
}

// Gives a thing to the party. Nothing: it is of a kind that cannot be given, or the last of its type has gone.
std::optional<Shown> give(const Thing& thing) {
    const auto word = [](std::string_view key) { return SetStrings::getString("names", key); };
    if (thing.card) {
        // A card goes up by one whatever the count of the thing says. The perks are worked out
        // after that, so that they include the new card.
        ++thing.card->quantity;
        Cards::calculatePerks();
        return Shown{thing.card, thing.card->name, {.mode = Icon::CARD, .badge = word("card")}};
    }
    if (thing.item) {
        thing.item->quantity += thing.count;
        return Shown{thing.item, thing.item->name, {.mode = Icon::ITEM, .badge = std::to_string(thing.count)}};
    }
    if (thing.skill) {
        Battle::action.caster = nullptr;
        thing.skill->owned = true;
        return Shown{thing.skill, thing.skill->name, {.mode = Icon::SKILL, .badge = word("skill")}};
    }
    // With alternative locations the named piece only tells the type, and a random piece of that
    // type is given in its place.
    Equip* piece = thing.equip && Options::altEquipLocations ? Equip::getRandomEquip(thing.equip->type) : thing.equip;
    if (!piece) return std::nullopt;
    piece->owned = true;
    return Shown{piece,
                 piece->name,
                 {.mode = Icon::EQUIP, .badge = word(keyOf(piece->type)), .tooltip = TooltipKind::EQUIP_TOP_ROW}};
}

// A quest only ever wants items and summons.
std::optional<Shown> wanted(const Thing& thing, std::string badge, bool enabled) {
    if (thing.item)
        return Shown{thing.item, thing.item->name, {.mode = Icon::ITEM, .enabled = enabled, .badge = badge}};
    Spell* summon = Summons::find(thing.summon);
    // A thing that is neither an item nor a known summon is left out of the row.
    if (!summon) return std::nullopt;
    return Shown{summon, summon->name, {.mode = Icon::SUMMON, .enabled = enabled, .badge = badge}};
}

// Calls show once for each thing before drawing, because the place of the first icon depends on
// how many things remain.
template <class Show>
void addRow(Clip& box, double top, const Things& things, Show show) {
    std::vector<Shown> row;
    for (const Thing& thing : firstThree(things)) {
        if (std::optional<Shown> shown = show(thing)) row.push_back(std::move(*shown));
    }
    // Centres the row: three things stand at 82, 210 and 338 in the width of 420, two at 146 and
    // 274, one at 210.
    double centre = (kWidth - kColumn * (static_cast<double>(row.size()) - 1)) / 2;
    for (const Shown& shown : row) {
        GUI::createIcon(box, shown.record, {}, shown.options)
            .setPosition(centre - Icon::kSize * kIconScale / 2, top)
            .setScale(kIconScale);
        TextStyle style = lettering(14, Align::Center);
        style.verticalAlign = VerticalAlign::Top;
        addText(box, {centre - kColumn / 2 + 3, top + 74, kColumn - 6, 38}, shown.name, style);
        centre += kColumn;
    }
}

}  // namespace

// The closing sound is held as a view until the button is pressed, so its text must outlive the
// box; the callers here pass literals. The middle of the box lies 10 above the point half a map
// height up from the parent's origin.
TreasureMenu::TreasureMenu(MapMenu& hub, std::string title, double height, std::string_view closingSound)
    : Panel({(kMapWidth - kWidth) / 2, -(kMapHeight + height) / 2 - 10, kWidth, height}) {
    name = "treasurebox";
    addLabel(*this, {20, 14, kWidth - 40, 32}, std::move(title), heading());
    Button& close =
        addButton(*this, "close", {kWidth / 2 - 65, height - 54, 130, 40}, "treasure1", [&hub, closingSound] {
            Maps::playSound(closingSound);
            hub.closeTreasure();
        });
    close.actsOnPress = close.selected = true;
    if (Options::fades) popIn();
}

Ref<TreasureMenu> TreasureMenu::grant(MapMenu& hub, const Things& things, const Things& handedOver) {
    // With nothing handed over the box is 222 high: the row runs from 54 to 166 and the button
    // starts at 168.
    if (handedOver.empty()) {
        const Ref<TreasureMenu> box = make<TreasureMenu>(hub, "treasure2", 110 + kRowHeight, "unequip");
        addRow(*box, 54, things, give);
        return box;
    }
    // Two rows need a height of 380: the granted row starts at 212 and ends at 324, just above the
    // button at 326.
    const Ref<TreasureMenu> box = make<TreasureMenu>(hub, "treasure3", 156 + 2 * kRowHeight, "unequip");
    addLabel(*box, {20, 48, kWidth - 40, 22}, "treasure4", lettering(16, Align::Center, Palette::kMuted));
    addRow(*box, 74, handedOver, [](const Thing& thing) { return wanted(thing, std::to_string(thing.count), true); });
    addLabel(*box, {20, 74 + kRowHeight, kWidth - 40, 22}, "treasure5", lettering(16, Align::Center, Palette::kMuted));
    addRow(*box, 100 + kRowHeight, things, give);
    return box;
}

Ref<TreasureMenu> TreasureMenu::ask(MapMenu& hub, const Things& wants) {
    const Ref<TreasureMenu> box = make<TreasureMenu>(hub, "treasure6", 110 + kRowHeight, "");
    addRow(*box, 54, wants, [](const Thing& want) {
        // Holding 2 of 5 shows "2/5" on a disabled icon; the icon is enabled once the party holds
        // enough.
        return wanted(want, fmt::format("{}/{}", want.held(), want.count), want.held() >= want.count);
    });
    return box;
}

}  // namespace vm
