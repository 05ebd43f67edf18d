// `sweep --part foes` puts every class through all that can happen to it; `sweep --part formations` fights every
// line-up. With `--quick`, as under the sanitizers, each takes a sample of a fixed size that the seed chooses.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/catch_rates.h"
#include "clips/clip_script.h"
#include "formations/catalogue.h"
#include "harness/foe_bout.h"
#include "harness/sample.h"
#include "progress/place.h"
#include "registry.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "skills/skills.h"

namespace vm::dev {
namespace {

// Enough for any foe that gets up again or is replaced by its friends.
constexpr int kMostKillingBlows = 40;

struct Rules {
    bool hard, multihits, idle;

    void apply() const {
        Options::difficulty = hard ? Options::HARD : Options::NORMAL;
        Options::multihits = multihits;
        Options::idleFoes = Options::idlePlayers = idle;
        Options::counterAttacks = true;
    }
    std::string describe() const {
        return fmt::format("{}, multi-hits {}, idling {}", hard ? "hard" : "normal", multihits ? "on" : "off",
                           idle ? "on" : "off");
    }
};

std::vector<Rules> rulesToTry(bool quick) {
    if (quick) return {{true, true, false}};
    std::vector<Rules> rules;
    for (int bits = 0; bits < 8; ++bits) rules.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
    return rules;
}

enum class Row { WHOLE, ONE_FALLEN, ALL_LOVED, LAST_STAND };

void kill(FoeBout& bout, Foe& foe) {
    for (int blow = 0; !foe.dead && !bout.over(); ++blow) {
        if (blow == kMostKillingBlows) throw Fault(fmt::format("{} will not die", foe.className()));
        bout.strike(foe, 10);
    }
}

// One class under one set of rules.
class Ordeal {
public:
    Ordeal(Run& run, FoeBout& bout, const FoeRecord& record, const Wave& company, const Rules& rules,
           std::string_view occasion = {})
        : run_(run), bout_(bout), record_(record), company_(company), rules_(rules), occasion_(occasion) {}

    void undergo() {
        for (const Row row : {Row::WHOLE, Row::ONE_FALLEN, Row::ALL_LOVED}) {
            trial("taking turns", row, [&](Foe& foe) { takeTurns(foe, row); });
        }
        for (const ClipScript* clip : moveClipsOf(record_)) {
            const auto makeMove = [&](Foe& foe) {
                bout_.start(foe, clip->action);
                bout_.settle();
                run_.count("moves");
            };
            trial(clip->action, rules_.multihits ? Row::ONE_FALLEN : Row::WHOLE, makeMove);
            if (rules_.hard) trial(clip->action + " on the last hero", Row::LAST_STAND, makeMove);
        }
        trial("countering, freezing and dying", Row::WHOLE, [&](Foe& foe) { suffer(foe); });
        trial("fleeing", Row::WHOLE, [&](Foe& foe) { flee(foe); });
    }

private:
    void trial(const std::string& what, Row row, const std::function<void(Foe&)>& play) {
        guarded([&] {
            bout_.fight(company_);
            if (row == Row::ONE_FALLEN) fell(*Battle::players.at(1));
            if (row == Row::LAST_STAND) leaveOneTottering();
            play(**std::ranges::find(Battle::foes, record_.name, &Foe::className));
        });
        const std::string in =
            occasion_.empty() ? "" : fmt::format(" in {}{}", occasion_, Options::altFoes ? ", alternative" : "");
        run_.reportFaults(fmt::format("{} {}{} ({})", record_.name, what, in, rules_.describe()));
        run_.count("bouts");
    }

    void fell(Player& hero) {
        stage().run([&] { hero.takeHit(HitStats{.damage = 1e12, .accuracy = 1e9, .sender = Battle::foes.at(0)}); });
        bout_.settle();
        if (!hero.dead) throw Fault("the hero has not fallen");
    }

    // The first blow of a move fells the last hero, and leaves the rest with nobody to aim at.
    void leaveOneTottering() {
        Player& last = *Battle::players.back();
        for (Player* hero : std::vector(Battle::players)) {
            if (hero != &last) fell(*hero);
        }
        last.realHP = 1;
        last.evade = 0.001;
    }

    // Turn logic goes by health and by statuses, so both change from round to round.
    void takeTurns(Foe& foe, Row row) {
        constexpr Status kMoods[] = {Status::NONE, Status::NONE, Status::BERSERK, Status::SYPHON};
        for (const double health : {1.0, 0.6, 0.3, 0.03}) {
            for (const Status mood : kMoods) {
                if (bout_.over() || foe.dead) return;
                foe.realHP = std::max(1, toInt(health * foe.maxHP));
                foe.status[Status::BERSERK] = mood == Status::BERSERK ? 2 : 0;
                foe.status[Status::SYPHON] = mood == Status::SYPHON ? 2 : 0;
                for (Player* hero : Battle::players) hero->status[Status::LOVED] = row == Row::ALL_LOVED ? 3 : 0;
                bout_.passRound();
                run_.count("rounds");
            }
        }
    }

    void suffer(Foe& foe) {
        bout_.strike(foe, 0.03);
        bout_.strike(foe, -0.03);
        if (Battle::counterStackEmpty()) Battle::counterStack.push_back(&foe);
        bout_.passRound();
        if (bout_.over() || foe.dead) return;
        bout_.strike(foe, 0.01, {.statusEffect = Status::FREEZE, .statusChance = 100000, .statusDegree = 2});
        for (int round = 0; round < 3; ++round) bout_.passRound();
        if (bout_.over() || foe.dead) return;
        bout_.strike(foe, 0.55);
        kill(bout_, foe);
        bout_.passRound();
    }

    void flee(Foe& foe) {
        // Bosses are never asked to.
        if (!findClipScript(foe.graphicType + "flee")) return;
        foe.status[Status::SURRENDER] = Status::MAX_STACKS;
        // The weather that its own side brings on may freeze or stun it for some rounds on its way out.
        for (int round = 0; round < Status::MAX_STACKS && !foe.gone; ++round) bout_.passRound();
        if (!foe.gone) throw Fault("it has surrendered, but is still there");
    }

    Run& run_;
    FoeBout& bout_;
    const FoeRecord& record_;
    const Wave& company_;
    const Rules& rules_;
    std::string_view occasion_;
};

// The battles that change how a foe and its company fight: the tanks carry their escorts and refill their slots, the
// escorts grow stronger on the hull, the heroes fought before they join behave by the story battle they are in, and
// the sketches bring companions only in the paper battle's other line-up.
struct Occasion {
    std::string_view name;
    int event;
    std::string_view formation;  // its first built wave with the foe in it is the company
    std::string_view area = {};  // where it is fought, for foes whose help depends on it
};

const Occasion kTovrek1{"the first battle against Tovrek", Flags::TOVREK_BATTLE_1, "tovrek1"};
const Occasion kTovrek2{"the second battle against Tovrek", Flags::TOVREK_BATTLE_2, "tovrek2"};
const Occasion kTovrek3{"the third battle against Tovrek", Flags::TOVREK_BATTLE_3, "boss2"};
const Occasion kMireth{"the battle against Mireth", Flags::MIRETH_BATTLE, "mireth"};
const Occasion kBossRush{"the boss rush", Flags::BOSS_RUSH, "bossrush"};
const Occasion kGiga{"the giga tank's battle", Flags::GIGA_TANK_BATTLE, "superbossrush"};
const Occasion kSuperRush{"the super boss rush", Flags::SUPER_BOSS_RUSH, "superbossrush"};
const Occasion kRaftwrightsYard{"the raftwright's yard", Flags::NONE, "boss3"};
const Occasion kMarrowDeep{"the nest in Marrow Deep", Flags::NONE, "superboss3"};
// The knights stand in other foes' battles all over the world, and call a pet by where they are.
const Occasion kWoods{"the woods' knight battle", Flags::CHIBI_BATTLE, "canopy2"};
const Occasion kFortress{"the fortress's treasury", Flags::NONE, "fort13"};
const Occasion kRiver{"the river", Flags::NONE, "river2"};
const Occasion kValley{"the valley", Flags::NONE, "snow8C"};
const Occasion kWormhole{"the wormhole", Flags::NONE, "space3"};
const Occasion kMiniBossRush{"the mini-boss rush", Flags::MINIBOSS_RUSH, "minibossrush", MapData::TEMPLE_OF_TRIALS};
const Occasion kArena2{"the second hero's arena", Flags::ARENA_BATTLE, "p2boss", MapData::BATTLE_ARENA};
const Occasion kArena5{"the fifth hero's arena", Flags::ARENA_BATTLE, "p5boss", MapData::BATTLE_ARENA};
const Occasion kPaper{"the paper battle", Flags::PAPER_BATTLE, "paperboss"};
// The clay folk fight in the bunker, where the protector's clays bring his hall in the three-hero rush, and in the
// other catalogue in two battles of the overworld.
const Occasion kClayBattle{"the third old game's clay battle", Flags::QTX3B, "qtx3b", MapData::DATA_BUNKER};
const Occasion kThreeHeroRush{"the three-hero rush", Flags::THREE_PLAYER_RUSH, "classicRushB", MapData::DATA_BUNKER};
// Jack and his slingers hold the third old game's first battle, and the first half of the three-hero rush.
const Occasion kJackBattle{"the third old game's jack battle", Flags::QTX3A, "qtx3a", MapData::DATA_BUNKER};
// The rafflesia and its flower bed hold the fourth old game's first battle; in the other catalogue the flowers also
// grow in the bamboo grove.
const Occasion kRafflesiaBattle{"the fourth old game's rafflesia battle", Flags::QTX4A, "qtx4a", MapData::DATA_BUNKER};
const Occasion kBambooGrove{"the bamboo grove", Flags::NONE, "bamboo3"};
const Occasion kCrystalBattle{"the fourth old game's praetorian battle", Flags::QTX4B, "qtx4b", MapData::DATA_BUNKER};
const Occasion kSandCave{"the sand cave", Flags::NONE, "sandcave2"};
// The first two old games: each set battle, and the two-hero rush that runs through all four of their bosses.
const Occasion kSlimeKingBattle{"the first old game's slime battle", Flags::QTX1A, "qtx1a", MapData::DATA_BUNKER};
const Occasion kBeholderBattle{"the first old game's beholder battle", Flags::QTX1B, "qtx1b", MapData::DATA_BUNKER};
const Occasion kGolemBattle{"the second old game's golem battle", Flags::QTX2A, "qtx2a", MapData::DATA_BUNKER};
const Occasion kSandwormBattle{"the second old game's sandworm battle", Flags::QTX2B, "qtx2b", MapData::DATA_BUNKER};
const Occasion kTwoHeroRush{"the two-hero rush", Flags::TWO_PLAYER_RUSH, "classicRushA", MapData::DATA_BUNKER};
const Occasion kGolemRiver{"the water golem's river", Flags::NONE, "boss4"};
const Occasion kFireGolem{"the fire golem's battle", Flags::FIRE_GOLEM_BATTLE, "superboss4"};
// The last battle: the gigalith and then the Devourer; without the gigalith once it has been caught; and a worm in
// their place once both have.
const Occasion kLastBattle{"the last battle", Flags::FINAL_BOSS, "finalboss"};
const Occasion kLastBattleWithoutGigalith{"the last battle after the gigalith's capture", Flags::FINAL_BOSS,
                                          "finalboss2"};
const Occasion kLastBattleAfterBoth{"the last battle after both captures", Flags::FINAL_BOSS, "finalboss3"};
const Occasion kErratum{"the Erratum's battle", Flags::GLITCH, "glitch"};

std::vector<Occasion> occasionsOf(const FoeRecord& foe) {
    const std::string_view name = foe.name;
    if (name == "NormalTovrek") return {kTovrek1, kTovrek2, kTovrek3};
    if (name == "NormalMireth") return {kMireth};
    if (name == "BossTankHover") return {kTovrek1, kTovrek3, kBossRush};
    if (name == "BossTankGiga") return {kGiga, kSuperRush};
    if (name == "BossNestCat") return {kRaftwrightsYard, kBossRush};
    if (name == "BossNestNinja") return {kMarrowDeep, kSuperRush};
    if (name == "BossGolemWater") return {kGolemRiver, kBossRush};
    if (name == "BossGolemFire") return {kFireGolem, kSuperRush};
    if (name == "TurretCannon" || name == "BombNuke") return {kTovrek3, kBossRush};
    if (name == "TurretHarpoon2" || name == "BombShockwave" || name == "BombEarthquake") return {kGiga, kSuperRush};
    if (name.starts_with("Sketch")) return {kPaper};
    if (name == "ChibiKnight") return {kWoods, kFortress, kMiniBossRush, kArena5};
    if (name == "ChibiKnightSuper") return {kRiver, kValley, kMiniBossRush, kArena2};
    if (name == "ChibiKnightUltra") return {kWormhole, kMiniBossRush};
    if (name.starts_with("ClassicClay")) return {kClayBattle, kThreeHeroRush, kSandCave};
    if (name == "BossGigalith") return {kLastBattle};
    if (name.starts_with("BossDevourer")) return {kLastBattle, kLastBattleWithoutGigalith};
    if (name == "WormPutrid") return {kLastBattleAfterBoth};
    if (name == "Glitch1") return {kErratum};
    if (name == "Glitch2") return {kErratum, kLastBattle, kLastBattleWithoutGigalith};
    if (name == "ClassicSlime" || name == "ClassicSlimeKing") return {kSlimeKingBattle, kTwoHeroRush};
    if (name == "ClassicBeholder" || name == "ClassicEyeball" || name == "ClassicTree") {
        return {kBeholderBattle, kTwoHeroRush};
    }
    if (name == "ClassicGigaGolem" || name.starts_with("ClassicEater")) return {kGolemBattle, kTwoHeroRush};
    if (name.starts_with("ClassicSandworm") || name.starts_with("ClassicWasp")) return {kSandwormBattle, kTwoHeroRush};
    if (name == "ClassicJack" || name.starts_with("ClassicSlinger")) return {kJackBattle, kThreeHeroRush};
    if (name == "ClassicProtector") return {kClayBattle, kThreeHeroRush};
    if (name.starts_with("ClassicCrystal") || name == "ClassicPraetorian") return {kCrystalBattle, kThreeHeroRush};
    if (name == "ClassicRafflesia") return {kRafflesiaBattle, kThreeHeroRush};
    if (name.starts_with("ClassicFlower")) return {kRafflesiaBattle, kThreeHeroRush, kBambooGrove};
    return {};
}

Wave companyOn(const Occasion& occasion, const FoeRecord& foe, bool alternative) {
    const Formation* formation = alternative ? BattlesAlt::find(occasion.formation) : Battles::find(occasion.formation);
    for (const Wave& wave : formation ? formation->waves : std::vector<Wave>{}) {
        if (std::ranges::count(wave, foe.name, &FormationEntry::foe) > 0 && isBuilt(wave)) return wave;
    }
    return {};
}

// A boss stands its ground. Its turns and clips are its own, and use what only bosses share.
bool isBoss(const FoeRecord& record) {
    return record.cantFlee || record.scaling.when != BossScaling::NEVER;
}

// The heroes fought before they join: mirrored hero figures that cannot be caught.
bool isRivalHero(const FoeRecord& record) {
    return record.zombieMode && record.catchRate.valueOr(0) == Catching::UNCATCHABLE &&
           record.name.starts_with("Normal");
}

// The little knights, who turn up in other foes' battles all over the world and change with each.
bool isKnight(const FoeRecord& record) {
    return record.graphicType == "Chibi";
}

// Every foe asked for, or, for a quick run, a fixed number of bosses and of other foes, evenly spaced in their rosters
// from a start that the seed picks, and the heroes fought as foes and the knights. The sample says what it took, so
// that a fault can be fought again with the same seed, or alone with `--only`.
std::vector<const FoeRecord*> foesToSweep(Run& run) {
    constexpr std::size_t kBossesInSample = 8, kOthersInSample = 12;
    std::vector<const FoeRecord*> wanted, bosses, others;
    for (const FoeRecord* record : allFoeRecords()) {
        if (record->takeTurn && record->name.starts_with(run.args.only)) wanted.push_back(record);
    }
    if (!run.args.quick) return wanted;
    for (const FoeRecord* record : wanted) (isBoss(*record) ? bosses : others).push_back(record);
    std::vector<const FoeRecord*> sample;
    std::vector<std::string_view> names;
    const auto take = [&](const std::vector<const FoeRecord*>& roster, std::size_t count) {
        for (const std::size_t position : strideSample(roster.size(), count, run.args.seed)) {
            sample.push_back(roster[position]);
            names.push_back(roster[position]->name);
        }
    };
    take(bosses, kBossesInSample);
    take(others, kOthersInSample);
    // The heroes fought before they join and the knights are few, and each of their battles changes them: they are
    // always in.
    std::vector<std::string_view> always;
    for (const FoeRecord* record : wanted) {
        if (!(isRivalHero(*record) || isKnight(*record)) || std::ranges::count(sample, record) > 0) continue;
        sample.push_back(record);
        always.push_back(record->name);
    }
    run.say(fmt::format("seed {}: {} of {} bosses and {} of {} other foes: {}{}{}", run.args.seed,
                        std::min(bosses.size(), kBossesInSample), bosses.size(),
                        std::min(others.size(), kOthersInSample), others.size(), fmt::join(names, ", "),
                        always.empty() ? "" : "; and always ", fmt::join(always, ", ")));
    return sample;
}

void sweepFoes(Run& run) {
    const std::vector<Rules> everyRule = rulesToTry(false);
    for (const FoeRecord* record : foesToSweep(run)) {
        FoeBout bout(run.args.seed);
        const Wave company = companyOf(*record);
        for (const Rules& rules : rulesToTry(run.args.quick)) {
            rules.apply();
            Ordeal(run, bout, *record, company, rules).undergo();
        }
        // Each of its battles, in both catalogues, under rules that change from one to the next.
        const std::string usualArea = MapData::area;
        for (std::size_t tried = 0; const Occasion& occasion : occasionsOf(*record)) {
            for (const bool alternative : {false, true}) {
                const Wave wave = companyOn(occasion, *record, alternative);
                if (wave.empty()) continue;
                const Rules rules = everyRule[(run.args.seed + tried++) % everyRule.size()];
                rules.apply();
                Options::altFoes = alternative;
                Flags::battleEvent = occasion.event;
                MapData::area = occasion.area.empty() ? usualArea : std::string(occasion.area);
                Ordeal(run, bout, *record, wave, rules, occasion.name).undergo();
            }
        }
        Options::altFoes = false;
        Flags::battleEvent = Flags::NONE;
        MapData::area = usualArea;
        run.count("foes");
    }
}

// Every wave gets a round to act in, and is then cut down.
void fightThrough(FoeBout& bout, const Formation& formation) {
    bout.fight(formation);
    const int mostRounds = kMostKillingBlows * static_cast<int>(formation.waves.size());
    for (int round = 0; !bout.over(); ++round) {
        if (round > mostRounds) throw Fault("the battle does not end");
        bout.passRound();
        for (Foe* foe : std::vector(Battle::foes)) kill(bout, *foe);
        bout.passRound();
    }
}

void sweepFormations(Run& run) {
    constexpr std::size_t kInSample = 80;
    const std::vector<Rules> rules = rulesToTry(false);
    std::vector<const Formation*> playable;
    for (const Formation* formation : FormationCatalogue::ofGame().all()) {
        const bool built =
            std::ranges::all_of(formation->waves, [](const Wave& wave) { return !wave.empty() && isBuilt(wave); });
        if (built && formation->name.starts_with(run.args.only)) playable.push_back(formation);
    }
    const std::vector<std::size_t> positions =
        strideSample(playable.size(), run.args.quick ? kInSample : playable.size(), run.args.seed);
    if (run.args.quick) {
        std::vector<std::string_view> names;
        for (const std::size_t position : positions) names.push_back(playable[position]->name);
        run.say(fmt::format("seed {}: {} of {} formations: {}", run.args.seed, positions.size(), playable.size(),
                            fmt::join(names, ", ")));
    }
    for (const std::size_t position : positions) {
        const Formation& formation = *playable[position];
        const std::size_t number = run.args.seed + position + 1;
        FoeBout bout(run.args.seed + number);
        const Rules& chosen = rules[number % rules.size()];
        chosen.apply();
        Options::altFoes = formation.alternative;
        guarded([&] { fightThrough(bout, formation); });
        run.reportFaults(
            fmt::format("{}{} ({})", formation.name, formation.alternative ? ", alternative" : "", chosen.describe()));
        run.count("formations");
    }
}

const Step kSweepFoes{"sweep", "foes", sweepFoes};
const Step kSweepFormations{"sweep", "formations", sweepFormations};

}  // namespace
}  // namespace vm::dev
