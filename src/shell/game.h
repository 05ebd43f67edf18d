#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/object.h"

namespace vm {
class Clip;
class Main;
class MapMenu;
class Maps;
class Player;
struct Formation;
}  // namespace vm

// Where the player is (title, map or battle), who travels, and what a battle carries from the map and back.
namespace vm::Game {

enum Mode { BATTLE, MAP, MAIN_MENU };
inline Mode mode = BATTLE;

extern Ref<Main> root;
extern Ref<Clip> frame;  // the overlay of the running battle
extern Ref<Maps> maps;
extern Ref<MapMenu> mapMenu;
inline Player* pageHero = nullptr;  // the hero whom the map menu's hero pages show

// The heroes who travel, in order: three fight and the rest stand by.
inline std::vector<Player*> party;

// Where the hero stands on the map.
struct Position {
    int mapX = 0;  // the screen in the world matrix
    int mapY = 0;
    int x = 0;  // the cell on that screen
    int y = 0;
    int mapNo = 0;
    bool watered = false;  // on the raft
    bool offGrid = false;  // the save gave no cell of the screen, and x and y only stand in for one
};

// The position while no map screen exists: set by a battle or a load, and used up by the next screen's set-up.
inline std::optional<Position> tempSave;

// The running battle.
inline int battleNo = 0;
inline int mapNo = 0;
inline int background = 1;
inline const Formation* foes = nullptr;
inline bool fleeable = true;
inline bool respawnable = false;
inline bool win = false;
inline bool gameOver = false;
inline std::function<void()> onDeath;  // both run when the battle is left as won
inline std::function<void()> onDeath2;
inline bool skipAutosave = false;

// Counts the frames of the run.
inline int s = 0;

// What the screens are put on: the game's root, or the stage's while the game has none.
Clip& screen();

// Sets the starting party.
void init();

// Enters battle `battleNo` of the current map.
void startBattle();

// Leaves the running battle and, unless it was a game over, rebuilds the map.
void endBattle();

// Marks a battle of the map `mapNo` as beaten; -1 is the one just fought.
void clearBattle(int battle = -1);

// Marks a battle of the current map as beaten for good.
void clearBossBattle(int battle);

// The step of every frame: music, the battle, the end of the frame.
void mainLoop();
void enterFrameHandler();

// The step of every second: counts play time.
void timer();

// Stops everything on the stage and goes back to the title. The caller has torn its own screen down.
void returnToTitle();

// Leaves a lost battle for the title.
void quitFromGameOver();

}  // namespace vm::Game
