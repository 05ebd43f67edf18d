#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "overworld/cell.h"

namespace vm {
class Maps;
struct Item;
struct Layout;
}  // namespace vm

// What the map tools know of the story, and how they put a screen on the stage.
namespace vm::dev {

class GameSession;

// Changes what winning a formation changes outside the battle: the party, the flags, the other triggers.
void winStoryBattle(std::string_view formation);

// The key items that open ways.
const std::vector<Item*>& wayOpeners();

// Hands over those items and all of `grantTheStorysEnd`.
void grantEverything();

// Hands over every medal, and sets the flags of the story's bosses and of the quests that rebuild the world: what a
// thorough player has at the end, and the checker cannot win by walking.
void grantTheStorysEnd();

// A plain cell near the middle of a screen.
Cell standingCell(const Layout& layout);

// Builds a screen without its cut-scenes, and waits until nothing moves. With no cell, the hero is put anywhere.
Maps& showScreen(GameSession& session, int map, std::optional<Cell> hero = {});

// Steps until the current screen and its hero are at rest, dismissing every box.
void settleScreen(GameSession& session);

}  // namespace vm::dev
