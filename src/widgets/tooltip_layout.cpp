/*
 * Fills a tooltip panel from top to bottom with text, icons and figures. The TooltipLayout methods
 * add children at the running height y; line, title, body and rule move y on, while caption, icon
 * and value leave it, so that several cells share a row until endRow is called. layOutSkill,
 * layOutSkillTerms and layOutEquip compose whole pages from them, with statusOf and buffOf turning
 * a skill and an optional hero into the strings of a cell. The width must be set before title or
 * body, which size their labels by it.
 */
#include "widgets/tooltip_layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/player.h"
#include "items/equip.h"
#include "shell/options.h"
#include "skills/spell.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"
#include "widgets/key_icons.h"

namespace vm {
namespace {

constexpr double kCaptionWidth = 62;
constexpr double kIconWidth = 27;
// Two columns make a page 2 * 166 - 4 = 328 wide. In each, the caption and the icon take 62 + 27 =
// 89, which leaves 77 for the figures.
constexpr double kColumn = 166;

// A status or a buff as a row shows it.
struct Effect {
    std::string icon, degree, chance;
};

std::string percent(int value) {
    return fmt::format("{}%", value);
}
std::string withSign(int value) {
    return fmt::format("{:+}", value);
}
int shareOf(int percentage, int value) {
    // Dividing by 100.0 keeps the fraction for floorToInt: 50 percent of 25 is 12.5 and gives 12.
    return floorToInt(percentage * value / 100.0);
}

bool countsStacks(Status status) {
    constexpr std::array kUncounted{Status::DEFEND, Status::HASTE, Status::DEATH, Status::RANDOM, Status::DISPEL};
    return std::ranges::count(kUncounted, status.id) == 0;
}

const Equip& statusSource(const Player& hero) {
    // The first flair with a status wins, in slot order, over the weapon. The weapon is returned
    // even if it has no status, so the caller has to test for NONE, and the hero must have a
    // weapon.
    for (const Ptr<Equip>& flair : {hero.flair1, hero.flair2, hero.flair3}) {
        if (flair && flair->statusEffect != Status::NONE) return *flair;
    }
    return *hero.weapon;
}

// The first form of a skill decides which figures are shown; `form` supplies them.
Effect statusOf(const Spell& skill, const HitStats& first, const HitStats& form, const Player* hero) {
    const Status status = skill.statusEffect;
    // The skill's figures are percentages of the source's: a form with degree 50 on a source of
    // degree 4 shows "+2". Without a hero the code falls through and shows the WEAPON icon with
    // the form's own figures.
    if (status == Status::WEAPON && hero) {
        const Equip& source = statusSource(*hero);
        if (source.statusEffect == Status::NONE) return {iconOf(source.statusEffect)};
        return {iconOf(source.statusEffect), withSign(shareOf(form.statusDegree, source.getStatusDegree())),
                percent(shareOf(form.statusChance, source.getStatusChance()))};
    }
    if (status == Status::NONE) return {iconOf(status)};
    // An empty string leaves a figure blank. As first decides, a second form with no chance shows
    // "0%" beside a first with 30, but nothing if the first has none.
    return {iconOf(status), countsStacks(status) ? withSign(form.statusDegree) : "",
            first.statusChance != 0 ? percent(form.statusChance) : ""};
}

Effect buffOf(const Spell& skill, const HitStats& first, const HitStats& form, const Player* hero) {
    if (skill.buffEffect == Stats::WEAPON && hero) {
        const Equip& weapon = *hero->weapon;
        if (weapon.buffEffect == Stats::NONE) return {buffIconOf(Stats::NONE)};
        // Only the weapon counts here, not the flairs. A share of -50 on a weapon's 20 gives -10,
        // and the sign also picks the icon.
        const int degree = shareOf(form.buffDegree, weapon.getBuffDegree());
        return {buffIconOf(weapon.buffEffect, degree >= 0), withSign(degree),
                percent(shareOf(form.buffChance, weapon.getBuffChance()))};
    }
    if (skill.buffEffect == Stats::NONE) return {buffIconOf(Stats::NONE)};
    return {buffIconOf(skill.buffEffect, first.buffDegree >= 0), withSign(form.buffDegree),
            first.buffChance != 0 ? percent(form.buffChance) : ""};
}

// `row` is "status" or "buff", and its initial starts the names of the figures: "sdegree", "bchance2".
void addEffect(TooltipLayout& layout, double x, const std::string& row, const Effect& effect, const char* suffix = "") {
    const double left = x + kCaptionWidth + kIconWidth;
    // The chance follows the degree at a distance that grows with its length: "+12" takes 12 + 8 *
    // 3 = 36. Without a degree it moves up to the icon.
    const double degreeWidth = effect.degree.empty() ? 0 : 12 + 8.0 * effect.degree.size();
    layout.icon(row + suffix, x + kCaptionWidth, effect.icon);
    // std::string is needed here: a char plus a string literal would be pointer arithmetic.
    layout.value(row[0] + std::string("degree") + suffix, left, 44, effect.degree);
    layout.value(row[0] + std::string("chance") + suffix, left + degreeWidth, 46, effect.chance, Palette::kMuted);
}

void addElement(TooltipLayout& layout, double x, Element element, int degree, bool showDegree = true) {
    layout.caption(x, "element");
    layout.icon("element", x + kCaptionWidth, iconOf(element));
    layout.value("degree", x + kCaptionWidth + kIconWidth, 60,
                 showDegree && element != Element::NONE ? percent(degree) : "");
}

void addPower(TooltipLayout& layout, double x, const char* name, const HitStats& form) {
    layout.value(name, x + kCaptionWidth + 2, 90, form.damage == 0 ? "---" : fmt::format("{}", form.damage),
                 Palette::kGold);
}

void addEquipStats(TooltipLayout& layout, const Equip& piece) {
    using enum Stats::Id;
    constexpr std::array<Stats, 7> kOrder{HP, ATTACK, MAGIC_ATTACK, DEFENCE, MAGIC_DEFENCE, ACCURACY, EVADE};
    const double pitch = layout.width / kOrder.size();
    for (double x = 0; const Stats stat : kOrder) {
        const int gain = piece.getStat(stat);
        const std::string key(stat.key());
        // icon adds 12 to its x, so the subtraction puts the sprite in the middle of the column;
        // with a width of 328 each column is about 46.9 wide.
        Clip& icon = layout.icon(key + "i", x + pitch / 2 - 12, iconOf(stat));
        icon.alpha = gain > 0 ? 1 : 0.3;
        if (gain < 0) {
            icon.visible = false;
            GUI::redTint(icon);
        }
        Label& figure =
            layout.value(key, x, pitch, gain == 0 ? "" : withSign(gain), gain < 0 ? Palette::kBad : Palette::kGood);
        figure.y += 21;
        figure.style.align = Align::Center;
        x += pitch;
    }
    // One step covers both the icons and the figures 21 below them.
    layout.y += 47;
}

}  // namespace

void TooltipLayout::line(std::string words) {
    Label& label = addText(panel_, {kMargin, y - 1, 420, 22}, std::move(words), lettering(16));
    label.name = "title";
    label.wordWrap = false;
    // The label starts 420 wide to be measured, then shrinks to its text: 100 gives 101, 500 stays
    // at 420. The layout takes the same width.
    label.width = width = std::min(label.textWidth() + 1, label.width);
    y += 20;
}

void TooltipLayout::title(std::string words) {
    Label& label = addText(panel_, {kMargin, y, width, 24}, std::move(words), heading(18, Align::Left));
    label.name = "title";
    label.wordWrap = false;
    y += 25;
}

void TooltipLayout::body(std::string words) {
    constexpr double kTallest = 230;
    Label& label = addText(panel_, {kMargin, y, width, kTallest}, std::move(words), prose(14.5));
    label.name = "body";
    // Text 40 high moves y by 42; text 300 high is held to 230 and moves it by 232.
    label.height = std::min(label.textHeight(), kTallest);
    y += label.height + 2;
}

void TooltipLayout::rule() {
    addRule(panel_, {kMargin, y + 3, width, 1});
    y += 8;
}

void TooltipLayout::caption(double x, std::string key) {
    const TextStyle style = lettering(13, Align::Left, currentSkin().lightText);
    addLabel(panel_, {kMargin + x, y, kCaptionWidth - 3, kRowHeight}, std::move(key), style).wordWrap = false;
}

Clip& TooltipLayout::icon(std::string name, double x, std::string pictureName) {
    Sprite& sprite = addSprite(panel_, std::move(pictureName), {kMargin + x + 12, y + kRowHeight / 2}, 25);
    sprite.name = std::move(name);
    return sprite;
}

Label& TooltipLayout::value(std::string name, double x, double room, std::string words, Color color) {
    Label& label =
        addText(panel_, {kMargin + x, y, room, kRowHeight}, std::move(words), lettering(15, Align::Left, color));
    label.name = std::move(name);
    label.wordWrap = false;
    return label;
}

void layOutSkill(TooltipLayout& layout, const Spell& skill, const Spell* alternative, std::string title,
                 const Player* hero) {
    const HitStats first = skill.getStats();
    layout.width = 2 * kColumn - 4;
    layout.title(std::move(title));
    layout.body(skill.description);
    layout.rule();

    layout.caption(0, "type");
    layout.icon("type", kCaptionWidth, iconOf(skill.type));
    if (skill.element == Element::WEAPON && hero) {
        addElement(layout, kColumn, hero->weapon->element, shareOf(first.elementDegree, hero->weapon->elementDegree));
    } else {
        addElement(layout, kColumn, skill.element, first.elementDegree);
    }
    layout.endRow();

    // One form fills two cells of a row; two forms take a row for each figure.
    const std::optional<HitStats> second = alternative ? std::optional(alternative->getStats()) : std::nullopt;
    // With one form, the power and the buff stand in the second column beside target and status.
    // With two, they start at 0 on rows of their own and the second form fills the second column;
    // its cells go in before the endRow of their row.
    const double partner = second ? 0 : kColumn;
    layout.caption(0, "target");
    layout.icon("target", kCaptionWidth, iconOf(skill.target));
    if (second) {
        layout.icon("target2", kColumn + kCaptionWidth, iconOf(alternative->target));
        layout.endRow();
        addPower(layout, kColumn, "power2", *second);
    }
    layout.caption(partner, "power");
    addPower(layout, partner, "power", first);
    layout.endRow();

    layout.caption(0, "status");
    addEffect(layout, 0, "status", statusOf(skill, first, first, hero));
    if (second) {
        addEffect(layout, kColumn, "status", statusOf(skill, first, *second, hero), "2");
        layout.endRow();
        addEffect(layout, kColumn, "buff", buffOf(skill, first, *second, hero), "2");
    }
    layout.caption(partner, "buff");
    addEffect(layout, partner, "buff", buffOf(skill, first, first, hero));
    layout.endRow();
}

void layOutSkillTerms(TooltipLayout& layout, const Spell& skill, const Player& hero) {
    const auto caption = [&](const char* key) {
        addLabel(layout.panel(), {TooltipLayout::kMargin, layout.y, kColumn - 6, TooltipLayout::kRowHeight}, key,
                 lettering(13, Align::Left, currentSkin().lightText));
    };
    const Spell* next = skill.nextStep();
    if (skill.isBonus() || next) layout.rule();
    if (skill.isBonus()) {
        caption("skills17");
        for (int number = 1, shown = 0; number <= 5; ++number) {
            const bool byCheat = Options::learnAllSkills && number <= std::ssize(skill.animation2);
            if (!byCheat && !skill.suitsHero(number)) continue;
            PartyFace& face = layout.panel().add<PartyFace>(26);
            face.name = fmt::format("i{}", number);
            // shown counts only the faces that were added, so they stand without gaps: heroes 2
            // and 4 come at offsets 0 and 30.
            face.setPosition(TooltipLayout::kMargin + kColumn + 13 + 30 * shown++, layout.y + 13);
            face.update(number);
        }
        layout.endRow();
    }
    if (next && next->level < next->maxLevel()) {
        // The current level is the index of the next price, so a step at level 0 costs the first
        // entry; at throws if there is none.
        const int price = next->AP.at(next->level);
        caption("skills18");
        layout.value("APcost", kColumn, 150, GUI::formatNumber(price),
                     price <= hero.AP ? GUI::GREEN_TINT : GUI::RED_TINT);
        layout.endRow();
    }
}

void layOutEquip(TooltipLayout& layout, const Equip& piece) {
    layout.width = 2 * kColumn - 4;
    layout.title(fmt::format("{}  {} {}", piece.name, SetStrings::menuText("lvl"), piece.level));
    layout.body(piece.description);
    layout.rule();
    addEquipStats(layout, piece);

    // The resistances go down the right column first, then y returns for the left one. That has
    // three rows, so with at most three resistances it always ends at least as low and sets the
    // final height.
    const double top = layout.y;
    layout.caption(kColumn, "resistance");
    const std::vector<Equip::ResistanceValue> resistances = piece.getResistance();
    for (int row = 0; row < std::min<int>(resistances.size(), 3); ++row) {
        const auto& [element, group, value] = resistances[row];
        const double x = kColumn + kCaptionWidth;
        layout.icon(fmt::format("res{}", row + 1), x, element != Element::NONE ? iconOf(element) : iconOf(group));
        layout.value(fmt::format("resistance{}", row + 1), x + kIconWidth, 60, percent(value),
                     value < 0 ? Palette::kBad : Palette::kWhite);
        layout.endRow();
    }
    layout.y = top;

    addElement(layout, 0, piece.element, piece.elementDegree, piece.elementDegree != 0);
    layout.endRow();
    // Both cells start with an icon alone; the figures are added only when the piece has an effect
    // and its degree differs from a default PerLevel.
    Effect status{iconOf(piece.statusEffect)}, buff{buffIconOf(piece.buffEffect, piece.getBuffDegree() >= 0)};
    if (piece.statusEffect != Status::NONE && piece.statusDegree != PerLevel{}) {
        status = {status.icon, withSign(piece.getStatusDegree()), percent(piece.getStatusChance())};
    }
    if (piece.buffEffect != Stats::NONE && piece.buffDegree != PerLevel{}) {
        buff = {buff.icon, std::to_string(piece.getBuffDegree()), percent(piece.getBuffChance())};
    }
    layout.caption(0, "status");
    addEffect(layout, 0, "status", status);
    layout.endRow();
    layout.caption(0, "buff");
    addEffect(layout, 0, "buff", buff);
    layout.endRow();
}

}  // namespace vm
