#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "playthrough/route.h"
#include "playthrough/walker.h"

namespace vm {
struct Flag;
}  // namespace vm

namespace vm::dev {

// The lumber room off the gallery's west hall, where the treasure chest's cabinet stands, opens at so many medals; and
// how many the road had won when the lumber room's turn came.
inline constexpr int kLumberRoomMedals = 90;
inline int medalsAtTheLumberRoom = 0;

// An arcade room with its cabinet, whose bosses fight at the party's own level.
struct Cabinet {
    int room;
    std::string boss;  // its formation
    const Flag& beaten;
    // How its rules make its bosses mild for a party that plays them as they ask, if they do.
    std::string_view mildWhen = {};
};

// A cabinet's boss beaten, and the prize that falls into its room once it is: the room's first chest, taken.
std::vector<Proof> beaten(std::initializer_list<const Cabinet*> cabinets);

// Down into the room from the screen the party stands on, the cabinet played on a save, again if it wins, and after a
// lost go from that save again, up to so many goes; the room's chests taken, with those that fall in once its boss is
// beaten; then back out to that screen.
void playCabinet(Journey& trip, const Cabinet& cabinet, int tries = kCampTries);

}  // namespace vm::dev
