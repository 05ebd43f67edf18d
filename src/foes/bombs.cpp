// The countdown bombs: each shows a number and counts it down on its turns, and on the turn that begins at 1 it goes
// off. A syphoned bomb is defused instead, and gives up.
#include "foes/boss/boss.h"
#include "foes/tanks.h"
#include "shell/game.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kNuke = 2, kEarthquake = 5, kAcid = 6, kShockwave = 7;
constexpr int kShownWhenBroken = 6;

bool onHoverTank() { return Flags::battleEvent == Flags::TOVREK_BATTLE_3 || Flags::battleEvent == Flags::BOSS_RUSH; }
bool onGigaTank() {
    return Flags::battleEvent == Flags::GIGA_TANK_BATTLE || Flags::battleEvent == Flags::SUPER_BOSS_RUSH;
}

// The bomb's turns read the count that its figure keeps, which every clip it plays shows.
int countdownOf(const Foe& foe) { return foe.graphic ? foe.graphic->countdown : 0; }

void showCountdown(Foe& foe, int number) {
    if (foe.graphic) foe.graphic->setLook(&FigureState::countdown, number);
}

// ---- Turns

constexpr Action kDefused = "evade", kTick = "special1", kFuse = "special2";

void bombTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = kTick;
    if (countdownOf(foe) == 1) {
        action = kFuse;
        if (foe.has(Status::SYPHON)) {
            surrender(foe);
            action = kDefused;
        }
    }
    // The acid and the shockwave reach everyone, but are drawn over the third hero of the row, whoever stands there.
    if (foe.skin == kAcid || foe.skin == kShockwave) {
        const Ptr<Player> third = Battle::player(2);
        Battle::action.target = third ? third : Battle::randomPlayer();
    }
    foe.animate(action);
}

// ---- Moves

void tick(Foe& foe) {
    if (countdownOf(foe) > 1) showCountdown(foe, countdownOf(foe) - 1);
}

void nuke(Foe& foe) {
    Battle::action.reach = TargetKind::ALL_ENEMY;
    foe.graphic->makeMagic("Nuke2");
}

// The earthquake falls on its own hero first, then heaves the ground under all.
void earthquake(Foe& foe, int step) {
    if (step == 1) {
        if (!Battle::action.target) return;
        Battle::action.reach = TargetKind::ONE_ENEMY;
        strike(1000).element(Element::EARTH, 25).accuracy(150)(foe);
        foe.graphic->makeMagic("EffectSmash");
        return;
    }
    strike(100).element(Element::EARTH, 100).status(Status::STAGGER, 1, hard(25, 50)).on(TargetKind::ALL_ENEMY)(foe);
    foe.graphic->makeMagic("EffectEarth", 0, 0, true);
}

void acid(Foe& foe) {
    magic(250).element(Element::BIO, 100).status(foe.isHard ? Status::SCORCHED : Status::BURN, 5, 100).accuracy(300)
        .on(TargetKind::ALL_ENEMY)(foe);
}

const Move kShockwaveBlast =
    magic(250).split(3).element(Element::WIND, 100).status(Status::DISPEL, 1, hard(50, 100)).accuracy(300)
        .on(TargetKind::ALL_ENEMY);

// A bomb that has hopped away asks to be replaced, in its tank battles. The battle drops a foe that has left from its
// counters, so only the tanks fill their slots again.
Move replaceMe(bool (*inItsBattle)()) {
    return [inItsBattle](Foe& foe) {
        if (inItsBattle()) Battle::counterStack.push_back(&foe);
    };
}

Move successor(std::vector<std::string_view> classes) {
    return [classes](Foe& foe) { foe.spawnFoe(classes, foe.level, 0, foe.position); };
}

// Where the heroes aim at a bomb that rides on a tank.
void aimOnTheHull(Foe& foe) {
    TargetMC& clip = *foe.clip();
    Point shift1, shift2;
    if (foe.skin == kNuke) {
        if (!onHoverTank()) return;
        shift1 = {0, 125};
        shift2 = {-50, 50};
    } else {
        constexpr Point kMarks[][2] = {{{0, 202}, {-85, 44}}, {{0, 152}, {-95, 77}}, {{0, 66}, {-85, 44}}};
        if (!onGigaTank() || foe.position < 1 || foe.position > 3) return;
        shift1 = kMarks[foe.position - 1][0];
        shift2 = kMarks[foe.position - 1][1];
    }
    clip.points[1] = clip.points[1] + shift1;
    clip.points[2] = clip.points[2] + shift2;
}

// ---- Records

const std::vector<std::string_view> kGigaEscorts{"TurretHarpoon2", "BombAcid", "BombEarthquake", "BombShockwave"};

const FoeRecord kBomb{
    .graphicType = "Nuke", .graphicScale = 90, .catchRate = Catching::UNCATCHABLE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 3.5, .magicDefence = 3.5, .accuracy = 4, .evade = 2},
    .elements = {.fire = 0, .thunder = 1.5, .ice = 1.5, .earth = 1.8, .wind = 0, .water = 1.5, .bio = 0, .bomb = 1.8},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.5,
              .evade = 1.5},
    .extraResistance = {.elements = {.thunder = 1, .ice = 1, .bomb = -1}, .statuses = {.syphon = 0, .death = 0}},
    .rewards = {.EXP = 52, .AP = 4, .SP = 4, .gold = 44},
    .takeTurn = bombTurn, .counter = successor(kGigaEscorts),
    .setPointers = aimOnTheHull,
    .moves = {{"special1", tick}, {"replaceMe", replaceMe(onGigaTank)}},
};

const FoeFamily kBombs{kBomb, {
    {.name = "BombNuke", .skins = kNuke, .icon = 1053,
     .stats = {.HP = 589, .defence = 4, .magicDefence = 4},
     .elements = {.fire = 1, .thunder = 1.8, .ice = 1.5, .earth = 1, .wind = 0, .water = 1.5, .bio = 0, .bomb = 1.5},
     .statuses = {.poison = 0, .stagger = 0},
     .buffs = {.all = 1},
     .extraResistance = {.elements = {.fire = 0, .thunder = 1.8, .ice = 1.5, .earth = 0.5, .water = 0, .bomb = 1.5,
                                      .dark = -1},
                         .statuses = {.syphon = 0.5, .death = 0.5}},
     .drops = {{Items::steel, 50}, {Items::powder, 50}, {Items::spring, 40}, {Items::plutonium, 2}},
     // Away from the hover tank it is open to earth, whatever the challenges say.
     .afterInit = [](Foe& foe) {
         if (!onHoverTank()) foe.elementalResistance[Element::EARTH] = 1.8;
     },
     .counter = successor({"TurretHarpoon"}),
     .moves = {{"special2", nuke}, {"replaceMe", replaceMe(onHoverTank)}}},

    {.name = "BombEarthquake", .skins = kEarthquake, .icon = 1045,
     .stats = {.HP = 555},
     .statuses = {.burn = 0, .freeze = 0.3, .poison = 0, .syphon = 0.3, .stagger = 0, .death = 0.3},
     .rewards = {.EXP = 55, .gold = 48},
     .drops = {{Items::steel, 100}, {Items::pipe, 30}, {Items::powder, 30}, {Items::iron, 75}, {Items::titanium, 2}},
     .moves = {{"special3", earthquake}}},

    {.name = "BombAcid", .skins = kAcid, .icon = 1046,
     .stats = {.HP = 355},
     .statuses = {.burn = 0, .stun = 0.3, .poison = 0, .syphon = 0.3, .stagger = 0, .death = 0.3},
     .drops = {{Items::steel, 100}, {Items::pipe, 30}, {Items::powder, 30}, {Items::glass, 50}, {Items::virus, 50}},
     .moves = {{"special4", acid}}},

    {.name = "BombShockwave", .skins = kShockwave, .icon = 1047,
     .stats = {.HP = 446},
     .statuses = {.burn = 0, .stun = 0.3, .freeze = 0.3, .poison = 0, .syphon = 0.3, .stagger = 0, .death = 0.3},
     .drops = {{Items::steel, 100}, {Items::pipe, 30}, {Items::powder, 30}, {Items::spring, 50}, {Items::gear, 75}},
     .moves = {{"special5", kShockwaveBlast}}},
}};

// ---- Clips

constexpr int kFirstGigaEscort = 5;

// The count starts at 4, at 3 for the giga tank's bombs, and at 3 for all in the arena.
void startCountdown(TargetMC& clip) {
    int count = clip.skin >= kFirstGigaEscort ? 3 : 4;
    if (Flags::battleEvent == Flags::ARENA_BATTLE) count = 3;
    clip.countdown = count;
    if (const Ref<GraphicController> figure = clip.controller()) figure->countdown = count;
}

// The blast leaves the tank behind, so that it may fly where it must.
void breakAway(TargetMC& clip) {
    if (const Ptr<Foe> bomb = clip.self ? clip.self->asFoe() : nullptr) bomb->delayedSpellFlag = 1;
}

// Falls on its hero, just above it, 25 lower than their meeting point.
void dropOnTarget(TargetMC& clip) {
    clip.setXY();
    clip.Y += 25;
    clip.move(0, 1);
    clip.swapLayer(true);
}

// Hangs over the middle of the heroes' side.
void hangOverHeroes(TargetMC& clip) {
    clip.resetXY();
    clip.X = 300;
    clip.Y = 240;
    clip.move(0, 1);
    clip.swapLayer(true);
}

Step backInPlace() { return all(goHome(1), resetLayer()); }

Step soundOfBomb(std::string_view usual) {
    return [usual](TargetMC& clip) {
        Global::playSound(usual);
        Global::playSound(std::to_string(411 + clip.skin));
    };
}

// On the first bomb's entrance the heroes wonder at it, on the giga tank's.
const Step kFirstSighting = all(when(inBattleEvent(Flags::TOVREK_BATTLE_3), say("tovrek", 24)),
                                when(skinIn(kAcid, kShockwave), say("gigaFortress", 6, 11, 12, 13, 14)));

const Step kAfterTheBlast = say("gigaFortress", 13, 14);

const ClipFamily kNukeClips{"Nuke", {
    {"intro", at(1, randomDelay(45), startCountdown), at(123, kFirstSighting), at(135, k())},
    {"stand", at(1, stand(), when([] { return Game::mode == Game::MAP; }, [](TargetMC& clip) { clip.countdown = 1; })),
              at(74, ks())},
    {"special1", at(1, ownerMove()), at(59, k())},
    {"special2", at(15, when(skinIn(kEarthquake, kShockwave), say("gigaFortress", 9, 10, 11, 12))),
                 each({29, 45, 60, 64, 68, 73}, shake("tiny")), each({40, 48, 54}, shake()),
                 at(104, breakAway, when(skinIs(kEarthquake), animate("special3")),
                    when(skinIs(kAcid), animate("special4")), when(skinIs(kShockwave), animate("special5"))),
                 at(120, ownerMove()), at(121, dead())},
    {"special3", at(1, dropOnTarget), at(9, ownerMove("special3", 1)), at(10, shake("big")), at(32, shake()),
                 at(58, kAfterTheBlast), at(101, forceShake("big")), at(102, ownerMove("special3", 2)),
                 at(123, backInPlace()), at(125, dead())},
    {"special4", at(1, hangOverHeroes), at(64, makeMagic("WhiteFlash")), at(66, shake("big")), at(68, ownerMove()),
                 at(86, kAfterTheBlast), at(100, backInPlace()), at(102, dead())},
    {"special5", at(1, hangOverHeroes), at(71, makeMagic("WhiteFlash")), at(73, shake("big")),
                 each({74, 78}, extraHit(ownerMove())), at(82, ownerMove()), at(91, kAfterTheBlast),
                 at(103, backInPlace()), at(105, dead())},
    {"evade", at(1, sound("405")), at(19, k())},
    {"hit1", at(1, soundOfBomb("406")), at(21, k())},
    {"hit2", at(1, soundOfBomb("407")), at(2, sound("408")), at(23, k())},
    {"heal", at(1, sound("heal")), at(30, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"flee", at(69, unless([] { return tankRefillingEscorts; }, ownerMove("replaceMe")), flee())},
    {"die", at(1, shake("tiny"), [](TargetMC& clip) { clip.countdown = kShownWhenBroken; }, soundOfBomb("409")),
            at(2, sound("410")), at(7, sound("411")), at(23, sound("412")), at(30, randomDelay(20)),
            at(78, dropItems()), at(123, dead())},
}};

// ---- Looks

const FoeLook kNukeLook{"Nuke", {
    .rig = "foes/nuke",
    .species = {"nuke", "nuke", "nuke", "nuke", "earthquake", "acid", "shockwave"},
    .palettes = {"fire", "fire", "fire", "fire", "earth", "acid", "wind"},
    // Out of battle, as in the bestiary, a bomb shows its last number.
    .rollVariants = [](FigureState& state, Random&) {
        if (state.countdown == 0) state.countdown = 1;
    },
}};

}  // namespace
}  // namespace vm::family
