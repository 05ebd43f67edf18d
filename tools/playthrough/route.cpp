// `playthrough [--seed N] [--shots DIR] [--save-dir DIR] [--only LEG]`: plays the story by pointer events alone, up to
// the end of what is built, or of the leg named. docs/playthrough.md says how to extend it.
#include "playthrough/route.h"

#include <map>
#include <optional>
#include <ranges>

#include <fmt/format.h>

#include "battle/player.h"
#include "battle/players.h"
#include "items/equip.h"
#include "overworld/npcs/npc.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/medal_table.h"
#include "playthrough/tactics.h"
#include "progress/save_data.h"
#include "shell/game.h"
#include "shell/pending.h"
#include "skills/spell.h"

namespace vm::dev {
namespace {

// The `--only` that plays the main road with every side leg slotted in.
const std::string kThorough = "thorough";

struct NamedLeg {
    std::string name;
    std::vector<std::string> needs;
    Milestone after;
    std::function<void(Journey&)> play;
    bool side = false;
    std::vector<Proof> proves;
    double againAt = 0;     // the number of its next go, if it has one
    bool secondGo = false;  // played only once the go before has fallen short
    bool due = false;       // of a later go: the one before fell short
    std::string dueWhen;    // of a later go: which go before it had to fall short
};

// What a later go at a side leg is called: its name, and which go it is.
std::string laterGo(const std::string& name, std::size_t go) {
    constexpr std::string_view kWhich[] = {", again", ", once more", ", a last time"};
    return name + std::string(kWhich[std::min(go, std::size(kWhich) - 1)]);
}

// A leg by name in a sentence, where some names bring their own article.
std::string theLeg(const std::string& name) {
    return name.starts_with("the ") ? name : "the " + name;
}

// The first of the leg's needs that is still pending.
std::optional<std::string> missingFor(const NamedLeg& leg) {
    for (const std::string& need : leg.needs) {
        const std::size_t space = need.find(' ');
        if (isPending(need.substr(0, space), need.substr(space + 1))) return need;
    }
    return std::nullopt;
}

std::map<double, NamedLeg>& legs() {
    static std::map<double, NamedLeg> byNumber;
    return byNumber;
}

// Each hero's level, main stats and gear, to set beside the foes that the next leg brings.
void describeParty(Run& run) {
    for (const Player* hero : Game::party) {
        std::string gear;
        for (const Equip* piece : hero->equips()) {
            if (piece && !piece->key.empty()) gear += fmt::format(" {}+{}", piece->key, piece->level);
        }
        std::string skills;
        for (const auto& list : {hero->skillsMain, hero->skillsLimit}) {
            for (Spell* skill : list) {
                if (skill)
                    skills += fmt::format(" {}:{}", skill->key, Spell::getUpgrades(skill)->getDisplayableLevel());
            }
        }
        run.say(fmt::format(
            "  {} level {}: HP {}, attack {:.0f}, magic {:.0f}, defence {:.0f}, magic defence {:.0f}, "
            "AP {};{};{}",
            hero->name, hero->level, hero->maxHP, hero->getStat(Stats::ATTACK), hero->getStat(Stats::MAGIC_ATTACK),
            hero->getStat(Stats::DEFENCE), hero->getStat(Stats::MAGIC_DEFENCE), hero->AP, gear, skills));
    }
}

// The party's level with the way to the next one counted in, so that a leg's few camps show.
double partyLevel() {
    double levels = 0;
    for (const Player* hero : Game::party) levels += hero->level + hero->EXP / hero->EXPnext;
    return Game::party.empty() ? 0 : levels / static_cast<double>(Game::party.size());
}

// The quests that have been asked and could be handed in now, so that a side leg can be slotted in where they are.
void tellQuestsReady(Run& run) {
    std::string ready;
    for (NPC* giver : NPCs::questListForDisplay) {
        if (giver->flag && giver->flag2 && giver->checkQuest(false)) ready += " " + std::string(giver->key.view());
    }
    if (!ready.empty()) run.say("  quests ready to hand in:" + ready);
}

// Why a leg cannot be played yet, if it cannot.
std::optional<std::string> holdUp(const NamedLeg& leg) {
    if (const std::optional<std::string> missing = missingFor(leg)) return *missing + " is not built yet";
    if (leg.after.reached && !leg.after.reached()) return "it needs " + leg.after.what + " first";
    return std::nullopt;
}

// The side legs, where each slots into the main road, and what each must prove.
void tellSideLegs(Run& run) {
    run.say("side legs of the thorough road:");
    std::string lastMain = "title";
    for (const auto& [number, leg] : legs()) {
        if (!leg.side) {
            lastMain = leg.name;
            continue;
        }
        std::string proves;
        for (const Proof& proof : leg.proves) proves += (proves.empty() ? "" : "; ") + proof.what;
        if (leg.secondGo) proves = "if " + leg.dueWhen + " fell short, " + proves;
        run.say(fmt::format("  {} (after {}): {}", leg.name, theLeg(lastMain), proves.empty() ? "only tells" : proves));
    }
}

// Plays the legs in order. False if the run must stop here.
bool playLegs(Run& run, Journey& journey, bool thorough) {
    const bool verbose = std::ranges::count(run.args.words, "battles") > 0;
    std::size_t told = 0;
    for (const auto& [number, leg] : legs()) {
        if ((leg.side && !thorough) || (leg.secondGo && !leg.due)) continue;
        if (const std::optional<std::string> why = holdUp(leg)) {
            if (leg.side) {
                const std::string passed = fmt::format("the road passes by {}: {}", theLeg(leg.name), *why);
                if (leg.after.owed && !missingFor(leg))
                    run.problem(passed);
                else
                    run.say(passed);
                continue;
            }
            run.say(fmt::format("the road stops before {}: {}", theLeg(leg.name), *why));
            return true;
        }
        guarded([&] { leg.play(journey); });
        journey.endLeg();
        for (; verbose && told < journey.walker.fights.size(); ++told)
            run.say("  " + describe(journey.walker.fights[told]));
        if (run.reportFaults(leg.name)) {
            journey.pilot.shoot("stopped");
            return false;
        }
        bool shortOf = false;
        for (const Proof& proof : leg.proves) {
            if (proof.holds()) {
                run.say("  proved, " + proof.what);
            } else if (leg.againAt != 0) {
                run.say("  not proved yet, " + proof.what);
                shortOf = true;
            } else {
                run.problem(fmt::format("{} did not prove {}", theLeg(leg.name), proof.what));
            }
        }
        if (shortOf) {
            NamedLeg& again = legs().at(leg.againAt);
            again.due = true;
            run.say(fmt::format("  the road comes back for it: {}", theLeg(again.name)));
        }
        run.say(fmt::format("{}: minute {}, {} battles, level {:.2f}, {} gold", leg.name, toInt(stage().now() / 60'000),
                            journey.walker.fights.size(), partyLevel(), SaveData::money));
        if (thorough) tellQuestsReady(run);
        // Before the first game begins there is no party to describe.
        if (verbose && !Game::party.empty()) {
            describeParty(run);
            run.say("  " + describeFriendships());
        }
        if (run.args.only == leg.name) return false;
    }
    if (!thorough && !run.args.only.empty()) run.problem("there is no leg " + run.args.only);
    return true;
}

void playStory(Run& run) {
    Journey journey(run);
    // Naming a side leg plays the thorough road up to its end.
    const bool thorough = run.args.only == kThorough || std::ranges::any_of(legs(), [&](const auto& leg) {
                              return leg.second.side && leg.second.name == run.args.only;
                          });
    journey.thorough = thorough;
    keepWhatQuestsWant = scanEveryKind = catchEveryKind = thorough;
    makeSureOfThePlea = charmTheRowForLirien = wearMirethDown = tryEveryLimitBreak = spreadTheVirus = thorough;
    if (thorough) {
        tellSideLegs(run);
        watchTheHardestHit();
    }
    if (playLegs(run, journey, thorough) && thorough) tellMedals(run, journey.walker.fights);
}

const Step kPlaythrough{"playthrough", "story", playStory};

}  // namespace

Leg::Leg(double number, std::string name, std::vector<std::string> needs, Milestone after,
         std::function<void(Journey&)> play) {
    if (!legs().emplace(number, NamedLeg{std::move(name), std::move(needs), std::move(after), std::move(play)}).second)
        throw Fault("two legs share a number");
}

SideLeg::SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after,
                 std::vector<Proof> proves, std::function<void(Journey&)> play) {
    NamedLeg leg{std::move(name), std::move(needs), std::move(after), std::move(play), true, std::move(proves)};
    if (!legs().emplace(number, std::move(leg)).second) throw Fault("two legs share a number");
}

SideLeg::SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after,
                 std::vector<Proof> proves, std::function<void(Journey&)> play, SecondGo again)
    : SideLeg(number, std::move(name), std::move(needs), std::move(after), std::move(proves), std::move(play),
              std::vector<SecondGo>{std::move(again)}) {}

SideLeg::SideLeg(double number, std::string name, std::vector<std::string> needs, Milestone after,
                 std::vector<Proof> proves, std::function<void(Journey&)> play, std::vector<SecondGo> later)
    : SideLeg(number, name, needs, after, proves, std::move(play)) {
    double before = number;
    for (std::size_t go = 0; go < later.size(); ++go) {
        legs().at(before).againAt = later[go].number;
        NamedLeg next{laterGo(name, go), needs, after, std::move(later[go].play), true, proves};
        next.secondGo = true;
        next.dueWhen = go == 0 ? "the first go" : "the goes before";
        if (later[go].number <= before || !legs().emplace(later[go].number, std::move(next)).second)
            throw Fault("a later go needs a number of its own after the go before");
        before = later[go].number;
    }
}

Journey::Journey(Run& run) : pilot(run), fondness(fondnessFor(run.args.seed)) {
    forTheGoodEnding = fondness.forTheGoodEnding;
    walker.beforeBattle = [this] {
        if (!rowChosen_) keepCompany(pilot, fondness);
        if (tryEveryLimitBreak) takeUpTheBonusLimits(pilot);
        // A hero who fights alone keeps what was lent him for it.
        if (tryEveryLimitBreak && !fightingAlone) handOnTheFreshLimits(pilot);
        study(pilot, syllabus);
        improveParty(pilot);
        recover(pilot);
    };
}

void Journey::meetCampsOnASave() {
    walker.saveBeforeCamp = [this] {
        walker.settle();
        saveAndReload(pilot, 3);
        walker.settle();
    };
    walker.backToCampSave = [this] { loadGame(pilot, 3); };
}

void Journey::meetCampsOnASave(const std::function<void()>& errand) {
    const auto save = walker.saveBeforeCamp, back = walker.backToCampSave;
    meetCampsOnASave();
    errand();
    walker.saveBeforeCamp = save;
    walker.backToCampSave = back;
}

void Journey::tour(std::initializer_list<int> maps) {
    for (const int map : maps) {
        pass({map});
        walker.explore();
    }
}

// An ambush gives no time to get ready, so the party sets out ready.
void Journey::pass(std::initializer_list<int> maps) {
    for (const int map : maps) {
        walker.beforeBattle();
        walker.goTo(map);
    }
}

void Journey::byCat(const std::string& here, const std::string& there, const std::function<void()>& errand) {
    byCats(here, there, there, errand);
}

void Journey::byCats(const std::string& here, const std::string& downBy, const std::string& upBy,
                     const std::function<void()>& errand) {
    walker.warpBy(here);
    walker.warpBy(downBy);
    errand();
    walker.warpBy(upBy);
    walker.warpBy(here);
}

void fromTheGullet(Journey& trip, const std::string& cat, const std::function<void()>& errand) {
    fromTheGullet(trip, cat, cat, errand);
}

void fromTheGullet(Journey& trip, const std::string& downBy, const std::string& upBy,
                   const std::function<void()>& errand) {
    trip.pass({140, 125});
    trip.byCats("cat9", downBy, upBy, errand);
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141});
}

void upThroughTheRift(Journey& trip) {
    // The rift stays shut to one who comes back, until an orb is lifted from its stand and set down again.
    for (int lift = 0; lift < 2; ++lift) trip.walker.use("ped0");
    trip.pass({140, 141, 142});
}

void fromTheShelfToTown(Journey& trip, const std::function<void()>& errand) {
    trip.pass({141, 140, 125, 124, 123, 114, 113});
    errand();
    trip.pass({114, 123, 124, 125});
    upThroughTheRift(trip);
}

void Journey::field(const std::vector<std::string>& row) {
    dev::field(pilot, row);
    rowChosen_ = true;
}

bool Journey::riskyFight(const std::string& foe, int tries) {
    // A battle whose defeat only sends the party back to the map, such as an arcade cabinet's, is lost too.
    const bool won = riskyFight(
        foe, tries, [](const FightReport& fought) { return !fought.reloaded && !fought.fled && !fought.lost; });
    if (!won) walker.leaveBe(foe);
    return won;
}

bool Journey::riskyFight(const std::string& foe, int tries, const std::function<bool(const FightReport&)>& done) {
    for (int tried = 0; tried < tries; ++tried) {
        saveAndReload(pilot, 3);
        walker.settle();
        walker.wayBack = [this] { loadGame(pilot, 3); };
        walker.use(foe);
        walker.wayBack = nullptr;
        if (done(walker.fights.back())) return true;
    }
    return false;
}

void light(Journey& trip, int torches) {
    for (int torch = 0; torch < torches; ++torch) trip.walker.use(fmt::format("torch{}", torch));
}

void Journey::expect(bool holds, const std::string& what) const {
    if (!holds) throw Fault("expected " + what);
}

void Journey::expectFought(const std::string& formation) const {
    expect(!walker.fights.empty() && walker.fights.back().formation == formation, "to have fought " + formation);
    pilot.run.say(describe(walker.fights.back()));
}

// Most of the party's HP must be at stake: the row loses more than half of all its HP along the way, mended or not,
// and someone is brought low. One hero cornered while the rest stand untouched is no such fight. How many turns it
// takes is no measure: a boss met at its own fixed level by a row a level or two above it hits as hard as ever, and
// falls sooner. A hero alone, as in the arena, is weighed too by all that the boss took from him (`wasARealFight`).
void Journey::expectRealFight(const std::string& formation) const {
    checkRealFight(formation, !thorough);
}

void Journey::expectOptionalBoss(const std::string& formation, std::string_view mildWhen) const {
    expectFought(formation);
    judgeRealFight(walker.fights.back(), true, mildWhen);
    pilot.run.say("  lowest: " + walker.fights.back().lowestHero);
}

void Journey::expectOptionalBossMet(const std::string& formation) const {
    const auto fought = walker.fights | std::views::reverse;
    const auto met = std::ranges::find(fought, formation, &FightReport::formation);
    expect(met != fought.end(), "to have met " + formation);
    pilot.run.say(describe(*met));
    judgeRealFight(*met, true);
    pilot.run.say("  lowest: " + met->lowestHero);
}

void Journey::tellUnbeaten(const std::string& formation) const {
    for (const FightReport& fight : walker.fights) {
        if (fight.formation == formation) pilot.run.say("not beaten: " + describe(fight));
    }
}

void Journey::checkRealFight(const std::string& formation, bool strict) const {
    expectFought(formation);
    judgeRealFight(walker.fights.back(), strict);
}

void Journey::judgeRealFight(const FightReport& fight, bool strict, std::string_view mildWhen) const {
    // A boss that is no match is a problem with the boss, and the road goes on to show what lies beyond.
    if (wasARealFight(fight)) return;
    if (!mildWhen.empty())
        pilot.run.say(fmt::format("  {} was no real fight, {}", fight.formation, mildWhen));
    else if (strict)
        pilot.run.problem("expected " + fight.formation + " to be a real fight");
    else
        pilot.run.say("  " + fight.formation + " was no real fight for a party that has seen the side legs");
}

}  // namespace vm::dev
