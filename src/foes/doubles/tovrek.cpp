// Tovrek's double: killing shots, fire or thunder by the heroes' weakness, curses, turrets or bombs, and an
// explosion as it falls. Its battle jams the heroes' weapon casts and summons.
#include "foes/doubles/doubles.h"
#include "text/text.h"

namespace vm::family {
namespace {

using namespace doubles;

const BanterLadder kTovrekBanter{
    Text::evilTovrek, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

// Any answer but thunder counts as fire, so the callers need no third case.
bool thunderHurtsMore() { return FoeAI::getBestElement({Element::FIRE, Element::THUNDER}) == Element::THUNDER; }

void tovrekTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    // Plain memory() is enough here, as no turn of this double sets multiattack and so no chain
    // can be left over.
    Double& mind = memory(foe);
    kTovrekBanter.climb(foe);

    // The last test that passes decides: 0 to 3 at first, 1 to 6 below 75 percent of health, 3 to
    // 9 below 50. In the lower half the guns of outcomes 1 and 2 are therefore never rolled.
    int outcome = roll(4);
    if (below(foe, 75)) outcome = roll(6, 1);
    if (below(foe, 50)) outcome = roll(7, 3);
    // Grows by 1 a turn beside one companion and by 2 alone. Three turns of the first and two of
    // the second make 3 + 4 = 7, and help is called, unless a limit move goes first.
    mind.summons += thinness();
    if (foe.zombieLimit) {
        outcome = chance(0.5) ? 11 : 12;
    } else if (mind.summons >= 7) {
        outcome = 10;
        mind.summons = 0;
    }
    // A roll of either gun is settled by the heroes' weakness: 1, the plasma, if thunder hurts
    // more, and 2, the bullets, if not. It stands after the limit and summons tests so that a roll
    // they have replaced is not looked at.
    if (outcome == 1 || outcome == 2) outcome = thunderHurtsMore() ? 1 : 2;
    // The same choice for the limit moves, 11 for thunder and 12 for fire. Health plays no part in
    // it, unlike with the doubles that use limitOverThird.
    if (outcome >= 11) outcome = thunderHurtsMore() ? 11 : 12;

    switch (outcome) {
        case 0: return foe.animate("attack3");
        case 1: mind.spell = 0; return foe.animate("shoot1");
        case 2: mind.spell = 1; return foe.animate("shoot1");
        case 3: Global::element = Element::DARK; return foe.animate("special1");
        case 4: return foe.animate("attack4");
        case 5: return foe.animate("special3");
        // Outcomes 6 and 9 share a clip and differ in the spell number alone. As 9 can be rolled
        // just below 50 percent of health, the drill belongs to the lower half.
        case 6: mind.spell = 0; return foe.animate("magic2");
        case 7: return foe.animate("attack5");
        case 8: return foe.animate("special4");
        case 9: mind.spell = 1; return foe.animate("magic2");
        case 10: return foe.animate("equip");
        case 11: mind.spell = 0; return foe.animate("magic1");
        default: mind.spell = 1; return foe.animate("magic1");
    }
}

// Moves the aim and nothing more: no clip is replayed and no count kept, as chainOn would do. The
// unnamed parameter is there to fit the signature of a move.
void tovrekRetarget(Foe&) {
    Text::speech(Text::evilTovrek[10]);
    turnToAnotherHero();
}

void tovrekRapidShot(Foe& foe) {
    Text::speech(Text::evilTovrek[10]);
    // Draws from the heroes without leaving out the last target, so the same one may be shot at
    // again.
    Battle::action.target = Battle::randomPlayer();
    strike(600).split(6, 6).element(Element::BOMB, 30).status(Status::DEATH, 1, 30)(foe);
}

void tovrekGuns(Foe& foe) { foe.castSpell(memory(foe).spell == 0 ? "PlasmaCross" : "BulletHell"); }

void tovrekGasOrDrill(Foe& foe) {
    // Drawn as the clip calls the move, not in the turn: 40 percent gas, whatever the spell
    // number, and 60 percent the bullet or the drill that the turn chose.
    if (chance(0.4)) return foe.castSpell("PoisonGas");
    foe.castMultiSpell(memory(foe).spell == 0 ? Spells::bigbullet : Spells::teradrill);
}

void raiseTurrets(Foe& foe) {
    strengthen(foe, {Stats::ACCURACY, Stats::EVADE, Stats::ATTACK, Stats::MAGIC_ATTACK}, 50);
    // Both arms name the vector type because a conditional expression needs a common type, which
    // bare braced lists do not have.
    const std::vector<std::string_view> guards =
        Options::altFoes ? std::vector<std::string_view>{"BombShockwave", "BombEarthquake", "BombAcid",
                                                         "TurretHarpoon2", "TurretHarpoon2"}
                         : std::vector<std::string_view>{"TurretCannon", "TurretHarpoon", "TurretLaser"};
    foe.spawnFoe(guards, foe.level + 1);
    foe.spawnFoe(guards, foe.level + 1);
}

void tovrekLimit(Foe& foe) {
    foe.graphic->makeMagic(memory(foe).spell == 0 ? "Ion" : "Nuke2");
    // Clears the limit for both variants, so that the next turn goes back to the ordinary
    // outcomes.
    foe.zombieLimit = false;
}

// The beaten double blows itself up: the explosion is sent from it, although it has fallen.
void selfDestruct(Foe& foe) {
    // The double may fall during another's action, so currentFoe and the caster are pointed at it
    // first; the explosion made next then counts as its own.
    Battle::currentFoe = &foe;
    Battle::action.caster = &foe;
    foe.graphic->makeMagic("DeathExplosion");
}

// The counter passes false, as none of these moves reads counterSpell. The end comes in two steps:
// deathExplosion makes the blast from the fallen double, and deathExplode is the entry that
// carries its damage to all the heroes.
const FoeFamily kDouble{doubleFrame(), {
    {.name = "EvilTovrek", .graphicType = "Tovrek", .icon = 1153,
     .stats = {.HP = 4822, .attack = 5, .magicAttack = 5, .defence = 12, .magicDefence = 3.5, .accuracy = 6.5,
               .evade = 3.7},
     .elements = {.fire = 1.5, .thunder = 1.5, .earth = 1.5, .wind = 0, .bio = 0, .bomb = 1.8, .holy = 1.5,
                  .dark = -1},
     .statuses = {.burn = 0, .poison = 0, .syphon = 0, .stagger = 0, .weak = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.4, .defence = 1.8, .magicDefence = 1.4, .accuracy = 1.8,
               .evade = 1.4},
     .extraResistance = {.elements = {.fire = -1, .thunder = -1, .holy = 1}},
     .drops = {{Items::powder, 100}, {Items::gear, 100}, {Items::spring, 100}, {Items::gamechild, 100},
               {Items::titanium, 100}},
     .takeTurn = tovrekTurn, .counter = counterInto({"attack3"}, false), .counterChance = 0.5,
     .moves = {{"attack4", strike(120).element(Element::BOMB, 30).status(Status::DEATH, 1, hard(50, 100))},
               {"attack4b", tovrekRetarget},
               {"attack5", tovrekRapidShot},
               {"shoot1", tovrekGuns},
               {"hyperbeam", magic(170).split(3, 1).element(Element::DARK, 50).on(TargetKind::ALL_ENEMY)
                                 .status(Status::CURSE, hard(3, 5), 100).accuracy(200)},
               {"special3", magic(150).split(6, 2).element(Element::BOMB, 50).on(TargetKind::ALL_ENEMY)
                                .status(Status::STUN, 1, hard(50, 100))},
               {"special4", [](Foe& foe) {
                    // This field takes a plain number, so the amount is worked out for this foe on
                    // the spot; the status() calls of the other entries take hard() as it is.
                    sendToAll({.statusEffect = Status::CONFUSE, .statusChance = toInt(hard(50, 100).of(foe)),
                               .statusDegree = 2, .accuracy = 300, .statusOnly = true});
                }},
               {"special4b", magic(100).element(Element::WIND, 100).on(TargetKind::ALL_ENEMY).accuracy(300)
                                 .status(Status::DISABLE, 3, hard(0, 100))},
               {"magic2", tovrekGasOrDrill},
               {"equip1", raiseTurrets},
               {"magic1", tovrekLimit},
               {"deathExplosion", selfDestruct},
               {"deathExplode", magic(600).split(6, 6).element(Element::BOMB, 50).on(TargetKind::ALL_ENEMY)
                                    .accuracy(300)}}}
}};

}  // namespace
}  // namespace vm::family
