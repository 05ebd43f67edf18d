// The Outer Sea below the town's pine pond, sailed on the raft where its currents carry it, to the last islands at
// its foot and the grotto under the iron ladder, played by the thorough road.
#include "playthrough/cabinets.h"
#include "playthrough/sea.h"
#include "progress/medals.h"
#include "shell/flags.h"

namespace vm::dev {

// Below the pine pond the raft is carried where each screen's currents run, and only one way leads down to the iron
// ladder and on to the last islands; back up, the currents that carried it down are crossed on the way home.
void sailToTheLastIslands(Journey& trip) {
    trip.pass({116, 115, 300, 302, 304, 306, 303, 305, 307, 308, 309, 310});
}

void sailHome(Journey& trip) {
    trip.pass({309, 308, 302, 300, 115, 116, 117});
}

namespace {

const Cabinet kMermaid{320, "mermaid", Flags::MERMAID_DEFEATED};

// The iron ladder's grotto keeps the mermaid's cabinet; past it, the last islands with their shops, the ring beach
// before the arena and the point before the archive, whose camps fight for sport.
const SideLeg kOuterSea{186,
                        "the outer sea",
                        {},
                        {},
                        [] {
                            std::vector<Proof> proofs = beaten({&kMermaid});
                            proofs.push_back({"reward arrived: the medal for the last islands",
                                              [] { return Medals::unchartedIslands.unlocked; }});
                            return proofs;
                        }(),
                        [](Journey& trip) {
                            trip.pass({116, 115, 300, 302, 304, 306, 303, 305, 307, 308, 309});
                            playCabinet(trip, kMermaid);
                            trip.tour({310, 311});
                            trip.pass({310});
                            trip.tour({312});
                            trip.pass({310});
                            sailHome(trip);
                        }};

}  // namespace
}  // namespace vm::dev
