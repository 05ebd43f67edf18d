// Mireth's double: poisoned arrows with wind after them, flasks, dark spells, and every third turn a whack at the
// healthiest hero and another action at once. Its battle turns the heroes' buffs into debuffs.
#include "foes/doubles/doubles.h"
#include "text/text.h"

namespace vm::family {
namespace {

using namespace doubles;

const BanterLadder kMirethBanter{
    Text::evilMireth, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

void mirethTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Global::element = Element::NONE;
    Double& mind = freshTurn(foe);
    // Counts every call that gets past startTurn, whichever action the turn then takes.
    ++mind.whackWait;
    kMirethBanter.climb(foe);
    Text::speech(Text::evilMireth[10]);
    Text::speech(Text::evilMireth[12]);
    if (below(foe, 80)) Text::speech(Text::evilMireth[9]);

    // The ranges slide upward as health falls, the last test that passes deciding: 0 to 2 at
    // first, 1 to 5 below 75 percent, 3 to 9 below 40. At 60 percent the single-target chain of
    // outcome 0 is already gone.
    int outcome = roll(3);
    if (below(foe, 75)) outcome = roll(5, 1);
    if (below(foe, 40)) outcome = roll(7, 3);
    // Adds 1 when the double stands alone and nothing otherwise, so a lone double that starts from
    // zero calls help on its fourth turn.
    mind.summons += Battle::foeCount() == 1;
    if (foe.zombieLimit) {
        outcome = limitOverThird(foe) ? 12 : 13;
    } else if (mind.summons >= 4) {
        outcome = 11;
        mind.summons = 0;
    }
    // The whack needs a hero to aim at; with every hero charmed it waits for a turn that has one.
    if (mind.whackWait >= 3 && FoeAI::targetStrongestPlayer()) outcome = 10;

    switch (outcome) {
        // Two shots: this clip and one replay by chainOn. The flasks of outcome 6 start from 2 and
        // so make three.
        case 0: mind.multiattack = 1; return foe.animate("shoot1");
        case 1: mind.spell = 0; return foe.animate("special4");
        case 2: mind.spell = 0; return foe.animate("special3");
        case 3: mind.spell = 1; return foe.animate("special4");
        case 4: return foe.animate("magic1");
        case 5: Global::arrow = 15; return foe.animate("shoot4");
        case 6:
            Global::itemIcon = 6666;
            mind.multiattack = 2;
            return foe.animate("itemthrow");
        case 7: return foe.animate("shoot2");
        case 8: mind.spell = 2; return foe.animate("special4");
        case 9: mind.spell = 1; return foe.animate("special3");
        case 10:
            foe.animate("attack2");
            // Leaves the double free to act again after the whack. The wait is zeroed along with
            // it, or the next call would choose the whack once more.
            foe.turnTaken = false;
            mind.whackWait = 0;
            return;
        case 11: return foe.animate("equip");
        case 12: return foe.animate("shoot5");
        default: mind.spell = 2; return foe.animate("special3");
    }
}

void mirethShot(Foe& foe) {
    // The last shot of a chain is not final, as mirethWhirlwind casts after it. With one hero left
    // no shot is, since each of them lands on that same hero.
    if (memory(foe).multiattack == 0 || heroesStanding() == 1) Battle::finalHit = false;
    Global::element = Element::DARK;
    foe.castSpell("PiercingShot");
}

void mirethWhirlwind(Foe& foe) {
    if (memory(foe).multiattack != 0) return;
    // The shot just fired may have felled its target, so the wind then looks for a hero at random.
    if (!Battle::action.target || Battle::action.target->dead) Battle::action.target = Battle::randomPlayer();
    foe.castSpell("Whirlwind");
}

Move darkArrows(std::string_view clip) {
    return [clip](Foe& foe) {
        Global::element = Element::DARK;
        foe.castSpell(clip);
    };
}

void mirethScream(Foe& foe) {
    const int spell = memory(foe).spell;
    foe.castSpell(spell == 0 ? "Screamer" : spell == 1 ? "Ritual" : "BlackHole");
    // Of the three, BlackHole alone is a limit move, chosen at 33 percent of health or less, so it
    // alone ends the limit state. Above that, annihilate does the same.
    if (spell == 2) foe.zombieLimit = false;
}

// Reads the spell number left by the turn: 0 for spikes, 1 for tentacles, 2 for the syphon. The
// numbers mean something else in mirethScream, so a turn has to set spell together with the clip.
void mirethVolley(Foe& foe) {
    const int spell = memory(foe).spell;
    if (spell == 2) return foe.castSpell("Syphon2");
    foe.castRandomMultiSpell(spell == 0 ? Spells::blackspikes : Spells::tentacles, 4);
}

void poisonFlask(Foe& foe) {
    foe.graphic->makeMagic("EffectPoison");
    // The chain of calls builds a move, and the (foe) at its end performs it at once. Each of the
    // three flasks comes through here, with its own poison effect.
    strike(60)
        .element(Element::BIO, 100)
        .status(Status::VIRUS, hard(3, 5), 100)
        .debuff(Stats::MAGIC_DEFENCE, hard(-20, -30), 100)(foe);
}

void whack(Foe& foe) {
    // Taken off before the strike is sent, so that the strike meets a hero who is no longer
    // invisible. The target can be null, hence the test.
    if (Battle::action.target) Battle::action.target->status[Status::INVISIBLE] = 0;
    // Needed here although the turn clears it as well: a counter plays this clip outside the
    // double's turn, when the element may still be the dark of an earlier arrow.
    Global::element = Element::NONE;
    strike(60).status(Status::DISPEL, 9, 100)(foe);
}

void mirethCall(Foe& foe) {
    if (Options::altFoes) {
        foe.spawnFoe({"HydraMagma", "HydraZombie", "HydraIce"}, foe.level + 2);
    } else {
        foe.spawnFoe({"GolemTopaz", "ChomperMutant"}, foe.level + 2);
    }
}

void mirethGuard(Foe& foe) {
    // Read once from the double, so the foes around it gain the extra status by its difficulty and
    // not by their own.
    const bool onHard = foe.isHard;
    eachFoe([onHard](Foe& each) {
        if (onHard) Skills::giveStatus(each, Status::BRAVE, 3);
        Skills::giveStatus(each, Status::DEFEND, 1);
    });
}

void annihilate(Foe& foe) {
    foe.castSpell("Annihilate");
    foe.zombieLimit = false;
}

// The counter passes false because nothing among these moves reads counterSpell: mirethWhirlwind
// goes by the chain count alone. The two chains, shoot1 and throwItem, each have an entry ending
// in b; the flask's replays the clip itemthrow, whose name differs from that of its move.
const FoeFamily kDouble{doubleFrame(), {
    {.name = "EvilMireth", .graphicType = "Mireth", .icon = 1154,
     .stats = {.HP = 4856, .attack = 3.6, .magicAttack = 3.6, .defence = 3.5, .magicDefence = 3.5, .accuracy = 4.5,
               .evade = 4.5},
     .elements = {.fire = -1, .ice = 1.5, .wind = 1.5, .bio = -1, .bomb = 0, .holy = 1.8, .dark = -1},
     .statuses = {.syphon = 0, .curse = 0, .weak = 0},
     .buffs = {.attack = 1.8, .magicAttack = 1.8, .defence = 1.4, .magicDefence = 1.4, .accuracy = 1.4,
               .evade = 1.4},
     .extraResistance = {.elements = {.thunder = 0.5, .earth = 0.5, .wind = -1}},
     .drops = {{Items::claw, 100}, {Items::spike, 100}, {Items::satin, 100}, {Items::rune, 100},
               {Items::darkmatter, 100}},
     .takeTurn = mirethTurn, .counter = counterInto({"attack2"}, false), .counterChance = 0.66,
     .moves = {{"shoot1", mirethShot},
               {"shoot1b", chainOn("shoot1")},
               {"bonusSpell", mirethWhirlwind},
               {"shoot2", darkArrows("ComboShot")},
               {"shoot4", darkArrows("ArrowRain")},
               {"bonusSpell2", cast("Hurricane")},
               {"special3", mirethScream},
               {"special4", mirethVolley},
               {"magic1", castOnEach(Spells::tempest)},
               {"throwItem", poisonFlask},
               {"throwItemb", chainOn("itemthrow")},
               {"attack2", whack},
               {"equip1", mirethCall},
               {"defend1", mirethGuard},
               {"shoot5", annihilate}}}
}};

}  // namespace
}  // namespace vm::family
