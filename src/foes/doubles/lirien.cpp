// Lirien's double: staff blows with fire or holy light after them, volleys charged one turn and loosed the next,
// dispels, and pairs of allies that it shields. Its battle leaves the heroes undead: nothing heals them.
#include "foes/doubles/doubles.h"
#include "text/text.h"

namespace vm::family {
namespace {

using namespace doubles;

const BanterLadder kLirienBanter{
    Text::evilLirz, {{{1}}, {lineBelow(2, 90)}, {lineBelow(3, 70)}, {lineBelow(4, 50)}, {lineBelow(5, 30)}}, false};

// What the heroes say of her, one a turn, each once.
void lirienRemarks(const Foe& foe) {
    // The health tests overlap: below 40 percent all three pass, and the line for the lowest
    // health is offered first.
    Text::speech(Text::evilLirz[10]);
    if (foe.zombieLimit) Text::speech(Text::evilLirz[16]);
    Text::speech(Text::evilLirz[9]);
    Text::speech(Text::evilLirz[15]);
    if (below(foe, 40)) Text::speech(Text::evilLirz[14]);
    if (below(foe, 60)) Text::speech(Text::evilLirz[13]);
    if (below(foe, 80)) Text::speech(Text::evilLirz[12]);
}

void lirienTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Double& mind = freshTurn(foe);
    // Looses the volley that special3 (flag 1, fire) or special4 (flag 2, holy) charged on an
    // earlier turn. Setting turnTaken back to false leaves the double its ordinary action as well,
    // and that is when banter, remarks and the roll below get their chance. The flag must be
    // zeroed before then, or the same volley would be loosed again.
    if (foe.delayedSpellFlag != 0) {
        foe.castRandomMultiSpell(foe.delayedSpellFlag == 1 ? Spells::smallfireball : Spells::smallholyball, 4);
        foe.delayedSpellFlag = 0;
        foe.turnTaken = false;
        return;
    }
    kLirienBanter.climb(foe);
    lirienRemarks(foe);

    // Later tests overrule earlier ones: 0 to 1 at first, 0 to 3 below 75 percent of health, 2 to
    // 5 below 50. The plain staff blows, 0 and 1, are thus gone in the lower half, and outcomes
    // from 6 up come from the conditions that follow, not from the dice.
    int outcome = roll(2);
    if (below(foe, 75)) outcome = roll(4);
    if (below(foe, 50)) outcome = roll(4, 2);
    if (foe.isHard && FoeAI::arePlayersBuffed(2450) && chance(0.33)) {
        outcome = 8;
        mind.dispelSelf = false;
    }
    // Comes after the test for the heroes' buffs and so wins when both hold, which is why it also
    // sets dispelSelf back to true. A limit move or a call for help can still replace either
    // dispel. The flag then does no harm, as outcomes 7 and 8 are reached just on turns that have
    // set it anew.
    if (FoeAI::isFoeDebuffed(foe, 620)) {
        outcome = 7;
        mind.dispelSelf = true;
    }
    mind.summons += thinness();
    if (foe.zombieLimit) {
        outcome = limitOverThird(foe) ? 9 : 10;
    } else if (mind.summons >= 7) {
        outcome = 6;
        mind.summons = 0;
    }

    switch (outcome) {
        // Both blows play the same clip; spell tells lirienFollowUp whether fire (0) or holy light
        // (1) comes after.
        case 0: mind.spell = 0; return foe.animate("attack1");
        case 1: mind.spell = 1; return foe.animate("attack1");
        case 2: return foe.animate("special3");
        case 3: return foe.animate("special4");
        case 4: mind.spell = 0; return foe.animate("magic2");
        case 5: return foe.animate("magic5");
        case 6: return foe.animate("magic4");
        case 7: mind.spell = 1; return foe.animate("magic2");
        case 8: mind.spell = 2; return foe.animate("magic2");
        case 9: mind.spell = 0; return foe.animate("magic6");
        default: mind.spell = 1; return foe.animate("magic6");
    }
}

void lirienFollowUp(Foe& foe) {
    Double& mind = memory(foe);
    // The counter plays attack1 too, with spell still holding some earlier choice, so the flag set
    // by counterInto is what keeps the follow-up away. No chain count is tested, as none of this
    // double's turns starts one.
    if (!mind.counterSpell) foe.castSpell(mind.spell == 0 ? "FireBlast" : "HolySword");
    mind.counterSpell = false;
}

void dispelOn(Foe& foe, TargetKind side, std::string_view clip) {
    Battle::action.skill = Spells::dispel;
    // Written into the shared spell itself, so the side stays set after the cast. Each call sets
    // both the spell's target and the action's reach afresh, and has to do so before castSpell.
    Spells::dispel.target = side;
    Battle::action.reach = side;
    foe.castSpell(clip);
}

// Three outcomes share the magic2 clip: spell 0 erupts, 1 dispels the double's own side and 2 the
// heroes.
void lirienEruptionOrDispel(Foe& foe) {
    const Double& mind = memory(foe);
    if (mind.spell == 0) return foe.castMultiSpell(Spells::eruption);
    const TargetKind side = mind.dispelSelf ? TargetKind::ALL_ALLY : TargetKind::ALL_ENEMY;
    dispelOn(foe, side, mind.spell == 1 ? "Dispel" : "Dispel2");
}

// Two of one kind, a mirror angel likelier than the rest.
void callAPair(Foe& foe) {
    const double level = foe.level + (Options::altFoes ? 2 : 1);
    std::vector<std::string_view> kinds{"DogMage", "MirrorAngel", "MirrorAngel", "GloopAsh", "FishGold"};
    if (Options::altFoes) kinds = {"DollLirien", "DollWhiskett", "DollMireth", "DollDravik", "DollTovrek"};
    // Drawn once, before either spawn, so that both allies are of the same kind. MirrorAngel fills
    // two of the five usual places; in the alternative list each kind has one.
    const std::string_view kind = rulesRandom().pick(kinds);
    foe.spawnFoe({kind}, level);
    foe.spawnFoe({kind}, level);
}

void shieldTheWave(Foe& foe) {
    // The double's own difficulty decides for the whole wave, not that of each foe.
    const bool onHard = foe.isHard;
    eachFoe([onHard](Foe& each) {
        if (onHard) each.buff(Stats::EVADE, 35);
        Skills::giveStatus(each, Status::DEFEND, 1);
    });
}

void lirienLimit(Foe& foe) {
    const bool nova = memory(foe).spell == 0;
    Battle::action.skill = nova ? Spells::supernova : Spells::genesis;
    foe.castSpell(nova ? "Supernova" : "Genesis");
    // Ends the limit state; otherwise the next turn would choose a limit move again.
    foe.zombieLimit = false;
}

// The entries for special3 and special4 do no more than set delayedSpellFlag, so the turn that
// plays them sends no volley; lirienTurn does that when it next runs. With a counterChance of 1
// and a single clip to pick from, the counter is always attack1.
const FoeFamily kDouble{doubleFrame(), {
    {.name = "EvilLirien", .graphicType = "Lirien", .icon = 1152,
     .stats = {.HP = 5311, .attack = 4, .magicAttack = 4, .defence = 3.5, .magicDefence = 12, .accuracy = 5.5,
               .evade = 4},
     .elements = {.fire = -1, .wind = 1.8, .water = 1.8, .holy = -1, .dark = 1.8},
     .statuses = {.syphon = 0, .curse = 0.5, .stagger = 0.5, .weak = 0.5, .enchanted = 0, .invisible = 0},
     .buffs = {.attack = 1.4, .magicAttack = 1.8, .defence = 1.4, .magicDefence = 1.8, .accuracy = 1.4,
               .evade = 1.4},
     .extraResistance = {.elements = {.thunder = -1, .ice = -1, .wind = 1.5, .water = 1.5, .bio = 0.5, .dark = 1.5}},
     .drops = {{Items::silk, 100}, {Items::satin, 100}, {Items::gold, 100}, {Items::ruby, 100}, {Items::rune, 100}},
     .takeTurn = lirienTurn, .counter = counterInto({"attack1"}, true), .counterChance = 1,
     .moves = {{"attack1", strike(60)},
               {"bonusSpell", lirienFollowUp},
               {"special3", [](Foe& foe) { foe.delayedSpellFlag = 1; }},
               {"special4", [](Foe& foe) { foe.delayedSpellFlag = 2; }},
               {"magic2", lirienEruptionOrDispel},
               {"magic5", castOnEach(Spells::judgement)},
               {"magic4", callAPair},
               {"magic1", shieldTheWave},
               {"magic6", lirienLimit}}}
}};

}  // namespace
}  // namespace vm::family
