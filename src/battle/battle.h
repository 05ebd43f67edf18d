#pragma once

#include "battle/action.h"
#include "battle/keys.h"
#include "battle/ptr.h"
#include "battle/selected_skill.h"
#include "runtime/object.h"
#include "shell/global.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vm {

class BattleStage;
class BattleView;
class Foe;
class GraphicController;
class Player;
class SpellMC;
class Target;
struct Drop;
struct Formation;

// The one running battle. Nothing here waits: an action starts clips, their frames call back into the rules, and when
// no clip is busy the stage lets runBattle() take one more step. That step may run inside a frame script, so code that
// plays a clip while it walks `foes` or `players` walks a copy.
namespace Battle {

extern Ref<BattleStage> stage;
extern Ref<BattleView> menu;  // what shows the battle; see battle_view.h
extern Ref<GraphicController> summonController;

inline std::vector<Player*> players;               // the active row: one to three, never null
inline std::array<Ptr<Player>, 2> standbyPlayers;  // either may be empty
inline std::vector<Foe*> foes;                     // the wave by slot, fallen ones included, never null
inline Ptr<const Formation> foeWaves;
inline int wave = 0;  // waves built so far; while one is being built, its index
inline bool end = false;
inline bool defeated =
    false;  // it ended because the heroes fell, with the game over or, where that is harmless, a fade

// The action being resolved.
inline Ptr<Player> currentPlayer;
inline Ptr<Player> swapPlayer;  // was handed the turn by a swap command
inline Ptr<Foe> currentFoe;
inline bool finalHit = true;  // lowered before every hit of a series but the last; only sendHit raises it again
inline int multiSpell = -1;   // the fighter that a chain of clips is visiting
inline int arrows = 0;        // the length of a chain of random shots
inline bool bonusSpellFlag = false;
inline bool summonFlag = false;
inline int summonAnimation = 1;

// The party's summon points; they outlast the battle.
inline int SP = 0;
inline int maxSP = 0;

inline int goldPool = 0;
inline int experiencePool = 0;
inline int abilityPool = 0;

// The turn engine's state.
inline std::vector<Target*> counterStack;  // served last in, first out; an entry may be blanked
inline Ptr<Spell> counterSkill;
inline int turnPhase = 0;      // 0 heroes, 1 foes, 2 round end
inline int standbySwitch = 0;  // 1 or 2: swap with that standby hero; 3 and 4: the drag-in after the row fell
inline int afterTurns = 0;
inline int autoSpellState = 0;
inline bool autoSpellFlag = false;  // a piece of equipment is casting its skill in this step
inline bool foeTurnOver = false;
inline bool weatherFlag = true;
inline bool counter = false;        // a counter-attack is being resolved
inline bool counterEnabled = true;  // heroes may counter
inline bool bowwhack = false;       // the hit being sent leaves 1 HP
inline bool pumpkus = false;        // that summon has been cast this turn
inline int hydras = 0;              // the most heads the battle has had

// A run of waves that only ends when the heroes fall, and the waves built in it so far.
inline bool endlessBattle = false;
inline int endlessBattleWave = 0;

inline const Global::ResetAtLaunch kForgetTheLastBattle{[] {
    counter = bowwhack = pumpkus = endlessBattle = false;
    counterEnabled = true;
    hydras = endlessBattleWave = 0;
}};

// Set-up, waves and the ways out.
void reset();
void calculateSP();
void init(int background = 1);
// Sets the stage and brings on the first wave.
void begin(const Formation& formation, int background);
// Whether a battle is on screen. The game's mode alone does not tell: it is BATTLE before the title too.
bool running();
void nextWave();
// Builds a foe that lives until this battle is over; the caller gives it its slot.
Foe& makeFoe(std::string_view foeClass, int level, int x, int y, int scale);
void standby(Player* leaving = nullptr);
void gameover();
// Whether losing the running battle goes on without a game over: contests, games and the first fight with Tovrek.
bool defeatIsHarmless();
void flee();
void endGame();
void exit();
void teardown();

// The turn engine.
void runBattle();
void fadeCooldowns();

// Victory.
void winBattle();
// Rolls a drop list into the inventory and returns the icons of the items won.
std::vector<int> addDrops(const std::vector<Drop>& dropList);
void bossDefeated();
void extremeMedal();

// The active row followed by the standby heroes that are present.
std::vector<Player*> allPlayers();
// How many heroes the mode or the battle event lets fight, if it limits them.
std::optional<int> heroLimit();
// The fighter in a slot; empty if there is no such slot.
Ptr<Player> player(int slot);
Ptr<Foe> foe(int slot);

int playerCount();
int playerCountUnloved();
int playerCountPlusBackup(bool includeFallen = false);
int foeCount();
int foeCountUnloved();
bool playersDead();
bool playersDeadOrLoved();
bool foesDead();
bool foesSurrendered();
bool counterStackEmpty();
bool isPlayerInBattle(const Player* hero);

// The pickers. A hero marked with the target status draws the foes' picks; a side with nobody to offer gives none.
Ptr<Player> existsTarget();
Ptr<Player> randomPlayer(bool includeLoved = true, bool noneIfAllLoved = false);
Ptr<Player> randomPlayerButNot(const Target* excluded, bool includeLoved = true);
Ptr<Player> extraRandomPlayer();
Ptr<Player> mostDamagedPlayer(bool includeLoved = false);
Ptr<Player> leastDamagedPlayer(bool includeLoved = false);
Ptr<Player> randomStandby();
Ptr<Target> mostDamagedPlayerOrFoe(bool includeLoved = false);
Ptr<Foe> mostDamagedFoe();
Ptr<Foe> leastDamagedFoe();
Ptr<Foe> randomFoe();
Ptr<Foe> randomFoeButNot(const Target* excluded);
Ptr<Foe> randomWeakFoe();
Ptr<Foe> randomFoeNotSurrendered();
Ptr<Target> randomTarget();

// Stage effects.
void shake(std::string_view size = "small", bool force = false);
// Starts an effect clip on the action's target, at (x, y) if given, or on every living opponent of its caster.
void makeEffect(std::string_view clipName, double x = 0, double y = 0, bool multiple = false, int skin = 1,
                bool isSummon = false);
void whiteFlash();
void hidePlayers();
void showPlayers();
void hideFoes();
void showFoes();
void invisiblePlayers();
void visiblePlayers();
void invisibleFoes();
void visibleFoes();
void bonusSpell(double factor = 1);

// Redraw the bars, if a battle screen is up.
void updatePlayerBars();
void updateFoeBars();

// A number or a word of a NumberStyle over a fighter, if a battle screen is up.
void displayDamage(int style, int amount, Target& target);
void displayStatus(Status status, Target& target);
void displayBuff(Stats stat, Target& target, bool raised);

}  // namespace Battle
}  // namespace vm
