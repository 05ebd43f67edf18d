// What may float over the battle screen leaves the bars of heroes and foes in sight, on a plain and a wide window.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "harness/battle_by_hand.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "widgets/controls.h"
#include "widgets/gui.h"
#include "widgets/tooltip.h"

namespace vm {
namespace {

Rect boxOf(const Clip& clip) {
    return clip.stageMatrix().apply(*clip.hitArea);
}

// Every plate that a strip of bars shows, by the path of the strip.
std::vector<Rect> platesOf(const dev::GameSession& game, std::string_view strip) {
    std::vector<Rect> plates;
    for (const Ref<Clip>& plate : game.find(strip)->children()) {
        if (plate->showing() && plate->hitArea) plates.push_back(boxOf(*plate));
    }
    return plates;
}

// A full party on a window of the session's size, aimed with the pointer, with no story lines in the way.
void prepare(dev::GameSession& game) {
    AspectRatios::measureWindow();
    game.setParty({1, 2, 3, 4, 5}, 10);
    Options::stylus = true;
    Debug::dialogueEnabled = false;
}

TEST(BattleLayout, TheAimedSkillsTooltipAndSpeechCoverNoBar) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        dev::BattleByHand hand(game);
        Wave wave;
        for (int slot = 0; slot < 5; ++slot) wave.push_back({"SlimeLava", 0, 700 + 50 * slot, 200 + 50 * slot});
        hand.begin({wave});

        std::vector<Rect> bars = platesOf(game, "playerBars");
        const std::vector<Rect> foeBars = platesOf(game, "foeBars");
        bars.insert(bars.end(), foeBars.begin(), foeBars.end());
        ASSERT_GE(bars.size(), 11u);  // three heroes, two standing by, the points, five foes, the wave, the weather
        const auto coversNoBar = [&](const Rect& box) {
            return std::ranges::all_of(bars, [&](const Rect& bar) { return box.intersected(bar).empty(); });
        };

        stage().run([] { Battle::menu->selectSkill(&Spells::firestorm); });
        game.hover(hand.spotOf("commandMenu/selectedIcon"));
        game.step(8);
        ASSERT_TRUE(GUI::tooltip.lock());
        EXPECT_TRUE(coversNoBar(boxOf(*GUI::tooltip.lock())));

        hand.press("commandMenu/cancel");
        std::string longLine;
        for (int part = 0; part < 12; ++part) longLine += "Mind the tide, it turns before the moon does. ";
        for (const std::string& line : {std::string("Ahoy."), longLine}) {
            stage().run([&] { Battle::menu->showSpeech(line, 1); });
            game.step(4);
            stage().run([] { Battle::menu->speechBox->body->skip(); });
            ASSERT_TRUE(Battle::menu->speechBox);
            EXPECT_TRUE(coversNoBar(boxOf(*Battle::menu->speechBox)));
            EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
        }
    }
}

// At the cyclops's door the upper idol stands against his face, and a foe who cannot be caught wears a mark on its
// plate; neither the idol's magnifier nor the mark may lie on what they do not belong to.
TEST(BattleLayout, MarksAndMagnifiersKeepToTheirOwn) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (const bool noFoeHPbars : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << (noFoeHPbars ? ", no HP bars" : ""));
            dev::GameSession game({.width = width, .height = height});
            prepare(game);
            Options::autoScan = true;
            Options::noFoeHPbars = noFoeHPbars;
            dev::BattleByHand hand(game);
            hand.begin(
                {{{"IdolStone", 0, 690, 220}, {"BossCyclopsDesert", 0, 820, 330}, {"NormalWhiskett", 0, 900, 430}}});
            game.step(4);

            ASSERT_EQ(Battle::menu->bubbles.size(), 3u);
            const Rect magnifier = Battle::menu->bubbles[0]->stageBounds();
            const Clip& cyclops = *Battle::foes[1]->graphic->activeMC;
            EXPECT_FALSE(cyclops.hitTest(magnifier.center()));

            const Ref<Clip> plate = game.find("foeBars/foe2");
            ASSERT_TRUE(plate);
            const Rect mark = plate->find("mark")->stageBounds();
            EXPECT_FALSE(mark.empty());
            for (const Ref<Clip>& part : plate->children()) {
                const bool covers = part->name == "nameBox" || part->name == "hpBox" || part.as<Bar>();
                if (covers && part->showing()) {
                    EXPECT_TRUE(part->stageBounds().intersected(mark).empty()) << part->name;
                }
            }
        }
    }
    Options::noFoeHPbars = Options::autoScan = false;
}

// Over the cyclops the upper idol stands close; his name and level go where they hide neither the idol nor the
// whiskett.
TEST(BattleLayout, ABigFoesTooltipHidesNoOtherFoe) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        dev::BattleByHand hand(game);
        hand.begin({{{"IdolStone", 0, 690, 220}, {"BossCyclopsDesert", 0, 820, 330}, {"NormalWhiskett", 0, 900, 430}}});
        stage().run([] { Battle::menu->selectSkill(&Spells::earthedge); });
        game.hover(hand.spotOf(*Battle::foes[1]));
        game.step(8);
        const Ref<Tooltip> tip = GUI::tooltip.lock();
        ASSERT_TRUE(tip);
        const Rect box = boxOf(*tip);
        for (const std::size_t other : {0u, 2u}) {
            const Clip& foe = *Battle::foes[other]->graphic->activeMC;
            int hidden = 0;
            for (double x = box.x; x <= box.right(); x += 4) {
                for (double y = box.y; y <= box.bottom(); y += 4) hidden += foe.hitTest({x, y}) ? 1 : 0;
            }
            EXPECT_EQ(hidden, 0) << Battle::foes[other]->fname;
        }
    }
}

}  // namespace
}  // namespace vm
