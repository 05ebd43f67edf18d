#pragma once

#include <string_view>

#include "formations/formation.h"
#include "harness/game_session.h"

namespace vm {
class Target;
}

namespace vm::dev {

// Plays the running battle as a person would: by mouse, or by finger while Options::stylus is off. Whatever cannot be
// reached on the screen throws a `Fault`.
class BattleByHand {
public:
    explicit BattleByHand(GameSession& game) : game_(game) {}

    // Starts a battle of these waves on an empty stage, and waits for the first turn.
    void begin(std::vector<Wave> waves, int background = 1);

    // Reads through every speech and pop-up until a hero may choose. False if the battle ends instead.
    bool waitForTurn();

    // The middle of a showing clip, found by name or path, or of the button over a fighter.
    Point spotOf(std::string_view path) const;
    Point spotOf(const Target& target) const;

    void pressAt(Point spot);
    void press(std::string_view path) { pressAt(spotOf(path)); }
    void aimAt(const Target& target) { pressAt(spotOf(target)); }

    // Opens a command's list and picks a record from it by its key.
    void pick(std::string_view command, std::string_view key);

    // Spends the turn on a plain attack at the first foe that can be aimed at.
    void attack();

private:
    GameSession& game_;
};

}  // namespace vm::dev
