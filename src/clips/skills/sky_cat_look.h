#pragma once

#include <string>

#include "runtime/clip.h"

namespace vm {

class Figure;
class HeroFigure;

// The great cat that Whiskett rides in her limit breaks, with her on its back. It stands, casts ("magic") or swats
// ("magic2"), one stretch at a time. A stretch asked for while it stands begins at once; one asked for while another
// plays waits for that one's end, unless the cat settles back to standing before then. Skin 2 is the Creator's cat.
class RidingCat : public Clip {
public:
    explicit RidingCat(int skin);

    // What it plays now, or will play when the present stretch ends.
    std::string animation;

    // Plays the stretch that `animation` names.
    void k();
    // Asks for a stretch.
    void animate(const std::string& label);

    // The cat as it stands now, and its rider, who has been on its back this many frames.
    void drawWithRider(DrawList& list, const DrawState& state, int age);

private:
    Ref<Figure> figure_;
    Ref<HeroFigure> rider_;
};

}  // namespace vm
