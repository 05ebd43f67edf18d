#pragma once

#include <array>

#include "widgets/controls.h"
#include "widgets/emoticon.h"

// The strips along the top and the bottom of a battle. They keep nothing: every update draws them from the battle.
namespace vm {

class BattleMenu;
class Foe;
class Player;

// The wave, the weather and one plate for each foe.
class FoeBars : public Clip {
public:
    FoeBars();

    void updateFoes();
    void updateWave();
    void toggleDebugBox();

private:
    struct Row {
        Ref<Panel> plate;
        Ref<Label> name, hp;
        Ref<Bar> gauge;
        Ref<Sprite> mark;
    };

    static void show(Row& row, const Foe& foe);

    std::array<Row, 5> rows_;
    Ref<Label> wave_, weather_;
    Ref<Sprite> weatherIcon_;
    Ref<Panel> debugBox_;
};

// The active row, the standby heroes and the party's summon points. Pressing a hero's plate opens his stats.
class PlayerBars : public Clip {
public:
    // The heroes in the row, the first of the party, and the faces of those and of the rest, who stand by.
    static constexpr int kActiveRows = 3;
    static constexpr double kActiveFaceSize = 42, kStandbyFaceSize = 44;

    explicit PlayerBars(BattleMenu& menu);

    void update();

    // Frames the plate of the hero whose turn it is; none for null.
    void markTurn(const Player* hero);

private:
    struct Row {
        Ref<Panel> plate, turnMark;
        Ref<PartyFace> face;
        Ref<Label> name, hp;
        Ref<Bar> health, limit;
    };

    static void buildActive(Row& row);
    static void buildStandby(Row& row);
    static void show(Row& row, const Player& hero);

    std::array<Row, 5> rows_;
    Ref<Label> standbyLabel_, sp_;
    Ref<Bar> spGauge_;
};

// The hero of row 0 to 4: the active row, then the two standby places. Empty if there is none.
Player* heroOfRow(int row);

}  // namespace vm
