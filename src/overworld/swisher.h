#pragma once

#include <optional>

#include "runtime/clip.h"

namespace vm {

class Maps;

// The transition of a map screen. The screen that is left plays the first half of a section and has the next screen
// built; that one's own clip plays the second half, from the frame after `MapMenu::faderFrame`.
class Swisher : public Clip {
public:
    // The frames that a warp and the two kinds of door hand over.
    static constexpr int kAfterWarp = 2, kAfterIris = 95, kAfterGlare = 113;

    explicit Swisher(Maps& screen);

    // Plays the second half of the transition under way or, on a fresh screen, the fade-in.
    void carryOn();

    // Shows the banner with the name of an area.
    void announce(std::string_view area);

    // How far down the stage the banner reaches where it comes to rest, while one is shown.
    std::optional<double> bannerBottom() const;

    std::optional<int> labelFrame(std::string_view label) const override;

protected:
    void runFrame(int frame) override;
    void frameChanged() override;

private:
    void changeScreen();
    void finish();
    void reportStall();

    Maps& maps_;
    Ref<Clip> cover_;
};

}  // namespace vm
