/*
 * Starts each named sound at most once between two calls of enterFrame(), which empties the list
 * of names and lets stage clicks through again.
 */
#include "shell/sfx.h"

#include <algorithm>

#include "runtime/services.h"
#include "shell/main.h"

namespace vm::SFX {

void playSound(std::string_view name) {
    if (name.empty() || std::ranges::find(soundV, name) != soundV.end()) return;
    soundV.emplace_back(name);
    platform().audio->playSound(name, 1);
}

void enterFrame() {
    soundV.clear();
    Main::stageClickEnabled = true;
}

}  // namespace vm::SFX
