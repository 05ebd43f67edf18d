// Jack of the third old game and his slingers: a grinning lantern-head who bowls through the row, blows it up and sets
// it alight, and keeps his side of the screen full. The sword slinger cuts at close range; the gun slinger fires
// volleys over the row, throws hand bombs and keeps one shot that can kill.
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Skin numbers of the two slingers, in the same order as the species list in kSlingerLook, gun
// first. The records and the look both rest on that order, so change them together.
constexpr int kGun = 1, kSword = 2;

// Fetched with foe.state<Jack>(). jackTurn moves the turn count and jackWound moves the health
// mark; neither touches the other's field.
struct Jack {
    int turns = 0;    // towards the squad call, on his sixth turn and every fifth after
    int blood = 80;   // the health mark below which the next blow readies his counter
};

// ---- Turns

void jackTurn(Foe& foe) {
    // A false answer leaves before anything is rolled or counted, so a turn refused here brings
    // the squad call no nearer.
    if (!retro::startTurn(foe)) return;
    int& turns = foe.state<Jack>().turns;
    int roll = randomInt(5);
    // Each health step draws afresh and replaces the roll before it: 0 to 4 at first, 1 to 4 below
    // 70, which drops attack1, and 2 to 4 below 40, which drops attack2 as well. Index 5, the
    // squad call, is outside every one of these ranges.
    if (below(foe, 70)) roll = 1 + randomInt(4);
    if (below(foe, 40)) roll = 2 + randomInt(3);
    // Stands after the rolls because it overrides them at any health. The count is 5 at the end of
    // the fifth turn, so the sixth calls the squad; the reset and the increment below leave it at
    // 1, it is back at 5 after the tenth, and the eleventh calls again.
    if (turns >= 5) {
        roll = 5;
        turns = 0;
    }
    static constexpr Action kMoves[] = {"attack1", "attack2", "attack3", "special1", "special2", "special3"};
    // Indexes 0 to 2 are the attacks whose clips walk up to the target and home again; the
    // specials are done on the spot. Reordering kMoves means changing this test too.
    if (roll <= 2) foe.graphic->setXY();
    foe.animate(kMoves[roll]);
    ++turns;
}

void swordTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(4);
    // Berserk fixes the choice on attack3, a single blow.
    if (foe.has(Status::BERSERK)) roll = 2;
    static constexpr Action kMoves[] = {"attack1", "attack2", "attack3", "attack4"};
    // Needs no test on the roll, since all four sword clips walk up and back. The gun slinger's
    // turn has no such call because attack5 to attack8 contain no walk.
    foe.graphic->setXY();
    foe.animate(kMoves[roll]);
}

void gunTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(4);
    // Tested before berserk and returns at once, so a slinger under both statuses evades and the
    // roll is thrown away.
    if (foe.has(Status::SYPHON)) return foe.animate("evade");
    if (foe.has(Status::BERSERK)) roll = 0;
    static constexpr Action kMoves[] = {"attack5", "attack6", "attack7", "attack8"};
    foe.animate(kMoves[roll]);
}

// Each wound past a mark of twenty readies his answer, whether or not the battle lets it come.
void jackWound(Foe& foe) {
    // With counters switched off the mark stays where it is, so no step is used up.
    if (!Options::counterAttacks) return;
    int& blood = foe.state<Jack>().blood;
    if (!below(foe, blood)) return;
    foe.readyCounterAttack(1);
    // The mark drops one step per blow, however deep the blow goes. A hit from 90 to 50 percent
    // readies one answer and moves the mark from 80 to 60; the next hit finds him still below 60,
    // readies another and moves it to 40.
    blood -= 20;
}

// ---- Moves

// Who he calls in: slingers, or the clay folk in the other catalogue.
using Newcomers = std::vector<std::string_view>;

// The lambda keeps its own copies of both lists and the slot, so it can outlive the temporaries
// passed in. The catalogue option is read when the move runs, not when the constants below are
// built at start-up.
Move callIn(Newcomers slingers, Newcomers clays, int slot) {
    return [=](Foe& foe) { foe.spawnFoe(Options::altFoes ? clays : slingers, foe.level, 0, slot, true); };
}

// These constants are built from top to bottom at start-up, so the list must stand above the moves
// that copy it, and the moves above the kJacks record that copies them.
const Newcomers kEitherSlinger{"ClassicSlingerGun", "ClassicSlingerSword"};
const Move kSwordToFront = callIn({"ClassicSlingerSword"}, {"ClassicClayRed", "ClassicClayLight"}, 0);
const Move kGunToFront = callIn({"ClassicSlingerGun"}, {"ClassicClayBlue", "ClassicClayDark"}, 0);
// Wing and middle differ only when the clay folk are used: two colours to choose from here, four
// in the middle. With slingers both pass the same list.
const Move kSquadWing = callIn(kEitherSlinger, {"ClassicClayRed", "ClassicClayBlue"}, -1);
const Move kSquadMiddle =
    callIn(kEitherSlinger, {"ClassicClayRed", "ClassicClayLight", "ClassicClayBlue", "ClassicClayDark"}, -1);

void squadCall(Foe& foe) {
    if (foe.isHard) {
        foe.buff(Stats::ATTACK, 30, true);
        foe.buff(Stats::MAGIC_ATTACK, 30, true);
    }
    // Four calls in a row, wings outermost. The list holds pointers because a braced list of Move
    // values would copy each of them.
    for (const Move* call : {&kSquadWing, &kSquadMiddle, &kSquadMiddle, &kSquadWing}) (*call)(foe);
}

// A volley: each shot goes to a freshly drawn hero.
Move volley(Strike shot) {
    return [shot](Foe& foe) {
        shot(foe);
        // The redraw follows the shot, so the first shot goes to the target already set and each
        // draw serves the shot after it.
        Battle::action.target = Battle::randomPlayer();
    };
}

// ---- Records

const FoeRecord kRetro3 = retro::commonRecord({});

// Move names must match the clip names, since a clip's plain ownerMove() gives no name of its own.
// Powers are tied to the clips as well: attack2 lands on three frames and is written as 160.0 / 3,
// about 53.3 a blow, while the 6 and 3 given to split are the numbers of blow frames in special1
// and special2. Adding or removing a frame means changing the number here.
const FoeFamily kJacks{kRetro3, {
    {.name = "ClassicJack", .graphicType = "ClassicJackMC", .graphicScale = 97, .skins = 1, .icon = 1177,
     .catchRate = Catching::JACK_RATE, .boxSize = 3,
     .stats = {.HP = 2366, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.2, .evade = 4},
     .hit2HP = 6,
     .elements = {.fire = 0.5, .thunder = 1.8, .earth = 1.5, .wind = 0, .bio = 0, .bomb = 1.5},
     .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0, .stagger = 0, .wet = 0,
                  .weight = 0, .weak = 0, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4, .evade = 1.4},
     .extraResistance = {.elements = {.thunder = 1.5, .earth = 1, .water = 0},
                         .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5,
                                   .accuracy = 1.5, .evade = 1.5}},
     .rewards = {.EXP = 220, .AP = 20, .SP = 20, .gold = 160},
     .drops = {{Items::pumpkin, 100}, {Items::pumpkin, 100}, {Items::cpu, 100}, {Items::titanium, 100},
               {Items::gamechild, 100}},
     .takeTurn = jackTurn,
     .counter = retaliateWithAny({"special1", "special2"}),
     .onHit = jackWound,
     .moves = {{"attack1", strike(90)},
               {"attack2", strike(160.0 / 3)},
               {"attack3", sequence({strike(150).element(Element::EARTH, 30).on(TargetKind::CENTER_ENEMY),
                                     kSwordToFront})},
               {"special1", sequence({strike(120).split(6).element(Element::BOMB, 100).accuracy(90)
                                          .on(TargetKind::ALL_ENEMY), kGunToFront})},
               {"special2", sequence({magic(90).split(3).element(Element::FIRE, 100).accuracy(90)
                                          .on(TargetKind::ALL_ENEMY),
                                      magic(20).element(Element::FIRE, 100).accuracy(90)
                                          .debuff(Stats::DEFENCE, -30, hard(50, 100)).on(TargetKind::ALL_ENEMY)})},
               {"special3", squadCall}}},
}};

// Holds what both slingers share, so a change to health, resistances, rewards or counter chance
// reaches the two of them. It must stay above kSlingers, which is built from it.
const FoeRecord kSlinger = retro::commonRecord({
    .graphicType = "ClassicSlingerMC", .graphicScale = 83, .catchRate = Catching::SLINGER_RATE, .boxSize = 2,
    .stats = {.HP = 271, .attack = 3.5, .magicAttack = 3.5, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.4},
    .hit2HP = 35,
    .elements = {.thunder = 1.5, .earth = 0.5, .water = 1.8, .bio = 0, .bomb = 1.5},
    .statuses = {.burn = 0, .freeze = 0, .poison = 0, .syphon = 0.5, .curse = 0, .stagger = 0, .wet = 0, .weight = 0,
                 .weak = 0},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.3, .evade = 1.3},
    .extraResistance = {.elements = {.earth = 0, .water = 0.5}, .statuses = {.stun = 0}},
    .rewards = {.EXP = 18, .AP = 3.6, .SP = 3.6, .gold = 30},
    .counterChance = 0.25,
});

// The two share one set of clips, which is why the sword's moves are numbered 1 to 4 and the gun's
// 5 to 8. The sword's attack1 is 70.0 / 3 for its three blow frames. The gun's handbomb entry has
// no clip of that name and gunTurn doesn't roll it; attack6 casts a spell instead of striking.
const FoeFamily kSlingers{kSlinger, {
    {.name = "ClassicSlingerSword", .skins = kSword, .icon = 1176,
     .drops = {{Items::spring, 75}, {Items::shuriken, 75}, {Items::buckle, 50}, {Items::steel, 25},
               {Items::leather, 25}},
     .takeTurn = swordTurn,
     .counter = retro::counter("attack4"),
     .moves = {{"attack1", strike(70.0 / 3)},
               {"attack2", strike(85).split(5)},
               {"attack3", strike(120).accuracy(90)},
               {"attack4", strike(190).accuracy(60)}}},

    {.name = "ClassicSlingerGun", .skins = kGun, .icon = 1175,
     .drops = {{Items::spring, 75}, {Items::pipe, 75}, {Items::powder, 50}, {Items::bomb, 25}, {Items::leather, 25}},
     .takeTurn = gunTurn,
     .counter = retro::counter("attack5", true),
     .moves = {{"attack5", volley(strike(110).split(6, 3).element(Element::BOMB, 100))},
               {"attack6", cast("ClassicHandBomb")},
               {"handbomb", magic(70).element(Element::BOMB, 100).accuracy(150)},
               {"attack7", strike(150).element(Element::BOMB, 100).status(Status::DEATH, 1, hard(60, 100))
                               .accuracy(40)},
               {"attack8", volley(strike(180).split(5, 3).element(Element::BOMB, 100).accuracy(80))}}},
}};

// ---- Clips

Step line(int number) { return say("qtx3", number); }

// True while the flag's quantity is zero. The intro uses it to add one more line for a summoned
// Jack.
bool halloweenOff(TargetMC&) { return Flags::HALLOWEEN.quantity == 0; }

// Shared by Jack's clips and the slingers', so a new distance or pace here alters both. Blow
// frames are set in each clip by hand and don't follow.
const Step kWalkUp = approach(10, 12), kWalkBack = goHome(24);

// Clips that walk swap the layer on the way in and reset it after the walk home; keep the two
// paired. In special1 five extra blows and one plain one make the six of its split, and in
// special2 two and one make three. A summoned Jack's special3 shows an effect instead of running
// squadCall.
const ClipFamily kJackClips{"ClassicJackMC", {
    {"attack1", at(7, kWalkUp), at(14, swapLayer()), at(23, ownerMove()), at(25, kWalkBack), at(36, resetLayer()),
                at(49, k())},
    {"attack2", at(7, kWalkUp), at(14, swapLayer()), each({21, 27, 33}, ownerMove()), at(37, kWalkBack),
                at(48, resetLayer()), at(61, k())},
    {"attack3", at(7, kWalkUp), at(14, swapLayer()), at(24, ownerMove(), shake("big")), at(30, kWalkBack),
                at(41, resetLayer()), at(54, k())},
    {"special1", each({27, 31, 35, 43, 47}, retro::extraBlow(ownerMove())), at(29, foeOnly(line(8), line(7))),
                 at(39, ownerMove()), at(83, k())},
    {"special2", each({55, 65}, retro::extraBlow(ownerMove())), at(60, ownerMove()),
                 at(67, foeOnly(sayLines("qtx3", {9, 7}))), at(86, k())},
    {"special3", at(16, either(isSummon(), effectOf("ClassicJack"), ownerMove())), at(22, k())},

    {"intro", label(1, "null"), label(40, "intro2"),
              at(49, summonOnly(hidePlayers(), [](TargetMC& clip) { clip.y += 30; })), at(61, shake("small")),
              at(66, foeOnly(line(5))), at(67, retro::summonLine(), summonOnly(when(halloweenOff, line(25)))),
              at(68, k())},
    {"stand", at(1, stand()), at(33, ks())},
    {"hit1", at(9, foeOnly(line(6))), at(17, k())},
    {"hit2", at(7, foeOnly(line(6))), at(22, k())},
    {"evade", at(18, k())},
    {"heal", at(25, k())},
    {"die", at(1, shake("small")), at(2, dropItems()), at(14, shake("small")), at(49, foeOnly(line(10))),
            at(59, [](TargetMC&) { Battle::extremeMedal(); }), at(65, dead())},
    {"flee", at(24, showPlayers()), at(27, flee())},
}};

// The split numbers of the records can be checked here: attack5 has three extra and three plain
// blows for split(6, 3), attack8 two and three for split(5, 3), and attack2 four and one for
// split(5). For a summon, attack4 approaches with the offset turned round, -40 for 40, and its
// blow becomes an effect, as in attack7.
const ClipFamily kSlingerClips{"ClassicSlingerMC", {
    {"attack1", at(7, kWalkUp), at(14, swapLayer()), each({22, 26, 31}, ownerMove()), at(33, kWalkBack),
                at(37, foeOnly(line(3))), at(43, resetLayer()), at(63, k())},
    {"attack2", at(7, approach(25, 12)), at(14, swapLayer()), each({22, 24, 26, 30}, retro::extraBlow(ownerMove())),
                at(28, ownerMove()), at(34, kWalkBack), at(37, foeOnly(sayLines("qtx3", {3, 4}))),
                at(45, resetLayer()), at(61, k())},
    {"attack3", at(7, approach(30, 12)), at(14, swapLayer()), at(23, ownerMove()), at(26, kWalkBack),
                at(37, resetLayer()), at(56, k())},
    {"attack4", at(7, either(isSummon(), approach(-40, 12), approach(40, 12))), at(14, swapLayer()),
                at(22, shake("small")), at(23, either(isSummon(), effectOf("ClassicSlingerSword"), ownerMove())),
                at(26, kWalkBack), at(27, foeOnly(line(1))), at(37, resetLayer()), at(56, k())},
    {"attack5", each({11, 15, 19}, retro::extraBlow(ownerMove())), each({13, 17, 21}, ownerMove()), at(30, k())},
    {"attack6", at(20, foeOnly(line(4))), at(21, ownerMove()), at(22, k())},
    {"attack7", at(13, foeOnly(line(2))),
                at(22, either(isSummon(), effectOf("ClassicSlingerGun"), ownerMove()), shake("big")), at(49, k())},
    {"attack8", each({25, 29}, retro::extraBlow(ownerMove())), each({27, 32, 36}, ownerMove()), at(52, k())},

    {"intro", label(1, "null"), at(1, randomDelay(30)), label(31, "intro2"), at(62, foeOnly(line(0))),
              at(63, retro::summonLine()), at(66, k())},
    {"stand", at(1, stand()), at(42, ks())},
    {"hit1", at(1, sound("slingerhit")), at(22, k())},
    {"hit2", at(1, sound("slingerhit")), at(30, k())},
    {"heal", at(1, sound("cheal")), at(34, k())},
    {"evade", at(21, k())},
    {"die", at(1, sound("slingerdie")), at(2, dropItems()), at(50, dead())},
    {"flee", at(28, flee())},
}};

// ---- Looks

const FoeLook kJackLook{"ClassicJackMC", {.rig = "foes/jack"}};

// One rig serves both slingers, and the species tell them apart in the order of kGun and kSword.
const FoeLook kSlingerLook{"ClassicSlingerMC", {
    .rig = "foes/slinger",
    .species = {"gun", "sword"},
}};

}  // namespace
}  // namespace vm::family
