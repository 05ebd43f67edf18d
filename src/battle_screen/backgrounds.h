#pragma once

#include <string>
#include <string_view>

#include "battle/background_ids.h"

// The scenery behind a battle: content/art/backgrounds/<name>.svg, in stage coordinates.
namespace vm::Backgrounds {

// The name of an id in lower case ("jungle_road"), and the id of a name in either case; 0 if there is none.
std::string_view nameOf(int id);
int find(std::string_view name);
std::string pictureName(int id);

// Puts a background at the back of the battle stage. Unless it is temporary, resets return to it.
void createBackground(int id, bool temporary = false);

// Swaps the background, for a while or for the rest of the battle. The paper world's is never swapped.
void changeBackground(int id, bool keep = false);
void resetBackground();

}  // namespace vm::Backgrounds
