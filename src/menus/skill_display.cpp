/*
 * Draws a skill as a card, with its figures at the foot and its picture above, and can tint
 * whatever differs from another such card. The two halves meet through the names of the fields:
 * the layout names its labels and sprites, and the comparison finds them again by name.
 */
#include "menus/skill_display.h"

#include <algorithm>

#include "menus/framed_page.h"
#include "skills/spell.h"
#include "widgets/gui.h"
#include "widgets/record_art.h"
#include "widgets/tooltip_layout.h"

namespace vm {

SkillDisplay::SkillDisplay(Point topLeft, Spell& skill, const Player& hero)
    : Panel({topLeft.x, topLeft.y, kSize.x, kSize.y}, Surface::Well) {
    constexpr double kLevelWidth = 96;
    TooltipLayout layout(add());
    layOutSkill(layout, skill, skill.alternative, skill.name, &hero);
    // The title gives up the width of the level, which stands at the right end of the same line.
    find("title").as<Label>()->width -= kLevelWidth;
    addValue(layout.panel(), "level", {kSize.x - TooltipLayout::kMargin - kLevelWidth, 8, kLevelWidth, 24},
             levelText(std::max(1, skill.getDisplayableLevel())), lettering(16, Align::Right));

    // The figures stand at the foot of the card, and the picture takes what room they leave.
    const double room = layout.panel().y = std::max(0.0, kSize.y - layout.size().y);
    // The picture is scaled to the room left over, up to a limit: 90 gives 1.5, and from 138 on it
    // stays at 2.3. The skill is held by reference and must outlive the card.
    add<LazyArt>([&skill] { return recordArt(&skill); })
        .setPosition(kSize.x / 2, room / 2 + 6)
        .setScale(std::min(room / 60, 2.3));
}

// Called on the newer card; the one passed in is only read.
void SkillDisplay::highlightChangesFrom(const SkillDisplay& before) {
    // A second column that is new is held against the first.
    const auto counterpart = [&before](const std::string& field) {
        const Ref<Clip> same = before.find(field);
        // If the older card has no "power2", its "power" is used instead; any other missing field
        // gives nothing, and a label without a match is left untinted.
        return same || !field.ends_with('2') ? same : before.find(field.substr(0, field.size() - 1));
    };
    for (const char* field : {"title", "body", "power", "schance", "sdegree", "bchance", "bdegree", "power2",
                              "schance2", "sdegree2", "bchance2", "bdegree2"}) {
        const Ref<Label> now = find(field).as<Label>(), then = counterpart(field).as<Label>();
        if (now && then && now->text != then->text) now->style.color = GUI::GREEN_TINT;
    }
    // Targets are compared only when the older card has a single one.
    if (before.find("target2")) return;
    for (const char* field : {"target", "target2"}) {
        const Ref<Sprite> now = find(field).as<Sprite>();
        if (now && now->pictureName() != counterpart(field).as<Sprite>()->pictureName()) {
            now->color = ColorTransform::tint(Palette::kGood, 0.6);
        }
    }
}

}  // namespace vm
