// Totterpole, the totem of three heads: a big enough blow knocks the top head off, and with each head gone it dodges
// more, casts more and mends its friends more often. Badly hurt, every blow draws a mending.
#include "battle/background_ids.h"
#include "foes/arcade/arcade.h"
#include "shell/constants.h"

namespace vm::family {
namespace {

using namespace arcade;

// The share of its health that one blow must take to knock a head off, after a turn that found it worn down.
constexpr int kWornDown = 1, kWhole = 15, kJustLostOne = 9999;

// ---- Turn

void totomTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    const bool topLoose = foe.skin == kTotom && below(foe, 80), middleLoose = foe.skin == kTotomCracked && below(foe, 40);
    foe.hit3HP = topLoose || middleLoose ? kWornDown : kWhole;
    if (below(foe, 60)) speak(Text::totom, 7);
    int choice = random01() < 0.5 ? 2 : 0;
    if (foe.skin == kTotomCracked) choice = toInt(1 + random01() * 4);
    if (foe.skin == kTotomBroken) choice = toInt(1 + random01() * 6);
    if (noTarget()) choice = 1;
    if (foe.has(Status::BERSERK)) choice = 2;
    if (choice == 0) return stepUpAndPlay(foe, "attack1t");
    foe.animate(choice == 1 ? "magic1t" : "magic2t");
}

// ---- Moves

void mend(Foe& foe) {
    Battle::action.target = Battle::mostDamagedFoe();
    foe.castSpell("TotomHeal");
}

// A sprig for the friend it chose: a share of that friend's health, and a blessing.
void sprig(Foe& foe) {
    const Ptr<Target> friendInNeed = Battle::action.target;
    if (!friendInNeed) return;
    friendInNeed->getHeal({.damage = friendInNeed->maxHP * friendInNeed->hit2HP / 130.0, .randomness = 20});
    Skills::giveStatus(*friendInNeed, Status::BLESS, foe.isHard ? 4 : 2);
    speak(Text::totom, 3);
}

// Logs, brambles or bilge, once for each head it has lost and once more.
void woodcraft(Foe& foe) {
    static Spell* const kCrafts[] = {&Spells::arcadePoison, &Spells::arcadeLogs, &Spells::arcadeNettle};
    const int casts = foe.skin - kTotom + 1;
    foe.castRandomMultiSpell(*kCrafts[roll(3)], casts);
}

// A head flies off. Until its next turn no other will, however hard it is struck; with the last one left, each big
// blow makes it nimbler still.
void loseBody(Foe& foe) {
    if (foe.skin != kTotomBroken) {
        foe.skin += 1;
        if (foe.graphic) foe.graphic->setLook(&FigureState::skin, foe.skin);
    }
    foe.hit3HP = kJustLostOne;
    const bool firstHead = foe.skin == kTotomCracked;
    speak(Text::totom, firstHead ? 1 : 2);
    const double lighter = firstHead ? 1 : 0.5;
    foe.elementalResistance[Element::WIND] = lighter;
    foe.elementalResistance[Element::THUNDER] = lighter;
    foe.evade *= firstHead ? 1.25 : 1.2;
}

void mendWhenHurt(Foe& foe) {
    if (below(foe, 30) || (Options::counterAttacks && below(foe, 60))) foe.readyCounterAttack(1);
}

void totomCounter(Foe& foe) {
    if (foe.dead) return;
    foe.animate("magic1t");
    speak(Text::totom, 9);
    speak(Text::totom, 8);
}

// ---- Record

const FoeFamily kTotomFamily{bossFrame(22), {
    {.name = "ArcadeTotom", .graphicScale = 105, .skins = kTotom, .icon = 1209, .catchRate = Catching::TOTOM_RATE,
     .boxSize = 1,
     .stats = {.HP = 2042, .attack = 2, .magicAttack = 2, .defence = 4.4, .magicDefence = 3.7, .accuracy = 4,
               .evade = 4},
     .hit2HP = 5, .hit3HP = kWhole,
     .elements = {.fire = 1.5, .thunder = 1.5, .earth = -0.5, .wind = 1.5, .bio = -0.5, .holy = -0.5, .dark = 1.5},
     .statuses = {.stun = 0, .freeze = 0, .poison = 0, .syphon = 0, .curse = 0.5, .weak = 0.5, .dispel = 0.5,
                  .death = 0},
     .buffs = {.attack = 1.2, .magicAttack = 1.6, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.6, .evade = 1.2,
               .HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.fire = 1.3, .ice = 0.5, .water = 0.5},
                         .statuses = {.curse = 0, .weak = 0, .dispel = 0},
                         .buffs = {.attack = 1.4, .defence = 1.4}},
     .rewards = {.EXP = 290, .AP = 25, .SP = 35, .gold = 200},
     .drops = {{Items::wood, 75}, {Items::wood, 75}, {Items::wood, 75}, {Items::amber, 75}, {Items::opal, 25}},
     .afterInit = bringsBackground(Backgrounds::TOTOM),
     .takeTurn = totomTurn,
     .counter = totomCounter,
     .onHit = mendWhenHurt,
     .moves = {{"attack1", strike(180.0 / 4).status(Status::SYPHON, 2, hard(33, 100)).accuracy(90)},
               {"magic1", mend},
               {"totomHeal", sprig},
               {"magic2", woodcraft},
               {"loseBody", loseBody}}},
}};

}  // namespace
}  // namespace vm::family
