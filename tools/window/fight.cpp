// vellmoor-fight: one formation fought in the real window, straight from the catalogue, with no map around it.
// The heroes can be left to choose for themselves, so that a foe's clips, banter and summons can be watched to the end.
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/hit_resolution.h"
#include "battle/players.h"
#include "battle/target_kind.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/foe_naming.h"
#include "battle_screen/target_button.h"
#include "clips/spell_mc.h"
#include "formations/formation.h"
#include "front_end/save/saved_game.h"
#include "host/startup.h"
#include "items/equip.h"
#include "items/equips.h"
#include "items/item.h"
#include "overworld/map_data.h"
#include "platform/host.h"
#include "runtime/content.h"
#include "runtime/files.h"
#include "runtime/random.h"
#include "runtime/services.h"
#include "shell/aspect_ratios.h"
#include "shell/debug.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spell.h"
#include "skills/spells.h"

namespace vm {
namespace {

struct Choices {
    std::string formation;
    bool alternative = false;
    std::vector<int> party{1, 2, 3};
    int level = 30;
    int background = 1;
    int difficulty = Options::NORMAL;
    bool multiHits = false;
    bool still = false;  // foes without their idle moves
    bool automatic = false;
    bool fierce = false;  // with `automatic`, the heroes only pick skills that strike foes
    int byHand = 0;       // with `automatic`, the heroes' turns left to the player before they choose for themselves
    std::vector<std::string> focus;  // with `automatic`, the foe classes the heroes strike at hardest, in turn
    bool fast = false;
    std::vector<int> size;    // of the window, when given: width and height
    bool feeble = false;      // the foes at three quarters of their HP, and the heroes' gear half as strong again
    bool skilled = false;     // every skill at its top level, and SP without end
    bool geared = false;      // every hero in the strongest gear there is, forged to the top level
    int event = Flags::NONE;  // the battle event the formation is fought as, which some foes scale or speak by
    std::string area;         // the area the battle is fought in, which scales the foes of a few places
    bool report = false;      // tells each action and, at each hero's turn, how everyone stands
    bool hits = false;        // tells every hit, and what each round cost either side
    std::string save;         // a saved game whose party, levels, gear and items fight, in place of --party and --level
};

// A line of banter stays this long, in frames, before it is read on.
constexpr int kReadingTime = 75;
// And the battle's end this long.
constexpr int kClosingTime = 120;

// Whether a skill deals damage to foes, rather than only mending, guarding or afflicting.
bool strikesFoes(const Spell& skill) {
    using enum TargetKind;
    const bool atFoes = skill.target == ONE_ENEMY || skill.target == CENTER_ENEMY || skill.target == ALL_ENEMY ||
                        skill.target == RANDOM_ENEMY;
    return atFoes && !skill.statusOnly && std::ranges::any_of(skill.damage, [](double each) { return each > 0; });
}

// What a striking skill is worth against one foe: its power at the level learned, by the foe's guard against its
// element. A skill that a foe shrugs off or drinks in is worth nothing.
double worthAgainst(const Spell& skill, const Target& foe) {
    if (!strikesFoes(skill) || skill.damage.empty()) return 0;
    const std::size_t column = std::clamp<std::size_t>(skill.level, 1, skill.damage.size()) - 1;
    const double share = skill.element == Element::NONE ? 0 : skill.elementDegree / 100.0;
    const double factor = 1 - share + share * foe.getResistance(skill.element);
    return std::max(0.0, skill.damage[column] * factor);
}

std::vector<Foe*> standingFoes() {
    std::vector<Foe*> standing;
    for (Foe* foe : Battle::foes) {
        if (!foe->dead && !foe->gone) standing.push_back(foe);
    }
    return standing;
}

// The foe that the heroes go for: the first of the named classes that stands, else the weakest foe standing.
Ptr<Target> standingFocus(const std::vector<std::string>& focus) {
    const std::vector<Foe*> standing = standingFoes();
    if (focus.empty() || standing.empty()) return nullptr;
    for (const std::string& name : focus) {
        const auto found = std::ranges::find(standing, std::string_view(name), &Foe::className);
        if (found != standing.end()) return *found;
    }
    return *std::ranges::min_element(standing, {}, [](const Foe* foe) { return foe->realHP; });
}

// What a skill is worth aimed at one foe, counting what it does to the rest of that side as well.
double worthAimedAt(const Spell& skill, const Target& aim) {
    const double atAim = worthAgainst(skill, aim);
    if (skill.target != TargetKind::ALL_ENEMY && skill.target != TargetKind::CENTER_ENEMY) return atAim;
    double rest = 0;
    for (const Foe* foe : standingFoes()) {
        if (foe != &aim) rest += worthAgainst(skill, *foe);
    }
    return atAim + (skill.target == TargetKind::CENTER_ENEMY ? rest / 3 : rest);
}

// A party that fights a boss through mends it as it goes: it raises the fallen first, gives the row second lives while
// most of it has none, then lifts doom, then heals the row when two are worn down, braces while the foe gone for holds
// a charge, heals one who is nearly gone, and else raises its guards again once they have worn off. The choice is the
// mending skill and whom it is aimed at (empty for the row's ring); none when nobody needs mending or the hero has no
// such skill.
struct Mending {
    Spell* skill = nullptr;
    Ptr<Target> aim;
};

Mending mendingFor(const std::vector<Spell*>& offered, const Ptr<Target>& aim) {
    const auto find = [&](std::string_view key) -> Spell* {
        const auto found = std::ranges::find(offered, key, &Spell::key);
        return found == offered.end() ? nullptr : *found;
    };
    std::vector<Player*> fallen, doomed, worn;
    for (Player* hero : Battle::players) {
        if (hero->dead) {
            fallen.push_back(hero);
            continue;
        }
        if (hero->has(Status::DOOM)) doomed.push_back(hero);
        if (hero->getHpPercent() < 45) worn.push_back(hero);
    }
    if (Spell* revive = find("revive"); revive && !fallen.empty()) return {revive, fallen.front()};
    // A second life for the row comes first while most of the row has none.
    const auto bare = std::ranges::count_if(
        Battle::players, [](const Player* hero) { return !hero->dead && !hero->has(Status::AUTOLIFE); });
    if (Spell* lives = find("ninelives"); lives && bare >= 2) return {lives, nullptr};
    if (Spell* purify = find("purify"); purify && !doomed.empty()) return {purify, nullptr};
    if (Spell* healmore = find("healmore"); healmore && worn.size() >= 2) return {healmore, nullptr};
    // The foe gone for, a boss, will let a charge go at the whole row: the row braces with a second life and full
    // health.
    const bool charged = aim && aim->has(Status::CHARGE);
    if (Spell* lives = find("ninelives"); lives && charged && bare >= 1) return {lives, nullptr};
    const bool scratched = std::ranges::any_of(
        Battle::players, [](const Player* hero) { return !hero->dead && hero->getHpPercent() < 80; });
    if (Spell* healmore = find("healmore"); healmore && charged && scratched) return {healmore, nullptr};
    if (Spell* heal = find("heal"); heal && !worn.empty() && worn.front()->getHpPercent() < 30) {
        return {heal, worn.front()};
    }
    // A guard for the whole row is raised again once it has worn off everyone.
    for (const auto& [key, guard] : {std::pair{"barrier", Stats::BARRIER}, {"protect", Stats::PROTECT}}) {
        const bool wornOff = std::ranges::none_of(
            Battle::players, [&](const Player* hero) { return !hero->dead && hero->buffs[guard] > 100; });
        if (Spell* skill = find(key); skill && wornOff) return {skill, nullptr};
    }
    return {};
}

// The hero whose turn it is strikes with a skill at random, once nothing is moving or speaking; or, with a foe to
// focus on, with its strongest skill against that foe. The first `byHand` turns are the player's.
void chooseForTheHero(int byHand, bool fierce, const std::vector<std::string>& focus) {
    static int reading = 0;  // the handler may be copied, so what it counts is kept here
    static int turnsTaken = 0;
    static bool inTurn = false, playerTurn = false;
    const Ref<BattleMenu> menu = BattleMenu::shown();
    if (!menu || Battle::end) return;
    if (menu->speechOpen() && menu->speechBox) {
        if (++reading >= kReadingTime) {
            reading = 0;
            menu->speechBox->nextText();
        }
        return;
    }
    reading = 0;
    if (!menu->turnStarted) {
        inTurn = false;
        return;
    }
    if (!inTurn) {
        inTurn = true;
        playerTurn = turnsTaken++ < byHand;
    }
    if (playerTurn || Battle::stage->checkBusy() != 0) return;
    if (menu->naming && menu->naming->busy()) return menu->naming->close();
    Player& hero = *Battle::currentPlayer;
    std::vector<Spell*> offered{hero.skillsLimit.at(0)};
    for (Spell* skill : hero.skillsMain) {
        if (!skill || skill->level == 0) continue;
        Spell* const form = Spell::getUpgrades(skill);
        if (form->cooldown == 0 && (form->unsyphonable || !hero.has(Status::SYPHON))) offered.push_back(form);
    }
    const std::vector<Spell*> mine = offered;
    if (fierce) {
        std::vector<Spell*> strikes;
        for (Spell* skill : offered) {
            if (strikesFoes(*skill)) strikes.push_back(skill);
        }
        if (!strikes.empty()) offered = std::move(strikes);
    }
    Ptr<Target> aim = standingFocus(focus);
    Spell* chosen = offered[looksRandom().below(std::ssize(offered))];
    BattleMenu::Ring ring = BattleMenu::Ring::FOES;
    if (aim) {
        chosen = *std::ranges::max_element(offered, {}, [&](const Spell* skill) { return worthAimedAt(*skill, *aim); });
        if (const Mending mending = mendingFor(mine, aim); mending.skill) {
            chosen = mending.skill;
            aim = mending.aim;
            ring = BattleMenu::Ring::HEROES;
        }
    }
    menu->selectSkill(chosen);
    if (!menu->turnStarted || menu->crosshairs.empty()) return;
    const TargetButton* button = &*menu->crosshairs[looksRandom().below(std::ssize(menu->crosshairs))];
    for (const auto& each : menu->crosshairs) {
        if (aim ? each->target == aim : each->ring == ring) button = &*each;
    }
    menu->selectTarget(button->target, button->alternative, button->ring);
}

// How a fighter stands, as the report tells it: its HP, and the statuses that it holds.
std::string standing(const Target& fighter) {
    std::string line = fmt::format("{} {}/{}", fighter.isPlayer ? fighter.name : std::string(fighter.className()),
                                   fighter.realHP, fighter.maxHP);
    if (fighter.dead) return line + " down";
    for (const Status status : Status::LIST) {
        if (status.isReal() && fighter.has(status)) line += fmt::format(" {}{}", status.key(), fighter.status[status]);
    }
    return line;
}

// Tells, as the battle goes, what each fighter does and, whenever a hero's turn opens, how everyone stands, so that a
// fight can be weighed by its figures afterwards.
void reportProgress() {
    static std::map<const Target*, std::string> told;  // the last action told of each fighter
    static bool inTurn = false;
    static int turns = 0;
    static SelectedSkill lastSkill;
    const auto tell = [](const Target& fighter) {
        if (!fighter.graphic) return;
        const std::string& action = fighter.graphic->lastAnim;
        std::string& last = told[&fighter];
        if (action == last) return;
        last = action;
        for (const std::string_view move : {"attack", "special", "magic", "charge"}) {
            if (action.starts_with(move)) return fmt::print("    {} {}\n", fighter.className(), action);
        }
    };
    for (const Foe* foe : Battle::foes) tell(*foe);
    if (Battle::currentPlayer && Battle::action.skill && Battle::action.skill != lastSkill) {
        lastSkill = Battle::action.skill;
        const std::string what = Battle::action.skill.spell()  ? Battle::action.skill.spell()->key
                                 : Battle::action.skill.item() ? Battle::action.skill.item()->key
                                                               : "?";
        const std::string aim = Battle::action.target ? Battle::action.target->isPlayer
                                                            ? Battle::action.target->name
                                                            : std::string(Battle::action.target->className())
                                                      : "";
        fmt::print("    {} {} {}\n", Battle::currentPlayer->name, what, aim);
    }
    const Ref<BattleMenu> menu = BattleMenu::shown();
    const bool turnOpen = menu && menu->turnStarted;
    if (turnOpen && !inTurn) {
        lastSkill = Battle::action.skill;  // the last action's, until this hero chooses
        fmt::print("turn {} (wave {}), {}:\n", ++turns, Battle::wave, Battle::currentPlayer->name);
        std::string heroes = "  heroes:", foes = "  foes:";
        for (const Player* hero : Battle::players) heroes += " " + standing(*hero) + ";";
        for (const Foe* foe : Battle::foes) {
            if (!foe->gone || foe->dead) foes += " " + standing(*foe) + ";";
        }
        fmt::print("{}\n{}\n", heroes, foes);
        std::fflush(stdout);
    }
    inTurn = turnOpen;
}

// Who a fighter is, as the hit log names it.
std::string nameOf(const Target* fighter) {
    if (!fighter) return "nobody";
    if (const auto foe = fighter->asFoe()) {
        const auto slot = std::ranges::find(Battle::foes, foe.get()) - Battle::foes.begin();
        return fmt::format("{}#{}", foe->className(), slot);
    }
    return fighter->isPlayer ? fighter->name : std::string(fighter->className());
}

// The clip that sent a hit and its frame: the sender's own action, or the skill clip playing last.
std::string sentBy(const Target* sender) {
    std::string from;
    if (sender && sender->graphic && sender->graphic->activeMC) {
        const TargetMC& clip = *sender->graphic->activeMC;
        from = fmt::format("{}@{}", clip.script().action, clip.currentFrame());
    }
    if (Battle::stage) {
        for (auto clip = Battle::stage->spellMCs.rbegin(); clip != Battle::stage->spellMCs.rend(); ++clip) {
            if (!(*clip)->busy) continue;
            from += fmt::format(" {}@{}", (*clip)->script().action, (*clip)->currentFrame());
            break;
        }
    }
    return from;
}

// The damage each side took in the round now running, told when the round ends.
struct RoundCost {
    int round = 1;
    long long toHeroes = 0, toFoes = 0;
    std::map<std::string, long long> byFoe;  // what each foe class lost
};
RoundCost roundCost;

// Every hit, as it is settled: who sent it with which clip and frame, its power before the sender's stats, its element,
// status and odds, whether it was the last of its action, and what it came to.
void tellHit(const Target& target, const DamageObject& hit, const HitTally& tally) {
    const Target* sender = hit.sender;
    const bool scaled = sender && (hit.type == Stats::ATTACK || hit.type == Stats::MAGIC_ATTACK);
    const double stat = scaled ? sender->getStat(hit.type) : 1;
    std::string line =
        fmt::format("  hit {} [{}] -> {}: {} {:.1f} (x{:.2f}) {} {}% ", nameOf(sender), sentBy(sender), nameOf(&target),
                    hit.type.key(), hit.damage / stat, stat, hit.element.key(), hit.elementDegree);
    if (hit.statusEffect != Status::NONE) {
        line += fmt::format("{} d{} {}% ", hit.statusEffect.key(), hit.statusDegree, hit.statusChance);
    }
    // The target's side of the sum, as it stood before the hit: its guard and its resistance to the element.
    line += fmt::format("acc {:.0f} crit {} {}{} vs guard {:.2f} resist {:.2f} evade {:.0f}", hit.accuracy,
                        hit.critical, Battle::finalHit ? "final" : "part", hit.isCounter ? " counter" : "", tally.guard,
                        tally.resistance, tally.evade);
    for (const auto& [held, word] : {std::pair{tally.defending, "defending"},
                                     {tally.frozen, "frozen"},
                                     {tally.enchanted, "enchanted"},
                                     {tally.invisible, "invisible"}}) {
        if (held) line += fmt::format(" {}", word);
    }
    line += " => ";
    line += tally.landed ? std::to_string(tally.dealt) : "miss";
    if (tally.criticalFactor > 1) line += fmt::format(" critical x{}", tally.criticalFactor);
    if (tally.statusLanded) line += " +status";
    fmt::print("{}\n", line);
    if (!tally.landed) return;
    if (target.isPlayer) {
        roundCost.toHeroes += tally.dealt;
    } else {
        roundCost.toFoes += tally.dealt;
        roundCost.byFoe[std::string(target.className())] += tally.dealt;
    }
}

// At each round's end, what the round cost the heroes and the foes, against what they have.
void tellRoundEnd() {
    static bool foesActed = false;  // the round's foes' phase has begun
    foesActed = foesActed || Battle::turnPhase != 0;
    if (foesActed && Battle::turnPhase == 0) {
        foesActed = false;
        long long heroesHave = 0, heroesCan = 0;
        for (const Player* hero : Battle::players) {
            heroesHave += hero->dead ? 0 : hero->realHP;
            heroesCan += hero->maxHP;
        }
        std::string foes;
        for (const auto& [name, lost] : roundCost.byFoe) foes += fmt::format(" {} {};", name, lost);
        fmt::print("round {} (wave {}): heroes lost {} (row now {} of {}), foes lost {}:{}\n", roundCost.round,
                   Battle::wave, roundCost.toHeroes, heroesHave, heroesCan, roundCost.toFoes, foes);
        std::fflush(stdout);
        roundCost = {.round = roundCost.round + 1};
    }
}

// A piece's stat points, as a player weighs it on the equipment page; the empty slot is worth less than any piece.
int worth(const Equip& piece) {
    int points = 0;
    for (const Stats stat : Stats::STATS) points += piece.getStat(stat);
    return &piece == &Equips::empty ? -1 : points;
}

// Against a boss that dooms and fells the row, a player makes room for raising, purging and guarding: those skills take
// the last places of the hero's skills that they are not in already, in place of striking ones.
void placeMending(Player& hero) {
    for (const std::string_view key : {"revive", "purify", "barrier", "protect"}) {
        Spell* const skill = Spells::find(key);
        if (!skill || !skill->suitsHero(hero.playerNo) || std::ranges::count(hero.skillsMain, skill) != 0) continue;
        for (auto place = hero.skillsMain.rbegin(); place != hero.skillsMain.rend(); ++place) {
            if (*place && strikesFoes(**place)) {
                *place = skill;
                break;
            }
        }
    }
}

// Every piece is owned and forged to its top level, and each hero in turn puts on the strongest of each kind that
// nobody before them wears.
void gearUp() {
    for (Equip* piece : Equips::ALL_EQUIPS) {
        piece->owned = true;
        piece->level = piece->maxLevel();
    }
    for (Player* hero : Game::party) {
        for (int place = 0; place < 6; ++place) {
            Ptr<Equip>& slot = hero->equipSlot(place);
            Equip* best = &*slot;
            const bool flair = place >= 3;
            for (Equip* piece : flair ? Equips::FLAIRS_DISPLAY : Equips::ofType(slot->type)) {
                if (!piece->equipped() && !hero->hasFlair(*piece) && worth(*piece) > worth(*best)) best = piece;
            }
            slot = best;
        }
        hero->setEquipGraphics();
        placeMending(*hero);
    }
}

// As the game tells it: lost only when the heroes fell, and the last battle, which ends by its own clip with the
// Devourer still standing among the foes, won once it is beaten.
const char* outcome() {
    if (Battle::defeated) return "lost";
    return Battle::foes.empty() || Flags::FINAL_BOSS_DEFEATED.quantity != 0 ? "won" : "left";
}

void startFight(const Choices& choices) {
    startGame();
    // The developers' late preset: every skill learned and placed as at the story's end, every piece owned. Starting
    // the game forgets every preset, and the catalogues read it as they are filled below, so it is set between the two.
    if (choices.geared) Debug::skillSet = Debug::weaponSet = 3;
    if (choices.size.size() == 2) {
        platform().window->setSize(choices.size[0], choices.size[1]);
        AspectRatios::measureWindow();
    }
    Game::root->gotoAndStop("game");
    Game::root->initMore();
    Options::altFoes = choices.alternative;
    Options::multihits = choices.multiHits;
    Options::idleFoes = !choices.still;
    Options::difficulty = static_cast<Options::Difficulty>(choices.difficulty);
    Options::feebleFoes = Options::unlimited = choices.feeble;
    if (choices.fast) Debug::toggleSpeed();
    Global::battleMode = false;
    Main::newGame();
    Game::mode = Game::BATTLE;
    if (!choices.area.empty()) {
        MapData::setArea(choices.area, false);  // refuses a name that is no area
        MapData::area = choices.area;
    }
    Flags::battleEvent = choices.event;

    const Formation* formation =
        choices.alternative ? BattlesAlt::find(choices.formation) : Battles::find(choices.formation);
    if (!formation) throw Fault(fmt::format("there is no formation \"{}\"", choices.formation));
    if (choices.skilled) {
        Debug::infiniteSP = true;
        for (Spell* skill : Spells::ALL_SPELLS) {
            skill->owned = true;
            skill->level = std::max(skill->maxLevel(), skill->level);
        }
    }
    if (!choices.save.empty()) {
        std::string flaw;
        const std::optional<std::string> text = readFile(choices.save);
        const std::optional<SavedGame> saved = text ? SavedGame::fromText(*text, &flaw) : std::nullopt;
        if (!saved) throw Fault(fmt::format("{} cannot be read: {}", choices.save, flaw));
        saved->restore();
    } else {
        Game::party.clear();
        for (const int number : choices.party) Game::party.push_back(&*Players::byNumber(number));
        for (Player* hero : Players::PLAYERS) Debug::setLevel(choices.level - toInt(hero->level), *hero);
    }
    if (choices.geared) gearUp();
    if (choices.report) {
        for (const Player* hero : Game::party) {
            std::string skills;
            for (const Spell* skill : hero->skillsMain) {
                if (skill && skill->level > 0) skills += fmt::format(" {} {};", skill->key, skill->level);
            }
            fmt::print("{} at level {}:{}\n", hero->name, hero->level, skills);
        }
    }

    if (choices.hits) HitResolution::witness = tellHit;
    Game::background = choices.background;
    Battle::begin(*formation, choices.background);
    Battle::menu->addFrame();

    // Once the battle has ended, its last moments are shown and the run ends with what became of it.
    Clip& watcher = Game::root->add<Clip>();
    watcher.onEnterFrame([automatic = choices.automatic, byHand = choices.byHand, fierce = choices.fierce,
                          focus = choices.focus, report = choices.report, hits = choices.hits] {
        static int afterTheEnd = 0;
        if (report && Battle::stage && !Battle::end) reportProgress();
        if (hits && Battle::stage && !Battle::end) tellRoundEnd();
        if (automatic && Battle::stage && !Battle::end) chooseForTheHero(byHand, fierce, focus);
        if (afterTheEnd == 0 && Battle::stage && !Battle::end) return;
        if (afterTheEnd++ == 0) fmt::print("{} in wave {}\n", outcome(), Battle::wave);
        if (afterTheEnd == kClosingTime) platform().window->quit();
    });
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
    vm::Choices choices;
    CLI::App app("Fights one formation in the window, with no map around it. The battle ends the run.",
                 "vellmoor-fight");
    app.add_option("formation", choices.formation, "The formation, by its name in the catalogue")->required();
    app.add_flag("--alternative", choices.alternative, "From the catalogue of the alternative foes");
    app.add_option("--party", choices.party, "The heroes' numbers, 1 to 5")->delimiter(',')->check(CLI::Range(1, 5));
    app.add_option("--level", choices.level, "The level of every hero")->check(CLI::Range(1, 99));
    app.add_option("--background", choices.background, "The battle's background");
    app.add_option("--difficulty", choices.difficulty, "From 0 (the foes hit softly) to 4; 3 is hard")
        ->check(CLI::Range(0, 4));
    app.add_flag("--multi-hits", choices.multiHits, "Blows land as several hits");
    app.add_flag("--still", choices.still, "Foes without their idle animations");
    app.add_flag("--auto", choices.automatic, "The heroes choose for themselves");
    app.add_flag("--fierce", choices.fierce, "With --auto, the heroes only pick skills that strike foes");
    app.add_option("--focus", choices.focus,
                   "With --auto, the foe classes that the heroes strike with their strongest skills, the first that "
                   "stands first, such as ClassicFlowerWhite,ClassicRafflesia; the weakest foe when none stands. The "
                   "heroes then also raise, purge and heal one another")
        ->delimiter(',');
    app.add_option("--by-hand", choices.byHand, "With --auto, the first turns that are left to you")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--feeble", choices.feeble, "The foes at three quarters of their HP, the heroes' gear stronger");
    app.add_flag("--skilled", choices.skilled, "Every skill at its top level, and SP without end");
    app.add_flag(
        "--geared", choices.geared,
        "The heroes as at the story's end: its skills learned and placed, and the strongest gear there is, forged "
        "to the top level");
    app.add_option("--size", choices.size, "The window's width and height, such as 2560,1080")
        ->delimiter(',')
        ->expected(2)
        ->check(CLI::Range(320, 7680));
    app.add_option("--event", choices.event,
                   "The battle event it is fought as, as its map would set it: such as 53 for the rafflesia's and 54 "
                   "for the praetorian's battle of the data bunker")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--area", choices.area,
                   "The area it is fought in, by its key: DATA_BUNKER, BATTLE_ARENA and THE_SEA strengthen foes");
    app.add_flag("--fast", choices.fast, "120 frames a second");
    app.add_flag("--report", choices.report,
                 "Tells each action as it starts and, whenever a hero's turn opens, every fighter's HP and statuses");
    app.add_flag("--hits", choices.hits,
                 "Tells every hit: its sender, clip and frame, power, element, status, odds and what it dealt; and at "
                 "each round's end what the round cost the heroes and the foes");
    app.add_option("--save", choices.save,
                   "A saved game, such as a slot's .meow file, whose party, levels, gear and items fight; --party and "
                   "--level are then passed over")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    try {
        vm::runInWindow([&] { vm::startFight(choices); }, false);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellmoor-fight: {}\n", error.what());
        return 1;
    }
}
