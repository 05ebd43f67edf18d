#pragma once

#include <string>

#include "runtime/clip.h"
#include "widgets/label.h"
#include "widgets/record.h"

namespace vm {

// Fills a tooltip from the top down, and knows how large it has become.
class TooltipLayout {
public:
    static constexpr double kMargin = 13;
    static constexpr double kRowHeight = 26;

    explicit TooltipLayout(Clip& panel) : panel_(panel) {}

    double width = 270;  // between the margins
    double y = 8;        // where the next line goes

    // The whole tooltip as one line, no wider than it needs.
    void line(std::string words);

    void title(std::string words);
    void body(std::string words);
    void rule();

    // These write on the current row, `x` from the left margin. `name` is for finding the part again.
    void caption(double x, std::string key);
    Clip& icon(std::string name, double x, std::string pictureName);
    Label& value(std::string name, double x, double room, std::string words, Color color = Palette::kWhite);
    void endRow() { y += kRowHeight; }

    Clip& panel() { return panel_; }
    Point size() const { return {width + 2 * kMargin, y + 9}; }

private:
    Clip& panel_;
};

// The layouts with figures. Of a skill's two forms, `alternative` is shown beside the first.
class Player;
void layOutSkill(TooltipLayout& layout, const Spell& skill, const Spell* alternative, std::string title,
                 const Player* hero);

// The rows that the skills page adds: who may carry a bonus skill, and what the next step costs this hero.
void layOutSkillTerms(TooltipLayout& layout, const Spell& skill, const Player& hero);
void layOutEquip(TooltipLayout& layout, const Equip& piece);

}  // namespace vm
