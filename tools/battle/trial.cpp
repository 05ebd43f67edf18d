/*
 * Plays one battle case under chosen circumstances and checks what it leaves behind. trial opens a
 * seeded session, sets the options and the party, and hands control to the caller's play function;
 * checkAtRest then examines the shared Battle state, and a broken rule leaves the guarded body as
 * a Fault thrown by require. The sparring helpers are for use inside play, since they need the
 * party that trial has set up.
 */
#include "battle/trial.h"

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "harness/contact_sheet.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

void checkAtRest() {
    require(Battle::finalHit, "a series of hits was left open");
    // A battle that is over has to pass only the test above; summons and the heroes' places matter
    // while it goes on.
    if (BattleSession::over()) return;
    require(!Battle::summonController && !Battle::summonFlag, "a summon is still on its way");
    for (const Player* hero : Battle::players) {
        const TargetMC& figure = *hero->clip();
        require(figure.visible, hero->name + " is left invisible");
        // The distance is the sideways and the vertical offset added up: 25 across and 20 down
        // make 45, which is too far. A dead hero may lie anywhere, but must still be visible.
        require(hero->dead || std::abs(figure.x - figure.ox) + std::abs(figure.y - figure.oy) < 40,
                hero->name + " is left far from home in " + figure.name);
    }
}

// The same case gets the same dice, whatever else is swept.
std::uint64_t seedFor(const Run& run, std::string_view title) {
    std::uint64_t seed = run.args.seed;
    for (const char letter : title) seed = seed * 31 + static_cast<unsigned char>(letter);
    return seed;
}

}  // namespace

std::string Circumstances::toString() const {
    return fmt::format("hero {} leading {}{}{}{}", leader, partySize, fallenHero ? ", one fallen" : "",
                       multihits ? ", multi-hits" : "", idleAnimations ? "" : ", no idling");
}

std::vector<Circumstances> everyCircumstance(const Run& run) {
    if (run.args.quick) return {{.partySize = 1}, {.multihits = true, .partySize = 5, .fallenHero = true}};
    std::vector<Circumstances> all;
    for (const bool multihits : {false, true}) {
        for (int size = 1; size <= 5; ++size) {
            // The full list comes to twelve cases, six for each setting of multi-hits. Only the
            // party of two goes without idling, and only the party of three with multi-hits is
            // drawn.
            all.push_back({.multihits = multihits,
                           .partySize = size,
                           .idleAnimations = size != 2,
                           .drawn = size == 3 && multihits});
        }
        all.push_back({.multihits = multihits, .partySize = 4, .fallenHero = true});
    }
    return all;
}

void require(bool condition, const std::string& otherwise) {
    if (!condition) throw Fault(otherwise);
}

void trial(Run& run, const std::string& kind, const std::string& name, const Circumstances& circumstances,
           const std::function<void(BattleSession&)>& play) {
    const std::string title = fmt::format("{} ({})", name, circumstances.toString());
    guarded([&] {
        BattleSession battle({.seed = seedFor(run, title)}, circumstances.drawn);
        ContactSheet film({.cellWidth = 400, .cellHeight = 225, .columns = 5, .rowsPerPage = 5});
        const bool filming = circumstances.drawn && !run.args.shots.empty();
        if (circumstances.drawn) {
            battle.afterFrame = [&] {
                if (stage().ticks() % 3 == 0) stage().render();
                if (filming && stage().ticks() % 15 == 0) film.addStage(std::to_string(stage().ticks()));
            };
        }
        // Options are shared by all trials, so each one sets them anew instead of inheriting those
        // of the last case.
        Options::multihits = circumstances.multihits;
        Options::idlePlayers = Options::idleFoes = circumstances.idleAnimations;
        std::vector<int> party;
        // The row counts on from the leader and wraps after hero 5: leader 4 with three places
        // gives 4, 5, 1.
        for (int place = 0; place < circumstances.partySize; ++place)
            party.push_back((circumstances.leader - 1 + place) % 5 + 1);
        battle.setParty(party, circumstances.level);
        play(battle);
        if (battle.awaitTurn() || battle.over()) checkAtRest();
        if (filming) film.save(run.args.shots / name);
    });
    run.reportFaults(title);
    run.count(kind);
}

void beginSparring(BattleSession& battle, const Circumstances& circumstances) {
    battle.begin({"SlimeMud", "BushGreen", "DogTanuki"});
    for (Foe* foe : Battle::foes) {
        // One of them may fall, so that series of blows have to move on.
        if (foe != Battle::foes.back()) foe->HP *= 1000;
        foe->setHP();
        foe->status[Status::STUN] = Status::MAX_STACKS;
    }
    // This comes last because it may wait for a turn, and by then the foes have to be stunned.
    fellHeroIfAsked(battle, circumstances);
}

void fellHeroIfAsked(BattleSession& battle, const Circumstances& circumstances) {
    if (!circumstances.fallenHero) return;
    stage().run([] { Battle::player(1)->takeHit(HitStats{.damage = 1e12, .accuracy = 1e9}); });
    battle.awaitTurn();
}

}  // namespace vm::dev
