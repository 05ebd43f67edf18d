// The screens that the game keeps at hand. They are defined apart from the main loop, which sees every room, so that a
// program of the rules alone can link them.
#include "shell/game.h"

#include "runtime/stage.h"
#include "shell/main.h"

namespace vm::Game {

Ref<Main> root;
Ref<Clip> frame;
Ref<Maps> maps;
Ref<MapMenu> mapMenu;

Clip& screen() {
    Main* const main = root.get();
    return main ? *main : stage().root();
}

}  // namespace vm::Game
