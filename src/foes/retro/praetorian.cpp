// The praetorian of the fourth old game: an assault machine that ends the archive. It strikes and shells, spurs its
// side, fortifies itself, calls crystals in pairs while its escort is thin, casts the strongest of four war spells
// against the heroes' weaknesses, and every few turns charges an ion blast for the whole row.
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

// praetorianTurn advances both counts and raises ionDue; warMagic, run later from the magic1 clip,
// clears the ion fields once the blast is cast. Only praetorianWound moves the health mark.
struct Praetorian {
    int pairCount = 0;     // turns towards the next pair of crystals
    int ionCount = 0;      // turns towards the ion charge
    bool ionDue = false;   // set on the turn that fires the charged ion
    int blood = 85;        // the health mark below which the next blow readies its counter
};

// ---- Turn

void callCrystals(Foe& foe) {
    // One choice between the two elements decides the colour for both crystals, so a pair always
    // matches. Anything but fire gives blue.
    const bool fire = FoeAI::getBestElement({Element::FIRE, Element::ICE}) == Element::FIRE;
    const std::string_view crystal = fire ? "ClassicCrystalRed" : "ClassicCrystalBlue";
    foe.spawnFoe({crystal}, foe.level);
    foe.spawnFoe({crystal}, foe.level);
}

void praetorianTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    // Each line is offered until it has been said; a busy speech box lets at most one open a turn.
    for (const auto& [mark, line] : {std::pair{95, 18}, {85, 19}, {85, 20}, {75, 21}, {75, 22}}) {
        // The marks fall in the order the lines should be heard. At 80 percent the lines for 95
        // and 85 are offered and those for 75 are not.
        if (below(foe, mark)) Text::speech(Text::qtx4[line]);
    }

    Praetorian& state = foe.state<Praetorian>();
    // Turns count only while the side is short, below three foes or below four in the other
    // catalogue; with enough foes the count is held, not cleared. The fifth counted turn calls a
    // pair, or the third once health is below 40.
    if (Battle::foeCount() < (Options::altFoes ? 4 : 3)) {
        ++state.pairCount;
        if (state.pairCount >= 5 || (below(foe, 40) && state.pairCount >= 3)) {
            state.pairCount = 0;
            callCrystals(foe);
        }
    }
    // Gives a head start at low health: a count at zero begins this turn at 1 and ends it at 2, so
    // the charge comes one turn sooner.
    if (below(foe, 50) && state.ionCount == 0) state.ionCount = 1;

    int roll = randomInt(5);
    // Below 70 the range becomes 1 to 7, which drops attack1 and opens attack4, attack2 and
    // special1. Below 40 it is redrawn as 1 to 6, which closes special1, the fortifying move,
    // again. magic1 sits at both 1 and 3, so it is twice as likely as any other single move.
    if (below(foe, 70)) roll = 1 + randomInt(7);
    if (below(foe, 40)) roll = 1 + randomInt(6);
    // Skips a buff that is already high. With attack at 140 or more, rally becomes attack3, and
    // the next test no longer matches; with only magic attack that high it becomes magic1. Fortify
    // gives way to attack4 only when both defences are high.
    if (roll == 2 && foe.buffs[Stats::ATTACK] >= 140) roll = 4;
    if (roll == 2 && foe.buffs[Stats::MAGIC_ATTACK] >= 140) roll = 1;
    if (roll == 7 && foe.buffs[Stats::DEFENCE] >= 140 && foe.buffs[Stats::MAGIC_DEFENCE] >= 140) roll = 5;
    // Stands last so that a charged machine always turns to magic1, whatever was rolled. ionDue
    // tells warMagic that this is the turn after the charge and not the one that gave it.
    if (foe.has(Status::CHARGE)) {
        roll = 1;
        state.ionDue = true;
    }

    static constexpr Action kMoves[] = {"attack1", "magic1", "special2", "magic1", "attack3", "attack4", "attack2",
                                        "special1"};
    // attack1 and attack2 are the moves whose clips walk up to the target.
    if (roll == 0 || roll == 6) foe.graphic->setXY();
    foe.animate(kMoves[roll]);
    // Given after the clip has been started, and the test is for exactly 7, so later turns at 8 or
    // more don't give the charge again. From zero that is the seventh turn, and the blast follows
    // on the eighth. If magic1 was rolled on the seventh, ionDue is still false and an ordinary
    // spell is cast.
    if (++state.ionCount == 7) Skills::giveStatus(foe, Status::CHARGE, 3);
}

// Each mark of fifteen that its health passes readies one answer, whether or not the battle lets it come.
void praetorianWound(Foe& foe) {
    if (!Options::counterAttacks) return;
    int& blood = foe.state<Praetorian>().blood;
    if (!below(foe, blood)) return;
    foe.readyCounterAttack(1);
    // A single step per blow, from 85 to 70, 55, 40, 25 and 10. A hit that leaves it at 50 percent
    // readies one answer and sets the mark at 70; the next hit readies another, as 50 is still
    // below that.
    blood -= 15;
}

void praetorianCounter(Foe& foe) {
    if (foe.dead) return;
    // The target is set before the clip starts, because the blows in the clip read it from
    // Battle::action. Of the health tests the lower must come first, or 20 would be hidden behind
    // 40.
    FoeAI::targetLastAttackerOf(foe);
    foe.animate(below(foe, 20) ? "attack3" : below(foe, 40) ? "attack2" : "attack1");
}

// ---- Moves

// A blow that tears away the target's cloak first.
Move unveilingBlow(double power) {
    return [power](Foe&) {
        // The cloak is cleared before the blow is sent. With no target this step is skipped, and
        // the blow is sent all the same.
        if (const Ptr<Target> target = Battle::action.target) target->status[Status::INVISIBLE] = 0;
        send({.type = Stats::ATTACK, .damage = power, .elementDegree = 100, .buffEffect = Stats::HP, .buffChance = 100,
              .buffDegree = -20});
    };
}

// Goes to the whole row through sendToAll, so it needs no target. Hard mode doubles the chance of
// death from 50 to 100.
void sweepingBlast(Foe& foe) {
    sendToAll({.type = Stats::ATTACK, .damage = 150, .elementDegree = 100, .statusEffect = Status::DEATH,
               .statusChance = foe.isHard ? 100 : 50, .statusDegree = 1, .buffEffect = Stats::HP, .buffChance = 100,
               .buffDegree = -10});
}

void barrage(Foe& foe) {
    // Drawn before the blow, so even the first is random, and again on each of the clip's eighteen
    // blow frames, twelve extra and six plain, which are the numbers given to split.
    Battle::action.target = Battle::randomPlayer();
    strike(360).split(18, 6).element(Element::BOMB, 50)(foe);
}

void fortify(Foe& foe) {
    // The two defences raised here are the ones praetorianTurn checks before it picks this move
    // again.
    for (const Stats stat : {Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::EVADE}) foe.buff(stat, 50, true);
    if (foe.isHard) Skills::giveStatus(foe, Status::DEFEND, 1);
}

void rally(Foe& foe) {
    foe.buff(Stats::ATTACK, 50, true);
    foe.buff(Stats::MAGIC_ATTACK, 50, true);
    // Walks a copy of the list, so the loop stays valid should giving a status change
    // Battle::foes. The dead and the departed are passed over.
    for (Foe* ally : std::vector(Battle::foes)) {
        if (!ally->dead && !ally->gone) Skills::giveStatus(*ally, Status::BRAVE, 3);
    }
}

void warMagic(Foe& foe) {
    Praetorian& state = foe.state<Praetorian>();
    // Both conditions are needed: the status alone is already there on the turn that gives it.
    // After the cast the count, the status and the flag are cleared together so that the next
    // charge starts from nothing, and the return keeps a second spell from following.
    if (foe.has(Status::CHARGE) && state.ionDue) {
        foe.castSpell("Ion");
        state.ionCount = 0;
        foe.status[Status::CHARGE] = 0;
        state.ionDue = false;
        Text::speech(Text::qtx4[23]);
        return;
    }
    static const std::vector<Element> kSchools{Element::BOMB, Element::DARK, Element::THUNDER, Element::FIRE};
    Element school = FoeAI::getBestElement(kSchools);
    // Half the time the best school is replaced by an even draw from all four, which can pick it
    // again. The best one therefore comes up 62.5 percent of the time, 50 plus a quarter of 50,
    // and each other 12.5. The 4 must equal the length of kSchools.
    if (chance(0.5)) school = kSchools[randomInt(4)];
    // Set before the cast, since every spell below relies on it: the bomb school takes the whole
    // row, the other three the centre. AirStrike3 needs no test because bomb is the one school
    // left.
    Battle::action.reach = school == Element::BOMB ? TargetKind::ALL_ENEMY : TargetKind::CENTER_ENEMY;
    if (school == Element::FIRE) return foe.castSpell("BulletHell");
    if (school == Element::THUNDER) return foe.castSpell("PlasmaCross");
    if (school == Element::DARK) return foe.castSpell("AntiMatter");
    foe.castSpell("AirStrike3");
}

// ---- Record

const FoeFamily kPraetorians{retro::commonRecord({}), {
    {.name = "ClassicPraetorian", .graphicType = "ClassicPraetorianMC", .graphicScale = 100, .skins = 1,
     .icon = 1189, .catchRate = Catching::PRAETORIAN_RATE, .boxSize = 3,
     .stats = {.HP = 4377, .attack = 4, .magicAttack = 8, .defence = 4, .magicDefence = 4, .accuracy = 4.5,
               .evade = 5},
     .hit2HP = 6,
     .elements = {.fire = 0.5, .thunder = 1.5, .ice = 0.5, .earth = 0, .wind = 1.8, .water = 1.5, .bio = 0,
                  .bomb = 1.8},
     .statuses = {.stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5,
               .evade = 1.5, .HP = Constants::HP_RESISTANCE_HIGH},
     .extraResistance = {.elements = {.wind = 1, .dark = 0},
                         .statuses = {.burn = 0, .curse = 0.5, .wet = 0.5, .weak = 0.5, .dispel = 0},
                         .buffs = {.defence = 1.8, .accuracy = 1.8}},
     .rewards = {.EXP = 450, .AP = 33, .SP = 33, .gold = 500},
     .drops = {{Items::iron, 100}, {Items::iron, 100}, {Items::ruby, 100}, {Items::cpu, 100}, {Items::titanium, 100}},
     .takeTurn = praetorianTurn,
     .counter = praetorianCounter,
     .onHit = praetorianWound,
     .moves = {{"attack1", unveilingBlow(120)},
               {"attack2", unveilingBlow(240.0 / 3)},
               {"attack3", sweepingBlast},
               {"attack4", barrage},
               {"special1", fortify},
               {"special2", rally},
               {"magic1", warMagic}}},
}};

// ---- Clips

Step line(int number) { return foeOnly(say("qtx4", number)); }

// The blow of the attack2 clip, which uses it three times, twice as partial and once in full; the
// record's 240.0 / 3 gives each 80. A summon shows an effect where a foe runs the move.
const Step kStrike = either(isSummon(), effectOf("ClassicPraetorian", 2), ownerMove("attack2"));

// In attack2 a summon is put on top and sent to a fixed spot, with X and Y written before move
// runs, so its layer isn't swapped as a foe's is. attack3 ends in two ways: a summon flees after
// the players are shown again, while a foe re-enters and stays in the battle.
const ClipFamily kPraetorianClips{"ClassicPraetorianMC", {
    {"attack1", at(9, approach(60, 12)), at(16, swapLayer()), at(23, ownerMove()), at(35, goHome(12)),
                at(42, resetLayer()), at(48, k())},
    {"attack2", at(9, setXY(), summonOnTop(),
                   either(isSummon(), all([](TargetMC& clip) {
                                              clip.X = 680;
                                              clip.Y = 400;
                                          }, move(0, 12)),
                          move(60, 12))),
                at(16, foeOnly(swapLayer())), each({23, 32}, partial(kStrike)), at(41, kStrike), at(52, goHome(12)),
                at(57, resetLayer()), at(65, k())},
    {"attack3", each({18, 22, 26}, shake("small")), at(23, either(isSummon(), effectOf("ClassicPraetorian", 3), ownerMove())),
                at(42, summonOnly(showPlayers())), at(51, either(isSummon(), flee(), reenter()))},
    {"attack4", each({19, 25, 31, 37, 43, 49}, ownerMove()),
                each({15, 17, 21, 23, 27, 29, 33, 35, 39, 41, 45, 47}, retro::extraBlow(ownerMove())), at(75, k())},
    {"magic1", at(27, ownerMove()), at(38, k())},
    {"special1", at(40, either(isSummon(), effectOf("ClassicPraetorian"), ownerMove())), at(45, k())},
    {"special2", at(41, ownerMove()), at(45, k())},

    {"intro", label(1, "null"), label(40, "intro2"),
              at(60, summonOnly(hidePlayers(), [](TargetMC& clip) { clip.y += 50; })),
              at(82, either(isSummon(), say("qtx4", 26), say("qtx4", 17))), at(109, retro::summonLine()),
              at(110, k())},
    {"stand", at(1, stand()), at(43, ks())},
    {"hit1", at(19, k())},
    {"hit2", at(25, k())},
    {"heal", at(25, k())},
    {"evade", at(13, line(24)), at(18, k())},
    {"die", at(1, shake("small")), at(2, dropItems()), at(24, shake("small")),
            at(93, [](TargetMC&) { Battle::extremeMedal(); }), at(96, line(25)), at(100, dead())},
    {"flee", at(30, flee())},
}};

const FoeLook kPraetorianLook{"ClassicPraetorianMC", {.rig = "foes/praetorian"}};

}  // namespace
}  // namespace vm::family
