// The mammoths. They never surrender, and a felled one may get up again unless it was weakened or tired when it fell.
#include "foes/family.h"

namespace vm::family {
namespace {

constexpr int kWooly = 1, kCamel = 2, kWar = 3;

// ---- Turns

constexpr Action kStomp = "attack2", kCharge = "attack3", kTrumpet = "magic1";

// Begins the turn; a mammoth that the heroes' gear would scare is merely provoked. False if it has left.
bool wakeUp(Foe& foe) {
    if (!foe.startTurn()) return false;
    // BERSERK is given before an action is drawn, so it can count in this same turn: the camel and
    // the war mammoth test for it below and turn to kStomp.
    if (foe.isScared(Foe::BEASTS)) foe.gain(Status::BERSERK, 1);
    return true;
}

// Hurt, the woolly one's cry cows the heroes; otherwise it heartens its own side.
bool cryCowsHeroes(const Foe& foe) { return foe.getHpPercent() < 50; }

// Splits on the same test as warCry, so the stat judged here is the one the cry would change. It
// samples one hero or one foe, not the whole side, so with mixed buffs the answer may differ from
// turn to turn. At 40% HP and a sampled hero at 85 attack, 85 <= 90 and the cry is dropped; at 60%
// HP a sampled foe at 110 or more drops it.
bool cryWouldBeWasted(const Foe& foe) {
    return cryCowsHeroes(foe) ? anyHero()->buffs[Stats::ATTACK] <= 90
                              : Battle::randomFoe()->buffs[Stats::ATTACK] >= 110;
}

// Later lines overwrite earlier ones, so the lowest condition that holds wins and their order is
// the priority.
void woolyTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    Action action = anyOf({"attack1", kCharge, kStomp, kTrumpet});
    // A wasted cry hands its share to kCharge: the odds become 1/2 for that and 1/4 each for
    // attack1 and kStomp.
    if (action == kTrumpet && cryWouldBeWasted(foe)) action = kCharge;
    if (keptToBlows(foe)) action = anyOf({"attack1", kCharge, kStomp});
    if (noTarget()) action = anyOf({kTrumpet, kStomp});
    foe.animate(action);
}

// The draw leaves out attack1 because the camel has no move of that name. SYPHON is tested after
// BERSERK, so a camel with both charges instead of stomping.
void camelTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    Action action = anyOf({kCharge, kStomp, "special4", "special3", kTrumpet});
    // This cry is there to lower magic defence, so a hero already at 90 or less makes it
    // pointless; kStomp then rises from 1/5 of the draws to 2/5.
    if (action == kTrumpet && anyHero()->buffs[Stats::MAGIC_DEFENCE] <= 90) action = kStomp;
    if (foe.has(Status::BERSERK)) action = kStomp;
    if (foe.has(Status::SYPHON)) action = kCharge;
    if (noTarget()) action = anyOf({kStomp, kTrumpet});
    foe.animate(action);
}

void warTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    Action action = anyOf({"attack1", kStomp, kTrumpet, "special1"});
    // The two lines work as steps. From 33% up to 66% HP, half of the special1 draws become
    // special2, which gives each 1/8 of the turns. Below 33% the next line also takes the half
    // that was left, so special1 no longer occurs.
    if (action == "special1" && foe.getHpPercent() < 66 && chance(0.5)) action = "special2";
    if (action == "special1" && foe.getHpPercent() < 33) action = "special2";
    // The war mammoth's cry carries DISPEL and no damage, so without a hero worth dispelling the
    // turn would be lost.
    if (action == kTrumpet && !FoeAI::getBestDispelPlayer(770)) action = kStomp;
    if (foe.has(Status::BERSERK)) action = kStomp;
    if (foe.has(Status::SYPHON)) action = "attack1";
    // This line overwrites every choice above it, so it has to ask about SYPHON again; without
    // that a syphoned one could draw kTrumpet or special2.
    if (noTarget()) action = foe.has(Status::SYPHON) ? kStomp : anyOf({kStomp, kTrumpet, "special2"});
    foe.animate(action);
}

// ---- Moves

Move stomp(double power) {
    // The power is captured by value because the returned Move is kept in kMammoths long after
    // this call has ended.
    return [power](Foe& foe) {
        foe.graphic->makeMagic("EffectEarth2", 0, 0, true);
        Skills::groundPound(power);
    };
}

// On the hard difficulties a spell follows every stomp.
Move aftershock(std::string_view first, std::string_view second) {
    // The capture copies the two string_views but not their characters, so callers must pass names
    // that outlive the table, as string literals do.
    return [=](Foe& foe) {
        if (!foe.isHard || foe.has(Status::SYPHON)) return;
        // The attack2 clip runs this at frame 33, five frames after the stomp, so a hero is picked
        // anew instead of relying on the target from before it.
        Battle::action.target = anyHero();
        if (!noTarget()) foe.castSpell(anyOf({first, second}));
    };
}

// HP is read again when the clip reaches frame 26, not carried over from the turn's choice. At
// exactly 50% it still heartens its side, since cryCowsHeroes asks for less than 50.
void warCry(Foe& foe) {
    // raiseWave builds a Move and the trailing (foe) runs it at once; the return keeps the hurt
    // branch from following.
    if (!cryCowsHeroes(foe)) return raiseWave(Stats::ATTACK, hard(25, 30))(foe);
    lowerHeroes(Stats::ATTACK, -30, 100, 200)(foe);
    lowerHeroes(Stats::MAGIC_ATTACK, -30, 100, 200)(foe);
    if (foe.isHard) foe.gain(Status::LOVED, 2);
}

void dispellingCry(Foe& foe) {
    sendToAll({.statusEffect = Status::DISPEL, .statusChance = foe.isHard ? 100 : 50, .statusDegree = 1,
               .accuracy = 200, .statusOnly = true});
}

// Kept for each foe through foe.state<Mammoth>(). The count of revives goes down from 2, and
// nothing here sets reviveFail back to false.
struct Mammoth {
    int revives = 2;
    bool reviveFail = false;
};

// Checked at the hit itself, so what counts is the state in which it fell, not the one it is in
// when the die clip gets to maybeRevive.
void noteFeebleFall(Foe& foe) {
    if (foe.realHP <= 0 && (foe.has(Status::WEAKEN) || foe.has(Status::TIRED))) foe.state<Mammoth>().reviveFail = true;
}

// Filled by position in the tables, so the order of the fields matters: for the woolly one, 6 is
// the divisor and 3 the SP.
struct Revival {
    Amount firstChance, secondChance;
    double divisor;  // of its maximum HP, for each revival that it has left
    int SP;          // what it is worth when it falls again
};

// Called from frame 81 of the die clip. If it returns early, the clip runs on to dropItems at 86,
// makeHungry at 123 and dead at 173. On success it switches to the revive clip instead, so those
// frames wait for a fall from which it does not rise.
Move maybeRevive(Revival revival) {
    return [revival](Foe& foe) {
        Mammoth& mammoth = foe.state<Mammoth>();
        if (mammoth.revives == 0 || mammoth.reviveFail) return;
        // A count still at 2 means that it has not risen yet, so firstChance applies; after that
        // secondChance does. A failed roll leaves the count alone.
        if (!chance((mammoth.revives == 2 ? revival.firstChance : revival.secondChance).of(foe))) return;
        foe.dead = false;
        foe.SP = revival.SP;
        // The postfix decrement multiplies by the old count and then spends one. With maxHP 1200
        // and divisor 6 the first revival heals about 1200 / 6 * 2 = 400 and the second about 200,
        // before the randomness.
        foe.getHeal({.damage = foe.maxHP / revival.divisor * mammoth.revives--, .randomness = 20});
        foe.animate("revive");
    };
}

// Loops over a copy of the list, so a change to Battle::players while a status is given cannot
// upset the iteration. Every living hero gets a roll of their own.
void makeHungry(Foe& foe) {
    for (Player* hero : std::vector(Battle::players)) {
        if (!hero->dead && chance(foe.isHard ? 0.66 : 0.33)) Skills::giveStatus(*hero, Status::HUNGRY, 2);
    }
}

// ---- Records

const FoeRecord kMammoth{
    .graphicType = "Mammoth", .catchRate = Catching::MAMMOTH_RATE, .boxSize = 3,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.7},
    .hit2HP = 10,
    .elements = {.wind = 0, .bio = 1.8},
    .statuses = {.stun = 0.2, .freeze = 0, .poison = 1.5, .weak = 1.5, .death = 0.1},
    .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5},
    .counterChance = 0.33,
    .onHit = noteFeebleFall,
    .moves = {{"makeHungry", makeHungry}},
};

// Entries state what differs from kMammoth, such as the camel's counterChance of 0.2 against 0.33.
// Move names must match those the clips call: magic2 is never drawn as an action, yet the attack2
// clip needs it for the aftershock. Repeated names in a counter list are weights, so the woolly
// one answers with attack1 three times in four.
const FoeFamily kMammoths{kMammoth, {
    {.name = "MammothWooly", .graphicScale = 92, .skins = kWooly, .icon = 1041,
     .stats = {.HP = 1199},
     .elements = {.fire = 1.5, .ice = 0, .dark = 1.5},
     .extraResistance = {.elements = {.fire = 1, .earth = 0.5, .water = 0.5, .bio = 1.3}, .buffs = {.accuracy = 1.8}},
     .rewards = {.EXP = 255, .AP = 22, .SP = 25, .gold = 202},
     .drops = {{Items::fur, 100}, {Items::fur, 100}, {Items::fur, 100}, {Items::spike, 100}, {Items::chicken, 2}},
     .takeTurn = woolyTurn, .counter = retaliateWithAny({"attack1", "attack1", "attack1", kCharge}),
     .moves = {{"attack1", strike(140)},
               {"attack2", stomp(35)}, {"magic2", aftershock("Quake", "Tundra")},
               {"attack3", strike(200).element(Element::NONE, 100).status(Status::DISABLE, 3, hard(33, 100))},
               {"magic1", warCry},
               {"maybeRevive", maybeRevive({hard(0.5, 1), hard(0.2, 0.5), 6, 3})}}},

    {.name = "MammothCamel", .graphicScale = 89, .skins = kCamel, .icon = 1042,
     .stats = {.HP = 1055},
     .elements = {.thunder = 1.5, .water = 0.5, .dark = 1.5},
     .extraResistance = {.elements = {.earth = 0.5, .dark = 1},
                         .buffs = {.attack = 1.8, .defence = 1.8, .accuracy = 1.5}},
     .rewards = {.EXP = 222, .AP = 20, .SP = 20, .gold = 180},
     .drops = {{Items::ice, 100}, {Items::fur, 100}, {Items::fur, 100}, {Items::claw, 100}, {Items::milk, 2}},
     .takeTurn = camelTurn, .counter = retaliateWithAny({kCharge, "special4"}), .counterChance = 0.2,
     .moves = {{"attack2", stomp(30)}, {"magic2", aftershock("Cactus", "Geyser")},
               {"attack3", strike(170).element(Element::NONE, 100).status(Status::DISABLE, 2, hard(33, 100))},
               {"special3", aimedAt(anyHero, magic(50).element(Element::WATER, 100)
                                                .status(Status::WET, 2, hard(25, 50)))},
               {"special4", strike(200).element(Element::WATER, 50).status(Status::STAGGER, 1, hard(33, 66))},
               {"magic1", sequence({lowerHeroes(Stats::MAGIC_DEFENCE, -40, 100, 200), onHard(gain(Status::BRAVE, 3))})},
               {"maybeRevive", maybeRevive({hard(0, 1), hard(0, 0.5), 8, 2})}}},

    {.name = "MammothWar", .graphicScale = 90, .skins = kWar, .icon = 1043,
     .stats = {.HP = 1355, .evade = 3.5},
     .elements = {.fire = 0.5, .earth = 1.5, .bomb = 0.5},
     .extraResistance = {.elements = {.thunder = 0.5, .ice = 0.5, .earth = 0.5, .water = 0.5},
                         .buffs = {.magicAttack = 1.8, .magicDefence = 1.8, .accuracy = 1.5}},
     .rewards = {.EXP = 299, .AP = 24, .SP = 28, .gold = 230},
     .drops = {{Items::steel, 100}, {Items::steel, 100}, {Items::fur, 100}, {Items::buckle, 100}, {Items::kevlar, 50}},
     .takeTurn = warTurn, .counter = retaliateWithAny({"attack1", kStomp}),
     .moves = {{"attack1", strike(180)},
               {"attack2", stomp(38)}, {"magic2", aftershock("Quake", "Sawblade")},
               {"special1", aimedAt(anyHero, magic(200.0 / 3).element(Element::BOMB, 100))},
               {"special2", cast("BigBlast")},
               {"magic1", dispellingCry},
               {"maybeRevive", maybeRevive({hard(0, 1), hard(0, 0.5), 8, 3})}}},
}};

// ---- Clips

const Step kTrample = all(setXY(), either(isSummon(), all([](TargetMC& clip) { clip.Y += 15; }, move(150, 12)),
                                          move(-150, 12)));
// special1 plays this at frames 42, 50 and 58, the first two as partial hits. That is why its
// power is written 200.0 / 3: three blasts add up to 200, and the decimal point keeps the
// fraction.
const Step kBlast = all(ownerMove(), makeMagic("EffectSmash2"));

// Starts at frame 10 of special4 and takes 12 frames, so it is done at 22, just before the shake
// at 23. The goHome at 83 makes up for the distance.
void wadeIn(TargetMC& clip) { clip.tween(clip.x, clip.x - 250, 12); }

// The frame numbers carry rules as well as looks. In die, maybeRevive has to come before
// dropItems, or a mammoth that gets up would already have paid out. Lists given to soundOfSkin
// follow the skin numbers, so a fourth skin would need a fourth sound in each.
const ClipFamily kMammothClips{"Mammoth", {
    {"attack1", at(8, approach(30, 14)), at(15, swapLayer()), at(29, ownerMove()), at(47, goHome(25)),
                at(58, resetLayer()), at(80, k())},
    {"attack2", at(27, shake("big")), at(28, ownerOrSummon("attack2", 2)), at(29, say("mammoths", 14)),
                at(33, foeOnly(ownerMove("magic2"))), at(48, k())},
    {"attack3", at(10, kTrample), at(14, say("mammoths", 14)), at(16, swapLayer(true)),
                at(23, shake("big"), ownerOrSummon()), at(30, say("mammoths", 9)), at(51, goHome(25)),
                at(64, resetLayer()), at(84, k())},
    {"special1", each({42, 50}, partial(kBlast)), at(58, kBlast), at(67, say("mammoths", 12)), at(98, k())},
    // Only the wait for the shell to land is played twice.
    {"special2", at(6, setLoops(1)), at(21, shake("tiny")), at(32, say("mammoths", 12)),
                 at(41, ownerOrSummon("special2", 2)), label(48, "loop"), at(63, repeatFrom("loop")), at(77, k())},
    {"special3", at(9, setLoops(2)), label(16, "loop2"),
                 at(26, when(looping(), notFinal()), ownerMove(), makeMagic("EffectWater2")),
                 at(27, say("mammoths", 10)), at(28, repeatFrom("loop2")), at(42, k())},
    {"special4", at(10, wadeIn), at(23, shake("big")), at(31, say("mammoths", 3)),
                 at(55, approach(-100, 1), swapLayer(true)), at(64, shake("big"), ownerMove()), at(83, goHome(25)),
                 at(97, resetLayer()), at(117, k())},
    {"magic1", each({15, 51}, shake("tiny")), at(22, unless(skinIs(kCamel), say("mammoths", 13))),
               at(26, ownerOrSummon()), at(58, k())},

    {"intro", at(1, randomDelay(30)), label(31, "intro2"), each({41, 50}, shake("tiny")),
              at(58, summonOnly(hidePlayers())), each({58, 68, 69}, shake()),
              at(101, foeOnly(when(skinIs(kWooly), say("mammoths", 4))), when(skinIs(kCamel), say("mammoths", 1)),
                      when(skinIs(kWar), say("mammoths", 11)), say("mammoths", 2)),
              at(105, k())},
    {"stand", at(1, stand()), at(40, ks())},
    {"hit1", at(1, sound("379")), at(23, k())},
    {"hit2", at(1, soundOfSkin({"382", "383", "384"}), sound("379")), at(26, k())},
    {"evade", at(21, k())},
    {"heal", at(1, sound("heal2")), at(29, k())},
    {"revive", at(14, say("mammoths", 6, 7)), at(36, k())},
    {"die", at(1, soundOfSkin({"385", "386", "387"}), sound("379")), at(15, sound("380")), at(16, sound("381")),
            at(17, shake()), at(39, randomDelay(20)), at(81, ownerMove("maybeRevive")), at(85, shake("tiny")),
            at(86, dropItems()), at(105, when(skinIs(kWooly), say("mammoths", 5)), say("mammoths", 8, 15)),
            at(123, ownerMove("makeHungry")), at(173, dead())},
    {"flee", at(28, summonOnly(showPlayers())), at(43, flee())},
}};

// Both lists run in the order of kWooly, kCamel and kWar, so a new skin needs its entry at the
// same place in each.
const FoeLook kMammothLook{"Mammoth", {
    .rig = "foes/mammoth",
    .species = {"wooly", "camel", "war"},
    .palettes = {"ice", "sand", "stone"},
}};

}  // namespace
}  // namespace vm::family
