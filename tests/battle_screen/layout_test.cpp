// What may float over the battle screen leaves the bars of heroes and foes in sight, on a plain and a wide window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/layout.h"
#include "battle_screen/status_display.h"
#include "formations/formation.h"
#include "harness/battle_by_hand.h"
#include "items/items.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "widgets/controls.h"
#include "widgets/gui.h"
#include "widgets/icon.h"
#include "widgets/label.h"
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

// One, two or three heroes in the active row; 0 for the usual three, with two standing by.
void fieldHeroes(int count) {
    Options::onePlayerMode = count == 1;
    Options::twoPlayerMode = count == 2;
    Options::threePlayerMode = count == 3;
}

std::vector<Target*> fighters() {
    std::vector<Target*> all(Battle::players.begin(), Battle::players.end());
    all.insert(all.end(), Battle::foes.begin(), Battle::foes.end());
    return all;
}

// The boxes of the icons over a fighter, while his row is in sight.
std::vector<Rect> iconsOver(const Target& fighter) {
    std::vector<Rect> icons;
    const Ref<StatusDisplay> row = fighter.statusDisplay.as<StatusDisplay>();
    if (!row || !row->showing() || !(row->alpha > 0)) return icons;
    for (const Ref<Clip>& icon : row->children()) icons.push_back(icon->stageBounds());
    return icons;
}

// The arrow over the hero whose turn it is, once it has come down; empty while it is away.
Rect arrowBox(const dev::GameSession& game) {
    const Ref<Clip> arrow = game.find("playerArrow");
    return arrow && arrow->alpha >= 1 ? arrow->stageBounds() : Rect{};
}

bool meet(const Rect& one, const Rect& other) {
    return !one.intersected(other).empty();
}

// The first sandstorm battle of the desert: two slimes and a bush, who stand close together.
void beginInTheSandstorm(dev::BattleByHand& hand) {
    Weather::currentWeather = &Weather::SANDSTORM;
    const Formation* desert = Battles::find("desert1");
    ASSERT_TRUE(desert);
    hand.begin(desert->waves, Backgrounds::DESERT);
}

// Whether any icon lies on an icon of another fighter's row, on a plate of the bars or (if asked) under the arrow.
std::string crowding(const dev::GameSession& game, bool withArrow = true) {
    std::vector<Rect> bars = platesOf(game, "playerBars");
    for (const Rect& plate : platesOf(game, "foeBars")) bars.push_back(plate);
    if (const Ref<Clip> timer = game.find("turnTimer")) bars.push_back(timer->stageBounds());
    const Rect arrow = withArrow ? arrowBox(game) : Rect{};
    const std::vector<Target*> all = fighters();
    for (std::size_t one = 0; one < all.size(); ++one) {
        const std::string who = std::to_string(one);
        for (const Rect& icon : iconsOver(*all[one])) {
            if (meet(icon, arrow)) return "the arrow over " + who;
            if (std::ranges::any_of(bars, [&](const Rect& bar) { return meet(icon, bar); })) return "a bar over " + who;
            for (std::size_t other = one + 1; other < all.size(); ++other) {
                const std::vector<Rect> theirs = iconsOver(*all[other]);
                if (std::ranges::any_of(theirs, [&](const Rect& box) { return meet(icon, box); }))
                    return "the rows of " + who + " and " + std::to_string(other);
            }
        }
    }
    return {};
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

        stage().run([] { BattleMenu::shown()->selectSkill(&Spells::firestorm); });
        game.hover(hand.spotOf("commandMenu/selectedIcon"));
        game.step(8);
        ASSERT_TRUE(GUI::tooltip.lock());
        EXPECT_TRUE(coversNoBar(boxOf(*GUI::tooltip.lock())));

        hand.press("commandMenu/cancel");
        std::string longLine;
        for (int part = 0; part < 12; ++part) longLine += "Mind the tide, it turns before the moon does. ";
        for (const std::string& line : {std::string("Ahoy."), longLine}) {
            stage().run([&] { BattleMenu::shown()->showSpeech(line, 1); });
            game.step(4);
            stage().run([] { BattleMenu::shown()->speechBox->body->skip(); });
            ASSERT_TRUE(BattleMenu::shown()->speechBox);
            EXPECT_TRUE(coversNoBar(boxOf(*BattleMenu::shown()->speechBox)));
            EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
        }
    }
}

// A speech box finds its height from its letters alone only where the line surely takes no more lines than it says.
TEST(BattleLayout, ASpeechBoxKnowsItsLinesFromItsLettersOnlyWhenSure) {
    dev::GameSession game;
    const std::string tide = "Mind the tide, it turns before the moon does.";
    const struct {
        std::string line;
        double width;
        int lines;
        bool sure;
    } cases[] = {
        {"Ahoy.", 300, 1, true},
        {tide, 300, 2, true},
        {tide, 300, 1, false},
        {tide + " " + tide + " " + tide + " " + tide, 300, 3, false},
        {"Hoooooooooooooooooooooooooooooooooooooooooooooooold", 300, 3, false},  // broken between its letters
        {"\u6f6e\u304c\u5909\u308f\u308b", 300, 3, false},                       // not Latin
    };
    for (const auto& [line, width, lines, sure] : cases) {
        EXPECT_EQ(speechFitsLines(line, width, lines), sure) << line;
        if (sure) {
            EXPECT_LE(TextField(Rect{0, 0, width, 1000}, prose(18), line).numLines(), lines) << line;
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

            ASSERT_EQ(BattleMenu::shown()->bubbles.size(), 3u);
            const Rect magnifier = BattleMenu::shown()->bubbles[0]->stageBounds();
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
        stage().run([] { BattleMenu::shown()->selectSkill(&Spells::earthedge); });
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

// Each round the sandstorm dries every fighter, and a word says so over each. The words float where they hide no
// status icon and its count, nor the arrow over the hero whose turn it is, nor a foe's info bubble. A word is judged
// while it stands still, from the end of its pop and of the sparks that fly from it until its fade.
TEST(BattleLayout, WordsOverTheFightersHideNoStatusIconNorTheArrowNorABubble) {
    constexpr int kPopTicks = 14, kFadeTicks = 8;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (const int heroes : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << width << ", " << heroes << " heroes");
            dev::GameSession game({.width = width, .height = height});
            prepare(game);
            fieldHeroes(heroes);
            dev::BattleByHand hand(game);
            Options::autoScan = true;
            std::map<const Clip*, Point> lastSpots;
            int dryFrames = 0, hidden = 0, bubbleFrames = 0;
            std::string firstHidden;
            game.afterFrame = [&] {
                if (!Battle::stage || !BattleMenu::shown()) return;
                std::vector<Rect> covered{arrowBox(game)};
                for (const Ref<Icon>& bubble : BattleMenu::shown()->bubbles) {
                    if (bubble->parent() && bubble->showing()) covered.push_back(bubble->stageBounds());
                }
                bubbleFrames += BattleMenu::shown()->bubbles.empty() ? 0 : 1;
                for (const Target* fighter : fighters()) {
                    const std::vector<Rect> icons = iconsOver(*fighter);
                    covered.insert(covered.end(), icons.begin(), icons.end());
                }
                for (const Ref<Clip>& each : Battle::stage->children()) {
                    const Ref<DamageNumber> word = each.as<DamageNumber>();
                    if (!word) continue;
                    const bool still = std::exchange(lastSpots[word.get()], word->position()) == word->position();
                    const int age = word->currentFrame() - 1, left = word->totalFrames() - word->currentFrame();
                    if (!still || age < kPopTicks || left < kFadeTicks) continue;
                    dryFrames += word->text() == "Dry" ? 1 : 0;
                    const Rect box = word->stageBounds();
                    for (const Rect& other : covered) {
                        if (!meet(box, other)) continue;
                        if (hidden++ == 0) firstHidden = word->text() + " at frame " + std::to_string(stage().ticks());
                    }
                }
            };
            beginInTheSandstorm(hand);
            for (int turn = 0; turn < 2 * heroes && hand.waitForTurn(); ++turn) hand.attack();
            game.afterFrame = nullptr;
            Options::autoScan = false;
            EXPECT_GT(dryFrames, 0);
            EXPECT_GT(bubbleFrames, 0);
            EXPECT_EQ(hidden, 0) << "first: " << firstHidden;
        }
    }
    fieldHeroes(0);
}

// The numbers of every hero in the active row, the longest first, stay clear of the standby heroes' plates, which lie
// over the stage by its left edge, at either size of window.
TEST(BattleLayout, NumbersOverTheHeroesStandClearOfTheStandbyPlates) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        fieldHeroes(0);
        dev::BattleByHand hand(game);
        beginInTheSandstorm(hand);
        ASSERT_TRUE(hand.waitForTurn());
        ASSERT_TRUE(Battle::standbyPlayers[0] && Battle::standbyPlayers[1]);
        const std::vector<Rect> standby = {game.find("stats4")->stageBounds(), game.find("stats5")->stageBounds()};
        for (int place : {0, 1}) {
            const Ref<TextField> name = game.find(fmt::format("stats{}/nameBox", 4 + place)).as<TextField>();
            ASSERT_TRUE(name) << "a standby hero's plate names him";
            EXPECT_EQ(name->text, SetStrings::getPlayerName(Battle::standbyPlayers[place]->playerNo - 1));
            EXPECT_TRUE(standby[place].contains(name->stageBounds().center()));
        }
        for (Player* hero : Battle::players) {
            for (const int style : {DamageNumber::DAMAGE, DamageNumber::MISS}) {
                DamageNumber::displayDamage(style, 999999, *hero);
                game.step(20);
                for (const Ref<Clip>& each : Battle::stage->children()) {
                    const Ref<DamageNumber> word = each.as<DamageNumber>();
                    if (!word) continue;
                    for (const Rect& plate : standby) EXPECT_FALSE(meet(word->stageBounds(), plate)) << word->text();
                }
                game.step(60);
            }
        }
    }
}

// Many statuses and buffs on every hero and foe, under the turn time limit: no row of icons lies on another, on a
// plate of the bars, or under the arrow, when they come up nor once the next hero's arrow has come down among them.
TEST(BattleLayout, CrowdedStatusRowsKeepClearOfOneAnotherAndOfTheBars) {
    const Status statuses[] = {Status::DRY,  Status::POISON, Status::REGEN, Status::HASTE,
                               Status::BURN, Status::CURSE,  Status::BLESS, Status::WET};
    const Stats buffs[] = {Stats::ATTACK, Stats::DEFENCE, Stats::EVADE, Stats::ACCURACY};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (const int heroes : {1, 3}) {
            SCOPED_TRACE(testing::Message() << width << ", " << heroes << " heroes");
            dev::GameSession game({.width = width, .height = height});
            prepare(game);
            fieldHeroes(heroes);
            Options::turnTimeLimit = true;
            dev::BattleByHand hand(game);
            beginInTheSandstorm(hand);
            stage().run([&] {
                for (Target* fighter : fighters()) {
                    for (int index = 0; const Status status : statuses) fighter->status[status] = 2 + index++ % 3;
                    for (int index = 0; const Stats stat : buffs) fighter->buffs[stat] = index++ % 2 ? 70 : 130;
                    fighter->status[Status::AUTOLIFE] = 1;
                    if (!fighter->isPlayer) {
                        fighter->HP = 1e7;
                        fighter->setHP();
                    }
                    fighter->refreshStatusDisplay();
                }
            });
            game.step();
            int rows = 0;
            for (const Target* fighter : fighters()) rows += iconsOver(*fighter).empty() ? 0 : 1;
            EXPECT_EQ(rows, heroes + 3);
            // The arrow came down before them.
            EXPECT_EQ(crowding(game, false), "");

            if (heroes == 1) continue;
            hand.attack();
            ASSERT_TRUE(hand.waitForTurn());
            ASSERT_FALSE(arrowBox(game).empty());
            EXPECT_EQ(crowding(game), "");
        }
    }
    fieldHeroes(0);
    Options::turnTimeLimit = false;
}

// A hero under twenty statuses and every buff, beside heroes under a few: every icon stays on the stage, whole, and no
// row of icons lies on another, whichever hero it is: the icons stack up in lines.
TEST(BattleLayout, AHeroUnderTwentyStatusesKeepsEveryIconOnTheStage) {
    const Status many[] = {Status::DRY,    Status::POISON, Status::REGEN,  Status::HASTE,     Status::BURN,
                           Status::CURSE,  Status::BLESS,  Status::WET,    Status::BERSERK,   Status::STAGGER,
                           Status::MORALE, Status::BRAVE,  Status::LOVED,  Status::GOOD_LUCK, Status::DEFEND,
                           Status::CHARGE, Status::TIRED,  Status::WEAKEN, Status::BAD_LUCK,  Status::CONFUSE};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (std::size_t loaded = 0; loaded < 3; ++loaded) {
            SCOPED_TRACE(testing::Message() << width << ", hero " << loaded);
            dev::GameSession game({.width = width, .height = height});
            prepare(game);
            fieldHeroes(3);
            dev::BattleByHand hand(game);
            beginInTheSandstorm(hand);
            stage().run([&] {
                for (std::size_t index = 0; index < Battle::players.size(); ++index) {
                    Target& hero = *Battle::players[index];
                    const std::span<const Status> given = index == loaded ? std::span(many) : std::span(many).first(3);
                    for (const Status status : given) hero.status[status] = 3;
                    if (index == loaded) {
                        for (const Stats stat : {Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE,
                                                 Stats::MAGIC_DEFENCE, Stats::ACCURACY, Stats::EVADE})
                            hero.buffs[stat] = 130;
                        hero.status[Status::AUTOLIFE] = 1;
                    }
                    hero.refreshStatusDisplay();
                }
            });
            game.step();
            const Rect onStage = stage().visibleArea();
            const std::vector<Rect> icons = iconsOver(*Battle::players[loaded]);
            EXPECT_EQ(icons.size(), std::size(many) + 7);
            for (const Rect& icon : icons) {
                EXPECT_TRUE(onStage.contains({icon.x, icon.y}) &&
                            onStage.contains({icon.right() - 1, icon.bottom() - 1}))
                    << icon.x << ", " << icon.y << " to " << icon.right() << ", " << icon.bottom();
            }
            EXPECT_EQ(crowding(game, false), "");
        }
    }
    fieldHeroes(0);
}

// In a crowd the space over a foe's head is often the face of a foe further back. Poisoned, stunned and guarded, every
// foe of these tight line-ups keeps its icons off the faces (the upper part of the figure) of the foes about it, so
// that they read as its own.
TEST(BattleLayout, ACrowdedFoesIconsLieOnNoOtherFoesFace) {
    const std::pair<std::string_view, std::size_t> crowds[] = {{"forest2", 0}, {"forest3", 1}, {"forest6", 0}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (const auto& [name, wave] : crowds) {
            SCOPED_TRACE(testing::Message() << width << ", " << name);
            dev::GameSession game({.width = width, .height = height});
            prepare(game);
            dev::BattleByHand hand(game);
            const Formation* formation = Battles::find(name);
            ASSERT_TRUE(formation);
            hand.begin({formation->waves.at(wave)});
            game.step(4);
            stage().run([] {
                for (Foe* foe : Battle::foes) {
                    foe->status[Status::POISON] = 3;
                    foe->status[Status::STUN] = 1;
                    foe->buffs[Stats::DEFENCE] = 130;
                    foe->refreshStatusDisplay();
                }
            });
            game.step(2);
            for (const Foe* foe : Battle::foes) {
                const std::vector<Rect> icons = iconsOver(*foe);
                EXPECT_EQ(icons.size(), 3u) << foe->fname;
                for (const Rect& icon : icons) {
                    for (const Foe* other : Battle::foes) {
                        if (other == foe) continue;
                        const Clip& figure = *other->graphic->activeMC;
                        const Rect body = figure.stageBounds();
                        const bool onFace =
                            figure.hitTest(icon.center()) && icon.center().y < body.y + 0.6 * body.height;
                        EXPECT_FALSE(onFace) << foe->fname << "'s icon at " << icon.center().x << ", "
                                             << icon.center().y << " on " << other->fname;
                    }
                }
            }
            EXPECT_EQ(crowding(game, false), "");
        }
    }
}

// The cyclops sisters stand taller than any foe of the stage: both stand whole on it, flames and all, as they come in
// and as they idle, and their status rows stay clear of the foes' bars, each over its own sister.
TEST(BattleLayout, TheCyclopsSistersStandWholeWithTheirIconsClearOfTheBars) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        dev::BattleByHand hand(game);
        const Formation* sisters = Battles::find("superboss1");
        ASSERT_TRUE(sisters);
        Flags::battleEvent = Flags::SISTERS_BATTLE;
        hand.begin(sisters->waves);
        const Rect onStage = stage().visibleArea();
        for (int frame = 0; frame < 240; frame += 8) {
            game.step(8);
            for (const Foe* sister : Battle::foes) {
                const Rect figure = sister->graphic->activeMC->stageBounds();
                EXPECT_GE(figure.y, onStage.y) << sister->fname << " at frame " << frame;
            }
        }
        stage().run([] {
            for (Foe* sister : Battle::foes) {
                for (const Status status : {Status::POISON, Status::BURN, Status::CURSE}) sister->status[status] = 2;
                sister->buffs[Stats::DEFENCE] = 130;
                sister->refreshStatusDisplay();
            }
        });
        game.step(2);
        for (const Foe* sister : Battle::foes) EXPECT_EQ(iconsOver(*sister).size(), 4u) << sister->fname;
        EXPECT_EQ(crowding(game, false), "");
        // Each row floats over its own sister's crown, where it reads as hers: not beside her head, over the other.
        for (const Foe* sister : Battle::foes) {
            Rect row = iconsOver(*sister).front();
            for (const Rect& icon : iconsOver(*sister)) row = row.united(icon);
            for (const Foe* under : Battle::foes) {
                const Rect figure = under->graphic->activeMC->stageBounds();
                EXPECT_EQ(figure.x <= row.center().x && row.center().x < figure.right(), under == sister)
                    << sister->fname << "'s row, " << row.x << " to " << row.right() << ", and " << under->fname << ", "
                    << figure.x << " to " << figure.right();
            }
        }
    }
    Flags::battleEvent = 0;
}

// The pixels that a clip on the stage paints, as a mask of the window: where the stage drawn with it alone of `among`
// differs from the stage drawn without any of them.
std::vector<bool> paintedBy(dev::GameSession& game, Clip& clip, const std::vector<Ref<DamageNumber>>& among) {
    for (const Ref<DamageNumber>& each : among) each->visible = false;
    const std::vector<std::uint32_t> without = game.draw().pixels;
    clip.visible = true;
    const std::vector<std::uint32_t> with = game.draw().pixels;
    for (const Ref<DamageNumber>& each : among) each->visible = true;
    std::vector<bool> mask(with.size());
    for (std::size_t at = 0; at < with.size(); ++at) mask[at] = with[at] != without[at];
    return mask;
}

// Two words over the fighters that paint the same pixels, named; empty if none do. A word that is fading as it rises
// may be passed over unless asked for, and a few pixels of the soft edges of two outlines may meet.
std::string overlappingWords(dev::GameSession& game, bool withFading = false) {
    constexpr int kSoftEdge = 12, kFadeTicks = 8;
    std::vector<Ref<DamageNumber>> words;
    for (const Ref<Clip>& each : Battle::stage->children()) {
        const Ref<DamageNumber> word = each.as<DamageNumber>();
        if (word && (withFading || word->totalFrames() - word->currentFrame() > kFadeTicks)) words.push_back(word);
    }
    std::vector<std::vector<bool>> masks;
    for (const Ref<DamageNumber>& word : words) masks.push_back(paintedBy(game, *word, words));
    for (std::size_t one = 0; one < words.size(); ++one) {
        for (std::size_t other = one + 1; other < words.size(); ++other) {
            int shared = 0;
            for (std::size_t at = 0; at < masks[one].size(); ++at) shared += masks[one][at] && masks[other][at];
            if (shared > kSoftEdge)
                return fmt::format("{} on {}, {} pixels", words[one]->text(), words[other]->text(), shared);
        }
    }
    return {};
}

// A foe that gives up as blows land on it, or is struck after it gave up, shows its number and "Surrenders" each
// where the other can be read, however the amount grows and whatever its style: at the height of the last one's pop,
// as it settles and as it stands. The sparks that fly from a critical blow may cross them. Each look draws the window
// once for every word, so one size of window is judged.
TEST(BattleLayout, ANumberAndTheWordSurrendersStandClearOfEachOther) {
    struct Shown {
        int afterTicks;
        int style;  // 0 for the word
        int amount = 0;
    };
    const std::vector<std::vector<Shown>> orders = {
        {{0, DamageNumber::DAMAGE, 12840}, {0, 0}},
        {{0, DamageNumber::SUPER_EFFECTIVE, 12840}, {0, 0}},
        {{0, DamageNumber::CRITICAL}, {0, DamageNumber::DAMAGE, 2210}, {0, 0}},
        {{0, DamageNumber::DAMAGE, 96}, {4, 0}, {4, DamageNumber::DAMAGE, 123456}},
        {{0, 0}, {20, DamageNumber::DAMAGE, 840000}},
        {{0, 0}, {20, DamageNumber::SUPER_EFFECTIVE, 840000}},
        {{0, DamageNumber::DAMAGE, 7}, {44, 0}, {2, DamageNumber::DAMAGE, 999999}},
    };
    const bool particles = std::exchange(Options::particles, false);
    dev::GameSession game;
    prepare(game);
    dev::BattleByHand hand(game);
    beginInTheSandstorm(hand);
    ASSERT_TRUE(hand.waitForTurn());
    game.step(60);
    Foe& foe = *Battle::foes.front();
    for (std::size_t order = 0; order < orders.size(); ++order) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        for (const Shown& shown : orders[order]) {
            game.step(shown.afterTicks);
            if (shown.style == 0) {
                DamageNumber::displayStatus(Status::SURRENDER, foe);
            } else {
                DamageNumber::displayDamage(shown.style, shown.amount, foe);
            }
        }
        for (int tick = 0; const int seen : {3, 6, 16, 30}) {
            game.step(seen - std::exchange(tick, seen));
            EXPECT_EQ(overlappingWords(game), "") << "after " << seen << " ticks";
        }
        game.step(60);
    }
    Options::particles = particles;
}

// The hover tank's volley lands a shell every few ticks, and the captain, quick on his feet, dodges each one: the
// "Miss" words stack over him, and none lies on another while it pops, stands or fades, at either size of window.
// Should more come at once than there is room for by him, the latest wait until one has faded.
TEST(BattleLayout, MissesOneAfterAnotherStackWithoutTouching) {
    struct Volley {
        int shells, ticksApart;
    };
    const bool particles = std::exchange(Options::particles, false);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        game.setParty({1, 2, 3}, 30);
        dev::BattleByHand hand(game);
        const Formation* tank = Battles::find("boss2");
        ASSERT_TRUE(tank);
        hand.begin(tank->waves, Backgrounds::FORTRESS_HALL);
        ASSERT_TRUE(hand.waitForTurn());
        game.step(60);
        Player& captain = *Battle::players.front();
        for (const Volley volley : {Volley{12, 6}, Volley{12, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << width << ", " << volley.shells << " shells " << volley.ticksApart << " ticks apart");
            for (int shell = 0; shell < volley.shells; ++shell) {
                DamageNumber::displayDamage(DamageNumber::MISS, 0, captain);
                game.step(volley.ticksApart);
                if (shell % 6 == 5) {
                    EXPECT_EQ(overlappingWords(game, true), "") << "shell " << shell;
                }
            }
            game.step(30);
        }
    }
    Options::particles = particles;
}

// A blow that lands hard on a foe under a crowd of statuses brings its number, its critical word and the statuses it
// gives all at once, as the battle sheet shows over the ember slime. Each stays over that foe, clear of the others,
// and is there to read for the whole of its time: none is pushed off to another foe or taken away early to make room.
TEST(BattleLayout, WordsOverACrowdedFoeStayByItForTheirWholeTime) {
    constexpr int kWatchedTicks = 240;
    constexpr double kNear = 90;  // of the foe's figure, in window pixels at the plain size
    const bool particles = std::exchange(Options::particles, false);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        dev::BattleByHand hand(game);
        beginInTheSandstorm(hand);
        ASSERT_TRUE(hand.waitForTurn());
        game.step(60);
        Foe& slime = *Battle::foes.front();
        stage().run([&] {
            for (const Status status : {Status::REGEN, Status::WET, Status::BRAVE, Status::HEAVY, Status::BLESS})
                slime.status[status] = 3;
            slime.buffs[Stats::ATTACK] = 130;
            slime.refreshStatusDisplay();
        });
        game.step(2);
        std::vector<Ref<DamageNumber>> words;
        const auto keep = [&] {
            for (const Ref<Clip>& each : Battle::stage->children()) {
                const Ref<DamageNumber> word = each.as<DamageNumber>();
                if (word && std::ranges::count(words, word) == 0) words.push_back(word);
            }
        };
        DamageNumber::displayDamage(DamageNumber::SUPER_EFFECTIVE, 12840, slime);
        keep();
        for (const Status status :
             {Status::CRITICAL, Status::BURN, Status::POISON, Status::STAGGER, Status::CURSE, Status::CHILL}) {
            DamageNumber::displayStatus(status, slime);
            keep();
        }
        ASSERT_EQ(words.size(), 7u);
        const double scale = static_cast<double>(height) / 720;
        std::map<std::string, int> shownTicks;
        std::string far;
        for (int tick = 0; tick < kWatchedTicks; ++tick) {
            game.step();
            const Rect figure = slime.graphic->activeMC->stageBounds();
            for (const Ref<DamageNumber>& word : words) {
                if (!word->parent() || word->waiting()) continue;
                shownTicks[word->text()] += 1;
                const Point middle = word->stageBounds().center();
                const double aside = std::max({0.0, figure.x - middle.x, middle.x - figure.right()});
                const double above = std::max({0.0, figure.y - middle.y, middle.y - figure.bottom()});
                if (far.empty() && std::hypot(aside, above) > kNear * scale) {
                    far = fmt::format("{} {:.0f} px from the slime at tick {}", word->text(), std::hypot(aside, above),
                                      tick);
                }
            }
            if (tick % 20 == 10) {
                EXPECT_EQ(overlappingWords(game, true), "") << "tick " << tick;
            }
        }
        EXPECT_EQ(far, "");
        for (const Ref<DamageNumber>& word : words) {
            EXPECT_GE(shownTicks[word->text()], word->totalFrames() - 2) << word->text();
            EXPECT_FALSE(word->parent()) << word->text() << " still waits after " << kWatchedTicks << " ticks";
        }
    }
    Options::particles = particles;
}

// The window drawn with only these of `clips` in sight.
std::vector<std::uint32_t> drawnWith(dev::GameSession& game, const std::vector<Clip*>& clips,
                                     const std::vector<Clip*>& shown) {
    for (Clip* each : clips) each->visible = std::ranges::count(shown, each) > 0;
    std::vector<std::uint32_t> pixels = game.draw().pixels;
    for (Clip* each : clips) each->visible = true;
    return pixels;
}

// The five creeps of the river camp each stand where they can be told apart and aimed at, in either catalogue: of the
// pixels that one of them paints, another may cover no more than the soft edge of an outline or a claw's tip.
TEST(BattleLayout, TheRiverCampsFiveCreepsStandClearOfOneAnother) {
    constexpr int kTouching = 60;
    const bool idle = Options::idleFoes;
    Options::idleFoes = false;
    for (const Formation* camp : {Battles::find("river7"), BattlesAlt::find("river7")}) {
        ASSERT_TRUE(camp);
        SCOPED_TRACE(camp->alternative ? "alternative" : "main");
        dev::GameSession game({.width = 1280, .height = 720});
        prepare(game);
        dev::BattleByHand hand(game);
        hand.begin(camp->waves);
        ASSERT_TRUE(hand.waitForTurn());
        ASSERT_EQ(Battle::foes.size(), 5u);
        std::vector<Clip*> figures;
        for (const Foe* foe : Battle::foes) figures.push_back(foe->graphic->activeMC.get());
        const std::vector<std::uint32_t> bare = drawnWith(game, figures, {});
        std::vector<std::vector<bool>> masks;
        for (Clip* figure : figures) {
            const std::vector<std::uint32_t> alone = drawnWith(game, figures, {figure});
            std::vector<bool> mask(alone.size());
            for (std::size_t at = 0; at < alone.size(); ++at) mask[at] = alone[at] != bare[at];
            masks.push_back(std::move(mask));
        }
        for (std::size_t one = 0; one < masks.size(); ++one) {
            for (std::size_t other = one + 1; other < masks.size(); ++other) {
                int shared = 0;
                for (std::size_t at = 0; at < masks[one].size(); ++at) shared += masks[one][at] && masks[other][at];
                EXPECT_LE(shared, kTouching)
                    << Battle::foes[one]->fname << " " << one << " and " << Battle::foes[other]->fname << " " << other;
            }
        }
    }
    Options::idleFoes = idle;
}

// When the cat nest falls, its loot bubbles out over the cats who still stand. The bubbles drift under the word over
// a cat who gives up and under his row of icons, which stay whole to read, at either size of window: of the pixels that
// they paint where a bubble lies, only the soft edges of the outlines may show it through.
TEST(BattleLayout, LootBubblesDriftUnderTheWordsAndIconsOverTheFighters) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(width);
        dev::GameSession game({.width = width, .height = height});
        prepare(game);
        dev::BattleByHand hand(game);
        const Formation* nest = Battles::find("boss3");
        ASSERT_TRUE(nest);
        hand.begin(nest->waves, Backgrounds::GREEN_WOODS_BOSS);
        ASSERT_TRUE(hand.waitForTurn());
        game.step(60);
        Foe& wizard = *Battle::foes.front();
        stage().run([&] {
            for (const Status status : {Status::POISON, Status::CURSE, Status::SURRENDER}) wizard.status[status] = 3;
            wizard.refreshStatusDisplay();
        });
        DamageNumber::displayStatus(Status::SURRENDER, wizard);
        game.step(16);
        std::vector<Clip*> words;
        for (const Ref<Clip>& each : Battle::stage->children()) {
            if (const Ref<DamageNumber> word = each.as<DamageNumber>()) words.push_back(word.get());
        }
        if (const Ref<Clip> row = wizard.statusDisplay.as<Clip>()) words.push_back(row.get());
        ASSERT_EQ(words.size(), 2u);
        std::vector<Point> spots;
        for (const Clip* clip : words) {
            const Rect box = clip->stageBounds();
            spots.push_back({box.x + box.width / 2, box.y + box.height / 2});
        }
        stage().run([&] {
            for (std::size_t at = 0; at < 6; ++at) Battle::menu->dropItem(Items::wood.icon, 0, 0);
        });
        game.step(12);
        std::vector<Clip*> bubbles;
        for (const Clip* layer : {static_cast<Clip*>(Battle::stage.get()), static_cast<Clip*>(Battle::menu.get())}) {
            for (const Ref<Clip>& each : layer->children()) {
                if (each->name == "itemBubble") bubbles.push_back(each.get());
            }
        }
        ASSERT_EQ(bubbles.size(), 6u);
        for (std::size_t at = 0; at < bubbles.size(); ++at) {
            Clip& bubble = *bubbles[at];
            const Point local = bubble.parent()->globalToLocal(spots[at / 3]);
            bubble.setPosition(local.x + 30 * (static_cast<double>(at % 3) - 1), local.y);
        }
        std::vector<Clip*> all = words;
        all.insert(all.end(), bubbles.begin(), bubbles.end());
        const std::vector<std::uint32_t> bare = drawnWith(game, all, {}), onlyWords = drawnWith(game, all, words),
                                         onlyBubbles = drawnWith(game, all, bubbles), both = drawnWith(game, all, all);
        int underBubbles = 0, showingThem = 0;
        for (std::size_t at = 0; at < bare.size(); ++at) {
            if (onlyWords[at] == bare[at] || onlyBubbles[at] == bare[at]) continue;
            underBubbles += 1;
            showingThem += both[at] != onlyWords[at];
        }
        ASSERT_GT(underBubbles, 200);
        EXPECT_LT(showingThem, underBubbles / 4) << underBubbles;

        // The pointer still gathers a bubble it passes over.
        const Ref<Clip> gathered{bubbles.front()};
        gathered->setPosition((BattleLayout::left() + BattleLayout::right()) / 2, 200);
        const std::optional<Point> reach = game.reach(gathered);
        ASSERT_TRUE(reach);
        game.hover(*reach);
        game.step(30);
        EXPECT_FALSE(gathered->parent());
    }
}

}  // namespace
}  // namespace vm
