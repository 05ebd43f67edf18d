// The forge: a shelf of pieces for each category, and what the next level of one would bring and cost.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "items/equips.h"
#include "items/item.h"
#include "menus/framed_page.h"
#include "menus/icon_grid.h"
#include "menus/wardrobe.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "widgets/emoticon.h"
#include "widgets/gear_sets.h"
#include "widgets/key_icons.h"
#include "widgets/record_art.h"
#include "widgets/tooltip_layout.h"

namespace vm {
namespace {

constexpr int kColumns = 7, kRows = 3;

// One button of the forge and the shelf behind it. Since a shelf has 21 places, the flairs are
// split over several categories that differ in their shelf number.
struct Category {
    const char* key;
    EquipType type;
    std::size_t shelf = 0;  // the flairs take three

    Equips::List pieces() const {
        constexpr std::size_t kPerShelf = kColumns * kRows;
        const Equips::List all = type == Equip::FLAIR ? Equips::FLAIRS_DISPLAY : Equips::ofType(type);
        // The shelf must start within the list, because the sizes are unsigned and the subtraction
        // would wrap. With 50 flairs, shelf 2 starts at 42 and takes min(21, 8) = 8 pieces.
        return all.subspan(shelf * kPerShelf, std::min(kPerShelf, all.size() - shelf * kPerShelf));
    }
};

// The first five are the weapons of heroes 1 to 5.
constexpr Category kCategories[] = {
    {"forge1", Equip::SWORD},      {"forge2", Equip::STAFF},      {"forge3", Equip::GUN},
    {"forge4", Equip::BOW},        {"forge5", Equip::TOYS},       {"forge6", Equip::HAT_MALE},
    {"forge7", Equip::ARMOR_MALE}, {"forge8", Equip::HAT_FEMALE}, {"forge9", Equip::ARMOR_FEMALE},
    {"forge10", Equip::FLAIR},     {"forge11", Equip::FLAIR, 1},  {"forge22", Equip::FLAIR, 2},
};

constexpr Rect kBench{16, 240, 384, 152}, kCard{408, 16, 386, 376}, kGains{802, 16, 158, 376};

// All of the page comes from show(), which is run again on each choice and after an upgrade, so
// nothing has to be updated in place. The piece passed along is the only state: null means that
// none is chosen yet.
class ForgeMenu : public FramedPage {
public:
    ForgeMenu(const Category& category, Equip* piece) : category_(category) { show(piece); }

private:
    void show(Equip* piece) {
        clear();
        addTitle("forge12", kBench.width - 12);
        addShelf(piece);
        if (!piece) {
            addLabel(addWell(*this, kBench), {20, 10, kBench.width - 40, kBench.height - 20}, "forgeHint",
                     lettering(16, Align::Center, Palette::kMuted));
            // Without a piece, the card and the gains give way to one well that covers both.
            Panel& empty = addWell(*this, kCard.united(kGains));
            addSprite(empty, "menus/marks#anvil", {empty.width() / 2, empty.height() / 2}, 220).alpha = 0.35;
            return;
        }
        addCard(*piece);
        addGains(*piece);
        addBench(*piece);
    }

    // The figures stand at the foot of the card, and the picture takes what room they leave.
    void addCard(const Equip& piece) {
        Panel& card = addWell(*this, kCard);
        card.name = "forgeMenu2";
        // The figures are laid out first because their height is known only afterwards, and the
        // picture depends on it.
        TooltipLayout figures(card.add());
        layOutEquip(figures, piece);
        // Sets the top of the figures and the room above them in one go. Figures 230 high leave
        // 376 - 230 = 146, and the picture is then scaled by min(146 / 58, 2.6), about 2.52.
        // Figures taller than the card start at 0 and leave no room.
        const double room = figures.panel().y = std::max(0.0, kCard.height - figures.size().y);
        card.add<LazyArt>([&piece] { return gearIcon(piece); })
            .setPosition(kCard.width / 2, room / 2 + 6)
            .setScale(std::min(room / 58, 2.6));
    }

    void addShelf(const Equip* chosen) {
        IconGrid& grid = add<IconGrid>(Point{16, 52}, kColumns, kRows, 1, 3).widen({kBench.width, 180});
        grid.keepsTooltipsOut = true;
        for (Equip* piece : category_.pieces()) {
            if (!piece->owned) {
                grid.skip();
                continue;
            }
            // A click rebuilds the page around the piece. Pieces without the materials for their
            // next level are disabled, and the chosen one has no tooltip, as the card already
            // shows its figures.
            Icon& icon = grid.put(piece, [this, piece] { show(piece); },
                                  {.mode = Icon::EQUIP,
                                   .enabled = piece->hasMaterials(),
                                   .tooltip = piece == chosen ? TooltipKind::NONE : TooltipKind::EQUIP_TOP_ROW});
            icon.selected = piece == chosen;
            // Dims the pieces that have no further level, to tell them from those that merely lack
            // materials.
            if (!piece->upgradable()) icon.alpha = 0.5;
            markWearer(icon);
        }
    }

    void addGains(const Equip& piece) {
        constexpr double kRow = 27, kInner = kGains.width - 20;
        Panel& well = addWell(*this, kGains);
        well.name = "gains";
        // Returns before the comparison below, which needs a next level to compare with.
        if (!piece.upgradable()) {
            addSprite(well, "icons/ui#aced", {kGains.width / 2, 150}, 84);
            addLabel(well, {10, 200, kInner, 70}, "forge21", heading(17));
            return;
        }
        addLabel(well, {10, 8, kInner, 28}, "forge14", heading(17)).wordWrap = false;
        int place = 0;
        // Writes one gain in the next free place of two columns. The counter is shared with the
        // code below, which uses it to find where the list ends.
        const auto addGain = [&](std::string_view key, const std::string& icon, int gain, const char* unit) {
            // Values that stay the same or fall take no place, so the list has no holes.
            if (gain <= 0) return;
            // The row must be read before place goes up in the next line. Place 3 gives row 1 and
            // the right column, so 6 + 74 = 80 across and 42 + 27 = 69 down.
            const int row = place / 2;
            const Point at{6.0 + place++ % 2 * 74, 42 + row * kRow};
            addSprite(well, icon, at + Point{13, kRow / 2}, 24);
            addValue(well, std::string(key), {at.x + 27, at.y, 47, kRow}, fmt::format("+{}{}", gain, unit),
                     lettering(15, Align::Left, Palette::kGood));
        };
        for (const Stats stat : Stats::STATS) {
            addGain(stat.key(), iconOf(stat), piece.getStat(stat, true) - piece.getStat(stat), "");
        }
        for (const Equip::ResistanceValue& now : piece.getResistance()) {
            // An entry is for either an element or a group of statuses; Element::NONE marks the
            // latter and decides which lookup gives the next value.
            const bool element = now.element != Element::NONE;
            const int next = element ? piece.elementalResistance(now.element, 1) : piece.statusResistance(now.group, 1);
            addGain(now.key(), element ? iconOf(now.element) : iconOf(now.group), next - now.value, "%");
        }
        // The sentence is written to follow the description, after a space.
        std::string special = SetStrings::getSpecialDesc(piece, piece.level);
        // If there is nothing but spaces, the search returns npos and erase() empties the string,
        // which the next line then catches.
        special.erase(0, special.find_first_not_of(' '));
        if (special.empty()) return;
        // Rounds up, so that a half-filled row counts: five gains take 3 rows, and the rule is
        // drawn at 52 + 81 = 133.
        const int rows = (place + 1) / 2;
        const double top = 52 + rows * kRow;
        addRule(well, {10, top, kInner, 1});
        addCaption(well, {10, top + 4, kInner, 24}, "forge15");
        addText(well, {10, top + 30, kInner, kGains.height - top - 38}, special,
                prose(14.5, Align::Left, Palette::kGood));
    }

    void addBench(Equip& piece) {
        constexpr double kPitch = 62;
        Panel& bench = addWell(*this, kBench);
        bench.name = "materials";
        if (!piece.upgradable()) {
            addLabel(bench, {20, 10, kBench.width - 40, kBench.height - 20}, "forgeDone",
                     lettering(16, Align::Center, Palette::kMuted));
            return;
        }
        addCaption(bench, {12, 4, kBench.width - 24, 24}, "forge13", Align::Center);
        const std::span<const Material> step = piece.nextMaterials();
        // Centres the row of icons: three materials start at (384 - 186 + 4) / 2 = 101.
        for (double left = (kBench.width - step.size() * kPitch + 4) / 2; const Material& material : step) {
            // A material is either an item, with a quantity, or a summon, for which atHand() gives
            // the number shown.
            const int held = material.item ? material.item->quantity : material.atHand();
            GUI::createIcon(bench,
                            material.item ? Record(material.item) : Record(static_cast<Spell*>(material.summon())), {},
                            {.mode = material.item ? Icon::ITEM : Icon::SUMMON,
                             .enabled = material.atHand(),
                             .x = left,
                             .y = 32,
                             .badge = fmt::format("{}/{}", held, material.count)})
                .setScale(1.16);
            left += kPitch;
        }
        // The button can be pressed even without the materials; it is just not highlighted, and
        // upgrade() answers with an alert.
        addButton(bench, "upgrade", {kBench.width / 2 - 100, 98, 200, 46}, "upgrade",
                  [this, &piece] { upgrade(piece); })
            .setIcon("menus/marks#anvil")
            .selected = piece.hasMaterials();
    }

    void upgrade(Equip& piece) {
        // All materials are checked before any is taken, since the loop below subtracts without
        // looking.
        if (!piece.hasMaterials()) return alert("noitems", kBench.center());
        // The cost is read for the current level, so the loop has to finish before the level goes
        // up.
        for (const Material& material : piece.nextMaterials()) {
            if (material.item) {
                material.item->quantity -= material.count;
            } else {
                Summons::loseSummon(*material.summon());
                Medals::unlock(Medals::unusualTorture);
            }
        }
        ++piece.level;
        // A worn piece's new level counts at once, in its wearer's health as in the rest.
        for (Player* hero : Players::PLAYERS) {
            if (std::ranges::count(hero->equips(), &piece) != 0) hero->capHPMP();
        }
        // Must follow the new level, and come before show(), so that the page is built from the
        // renewed texts.
        SetStrings::setEquipStrings(piece);
        if (piece.level == Equip::MAX_LEVEL) Medals::unlock(Medals::upgradeComplete);
        // Asked after the level has gone up, so the second sound is for a piece that has just
        // reached its last level.
        Maps::playSound(piece.upgradable() ? "upgrade1" : "upgrade2");
        MapMenu::tipCompleteFlag[Tip::FORGING] = true;
        Battle::calculateSP();
        show(&piece);
        // show() clears the page, so the alert is raised on the rebuilt one.
        alert("equipup", {kCard.center().x, 100});
    }

    // Refers to an entry of kCategories, which lasts as long as the program.
    const Category& category_;
};

void showForgeSelect(MapMenu& hub) {
    constexpr double kButtonWidth = 76;
    Selector& selector = hub.makeMenu<Selector>("forgeSelect", std::ssize(kCategories), kButtonWidth);
    for (int number = 1; const Category& category : kCategories) {
        // The reference captured here is to the static table and not to a loop copy, so it is
        // still valid when the button is pressed. The null piece opens the forge with nothing
        // chosen.
        Button& button = selector.addChoice(
            category.key, category.key, [&hub, &category] { hub.makeMenu<ForgeMenu>("forgeMenu", category, nullptr); });
        // The icon's place is taken by the first piece of the category.
        Clip& face = *button.setIcon({}).label().parent();
        // front() needs at least one piece on the shelf, so a category must not be added without
        // any.
        const Equip* sample = category.pieces().front();
        face.add<LazyArt>([sample] { return gearIcon(*sample); }).setPosition(kButtonWidth / 2, 19).setScale(0.66);
        // The number goes up for each category, whether or not a marker is added, which ties the
        // first five entries to heroes 1 to 5 by their order. Past those, a null owner means no
        // marker.
        if (const Ptr<Player> owner = Players::byNumber(number++); owner && owner->inParty()) {
            PartyFace& marker = face.add<PartyFace>(22);
            marker.setPosition(13, 13);
            marker.update(owner->playerNo);
        }
    }
}

// Ties the selector to the key "forge", by which quickForge() opens it.
const MenuBuilder kForge{"forge", showForgeSelect};

}  // namespace

void quickForge(MapMenu& hub, Equip& piece) {
    // openMenu() is tested last because it changes what is on screen; a piece that cannot be
    // forged leaves the current menu alone.
    if (!piece.upgradable() || !piece.hasMaterials() || !hub.openMenu("forge")) return;
    const Category& category = *std::ranges::find(kCategories, piece.type, &Category::type);
    // The selector exists only once openMenu() has succeeded. Its button is marked by hand, as no
    // click has chosen the category.
    hub.page<Selector>("forgeSelect")->mark(category.key);
    hub.makeMenu<ForgeMenu>("forgeMenu", category, &piece);
}

}  // namespace vm
