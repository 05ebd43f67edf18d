// The arcade's own voice, which tells of each boss as the cabinet's screen would: its portrait is the boss of the
// cabinet being fought, or in the rush the boss on the stage, drawn close up round its middle.
#include <array>
#include <utility>

#include "foes/arcade/arcade.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

using namespace arcade;

constexpr int kArcadeVoice = 191;

// The look of each cabinet's boss, by the battle that is fought at it.
constexpr std::array<std::pair<int, int>, 12> kBossOfBattle{{
    {Flags::GLOB, kGlob}, {Flags::BOSH, kBosh}, {Flags::ROBO, kRobo}, {Flags::SNEK, kSnek}, {Flags::CHAIR, kChair},
    {Flags::TREAGURE, kTreagure}, {Flags::GUOYE, kGuoye}, {Flags::MAW, kMaw}, {Flags::PUMPKUS, kPumpkus},
    {Flags::PHOENIX, kPhoenix}, {Flags::MERMAID, kMermaid}, {Flags::TOTOM, kTotom},
}};

int bossOnScreen() {
    for (const Foe* foe : Battle::foes) {
        if (!foe->gone && foe->record.graphicType == kPrefix) return foe->skin;
    }
    for (const auto& [battle, look] : kBossOfBattle) {
        if (Flags::battleEvent == battle) return look;
    }
    return 0;
}

// Outside the arcade nobody speaks in this voice; an empty frame is all there is to show.
const PortraitArt kCabinetPortrait{kArcadeVoice, [](const Emoticon&) {
    const int boss = bossOnScreen();
    if (boss == 0) return make<Clip>();
    const FoeCostume costume = foeCostume(kPrefix, {.skin = boss});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("stand");
    constexpr double kCloseUp = 0.62;
    const Point middle = figure->point(3);
    figure->setScale(kCloseUp).setPosition(-middle.x * kCloseUp, -middle.y * kCloseUp + 6);
    return Ref<Clip>(figure);
}};

}  // namespace
}  // namespace vm::family
