// The hover tank, Tovrek's own, and the giga tank that has learned to drive itself. Both wear the one figure, told apart
// by skin (1 to 3 the hover tank, 5 to 7 the giga tank, each stepping up with its wounds), and carry their escorts,
// the turrets and the countdown bombs, on their hulls.
#include "battle/battle_stage.h"
#include "foes/boss/boss.h"
#include "foes/tanks.h"
#include "progress/medals.h"
#include "progress/place.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kHover = 1, kGiga = 5;
constexpr int kHoverEscort = 1;
constexpr std::initializer_list<int> kGigaEscorts = {1, 2, 3};

bool isGiga(int skin) { return skin >= kGiga; }
bool inGigaBattle() {
    return Flags::battleEvent == Flags::GIGA_TANK_BATTLE || Flags::battleEvent == Flags::SUPER_BOSS_RUSH;
}
bool inHoverBattle() {
    return Flags::battleEvent == Flags::TOVREK_BATTLE_3 || Flags::battleEvent == Flags::SUPER_BOSS_RUSH;
}

struct HoverTank {
    int emptyTurns = 0;  // of its own, with nothing standing in the escort slot since the last refill
};

struct GigaTank {
    bool healsNext = true;  // every round is a heal and then a move
    int turns = 0;          // towards the escort move; the heals count too
};

// ---- Turns

constexpr Action kSmash = "attack1", kCharge = "attack2", kBarrage = "attack3", kHunker = "special1",
                 kFlak = "special2", kGale = "special3", kEscort = "special4";

// A hero drawn at random has a stat that is not lowered.
bool heroUnshaken(Stats stat) {
    const Ptr<Player> hero = Battle::randomPlayer();
    return hero && hero->buffs[stat] >= 100;
}

bool escortDown(int slot) {
    const Ptr<Foe> escort = Battle::foe(slot);
    return !escort || escort->dead;
}

std::string_view hoverRefill(const Foe& tank) {
    if (Options::altFoes || tank.getHpPercent() <= 40) return "BombNuke";
    return tank.getHpPercent() > 70 ? "TurretLaser" : "TurretHarpoon";
}

void hoverTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    HoverTank& tank = foe.state<HoverTank>();
    if (escortDown(kHoverEscort)) ++tank.emptyTurns;
    if (tank.emptyTurns >= 3) {
        foe.spawnFoe({hoverRefill(foe)}, foe.level, 0, kHoverEscort);
        tank.emptyTurns = 0;
    }

    const Ptr<Foe> escort = Battle::foe(kHoverEscort);
    Action action = anyOf({kSmash, kBarrage});
    if (below(foe, 75) && chance(0.33) && heroUnshaken(Stats::DEFENCE)) action = kFlak;
    if (below(foe, 40) && foe.buffs[Stats::EVADE] <= 120) action = kHunker;
    if (!escort || (escort->dead && chance(0.2)) || (Battle::foeCount() == 1 && chance(0.5))) action = kCharge;
    if (keptToBlows(foe)) action = anyOf({kSmash, kBarrage});
    foe.animate(action);
}

const BanterLadder kGigaBanter{Text::gigaFortress, {{{2}}, {{3}}, {lineBelow(4, 60)}, {lineBelow(5, 30)}}, false};

void gigaTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    GigaTank& tank = foe.state<GigaTank>();
    ++tank.turns;
    kGigaBanter.climb(foe);

    // The heal leaves the turn untaken, so the tank, first in the list, moves again before any escort.
    if (std::exchange(tank.healsNext, false)) {
        foe.turnTaken = false;
        foe.getHeal({.damage = foe.maxHP * (foe.isHard ? 0.035 : 0.02), .randomness = 5});
        return;
    }
    tank.healsNext = true;

    Action action = anyOf({kSmash, kBarrage});
    if (below(foe, 75) && chance(0.25) && (heroUnshaken(Stats::ATTACK) || heroUnshaken(Stats::MAGIC_ATTACK))) {
        action = kGale;
    }
    if (Battle::foeCount() == 1 && chance(0.5)) action = kCharge;
    if (keptToBlows(foe)) action = anyOf({kSmash, kBarrage});
    if (tank.turns >= 7) {
        action = kEscort;
        tank.turns = 0;
    }
    foe.animate(action);
}

// ---- Moves

// The smash that shakes every hero: it also opens the battle from the intro, outside any turn, so it says who is
// striking and whom. Nobody struck by it may counter.
Move quake(double power, Status status, Amount statusChance) {
    return [=](Foe& foe) {
        Battle::action.caster = &foe;
        const bool countersWere = std::exchange(Battle::counterEnabled, false);
        struct Restore {
            bool was;
            ~Restore() { Battle::counterEnabled = was; }
        } restore{countersWere};
        if (foe.graphic) foe.graphic->makeMagic("EffectSmash", 0, 0, true);
        strike(power).status(status, 1, statusChance).on(TargetKind::ALL_ENEMY)(foe);
    };
}

// In the first battle against Tovrek the tank is not to be beaten, and grows a hundredfold at every smash.
void overwhelm(Foe& foe) {
    if (Flags::battleEvent != Flags::TOVREK_BATTLE_1) return;
    foe.attack *= 100;
    foe.accuracy *= 100;
}

Move onStandby(double power) {
    return [power](Foe& foe) {
        if (foe.graphic) foe.graphic->makeMagic("BackupHit");
        strike(power).on(TargetKind::ALL_STANDBY)(foe);
    };
}

Move ram(double power, Status status, int turns, Amount statusChance) {
    return sequence({showOnEachHero("EffectSmash"),
                     strike(power).status(status, turns, statusChance).on(TargetKind::ALL_ENEMY)});
}

// Each shell of the barrage may stray onto any hero, the loved ones too.
Move shells(double power) {
    return [power](Foe& foe) {
        if (chance(0.25)) Battle::action.target = Battle::randomPlayer(true);
        Battle::action.reach = TargetKind::ONE_ENEMY;
        if (foe.graphic && Battle::action.target) foe.graphic->makeMagic("EffectSmash2");
        strike(power).split(15, 5).element(Element::BOMB, 100)(foe);
    };
}

// A gust that first saps the heroes' magic and then, with the wind, their strength. Both blows of a volley that is not
// the last are not final either.
void gale(Foe& foe) {
    const bool last = Battle::finalHit;
    const int sapped = foe.isHard ? -30 : -20;
    foe.graphic->makeMagic("EffectWind", 0, 0, true);
    Battle::finalHit = last;
    sendToAll({.buffEffect = Stats::MAGIC_ATTACK, .buffChance = 100, .buffDegree = sapped, .accuracy = 200,
               .critical = 0, .statusOnly = true});
    Battle::finalHit = last;
    sendToAll({.type = Stats::MAGIC_ATTACK, .damage = Options::multihits ? 44.0 / 3 : 44, .element = Element::WIND,
               .elementDegree = 100, .buffEffect = Stats::ATTACK, .buffChance = 100, .buffDegree = sapped,
               .accuracy = 200, .critical = 0});
}

// Sends away the escorts that can no longer fight; the slots they leave are filled at the end of the move.
void dismissEscorts(Foe& foe) {
    tankRefillingEscorts = true;
    for (Foe* escort : std::vector(Battle::foes)) {
        if (escort == &foe || escort->dead) continue;
        if (escort->has(Status::STUN) || escort->has(Status::FREEZE) || escort->has(Status::SYPHON)) {
            escort->animate("flee");
        }
    }
}

void refillEscorts(Foe& foe) {
    std::vector<std::string_view> escorts{"TurretHarpoon2", "BombAcid", "BombEarthquake", "BombShockwave"};
    if (Options::altFoes) escorts.emplace_back("BombNuke");
    refillSlots(foe, kGigaEscorts, escorts);
    tankRefillingEscorts = false;
}

// The escorts go at once when the tank falls or leaves: no death of their own, but counted beaten.
Move hideTurrets(std::initializer_list<int> slots) {
    return [slots = std::vector(slots)](Foe&) {
        for (const int slot : slots) {
            if (const Ptr<Foe> escort = Battle::foe(slot); escort && !escort->dead) escort->quickKill();
        }
    };
}

// With the tank battles' escorts riding on the hull, the marks that heroes aim at move off the turrets.
Move aimPoints(bool gigaBattle) {
    return [gigaBattle](Foe& foe) {
        if (!(gigaBattle ? inGigaBattle() : inHoverBattle())) return;
        TargetMC& clip = *foe.clip();
        if (gigaBattle) clip.points[1].y += 25;
        clip.points[3].x -= 30;
        clip.points[4].x -= 20;
    };
}

// ---- Records

const HpMarks kWounds{75, 40};

const FoeRecord kTank{
    .graphicType = "Hovertank", .graphicScale = 90, .catchRate = Catching::UNCATCHABLE, .boxSize = 3,
    .cantFlee = true,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 2.5},
    .hit2HP = 6,
    .buffs = {.HP = Constants::HP_RESISTANCE_LOW},
    .afterInit = [](Foe& foe) {
        if (Options::surpriseAttack) foe.turnTaken = true;
    },
};

const FoeFamily kTanks{kTank, {
    {.name = "BossTankHover", .skins = kHover, .icon = 1052,
     .stats = {.HP = 3400},
     .elements = {.thunder = 1.8, .wind = 0, .water = 1.5, .bio = 0, .bomb = 1.5},
     .statuses = {.stun = 0, .freeze = 0, .poison = 0, .stagger = 0, .dispel = 0, .death = 0},
     .buffs = {.all = 1.2},
     .extraResistance = {.elements = {.fire = 0, .earth = 0.5, .water = 0, .dark = -1},
                         .statuses = {.curse = 0.5, .weak = 0.5},
                         .buffs = {.all = 1.4}},
     .rewards = {.EXP = 170, .AP = 26, .SP = 26, .gold = 310},
     .drops = {{Items::kevlar, 100}, {Items::kevlar, 100}, {Items::powder, 100}, {Items::rune, 100},
               {Items::plutonium, 100}},
     .afterInit = [](Foe& foe) {
         if (MapData::area == MapData::TEMPLE_OF_TRIALS) {
             foe.attack *= 1.5;
             foe.magicAttack *= 1.5;
         }
         if (Options::surpriseAttack) foe.turnTaken = true;
     },
     .takeTurn = hoverTurn,
     .setPointers = aimPoints(false),
     .moves = {{"attack1", sequence({overwhelm, quake(70, Status::STAGGER, hard(0, 25))})},
               {"attack11", onStandby(70)},
               {"attack2", ram(110, Status::BURN, 2, hard(0, 50))},
               {"attack3", shells(200)},
               {"special1", sequence({raise(Stats::ACCURACY, hard(80, 100)), raise(Stats::EVADE, hard(80, 100))})},
               {"special2", magic(22).split(2).element(Element::WIND, 100).debuff(Stats::DEFENCE, hard(-20, -30), 100)
                                .accuracy(200).critical(0).on(TargetKind::ALL_ENEMY)},
               {"skinDamage", skinStepsAt(kWounds, kHover)},
               {"hideTurrets", hideTurrets({kHoverEscort})}}},

    {.name = "BossTankGiga", .skins = kGiga, .icon = 1044,
     .stats = {.HP = 8000},
     .elements = {.fire = 0, .thunder = 1.5, .ice = 1.5, .earth = 1.8, .wind = 0, .water = 1.5, .bio = 0,
                  .bomb = 1.8},
     .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .stagger = 0, .death = 0},
     .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.8,
               .evade = 1.8},
     .extraResistance = {.elements = {.thunder = 1, .ice = 1, .water = 1}},
     .rewards = {.EXP = 270, .AP = 44, .SP = 44, .gold = 420},
     .drops = {{Items::steel, 100}, {Items::pipe, 100}, {Items::powder, 100}, {Items::cpu, 100},
               {Items::titanium, 100}},
     .takeTurn = gigaTurn,
     .setPointers = aimPoints(true),
     .moves = {{"attack1", quake(90, Status::STAGGER, hard(25, 50))},
               {"attack11", onStandby(90)},
               {"attack2", ram(120, Status::DISABLE, 1, hard(25, 100))},
               {"attack3", shells(240)},
               {"special3", gale},
               {"special4A", dismissEscorts},
               {"special4", sequence({raise(Stats::ATTACK, hard(30, 50)), raise(Stats::MAGIC_ATTACK, hard(30, 50))})},
               {"special4B", refillEscorts},
               {"skinDamage", skinStepsAt(kWounds, kGiga)},
               {"hideTurrets", hideTurrets(kGigaEscorts)}}},
}};

// ---- Clips

Condition gigaSkin() {
    return [](TargetMC& clip) { return isGiga(clip.skin); };
}

void carryEscorts(TargetMC& clip) {
    if (const Ref<GraphicController> tank = clip.controller(); tank && clip.self) BattleStage::initTurrets(*tank);
}

// The charge ends on one spot of the stage, whoever it was aimed at.
void chargeAcrossTheStage(TargetMC& clip) {
    clip.setXY();
    clip.X = 180;
    clip.Y = 290;
    clip.move(0, 1);
}

void recordTankFall(TargetMC& clip) {
    if (isGiga(clip.skin)) return recordFall(Medals::drillBreaker, Flags::SUPER_TANK_DEFEATED);
    recordFall(Medals::bashTheFash, Flags::TANK_DEFEATED);
}

// A hover tank that runs counts as beaten; a giga tank that runs is simply gone.
void recordTankFlight(TargetMC& clip) {
    if (!isGiga(clip.skin)) recordFall(Medals::bashTheFash, Flags::TANK_DEFEATED);
}

const Step kShells = ownerMove("attack3");

const ClipFamily kHovertankClips{"Hovertank", {
    {"attack1", each({26, 64, 69, 74}, shake("tiny")), each({32, 41}, shake()), each({38, 46}, shake("big")),
                at(37, ownerMove()), at(45, ownerMove("attack11")), at(92, k())},
    {"attack2", each({10, 13, 19, 30, 37}, shake("tiny")), at(25, shake()), at(47, chargeAcrossTheStage),
                at(81, ownerMove()), at(82, shake("big")), at(103, glideHome(30)), at(134, k())},
    {"attack3", each({21, 25, 29, 33, 37, 41, 45, 49}, shake("tiny")),
                each({20, 22, 26, 28, 32, 34, 38, 40, 44, 46}, extraHit(kShells)),
                each({24, 30, 36, 42}, partial(kShells)), at(48, kShells), at(67, k())},
    {"special1", at(58, ownerMove()), at(93, k())},
    {"special2", at(47, extraHit(ownerMove())), at(58, ownerMove()), at(74, k())},
    {"special3", each({33, 37, 41, 45, 49, 53, 57, 61, 65}, shake("tiny")), each({37, 49}, extraHit(ownerMove())),
                 at(61, ownerMove()), at(84, k())},
    {"special4", each({8, 15, 27, 42, 51, 60}, shake("tiny")), at(6, ownerMove("special4A")), at(46, ownerMove()),
                 at(87, ownerMove("special4B")), at(93, k())},
    {"heal", at(1, sound("heal2")), at(16, when(gigaSkin(), say("gigaFortress", 7, 8))), at(32, k())},
    {"hit1", at(1, ownerMove("skinDamage"), sound("tankhit")),
             at(6, when(skinIs(2), say("tovrek", 18)), unless(gigaSkin(), say("tovrek", 26))), at(21, k())},
    {"hit2", at(1, ownerMove("skinDamage"), sound("tankhit2")), at(2, shake()), at(25, k())},
    {"evade", at(1, sound("tankevade")), at(17, k())},
    {"intro", at(2, carryEscorts), each({42, 49, 65, 77, 99, 106}, shake("tiny")), each({57, 70}, shake()),
              at(14, when(inBattleEvent(Flags::TOVREK_BATTLE_1), say("tovrek", 29)),
                     when(inBattleEvent(Flags::TOVREK_BATTLE_3), say("tovrek", 13))),
              at(39, when(gigaSkin(), say("gigaFortress", 1))), at(74, ownerMove("attack1")), at(129, k())},
    {"die", at(1, whiteFlash()), at(2, ownerMove("hideTurrets")), each({3, 113, 118}, shake("big")),
            each({37, 53, 63, 72, 77, 80}, shake()), at(1, sound("tankdie")), at(52, part("gun1", "die")),
            at(75, part("gun2", "die")), at(92, when(inBattleEvent(Flags::TOVREK_BATTLE_3), say("tovrek", 23))),
            each({111, 116}, makeMagic("WhiteFlash"), sound("tankboom")), at(119, dropItems()),
            at(253, recordTankFall), at(267, dead())},
    {"flee", each({24, 30}, shake("tiny")), at(31, recordTankFlight), at(32, ownerMove("hideTurrets"), flee())},
    {"stand", at(1, stand()), at(65, ks())},
}};

// ---- Looks

// The damage stage is the skin: the second and third of each tank show their wounds.
const FoeLook kHovertankLook{"Hovertank", {
    .rig = "foes/hovertank",
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        Tags& tags = costume.look.tags;
        const int wounds = state.skin - (isGiga(state.skin) ? kGiga : kHover);
        if (isGiga(state.skin)) tags.emplace_back("giga");
        if (wounds >= 1) tags.emplace_back("damage2");
        if (wounds >= 2) tags.emplace_back("damage3");
    },
}};

}  // namespace
}  // namespace vm::family
