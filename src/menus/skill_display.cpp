#include "menus/skill_display.h"

#include <algorithm>

#include "menus/framed_page.h"
#include "skills/spell.h"
#include "widgets/gui.h"
#include "widgets/tooltip_layout.h"

namespace vm {

SkillDisplay::SkillDisplay(Point topLeft, Spell& skill, const Player& hero)
    : Panel({topLeft.x, topLeft.y, kSize.x, kSize.y}, Surface::Well) {
    constexpr double kBesideIcon = 86, kBodyTop = 76;
    GUI::createIcon(*this, &skill, {}, {.mode = Icon::NONE, .x = 12, .y = 9}).setScale(1.25);
    addValue(*this, "level", {kBesideIcon, 42, 280, 24}, levelText(std::max(1, skill.getDisplayableLevel())),
             lettering(16));

    TooltipLayout layout(*this);
    layout.y = kBodyTop - 25;
    layOutSkill(layout, skill, skill.alternative, skill.name, &hero);
    const Ref<Label> title = child("title").as<Label>();
    title->setPosition(kBesideIcon, 12);
    title->width = kSize.x - kBesideIcon - 12;
    title->height = 30;
    title->style.size = 21;
}

void SkillDisplay::highlightChangesFrom(const SkillDisplay& before) {
    // A second column that is new is held against the first.
    const auto counterpart = [&before](const std::string& field) {
        const Ref<Clip> same = before.child(field);
        return same || !field.ends_with('2') ? same : before.child(field.substr(0, field.size() - 1));
    };
    for (const char* field : {"title", "body", "power", "schance", "sdegree", "bchance", "bdegree", "power2",
                              "schance2", "sdegree2", "bchance2", "bdegree2"}) {
        const Ref<Label> now = child(field).as<Label>(), then = counterpart(field).as<Label>();
        if (now && then && now->text != then->text) now->style.color = GUI::GREEN_TINT;
    }
    if (before.child("target2")) return;
    for (const char* field : {"target", "target2"}) {
        const Ref<Sprite> now = child(field).as<Sprite>();
        if (now && now->pictureName() != counterpart(field).as<Sprite>()->pictureName()) {
            now->color = ColorTransform::tint(Palette::kGood, 0.6);
        }
    }
}

}  // namespace vm
