// The battle's share of `sheet screens`, and the bench of its busiest frames.
#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/players.h"
#include "battle_screen/backgrounds.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/damage_number.h"
#include "battle_screen/frame_timer.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/battle_by_hand.h"
#include "harness/contact_sheet.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/save_data.h"
#include "registry.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"

namespace vm::dev {
namespace {

const Wave kFullWave{{"SlimeLava", 0, 680, 250},
                     {"BushGreen", 0, 830, 230},
                     {"SlimeWater", 0, 780, 320},
                     {"IdolWood", 0, 905, 345},
                     {"WormPutrid", 0, 720, 410}};

// A party late in the game, whose every list is well filled.
void equipParty(GameSession& game) {
    game.setParty({1, 2, 3, 4, 5}, 24);
    Options::stylus = Options::autoScan = Options::multihits = true;
    Debug::dialogueEnabled = false;
    Debug::maxSkills();
    // Pieces whose ID is a multiple of five stay as they were, and the rest become owned, so the
    // lists can hold gaps.
    for (Equip* piece : Equips::ALL_EQUIPS) piece->owned = piece->owned || piece->ID % 5 != 0;
    // The quantities run 0, 7, 2, 9, 4, 11 and so on, and repeat after twelve foods; every twelfth
    // food, from the first on, is out of stock.
    for (int index = 0; Item * food : Items::FOOD_LIST) food->quantity = index++ * 7 % 12;
    std::vector<Summon*> built = Summons::ALL_SUMMONS;
    // The list is a copy, so dropping the summons without a foe record leaves ALL_SUMMONS as it
    // is.
    std::erase_if(built, [](const Summon* summon) { return !findFoeRecord(summon->fname); });
    // Fourteen picks are spread evenly over the list: of 70 summons, slots 0, 1 and 2 get numbers
    // 0, 5 and 10. With fewer than fourteen some repeat, and an empty list makes at() throw.
    for (std::size_t slot = 0; slot < 14; ++slot) Summons::PARTY_SUMMONS.at(slot) = built.at(slot * built.size() / 14);
    using namespace Equips;
    SaveData::equipSets[0][0] = {inferno.ID, knighthelmet.ID, heroicarmor.ID, firebadge.ID, empty.ID, goldstar.ID};
    SaveData::equipSets[0][4] = {iceneedle.ID, gasmask.ID, ninjagear.ID, bandage.ID, fairy.ID, empty.ID};
    Players::player1->recentSkills = {&Spells::quickslash, &Spells::defend, &Spells::temper, &Spells::legend,
                                      &Spells::scan};
}

// Gives every fighter on the field a different mix of statuses, buff and health. It needs a battle
// that has begun, and it refreshes the bars only after all the values are set.
void loadWithStatuses() {
    std::vector<Target*> fighters(Battle::foes.begin(), Battle::foes.end());
    fighters.insert(fighters.end(), Battle::players.begin(), Battle::players.end());
    constexpr std::array kHarmless{Status::REGEN, Status::WET,   Status::BRAVE,
                                   Status::HEAVY, Status::BLESS, Status::TIRED};
    for (std::size_t index = 0; Target * fighter : fighters) {
        // A fighter gets one to three statuses, taken from kHarmless in order and wrapping at its
        // end. Index 5 gets three of them, TIRED, REGEN and WET, at 2 + 5 % 4 = 3 each.
        for (std::size_t each = 0; each <= index % 3; ++each)
            fighter->status[kHarmless[(index + each) % kHarmless.size()]] = 2 + index % 4;
        fighter->buffs[Buff::BUFFS_SHORT[index % Buff::BUFFS_SHORT.size()]] = index % 2 == 0 ? 130 : 75;
        // Health falls by a tenth of the maximum from one fighter to the next, starting at nine
        // tenths. Index 9 would have none left, and beyond it the unsigned subtraction wraps, so
        // the list has to stay shorter than ten.
        fighter->realHP = fighter->maxHP * (9 - index) / 10;
        fighter->refreshStatusDisplay();
        ++index;
    }
    Battle::updateFoeBars();
    Battle::updatePlayerBars();
}

// Photographs the stage, and complains of text that does not fit.
class Tour {
public:
    // The cell follows the window's width at one scale: 1600 and 1280 divided by 1.44 give 1111
    // and 889.
    explicit Tour(Run& run)
        : game(GameSession::Start::Catalogues, {.seed = run.args.seed, .width = run.args.wide ? 1600 : 1280},
               run.args.language),
          run_(run),
          sheet_({run.args.wide ? 1111 : 889, 500, 2, 3}) {
        AspectRatios::measureWindow();
        equipParty(game);
    }

    // This has to be declared before hand, which is built from it, because members are initialised
    // in the order of their declaration.
    GameSession game;
    BattleByHand hand{game};

    void shoot(const std::string& name, int afterFrames = 8) {
        // The frames are run before the picture is taken, so that what the caller has just set off
        // has time to appear.
        game.step(afterFrames);
        for (const std::string& text : game.overflowingTexts())
            run_.problem("battle " + name + ": \"" + text + "\" does not fit");
        sheet_.addStage(name);
        // Only the exact name of a shot, such as battle-turn, saves it at full size as well. The
        // rest of the tour still runs, since later shots build on the state that earlier ones
        // leave.
        if (run_.args.only == "battle-" + name) game.screenshot(run_.args.out / (run_.args.only + ".png"));
        run_.count("screens");
    }
    void shootHovering(const std::string& name, std::string_view path) {
        // A list that was just opened gets six frames to settle before the spot is looked up;
        // shoot then adds its own frames for the effect of hovering.
        game.step(6);
        game.hover(hand.spotOf(path));
        shoot(name);
    }
    void save() { sheet_.save(run_.args.out / "screens-battle"); }

private:
    Run& run_;
    ContactSheet sheet_;
};

// Walks through the command menu in the first turn. Each press starts from the menu that the one
// before has left open, so steps cannot be moved or dropped on their own.
void tourCommands(Tour& tour) {
    BattleByHand& hand = tour.hand;
    tour.shoot("turn", 20);
    hand.press("commandMenu/attack");
    tour.shoot("limits");
    hand.press("commandMenu/skill");
    tour.shootHovering("skills", "list/" + Spell::getUpgrades(&Spells::earthedge)->key);
    hand.press("list/" + Spell::getUpgrades(&Spells::earthedge)->key);
    tour.shootHovering("aiming", "crosshair");
    tour.shootHovering("aiming-tip", "commandMenu/selectedIcon");
    hand.press("commandMenu/cancel");
    hand.press("commandMenu/tactics");
    tour.shootHovering("tactics", "list/standby1");
    hand.press("commandMenu/summon");
    tour.shootHovering("summons", "list/" + Summons::PARTY_SUMMONS[8]->key);
    hand.press("commandMenu/item");
    // Food 16 was given 16 * 7 % 12 = 4 pieces by equipParty, so the row pointed at is one in
    // stock.
    tour.shootHovering("items", "list/" + Items::FOOD_LIST[16]->key);
    hand.press("commandMenu/equip");
    tour.shootHovering("equipment", "list/slot2");
    hand.press("list/slot0");
    tour.shootHovering("weapons", "list/" + Equips::SWORDS[17]->key);
    hand.press("list/cancel");
    hand.press("list/slot1");
    tour.shoot("flairs");
    hand.press("list/cancel");
    hand.press("list/sets");
    tour.shoot("sets");
    tour.game.rightClick();
    hand.press("stats2");
    tour.shootHovering("hero-stats", "stats/freeze");
    tour.game.rightClick();
    tour.shootHovering("foe-stats", "bubble");
    tour.game.hover({500, 100});
}

void tourReports(Tour& tour) {
    // The numbers are put up directly, without any blow. The indices need all five foes of
    // kFullWave, three heroes in the row and one on standby.
    stage().run([] {
        using Number = DamageNumber;
        Number::displayDamage(Number::SUPER_EFFECTIVE, 12840, *Battle::foes[0]);
        Number::displayStatus(Status::CRITICAL, *Battle::foes[0]);
        Number::displayStatus(Status::BURN, *Battle::foes[0]);
        Number::displayDamage(Number::MISS, 0, *Battle::foes[1]);
        Number::displayDamage(Number::NOT_EFFECTIVE, 96, *Battle::foes[3]);
        Number::displayDamage(Number::DAMAGE, 1502, *Battle::foes[4]);
        Number::displayDamage(Number::HEAL, 2210, *Battle::players[0]);
        Number::displayBuff(Stats::DEFENCE, *Battle::players[2], true);
        Number::displayDamage(Number::DAMAGE, 310, *Battle::standbyPlayers[0]);
        BattleMenu::shown()->dropItem(Items::pizza.icon, 600, 330);
    });
    tour.shoot("numbers");
    // Defending sets the turn going, and the speech is then shown over it. The wait after the shot
    // brings the next turn, which the following pick needs.
    tour.hand.pick("tactics", "defend");
    stage().run([] { BattleMenu::shown()->showSpeech(SetStrings::menuText("summonTip"), 44); });
    tour.shoot("speech", 60);
    tour.hand.waitForTurn();
    tour.hand.pick("tactics", "defend");
    stage().run([] { BattleMenu::shown()->showCaptured(*Summons::PARTY_SUMMONS[0]); });
    tour.shoot("captured", 14);
    tour.hand.waitForTurn();
}

void tourEndings(Tour& tour) {
    // Attacks until waitForTurn brings no further turn. Health is set again before each attack, so
    // that any blow may fell a foe while the heroes stay fit.
    do {
        // Taking the minimum leaves a foe that is already at 0 there instead of raising it to 1.
        for (Foe* foe : Battle::foes) foe->realHP = std::min(foe->realHP, 1);
        // Heroes with an even number stand one point short of EXPnext and the others at a third of
        // it, so the rewards show both cases.
        for (Player* hero : Battle::allPlayers())
            hero->EXP = hero->playerNo % 2 == 0 ? hero->EXPnext - 1 : hero->EXPnext / 3;
        for (Player* hero : Battle::players) hero->realHP = hero->maxHP;
        tour.hand.attack();
    } while (tour.hand.waitForTurn());
    tour.game.stepUntil([&] { return bool(tour.game.find("rewards/done")); });
    tour.shoot("rewards", 20);
    stage().run([] { BattleMenu::shown()->showSpeech(SetStrings::menuText("summonTip"), 44); });
    tour.shoot("rewards-speech", 30);
    stage().run([] { BattleMenu::shown()->playTransition("gameover"); });
    tour.shoot("game-over", 140);
}

const Step kBattleScreens{"sheet", "screens", [](Run& run) {
                              // The name `screens` is shared with other parts of the tool, so a
                              // filter for one of theirs ends this step before a game is built.
                              if (!run.args.only.empty() && !run.args.only.starts_with("battle")) return;
                              Tour tour(run);
                              Options::turnTimeLimit = true;
                              Players::player1->limit = 100;
                              tour.hand.begin({kFullWave}, Backgrounds::JUNGLE_PIER);
                              Battle::SP = Battle::maxSP / 3;
                              stage().run(loadWithStatuses);
                              // The turn is opened anew, so that its arrow finds the status row.
                              stage().run([] { BattleMenu::shown()->quickSwapPlayer(*Battle::currentPlayer); });
                              tour.hand.waitForTurn();
                              tourCommands(tour);
                              // The tour of the commands has taken many frames of a turn with a
                              // time limit, so the timer starts afresh before the reports.
                              stage().run([] { BattleMenu::shown()->resetTurnTimer(); });
                              tourReports(tour);
                              // This comes last because it fights the battle to its end.
                              tourEndings(tour);
                              tour.save();
                          }};

// Five foes under statuses, a shaking stage, and skills that strike them all; every frame is stepped and drawn.
const Step kBusiestBattle{
    "bench", "battle frame", [](Run& run) {
        GameSession game({.seed = run.args.seed});
        equipParty(game);
        Options::screenShake = true;
        BattleByHand hand(game);
        hand.begin({kFullWave}, Backgrounds::JUNGLE);
        // One frame is drawn before the timer exists, which keeps the cost of the first drawing
        // out of the figures.
        game.draw();

        // Being declared after the game, the timer is destroyed first and can still take its hook
        // off.
        FrameTimer timer(game);
        using namespace Spells;
        // The row goes by the hero's number, so that heroes 1 and 4 share the first, and the
        // column by turn / 3. Turn 7 with hero 2 gives genesis. Nine turns use up the three
        // columns; a tenth would make at() throw.
        const std::array<std::vector<Spell*>, 3> repertoire{{{&slicingcyclone, &cataclysmiccut, &ragnarok},
                                                             {&firestorm, &thunderstorm, &genesis},
                                                             {&bullethell, &airstrike3, &nuke}}};
        for (int turn = 0; turn < (run.args.quick ? 3 : 9) && !Battle::end; ++turn) {
            stage().run([&] {
                // The foes get their health back before every skill, so that the blows of earlier
                // turns do not thin them out.
                for (Foe* foe : Battle::foes) foe->HP = 1e6, foe->setHP();
                loadWithStatuses();
                BattleMenu::shown()->selectSkill(repertoire.at((Battle::currentPlayer->playerNo - 1) % 3).at(turn / 3));
            });
            // The marker to press is a ring for some skills and a crosshair for others.
            hand.press(game.find("ring") ? "ring" : "crosshair");
            hand.waitForTurn();
        }
        timer.report(run, "busiest battle");
    }};

}  // namespace
}  // namespace vm::dev
