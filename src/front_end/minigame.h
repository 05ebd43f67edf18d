#pragma once

#include <array>

#include "runtime/clip.h"

namespace vm {

class Label;

// The meadow behind the choice of language, where idols pop up to be knocked down.
class Minigame : public Clip {
public:
    enum Holiday { NONE, CHRISTMAS, HALLOWEEN, EASTER, LUNAR, VALENTINES };
    static constexpr int kIdols = 12, kRows = 15, kWinningScore = 100;

    // The score was reached in this run; the medal is given when the intro ends.
    static inline bool win = false;

    Minigame();
    ~Minigame() override;

    Holiday holiday = NONE;
    int score = 0;
    std::array<Ref<Clip>, kRows> foes;  // by row

private:
    void life();
    void addScore();
    void addQuickOptions();

    Ref<Clip> field_, counter_;
    Ref<Label> scoreLabel_;
};

}  // namespace vm
