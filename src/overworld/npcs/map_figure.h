#pragma once

#include "art/figure.h"
#include "clips/heroes/outfit.h"
#include "overworld/npcs/npc.h"

namespace vm {

class Player;

// A person on a map, NPC or hero, with his feet on the origin.
class MapFigure : public Figure {
public:
    enum Action { STAND, WALK, SLIDE, REACH, CHEER };

    static constexpr double kHeight = 76;

    explicit MapFigure(const FigureLook& parts);

    // Hero 1 to 5 in what he wears now.
    static Ref<MapFigure> ofHero(int heroNumber);

    void dressAs(const Player& hero);

    // Gives a hero the face for the quarter of his HP that he is in.
    void showHealthOf(const Player& hero);

    void face(Dir dir);

    // Starts a pose, unless it is the looping one that is running.
    void act(Action action);

protected:
    Look lookWith(const Tags& poseTags) const override;

private:
    void dressAsHero(int heroNumber);
    void wearGear(Look& dressed) const;

    FigureLook parts_;
    std::optional<Outfit> gear_;
    std::optional<Action> action_;
    mutable std::optional<Look> dressed_;
};

}  // namespace vm
