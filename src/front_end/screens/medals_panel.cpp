/*
 * Shows the medals a page at a time, with their count and a button that resets them. A tab calls
 * `selectMedalPage`, which marks the tab, tells `onPage` and rebuilds the grid from the medal
 * list. Pages count from 1 while tabs count from 0, hence the shifts by one. The constructor ends
 * by choosing page 1, when `onPage` is not yet set, so a listener does not hear of that first
 * choice.
 */
#include "front_end/screens/medals_panel.h"
#include "front_end/medal_keeping.h"

#include <fmt/format.h>

#include "front_end/screens/parts.h"
#include "progress/medals.h"
#include "widgets/gui.h"

namespace vm {
namespace {

// Columns times rows must equal `kPerPage`: 14 * 4 = 56.
constexpr int kColumns = 14, kRows = 4;
constexpr double kGap = 3, kHeader = 64, kFooter = 62;

}  // namespace

MedalsPanel::MedalsPanel(const Rect& box, std::function<void()> deleted) : Panel(box) {
    name = "medalsPanel";
    addLabel(*this, {24, 14, 190, 40}, "medals1", heading(20, Align::Left));
    addText(*this, {216, 14, 120, 40}, fmt::format("{} / {}", Medals::countMedals(), Medals::maxMedalCount()),
            lettering(20));
    pages_ = &add<Tabs>(Rect{width() / 2 - 100, 16, 200, 38}, std::vector<Tabs::Tab>(3), 0,
                        [this](int index) { selectMedalPage(index + 1); });
    for (int page = 1; page <= 3; ++page) {
        pages_->button(page - 1).name = fmt::format("page{}", page);
        pages_->button(page - 1).label().setText(std::to_string(page));
    }
    // `deleted` is captured by value because the click comes after the constructor has returned.
    // The count is written once, above, so showing the new state is left to `deleted`, which runs
    // after the reset.
    addButton(*this, "delete", {width() - 164, 16, 140, 38}, "save7", [this, deleted] {
        addQuestion(*this, {width() / 2, height() / 2}, "medalsDelete", [deleted] {
            Medals::reset();
            deleted();
            return true;
        });
    }).setIcon("title/icons#bin");
    addLabel(*this, {130, height() - kFooter + 6, width() - 260, 44}, "medals2",
             prose(15, Align::Center, Palette::kMuted));

    // There is one gap fewer than there are icons in a row or column.
    const Point size{kColumns * (Icon::kSize + kGap) - kGap, kRows * (Icon::kSize + kGap) - kGap};
    // The smaller ratio is taken, so the grid fits in both directions. In a box 380 high the room
    // is 380 - 64 - 62 = 254.
    const double room = height() - kHeader - kFooter, scale = std::min((width() - 44) / size.x, room / size.y);
    grid_ = &add().setScale(scale).setPosition((width() - size.x * scale) / 2, kHeader + (room - size.y * scale) / 2);
    selectMedalPage(1);
}

void MedalsPanel::selectMedalPage(int page) {
    pages_->choose(page - 1);
    if (onPage) onPage(page);
    grid_->removeChildren();
    const int first = kPerPage * (page - 1);
    // The last page may be partly filled; the second test ends it at the last medal.
    for (int place = 0; place < kPerPage && first + place < Medals::maxMedalCount(); ++place) {
        Medal* medal = Medals::MEDALS_DISPLAY_PREMIUM[first + place];
        std::function<void()> resend;
        // A locked medal keeps an empty function, so there is nothing to resend.
        if (medal->unlocked) resend = [medal] { Medals::resendMedal(*medal); };
        // Icons in columns 0 to 6 get one tooltip kind and those in 7 to 13 the other. Place 17 is
        // column 3 of row 1, so it counts as left.
        const bool leftHalf = place % kColumns < kColumns / 2;
        GUI::createIcon(*grid_, medal, resend,
                        {.mode = Icon::MEDAL,
                         .x = place % kColumns * (Icon::kSize + kGap),
                         .y = place / kColumns * (Icon::kSize + kGap),
                         .badge = "",
                         .tooltip = leftHalf ? TooltipKind::DESCRIPTION : TooltipKind::DESCRIPTION_LEFT,
                         .showTooltipOnHold = true});
    }
}

}  // namespace vm
