// The Proving Ring east of the last islands, where each hero goes down alone through his own gate and fights ten
// bouts on the sand, played by the thorough road.
#include <algorithm>
#include <array>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/player.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/sea.h"
#include "playthrough/tactics.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

constexpr int kLobby = 313, kBouts = 10;
// A bout is short, and a lone hero is felled by a lucky run of blows as often as by a strong foe: a player tries again
// a few more times than at a camp.
constexpr int kBoutTries = 8;

// How far a hero came down on the sand: the bouts that he won of his gauntlet, and of the bout that stopped him, how
// it went at each try.
struct Gauntlet {
    int won = 0;
    std::string stoppedBy;
};

std::string range(int low, int high, std::string_view unit) {
    return low == high ? fmt::format("{}{}", low, unit) : fmt::format("{}–{}{}", low, high, unit);
}

// The tries at the bout that stopped a hero, which are the road's last fights: the turns that they lasted and what
// their foes had left.
std::string howItStopped(const std::vector<FightReport>& fights) {
    if (fights.empty() || !fights.back().lost) return "";
    const std::string& bout = fights.back().formation;
    std::vector<const FightReport*> tries;
    for (auto fought = fights.rbegin(); fought != fights.rend() && fought->formation == bout; ++fought) {
        tries.push_back(&*fought);
    }
    const auto [fewest, most] = std::ranges::minmax(tries | std::views::transform(&FightReport::turns));
    const auto [least, fullest] = std::ranges::minmax(tries | std::views::transform(&FightReport::foesLeftPercent));
    return fmt::format(" ({} lost {} times, in {}, its foes left at {})", bout, tries.size(),
                       range(fewest, most, " turns"), range(least, fullest, " %"));
}

std::string tally(const std::array<Gauntlet, 5>& gauntlets) {
    static constexpr std::array<std::string_view, 5> kHeroes{"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"};
    std::string told;
    for (int hero = 0; hero < 5; ++hero) {
        const Gauntlet& gauntlet = gauntlets[hero];
        told += fmt::format("{}{} {} of {}{}", told.empty() ? "" : ", ", kHeroes[hero], gauntlet.won, kBouts,
                            gauntlet.stoppedBy);
    }
    return told;
}

// Down through the hero's gate, the ten bouts in their order, each on a save, again if it is lost, as a player would:
// a bout lost only sends him back to the sand, but the gauntlet's count starts over once he goes back up. Then the
// prize that falls once all ten are won, and back up by his gate. Says how far he came.
Gauntlet runTheGauntlet(Journey& trip, int number) {
    Player& hero = **std::ranges::find(Game::party, number, &Player::playerNo);
    // Nobody stands beside him to mend him: one who has no cure of his own takes up the party's, if nobody carries it.
    const bool lent = !canCure(hero) && Spells::heal.owned && Spells::heal.suitsHero(number) &&
                      Spells::inUseBy(Spells::heal) == Spells::NOT_IN_USE && carry(trip.pilot, hero, Spells::heal);
    const std::string gate = fmt::format("door{}", number);
    trip.walker.goThrough(gate);
    // A lone hero's bout is a challenge played to be won, as a boss is, with the hoard.
    asForABoss = fightingAlone = true;
    Gauntlet gauntlet;
    for (int& won = gauntlet.won; won < kBouts; ++won) {
        if (!trip.riskyFight(fmt::format("foe{}", won), kBoutTries)) {
            gauntlet.stoppedBy = howItStopped(trip.walker.fights);
            break;
        }
        if (won == kBouts - 1) trip.expectOptionalBoss(trip.walker.fights.back().formation);
    }
    asForABoss = fightingAlone = false;
    trip.walker.explore();
    trip.walker.goThrough(gate);
    if (lent) putAside(trip.pilot, hero, Spells::heal);
    return gauntlet;
}

// The ring is met once the party first comes to the islands, down the Outer Sea: its bouts are fought at the hero's
// own level, and pay nothing.
// A lone hero at the islands' level is felled in one to three turns in many bouts, whatever he does, so the ring is
// not yet won on every seed: the leg tells how far each hero came. Coming back later would not help: the bouts stand
// at the hero's own level and grow harder with every level past 32 and with what the party has done off the road.
const SideLeg kArena{188, "the arena", {}, {}, {}, [](Journey& trip) {
                         sailToTheLastIslands(trip);
                         trip.pass({311, kLobby});
                         std::array<Gauntlet, 5> gauntlets{};
                         spareTheShedIdols = true;
                         for (int hero = 1; hero <= 5; ++hero) gauntlets[hero - 1] = runTheGauntlet(trip, hero);
                         spareTheShedIdols = false;
                         trip.pilot.run.say("  the arena's bouts won: " + tally(gauntlets));
                         // Coming back up from the last gauntlet, the champion's chests fall in the lobby.
                         trip.walker.explore();
                         trip.pass({311, 310});
                     }};

}  // namespace
}  // namespace vm::dev
