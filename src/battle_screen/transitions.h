#pragma once

#include "runtime/clip.h"

namespace vm {

// Uncovers a battle as it is made, and covers it again when it is played from "battleend", "fadeout" or "gameover".
// Each of those ends by leaving the battle.
class Transitions : public Clip {
public:
    Transitions();

    // Plays an ending, above everything else and without letting the pointer through. The first one asked for holds.
    void playEnding(std::string_view label);

protected:
    void runFrame(int frame) override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    // How far the timeline has got from one frame to another, from 0 to 1.
    double between(int from, int to) const;
    void drawGameOver(DrawList& list, const DrawState& state) const;

    bool fading_ = false;
    Ref<Clip> words_;
};

}  // namespace vm
