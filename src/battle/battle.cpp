// A battle's beginning, its waves, and the ways it ends.
#include "battle/battle.h"

#include <algorithm>

#include "battle/background_ids.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "capture/catching.h"
#include "formations/formation.h"
#include "items/cards.h"
#include "runtime/stage.h"
#include "shell/constants.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "shell/pending.h"
#include "skills/skills.h"
#include "skills/spell.h"
#include "skills/weather.h"
#include "text/text.h"
#include "text/voice.h"

namespace vm::Battle {

Ref<BattleStage> stage;
Ref<BattleView> menu;
Ref<GraphicController> summonController;

namespace {

constexpr std::size_t kRowSize = 3;

// The codes of `standbySwitch` for replacing a fallen row.
constexpr int kDragInFirst = 3, kDragInSecond = 4;

// Every foe of the battle, replaced ones too. The teardown runs inside a script, so they stay until the next set-up.
std::vector<std::unique_ptr<Foe>>& foeStore() {
    // Allocated once and never freed, so no foe is destroyed as the program exits; only the
    // clear() in init destroys them.
    static auto* const store = new std::vector<std::unique_ptr<Foe>>;
    return *store;
}

bool alive(const Player* hero) {
    return hero && !hero->dead;
}

void setRowTurnTaken(bool taken) {
    for (Player* hero : players) hero->turnTaken = taken;
}

// Later rules override earlier ones, so a pre-emptive strike beats both a surprise attack and a
// mimic. `wave` is still the index of the wave about to be built, so a surprise never meets the
// first one. The mimic event is used up here and costs one opening.
void decideWhoStrikesFirst() {
    if (Options::surpriseAttack && wave != 0) setRowTurnTaken(true);
    if (Flags::battleEvent == Flags::MIMIC && !Options::threeOrLessPlayers()) {
        setRowTurnTaken(true);
        Flags::battleEvent = Flags::NONE;
    }
    if (Options::preemptiveStrike) setRowTurnTaken(false);
}

void buildWave() {
    const bool exhibitionOver = Debug::expoDemo && Battle::endlessBattleWave >= Debug::limitedWaves;
    const Wave entries =
        Battle::endlessBattle || exhibitionOver ? Battles::generateEndlessBattleWave() : foeWaves->waves.at(wave);
    if (exhibitionOver) return;
    for (const FormationEntry& entry : entries) {
        const std::string_view foeClass = Options::catSimulator ? Battles::getCat() : entry.foe;
        if (!findFoeRecord(foeClass) && isPending("foe", foeClass)) continue;
        guarded([&] { foes.push_back(&makeFoe(foeClass, entry.levelBonus, entry.x, entry.y, entry.scale)); });
    }
}

// Aims the action at the hero being dragged off, because standby() falls back on `action.target`
// when it is given nobody. Of two calls, the last that finds a living standby hero decides the
// target.
void dragOut(int rowSlot, int standbySlot) {
    if (!alive(standbyPlayers[standbySlot])) return;
    standbyPlayers[standbySlot]->turnTaken = true;
    action.target = player(rowSlot);
    action.target->animate("dragout");
}

void leaveWithoutWin(std::string_view transition) {
    Game::skipAutosave = true;
    Game::win = false;
    end = true;
    menu->playTransition(transition);
}

// The party takes the order that the battle's swaps left, with whoever joined at its end and without whoever left.
void writePartyBack() {
    if (heroLimit()) return;
    const std::vector<Player*> fought = allPlayers();
    // A hero who did not fight gets the past-the-end position as key and sorts last, in the old
    // order among such heroes. Party A, B, C, D with D, B, C in the row and A on standby becomes
    // D, B, C, A.
    std::ranges::stable_sort(Game::party, {},
                             [&](const Player* hero) { return std::ranges::find(fought, hero) - fought.begin(); });
}

}  // namespace

bool running() {
    return Game::mode == Game::BATTLE && stage && menu;
}

void reset() {
    SP = maxSP = Debug::infiniteSP ? 999 : Constants::spmStarting;
}

void calculateSP() {
    maxSP = toInt(Constants::spmStarting + Players::getAverageLevel() * Constants::spmGrowth + Cards::spBoost);
    for (const Player* hero : Players::PLAYERS) hero->ramEffect();
    if (Options::summoner) maxSP = toInt(maxSP * 1.3);
    // Caps without refilling: 80 points under a new maximum of 65 become 65, while 40 stay 40.
    SP = std::min(SP, maxSP);
    if (!end) updatePlayerBars();
}

// The tightest limit is tested first and wins: the one-player option in a three-player rush gives
// 1. The ranges need the events from QTX1A to QTX4B to keep their numeric order.
std::optional<int> heroLimit() {
    const int event = Flags::battleEvent;
    if (Options::onePlayerMode) return 1;
    if (Options::twoPlayerMode || event == Flags::TWO_PLAYER_RUSH || (event >= Flags::QTX1A && event <= Flags::QTX2B)) {
        return 2;
    }
    if (Options::threePlayerMode || event == Flags::THREE_PLAYER_RUSH ||
        (event >= Flags::QTX3A && event <= Flags::QTX4B)) {
        return 3;
    }
    return std::nullopt;
}

void init(int background) {
    foeStore().clear();
    afterTurns = 0;
    Flags::deleting = 0;
    Flags::stonedTimer = Flags::stonedTimerInit;
    Weather::initWeatherTargets();

    // A copy, so Game::party keeps everyone. The standby slots are filled before it is cut to the
    // row: five heroes without a limit give 0 to 2 in the row and 3 and 4 on standby, while a
    // limit of 2 leaves standby empty.
    std::vector<Player*> taken = Game::party;
    taken.resize(std::min<std::size_t>(taken.size(), heroLimit().value_or(5)));
    for (std::size_t slot = 0; slot < standbyPlayers.size(); ++slot) {
        standbyPlayers[slot] = kRowSize + slot < taken.size() ? taken[kRowSize + slot] : nullptr;
    }
    taken.resize(std::min(taken.size(), kRowSize));
    players = taken;

    Clip& screen = Game::screen();
    stage = &screen.add<BattleStage>();
    if (!BattleView::maker) throw Fault("there is nothing to show a battle on");
    menu = BattleView::maker(screen);
    menu->createBackground(background);
    for (int slot = 0; slot < std::ssize(players); ++slot) players[slot]->initBattle(slot);
    currentPlayer = player(0);
}

void begin(const Formation& formation, int background) {
    // A battle left standing, as when a run is stopped inside one, must lend the next neither its foes nor its choices.
    if (stage) teardown();
    Catching::bossDefeated = false;
    summonFlag = false;
    Game::foes = &formation;
    Game::mode = Game::BATTLE;
    if (formation.name == "endlessMarathon") {
        Battle::endlessBattle = true;
        Battle::endlessBattleWave = 0;
    }
    init(background);
    foeWaves = &formation;
    nextWave();
}

// The returned reference survives growth of the store, which holds each foe by pointer. If setUp
// throws, the foe is in the store but in no slot, and teardown still removes its figure.
Foe& makeFoe(std::string_view foeClass, int level, int x, int y, int scale) {
    const Ptr<const FoeRecord> record = findFoeRecord(foeClass);
    if (!record) throw Fault("there is no foe \"" + std::string(foeClass) + "\"");
    // Kept before it is set up: its figure points at it even if that fails half way.
    Foe& foe = *foeStore().emplace_back(std::make_unique<Foe>(*record));
    foe.setUp(level, x, y, scale);
    return foe;
}

// With two waves, the calls at `wave` 0 and 1 build one each, and the call at 2 ends in winBattle.
// An endless battle skips that exit and keeps building.
void nextWave() {
    decideWhoStrikesFirst();
    Global::catchTip = false;
    foes.clear();
    // From the second wave on the party may flee, even where startBattle forbade it.
    if (wave != 0) {
        Game::fleeable = true;
        Catching::bossDefeated = false;
    }
    if (wave >= std::ssize(foeWaves->waves) && !Battle::endlessBattle) {
        winBattle();
        return;
    }
    counterStack.clear();
    buildWave();
    updateFoeBars();
    ++wave;
    menu->updateWave();
}

// Code 3 brings in the first standby hero for the action's target, then leaves 4 behind if the
// second is alive; the next call serves that by replacing row slot 1. When both are alive,
// gameover leaves row slot 0 as the target, so two calls fill slots 0 and 1.
void standby(Player* leaving) {
    const int code = std::exchange(standbySwitch, 0);
    if (code == 0) return;
    if (code == kDragInSecond) action.target = player(1);
    if (!leaving && action.target) leaving = action.target->asPlayer();
    Ptr<Player>& incoming = standbyPlayers.at(code == 2 || code == kDragInSecond ? 1 : 0);
    const auto place = std::ranges::find(players, leaving);
    if (!incoming || place == players.end()) return;
    if (code == kDragInFirst && alive(standbyPlayers[1])) standbySwitch = kDragInSecond;

    // Read before the figure goes, so the newcomer can be set up at the same depth. The two heroes
    // then trade places: the one leaving takes the standby slot just emptied.
    const int depth = leaving->clip() ? leaving->clip()->depth() : -1;
    leaving->removeGraphic();
    *place = std::exchange(incoming, leaving);
    (*place)->initBattle(static_cast<int>(place - players.begin()), depth);
    updatePlayerBars();
}

bool defeatIsHarmless() {
    const int event = Flags::battleEvent;
    return event == Flags::TOVREK_BATTLE_1 || event == Flags::ARENA_BATTLE ||
           (event >= Flags::ARCADE_RUSH && event <= Flags::QTX4B);
}

void gameover() {
    // Once the stone timer has run out in this battle, living standby heroes no longer save the
    // party.
    const bool petrified = Flags::battleEvent == Flags::EVIL_DRAVIK && Flags::stonedTimer <= 0;
    if (!petrified && std::ranges::any_of(standbyPlayers, alive)) {
        // A second drag-in still waiting must not be turned back into a first.
        if (standbySwitch != kDragInSecond) standbySwitch = kDragInFirst;
        dragOut(1, 0);
        dragOut(0, 1);
        return;
    }
    end = defeated = true;
    // The flag is tested first, so it is cleared on either path, and it forces a game over even
    // where defeat is harmless.
    if (std::exchange(Flags::devSummoned, false) || !defeatIsHarmless()) {
        menu->playTransition("gameover");
        return;
    }
    Game::win = false;
    if (Flags::isArcadeBattle()) Text::speech(Text::arcade[10], {}, true);
    menu->playTransition("fadeout");
}

void flee() {
    hidePlayers();
    leaveWithoutWin("fadeout");
}

void endGame() {
    leaveWithoutWin("battleend");
}

void exit() {
    Game::win = true;
    menu->playTransition("battleend");
}

void teardown() {
    Players::playerJustUnlocked = -1;
    action.skill = nullptr;
    action.target = nullptr;
    action.reach = TargetKind::NO_TARGET;
    multiSpell = -1;
    Battle::hydras = 0;
    GUI::textColor = 0xFFFFFF;
    Backgrounds::tempBackground = Backgrounds::JUNGLE;
    goldPool = experiencePool = abilityPool = 0;
    wave = turnPhase = standbySwitch = autoSpellState = 0;
    end = defeated = bonusSpellFlag = autoSpellFlag = false;
    counterSkill = nullptr;
    Spell::SUMMON = false;
    // A foe is destroyed at the next init, so the action must not go on pointing at it; a hero may
    // stay.
    if (action.caster && !action.caster->isPlayer) action.caster = nullptr;

    if (menu) menu->tearDown();
    // Here and below the global is emptied before its object goes, so anything called back
    // meanwhile finds it null.
    if (const auto figure = std::exchange(summonController, nullptr)) figure->teardown();
    summonAnimation = 1;
    for (const auto& foe : foeStore()) foe->removeGraphic();
    for (Player* hero : allPlayers()) hero->clearBattleVars();
    if (const auto gone = std::exchange(stage, nullptr)) gone->remove();
    if (const auto gone = std::exchange(menu, nullptr)) gone->remove();

    // Needs the row and the standby slots, so it comes before they are cleared.
    writePartyBack();
    if (!Options::noAutoRevive) {
        for (Player* hero : Game::party) hero->dead = false;
    }
    players.clear();
    standbyPlayers = {};
    foeWaves = nullptr;
    foes.clear();
    currentPlayer = swapPlayer = nullptr;
    currentFoe = nullptr;
    counterStack.clear();
}

void updatePlayerBars() {
    if (menu) menu->updatePlayerBars();
}

void updateFoeBars() {
    if (menu) menu->updateFoeBars();
}

void displayDamage(int style, int amount, Target& target) {
    if (menu) menu->displayDamage(style, amount, target);
}

void displayStatus(Status status, Target& target) {
    if (menu) menu->displayStatus(status, target);
}

void displayBuff(Stats stat, Target& target, bool raised) {
    if (menu) menu->displayBuff(stat, target, raised);
}

}  // namespace vm::Battle
