#pragma once

#include <functional>

#include "widgets/controls.h"

namespace vm {

// The three pages of medals, with their count and the button that deletes them all. Also for the map's goals.
class MedalsPanel : public Panel {
public:
    static constexpr int kPerPage = 56;

    // `box` is at least 900 by 380. `deleted` runs after the medals have been reset.
    MedalsPanel(const Rect& box, std::function<void()> deleted);

    std::function<void(int page)> onPage;

    // 1 to 3.
    void selectMedalPage(int page);

private:
    Ref<Clip> grid_;
    Ref<Tabs> pages_;
};

}  // namespace vm
