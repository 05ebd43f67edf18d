// The bears. One blow that is big enough sends a bear berserk, and decides its next move.
#include "foes/family.h"
#include "progress/place.h"

namespace vm::family {
namespace {

// The black bear's skin number. The record and the clips both test against it, so its fire effects
// and its arena line follow the skin.
constexpr int kBlack = 4;

// Lives with the single foe and lasts from turn to turn. goBerserk sets roll when the "hit3" clip
// runs "mad1"; the brown bear then answers with the roll, the grolar with "magic1" and the panda
// with its rude move.
struct Bear {
    bool roll = false;    // it has been maddened, and owes the heroes its answer
    bool pooped = false;  // it has used its rude move
};

// ---- Turns

constexpr Action kRoll = "attack5", kRude = "special1";

// Begins the turn; a bear that the heroes' gear would scare is merely provoked. False if the bear has left.
bool wakeUp(Foe& foe) {
    if (!foe.startTurn()) return false;
    // This has to happen before takeStock, which reads the status to choose between the calm and
    // the angry moves, so a provoked bear already fights angrily this turn.
    if (foe.isScared(Foe::BEASTS)) foe.gain(Status::BERSERK, 1);
    return true;
}

// Shows the bear's mood and turns it on whoever hit it last. True if it fights as a wounded bear does.
bool takeStock(Foe& foe, int hurtBelow) {
    // Assigned and not merely switched on, so the red look that seeRed gave goes away again once
    // the status has worn off.
    foe.graphic->angry = foe.has(Status::BERSERK);
    FoeAI::targetLastAttackerOf(foe);
    // The limit itself still counts as healthy: with hurtBelow at 50, a bear at exactly 50 percent
    // is calm and one at 49 is wounded.
    return foe.getHpPercent() < hurtBelow || foe.has(Status::BERSERK);
}

bool mayBeRude(Foe& foe) { return Options::mature && !foe.state<Bear>().pooped; }

// With nobody to single out, an angry bear rolls over everyone and a calm one gives up.
bool givesUp(Foe& foe) {
    // A true result means the turn is finished and the caller must return. False with no target
    // means the bear is berserk, and the caller then has to choose the roll, which needs nobody
    // singled out.
    if (!noTarget() || foe.has(Status::BERSERK)) return false;
    foe.giveUp();
    return true;
}

// The better the target stands up to the element, the likelier the bear is to try something else.
bool targetShrugsOff(Element element) {
    // Low numbers are strong resistance. At 0.5 this holds about half the time, at 1 or more
    // never, and below 0 always. The target is dereferenced, so callers must have one.
    return random01() > Battle::action.target->getResistance(element);
}

// First picks by mood, then corrects the pick step by step, and writes the state only when the
// final action is known.
void brownTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    Bear& bear = foe.state<Bear>();
    Action action = takeStock(foe, 50) ? anyOf({"attack3", "attack4", kRude})
                                       : anyOf({"attack1", "attack2", "attack3"});
    if (action == kRude && !mayBeRude(foe)) action = "attack3";
    // Leaving here, before any flag is written, means that a calm bear without a target keeps an
    // answer it still owes.
    if (givesUp(foe)) return;
    // Past givesUp, a missing target implies a berserk bear. Both causes lead to the same roll, so
    // a roll made for want of a target also settles the debt below.
    if (bear.roll || noTarget()) action = kRoll;
    if (action == kRude) bear.pooped = true;
    if (action == kRoll) bear.roll = false;
    foe.animate(action);
}

// Follows the brown bear's pattern without the rude move, which has no entry in this bear's moves.
void grolarTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    // Listing "magic1" twice gives it two of the four places.
    const Action action = takeStock(foe, 66) ? anyOf({"attack3", "magic1", "magic1", kRoll})
                                             : anyOf({"attack1", "attack2", "attack3"});
    if (givesUp(foe)) return;
    // Returns before the exchange below, so a roll made for want of a target leaves the owed
    // "magic1" for a later turn.
    if (noTarget()) return foe.animate(kRoll);
    foe.animate(std::exchange(foe.state<Bear>().roll, false) ? "magic1" : action);
}

void pandaTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    // Returning before takeStock leaves its look and its target as they were. An unhurt panda
    // stays out of it even when berserk from some other cause; only the scare tested here, or lost
    // health, brings it in.
    if (!foe.isScared(Foe::BEASTS) && foe.getHpPercent() >= 100) return;  // it has no quarrel with anyone yet
    Bear& bear = foe.state<Bear>();
    Action action = takeStock(foe, 80) ? anyOf({"attack3", "magic1", "magic1", kRude, kRoll}) : "attack1";
    if (bear.roll) action = kRude;
    // Swaps the rude move for one from the wounded list, whether it was picked or owed.
    if (action == kRude && !mayBeRude(foe)) action = anyOf({"attack3", "magic1", "magic1"});
    if (givesUp(foe)) return;
    // Comes before the flags are set, so the one rude move isn't used up on a turn that ends in a
    // roll.
    if (noTarget()) action = kRoll;
    if (action == kRude) bear = {.roll = false, .pooped = true};
    foe.animate(action);
}

// Has its own answer to a missing target, so it doesn't call givesUp: a calm bear works itself up
// and evades, and one that is already berserk rolls.
void blackTurn(Foe& foe) {
    if (!wakeUp(foe)) return;
    Action action = takeStock(foe, 66) ? anyOf({kRoll, "attack7", "attack3", "magic1", "magic1"})
                                       : anyOf({"attack2", kRoll, "attack7"});
    if (noTarget()) {
        if (foe.has(Status::BERSERK)) return foe.animate(kRoll);
        foe.gain(Status::BERSERK, 1);
        return foe.animate("evade");
    }
    // Safe to ask only because the branch above has returned when there was no target. Against a
    // fire resistance of 0.25 about three claws in four are replaced.
    if (action == "attack7" && targetShrugsOff(Element::FIRE)) action = Options::mature ? kRude : "magic1";
    foe.animate(action);
}

// ---- Moves

void goBerserk(Foe& foe) {
    // Runs in the middle of the heroes' action, from the "hit3" clip, and so only leaves a note
    // for the bear's next turn instead of acting at once.
    foe.gain(Status::BERSERK, 3);
    foe.state<Bear>().roll = true;
}

void iceMagic(Foe& foe) {
    // The turn functions may pick "magic1" for a syphoned bear, so the spell is stopped here,
    // after its clip has begun.
    if (foe.has(Status::SYPHON)) return;
    // The resistance test comes first and the coin toss shares out what remains. Against an ice
    // resistance of 0.5 that makes Tempest about half of the casts, icefall a quarter and IceBerg
    // a quarter.
    if (targetShrugsOff(Element::ICE)) return foe.castSpell("Tempest");
    if (chance(0.5)) return foe.castMultiSpell(Spells::icefall);
    foe.castSpell("IceBerg");
}

void bambooMagic(Foe& foe) {
    if (foe.has(Status::SYPHON)) return;
    if (chance(0.5)) return foe.castMultiSpell(Spells::bamboo);
    foe.castSpell("Bamboo2");
}

// The same test as for ice, but with earth magic as the way round a fireproof target.
void fireMagic(Foe& foe) {
    if (foe.has(Status::SYPHON)) return;
    foe.castSpell(targetShrugsOff(Element::FIRE) ? "Quake" : anyOf({"FireCrystals", "FireSpire"}));
}

// Difficulty changes the kind of status here, while its other numbers stay the same.
void fireClaw(Foe& foe) {
    Skills::basicFoeAttack(50, Element::FIRE, 50, foe.isHard ? Status::SCORCHED : Status::BURN, 3, 100);
}

// Partner of rollOverStandby: no turn picks "attack6" by itself, because the "attack5" clip runs
// it as the end of the same roll. A bear with one needs the other.
Move rollOverRow(Element element) { return strike(28).element(element, 20).on(TargetKind::ALL_ENEMY); }
Move rollOverStandby(Element element) { return strike(40).element(element, 20).on(TargetKind::ALL_STANDBY); }

// The split must match the "special1" clip. With multihits it strikes at frames 83, 87, 91, 96,
// 101 and 117, six hits of about 9.2 each; without them the blow at 96 carries the whole 55.
const Move kRudeMove = strike(55).split(6).element(Element::EARTH, 100).status(Status::VIRUS, 1, hard(0, 15));

// ---- Records

const FoeRecord kBear{
    .graphicType = "Bear", .graphicScale = 76, .catchRate = Catching::BEAR_RATE, .boxSize = 2,
    .stats = {.HP = 422, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 3.8},
    .hit2HP = 20, .hit3HP = 25,
    .statuses = {.stun = 0.3, .freeze = 0.3, .stagger = 2, .death = 0.3},
    .buffs = {.attack = 1.3, .defence = 1.3},
    .extraResistance = {.statuses = {.death = 0}, .buffs = {.magicAttack = 1.3, .magicDefence = 1.3}},
    .rewards = {.AP = 8, .SP = 8, .gold = 40},
    .afterInit = onHard([](Foe& foe) {
        // Lower limits let smaller blows count as "hit2" and "hit3". As "hit3" is what runs
        // "mad1", a bear is maddened more easily on hard.
        foe.hit2HP = 15;
        foe.hit3HP = 20;
    }),
    .counterChance = 0.33,
    .moves = {{"mad1", sequence({onHard(raise(Stats::ATTACK, 20)), goBerserk})}},
};

// The panda restates "mad1" as a whole, goBerserk included, because its attack rises at either
// difficulty. Without goBerserk in its own sequence it would owe no answer.
const FoeFamily kBears{kBear, {
    {.name = "BearBrown", .skins = 1, .icon = 1110,
     .elements = {.fire = 1.5, .ice = 0.5, .wind = 0.5, .water = 0.5, .bio = 1.8},
     .statuses = {.stun = 1},
     .extraResistance = {.elements = {.fire = 1, .earth = 0.5, .holy = 0.5, .dark = 0.5}},
     .rewards = {.EXP = 55},
     .drops = {{Items::turd, 50}, {Items::leather, 100}, {Items::fur, 100}, {Items::claw, 10}},
     .takeTurn = brownTurn, .counter = retaliateWithAny({"attack1", "attack4"}),
     .moves = {{"attack1", strike(38)}, {"attack2", strike(40)},
               {"attack3", strike(60).element(Element::NONE, 100).status(Status::STUN, 2, 33)},
               {"attack4", strike(80).split(6, 4)},
               {"attack5", strike(28).on(TargetKind::ALL_ENEMY)}, {"attack6", strike(40).on(TargetKind::ALL_STANDBY)},
               {"special1", kRudeMove}}},

    {.name = "BearGrolar", .skins = 2, .icon = 1111,
     .elements = {.fire = 1.8, .ice = -1, .wind = 0.2, .water = 0.2, .bio = 1.8, .dark = 1.5},
     .statuses = {.freeze = 0},
     .extraResistance = {.elements = {.earth = 0.5, .bio = 1, .holy = 0, .dark = 0}},
     .rewards = {.EXP = 64},
     .drops = {{Items::water, 50}, {Items::leather, 100}, {Items::fur, 100}, {Items::claw, 20}, {Items::beef, 2}},
     .takeTurn = grolarTurn, .counter = retaliateWithAny({"attack1", "attack3"}),
     .moves = {{"attack1", strike(38)}, {"attack2", strike(40)},
               {"attack3", strike(60).element(Element::ICE, 20).status(Status::CHILL, 2, hard(33, 66))},
               {"attack5", rollOverRow(Element::ICE)}, {"attack6", rollOverStandby(Element::ICE)},
               {"magic1", iceMagic}}},

    {.name = "BearPanda", .skins = 3, .icon = 1112,
     .elements = {.fire = 1.8, .wind = 0.5, .water = 0.5, .holy = 0.5, .dark = 0.5},
     .extraResistance = {.elements = {.earth = 0.5, .bio = 0.5, .holy = -1, .dark = -1}},
     .rewards = {.EXP = 68},
     .drops = {{Items::herb, 100}, {Items::leather, 100}, {Items::fur, 100}, {Items::claw, 20}, {Items::bread, 2}},
     .takeTurn = pandaTurn, .counter = retaliateWithAny({"attack1", kRude}),
     .moves = {{"attack1", strike(38)},
               {"attack3", strike(60).element(Element::BIO, 20).status(Status::STUN, 2, 33)},
               {"attack5", rollOverRow(Element::BIO)}, {"attack6", rollOverStandby(Element::BIO)},
               {"magic1", bambooMagic}, {"special1", kRudeMove},
               {"mad1", sequence({raise(Stats::ATTACK, 20), onHard(raise(Stats::EVADE, 20)), goBerserk})}}},

    {.name = "BearBlack", .skins = kBlack, .icon = 1217,
     .stats = {.HP = 402},
     .elements = {.fire = -1, .ice = 1.8, .earth = 1.5, .wind = 0.2, .water = 1.8, .bomb = 0.2},
     .extraResistance = {.elements = {.thunder = 0.2, .earth = 0.2, .dark = -1}},
     .rewards = {.EXP = 61, .gold = 36},
     .drops = {{Items::magma, 50}, {Items::leather, 100}, {Items::fur, 100}, {Items::claw, 20}, {Items::ruby, 10}},
     .beforeInit = [](Foe& foe) {
         // Set on the one foe and not in the record, so black bears met elsewhere keep the
         // family's rate.
         if (MapData::area == MapData::BATTLE_ARENA) foe.catchRate = 15;
     },
     .takeTurn = blackTurn, .counter = retaliateWithAny({"attack2", "attack3"}),
     .moves = {{"attack2", strike(40)},
               {"attack3", strike(60).element(Element::FIRE, 20).status(Status::DRY, 2, hard(33, 66))},
               {"attack5", rollOverRow(Element::FIRE)},
               {"attack6", strike(55).element(Element::FIRE, 50).on(TargetKind::ALL_STANDBY)},
               {"attack7", fireClaw}, {"magic1", fireMagic}, {"special1", kRudeMove}}},
}};

// ---- Clips

Step lumberTo(double dx) { return approachFacing(dx, 14, Ease::out); }
// Twelve frames fit the tail of each clip that uses it. In "attack1" the walk starts at 55 and is
// over at 67, before the last step at 73.
const Step kLumberHome = goHome(12);

void rollOffStage(TargetMC& clip) {
    clip.X = -clip.x - 400;
    clip.move(0, 14);
}

// A bear comes back in after every roll, but is greeted only once; `bloodless` is how its figure remembers that.
bool firstEntrance(TargetMC& clip) { return !clip.bloodless; }
// Has to be the last step of the entrance. The test is made at frame 87 and again at 88, so
// setting the look any earlier would silence the bears' lines.
void rememberEntrance(TargetMC& clip) { clip.controller()->setLook(&FigureState::bloodless, true); }

// Shows the anger at the moment of the blow; from the next turn on takeStock decides the look by
// the status.
void seeRed(TargetMC& clip) { clip.controller()->setLook(&FigureState::angry, true); }

// Shared by the blows of "attack4", whose number must agree with split(6, 4): frames 35, 42, 51
// and 58 always strike, 47 and 63 only with multihits. With them notFinal() goes before the blow
// at 58, since the one at 63 is then the last.
const Step kMaul = ownerOrSummon();

// The roll in "attack5" passes through "loop1" more than once. While looping() holds, the row is
// hit and the bear rolls off; after the loop the backup effect appears and "attack6" hits the
// standby heroes. It ends by re-entering, which is why the intro tests firstEntrance.
const ClipFamily kBearClips{"Bear", {
    {"attack1", at(11, lumberTo(20)), at(15, swapLayer()), at(42, ownerMove()), at(55, kLumberHome),
                at(60, resetLayer()), at(73, k())},
    {"attack2", at(11, lumberTo(20)), at(15, swapLayer()), at(39, ownerMove()), at(55, kLumberHome),
                at(60, resetLayer()), at(73, k())},
    {"attack3", at(15, lumberTo(-100)), at(19, swapLayer(true)), at(26, shake(), ownerMove()), at(50, kLumberHome),
                at(55, resetLayer()), at(70, k())},
    {"attack4", at(11, lumberTo(20)), at(15, swapLayer()), each({35, 42, 51}, partial(kMaul)), at(47, extraHit(kMaul)),
                at(58, when(multihits(), notFinal()), kMaul), at(63, when(multihits(), kMaul)), at(79, kLumberHome),
                at(84, resetLayer()), at(97, k())},
    {"attack5", at(11, approach(0, 15)), at(21, setLoops(1), shake("tiny")), label(22, "loop1"),
                at(26, when(looping(), ownerMove(), rollOffStage)), at(32, repeatFrom("loop1")),
                at(34, either(skinIs(kBlack), makeMagic("BearFire"), makeMagic("BackupHit"))),
                at(35, when(skinIs(kBlack), shake("big"))), at(37, ownerMove("attack6")), at(39, say("bears", 11)),
                at(42, goHome(1)), at(43, reenter())},
    {"attack7", at(11, lumberTo(40)), at(15, swapLayer()), at(54, ownerOrSummon()), at(67, kLumberHome),
                at(72, resetLayer()), at(85, k())},
    {"magic1", at(14, shake("tiny")), at(20, ownerOrSummon()), at(45, k())},
    {"special1", at(11, lumberTo(30)), at(15, swapLayer(true)), at(82, say("bears", 5, 6, 7, 8, 9)),
                 each({83, 87, 91, 101}, extraHit(ownerMove())), at(96, when(multihits(), notFinal()), ownerMove()),
                 at(117, when(multihits(), ownerMove())), at(140, kLumberHome), at(145, resetLayer()), at(158, k())},

    {"intro", at(2, randomDelay(30)), label(40, "intro2"), at(47, summonOnly(hidePlayers())),
              at(87, when(firstEntrance, greeting(foeOnly(when(skinIs(kBlack), say("arena", 13)))))),
              at(88, when(firstEntrance, foeOnly(say("bears", 1)), say("bears", 2), foeOnly(say("bears", 3)),
                          rememberEntrance)),
              at(90, k())},
    {"stand", at(2, stand()), at(42, ks())},
    {"hit1", at(2, sound("232")), at(20, k())},
    {"hit2", at(2, sound("233")), at(29, k())},
    {"hit3", at(2, seeRed, ownerMove("mad1"), sound("234")), at(15, say("bears", 4, 10)), at(29, k())},
    {"evade", at(22, k())},
    {"heal", at(2, sound("heal2")), at(31, k())},
    {"freeze", at(2, freezeSound()), at(16, frozen())},
    {"die", at(2, sound("235")), at(18, sound("236")), at(21, shake("tiny")), at(25, sound("237")),
            at(42, randomDelay(25)), at(71, dropItems()), at(127, dead())},
    {"flee", at(49, summonOnly(showPlayers())), at(69, flee())},
}};

// The order follows the skin numbers 1 to 4, so the black bear must stay in fourth place for as
// long as kBlack is 4.
const FoeLook kBearLook{"Bear", {
    .rig = "foes/bear",
    .species = {"brown", "grolar", "panda", "black"},
    .palettes = {"earth", "ice", "leaf", "fire"},
}};

}  // namespace
}  // namespace vm::family
