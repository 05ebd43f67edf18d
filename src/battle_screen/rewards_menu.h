#pragma once

#include <array>
#include <optional>

#include "widgets/controls.h"

namespace vm {

// Closes a won battle. Everything is paid as it is made; then it slides in and counts the amounts up.
class RewardsMenu : public Panel {
public:
    RewardsMenu();

protected:
    void runFrame(int frame) override;

private:
    struct Share {
        std::optional<std::array<double, 2>> percents;  // the EXP bar before and after, from 1; none without a share
        Ref<Bar> gained;
        Ref<Label> level;
        Point spot;
    };

    void pay();
    void addHeading();
    void addCounters();
    void addHeroes();
    void showCount(double fraction);
    void announceLevels();

    std::array<Share, 5> shares_;
    Ref<Label> exp_, gold_, ap_;
    Ref<Button> done_;
};

}  // namespace vm
