// The three little knights who turn up in other foes' battles and call a pet once they are left alone. The squire and
// the champion never fall: at nothing left they give up and run off with their loot. The paladin fights with an
// elemental sword, twice a round, and falls like a boss.
#include <algorithm>

#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "shell/constants.h"
#include "shell/game.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kSquire = 1, kChampion = 2, kPaladin = 3;

// What the paladin's sword is charged with, as the figure's `weapon`.
enum Sword { HOLY, THUNDER, FIRE, ICE };

struct Knight {
    int actionsAlone = 0;
    bool onSecondAction = false;
    bool undefended = true;
    int sword = HOLY;
};

bool alone() { return Battle::foeCount() == 1; }

int heroesStanding() { return static_cast<int>(std::ranges::count(Battle::players, false, &Player::dead)); }

// ---- Turns

constexpr Action kSlash = "attack1", kFlurry = "attack2", kThreeCuts = "attack3", kChooseSword = "magic1",
                 kGuard = "magic2", kCallPet = "magic3", kStorm = "magic4";

// An attack by health: a slash while fresh, any of the three once hurt, the two heavy ones when in trouble.
Action bladeWork(const Foe& foe, double hurt, double inTrouble, std::initializer_list<Action> hurtChoices) {
    if (below(foe, inTrouble)) return anyOf({kFlurry, kThreeCuts});
    if (below(foe, hurt)) return anyOf(hurtChoices);
    return kSlash;
}

// Raises the guard the first time both defences are unraised, and one time in four after that.
bool guards(Foe& foe) {
    Knight& knight = foe.state<Knight>();
    if (foe.buffs[Stats::DEFENCE] > 105 || foe.buffs[Stats::MAGIC_DEFENCE] > 105) return false;
    if (!knight.undefended && !chance(0.25)) return false;
    knight.undefended = false;
    return true;
}

// Counts an action taken alone; true on the one that calls the pet.
bool petIsDue(Knight& knight, int actions) {
    if (!alone() || ++knight.actionsAlone < actions) return false;
    knight.actionsAlone = 0;
    return true;
}

void squireTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) {
        Skills::giveStatus(foe, Status::SURRENDER, 99);
        return foe.quickFlee();
    }
    Action action = below(foe, 75) ? anyOf({kSlash, kFlurry, kThreeCuts}) : kSlash;
    if (below(foe, 45)) action = anyOf({kFlurry, kThreeCuts});
    // A small party is spared the pet, and so is the arena.
    if (Flags::battleEvent != Flags::ARENA_BATTLE && Game::party.size() >= 4) {
        if (alone() && below(foe, 25) && foe.isHard) action = kCallPet;
        if (petIsDue(foe.state<Knight>(), 3)) action = kCallPet;
    }
    foe.animate(action);
}

void championTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Knight& knight = foe.state<Knight>();
    actAgainEveryOther(foe, knight.onSecondAction, true);
    const bool firstAction = knight.onSecondAction;

    Action action = kStorm;
    if (!firstAction) {
        action = bladeWork(foe, 75, 45, {kSlash, kFlurry, kThreeCuts});
        if (below(foe, 45) && guards(foe)) action = kGuard;
        if (Flags::battleEvent != Flags::ARENA_BATTLE && Flags::TUNDRA_REACHED.quantity != 0) {
            if (alone() && below(foe, 15) && foe.isHard) action = kCallPet;
            if (petIsDue(knight, 3)) action = kCallPet;
        }
    }
    if (foe.has(Status::BERSERK)) action = kThreeCuts;
    if (noTarget() && (action == kSlash || action == kFlurry || action == kThreeCuts)) action = kStorm;
    if (Flags::battleEvent == Flags::ARENA_BATTLE && action == kGuard && chance(0.66)) action = kFlurry;
    foe.animate(action);
}

void paladinTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Knight& knight = foe.state<Knight>();
    actAgainEveryOther(foe, knight.onSecondAction, true);
    const bool firstAction = knight.onSecondAction;
    // Every hero loved: the blade still has to come down on somebody standing.
    if (noTarget()) Battle::action.target = Battle::randomPlayer();

    Action action = chance(0.25) ? kThreeCuts : kChooseSword;
    if (!firstAction) {
        action = below(foe, 60) ? anyOf({kSlash, kFlurry}) : kSlash;
        if (below(foe, 45)) action = guards(foe) ? kGuard : kFlurry;
        // Low on health and on the hard difficulties, the pet comes twice as soon.
        if (alone() && below(foe, 20) && foe.isHard) ++knight.actionsAlone;
        if (petIsDue(knight, 4)) action = kCallPet;
    }
    if (foe.has(Status::BERSERK)) action = kThreeCuts;
    foe.animate(action);
}

// ---- Moves

// A blow that falls only on a hero still standing: the last may have fallen to an earlier cut of the same attack.
Move cut(Strike blow) {
    return [blow](Foe& foe) {
        if (Battle::action.target && !Battle::action.target->dead) blow(foe);
    };
}

// The squire's second and third cuts go to another hero while there is one, else to the first who stands.
void squireRetarget(Foe&) {
    const Target* current = Battle::action.target.get();
    Battle::action.target =
        heroesStanding() <= 1 ? Battle::randomPlayer() : Battle::randomPlayerButNot(current);
    if (Battle::action.target) return;
    if (Player* first = Battle::players.front(); !first->dead) Battle::action.target = first;
}

void championRetarget(Foe&) {
    const Target* current = Battle::action.target.get();
    Battle::action.target =
        heroesStanding() <= 1 ? Battle::randomPlayer() : Battle::randomPlayerButNot(current);
}

constexpr Element kSwordElements[] = {Element::HOLY, Element::THUNDER, Element::FIRE, Element::ICE};

// The paladin seeks out whoever his sword hurts most, and someone else if that is whom he just cut.
void paladinRetarget(Foe& foe) {
    const Target* current = Battle::action.target.get();
    FoeAI::targetPlayerWeakestTo(kSwordElements[foe.state<Knight>().sword]);
    if (current && Battle::action.target.get() == current) Battle::action.target = Battle::randomPlayerButNot(current);
}

void chooseSword(Foe& foe) {
    const Element best = FoeAI::getBestElement({Element::ICE, Element::THUNDER, Element::FIRE});
    const int sword = best == Element::ICE ? ICE : best == Element::THUNDER ? THUNDER : FIRE;
    foe.state<Knight>().sword = sword;
    if (foe.graphic) foe.graphic->setLook(&FigureState::weapon, sword);
}

// The third cut carries the sword's charge, and only the last of them its status.
void chargedCut(Foe& foe) {
    struct Charge {
        Status status;
        int turns;
        Amount odds;
    };
    static const Charge kCharges[] = {{Status::NONE, 0, 0},
                                      {Status::STUN, 2, hard(10, 25)},
                                      {Status::BURN, 3, hard(50, 100)},
                                      {Status::FREEZE, 1, hard(25, 50)}};
    const Ptr<Target> target = Battle::action.target;
    if (!target || target->dead) return;
    target->status[Status::INVISIBLE] = 0;
    const int sword = foe.state<Knight>().sword;
    const Charge& charge = kCharges[sword];
    Strike blow = strike(240).split(6, 3).element(kSwordElements[sword], 100).accuracy(100);
    if (charge.status != Status::NONE) blow = blow.status(charge.status, charge.turns, charge.odds);
    blow(foe);
}

void raiseGuard(Foe& foe) {
    Battle::action.target = &foe;
    foe.castSpell("Guardian");
}

void elementalStorm(Foe& foe) {
    const Element best = FoeAI::getBestElement({Element::ICE, Element::THUNDER, Element::FIRE});
    foe.castSpell(best == Element::ICE ? "Icestorm" : best == Element::THUNDER ? "Thunderstorm" : "Firestorm");
}

// The pet that comes depends on where the knight is met, and on the other catalogue of foes.
Move callPet(std::string_view templePet, std::string_view templeAltPet, std::string_view pet,
             std::string_view altPet) {
    return [=](Foe& foe) {
        const bool temple = MapData::area == MapData::TEMPLE_OF_TRIALS;
        const std::string_view chosen = temple ? (Options::altFoes ? templeAltPet : templePet)
                                               : (Options::altFoes ? altPet : pet);
        foe.spawnFoe({chosen}, foe.level);
        if (foe.skin == kPaladin && !Options::altFoes) Text::speech(Text::chibi[11]);
    };
}

void paladinCounter(Foe& foe) {
    if (foe.dead) return;
    foe.animate(foe.has(Status::SYPHON) ? kSlash : kStorm);
}

// ---- Records

const FoeRecord kKnight{
    .graphicType = "Chibi", .graphicScale = 80, .catchRate = Catching::UNCATCHABLE, .boxSize = 1,
    .stats = {.defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.2},
    .hit2HP = 9, .dieAnim = "hit2",
    .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.2, .magicDefence = 1.2, .HP = Constants::HP_RESISTANCE_LOW},
    .rewards = {.EXP = 600, .AP = 60, .SP = 60, .gold = 500},
    .counterChance = 1,
};

// In the arena the squire and the champion come with less to lose, before their level is counted in.
void arenaHealth(Foe& foe) {
    if (Flags::battleEvent == Flags::ARENA_BATTLE) foe.HP = 999;
}

const FoeFamily kKnights{kKnight, {
    {.name = "ChibiKnight", .skins = kSquire, .icon = 1094,
     .stats = {.HP = 1200, .attack = 4.8, .magicAttack = 4},
     .elements = {.fire = 1.5, .thunder = 1.5, .ice = 1.5},
     .extraResistance = {.elements = {.fire = 1, .thunder = 1, .ice = 1}, .buffs = {.accuracy = 1.5, .evade = 1.5}},
     .drops = {{Items::pumpkin, 100}, {Items::crisps, 100}, {Items::burger, 100}},
     .beforeInit = arenaHealth,
     .takeTurn = squireTurn, .counter = retaliate(kSlash),
     .moves = {{"attack1", cut(strike(90).split(2, 1))}, {"attack2", cut(strike(150).split(6, 3))},
               {"attack3", cut(strike(180).split(6, 3))}, {"attack33", squireRetarget},
               {"magic3", callPet("BearBrown", "ChomperLeafy", "BearPanda", "BearPanda")}}},

    {.name = "ChibiKnightSuper", .skins = kChampion, .icon = 1095,
     .stats = {.HP = 2000, .attack = 5, .magicAttack = 5},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .bio = 1.5, .dark = 1.8},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0},
     .extraResistance = {.elements = {.holy = 0, .dark = 0}, .buffs = {.accuracy = 1.5, .evade = 1.5}},
     .drops = {{Items::apple, 100}, {Items::raspberries, 100}, {Items::cupcake, 100}, {Items::orangejuice, 100},
               {Items::pizza, 100}},
     .beforeInit = arenaHealth,
     .takeTurn = championTurn, .counter = retaliate(kFlurry),
     .moves = {{"attack1", cut(strike(60).split(2, 1))}, {"attack2", cut(strike(100).split(6, 3))},
               {"attack3", cut(strike(150).split(6, 3))}, {"attack33", championRetarget},
               {"magic2", raiseGuard}, {"magic4", elementalStorm},
               {"magic3", callPet("GolemAmethyst", "GolemTopaz", "GolemPearl", "MammothWooly")}}},

    {.name = "ChibiKnightUltra", .skins = kPaladin, .icon = 1096, .catchRate = Catching::BOSS_RATE,
     .cantFlee = true,
     .stats = {.HP = 2600, .attack = 5, .magicAttack = 5},
     .dieAnim = "die",
     .elements = {.fire = -1, .thunder = -1, .ice = -1, .bio = 1.5, .holy = -1, .dark = 1.8},
     .statuses = {.stun = 0, .freeze = 0, .death = 0},
     .buffs = {.defence = 1.5, .magicDefence = 1.5, .accuracy = 1.1, .evade = 1.1},
     .extraResistance = {.elements = {.water = -1, .bio = 0.5, .bomb = 0, .dark = 1.5}, .statuses = {.syphon = 0}},
     .drops = {{Items::buckle, 100}, {Items::gold, 100}, {Items::cloudberries, 100}, {Items::starfragment, 100},
               {Items::grail, 100}},
     .takeTurn = paladinTurn, .counter = paladinCounter,
     .moves = {{"attack1", cut(strike(90).split(2, 1).element(Element::HOLY, 100))},
               {"attack2", cut(strike(160).split(6, 3).element(Element::HOLY, 100))},
               {"attack3", chargedCut}, {"attack33", paladinRetarget}, {"magic1", chooseSword},
               {"magic2", raiseGuard}, {"magic4", elementalStorm},
               {"magic3", callPet("MammothCamel", "DragonOmega", "MammothWar", "DragonOmega")}}},
}};

// ---- Clips

Step line(int number) { return say("chibi", number); }

Condition swordIs(int sword) {
    return [sword](TargetMC& clip) { return clip.weapon == sword; };
}

// The charge of the paladin's sword bursts on whoever it cut.
const Step kSwordEffect = all(when(swordIs(THUNDER), makeMagic("EffectThunder")),
                              when(swordIs(FIRE), makeMagic("EffectFire2")), when(swordIs(ICE), makeMagic("EffectIce2")));

Step blow(Step strike) { return all(strike, sound("chibiSlash"), kSwordEffect); }

const Step kCut = blow(ownerMove()), kCutOrSummon = blow(ownerOrSummon("attack3", 1));
const Step kRetarget = ownerOrSummon("attack33", 2);

Step dash(int frames) { return approachFacing(20, frames, Ease::out); }

// The blow that left a squire or a champion with nothing: up at once, so that it counts only once, and then off.
void pickHimselfUp(TargetMC& clip) {
    if (!clip.self || !clip.self->dead) return;
    const Ptr<Foe> knight = clip.self->asFoe();
    knight->dead = false;
    knight->SP = 0;
    knight->evade = 0;
}

void runOffIfBeaten(TargetMC& clip) {
    if (!clip.self || clip.self->realHP > 0) return;
    const Ptr<Target> knight = clip.self;
    knight->animate("flee");
    Skills::giveStatus(*knight, Status::SURRENDER, 99);
    knight->dead = true;
}

void recordPaladinFall() {
    Battle::bossDefeated();
    Medals::unlock(Medals::goldenGod);
}

const ClipFamily kKnightClips{"Chibi", {
    {"attack1", at(11, dash(15)), at(17, swapLayer()), at(25, extraHit(kCut), eyes("attack")), at(29, kCut),
                at(36, goHome(15)), at(41, resetLayer()), at(42, when(skinIs(kSquire), line(2))), at(56, k())},
    {"attack2", at(11, dash(15)), at(17, swapLayer()), at(25, extraHit(kCut), eyes("attack")),
                each({29, 35}, partial(kCut)), each({40, 45}, extraHit(kCut)), at(49, kCut), at(50, goHome(15)),
                at(55, resetLayer()), at(56, when(skinIs(kSquire), line(2)), when(skinIs(kPaladin), line(12))),
                at(70, k())},
    // Three heroes, one cut each (two with multi-hits); only the very last may leave a status.
    {"attack3", at(9, kRetarget), at(11, dash(15)), at(17, swapLayer()),
                at(25, partial(kCutOrSummon), eyes("attack")), at(29, extraHit(kCutOrSummon)), at(32, kRetarget),
                at(36, dash(12)), at(41, resetLayer(), swapLayer()), at(47, eyes("attack")),
                at(49, partial(kCutOrSummon)), at(54, extraHit(kCutOrSummon)), at(56, kRetarget),
                at(58, dash(12)), at(65, resetLayer(), swapLayer()), at(73, extraHit(kCutOrSummon), eyes("attack")),
                at(79, kCutOrSummon),
                at(87, when(skinIs(kSquire), line(2)), line(3), when(skinIs(kPaladin), say("chibi", 12, 14))),
                at(88, goHome(15)), at(93, resetLayer()), at(108, k())},
    {"magic1", at(19, when(skinIs(kPaladin), ownerMove())), at(27, when(skinIs(kPaladin), line(13))),
               at(31, animate("attack3"))},
    {"magic2", at(19, ownerMove()), at(29, say("chibi", 8, 6)), at(34, k())},
    {"magic3", at(12, sound("chibiWhistle")), at(21, ownerMove()), at(32, k())},
    {"magic4", at(25, eyes("evade")), at(28, ownerOrSummon("magic4", 3)), at(32, say("chibi", 8, 6)), at(44, k())},

    {"intro", label(30, "intro2"),
              at(52, when(skinIs(kSquire), line(1)), when(skinIs(kChampion), line(5)),
                 when(skinIs(kPaladin), line(10))),
              at(54, k())},
    {"stand", at(1, stand()), at(42, ks())},
    {"hit1", at(1, eyes("hit"), sound("chibiHit")), at(17, when(skinIn(kSquire, kChampion), line(7))), at(21, k())},
    {"hit2", at(1, eyes("hit"), sound("chibiHit2")), at(2, pickHimselfUp), at(24, when(skinIs(kSquire), line(2))),
             at(26, runOffIfBeaten), at(27, k())},
    {"evade", at(1, eyes("evade"), sound("evade")), at(18, k())},
    {"heal", at(1, eyes("evade"), sound("heal2")), at(31, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(2, eyes("dead"), when(skinIs(kPaladin), whiteFlash())), at(75, dropItems()), at(86, recordPaladinFall),
            at(96, when(skinIs(kPaladin), line(15))), at(99, dead())},
    {"flee", at(30, say("chibi", 4, 9)), at(33, flee())},
}};

// ---- Looks

const FoeLook kKnightLook{"Chibi", {
    .rig = "foes/knight",
    .species = {"squire", "champion", "paladin"},
    .palettes = {"steel", "gold", "holy"},
}};

}  // namespace
}  // namespace vm::family
