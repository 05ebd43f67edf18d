// The four sketches that have got out of Elmstead Library's books and are fought one after another on the paper
// world: the gun cat, the butterfly, the dog and the wyrm. One figure wears all four drawings, told apart by skin, and
// all four share one turn: a pencil that stabs at the heroes as their drawing is torn, a stiffening as it is torn
// further, banter from the heroes, and a move drawn at random.
#include <array>
#include <utility>

#include "battle/background_ids.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kPapalotl = 1, kXolotl = 2, kGlaurung = 3, kGuncat = 5;

// What a sketch keeps count of in its wave.
struct Sketch {
    int turnsAlone = 0;        // of its own, with its company thinned, under the alternative foes
    int pencil = 80;           // the health at or below which the pencil next stabs
    int stiffen = 75;          // the health at or below which it next braces itself; falls by 25
    bool counterSpell = false;  // the next spell answers a blow, and is cast small
};

// ---- Turns

// How one sketch differs from the others in the turn that they share.
struct Plan {
    int companyBelow;  // the help builds while fewer foes than this stand
    std::vector<std::string_view> companions;
    int callsForHelp;  // how many companions it tries to bring at once
    int pencilStep;
    std::vector<BanterOffer> banter;  // offered in this order on every turn; at most one is said
    std::vector<Action> moves;        // by the number drawn, and by the number of the brace and the fallbacks
    int drawn;                        // how many of them the draw chooses from
    int whenNobody;                   // the move for a turn without a target
    int (*brace)();                   // the move that braces it, by number; none to brace at once
};

// The heroes' lines, said in their own voices.
void chatter(const Foe& foe, const std::vector<BanterOffer>& offers) {
    for (const BanterOffer& offer : offers) {
        if (!offer.when || offer.when(foe)) Text::speech(Text::library[offer.line]);
    }
}

// A pencil comes down out of the margin at a hero: it is the paper world's weapon, not the sketch's, and the sketch
// still has its turn.
bool pencilStab(Foe& foe, Sketch& sketch, int step) {
    if (foe.getHpPercent() > sketch.pencil) return false;
    sketch.pencil -= step;
    Battle::action.target = Battle::randomPlayer(true);
    if (Battle::action.target) foe.castSpell("PencilStab");
    foe.turnTaken = false;
    return true;
}

void sketchTurn(Foe& foe, const Plan& plan) {
    if (!foe.startTurn()) return;
    Sketch& sketch = foe.state<Sketch>();
    if (Options::altFoes && Battle::foeCount() < plan.companyBelow) ++sketch.turnsAlone;
    if (sketch.turnsAlone >= 3) {
        for (int call = 0; call < plan.callsForHelp; ++call) foe.spawnFoe(plan.companions, foe.level);
        sketch.turnsAlone = 0;
    }
    if (pencilStab(foe, sketch, plan.pencilStep)) return;
    chatter(foe, plan.banter);

    int move = static_cast<int>(random01() * plan.drawn);
    if (foe.has(Status::BERSERK)) move = 1;
    if (noTarget()) move = plan.whenNobody;
    if (foe.getHpPercent() <= sketch.stiffen) {
        sketch.stiffen -= 25;
        foe.turnTaken = false;
        if (!plan.brace) return foe.animate(anyOf({"defend", "magic1"}));
        move = plan.brace();
    }
    foe.animate(plan.moves.at(move));
}

const Plan kGuncatPlan{
    .companyBelow = 2, .companions = {"FishJet"}, .callsForHelp = 1, .pencilStep = 30,
    .banter = {lineBelow(4, 90), lineBelow(6, 70), lineBelow(5, 50), lineBelow(7, 30)},
    .moves = {"attack1", "special1", "special2", "special3"}, .drawn = 4, .whenNobody = 1, .brace = nullptr,
};
const Plan kPapalotlPlan{
    .companyBelow = 2, .companions = {"GloopWood", "GloopFab", "GloopStone"}, .callsForHelp = 1, .pencilStep = 30,
    .banter = {{8}, lineBelow(9, 50)},
    .moves = {"attack1", "magic2", "magic2", "magic1"}, .drawn = 3, .whenNobody = 1,
    .brace = [] { return 3; },
};
const Plan kXolotlPlan{
    .companyBelow = 2, .companions = {"BatBone", "WraithMaster"}, .callsForHelp = 1, .pencilStep = 30,
    .banter = {{11}, {12}, lineBelow(13, 50)},
    .moves = {"attack1", "magic2", "magic2", "magic1", "defend"}, .drawn = 3, .whenNobody = 1,
    .brace = [] { return 3 + static_cast<int>(random01() * 2); },
};
const Plan kGlaurungPlan{
    .companyBelow = 3, .companions = {"BushSand", "IdolStone", "SlimeSand"}, .callsForHelp = 2, .pencilStep = 20,
    .banter = {{15}, {16}, lineBelow(13, 50)},
    .moves = {"attack1", "magic3", "attack4", "attack3", "special4", "magic1"}, .drawn = 5, .whenNobody = 4,
    .brace = [] { return 5; },
};

Move turnOf(const Plan& plan) {
    return [&plan](Foe& foe) { sketchTurn(foe, plan); };
}

Move pencilFrom(int start) {
    return [start](Foe& foe) { foe.state<Sketch>().pencil = start; };
}

// ---- Counters

// The butterfly and the dog turn on whoever hit them last: with a blow, or, with the counter-attack option, as often
// with a small spell.
Move turnOnAttacker(Action blow) {
    return [blow](Foe& foe) {
        if (foe.dead) return;
        FoeAI::targetLastAttackerOf(foe);
        Text::speech(Text::library[20]);
        if (Options::counterAttacks && chance(0.5)) {
            foe.state<Sketch>().counterSpell = true;
            return foe.animate("magic2");
        }
        foe.animate(blow);
    };
}

// The wyrm answers with two rocks.
void throwBack(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.state<Sketch>().counterSpell = true;
    foe.animate("magic3");
}

// Every hit that could be answered is.
void answerEveryBlow(Foe& foe) { foe.readyCounterAttack(1); }

// ---- Moves

// Whether the spell being cast answers a blow; asking spends the answer.
bool answering(Foe& foe) { return std::exchange(foe.state<Sketch>().counterSpell, false); }

// Bracing raises stats by more the more the drawing is torn.
int braceAmount(const Foe& foe) {
    const int health = foe.getHpPercent();
    return health <= 25 ? 60 : health <= 50 ? 40 : 20;
}

Move brace(std::initializer_list<Stats> stats, Status onHard, int turns) {
    return [stats = std::vector(stats), onHard, turns](Foe& foe) {
        const int amount = braceAmount(foe);
        for (const Stats stat : stats) foe.buff(stat, amount);
        if (foe.isHard) foe.gain(onHard, turns);
    };
}

// The cat's cannon: three rounds at the row in front, each followed by one at those waiting behind.
void cannonade(Foe& foe, int row) {
    if (row == 2) return strike(50.0 / 3).element(Element::BOMB, 25).on(TargetKind::ALL_STANDBY)(foe);
    strike(50.0 / 3).element(Element::BOMB, 25).status(Status::DISABLE, 1, hard(25, 50)).on(TargetKind::ALL_ENEMY)(foe);
}

void butterflySpell(Foe& foe) {
    if (answering(foe)) return foe.castRandomMultiSpell(Spells::sketchSpear, 2);
    if (chance(0.5)) return foe.castRandomMultiSpell(Spells::sketchSpear, 4);
    foe.castSpell("SketchSpears");
}

void dogSpell(Foe& foe) {
    Spell& skill = chance(0.5) ? Spells::sketchBones : Spells::sketchSkull;
    if (answering(foe)) return foe.castRandomMultiSpell(skill, 2);
    foe.castMultiSpell(skill);
}

void wyrmSpell(Foe& foe) { foe.castRandomMultiSpell(Spells::sketchRock, answering(foe) ? 2 : 4); }

// Three bites at three heroes in turn, and a stamp on the last.
void biteAndStamp(Foe& foe, int step) {
    if (step == 2) return strike(100).status(Status::STUN, hard(1, 3), 100)(foe);
    strike(60).status(Status::POISON, 2, hard(0, 50))(foe);
}

// The aim points of the drawings, which stand taller or wider than the paper they share.
Move aimPoints(std::initializer_list<std::array<int, 3>> shifts) {
    return [shifts = std::vector(shifts)](Foe& foe) {
        TargetMC& clip = *foe.clip();
        for (const auto& [point, dx, dy] : shifts) {
            clip.points.at(point).x += dx;
            clip.points.at(point).y += dy;
        }
    };
}

// ---- Records

// Only the look follows the wounds: the drawing tears and smudges.
const HpMarks kWounds{66, 33};

const FoeRecord kSketch{
    .graphicType = "Sketch", .graphicScale = 100, .catchRate = Catching::DRAGON_RATE, .boxSize = 3, .cantFlee = true,
    .hit2HP = 7,
    .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0, .enchanted = 0, .invisible = 0},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.3, .evade = 1,
              .HP = Constants::HP_RESISTANCE_LOW},
    .extraResistance = {.statuses = {.dispel = 0.5},
                        .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5,
                                  .accuracy = 1.5}},
    .scaling = {.when = BossScaling::AFTER_INIT, .levelBoostBase = 26},
    .moves = {{"skinDamage", woundsAt(kWounds)}},
};

// What every sketch adds under the extra-resistance option, with the few of its own.
Resistances tougher(ElementResistances elements, StatusResistances statuses = {}) {
    Resistances extra = kSketch.extraResistance;
    extra.elements = elements;
    statuses.dispel = 0.5;
    extra.statuses = statuses;
    return extra;
}

const FoeFamily kSketches{kSketch, {
    {.name = "SketchGuncat", .skins = kGuncat, .icon = 1193,
     .stats = {.HP = 2007, .attack = 5, .magicAttack = 5, .defence = 4, .magicDefence = 4, .accuracy = 4.4,
               .evade = 4},
     .elements = {.fire = 0.5, .thunder = 1.5, .wind = 0, .water = 1.3, .bio = 0, .bomb = 1.8},
     .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0, .weak = 0, .death = 0,
                  .enchanted = 0, .invisible = 0},
     .extraResistance = tougher({.thunder = -1, .holy = 0.5, .dark = 0.5}),
     .rewards = {.EXP = 259, .AP = 20, .SP = 32, .gold = 150},
     .drops = {{Items::steel, 75}, {Items::spring, 75}, {Items::powder, 75}, {Items::bomb, 75}, {Items::kevlar, 15}},
     .beforeInit = pencilFrom(80),
     .takeTurn = turnOf(kGuncatPlan),
     .counter = [](Foe& foe) {
         if (!foe.dead) foe.animate("special1");
     },
     .counterChance = 0.2,
     .setPointers = aimPoints({{4, 70, 0}, {5, 0, 40}, {1, 0, 40}, {2, 0, 40}}),
     .moves = {{"attack1", strike(65).status(Status::DRY, 2, hard(50, 100)).on(TargetKind::ALL_ENEMY)},
               {"special1", magic(75).element(Element::BOMB, 50).status(Status::STAGGER, 2, hard(25, 50))
                                .on(TargetKind::ALL_ENEMY)},
               {"special2", cannonade},
               {"special3", magic(125.0 / 3).element(Element::BOMB, 50).status(Status::STAGGER, 2, hard(50, 100))
                                .on(TargetKind::CENTER_ENEMY)},
               {"defend1", brace({Stats::ATTACK, Stats::MAGIC_ATTACK}, Status::REGEN, 3)},
               {"magic1", sequence({raise(Stats::ATTACK, 50), raise(Stats::MAGIC_ATTACK, 50),
                                    raise(Stats::ACCURACY, 50), onHard(gain(Status::BRAVE, 3))})}}},

    {.name = "SketchPapalotl", .skins = kPapalotl, .icon = 1196,
     .stats = {.HP = 1878, .attack = 5.5, .magicAttack = 5.5, .defence = 4.8, .magicDefence = 3.5, .accuracy = 4.4,
               .evade = 4.4},
     .elements = {.fire = 1.8, .earth = -1, .wind = 1.5, .water = 0.5, .bio = 1.3},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0, .enchanted = 0, .invisible = 0},
     .extraResistance = tougher({.bio = 1}, {.curse = 0.5, .weak = 0.5}),
     .rewards = {.EXP = 198, .AP = 20, .SP = 24, .gold = 122},
     .drops = {{Items::flower, 100}, {Items::herb, 75}, {Items::buckle, 50}, {Items::wood, 25}, {Items::stick, 15}},
     .beforeInit = pencilFrom(70),
     .takeTurn = turnOf(kPapalotlPlan),
     .counter = turnOnAttacker("attack2"),
     .onHit = answerEveryBlow,
     .setPointers = aimPoints({{3, 30, 90}, {4, 40, 110}}),
     .moves = {{"attack1", strike(50).status(Status::CONFUSE, 1, hard(25, 50)).on(TargetKind::ALL_ENEMY)},
               {"attack2", strike(30).status(Status::DISABLE, hard(1, 2), 100)},
               {"magic1", brace({Stats::ATTACK, Stats::DEFENCE}, Status::BRAVE, 3)},
               {"magic2", butterflySpell}}},

    {.name = "SketchXolotl", .skins = kXolotl, .icon = 1195,
     .stats = {.HP = 2113, .attack = 5.5, .magicAttack = 5.5, .defence = 3.5, .magicDefence = 4.8, .accuracy = 4.4,
               .evade = 3.8},
     .elements = {.fire = 1.5, .water = 0.5, .bio = 1.3, .holy = 1.8, .dark = -1},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0, .enchanted = 0, .invisible = 0},
     .extraResistance = tougher({.bio = 1}, {.curse = 0.5, .weak = 0.5}),
     .rewards = {.EXP = 209, .AP = 20, .SP = 26, .gold = 127},
     .drops = {{Items::silk, 100}, {Items::leather, 75}, {Items::buckle, 50}, {Items::spike, 25}, {Items::opal, 15}},
     .beforeInit = pencilFrom(70),
     .takeTurn = turnOf(kXolotlPlan),
     .counter = turnOnAttacker("attack3"),
     .onHit = answerEveryBlow,
     .setPointers = aimPoints({{3, 30, 90}, {4, 40, 110}}),
     .moves = {{"attack1", strike(55).status(Status::WEAKEN, 2, hard(25, 50)).on(TargetKind::ALL_ENEMY)},
               {"attack3", strike(50).status(Status::POISON, hard(3, 5), 100)},
               {"magic1", brace({Stats::ATTACK, Stats::DEFENCE}, Status::BLESS, 4)},
               {"defend1", brace({Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE}, Status::REGEN, 3)},
               {"magic2", dogSpell}}},

    {.name = "SketchGlaurung", .skins = kGlaurung, .icon = 1194,
     .stats = {.HP = 2976, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.5,
               .evade = 3},
     .elements = {.fire = 0.5, .thunder = 0, .ice = 1.8, .earth = 0, .wind = 0, .water = 1.5, .bio = 0.5,
                  .bomb = 1.3},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .curse = 0.5, .weak = 0.5, .death = 0, .enchanted = 0,
                  .invisible = 0},
     .extraResistance = tougher({.fire = 0, .water = 0}),
     .rewards = {.EXP = 489, .AP = 20, .SP = 44, .gold = 252},
     .drops = {{Items::turd, 50}, {Items::turd, 50}, {Items::spike, 75}, {Items::spike, 75}, {Items::scales, 100}},
     .beforeInit = pencilFrom(80),
     .takeTurn = turnOf(kGlaurungPlan),
     .counter = throwBack,
     .counterChance = 0.25,
     .setPointers = aimPoints({{4, 50, 0}, {5, 0, 25}, {1, 0, 25}, {2, 0, 25}}),
     .moves = {{"attack1", strike(80).on(TargetKind::ALL_ENEMY)},
               {"attack1b", strike(60).on(TargetKind::ALL_STANDBY)},
               {"attack3", strike(110).status(Status::POISON, hard(3, 5), 100)},
               {"attack4", biteAndStamp},
               {"special4", magic(50).element(Element::WIND, 100).status(Status::DISPEL, 1, hard(50, 100))
                                .on(TargetKind::ALL_ENEMY)},
               {"magic1", brace({Stats::ATTACK, Stats::MAGIC_ATTACK}, Status::GOOD_LUCK, 5)},
               {"magic3", wyrmSpell}}},
}};

// ---- Clips

// A summoned sketch takes the heroes onto its paper while it acts, and gives them back as it leaves.
void takeOntoPaper(TargetMC& clip) {
    Battle::menu->changeBackground(Backgrounds::PAPER);
    Global::playSound("paper");
    Battle::hidePlayers();
    clip.y += 50;
    clip.summonOnTop();
}

// The dog's paper folds away only once everything has settled; the others' at once.
void giveBackTheWorld(TargetMC& clip) {
    if (clip.skin == kXolotl) {
        BattleStage::foldPaperWhenSettled = true;
        return;
    }
    Battle::menu->resetBackground();
    Global::playSound("paper");
}

// The charge comes in high, over the heroes' heads, and lands where it always does.
Step liftContact(double dy) {
    return [dy](TargetMC& clip) { clip.points[2].y += dy; };
}

// Turns to another hero who still stands, or to anyone if none is left but the one struck.
void turnToAnotherHero() {
    const Ptr<Player> next = Battle::randomPlayerButNot(Battle::action.target.get());
    Battle::action.target = next && !next->dead ? next : Battle::randomPlayer();
}

void turnToAnyHero() { Battle::action.target = Battle::randomPlayer(); }

const Step kRound = either(isSummon(), summonEffect(1), ownerMove("special2", 1));

const ClipFamily kSketchClips{"Sketch", {
    {"attack1", at(27, when(skinIs(kGlaurung), sound("sandworm")), when(skinIs(kGuncat), sound("mechacat"))),
                at(36, shake()), at(37, ownerMove()), at(45, when(skinIs(kGlaurung), ownerMove("attack1b"))),
                at(58, reenter())},
    {"attack2", at(20, glideTo(120, 15)), at(27, swapLayer()), at(39, partial(ownerMove())), at(48, ownerMove()),
                at(54, glideHome(15)), at(60, resetLayer()), at(70, k())},
    {"attack3", at(5, when(skinIs(kGlaurung), setLoops(1))), label(20, "attack3b"), at(20, glideTo(215, 15)),
                at(27, swapLayer()), at(39, ownerMove()),
                at(60, either(looping(), all(turnToAnyHero, repeatFrom("attack3b")), glideHome(15))),
                at(66, resetLayer()), at(75, k())},
    {"attack4", at(14, setLoops(2)), label(20, "attack4b"), at(20, glideTo(220, 15)), at(27, swapLayer()),
                at(39, ownerMove("attack4", 1)), at(44, when(looping(), turnToAnotherHero, repeatFrom("attack4b"))),
                at(48, ownerMove("attack4", 2)), at(49, shake()), at(55, glideHome(15)), at(62, resetLayer()),
                at(72, k())},
    {"defend", at(35, ownerMove("defend1")), at(50, k())},
    {"magic1", at(35, ownerMove()), at(50, k())},
    {"magic2", at(27, ownerOrSummon()), at(47, k())},
    {"magic3", at(25, ownerMove()), at(63, k())},
    {"special1", at(29, shake("big")), at(31, ownerOrSummon({}, 2)), at(53, k())},
    {"special2", each({27, 36}, partial(kRound)), each({28, 37, 46}, shake()),
                 each({34, 43}, partial(foeOnly(ownerMove("special2", 2)))), at(45, kRound),
                 at(48, foeOnly(say("library", 17))), at(52, foeOnly(ownerMove("special2", 2))), at(56, k())},
    {"special3", at(1, liftContact(-60)), at(3, glideTo(340, 12)), at(9, swapLayer()),
                 each({27, 36}, shake(), partial(ownerMove())), at(45, shake(), ownerMove()), at(49, glideHome(12)),
                 at(55, resetLayer()), at(63, liftContact(60)), at(64, k())},
    {"special4", at(3, summonOnly(summonOnTop())), at(28, shake()), each({49, 61}, partial(ownerOrSummon())),
                 at(55, foeOnly(say("library", 18))), at(73, ownerOrSummon()), at(91, k())},
    {"intro", label(40, "intro2"), at(43, summonOnly(takeOntoPaper)),
              at(71, foeOnly(say("library", 3), when(skinIs(kPapalotl), say("library", 8)),
                             when(skinIs(kXolotl), say("library", 11))),
                     summonOnly(say("library", 21, 22))),
              at(86, k())},
    {"die", at(1, shake()), at(110, shake("big")), at(111, dropItems()),
            at(115, when(skinIs(kGlaurung), [] { Medals::unlock(Medals::paperShredder); })),
            at(125, when(skinIs(kGlaurung), say("library", 19))), at(126, when(skinIs(kXolotl), say("library", 14))),
            at(145, dead())},
    {"evade", at(21, k())},
    {"flee", at(31, summonOnly(showPlayers())), at(36, summonOnly(giveBackTheWorld), flee())},
    {"heal", at(36, k())},
    {"hit1", at(1, ownerMove("skinDamage"), sound("paperh1")), at(21, k())},
    {"hit2", at(1, ownerMove("skinDamage"), sound("paperh2")), at(26, k())},
    {"stand", at(1, stand()), at(7, ks())},
}};

// ---- Looks

const FoeLook kSketchLook{"Sketch", {
    .rig = "foes/sketch",
    .species = {"papalotl", "xolotl", "glaurung"},
    .otherSkins = {{kGuncat, "guncat"}},
}};

}  // namespace
}  // namespace vm::family
