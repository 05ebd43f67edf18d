#include "playthrough/tactics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "battle_screen/command_menu.h"
#include "capture/catching.h"
#include "capture/foes.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "foes/doubles/doubles.h"
#include "items/equip.h"
#include "items/items.h"
#include "playthrough/quest_proofs.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

using enum TargetKind;

std::vector<Foe*> openFoes() {
    std::vector<Foe*> open = Battle::foes;
    std::erase_if(open, [](const Foe* foe) { return foe->dead || foe->has(Status::LOVED); });
    return open;
}

// In his last stand Tovrek lays down his arms, and his tank's, when Lirien pleads with him once both are battered.
bool battered(int slot) {
    return Battle::foe(slot) && Battle::foe(slot)->getHpPercent() < 30;
}

bool carriesLodestar(const Player& hero) {
    return std::ranges::find(hero.skillsLimit, &Spells::kyun) != hero.skillsLimit.end();
}

bool canPlead() {
    return Flags::battleEvent == Flags::TOVREK_BATTLE_3 && Spells::kyun.level != 0 &&
           std::ranges::any_of(Battle::allPlayers(),
                               [](const Player* hero) { return !hero->dead && carriesLodestar(*hero); });
}

// Whether the plea would work now: Tovrek still stands, has not given up, and he and his tank are both battered.
bool pleaWorks() {
    const Ptr<Foe> tovrek = Battle::foe(2);
    return canPlead() && battered(2) && !tovrek->dead && !tovrek->has(Status::SURRENDER) && battered(0);
}

// What Mireth counts as ailing her, and how sore she is, as she counts it herself at the start of her turn.
constexpr Status kAilments[] = {Status::BURN,  Status::POISON, Status::WET,     Status::WEAKEN,
                                Status::CURSE, Status::TIRED,  Status::STAGGER, Status::BAD_LUCK};

int soreness(const Foe& foe) {
    int count = static_cast<int>(std::ranges::count_if(kAilments, [&](Status key) { return foe.has(key); }));
    for (const double mark : {30, 20, 10, 5}) count += foe.getHpPercent() < mark;
    return count;
}

constexpr int kSoreEnough = 4;

bool toWearDown(const Foe& foe) {
    return wearMirethDown && foe.is("NormalMireth") && !foe.has(Status::SURRENDER);
}

// The plea works only on Tovrek and his tank both battered and standing. Once he is battered Tovrek is spared, for the
// plea, while his tank is worn down; one who makes sure of the plea spares the tank as well once it is battered,
// while Tovrek is worn down, but not once he has fallen, for then no plea can come and the tank must be felled. Mireth
// is spared once she is sore enough to give up at her next turn.
bool pleadedFor(const Foe& foe) {
    const Ptr<Foe> tovrek = Battle::foe(2);
    return canPlead() && tovrek && !tovrek->dead && (tovrek.get() == &foe || Battle::foe(0).get() == &foe);
}

bool spared(const Foe& foe) {
    return (canPlead() && Battle::foe(2).get() == &foe && battered(2)) ||
           (makeSureOfThePlea && pleadedFor(foe) && foe.getHpPercent() < 30) ||
           (toWearDown(foe) && soreness(foe) >= kSoreEnough);
}

// The hover tank sends a fresh escort three turns after one falls, as Tovrek at his war table calls a flybot on every
// third turn, and a nest calls its brood into every empty slot each round, as a golem calls rock bits, the bone golem
// sheds stone idols, the Devourer grows back its arms and eyes, the glitch fills every empty place with its clones, the
// old games' jack calls slingers to his front with his blows and a squad every fifth turn, and their protector and
// praetorian call clay folk and crystals while their sides are thin, the sooner the fewer stand: felling them only
// buys a short respite.
bool refilled(const Foe& foe) {
    const Ptr<Foe> tank = Battle::foe(0);
    if (tank && !tank->dead && tank->is("BossTankHover") && Battle::foe(1).get() == &foe) return true;
    const Ptr<Foe> tovrek = Battle::foe(1);
    if (Flags::battleEvent == Flags::TOVREK_BATTLE_2 && tovrek && !tovrek->dead && tovrek->is("NormalTovrek") &&
        tovrek.get() != &foe)
        return true;
    return std::ranges::any_of(Battle::foes, [&](const Foe* caller) {
        return caller != &foe && !caller->dead &&
               (caller->is("BossNestCat") || caller->is("BossNestNinja") || caller->is("BossGolemWater") ||
                caller->is("BossGolemFire") || (spareTheShedIdols && caller->is("GolemBone")) ||
                caller->is("BossDevourer") || caller->is("Glitch1") || caller->is("ClassicJack") ||
                caller->is("ClassicProtector") || caller->is("ClassicPraetorian"));
    });
}

// What share of a bomb's blast would reach a hero: the nuke's is all fire, the acid's bio and the shockwave's wind, and
// the earthquake's first and heaviest blow is mostly of plain force, only a quarter earth.
double blastReaching(const Player& hero, const Foe& bomb) {
    if (bomb.is("BombNuke")) return std::max(0.0, hero.getResistance(Element::FIRE));
    if (bomb.is("BombAcid")) return std::max(0.0, hero.getResistance(Element::BIO));
    if (bomb.is("BombShockwave")) return std::max(0.0, hero.getResistance(Element::WIND));
    return 0.75 + 0.25 * std::max(0.0, hero.getResistance(Element::EARTH));
}

bool gigaTankStands() {
    return std::ranges::any_of(openFoes(), [](const Foe* foe) { return foe->is("BossTankGiga"); });
}

// How many of its own turns a bomb has left before it goes off, if it is one.
std::optional<int> fuse(const Foe& foe) {
    const int countdown = foe.graphic ? foe.graphic->countdown : 0;
    if (!foe.className().starts_with("Bomb") || countdown < 1) return std::nullopt;
    return countdown;
}

// The giga tank fills only the escort slots that stand empty, so a harpoon turret left standing keeps a bomb out of
// its slot: the turrets are left be, and a blow that would reach them counts against itself. Each bomb is broken
// before its count runs out, the nearest to going off first.
std::optional<double> onTheGigaTank(const Foe& foe) {
    if (!gigaTankStands() || foe.boxSize == 3) return std::nullopt;
    if (foe.is("TurretHarpoon2")) return -1;
    if (const auto turns = fuse(foe)) return 1 + 2.0 / *turns;
    return std::nullopt;
}

// A bomb of the giga tank's that goes off at its next turn: two blasts together fell most of the row, so until it is
// broken no turn goes on raising a guard or sapping the tank. Held back for as long as any bomb stands, the guards and
// the saps would cost more than the blasts.
bool bombAboutToBlow() {
    return gigaTankStands() && std::ranges::any_of(openFoes(), [](const Foe* foe) { return fuse(*foe) == 1; });
}

// A bit of holy ore spends itself on mending the worst hurt of its side, and a golem that it mends undoes several
// turns' work: it is broken first.
bool mender(const Foe& foe) {
    return foe.is("BitHoly") && std::ranges::any_of(Battle::foes, [&](const Foe* other) {
               return other != &foe && !other->dead && other->boxSize == 3 && other->getHpPercent() < 70;
           });
}

// The monoliths that woke up: the cosmic, the ancient and the viking.
bool isMonolith(const Foe& foe) {
    return foe.is("MonolithAncient") || foe.is("MonolithCosmic") || foe.is("MonolithViking");
}

// A monolith that is syphoned or berserk knows only its blows, each at one hero: it neither strengthens its side nor
// gathers a charge, and one that holds a charge cannot let it go while it lasts.
bool keptToItsBlows(const Foe& foe) {
    return isMonolith(foe) && (foe.has(Status::SYPHON) || foe.has(Status::BERSERK));
}

// In the black stone's endless battle the monoliths of the heavy waves deal the row more than any other foe: they
// strengthen their side, gather a charge and let it go at the whole row. They are felled first, and one that holds
// its charge before all.
std::optional<double> monolithFirst(const Foe& foe) {
    if (!Battle::endlessBattle || !isMonolith(foe)) return std::nullopt;
    return foe.has(Status::CHARGE) ? 2.5 : 1.8;
}

// Every fifth wave of the endless battle is a heavy one, and the row falls in those, not in the light waves between:
// the summon points are kept for them, and the gauge fills meanwhile.
bool gaugeKeptForTheHeavyWave() {
    constexpr int kHeavyEvery = 5;
    return Battle::endlessBattle && Battle::endlessBattleWave % kHeavyEvery != 0;
}

// A boss stands a head taller than anything else on the stage, or is one of the heroes met as a foe, or is the glitch
// among its clones: the story hangs on those fights whatever their size. The gigalith and the Devourer could be run
// from, in the game's own terms, but the last battle is no less a boss's, and a cabinet's crowd of bosses, whatever
// their size, no less.
bool facingBoss() {
    if (Flags::isArcadeBattle() || asForABoss) return true;
    const bool lastBattle = Flags::battleEvent == Flags::FINAL_BOSS;
    const auto rivalHero = [](const Foe& foe) {
        return foe.is("NormalTovrek") || foe.is("NormalMireth") || foe.is("NormalLirien");
    };
    return std::ranges::any_of(openFoes(), [&](const Foe* foe) {
        return (foe->cantFlee || lastBattle) && (foe->boxSize == 3 || rivalHero(*foe) || foe->is("Glitch1"));
    });
}

// The skills that the hero's list offers now.
std::vector<Spell*> readySkills(const Player& hero) {
    std::vector<Spell*> ready;
    if (hero.has(Status::SYPHON)) return ready;
    for (Spell* skill : hero.skillsMain) {
        if (skill && skill->level != 0 && Spell::getUpgrades(skill)->cooldown == 0)
            ready.push_back(Spell::getUpgrades(skill));
    }
    return ready;
}

// The first of the hero's ready skills, in one of its forms that `aims` allows, that is `worth` aiming at one of the
// open foes: the skill, at that foe. Rules that spend a turn putting a status on a foe share this search.
template <typename Aims, typename Worth>
std::optional<Order> aimAtFoe(const Player& hero, Aims aims, Worth worth) {
    for (Spell* skill : readySkills(hero)) {
        for (const Spell* form : {skill, skill->alternative}) {
            if (!form || !aims(*form)) continue;
            for (Foe* foe : openFoes()) {
                if (worth(*skill, *form, *foe)) return Order{"skill", skill, foe};
            }
        }
    }
    return std::nullopt;
}

// ---- Looking after the party

// A battle that the story goes on from, won or lost, is not worth the party's stores; a challenge that only sends a
// party that falls back to the map, such as a cabinet's, is taken on to be won, and is.
bool worthItems() {
    return Flags::battleEvent != Flags::TOVREK_BATTLE_1;
}

// The dishes that the challenge against rare food leaves greyed out on the menu.
bool rareFood(const Item& item) {
    return &item == &Items::pizza || &item == &Items::chili || &item == &Items::espresso ||
           &item == &Items::orangejuice;
}

// What the party holds beyond what the quests that it keeps things back for still want; none of a dish greyed out.
bool spare(const Item& item) {
    if (Options::noRareFood && rareFood(item)) return false;
    return item.quantity > (keepWhatQuestsWant ? wantedByQuests(item) : 0);
}

// Coffee wakes the fallen with a little strength, espresso with half of it. Once the hoard is spent, espresso goes on
// a boss, and on anyone else once the coffee is gone. The cups that a quest wants are kept back, as its foods are.
Item* wakener() {
    if (!spendTheHoard) return spare(Items::coffee) ? &Items::coffee : nullptr;
    Item* first = facingBoss() ? &Items::espresso : &Items::coffee;
    Item* second = first == &Items::coffee ? &Items::espresso : &Items::coffee;
    return spare(*first) ? first : spare(*second) ? second : nullptr;
}

std::optional<Order> revive() {
    const auto fallen = std::ranges::find(Battle::players, true, &Player::dead);
    if (fallen == Battle::players.end() || !wakener() || !worthItems()) return std::nullopt;
    return Order{"item", *wakener(), *fallen};
}

bool isCure(Spell* skill) {
    return std::ranges::count(std::array{&Spells::heal, &Spells::renew, &Spells::remedy, &Spells::medipack},
                              skill->getBase()) > 0;
}

// The witch's double turns every healing skill of the row to nothing while she stands: then only food mends.
bool skillsMend() {
    return Flags::battleEvent != Flags::EVIL_LIRIEN;
}

// With nothing left to wake them, one who is well is called in from the bench, which costs no turn, in the place of one
// who has fallen.
std::optional<Order> relieve() {
    const auto fallen = std::ranges::find_if(Battle::players, [](const Player* ally) {
        return ally->dead && !ally->turnTaken && !ally->has(Status::FREEZE);
    });
    if (fallen == Battle::players.end()) return std::nullopt;
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (benched && !benched->dead)
            return Order{"tactics", place == 0 ? Spells::standby1 : Spells::standby2, *fallen};
    }
    return std::nullopt;
}

// Coffee reaches only the row, so a hero who fell and was carried to the bench is brought back into it, in the place
// of one who is well, has yet to act and is no healer, and woken there.
std::optional<Order> recall(const Player& hero) {
    if (!wakener() || !worthItems()) return std::nullopt;
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (!benched || !benched->dead) continue;
        for (const Player* ally : Battle::players) {
            const bool spare =
                ally != &hero && !ally->dead && !ally->turnTaken && !ally->has(Status::FREEZE) && !canCure(*ally);
            if (spare) return Order{"tactics", place == 0 ? Spells::standby1 : Spells::standby2, ally};
        }
    }
    return std::nullopt;
}

bool carriesReadyLodestar(const Player& hero) {
    return Spells::kyun.level != 0 && isLimitReady(hero) && carriesLodestar(hero);
}

// The glitch and its clones fell whoever a blow of theirs lands on, whatever his health: against them health is not
// worth mending, nor a guard worth raising, and only the fallen are woken.
bool everyBlowFells() {
    return std::ranges::any_of(openFoes(), [](const Foe* foe) { return foe->is("Glitch1"); });
}

// The gunner's double dies in a blast that strikes every hero six times after it has fallen, and a row that the blast
// fells loses the fight that it had won: once the double is nearly down, the row is mended nearly whole, and given
// second lives, before it is felled.
bool dyingBlastToCome() {
    constexpr double kNearlyDown = 20;
    return std::ranges::any_of(
        openFoes(), [](const Foe* foe) { return foe->is("EvilTovrek") && foe->getHpPercent() < kNearlyDown; });
}

// The cat's double drops its spirit bomb, gathered while it glows, on the whole row and the bench at its next turn, and
// a row at half its health can fall together under it, braced or not: the row is mended nearly whole before it, as
// before the gunner's blast, given second lives, and whoever is worn makes way for one who is well.
bool spiritBombToCome() {
    return std::ranges::any_of(
        openFoes(), [](Foe* foe) { return foe->is("EvilWhiskett") && family::doubles::memory(*foe).spiritBomb; });
}

std::optional<Order> heal(const Player& hero) {
    if (everyBlowFells()) return std::nullopt;
    const double worrying = dyingBlastToCome() || spiritBombToCome() ? 90 : facingBoss() ? 55 : 38;
    std::vector<Player*> hurt = Battle::players;
    std::erase_if(hurt, [&](const Player* ally) { return ally->dead || ally->getHpPercent() >= worrying; });
    if (hurt.empty()) return std::nullopt;
    const Player& worst = *std::ranges::min(hurt, {}, &Player::getHpPercent);
    if (forTheGoodEnding && hurt.size() > 1 && !canPlead() && carriesReadyLodestar(hero))
        return Order{"attack", Spells::kyun};

    for (Spell* skill : readySkills(hero)) {
        // Mireth's and Tovrek's cures mend one ally, the worst hurt.
        const bool single = skill->getBase() != &Spells::heal && skill->target == ONE_ALLY;
        if (isCure(skill) && skillsMend()) return Order{"skill", skill, hurt.size() > 1 && !single ? nullptr : &worst};
    }
    // Food is for when the healer cannot see to it in this round.
    const bool healerToCome = std::ranges::any_of(Battle::players, [&](const Player* ally) {
        return skillsMend() && ally->canTakeTurn() && !ally->dead && std::ranges::any_of(readySkills(*ally), isCure);
    });
    if (healerToCome && hurt.size() == 1) return std::nullopt;

    Item* best = nullptr;
    const auto good = [&](const Item* food) {
        const double each = std::max<double>(food->power, worst.maxHP * food->subPower / 100.0);
        return std::min<double>(each, worst.maxHP - worst.realHP) * (food->target == ALL_ALLY ? hurt.size() : 1) -
               food->cost / 1000.0;
    };
    // The meals that mend the whole of a hero, or of the row, are part of the hoard.
    const auto mends = [](const Item* food) {
        return food->type == Item::HP || (food->type == Item::HP_COOLDOWN && facingBoss() && spendTheHoard);
    };
    for (Item* food : Items::FOOD_LIST) {
        if (mends(food) && spare(*food) && (!best || good(food) > good(best))) best = food;
    }
    if (!best || worst.has(Status::STUFFED) || good(best) < worst.maxHP / 5.0 || !worthItems()) return std::nullopt;
    return Order{"item", best, best->target == ALL_ALLY ? nullptr : &worst};
}

// A foe that has gathered a charge lets it go at the whole row on its next turn, and the row braces for it. The cat's
// double gathers its spirit bomb so, glowing, and drops it on the whole row, and the bench, at its next turn.
std::optional<Order> brace() {
    const bool charged = spiritBombToCome() || std::ranges::any_of(openFoes(), [](Foe* foe) {
                             return foe->has(Status::CHARGE) && !keptToItsBlows(*foe);
                         });
    if (!charged) return std::nullopt;
    return Order{"tactics", Spells::defend};
}

// A hero worn thin makes way for the fitter of the bench, if that one is well: there he mends while the other stands
// in for him, instead of a turn spent on mending him where the blows still reach him. Before the spirit bomb, one worn
// half as much makes way too. The one called in is always a good deal fitter than the one who leaves, or two nearly
// as worn would make way for each other for ever, since it costs no turn.
std::optional<Order> rest(const Player& hero) {
    constexpr double kWornThin = 40, kWell = 75, kFitter = 20;
    const double worn = spiritBombToCome() ? 2 * kWornThin : kWornThin;
    if (!restTheWorn || !facingBoss() || hero.dead || hero.getHpPercent() >= worn) return std::nullopt;
    const double wanted = std::max(kWell, hero.getHpPercent() + kFitter);
    std::optional<int> best;
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (!benched || benched->dead || benched->turnTaken || benched->getHpPercent() < wanted) continue;
        if (!best || benched->getHpPercent() > Battle::standbyPlayers.at(*best)->getHpPercent()) best = place;
    }
    if (!best) return std::nullopt;
    return Order{"tactics", *best == 0 ? Spells::standby1 : Spells::standby2, &hero};
}

// Every blow of the stone double's but its bomb boulder is one of strength, as is every blow of the maw's but the belch
// that it answers a deep wound with.
bool struckBySpells() {
    return Flags::battleEvent != Flags::EVIL_DRAVIK &&
           std::ranges::none_of(openFoes(), [](const Foe* foe) { return foe->is("ArcadeMaw"); });
}

// Against a boss, whoever can raise the whole row's guard does so as soon as it has worn thin on anyone. A guard of
// less than half again is not worth the turn, and under the demon's double every guard given to the row is taken from
// it instead. Against a foe whose blows are of strength the guard against spells is not worth the turn either.
std::optional<Order> shield(const Player& hero) {
    constexpr int kWorthyLevel = 3, kThin = 110;
    if (!facingBoss() || everyBlowFells() || Flags::battleEvent == Flags::EVIL_MIRETH) return std::nullopt;
    for (Spell* skill : readySkills(hero)) {
        const Spell* base = skill->getBase();
        const Stats guard = base == &Spells::barrier   ? Stats::MAGIC_DEFENCE
                            : base == &Spells::protect ? Stats::DEFENCE
                                                       : Stats::NONE;
        const bool worthIt = guard == Stats::DEFENCE || (guard == Stats::MAGIC_DEFENCE && struckBySpells());
        if (!worthIt || skill->getDisplayableLevel() < kWorthyLevel) continue;
        if (std::ranges::any_of(Battle::players,
                                [&](const Player* ally) { return !ally->dead && ally->buffs[guard] < kThin; }))
            return Order{"skill", skill};
    }
    return std::nullopt;
}

// What a list of a skill's numbers gives at a level: one entry serves them all. A form that its upgrade offers beside
// it goes on growing with the upgrade.
int atLevel(const std::vector<int>& list, const Spell& form) {
    const Spell* upgrade = form.upgradesInto;
    const int level = form.level + (upgrade && upgrade->level != 0 && upgrade->alternative ? upgrade->level : 0);
    return list.at(std::clamp<std::size_t>(level, 1, list.size()) - 1);
}

// The thing that lives in the Misprint is a super boss, though it stands no taller than a hero.
bool greatForItsSize(const Foe& foe) {
    return foe.is("Underlegs");
}

bool landsOn(const Spell& form, const Foe& foe) {
    return form.element == Element::NONE || form.element == Element::WEAPON || foe.getResistance(form.element) > 0;
}

// A foe's resistance to a lowered stat takes its share off the lowering, so a lowering of half against a resistance of
// 1.8 comes to nothing, whatever guard it stands at; a lowering that still comes to something takes the place of any
// raised guard.
bool outweighsTheResistance(const Spell& form, const Foe& foe) {
    const double resistance = foe.getResistance(form.buffEffect);
    return atLevel(form.buffDegree, form) + std::lround(resistance * 100) - 100 < 0;
}

// Whether the blow would lower a guard that this boss still holds higher than the blow would leave it, for certain.
// A lowered guard does not stack, but it takes the place of any raised one.
bool lowersTheGuard(const Spell& form, const Foe& foe) {
    const Stats guard = form.buffEffect;
    return foe.boxSize == 3 && landsOn(form, foe) && (guard == Stats::DEFENCE || guard == Stats::MAGIC_DEFENCE) &&
           atLevel(form.buffChance, form) * foe.getResistance(guard) >= 100 &&
           foe.buffs[guard] > 100 + atLevel(form.buffDegree, form) + 5 &&
           (!reckonTheResistanceToLowering || outweighsTheResistance(form, foe));
}

// Whether the blow would sap this boss further: weaken or curse it while it is neither, with a fair chance, or lower
// its guard, where its element lands at all.
bool saps(const Spell& form, const Foe& foe) {
    if ((foe.boxSize != 3 && !greatForItsSize(foe)) || !landsOn(form, foe)) return false;
    const Status status = form.statusEffect;
    if ((status == Status::WEAKEN || status == Status::CURSE) && !foe.has(status) &&
        atLevel(form.statusChance, form) * foe.getResistance(status) >= 50)
        return true;
    return lowersTheGuard(form, foe);
}

// A guard lowered by a spell that reaches the whole side: first while the boss holds one raised, as after a meal or
// a shield, and otherwise once nothing else would sap it.
std::optional<Order> strip(const Player& hero, bool raisedOnly) {
    std::optional<Order> spread = aimAtFoe(
        hero, [](const Spell& form) { return form.target == ALL_ENEMY; },
        [&](const Spell&, const Spell& form, const Foe& foe) {
            return lowersTheGuard(form, foe) && (!raisedOnly || foe.buffs[form.buffEffect] > 100);
        });
    if (spread) spread->target = nullptr;
    return spread;
}

std::optional<Order> sap(const Player& hero) {
    if (!sapTheBoss || !facingBoss()) return std::nullopt;
    if (const auto raised = stripTheWholeSide ? strip(hero, true) : std::nullopt) return raised;
    const auto aimed = aimAtFoe(
        hero, [](const Spell& form) { return form.target == ONE_ENEMY || form.target == CENTER_ENEMY; },
        [](const Spell&, const Spell& form, const Foe& foe) { return saps(form, foe); });
    if (aimed || !stripTheWholeSide) return aimed;
    return strip(hero, false);
}

// A boss that has raised its strength or its guard by two fifths or more, as the praetorian does with a war cry, has
// all of it taken back by a dispel, from a blow that lands and dispels it at least as often as not.
// Waiting for a meal, only gains that come to half again altogether count, over the guards and evasion: the stone
// double's meal raises all three by half, its shield its guard alone by two fifths, and the star blast that would take
// back either comes round again only after eleven turns.
bool raisedHigh(const Foe& foe) {
    constexpr double kRaised = 140, kMealsWorth = 100;
    if (waitForTheMeal) {
        double gains = 0;
        for (const Stats stat : {Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::EVADE})
            gains += std::max(foe.buffs[stat] - 100, 0.0);
        return gains >= kMealsWorth;
    }
    return std::ranges::any_of(std::array{Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::DEFENCE, Stats::MAGIC_DEFENCE},
                               [&](Stats stat) { return foe.buffs[stat] >= kRaised; });
}

std::optional<Order> dispel(const Player& hero) {
    constexpr double kFairChance = 50;
    if (!dispelTheRaised || !facingBoss()) return std::nullopt;
    const auto reaches = [](const Spell& form) {
        return form.target == ONE_ENEMY || form.target == CENTER_ENEMY || form.target == ALL_ENEMY;
    };
    const Spell* chosen = nullptr;
    std::optional<Order> order = aimAtFoe(hero, reaches, [&](const Spell&, const Spell& form, const Foe& foe) {
        chosen = &form;
        return (foe.boxSize == 3 || greatForItsSize(foe)) && raisedHigh(foe) && landsOn(form, foe) &&
               form.statusEffect == Status::DISPEL &&
               atLevel(form.statusChance, form) * foe.getResistance(Status::DISPEL) >= kFairChance;
    });
    if (order && chosen->target == ALL_ENEMY) order->target = nullptr;
    return order;
}

// ---- Fighting

bool isHydraHead(const Foe& foe) {
    return foe.className().starts_with("Hydra");
}

// Foes of a crowd that comes back unless it falls together: a hydra's heads, which grow back; the cabinet's snakes,
// each of which calls a fresh one into any place left empty; and its firebirds, each of which hatches a fresh one for
// any that falls for good. The kind that a foe shares such a crowd with, if it does.
std::optional<std::string_view> fallsTogether(const Foe& foe) {
    if (Battle::hydras >= 2 && isHydraHead(foe)) return "Hydra";
    for (const std::string_view kind : {"ArcadeSnek", "ArcadePhoenix"}) {
        if (foe.is(kind)) return kind;
    }
    return std::nullopt;
}

// The zombie and ice hydras' tails kill outright, whatever a hero's health, as the zombie's spells and every blow of
// the glitch and its clones do, the gigalith answers every blow with a spell that fells whoever struck, the gunner's
// double dies in a blast at the whole row, the old game's praetorian sweeps the row with a blast that fells outright
// as often as not, a critical blow of the robots or the maw fells a hero who is not brave from more than half his
// health, and the stone double's chained blades and boulders fell a hero of the row every other round or so, who would
// cost a turn to wake, and the cat's double, whose battle raises the row's strength and guards a little every round,
// all of which a hero loses when he falls without a second life: against them, whoever can give the whole row a second
// life gives it first, while most of the row has none. So too in the black stone's endless battle, where the waves
// come with no rest between and a hero woken with coffee stands at a third of his health, at foes a level stronger
// every fifth wave. A hero who fights alone has nobody to wake him, and gives himself one whenever he has none.
std::optional<Order> lifeline(const Player& hero) {
    const bool deadly =
        dyingBlastToCome() || Battle::endlessBattle || std::ranges::any_of(openFoes(), [](const Foe* foe) {
            return foe->is("HydraZombie") || foe->is("HydraIce") || foe->is("BossGigalith") || foe->is("Glitch1") ||
                   foe->is("ClassicPraetorian") || foe->is("ArcadeRobo") || foe->is("ArcadeMaw") ||
                   foe->is("EvilDravik") || foe->is("EvilWhiskett");
        });
    if (!deadly && !fightingAlone) return std::nullopt;
    const auto bare = std::ranges::count_if(
        Battle::players, [](const Player* ally) { return !ally->dead && !ally->has(Status::AUTOLIFE); });
    if (bare < (fightingAlone || spiritBombToCome() ? 1 : 2)) return std::nullopt;
    for (Spell* skill : readySkills(hero)) {
        if (skill->getBase() == &Spells::ninelives) return Order{"skill", skill};
    }
    return std::nullopt;
}

// A crowd that comes back unless it falls together is worn down evenly: the healthiest counts most, and one that is
// well ahead of the rest in falling counts little.
std::optional<double> evenly(const Foe& foe) {
    const auto crowd = fallsTogether(foe);
    if (!crowd) return std::nullopt;
    double healthiest = 1;
    for (const Foe* other : openFoes()) {
        if (fallsTogether(*other) == crowd) healthiest = std::max(healthiest, other->getHpPercent());
    }
    return 0.2 + foe.getHpPercent() / healthiest;
}

// A foe of a kind that a quest the party was asked still wants caught, while the party keeps what its quests want.
bool wantedForAQuest(const Foe& foe) {
    return keepWhatQuestsWant && wantedByQuests(foe.className());
}

// Whether a box thrown now keeps this foe at the roll given, which runs from 0.9 to 1.1 of what its wounds, ailments
// and lowered guards and the thrower's luck come to.
bool keptAtRoll(const Foe& foe, double roll) {
    return foe.has(Status::SURRENDER) || Catching::scoreBeforeRoll(foe, Battle::currentPlayer.get()) * roll >= 100;
}

// Whether the best roll of a box would keep this foe.
bool catchable(const Foe& foe) {
    return keptAtRoll(foe, 1.1);
}

// Whether even the worst roll would keep it: then the box costs no more than the blow that fells it.
bool surelyCaught(const Foe& foe) {
    return keptAtRoll(foe, 0.9);
}

// Whoever is still collecting throws a box at a weakened foe of a kind not caught yet. One that a quest wants is
// thrown at as soon as a box could keep it, and a fresh one is thrown at anyway, for the box that misses tires it.
// A boss's fight has no turn to spare for it.
std::optional<Order> scan() {
    if (!scanEveryKind || facingBoss()) return std::nullopt;
    if (std::ranges::all_of(openFoes(), [](const Foe* foe) { return Foes::isScanned(foe); })) return std::nullopt;
    return Order{"tactics", Spells::scan};
}

// A kind missing from the collection: never caught, or given to a forge or a quest since, which the book no longer
// counts until one is caught again.
bool uncaught(const Foe& foe) {
    const Summon* summon = Summons::find(foe.className());
    return summon && std::ranges::count(Summons::OWNED_SUMMONS, summon) == 0;
}

// A kind not caught yet, which one who fills the summons book catches whenever a box could keep it, but in a boss's
// fight or an old game, which are played to be won.
bool wantedForTheBook(const Foe& foe) {
    return catchEveryKind && uncaught(foe) && !facingBoss() && !Flags::isVideoGameBattle();
}

// A kind not caught yet that a box could keep only once tired, such as the gallery's slimes, which one blow fells
// whole: the box that misses tires it, and then the blows spare it and the next box keeps it.
bool toTireForTheBook(const Foe& foe) {
    constexpr double kTired = 1.2, kBestRoll = 1.1;
    return wantedForTheBook(foe) && !foe.has(Status::TIRED) && !catchable(foe) &&
           Catching::scoreBeforeRoll(foe, Battle::currentPlayer.get()) * kTired * kBestRoll >= 100;
}

// A kind not caught yet that a box is sure to keep, which one who fills the summons book boxes even in a boss's fight
// or an old game, for it costs a turn no more than the blow that would fell it. One of a crowd that comes back unless
// it falls together, or one that a caller calls back, is not boxed before the rest: it would come back as surely as if
// it were felled. Nor are the cabinets' bosses, or the last battle's foes: each cabinet's boss joins the party as a
// summon, which changes every cabinet after it, and the snakes' then outlasted the row at every go.
bool sureForTheBook(const Foe& foe) {
    const bool comesBack = fallsTogether(foe) || refilled(foe);
    return catchEveryKind && uncaught(foe) && Flags::battleEvent != Flags::FINAL_BOSS && !Flags::isArcadeBattle() &&
           !comesBack && surelyCaught(foe);
}

// The desert's cyclops can be kept by a box once he is nearly down and tired, and a boss kept wins a medal of its own:
// one who fills the summons book wears him down with blows that cannot fell him while the row stands, and boxes him.
// So too a cabinet's boss, once the party has come back to its cabinet for it: but only the most hurt of them is kept
// standing for the box, and the rest are fought down as ever, for a cabinet at the party's own level is no easier for
// a row that holds back from all of them. The chairs fight only in company, and the last one rolls away: all of them
// are spared until one is kept. So too the most hurt of a proud kind that the party has come back to a camp for.
bool boxedBoss(const Foe& foe) {
    if (!catchEveryKind || !uncaught(foe)) return false;
    if (foe.is("BossCyclopsDesert")) return true;
    const bool atACabinet = boxTheCabinetBosses && Flags::isArcadeBattle();
    if (!atACabinet && (proudKindSought.empty() || !foe.is(proudKindSought))) return false;
    if (atACabinet && foe.is("ArcadeChair")) return true;
    std::vector<Foe*> kin = openFoes();
    std::erase_if(kin, [&](const Foe* other) { return other->className() != foe.className(); });
    return !kin.empty() && *std::ranges::min_element(kin, {}, &Foe::getHpPercent) == &foe;
}

// What burn and poison take from a foe at the end of the round, a little more than the most: a foe that is not to be
// felled is left above it.
double drainedThisRound(const Foe& foe) {
    constexpr double kBurn = 0.035, kPoison = 0.03, kDice = 1.15;
    const double share = kBurn * foe.status[Status::BURN] + kPoison * foe.status[Status::POISON];
    return foe.has(Status::FREEZE) ? 0 : foe.maxHP * share * foe.hit2HP / 50 * kDice;
}

// A hero met as a foe whom no blow is to fell while the row stands: Mireth, to be worn down until she gives up, or
// Tovrek in his last stand, to be battered for the plea, and his tank with him.
bool rivalToSpare(const Foe& foe) {
    return toWearDown(foe) || (makeSureOfThePlea && pleadedFor(foe));
}

// The one of a proud kind that the party has come back for whom it means to box.
bool soughtProudKind(const Foe& foe) {
    return !proudKindSought.empty() && foe.is(proudKindSought) && boxedBoss(foe);
}

// How much harder than its force a blow may land: half as hard again as a critical, and the dice may add a little.
// The heroes met as foes are given more room, for a blow of several cuts or a spell that a weapon casts of its own
// after it may land far harder than its force. A proud kind that the party has come back for, whose box wants it at a
// few hundredths of its health, is given as much room.
double worstCase(const Foe& foe) {
    return rivalToSpare(foe) || soughtProudKind(foe) ? 4 : 2;
}

bool rowStands() {
    return std::ranges::none_of(Battle::players, &Player::dead);
}

// A foe that a quest wants caught, which a box could not keep yet: it is worn down only by blows that cannot fell it,
// while the row stands, until one could.
bool toWearForAQuest(const Foe& foe) {
    return wantedForAQuest(foe) && !catchable(foe);
}

// A foe that is worn down with care: to be kept by a box, or a hero met as a foe to be spared.
bool heldBackFrom(const Foe& foe) {
    return boxedBoss(foe) || toWearForAQuest(foe) || rivalToSpare(foe);
}

std::optional<Order> capture(bool collecting) {
    for (const Foe* foe : openFoes()) {
        if (boxedBoss(*foe))
            bestBoxedScore =
                std::max(bestBoxedScore, Catching::scoreBeforeRoll(*foe, Battle::currentPlayer.get()) * 1.1);
        const bool easy = foe->catchRate >= 20 && (foe->getHpPercent() < 45 || foe->has(Status::SURRENDER));
        const bool worthABox = wantedForAQuest(*foe) && (catchable(*foe) || !foe->has(Status::TIRED));
        const bool forTheBook =
            ((wantedForTheBook(*foe) || boxedBoss(*foe)) && catchable(*foe)) || sureForTheBook(*foe);
        // The box that misses tires him, and a tired foe is the easier kept.
        const bool toTire = boxedBoss(*foe) && foe->getHpPercent() < 30 && !foe->has(Status::TIRED);
        if ((uncaught(*foe) && collecting && easy) || worthABox || forTheBook || toTire || toTireForTheBook(*foe))
            return Order{"tactics", Spells::capture, foe};
    }
    return std::nullopt;
}

// In proportion to the damage that the skill would do to one foe.
double force(const Player& hero, const Spell& skill, int level, const Foe& foe) {
    if (skill.damage.empty() || skill.statusOnly || &skill == &Spells::revenge) return 0;
    const bool ofWeapon = skill.element == Element::WEAPON;
    const Element element = ofWeapon ? hero.weapon->element : skill.element;
    const double share = std::min(1.0, (ofWeapon ? hero.weapon->elementDegree / 100.0 : 1) * skill.elementDegree / 100);
    const double resistance = element == Element::NONE ? 1 : foe.getResistance(element);
    const double power = skill.damage[std::clamp<int>(level, 1, skill.damage.size()) - 1];
    const double guard = foe.getStat(skill.type == Stats::MAGIC_ATTACK ? Stats::MAGIC_DEFENCE : Stats::DEFENCE);
    const double might = skill.type == Stats::NONE ? hero.getStat(Stats::ATTACK) : hero.getStat(skill.type);
    return power * might / guard * (1 - share + share * (std::isnan(resistance) ? 1 : resistance));
}

// A box counts its thrower's luck: good luck and each piece of gear that helps catch. While a proud kind that the
// party has come back for is nearly down, whoever can lend good luck (Lirien's starpower, Tovrek's lock-on) lends it
// to the one of the row who lacks it and wears the most such gear.
std::optional<Order> lendLuck(const Player& hero) {
    constexpr double kNearlyDown = 35;
    if (proudKindSought.empty()) return std::nullopt;
    const bool nearlyDown = std::ranges::any_of(
        openFoes(), [](const Foe* foe) { return boxedBoss(*foe) && foe->getHpPercent() < kNearlyDown; });
    if (!nearlyDown) return std::nullopt;
    const Player* luckiest = nullptr;
    for (const Player* each : Battle::players) {
        if (each->dead || each->has(Status::GOOD_LUCK)) continue;
        if (!luckiest || countSpecials(*each, Equip::BOOST_CATCH) > countSpecials(*luckiest, Equip::BOOST_CATCH))
            luckiest = each;
    }
    if (!luckiest) return std::nullopt;
    for (Spell* skill : readySkills(hero)) {
        if (skill->key == Spells::starpower.key || skill->key == Spells::lockon.key)
            return Order{"skill", skill, luckiest};
    }
    return std::nullopt;
}

// What a box counts of a foe beyond its wounds: the ailments that a box counts in its favour, each for its share, but
// poison and burn, which would fell it at the end of the round, and its evasion and health lowered, each for a
// fiftieth of the lowering, and its guards, each for a hundredth. While a proud kind that the party has come back for
// is nearly down, whoever can add the most to that with a skill that cannot fell it does so, an ailment that it lacks
// and does not mostly shrug off, or a lowering beyond the one that it bears; a lowering loses what the foe's
// resistance to it takes off.
std::optional<Order> ailForTheBox(const Player& hero) {
    constexpr double kNearlyDown = 35, kFairChance = 50, kLeastGain = 0.15;
    static constexpr std::pair<Status, double> kCounted[] = {
        {Status::VIRUS, 0.2},  {Status::FREEZE, 2},    {Status::SCORCHED, 0.3}, {Status::STUN, 1},
        {Status::SYPHON, 0.5}, {Status::DOOM, 0.4},    {Status::CHILL, 0.2},    {Status::WEAKEN, 0.2},
        {Status::CURSE, 0.2},  {Status::BAD_LUCK, 0.3}};
    static constexpr std::pair<Stats, double> kLowered[] = {
        {Stats::HP, 50}, {Stats::EVADE, 50}, {Stats::DEFENCE, 100}, {Stats::MAGIC_DEFENCE, 100}};
    if (proudKindSought.empty()) return std::nullopt;
    const auto gain = [](const Spell& form, const Foe& foe) {
        double gained = 0;
        for (const auto& [status, share] : kCounted) {
            if (form.statusEffect == status && !foe.has(status) && !form.statusChance.empty() &&
                atLevel(form.statusChance, form) * foe.getResistance(status) >= kFairChance)
                gained += share;
        }
        for (const auto& [stat, per] : kLowered) {
            if (form.buffEffect != stat || form.buffDegree.empty()) continue;
            const double lowered = foe.getResistance(stat) * 100 + atLevel(form.buffDegree, form);
            gained += std::max(0.0, foe.buffs[stat] - lowered) / per;
        }
        return gained;
    };
    std::optional<Order> order;
    double best = kLeastGain;
    for (Spell* skill : readySkills(hero)) {
        for (const Spell* form : {skill, skill->alternative}) {
            const bool reaches =
                form && (form->target == ONE_ENEMY || form->target == CENTER_ENEMY || form->target == ALL_ENEMY);
            if (!reaches) continue;
            for (Foe* foe : openFoes()) {
                if (!boxedBoss(*foe) || foe->getHpPercent() >= kNearlyDown || !landsOn(*form, *foe)) continue;
                const bool fells = std::ranges::any_of(openFoes(), [&](const Foe* other) {
                    const bool reached = other == foe || form->target == ALL_ENEMY;
                    return reached && heldBackFrom(*other) &&
                           force(hero, *form, skill->level, *other) * worstCase(*other) >=
                               other->realHP - drainedThisRound(*other);
                });
                const double gained = gain(*form, *foe);
                if (fells || gained <= best) continue;
                best = gained;
                order = Order{"skill", skill, form->target == ALL_ENEMY ? nullptr : foe};
            }
        }
    }
    return order;
}

// What is done to a doll is done to its hero, overkill and all, so a blow at every doll at once fells every hero at
// once: dolls are struck one at a time, by the heroes' own blows, and the row is mended between.
bool dollsStand() {
    return std::ranges::any_of(openFoes(), [](const Foe* foe) { return foe->className().starts_with("Doll"); });
}

// ---- Statuses that take the worst out of a foe

// A firebird felled while it holds a spare life rises again at once, and takes one back after every turn of its own
// unless it is berserk, which also keeps it from hatching another; and a syphoned robot lands two punches where it
// would land seven blows. Whoever can give the status gives it to each such foe that lacks it.
struct Hex {
    std::string_view foe;
    Status status;
    Spell& skill;
};

const Hex kHexes[] = {{"ArcadePhoenix", Status::BERSERK, Spells::berserk},
                      {"ArcadeRobo", Status::SYPHON, Spells::syphon}};

std::optional<Order> hex(const Player& hero) {
    return aimAtFoe(
        hero, [](const Spell& form) { return form.target == ONE_ANY || form.target == ONE_ENEMY; },
        [](Spell& skill, const Spell&, const Foe& foe) {
            return std::ranges::any_of(kHexes, [&](const Hex& hex) {
                return skill.getBase() == &hex.skill && foe.is(hex.foe) && !foe.has(hex.status);
            });
        });
}

// In the black stone's endless battle the monoliths' spells, at the whole row, deal it more than anything else there,
// the cosmic monolith's above all, which no element but thunder and water reaches: whoever can syphon a monolith for
// certain keeps it to its blows, even before the row is mended, one that holds a charge first. A syphon lasts several
// of its turns and comes round again sooner, and the blast that it holds back would strike the whole row.
std::optional<Order> keepTheMonolithsToBlows(const Player& hero) {
    if (!Battle::endlessBattle) return std::nullopt;
    std::optional<Order> order;
    for (const bool chargedOnly : {true, false}) {
        order = aimAtFoe(
            hero, [](const Spell& form) { return form.target == ONE_ENEMY && form.statusEffect == Status::SYPHON; },
            [&](const Spell&, const Spell& form, const Foe& foe) {
                return isMonolith(foe) && !keptToItsBlows(foe) && (!chargedOnly || foe.has(Status::CHARGE)) &&
                       atLevel(form.statusChance, form) * foe.getResistance(Status::SYPHON) >= 100;
            });
        if (order) return order;
    }
    return order;
}

bool isFirebird(const Foe& foe) {
    return foe.is("ArcadePhoenix");
}

// While someone in the row can send it berserk, a firebird that is not is left be: felled, it would only rise again.
bool risesAgain(const Foe& foe) {
    const auto canRouse = [](const Player* ally) {
        return !ally->dead && std::ranges::any_of(ally->skillsMain, [](Spell* skill) {
            return skill && skill->level != 0 && skill->getBase() == &Spells::berserk;
        });
    };
    return isFirebird(foe) && !foe.has(Status::BERSERK) && std::ranges::any_of(Battle::players, canRouse);
}

// A blow that carries the weapon's status carries that of the first flair that has one, or else the weapon's.
Status carried(const Player& hero, const Spell& skill) {
    if (skill.statusEffect != Status::WEAPON) return skill.statusEffect;
    for (const Equip* piece : {hero.flair1, hero.flair2, hero.flair3, hero.weapon}) {
        if (piece && piece->statusEffect != Status::NONE) return piece->statusEffect;
    }
    return Status::NONE;
}

// A hero's double holds its curse over the row while it stands and calls fresh foes into the places of those felled
// about it; once it falls the curse lifts and the rest give up. It is struck first.
bool isDouble(const Foe& foe) {
    return foe.className().starts_with("Evil");
}

// The chance that the blow curses this foe: by its own status, or by the first flair's for a blow that carries the
// weapon's.
double curseChance(const Player& hero, const Spell& form, const Foe& foe) {
    if (carried(hero, form) != Status::CURSE || form.statusChance.empty()) return 0;
    double chance = atLevel(form.statusChance, form);
    if (form.statusEffect == Status::WEAPON) {
        for (const Equip* piece : {hero.flair1, hero.flair2, hero.flair3, hero.weapon}) {
            if (!piece || piece->statusEffect == Status::NONE) continue;
            chance = chance * piece->getStatusChance() / 100;
            break;
        }
    }
    return std::min(1.0, chance * foe.getResistance(Status::CURSE) / 100);
}

// A double whose guard a curse would still wear down: a blow that may curse it counts for more by that chance.
double cursing(const Player& hero, const Spell& form, const Foe& foe) {
    constexpr double kWornEnough = 10;
    const double floor = 15 + std::max(foe.getResistance(Stats::DEFENCE) * 100 - 100, 0.0);
    if (!curseTheDouble || !isDouble(foe) || foe.has(Status::CURSE) || foe.buffs[Stats::DEFENCE] <= floor + kWornEnough)
        return 1;
    return 1 + curseChance(hero, form, foe);
}

// Ice and water cool a berserk foe out of its rage, and so does a blow that may leave it wet or chilled, landed or
// not; and with its rage a firebird's spare life would come back.
bool cools(const Player& hero, const Spell& skill, const Foe& foe) {
    const Element element = skill.element == Element::WEAPON ? hero.weapon->element : skill.element;
    const Status status = carried(hero, skill);
    const bool cold =
        element == Element::ICE || element == Element::WATER || status == Status::WET || status == Status::CHILL;
    return isFirebird(foe) && foe.has(Status::BERSERK) && cold;
}

// ---- Blows that always crack a hero open

// Every blow of the robots' fists and of the maw's arms and teeth is struck to land critical, two or two and a half
// times as hard, and a hero who is brave takes none of that. Whoever can make the row brave does so: Dravik's last
// stand of a limit adds five rounds of it to the whole party, whenever two of the row would be left open after this
// round, and his temper three rounds to one hero. The temper cools for a round after it is given, so it goes, whenever
// it is ready, to whoever's bravery runs out soonest, before it has run out: a hero whose bravery lapses while the
// temper cools takes the foes' next round open.
constexpr std::string_view kSureCrackers[] = {"ArcadeRobo", "ArcadeMaw"};

bool blowsAlwaysCrack() {
    return std::ranges::any_of(openFoes(), [](const Foe* foe) {
        return std::ranges::any_of(kSureCrackers, [&](std::string_view kind) { return foe->is(kind); });
    });
}

bool carriesLastStand(const Player& hero) {
    return Spells::ragnarok.level != 0 && Spells::ragnarok.owned &&
           std::ranges::find(hero.skillsLimit, &Spells::ragnarok) != hero.skillsLimit.end();
}

// The beheaded knight, called up, makes every hero brave for five rounds as it comes, as the last stand does: while
// blows that always crack stand against the row, no other summon is called that would cost it a coming.
Summon* emboldeningSummon() {
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        if (summon && summon->statusEffect == Status::BRAVE) return summon;
    }
    return nullptr;
}

// Nor is the knight itself called up for its blow.
bool keptForBravery(const Summon& summon) {
    const Summon* emboldening = emboldeningSummon();
    if (!emboldening || !blowsAlwaysCrack()) return false;
    const auto comings = [&](int points) { return points / emboldening->SP; };
    return &summon == emboldening || comings(Battle::SP - summon.SP) < comings(Battle::SP);
}

std::optional<Order> embolden(const Player& hero) {
    constexpr int kBraveLongEnough = 3, kLapsing = 1;
    if (!blowsAlwaysCrack()) return std::nullopt;
    std::vector<Player*> row = Battle::players;
    std::erase_if(row, &Player::dead);
    if (row.empty()) return std::nullopt;
    const auto bravery = [](const Player* ally) { return ally->status[Status::BRAVE]; };
    const auto lapsing = std::ranges::count_if(row, [&](const Player* ally) { return bravery(ally) <= kLapsing; });
    if (lapsing > 1 && carriesLastStand(hero) && isLimitReady(hero)) return Order{"attack", Spells::ragnarok};
    // Called up only while nobody's last stand is ready, which costs nothing.
    const bool lastStandReady =
        std::ranges::any_of(row, [](const Player* ally) { return carriesLastStand(*ally) && isLimitReady(*ally); });
    Summon* emboldening = emboldeningSummon();
    const std::vector<Foe*> foes = openFoes();
    if (lapsing > 1 && !lastStandReady && emboldening && emboldening->SP <= Battle::SP && !foes.empty() &&
        !keepTheSummonGauge)
        return Order{"summon", *emboldening, foes.front()};
    Player* soonest = *std::ranges::min_element(row, {}, bravery);
    if (bravery(soonest) >= kBraveLongEnough) return std::nullopt;
    for (Spell* skill : readySkills(hero)) {
        if (skill->getBase() == &Spells::temper) return Order{"skill", skill, soonest};
    }
    return std::nullopt;
}

// ---- A top critical

// A blow lands a top critical, two and a half times as hard, only where its critical odds pass 200, and then by their
// share above 200. No skill has more than 30, which a brave striker doubles and adds 20 to, good luck on him raises by
// a quarter and bad luck on the foe by three tenths, and a staggered foe adds 100: 230 with all four, a top critical
// three times in ten at every cut, and none at all with any of them missing. The stagger wears off at the end of the
// round, and any critical spends it, so it is laid by whoever acts just before the striker; the rest last a few rounds.
// A brave foe takes no critical at all.
constexpr int kSharpestOdds = 30;

bool isSharp(const Spell& skill) {
    return skill.critical >= kSharpestOdds && !skill.statusOnly && !skill.damage.empty() &&
           (skill.target == ONE_ENEMY || skill.target == CENTER_ENEMY);
}

bool canBeMadeUnlucky(const Foe& mark);
bool canBeStaggered(const Foe& mark);
Foe* tirelessMark();

// The top critical waits while a blow of a million is still being set up at a foe of endless health.
bool seekingTheTopCritical() {
    return seekTheTopCritical && !Medals::criticalCondition.unlocked && !tirelessMark();
}

// The boss to strike: the healthiest that is not brave and that the party can make unlucky and stagger, for it must
// outlast the setting up.
Foe* criticalMark() {
    Foe* mark = nullptr;
    // A foe of endless health outlasts any setting up, whatever its size; the first that stands stays the mark, though
    // the blows that set it up leave it less healthy than the rest.
    const bool endless = Flags::battleEvent == Flags::INFINITE_HP;
    for (Foe* foe : openFoes()) {
        const bool great = foe->boxSize == 3 || greatForItsSize(*foe) || endless;
        if (!great || foe->has(Status::BRAVE) || !canBeMadeUnlucky(*foe) || !canBeStaggered(*foe)) continue;
        if (endless) return foe;
        if (!mark || foe->realHP > mark->realHP) mark = foe;
    }
    return mark;
}

Spell* sharpSkill(const Player& hero, const Foe& mark) {
    for (Spell* skill : readySkills(hero)) {
        if (isSharp(*skill) && landsOn(*skill, mark)) return skill;
    }
    return nullptr;
}

// The skills that the hero carries, in the forms that the menu offers, ready or cooling.
std::vector<Spell*> carriedSkills(const Player& hero) {
    std::vector<Spell*> carried;
    for (Spell* skill : hero.skillsMain) {
        if (skill && skill->level != 0) carried.push_back(Spell::getUpgrades(skill));
    }
    return carried;
}

// A skill of the hero's, ready unless said, that gives this status to an ally or to the mark at least this often.
Spell* giver(const Player& hero, Status status, const Target& to, double leastChance, bool readyOnly = true) {
    for (Spell* skill : readyOnly ? readySkills(hero) : carriedSkills(hero)) {
        if (skill->statusEffect != status) continue;
        const bool toAlly = skill->target == ONE_ALLY;
        if (to.isPlayer != toAlly) continue;
        // What a hero gives an ally always lands.
        if (to.isPlayer) return skill;
        if (skill->statusChance.empty()) continue;
        const Foe& foe = *to.asFoe();
        if (landsOn(*skill, foe) && atLevel(skill->statusChance, *skill) * foe.getResistance(status) >= leastChance)
            return skill;
    }
    return nullptr;
}

// Bad luck lasts, and is worth trying for at fair odds; a stagger is laid only for certain, in the round of the blow.
constexpr double kSomeChance = 30, kCertain = 100;

// A summon on the party's page, with the points for it at hand unless said, that gives this status to the mark at
// least this often: the doll of Whiskett makes every foe unlucky for certain, whatever element it feels. None is
// called where the battle forbids summons, or while the party keeps the gauge.
Summon* summonedGiver(Status status, const Foe& mark, double leastChance, bool affordableOnly = true) {
    if (Flags::battleEvent == Flags::ARENA_BATTLE || Flags::battleEvent == Flags::EVIL_TOVREK || keepTheSummonGauge)
        return nullptr;
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        if (!summon || summon->statusEffect != status || summon->statusChance.empty()) continue;
        if (summon->target != ALL_ENEMY && summon->target != ONE_ENEMY && summon->target != CENTER_ENEMY) continue;
        if (affordableOnly && summon->SP > Battle::SP) continue;
        if (landsOn(*summon, mark) && summon->statusChance.front() * mark.getResistance(status) >= leastChance)
            return summon;
    }
    return nullptr;
}

struct Piece {
    Status status;
    bool onTheMark;
    double leastChance;
};

// In the order that they are laid: the bad luck first, which may take a few tries, and only then what lasts the least.
constexpr Piece kPieces[] = {{Status::BAD_LUCK, true, kSomeChance},
                             {Status::BRAVE, false, 0},
                             {Status::GOOD_LUCK, false, 0},
                             {Status::STAGGER, true, kCertain}};

// A sharp skill that the hero carries, ready or cooling, that lands on the mark.
bool carriesSharpSkill(const Player& hero, const Foe& mark) {
    return std::ranges::any_of(carriedSkills(hero),
                               [&](Spell* form) { return isSharp(*form) && landsOn(*form, mark); });
}

// Whether the hero could strike the blow: he carries a sharp skill for it, and is not the one to lay its bad luck,
// which may take a few tries, unless a summon lays it.
bool fitToStrike(const Player& hero, const Foe& mark) {
    return carriesSharpSkill(hero, mark) && (summonedGiver(Status::BAD_LUCK, mark, kSomeChance, false) ||
                                             !giver(hero, Status::BAD_LUCK, mark, kSomeChance, false));
}

bool staggers(const Player& hero, const Foe& mark) {
    return giver(hero, Status::STAGGER, mark, kCertain, false) != nullptr;
}

// The striker: one of the row fit to strike, with somebody before him, who acts before him in every round and so can
// lay the stagger; best one who need not lay it himself, since that would take his turn, and then the furthest back.
Player* criticalStriker(const Foe& mark) {
    Player* striker = nullptr;
    for (Player* ally : std::span(Battle::players).subspan(1)) {
        if (ally->dead || !fitToStrike(*ally, mark)) continue;
        if (!striker || staggers(*ally, mark) <= staggers(*striker, mark)) striker = ally;
    }
    return striker;
}

std::optional<Order> callIn(const Player& hero, const std::function<bool(const Player&)>& wanted) {
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (benched && !benched->dead && wanted(*benched))
            return Order{"tactics", place == 0 ? Spells::standby1 : Spells::standby2, &hero};
    }
    return std::nullopt;
}

// Whether the striker acts next after this hero in the round: any blow at a staggered foe is critical and spends the
// stagger, so nobody is to strike between.
bool comesNext(const Player& hero, const Player& striker) {
    const auto& row = Battle::players;
    const auto at = std::ranges::find(row, &hero), strikerAt = std::ranges::find(row, &striker);
    if (at == row.end() || strikerAt == row.end() || strikerAt <= at || striker.turnTaken) return false;
    return std::all_of(at + 1, strikerAt, [](const Player* ally) { return ally->dead || !ally->canTakeTurn(); });
}

// The heroes' bad luck comes only from a blow of water, which the gigalith, feeling one element at a time, mostly
// shrugs off, but the doll of Whiskett's comes with no element: against a mark that nobody of the party can make
// unlucky, or stagger for certain, nothing of it is set up.
bool canBeMadeUnlucky(const Foe& mark) {
    return mark.has(Status::BAD_LUCK) || summonedGiver(Status::BAD_LUCK, mark, kSomeChance, false) ||
           std::ranges::any_of(Battle::allPlayers(), [&](const Player* ally) {
               return !ally->dead && giver(*ally, Status::BAD_LUCK, mark, kSomeChance, false);
           });
}

bool canBeStaggered(const Foe& mark) {
    return std::ranges::any_of(Battle::allPlayers(),
                               [&](const Player* ally) { return !ally->dead && staggers(*ally, mark); });
}

bool justBefore(const Player& hero, const Player& striker) {
    const auto& row = Battle::players;
    const auto at = std::ranges::find(row, &hero);
    return at != row.end() && at + 1 != row.end() && *(at + 1) == &striker;
}

// Whether nobody of the party but this hero, and no summon on its page, can give one of the lasting pieces.
bool onlyOneToGive(const Player& hero, const Foe& mark, const Player& striker) {
    return std::ranges::any_of(kPieces, [&](const Piece& piece) {
        if (piece.status == Status::STAGGER) return false;
        const Target& to = piece.onTheMark ? static_cast<const Target&>(mark) : striker;
        const auto gives = [&](const Player& ally) { return giver(ally, piece.status, to, piece.leastChance, false); };
        if (!gives(hero) || summonedGiver(piece.status, mark, piece.leastChance, false)) return false;
        return std::ranges::none_of(Battle::allPlayers(),
                                    [&](const Player* ally) { return ally != &hero && !ally->dead && gives(*ally); });
    });
}

// With all four in place the blow goes before any mending, for the stagger wears off at the end of the round; else
// each piece is laid once the row is seen to.
std::optional<Order> topCritical(const Player& hero, bool blowOnly) {
    if (!seekingTheTopCritical()) return std::nullopt;
    Foe* mark = criticalMark();
    if (!mark) return std::nullopt;
    Player* striker = criticalStriker(*mark);
    // Without one, one fit to strike comes in from the bench, but for the first of the row, in the place of one who
    // is not to lay the bad luck that the mark still lacks.
    if (!striker) {
        if (blowOnly) return std::nullopt;
        const bool first = Battle::players.front() == &hero;
        const bool needed = !mark->has(Status::BAD_LUCK) && giver(hero, Status::BAD_LUCK, *mark, kSomeChance, false);
        if (first || needed) return std::nullopt;
        // Best one who leaves the stagger to another.
        for (const bool staggering : {false, true}) {
            const auto order = callIn(hero, [&](const Player& benched) {
                return fitToStrike(benched, *mark) && staggers(benched, *mark) == staggering;
            });
            if (order) return order;
        }
        return std::nullopt;
    }
    const auto holder = [&](const Piece& piece) -> const Target& {
        return piece.onTheMark ? static_cast<const Target&>(*mark) : *striker;
    };
    const auto missing = [&](const Piece& piece) { return !holder(piece).has(piece.status); };
    if (&hero == striker && std::ranges::none_of(kPieces, missing) && sharpSkill(hero, *mark)) {
        ++blowsSetUpForATopCritical;
        return Order{"skill", sharpSkill(hero, *mark), mark};
    }
    if (blowOnly) return std::nullopt;
    // The lasting pieces wear off within three rounds of being laid, and a change of place takes a turn: so whoever
    // stands just before the striker and cannot stagger makes way first for one on the bench who can, unless he has a
    // piece to give that nobody else has.
    if (justBefore(hero, *striker) && !staggers(hero, *mark) && !onlyOneToGive(hero, *mark, *striker)) {
        if (auto order = callIn(hero, [&](const Player& benched) { return staggers(benched, *mark); })) return order;
    }
    // Each piece waits for those before it; the stagger also for the striker to act next, with his sharp skill ready.
    const auto next = std::ranges::find_if(kPieces, missing);
    const bool strikerNext = comesNext(hero, *striker) && sharpSkill(*striker, *mark);
    // With all four in place, whoever acts just before the striker strikes nothing, for any critical would spend the
    // stagger that is his.
    if (next == std::end(kPieces))
        return strikerNext ? std::optional<Order>{{"tactics", Spells::defend}} : std::nullopt;
    if (next->status == Status::STAGGER && !strikerNext) return std::nullopt;
    // The bad luck that a summon lays for certain is called up before any blow that lays it now and then.
    if (next->status == Status::BAD_LUCK) {
        if (Summon* summon = summonedGiver(Status::BAD_LUCK, *mark, next->leastChance))
            return Order{"summon", *summon, mark};
    }
    if (Spell* skill = giver(hero, next->status, holder(*next), next->leastChance))
        return Order{"skill", skill, skill->target == ALL_ENEMY ? nullptr : &holder(*next)};
    // What nobody in the row can give, the striker included but for the stagger, which only the one just before him
    // can lay, one on the bench who can comes in to give, in the place of one who could not give it either; the
    // striker stays, and so does the one who staggers just before him, or the two would change places with the bench
    // in turn while the boss stood.
    const auto gives = [&](const Player* ally) {
        return ally && !ally->dead && giver(*ally, next->status, holder(*next), next->leastChance);
    };
    const bool hasAPart = &hero == striker || giver(hero, next->status, holder(*next), next->leastChance, false) ||
                          (justBefore(hero, *striker) && staggers(hero, *mark));
    const bool givenInTheRow = next->status != Status::STAGGER && std::ranges::any_of(Battle::players, gives);
    if (hasAPart || givenInTheRow) return std::nullopt;
    return callIn(hero, [&](const Player& benched) { return gives(&benched); });
}

// While the top critical is being set up, the striker keeps his sharp skill and the one who acts just before him the
// skill that staggers for certain, rather than strike with them at any other time: each cools for a few turns, and
// the four pieces come together only now and then.
bool keptForTheTopCritical(const Player& hero, const Spell& skill) {
    if (!seekingTheTopCritical()) return false;
    Foe* mark = criticalMark();
    if (!mark) return false;
    const Player* striker = criticalStriker(*mark);
    if (!striker) return false;
    if (&hero == striker) return isSharp(skill) && landsOn(skill, *mark);
    return justBefore(hero, *striker) && skill.statusEffect == Status::STAGGER && !skill.statusChance.empty() &&
           atLevel(skill.statusChance, skill) * mark->getResistance(Status::STAGGER) >= kCertain;
}

// While it is set up, no other summon is called that would leave too few points for the doll's bad luck.
bool keptForTheDoll(const Summon& summon) {
    if (!seekingTheTopCritical()) return false;
    Foe* mark = criticalMark();
    if (!mark) return false;
    const Summon* doll = summonedGiver(Status::BAD_LUCK, *mark, kSomeChance, false);
    return doll && &summon != doll && Battle::SP - summon.SP < doll->SP;
}

// ---- Foes of endless health

// Nothing wears a foe of endless health down, and the orb shrine's slimes hit softly: the row has all the time it wants
// for its hardest blow. The mark is the first that stands; the striker whoever of the row carries the hardest blow at
// it, of one foe, that it does not shrug off.
bool openingTheTireless();

Foe* tirelessMark() {
    if (!strikeTheTireless || Flags::battleEvent != Flags::INFINITE_HP) return nullptr;
    const std::vector<Foe*> foes = openFoes();
    if (foes.empty()) return nullptr;
    if (!Medals::damage4.unlocked || openingTheTireless()) return foes.front();
    return nullptr;
}

struct SingleBlow {
    Spell* skill = nullptr;
    double force = 0;
};

// The odds of a critical for a brave striker, each critical half as hard again at the least.
double braveOdds(const Spell& skill) {
    return std::min(100.0, skill.critical * 2.0 + 20);
}

// The blow of one foe that lands hardest on the mark, with its odds of a critical counted in.
SingleBlow hardestSingleBlow(const Player& hero, const Foe& mark, bool readyOnly) {
    SingleBlow hardest;
    for (Spell* skill : readyOnly ? readySkills(hero) : carriedSkills(hero)) {
        const bool single = skill->target == ONE_ENEMY || skill->target == CENTER_ENEMY;
        if (!single || !landsOn(*skill, mark)) continue;
        const double blow = force(hero, *skill, skill->level, mark) * (1 + braveOdds(*skill) / 200);
        if (blow > hardest.force) hardest = {skill, blow};
    }
    return hardest;
}

// A blow of strength is struck with the striker's strength raised by the temper that someone in the row gives him, as a
// spell never is: the raise counts in choosing who strikes, or a striker of spells a level ahead takes the mark from
// one whose tempered blow would land twice as hard.
double temperedBy(const Player& striker, const Spell& blow) {
    if (blow.type != Stats::ATTACK) return 1;
    int most = 0;
    for (const Player* ally : Battle::players) {
        if (ally->dead) continue;
        for (Spell* skill : carriedSkills(*ally)) {
            if (skill->getBase() == &Spells::temper) most = std::max(most, atLevel(skill->buffDegree, *skill));
        }
    }
    return std::max(1.0, (100.0 + most) / striker.buffs[Stats::ATTACK]);
}

Spell* doubleStagger(const Player& hero, const Foe& mark, bool readyOnly);

// While the blow of ten million is sought, the striker is the last of the row, for the stagger and the freeze come
// before him in the blow's round; and whoever staggers twice over is called in to lay the stagger and is no striker, or
// the one set up for the blow would lose the mark to him there.
Player* tirelessStriker(const Foe& mark) {
    Player* striker = nullptr;
    double hardest = 0;
    const bool opening = openTheTireless && Medals::damage4.unlocked && !Medals::damage5.unlocked;
    for (Player* ally : Battle::players) {
        if (ally->dead || (opening && (doubleStagger(*ally, mark, false) || ally != Battle::players.back()))) continue;
        const SingleBlow best = hardestSingleBlow(*ally, mark, false);
        const double blow = best.skill ? best.force * temperedBy(*ally, *best.skill) : 0;
        if (blow > hardest) {
            hardest = blow;
            striker = ally;
        }
    }
    return striker;
}

// The condition that the element of the striker's blow draws on, a half as hard again: heavy for earth, and so on.
Status conditionFor(const Player& striker, const Spell& blow) {
    const Element element = blow.element == Element::WEAPON ? striker.weapon->element : blow.element;
    for (const ElementalCondition& condition : kElementalConditions) {
        if (condition.element == element && condition.factor > 1) return condition.status;
    }
    return Status::NONE;
}

Spell* curser(const Player& hero, const Foe& mark) {
    Spell* best = nullptr;
    for (Spell* skill : readySkills(hero)) {
        const bool single = skill->target == ONE_ENEMY || skill->target == CENTER_ENEMY;
        if (single && landsOn(*skill, mark) && curseChance(hero, *skill, mark) > 0 &&
            (!best || curseChance(hero, *skill, mark) > curseChance(hero, *best, mark)))
            best = skill;
    }
    return best;
}

bool anyoneInTheRow(const std::function<bool(const Player&)>& can) {
    return std::ranges::any_of(Battle::players, [&](const Player* ally) { return !ally->dead && can(*ally); });
}

// ---- Opening the tireless mark

// The blow of ten million wants the mark open to the blow's kind, frozen and staggered besides, in the round of the
// blow: a gloop of crystal opens a foe to blows for two stacks and a gloop of stone to spells, and each hit that lands
// on it spends a stack, as does the start of its side's turn; any blow at a frozen foe thaws it, and any at a staggered
// one is a critical that spends a stack of the stagger. So the gloop is called up twice in the round before, for four
// stacks, three by the blow's round if no blow lands on it meanwhile; at its start one who staggers for two stacks lays
// them, the freeze comes just after at the cost of one of them, and the blow last, with a stack of each left. A hero's
// haste gives him no more turns in a round than one: given before his turn it is spent on it, and given after it he
// takes another at once.
Status openingFor(const Spell& blow) {
    return blow.type == Stats::MAGIC_ATTACK ? Status::INVISIBLE
           : blow.type == Stats::ATTACK     ? Status::ENCHANTED
                                            : Status::NONE;
}

constexpr int kOpenedStacks = 3, kStaggeredStacks = 2;

// A skill of the hero's that staggers the mark for certain, two stacks at the least.
Spell* doubleStagger(const Player& hero, const Foe& mark, bool readyOnly) {
    for (Spell* skill : readyOnly ? readySkills(hero) : carriedSkills(hero)) {
        if (skill->statusEffect != Status::STAGGER || skill->statusChance.empty() || !landsOn(*skill, mark)) continue;
        if (skill->target != ONE_ENEMY && skill->target != CENTER_ENEMY && skill->target != ALL_ENEMY) continue;
        if (atLevel(skill->statusChance, *skill) * mark.getResistance(Status::STAGGER) >= kCertain &&
            atLevel(skill->statusDegree, *skill) >= kStaggeredStacks)
            return skill;
    }
    return nullptr;
}

// What freezes the mark for certain: a summon on the party's page, or a skill of the hero's that reaches it.
std::optional<Order> freezer(const Player& hero, const Foe& mark, bool affordableOnly = true) {
    for (Spell* skill : readySkills(hero)) {
        if (skill->statusEffect != Status::FREEZE || skill->statusChance.empty() || !landsOn(*skill, mark)) continue;
        if (skill->target != ONE_ENEMY && skill->target != ALL_ENEMY) continue;
        if (atLevel(skill->statusChance, *skill) * mark.getResistance(Status::FREEZE) >= kCertain)
            return Order{"skill", skill, skill->target == ALL_ENEMY ? nullptr : &mark};
    }
    // A summon of one blow at the mark alone: one that strikes the whole side, or many times over, would spend more of
    // the stagger.
    if (Flags::battleEvent == Flags::ARENA_BATTLE || Flags::battleEvent == Flags::EVIL_TOVREK) return std::nullopt;
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        if (!summon || summon->statusEffect != Status::FREEZE || summon->statusChance.empty()) continue;
        if (summon->target != ONE_ENEMY || summon->multiMC || (affordableOnly && summon->SP > Battle::SP)) continue;
        if (landsOn(*summon, mark) && summon->statusChance.front() * mark.getResistance(Status::FREEZE) >= kCertain)
            return Order{"summon", *summon, &mark};
    }
    return std::nullopt;
}

// The points that the freeze still wants, where a summon gives it.
int freezeCost(const Player& hero, const Foe& mark) {
    const std::optional<Order> order = freezer(hero, mark, false);
    if (!order || !order->what.summon()) return 0;
    return order->what.summon()->SP;
}

// Whether the party can open the mark at all: a gloop for the blow's kind on the page, somebody to freeze it, who is
// not the striker, and somebody, in the row or on the bench, who staggers it twice over.
bool canOpen(const Foe& mark, const Player& striker, const Spell& blow) {
    const Status opening = openingFor(blow);
    if (opening == Status::NONE || !summonedGiver(opening, mark, kCertain, false)) return false;
    if (mark.getResistance(Status::FREEZE) <= 0) return false;
    const std::vector<Player*> everyone = Battle::allPlayers();
    const bool freezes = std::ranges::any_of(Battle::players, [&](const Player* ally) {
        return ally != &striker && !ally->dead && freezer(*ally, mark, false);
    });
    const bool staggers = std::ranges::any_of(everyone, [&](const Player* ally) {
        return ally && ally != &striker && !ally->dead && doubleStagger(*ally, mark, false);
    });
    return freezes && staggers;
}

// Whether the party could open the mark at a foe of endless health for the blow of ten million, once the blow of a
// million has landed there.
bool openingPossible() {
    if (!openTheTireless || !strikeTheTireless || Flags::battleEvent != Flags::INFINITE_HP) return false;
    if (!Medals::damage4.unlocked || Medals::damage5.unlocked) return false;
    const std::vector<Foe*> foes = openFoes();
    if (foes.empty()) return false;
    const Player* striker = tirelessStriker(*foes.front());
    if (!striker) return false;
    const SingleBlow blow = hardestSingleBlow(*striker, *foes.front(), false);
    return blow.skill && canOpen(*foes.front(), *striker, *blow.skill);
}

// Whether it is within reach: the mark opening already, or points at hand for two gloops and the freeze.
bool openingWithinReach() {
    if (!openingPossible()) return false;
    const Foe& mark = *openFoes().front();
    const Player& striker = *tirelessStriker(mark);
    const Status opening = openingFor(*hardestSingleBlow(striker, mark, false).skill);
    if (mark.status[opening] != 0 || mark.has(Status::STAGGER) || mark.has(Status::FREEZE)) return true;
    const Summon* gloop = summonedGiver(opening, mark, kCertain, false);
    int freezing = std::numeric_limits<int>::max();
    for (const Player* ally : Battle::players) {
        if (ally != &striker && !ally->dead && freezer(*ally, mark, false))
            freezing = std::min(freezing, freezeCost(*ally, mark));
    }
    return gloop && freezing != std::numeric_limits<int>::max() && Battle::SP >= 2 * gloop->SP + freezing;
}

// Whether the row goes on so from the blow of a million to the blow of ten million: while it is within reach. Else the
// top critical is set up there instead.
bool openingTheTireless() {
    return openingWithinReach();
}

// Whether somebody after the hero in the row, who may act yet this round, is the one wanted.
bool laterThisRound(const Player& hero, const std::function<bool(const Player&)>& wanted) {
    const auto& row = Battle::players;
    const auto at = std::ranges::find(row, &hero);
    return at != row.end() && std::any_of(at + 1, row.end(), [&](const Player* ally) {
               return !ally->dead && ally->canTakeTurn() && !ally->turnTaken && wanted(*ally);
           });
}

bool actsLaterThisRound(const Player& hero) {
    return laterThisRound(hero, [](const Player&) { return true; });
}

// The round of the blow, once the mark stands open: the stagger first, by one who lays two stacks, called in from the
// bench in the place of whoever acts first if need be, with somebody after him to freeze the mark before the striker;
// the freeze next, which spends one of them; then the blow. What has gone astray is let fade, and the row holds its
// blows meanwhile.
std::optional<Order> openedRound(const Player& hero, Foe& mark, const Player& striker, Spell& blow, bool setUp) {
    const Status opening = openingFor(blow);
    const int open = mark.status[opening], staggered = mark.status[Status::STAGGER];
    const bool frozen = mark.has(Status::FREEZE);
    const Order hold{"tactics", Spells::defend};
    if (&hero == &striker) {
        if (!(frozen && open >= 1 && staggered >= 1 && setUp)) return hold;
        if (hardestSingleBlow(hero, mark, true).skill != &blow) return hold;
        ++blowsSetUpAtTheTireless;
        ++blowsOpenedAtTheTireless;
        return Order{"skill", &blow, &mark};
    }
    if (frozen || !setUp) return hold;
    const bool strikerLater = laterThisRound(hero, [&](const Player& ally) { return &ally == &striker; });
    const bool freezerLater = laterThisRound(
        hero, [&](const Player& ally) { return &ally != &striker && freezer(ally, mark, false).has_value(); });
    if (staggered == 0 && open >= kOpenedStacks && strikerLater && freezerLater) {
        if (Spell* skill = doubleStagger(hero, mark, true))
            return Order{"skill", skill, skill->target == ALL_ENEMY ? nullptr : &mark};
        if (const auto order = callIn(hero, [&](const Player& benched) { return doubleStagger(benched, mark, true); }))
            return order;
        return hold;
    }
    if (staggered >= kStaggeredStacks && open >= 2 && strikerLater) {
        if (auto order = freezer(hero, mark)) return order;
    }
    return hold;
}

// A curse wears the guard down by a step each round that it lasts, to the least that the foe's guard can stand at, and
// the guard comes back once it lifts, so the mark is kept cursed throughout. Once the guard is down, the condition is
// laid, by a blow that gives it at fair odds and is tried again till it does, and the striker tempered and made lucky,
// each lasting a few rounds, and the rest of the row holds its blows, which could spend the condition; the striker
// holds his blow until all of it is in place that the row can give. Once the blow of a million has landed, and while
// the mark can be opened, the blow of ten million is set up so too, with the mark unlucky besides, and every lasting
// piece laid to stand two rounds more, before the mark is opened and the blow's round comes.
std::optional<Order> strikeAtTheTireless(const Player& hero) {
    Foe* mark = tirelessMark();
    if (!mark) return std::nullopt;
    Player* striker = tirelessStriker(*mark);
    if (!striker) return std::nullopt;
    const SingleBlow blow = hardestSingleBlow(*striker, *mark, false);
    const bool opening = openingTheTireless();
    const Status openingKind = openingFor(*blow.skill);
    if (opening && openingKind == Status::NONE) return std::nullopt;
    // In the middle of the opening nothing more is laid, for a blow would spend or thaw what stands.
    const bool midOpening = opening && (mark->status[openingKind] >= kOpenedStacks || mark->has(Status::STAGGER) ||
                                        mark->has(Status::FREEZE));
    // What is laid stands two rounds more at the least while the opening is sought, for the blow comes a round after
    // the mark is opened; else one.
    const int lasting = opening ? 2 : 1;

    const Stats guard = blow.skill->type == Stats::MAGIC_ATTACK ? Stats::MAGIC_DEFENCE : Stats::DEFENCE;
    const bool cursable =
        anyoneInTheRow([&](const Player& ally) { return curser(ally, *mark) != nullptr; }) || mark->has(Status::CURSE);
    constexpr double kLeastGuard = 20;
    const bool worn = mark->buffs[guard] <= std::max(mark->buffFloor(guard), kLeastGuard) + 0.5 || !cursable;
    const Status condition = conditionFor(*striker, *blow.skill);
    // The temper raises the striker's strength for blows as well as making him brave, and the raise fades a step every
    // round: a bravery from elsewhere, as a gloop's, raises nothing, so he is tempered again unless the raise still
    // stands within two steps of what the temper gives.
    const auto temperOf = [](const Player& ally) -> Spell* {
        const std::vector<Spell*> carried = carriedSkills(ally);
        const auto tempering = std::ranges::find(carried, &Spells::temper, &Spell::getBase);
        return tempering == carried.end() ? nullptr : *tempering;
    };
    const auto tempers = [&](const Player& ally) { return temperOf(ally) != nullptr; };
    constexpr double kFadedSteps = 10;
    const auto raised = [&](double faded) {
        if (blow.skill->type != Stats::ATTACK) return true;
        int most = 0;
        for (const Player* ally : Battle::players) {
            if (ally->dead) continue;
            if (const Spell* tempering = temperOf(*ally))
                most = std::max(most, atLevel(tempering->buffDegree, *tempering));
        }
        return striker->buffs[Stats::ATTACK] >= 100 + most - faded;
    };
    const auto givesCondition = [&](const Player& ally) {
        return condition != Status::NONE && giver(ally, condition, *mark, kSomeChance, false) != nullptr;
    };
    const auto givesLuck = [&](const Player& ally) {
        return giver(ally, Status::GOOD_LUCK, *striker, 0, false) != nullptr;
    };
    const auto givesBadLuck = [&](const Player& ally) {
        return giver(ally, Status::BAD_LUCK, *mark, kSomeChance, false) != nullptr;
    };
    // Standing in the blow's round: at least a stack of each, the temper's raise within two steps.
    const bool conditionedNow = condition == Status::NONE || mark->has(condition) || !anyoneInTheRow(givesCondition);
    const bool braveNow = (striker->has(Status::BRAVE) && raised(kFadedSteps)) || !anyoneInTheRow(tempers);
    const bool luckyNow = striker->has(Status::GOOD_LUCK) || !anyoneInTheRow(givesLuck);
    const bool unluckyNow =
        !opening || mark->has(Status::BAD_LUCK) ||
        (!anyoneInTheRow(givesBadLuck) && !summonedGiver(Status::BAD_LUCK, *mark, kSomeChance, false));
    if (midOpening)
        return openedRound(hero, *mark, *striker, *blow.skill,
                           worn && mark->has(Status::CURSE) && conditionedNow && braveNow && luckyNow && unluckyNow);

    if (mark->status[Status::CURSE] < lasting) {
        if (Spell* skill = curser(hero, *mark)) return Order{"skill", skill, mark};
    }
    if (!worn) return &hero == striker ? std::optional<Order>{{"tactics", Spells::defend}} : std::nullopt;

    const bool conditioned =
        condition == Status::NONE || mark->status[condition] >= lasting || !anyoneInTheRow(givesCondition);
    // The condition lasts two rounds: while the opening is sought it is laid last, just before the gloop, or it would
    // be laid again every round and crowd out what its giver gives besides.
    const auto lay = [&]() -> std::optional<Order> {
        if (conditioned) return std::nullopt;
        if (Spell* skill = giver(hero, condition, *mark, kSomeChance))
            return Order{"skill", skill, skill->target == ALL_ENEMY ? nullptr : mark};
        return std::nullopt;
    };
    if (!opening) {
        if (auto order = lay()) return order;
    }
    const bool brave = (striker->status[Status::BRAVE] >= lasting && raised(kFadedSteps - 5 * (lasting - 1))) ||
                       !anyoneInTheRow(tempers);
    if (!brave) {
        const std::vector<Spell*> ready = readySkills(hero);
        const auto tempering = std::ranges::find(ready, &Spells::temper, &Spell::getBase);
        if (tempering != ready.end()) return Order{"skill", *tempering, striker};
    }
    // Good luck raises a brave striker's odds to a critical every time.
    const bool lucky = striker->status[Status::GOOD_LUCK] >= lasting || !anyoneInTheRow(givesLuck);
    if (!lucky) {
        if (Spell* skill = giver(hero, Status::GOOD_LUCK, *striker, 0)) return Order{"skill", skill, striker};
    }
    if (!opening) {
        if (&hero == striker && conditioned && brave && lucky) {
            if (const SingleBlow now = hardestSingleBlow(hero, *mark, true); now.skill == blow.skill) {
                ++blowsSetUpAtTheTireless;
                return Order{"skill", blow.skill, mark};
            }
        }
        return Order{"tactics", Spells::defend};
    }

    // Bad luck on the mark besides, for the top critical, by a blow that lays it at fair odds, else by a summon.
    const bool unlucky = mark->status[Status::BAD_LUCK] >= lasting ||
                         (!anyoneInTheRow(givesBadLuck) && !summonedGiver(Status::BAD_LUCK, *mark, kSomeChance, false));
    if (!unlucky) {
        if (Spell* skill = giver(hero, Status::BAD_LUCK, *mark, kSomeChance))
            return Order{"skill", skill, skill->target == ALL_ENEMY ? nullptr : mark};
        if (!anyoneInTheRow(givesBadLuck)) {
            if (Summon* summon = summonedGiver(Status::BAD_LUCK, *mark, kSomeChance))
                return Order{"summon", *summon, mark};
        }
    }
    // One who has nothing to give makes way for one on the bench who gives what the row lacks: the one called in to
    // stagger steps back so for whoever he stood in for.
    const auto givesAPiece = [&](const Player& ally) {
        const bool badLuckElsewhere =
            anyoneInTheRow([&](const Player& other) { return &other != &ally && givesBadLuck(other); });
        return curser(ally, *mark) || givesCondition(ally) || tempers(ally) || givesLuck(ally) ||
               (givesBadLuck(ally) && !badLuckElsewhere);
    };
    if (&hero != striker && !givesAPiece(hero)) {
        const auto lacking = [&](const Player& benched) {
            return (curser(benched, *mark) && !cursable) ||
                   (givesCondition(benched) && !anyoneInTheRow(givesCondition)) ||
                   (givesLuck(benched) && !anyoneInTheRow(givesLuck)) ||
                   (givesBadLuck(benched) && !anyoneInTheRow(givesBadLuck));
        };
        if (auto order = callIn(hero, lacking)) return order;
    }
    // With every piece in place for two rounds more and one ready to stagger twice over in the next, the gloop is
    // called up, twice in the round, so the first only where somebody acts after the caller.
    if (auto order = lay()) return order;
    const bool settled = worn && mark->status[Status::CURSE] >= lasting && conditioned && brave && lucky && unlucky;
    const bool staggerReady = std::ranges::any_of(Battle::allPlayers(), [&](const Player* ally) {
        return ally && ally != striker && !ally->dead && doubleStagger(*ally, *mark, true);
    });
    Summon* gloop = summonedGiver(openingKind, *mark, kCertain, false);
    const int open = mark->status[openingKind];
    if (settled && staggerReady && gloop) {
        const int gloopsLeft = open >= kOpenedStacks - 1 ? 1 : 2;
        int freezing = std::numeric_limits<int>::max();
        for (const Player* ally : Battle::players) {
            if (ally != striker && !ally->dead && freezer(*ally, *mark, false))
                freezing = std::min(freezing, freezeCost(*ally, *mark));
        }
        const bool affordable =
            freezing != std::numeric_limits<int>::max() && Battle::SP >= gloop->SP * gloopsLeft + freezing;
        if (affordable && (gloopsLeft == 1 || actsLaterThisRound(hero))) {
            if (open == 0) ++openingsBegunAtTheTireless;
            return Order{"summon", *gloop, mark};
        }
    }
    return Order{"tactics", Spells::defend};
}

// ---- The pumpkin's temper

// A pumpkin that a blow lands on turns angry, twenty times as strong, until it is mended; and a blow of an element
// that it drinks, water or bio, mends it.
constexpr int kAngryPumpkinLook = 11;

bool isPumpkin(const Foe& foe) {
    return foe.is("ArcadePumpkus");
}

bool angered(const Foe& foe) {
    return isPumpkin(foe) && foe.skin == kAngryPumpkinLook;
}

// The blows that the hero has to hand: his weapon's, under "attack", and his skills.
std::vector<std::pair<std::string_view, Spell*>> blowsToHand(const Player& hero) {
    std::vector<std::pair<std::string_view, Spell*>> blows;
    if (!hero.skillsLimit.empty() && hero.skillsLimit.front() && hero.skillsLimit.front()->level != 0)
        blows.emplace_back("attack", hero.skillsLimit.front());
    for (Spell* skill : readySkills(hero)) blows.emplace_back("skill", skill);
    return blows;
}

// The blow that mends this foe, if the hero has one: one that it drinks, and that reaches no foe it would not mend.
std::optional<Order> mending(const Player& hero, const Foe& foe) {
    for (const auto& [command, skill] : blowsToHand(hero)) {
        if (force(hero, *skill, skill->level, foe) >= 0) continue;
        if (skill->target == ONE_ENEMY) return Order{command, *skill, &foe};
        const bool mendsAll = std::ranges::all_of(
            openFoes(), [&](const Foe* other) { return force(hero, *skill, skill->level, *other) < 0; });
        if (mendsAll && (skill->target == ALL_ENEMY || skill->target == CENTER_ENEMY))
            return Order{command, *skill, skill->target == ALL_ENEMY ? nullptr : &foe};
    }
    return std::nullopt;
}

// An angry pumpkin is calmed before it can act.
std::optional<Order> calm(const Player& hero) {
    for (const Foe* foe : openFoes()) {
        if (!angered(*foe)) continue;
        if (const auto order = mending(hero, *foe)) return order;
    }
    return std::nullopt;
}

// Whether, after a blow has angered this pumpkin, there is still one of the row to act this round to calm it, besides
// one for each pumpkin that is angry already.
bool calmerToCome(const Player& striker, const Foe& foe) {
    const auto calmers = std::ranges::count_if(Battle::players, [&](const Player* ally) {
        return ally != &striker && !ally->dead && ally->canTakeTurn() && mending(*ally, foe);
    });
    return calmers > std::ranges::count_if(openFoes(), [](const Foe* other) { return angered(*other); });
}

// A calm pumpkin is struck only by a blow that fells it outright, or by one that reaches it alone while someone still
// to act can calm it after. A blow is a little weaker or stronger than its force, as the dice fall.
bool leftCalm(const Player& hero, const Spell& skill, int level, const Foe& foe) {
    constexpr double kSureKill = 1.15;
    if (!isPumpkin(foe) || angered(foe) || force(hero, skill, level, foe) >= foe.realHP * kSureKill) return false;
    return skill.target != ONE_ENEMY || !calmerToCome(hero, foe);
}

// ---- The snakes' crowd

// The cabinet's snakes call a fresh one into the place of any that has fallen on each of their turns, which come after
// the whole row has acted: one felled while another outlasts the round only comes back whole. So a snake is felled
// only in a round where the row can fell every one of them.
bool isSnake(const Foe& foe) {
    return foe.is("ArcadeSnek");
}

// The most that the heroes still to act in this round, besides the striker, could take from this foe between them.
double stillToCome(const Player& striker, const Foe& foe) {
    double most = 0;
    for (const Player* ally : Battle::players) {
        if (ally == &striker || ally->dead || !ally->canTakeTurn()) continue;
        double best = 0;
        for (const auto& [command, skill] : blowsToHand(*ally))
            best = std::max(best, force(*ally, *skill, skill->level, foe));
        most += best;
    }
    return most;
}

// Whether a blow that would fell this snake leaves another standing that the rest of the row cannot fell this round.
bool snakesOutlastTheRound(const Player& hero, const Spell& form, int level, const Foe& felled) {
    const bool reachesAll = form.target == ALL_ENEMY;
    return std::ranges::any_of(openFoes(), [&](const Foe* other) {
        if (other == &felled || !isSnake(*other)) return false;
        const double left = other->realHP - (reachesAll ? force(hero, form, level, *other) : 0);
        return left > 0 && left > stillToCome(hero, *other);
    });
}

// What felling a snake too soon costs: the health that the row had taken from it, which its successor comes back with.
std::optional<double> snakeUndone(const Player& hero, const Spell& form, int level, const Foe& foe) {
    if (!isSnake(foe) || force(hero, form, level, foe) < foe.realHP || !snakesOutlastTheRound(hero, form, level, foe))
        return std::nullopt;
    return -(foe.maxHP - foe.realHP);
}

// ---- The totem poles

// Two totem poles mend each other. One that is under 30 % of its health answers every blow that lands on it and leaves
// it standing, a summon's alone excepted, by mending the most hurt of its side by a share of its health: such a blow is
// worth only what it takes beyond that, while one that fells it, or a summon's, is worth all that it takes. One blow
// draws one answer, however many poles it reaches.
bool isTotemPole(const Foe& foe) {
    return foe.is("ArcadeTotom");
}

double mendingDrawn(const Player& hero, const Spell& form, int level, std::string_view command, const Foe& foe) {
    constexpr double kAnswersBelow = 0.3, kShareMended = 1 / 130.0;
    if (!isTotemPole(foe) || command == "summon") return 0;
    const double left = foe.realHP - force(hero, form, level, foe);
    if (left <= 0 || left >= foe.maxHP * kAnswersBelow) return 0;
    const Foe* mostHurt = std::ranges::min(openFoes(), {}, &Foe::getHpPercent);
    return mostHurt->maxHP * mostHurt->hit2HP * kShareMended;
}

// A pole sheds a segment to any blow once one of its turns has found it worn down, and with each segment gone it casts
// more at the row and dodges more: while two stand, only the more hurt is struck, and the other is left whole, to
// strike once a turn, until the first has fallen.
bool poleLeftWhole(const Foe& foe) {
    if (!isTotemPole(foe)) return false;
    std::vector<Foe*> poles = openFoes();
    std::erase_if(poles, [](const Foe* other) { return !isTotemPole(*other); });
    return poles.size() > 1 && std::ranges::min(poles, {}, &Foe::realHP) != &foe;
}

// ---- Strength for the strikers

// Dravik's temper raises an ally's strength by up to seven tenths, which fades by a twentieth a round, and makes him
// brave. Against a foe that takes a long time to fell, whoever carries it tempers the ally whose hardest blow is of his
// strength, the hardest striker first, whenever his strength stands raised by less than a fifth.
double hardestBlow(const Player& hero, const Foe& foe, bool ofStrength) {
    double hardest = 0;
    for (Spell* carried : hero.skillsMain) {
        if (!carried || carried->level == 0) continue;
        Spell* skill = Spell::getUpgrades(carried);
        for (const Spell* form : {skill, skill->alternative}) {
            if (form && (form->type != Stats::MAGIC_ATTACK) == ofStrength)
                hardest = std::max(hardest, force(hero, *form, skill->level, foe));
        }
    }
    return hardest;
}

std::optional<Order> temper(const Player& hero) {
    constexpr double kRaisedEnough = 120;
    if (!temperTheStrikers || !facingBoss()) return std::nullopt;
    const std::vector<Foe*> foes = openFoes();
    const auto great = std::ranges::find(foes, 3, &Foe::boxSize);
    const std::vector<Spell*> ready = readySkills(hero);
    const auto tempering = std::ranges::find(ready, &Spells::temper, &Spell::getBase);
    if (great == foes.end() || tempering == ready.end()) return std::nullopt;
    const Foe& boss = **great;
    const Player* striker = nullptr;
    for (const Player* ally : Battle::players) {
        const double strength = hardestBlow(*ally, boss, true);
        const bool worthIt =
            !ally->dead && ally->buffs[Stats::ATTACK] < kRaisedEnough && strength > hardestBlow(*ally, boss, false);
        if (worthIt && (!striker || strength > hardestBlow(*striker, boss, true))) striker = ally;
    }
    if (!striker) return std::nullopt;
    return Order{"skill", *tempering, striker};
}

// ---- Poison for a foe that takes long to fell

// Poison takes a share of a foe's whole health at the end of each round for each of its stacks, up to nine, whatever
// its guard, and loses a stack a round. Against a great foe that takes long to fell, whoever has a blow that poisons it
// for certain tops it up whenever the stacks it would give fit; the hardest such blow first.
std::optional<Order> poison(const Player& hero) {
    if (!keepTheGreatFoePoisoned || !facingBoss()) return std::nullopt;
    std::optional<Order> best;
    double hardest = -1;
    for (Spell* skill : readySkills(hero)) {
        for (const Spell* form : {skill, skill->alternative}) {
            if (!form || form->statusChance.empty() || carried(hero, *form) != Status::POISON) continue;
            for (Foe* foe : openFoes()) {
                const int stacks = atLevel(form->statusDegree, *form);
                const bool sure = atLevel(form->statusChance, *form) * foe->getResistance(Status::POISON) >= 100;
                const bool fits = foe->status[Status::POISON] + stacks <= Status::MAX_STACKS + 1;
                const double blow = force(hero, *form, skill->level, *foe);
                if (foe->boxSize != 3 || !sure || !fits || !landsOn(*form, *foe) || blow <= hardest) continue;
                hardest = blow;
                best = Order{"skill", skill, form->target == ALL_ENEMY ? nullptr : foe};
            }
        }
    }
    return best;
}

// ---- The virus

// One who could still catch the virus: he stands, lacks it, and is neither blessed nor wholly warded against it.
bool couldCatch(const Target& fighter) {
    return !fighter.dead && !fighter.has(Status::VIRUS) && !fighter.has(Status::BLESS) &&
           fighter.getResistance(Status::VIRUS) > 0;
}

bool playingForTheEpidemic() {
    return spreadTheVirus && !Medals::epidemic.unlocked && !facingBoss() && rowStands();
}

// The place on the bench of one who could catch the virus, if anyone there could.
std::optional<int> catcherOnTheBench() {
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (benched && couldCatch(*benched)) return place;
    }
    return std::nullopt;
}

// One who stands in the row wholly warded against the virus, and lacks it, keeps it from ever being everyone's.
bool wardedAndWell(const Player& hero) {
    return !hero.dead && !hero.has(Status::VIRUS) && !couldCatch(hero);
}

// A foe who carries the virus is left for last while a hero of the row could still catch it from him, and nobody
// warded against it stands in the row but one who could make way for a catcher on the bench.
bool keptSick(const Foe& foe) {
    const auto& row = Battle::players;
    const bool wardedStays = std::ranges::count_if(row, [](const Player* hero) { return wardedAndWell(*hero); }) >
                             (catcherOnTheBench() ? 1 : 0);
    return playingForTheEpidemic() && foe.has(Status::VIRUS) && !wardedStays &&
           std::ranges::any_of(row, [](const Player* hero) { return couldCatch(*hero); });
}

// The virus spreads at each carrier's upkeep, to either side, and the medal comes once every fighter who stands on
// both sides carries it at once. Once every foe who stands is sick, the row braces rather than strike while one of
// it could still catch it, and one warded against it makes way for one on the bench who could, which costs no turn.
std::optional<Order> letTheVirusGoRound(const Player& hero) {
    std::vector<const Foe*> standing(Battle::foes.begin(), Battle::foes.end());
    std::erase_if(standing, &Foe::dead);
    if (standing.empty() || !std::ranges::all_of(standing, [](const Foe* foe) { return keptSick(*foe); }))
        return std::nullopt;
    if (const auto place = catcherOnTheBench(); place && wardedAndWell(hero))
        return Order{"tactics", *place == 0 ? Spells::standby1 : Spells::standby2, &hero};
    return Order{"tactics", Spells::defend};
}

// The stone double turns the row to stone at the end of the row's sixteenth round: in that round nothing
// that mends, wakes, guards or tempers the row is worth a turn, which only a blow is.
bool lastRoundBeforeTheStone() {
    return Flags::battleEvent == Flags::EVIL_DRAVIK && Flags::stonedTimer == 0;
}

// The cat's double, nearly down, falls to a round of the row's blows, where a round spent mending and waking a row that
// its two turns fell again leaves it time for its next: from a tenth of its health the row only strikes.
bool catsDoubleNearlyDown() {
    constexpr double kNearlyDown = 10;
    return std::ranges::any_of(
        openFoes(), [](const Foe* foe) { return foe->is("EvilWhiskett") && foe->getHpPercent() <= kNearlyDown; });
}

// The star blast that takes back what the stone double's meal gives it comes round again only after eleven turns: while
// the meal is still to come, on its first turn below half health, it is not spent as a mere blow.
bool keptForTheMeal(const Spell& form) {
    return waitForTheMeal && !lastRoundBeforeTheStone() && form.statusEffect == Status::DISPEL &&
           std::ranges::any_of(
               openFoes(), [](Foe* foe) { return foe->is("EvilDravik") && family::doubles::memory(*foe).mealToCome; });
}

class BestBlow {
public:
    // Holding back, it strikes no blow that could fell a foe to be boxed.
    BestBlow(const Player& hero, bool holdBack) : hero_(hero), holdBack_(holdBack) {}

    Order order{"tactics", Spells::defend};

    void consider(std::string_view command, Spell& skill) {
        consider(command, skill, skill);
        if (skill.alternative) consider(command, skill, *skill.alternative);
    }

private:
    void consider(std::string_view command, Spell& listed, const Spell& form) {
        const std::vector<Foe*> foes = openFoes();
        if (foes.empty()) return;
        const bool reachesMany = form.target == ALL_ENEMY || form.target == RANDOM_ENEMY || command == "summon";
        if (reachesMany && dollsStand()) return;
        if (keptForTheMeal(form)) return;
        const int weakest = std::ranges::min(foes, {}, &Foe::realHP)->realHP;
        // A blow that would anger a pumpkin to be left calm is not struck, nor one that spills over onto it, nor one
        // that would mend the glitch, which drinks twice what an element would deal it, or cool a berserk firebird.
        const auto angers = [&](const Foe* foe) { return leftCalm(hero_, form, listed.level, *foe); };
        const auto mendsTheGlitch = [&](const Foe* foe) {
            return foe->is("Glitch1") && force(hero_, form, listed.level, *foe) < 0;
        };
        const auto spoils = [&](const Foe* foe) {
            return angers(foe) || mendsTheGlitch(foe) || cools(hero_, form, *foe);
        };
        if (form.target != ONE_ENEMY && std::ranges::any_of(foes, spoils)) return;
        // Tovrek, battered and spared for the plea, is kept out of the way of every blow that would reach him.
        const auto keptClear = [](const Foe* foe) { return (makeSureOfThePlea || toWearDown(*foe)) && spared(*foe); };
        if (form.target != ONE_ENEMY && std::ranges::any_of(foes, keptClear)) return;
        // Nor one that would reach a totem pole to be left whole.
        const bool reachesOne = form.target == ONE_ENEMY || form.target == CENTER_ENEMY;
        if (!reachesOne && std::ranges::any_of(foes, [](const Foe* foe) { return poleLeftWhole(*foe); })) return;
        double onAll = 0, mended = 0;
        bool sparesAll = true;      // whether the blow leaves be every foe that has given up
        bool sparesTheBoss = true;  // whether it leaves be, standing, a foe to be boxed
        for (const Foe* foe : foes) {
            if (holdBack_ && heldBackFrom(*foe) &&
                force(hero_, form, listed.level, *foe) * worstCase(*foe) >= foe->realHP - drainedThisRound(*foe)) {
                sparesTheBoss = false;
                continue;
            }
            if (forTheGoodEnding && foe->has(Status::SURRENDER)) {
                sparesAll = false;
                continue;
            }
            if (angers(foe) || cools(hero_, form, *foe) || poleLeftWhole(*foe)) continue;
            // One that is nearly down counts for more, and one that is leaving anyway for little.
            const bool toCatch = (wantedForAQuest(*foe) || wantedForTheBook(*foe)) && catchable(*foe);
            const double urgency = spared(*foe) || toCatch                         ? -1
                                   : !felledFirst.empty() && foe->is(felledFirst)  ? 3
                                   : risesAgain(*foe)                              ? 0.1
                                   : evenly(*foe)                                  ? *evenly(*foe)
                                   : onTheGigaTank(*foe)                           ? *onTheGigaTank(*foe)
                                   : monolithFirst(*foe)                           ? *monolithFirst(*foe)
                                   : mender(*foe) || isDouble(*foe)                ? 1.5
                                   : foe->has(Status::SURRENDER) || keptSick(*foe) ? 0.2
                                   : refilled(*foe)                                ? 0.3
                                   : foe->realHP == weakest                        ? 1
                                                                                   : 0.6;
            const auto undone = snakeUndone(hero_, form, listed.level, *foe);
            const double worth =
                undone ? *undone : force(hero_, form, listed.level, *foe) * urgency * cursing(hero_, form, *foe);
            const double answer = mendingDrawn(hero_, form, listed.level, command, *foe);
            mended = std::max(mended, answer);
            onAll += worth;
            if (form.target == ONE_ENEMY || form.target == CENTER_ENEMY) offer({command, listed, foe}, worth - answer);
        }
        if (!sparesAll || !sparesTheBoss) return;
        if (form.target == ALL_ENEMY) offer({command, listed}, onAll - mended);
        if (form.target == RANDOM_ENEMY) offer({command, listed}, onAll / foes.size() - mended);
    }

    void offer(const Order& candidate, double worth) {
        if (worth <= worth_) return;
        worth_ = worth;
        order = candidate;
    }

    const Player& hero_;
    const bool holdBack_;
    double worth_ = 0;
};

// Lirien lays down her staff at the start of a turn that finds every hero of the row charmed or fallen. A charm lasts
// a round longer than it takes to come round again, so whoever charms does the rest of the row first and herself last,
// and the row holds its blows and braces meanwhile.
bool lirienStands() {
    return std::ranges::any_of(openFoes(),
                               [](const Foe* foe) { return foe->is("NormalLirien") && !foe->has(Status::SURRENDER); });
}

bool waitingOnTheCharm() {
    return charmTheRowForLirien && lirienStands();
}

std::optional<Order> charmTheRow(const Player& hero) {
    if (!waitingOnTheCharm()) return std::nullopt;
    std::vector<Player*> bare = Battle::players;
    std::erase_if(bare, [](const Player* ally) { return ally->dead || ally->has(Status::LOVED); });
    if (bare.empty()) return std::nullopt;
    std::ranges::stable_partition(bare, [&](const Player* ally) { return ally != &hero; });
    for (Spell* skill : readySkills(hero)) {
        if (skill->getBase() == &Spells::charm) return Order{"skill", skill, bare.front()};
    }
    return std::nullopt;
}

// A player who knows of the plea makes it as soon as it can work, rather than grind through the rest of the plating.
std::optional<Order> plead(const Player& hero) {
    if (!pleaWorks() || !isLimitReady(hero) || !carriesLodestar(hero)) return std::nullopt;
    return Order{"attack", Spells::kyun};
}

// Only Lirien in the row can plead: once the plea would work, she is called in from the bench, which costs no turn,
// in the place of the hero whose turn it is, unless someone in the row carries the Lodestar already.
std::optional<Order> callThePleader(const Player& hero) {
    if (!makeSureOfThePlea || !pleaWorks() ||
        std::ranges::any_of(Battle::players, [](const Player* ally) { return !ally->dead && carriesLodestar(*ally); }))
        return std::nullopt;
    for (const int place : {0, 1}) {
        const Ptr<Player> benched = Battle::standbyPlayers.at(place);
        if (benched && !benched->dead && carriesLodestar(*benched))
            return Order{"tactics", place == 0 ? Spells::standby1 : Spells::standby2, &hero};
    }
    return std::nullopt;
}

bool usedYet(const Spell& skill) {
    const auto place = std::ranges::find(Spells::LIMIT_BREAKS, &skill);
    return place == Spells::LIMIT_BREAKS.end() ||
           SaveData::limitsList.at(static_cast<std::size_t>(place - Spells::LIMIT_BREAKS.begin()));
}

// Each limit break, the heroes' own and the bonus ones, is spent once where no boss stands, on the whole side it
// reaches: none of them is aimed at one fighter. It is kept while a doll stands, or a foe that has given up and is to
// be let go.
std::optional<Order> freshLimitBreak(const Player& hero) {
    if (!tryEveryLimitBreak || !isLimitReady(hero) || facingBoss() || dollsStand()) return std::nullopt;
    if (forTheGoodEnding && std::ranges::any_of(openFoes(), [](const Foe* foe) { return foe->has(Status::SURRENDER); }))
        return std::nullopt;
    for (Spell* skill : std::span(hero.skillsLimit).subspan(1)) {
        const bool wholeSide =
            skill && (skill->target == ALL_ENEMY || skill->target == ALL_ALLY || skill->target == ALL);
        if (wholeSide && skill->level != 0 && skill->owned && !usedYet(*skill)) return Order{"attack", *skill};
    }
    return std::nullopt;
}

Order strike(const Player& hero, bool holdBack) {
    if (const auto order = freshLimitBreak(hero)) return *order;
    BestBlow best(hero, holdBack);
    for (Spell* skill : std::span(hero.skillsLimit).first(isLimitReady(hero) ? hero.skillsLimit.size() : 1)) {
        if (skill && skill->level != 0 && skill->owned) best.consider("attack", *skill);
    }
    for (Spell* skill : readySkills(hero)) {
        if (!keptForTheTopCritical(hero, *skill)) best.consider("skill", *skill);
    }
    // Summon points are saved for a boss, but a full gauge is spent even if a skill would hit harder.
    const bool gaugeFull = Battle::SP == Battle::maxSP;
    BestBlow summoned(hero, holdBack);
    // A hero who fights alone in the arena, or Tovrek's double, forbids summons, and none is called while the party
    // keeps the gauge. A summon lands as hard as it is itself, which its force does not tell: none is called while a
    // hero met as a foe is to be left standing.
    const bool summonsAllowed =
        Flags::battleEvent != Flags::ARENA_BATTLE && Flags::battleEvent != Flags::EVIL_TOVREK && !keepTheSummonGauge &&
        !(holdBack && std::ranges::any_of(openFoes(), [](const Foe* foe) { return rivalToSpare(*foe); }));
    for (Summon* summon : Summons::PARTY_SUMMONS) {
        if (!summonsAllowed || !summon || summon->SP > Battle::SP || keptForBravery(*summon) ||
            keptForTheDoll(*summon) || gaugeKeptForTheHeavyWave())
            continue;
        if (facingBoss()) best.consider("summon", *summon);
        summoned.consider("summon", *summon);
    }
    return gaugeFull && !facingBoss() && summoned.order.command == "summon" ? summoned.order : best.order;
}

bool drains(Status status) {
    return status == Status::BURN || status == Status::POISON;
}

// Mireth is stung with an ailment that she lacks by a blow that cannot fell her, where one would give it fairly
// surely, for each counts towards her giving up; but not with burn or poison, which would wear her down at the end of
// the round faster than she gives up.
std::optional<Order> sting(const Player& hero) {
    constexpr double kFairChance = 50;
    return aimAtFoe(
        hero, [](const Spell& form) { return form.target == ONE_ENEMY && !form.statusChance.empty(); },
        [&hero](const Spell& skill, const Spell& form, const Foe& foe) {
            const Status status = form.statusEffect;
            return toWearDown(foe) && !spared(foe) && std::ranges::count(kAilments, status) != 0 && !drains(status) &&
                   !foe.has(status) && atLevel(form.statusChance, form) * foe.getResistance(status) >= kFairChance &&
                   force(hero, form, skill.level, foe) * worstCase(foe) < foe.realHP - drainedThisRound(foe);
        });
}

// A boss to be boxed, or a foe that a quest wants caught, is worn down by the blows that cannot fell it, while the row
// stands; once none is left that could not, or a hero has fallen, it is struck down like any foe. Mireth is worn down
// so too, and once no such blow is left the row braces and waits for her to give up, while it stands.
Order attack(const Player& hero) {
    if (const auto order = plead(hero)) return *order;
    const std::vector<Foe*> foes = openFoes();
    if (rowStands() && std::ranges::any_of(foes, [](const Foe* foe) { return heldBackFrom(*foe); })) {
        const Order held = strike(hero, true);
        if (held.what.spell() != &Spells::defend) return held;
        if (std::ranges::any_of(foes, [](const Foe* foe) { return toWearDown(*foe); })) return held;
        // Nor is a proud kind sought struck down once it is nearly down: the row braces while the boxes are thrown.
        if (std::ranges::any_of(foes, [](const Foe* foe) { return soughtProudKind(*foe); })) return held;
    }
    return strike(hero, false);
}

}  // namespace

bool canCure(const Player& hero) {
    return std::ranges::any_of(hero.skillsMain,
                               [](Spell* skill) { return skill && skill->level != 0 && isCure(skill); });
}

namespace {

// A lone hero whose gear hides him from blows of strength whenever he braces does so in the last round before a bomb
// goes off: the earthquake's first blow, the heaviest of all the blasts, is of strength.
std::optional<Order> vanishBeforeTheBlast(const Player& hero) {
    if (!fightingAlone || hero.has(Status::INVISIBLE) || countSpecials(hero, Equip::DEFEND_STATUS) == 0)
        return std::nullopt;
    const bool vanishes = std::ranges::any_of(wornSpecials(hero, Equip::DEFEND_STATUS), [](const WornSpecial& worn) {
        return worn.special.status == Status::INVISIBLE;
    });
    // A bomb syphoned at its last count gives up rather than go off, and one that has given up goes nowhere.
    const auto toGoOff = [](const Foe* foe) {
        return fuse(*foe) == 1 && !foe->has(Status::SYPHON) && !foe->has(Status::SURRENDER);
    };
    if (!vanishes || std::ranges::none_of(openFoes(), toGoOff)) return std::nullopt;
    return Order{"tactics", Spells::defend};
}

// Nor can he outlast every blast at once: a round before they go off, he syphons the one whose blast would reach him
// hardest, as surely as his syphon lands, and the two stacks hold through its last turn, when it gives up instead.
std::optional<Order> defuse(const Player& hero) {
    if (!fightingAlone) return std::nullopt;
    std::optional<Order> best;
    double worst = 0;
    for (Spell* skill : readySkills(hero)) {
        if (skill->statusEffect != Status::SYPHON || skill->target != ONE_ENEMY || skill->statusChance.empty())
            continue;
        for (Foe* foe : openFoes()) {
            if (fuse(*foe) != 2 || foe->has(Status::SYPHON) || foe->has(Status::SURRENDER)) continue;
            const double sure =
                std::min(1.0, atLevel(skill->statusChance, *skill) * foe->getResistance(Status::SYPHON) / 100);
            if (sure * blastReaching(hero, *foe) > worst) {
                worst = sure * blastReaching(hero, *foe);
                best = Order{"skill", skill, foe};
            }
        }
    }
    return best;
}

// At the boss of his gauntlet, a lone hero with a full gauge opens with the limit break that reaches its whole side
// hardest.
std::optional<Order> openWithTheLimit(const Player& hero) {
    if (!fightingAlone || !atTheGauntletsBoss || !isLimitReady(hero)) return std::nullopt;
    BestBlow best(hero, false);
    for (Spell* skill : std::span(hero.skillsLimit).subspan(1)) {
        if (skill && skill->level != 0 && skill->owned && skill->target == ALL_ENEMY) best.consider("attack", *skill);
    }
    if (best.order.command != "attack") return std::nullopt;
    return best.order;
}

}  // namespace

bool tirelessOpeningWithinReach() {
    return openingWithinReach();
}

Order chooseOrder(const Player& hero, bool collecting) {
    if (lastRoundBeforeTheStone() || catsDoubleNearlyDown()) return attack(hero);
    if (const auto order = calm(hero)) return *order;
    if (const auto order = vanishBeforeTheBlast(hero)) return *order;
    if (const auto order = defuse(hero)) return *order;
    if (const auto order = openWithTheLimit(hero)) {
        openedWithTheLimit = true;
        return *order;
    }
    if (const auto order = callThePleader(hero)) return *order;
    // The plea ends the fight at once: it goes before mending.
    if (makeSureOfThePlea) {
        if (const auto order = plead(hero)) return *order;
    }
    if (const auto order = lifeline(hero)) return *order;
    if (const auto order = rest(hero)) return *order;
    if (const auto order = charmTheRow(hero)) return *order;
    if (const auto order = topCritical(hero, true)) return *order;
    if (const auto order = keepTheMonolithsToBlows(hero)) return *order;
    if (const auto order = heal(hero)) return *order;
    if (benchTheFallenOnce && !Medals::ripInPeace.unlocked) {
        if (const auto order = relieve()) return *order;
    }
    if (const auto order = revive()) return *order;
    if (const auto order = relieve()) return *order;
    if (const auto order = recall(hero)) return *order;
    if (const auto order = strikeAtTheTireless(hero)) return *order;
    if (const auto order = brace()) return *order;
    if (const auto order = letTheVirusGoRound(hero)) return *order;
    if (const auto order = scan()) return *order;
    if (const auto order = capture(collecting)) return *order;
    if (const auto order = lendLuck(hero)) return *order;
    if (const auto order = ailForTheBox(hero)) return *order;
    if (const auto order = topCritical(hero, false)) return *order;
    if (const auto order = embolden(hero)) return *order;
    if (const auto order = bombAboutToBlow() ? std::nullopt : shield(hero)) return *order;
    if (const auto order = hex(hero)) return *order;
    if (const auto order = bombAboutToBlow() ? std::nullopt : dispel(hero)) return *order;
    if (const auto order = temper(hero)) return *order;
    if (const auto order = poison(hero)) return *order;
    if (const auto order = bombAboutToBlow() ? std::nullopt : sap(hero)) return *order;
    if (waitingOnTheCharm()) return {"tactics", Spells::defend};
    if (const auto order = sting(hero)) return *order;
    // At foes of endless health a blow wins nothing but what is set up for it, and enough of them would fell the foes
    // after all, and end the battle before it is set up.
    if (strikeTheTireless && Flags::battleEvent == Flags::INFINITE_HP) return {"tactics", Spells::defend};
    return attack(hero);
}

}  // namespace vm::dev
