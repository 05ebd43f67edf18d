// The Proving Ring east of the last islands, where each hero goes down alone through his own gate and fights ten
// bouts on the sand, played by the thorough road.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/player.h"
#include "overworld/map_data.h"
#include "playthrough/fight.h"
#include "playthrough/housekeeping.h"
#include "playthrough/sea.h"
#include "playthrough/tactics.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

constexpr int kLobby = 313, kBouts = 10;
// A bout is short, and a lone hero is felled by a lucky run of blows as often as by a strong foe: a player tries again
// a few more times than at a camp.
constexpr int kBoutTries = 8;
// Tovrek's chompers, fish and boss fell him in one to three rounds at most tries, by the run of their blows, and fall
// to him only at one try in ten or so: on coming back, with the bubble ring for his bombs, he tries each of his bouts
// three times as often. At the islands his bombs, which nothing but the ring stops, end his gauntlet whatever he tries.
constexpr int kTovreksTries = 24;
// Tovrek's sixth bout is four bombs whose counts run out together. The earthquake's heavy blow is of strength, but its
// second, the acid's and the shockwave's are earth, bio and wind; the nuke is the one defused.
constexpr int kBombsBout = 5;
const std::vector<std::pair<Element, double>> kBlasts{{Element::BIO, 1}, {Element::WIND, 1}, {Element::EARTH, 0.35}};
// Mireth's sixth bout is five fallen: the two burned strike with fire and blow up in flame at all, and the two drowned
// sweep her with wind.
constexpr int kFallensBout = 5;
const std::vector<std::pair<Element, double>> kFallensHarm{{Element::FIRE, 1}, {Element::WIND, 0.5}};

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

// A skill lent to a hero for his gauntlet: taken from whoever carries it, put in the place of the last bonus skill of
// his own of its kind if he has no room for it, and given back after.
class Lent {
public:
    Lent(Journey& trip, Player& hero, Spell& skill) : trip_(trip), hero_(hero), skill_(skill) {
        if (!skill.owned || skill.level == 0 || !skill.suitsHero(hero.playerNo)) return;
        const int wearer = Spells::inUseBy(skill);
        if (wearer - 1 == hero.playerNo) return;
        if (wearer != Spells::NOT_IN_USE) {
            from_ = *std::ranges::find(Game::party, wearer - 1, &Player::playerNo);
            putAside(trip.pilot, *from_, skill);
        }
        lent_ = carry(trip.pilot, hero, skill);
        if (lent_) return;
        const std::vector<Spell*>& list = skill.limit ? hero.skillsLimit : hero.skillsMain;
        const auto theirs = list | std::views::drop(skill.limit ? kFirstBonusLimit : kFirstBonusSkill);
        const auto last = std::ranges::find_if(theirs | std::views::reverse, [](const Spell* held) { return held; });
        if (last == (theirs | std::views::reverse).end()) return;
        displaced_ = *last;
        putAside(trip.pilot, hero, *displaced_);
        lent_ = carry(trip.pilot, hero, skill);
    }

    void giveBack() {
        if (lent_) putAside(trip_.pilot, hero_, skill_);
        if (displaced_) carry(trip_.pilot, hero_, *displaced_);
        if (from_) carry(trip_.pilot, *from_, skill_);
    }

private:
    static constexpr int kFirstBonusSkill = 13, kFirstBonusLimit = 3;
    Journey& trip_;
    Player& hero_;
    Spell& skill_;
    Player* from_ = nullptr;
    Spell* displaced_ = nullptr;
    bool lent_ = false;
};

// Down through the hero's gate, the ten bouts in their order, each on a save, again if it is lost, as a player would:
// a bout lost only sends him back to the sand, but the gauntlet's count starts over once he goes back up. Then the
// prize that falls once all ten are won, and back up by his gate. Says how far he came.
Gauntlet runTheGauntlet(Journey& trip, int number, std::string_view mildWhen) {
    Player& hero = **std::ranges::find(Game::party, number, &Player::playerNo);
    // Nobody stands beside him to mend him: one who has no cure of his own takes up the party's, if nobody carries it.
    const bool lent = !canCure(hero) && Spells::heal.owned && Spells::heal.suitsHero(number) &&
                      Spells::inUseBy(Spells::heal) == Spells::NOT_IN_USE && carry(trip.pilot, hero, Spells::heal);
    // Whiskett's boss is five skeleton cats, which fear holy: the seven swords strike every one of them with it.
    std::optional<Lent> swords;
    if (number == 5) swords.emplace(trip, hero, Spells::sevenswords);
    // Tovrek's bombs go off together, and one blast fells him from full health: on coming back he takes up the bubble
    // ring, which defuses one of them, and the flairs that ward best against the others' blasts, from whoever wears
    // them.
    std::optional<Lent> ring;
    if (number == 3) ring.emplace(trip, hero, Spells::bubbleringP);
    const bool defusing = number == 3 && Spells::inUseBy(Spells::bubbleringP) - 1 == number;
    std::vector<LentFlair> flairs;
    if (defusing) flairs = freeFlairs(trip.pilot, hero, kBlasts);
    // At the islands Mireth meets her fallen in the flairs that ward best against their fire and wind; by the time she
    // comes back her own are worth more.
    const bool warding = number == 4 && mildWhen.empty();
    if (warding) flairs = freeFlairs(trip.pilot, hero, kFallensHarm);
    const std::string gate = fmt::format("door{}", number);
    trip.walker.goThrough(gate);
    // A lone hero's bout is a challenge played to be won, as a boss is, with the hoard.
    asForABoss = fightingAlone = true;
    // Tovrek's magma hydra and war mammoth outlast his blows, and the mammoth fears bio and poison: on coming back his
    // gas keeps them poisoned, which wears a share of their health away each round whatever their guard.
    keepTheGreatFoePoisoned = defusing;
    Gauntlet gauntlet;
    for (int& won = gauntlet.won; won < kBouts; ++won) {
        // For the bombs, he braces in a hat that hides him from blows of strength, and wears the wards; the dressing
        // before the next bout puts on again whatever is worth more.
        std::function<void()> ready;
        if (defusing && won == kBombsBout) {
            ready = trip.walker.beforeBattle;
            trip.walker.beforeBattle = [&trip, &hero, ready] {
                ready();
                dressToVanish(trip.pilot, hero);
                wearTheWards(trip.pilot, hero, kBlasts);
            };
        }
        if (warding && won == kFallensBout) {
            ready = trip.walker.beforeBattle;
            trip.walker.beforeBattle = [&trip, &hero, ready] {
                ready();
                wearTheWards(trip.pilot, hero, kFallensHarm);
            };
        }
        // At the boss, a full limit gauge is spent before anything else; whether it was, is told of each try.
        atTheGauntletsBoss = won == kBouts - 1;
        if (atTheGauntletsBoss) {
            ready = trip.walker.beforeBattle;
            trip.walker.beforeBattle = [ready] {
                ready();
                openedWithTheLimit = false;
            };
        }
        const bool beaten = trip.riskyFight(fmt::format("foe{}", won), defusing ? kTovreksTries : kBoutTries);
        atTheGauntletsBoss = false;
        if (ready) trip.walker.beforeBattle = ready;
        if (!beaten) {
            gauntlet.stoppedBy = howItStopped(trip.walker.fights);
            break;
        }
        // A boss that one stroke of a full gauge reaches whole may fall to it at once: that is what the gauge, filled
        // over nine bouts, is for, and is only told.
        if (won == kBouts - 1) {
            trip.expectOptionalBoss(trip.walker.fights.back().formation,
                                    mildWhen.empty() && openedWithTheLimit
                                        ? "for a lone hero who opens on it with a full limit gauge"
                                        : mildWhen);
        }
    }
    asForABoss = fightingAlone = keepTheGreatFoePoisoned = false;
    trip.walker.explore();
    trip.walker.goThrough(gate);
    if (lent) putAside(trip.pilot, hero, Spells::heal);
    if (swords) swords->giveBack();
    if (ring) ring->giveBack();
    giveFlairsBack(trip.pilot, flairs);
    return gauntlet;
}

// A hero's gauntlet is done for good once he has won all ten of it in one visit.
const std::array<Flag*, 5> kDone{&Flags::P1_ARENA_DONE, &Flags::P2_ARENA_DONE, &Flags::P3_ARENA_DONE,
                                 &Flags::P4_ARENA_DONE, &Flags::P5_ARENA_DONE};

bool allDone() {
    return std::ranges::all_of(kDone, [](const Flag* done) { return done->quantity != 0; });
}

// From the ring beach into the lobby, each hero whose gauntlet is not done yet down to his bouts in turn, the champions
// of the lobby talked to and their prizes taken, and out to the islands again. Tells how far each hero came. A boss
// that is mild `mildWhen` is only told. Tovrek, who may try his bouts many times over on coming back, goes down last
// there, so that his tries move the dice of no other gauntlet.
void playTheGauntlets(Journey& trip, std::string_view heading, std::string_view mildWhen = {},
                      bool tovrekLast = false) {
    static constexpr std::array<std::string_view, 5> kHeroes{"Dravik", "Lirien", "Tovrek", "Mireth", "Whiskett"};
    trip.pass({311, kLobby});
    std::string told;
    spareTheShedIdols = true;
    const std::array<int, 5> order = tovrekLast ? std::array{1, 2, 4, 5, 3} : std::array{1, 2, 3, 4, 5};
    for (const int hero : order) {
        if (kDone[hero - 1]->quantity != 0) continue;
        const Gauntlet gauntlet = runTheGauntlet(trip, hero, mildWhen);
        told += fmt::format("{}{} {} of {}{}", told.empty() ? "" : ", ", kHeroes[hero - 1], gauntlet.won, kBouts,
                            gauntlet.stoppedBy);
    }
    spareTheShedIdols = false;
    trip.pilot.run.say(fmt::format("  {}: {}", heading, told));
    // Coming back up from the last gauntlet, the champion's chests fall in the lobby.
    trip.walker.explore();
    trip.pass({311, 310});
}

// The ring is met once the party first comes to the islands, down the Outer Sea: its bouts are fought at the hero's
// own level, and pay nothing.
// A lone hero at the islands' level is felled in one to three turns in many bouts, whatever he does, so the ring is
// not yet won on every seed: the leg tells how far each hero came.
const SideLeg kArena{188, "the arena", {}, {}, {}, [](Journey& trip) {
                         sailToTheLastIslands(trip);
                         playTheGauntlets(trip, "the arena's bouts won");
                     }};

// Once the side roads are done, a player comes back for the gauntlets that stopped short. The bouts stand at the
// hero's own level and grow harder with every level past 32 and with what the party has done off the road, so the
// earlier bouts are lost more often than at the islands; but Mireth's fallen, who stopped her at the islands, may
// fall to her by then. A gauntlet that stops short even so, after every try at the bout that stopped it, is what a
// player who has come this far for the last champion's prize turns the difficulty down for, as for the last battle:
// each such hero goes down again on "easy", and then on "zero", and the difficulty is put back after.
const SideLeg kArenaAgain{
    281, "the arena, again", {}, {}, {}, [](Journey& trip) {
        if (allDone()) return;
        if (MapData::mapNo != 142) trip.pass({142});
        fromTheShelfToTown(trip, [&trip] {
            sailToTheLastIslands(trip);
            playTheGauntlets(trip, "the arena's bouts won on coming back",
                             "for a hero who comes back with the gear forged and the skills "
                             "learned since the islands",
                             true);
            if (!allDone()) {
                wonTurnedDown(trip.pilot, [&trip] {
                    playTheGauntlets(trip, fmt::format("the arena's bouts won on \"{}\"", Options::difficultyName()),
                                     "on a difficulty turned down", true);
                    return allDone();
                });
            }
            trip.pass({309, 308, 302, 300, 115, 116, 113});
        });
    }};

}  // namespace
}  // namespace vm::dev
