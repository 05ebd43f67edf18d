// The rooms under the library, as a new game and the paper battle leave them.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/game_session.h"
#include "harness/maps/story.h"
#include "overworld/maps.h"
#include "overworld/objects/map_object.h"
#include "overworld/objects/markers.h"
#include "progress/save_data.h"
#include "shell/flags.h"

namespace vm {
namespace {

bool present(const Maps& screen, std::string_view name) {
    return std::ranges::any_of(screen.objects(),
                               [name](const Ref<MapObject>& each) { return each->name == name && each->active(); });
}

// The quill room is the first of the lower rooms that a party walks into, so a new game must find the keeper waiting
// there, not his thanks; once the drawings are beaten the keeper with the gift takes his place.
TEST(Library, TheKeeperWaitsUntilThePaperBattleIsWon) {
    dev::GameSession session;
    for (const auto& [beaten, waiting, thanking] : {std::tuple{0, true, false}, {1, false, true}}) {
        Flags::PAPER_DEFEATED.quantity = beaten;
        Maps& screen = dev::showScreen(session, 338, Cell{9, 10});
        EXPECT_EQ(present(screen, "npc1"), waiting) << "paper battle won: " << beaten;
        EXPECT_EQ(present(screen, "npc2"), thanking) << "paper battle won: " << beaten;
    }
    Flags::PAPER_DEFEATED.quantity = 0;
}

// The eight bookcases of the quill room each hold a book of their own, and reading one counts it towards the medal.
TEST(Library, TheQuillRoomsBookcasesHoldTheirBooks) {
    dev::GameSession session;
    Maps& screen = dev::showScreen(session, 338, Cell{9, 10});
    SaveData::books.clear();
    for (int shelf = 13; shelf <= 20; ++shelf) {
        auto* bookcase = dynamic_cast<Sign*>(screen.object("sign" + std::to_string(shelf)));
        ASSERT_TRUE(bookcase) << shelf;
        EXPECT_EQ(std::string_view(bookcase->key), "library" + std::to_string(shelf + 10));
        bookcase->read();
        dev::settleScreen(session);
    }
    EXPECT_EQ(SaveData::books, (std::set<int>{23, 24, 25, 26, 27, 28, 29, 30}));
}

}  // namespace
}  // namespace vm
