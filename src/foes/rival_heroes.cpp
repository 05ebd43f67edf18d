// The heroes who must be fought before they join. They play their own hero clips, mirrored, and those clips hold most
// of their banter.
#include "capture/foes.h"
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "text/text.h"

namespace vm::family {
namespace {

// ---- Whiskett

struct Stray {
    int turn = 0;
};

// Water makes her surrender. That is its own medal and not an act of mercy, so it comes before the turn starts.
bool stalksOff(Foe& foe) {
    if (!foe.has(Status::SURRENDER)) return false;
    foe.turnTaken = true;
    ++SaveData::foesSpared;
    foe.animate("flee");
    foe.getSP();
    Medals::unlock(Medals::catPerson);
    Text::speech(Text::whiskett[5]);
    return true;
}

void whiskettTurn(Foe& foe) {
    if (stalksOff(foe) || !foe.startTurn()) return;
    Action action = anyOf({"attack1", "attack2"});
    if (++foe.state<Stray>().turn % 3 == 0) action = "defend";
    foe.animate(action);
}

// ---- Lirien

const BanterLadder kLirienBanter{Text::lirien, {{{2}}, {{3}}}, false};

void lirienTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"magic4", "magic5"});
    if (keptToBlows(foe) || chance(0.25)) action = "attack1";
    if (Battle::playersDeadOrLoved()) {
        Medals::unlock(Medals::niceGuy);
        Text::speech(Text::lirien[8]);
        return surrender(foe);
    }
    kLirienBanter.climb(foe);
    foe.animate(action);
}

void lirienSpell(Foe& foe) {
    foe.castSpell(foe.isHard ? anyOf({"Fireball", "Iceshard", "Thunderbolt"})
                             : anyOf({"LuckyStar", "Fire1", "Ice", "Thunder"}));
}

// ---- Records

const FoeRecord kRival{
    .graphicScale = 68, .skins = 1, .catchRate = Catching::UNCATCHABLE, .zombieMode = true,
    .hit2Anim = "hit1",
    .statuses = {.stun = 0, .freeze = 0, .death = 0},
    .beforeInit = [](Foe& foe) {
        foe.textCount = 1;
        foe.zombieLimit = true;  // a full gauge never fills, and these two have no limit break to spend it on
    },
    .onDeath = [](Foe& foe) {
        if (foe.graphic) Foes::scan(foe, false);
    },
};

const FoeFamily kRivals{kRival, {
    {.name = "NormalWhiskett", .graphicType = "Whiskett", .icon = 1161, .boxSize = 1,
     .stats = {.HP = 188, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 6.6},
     .elements = {.fire = 1.5, .thunder = 0.5, .water = 1.5},
     .extraResistance = {.elements = {.fire = 1, .water = 1.3}},
     .rewards = {.EXP = 48, .AP = 2, .SP = 2, .gold = 15},
     .drops = {{Items::wool, 100}, {Items::wool, 75}, {Items::wool, 50}},
     .takeTurn = whiskettTurn,
     .moves = {{"attack1", strike(26)},
               {"attack2", strike(36).split(4, 2)},
               {"defend2", sequence({gain(Status::DEFEND, 1), onHard(gain(Status::BRAVE, 3))})}}},

    {.name = "NormalLirien", .graphicType = "Lirien", .icon = 1163, .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 487, .attack = 4, .magicAttack = 8, .defence = 3.6, .magicDefence = 4.4, .accuracy = 4, .evade = 4},
     .hit2HP = 30,
     .elements = {.holy = 0.5, .dark = 0.5},
     .extraResistance = {.elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5}},
     .rewards = {.EXP = 60, .AP = 3, .SP = 3, .gold = 16},
     .drops = {{Items::cupcake, 100}, {Items::pretzel, 50}, {Items::coffee, 25}},
     .takeTurn = lirienTurn, .counter = retaliateUnlessSyphoned("magic4"), .counterChance = 1,
     .moves = {{"attack1", strike(25).element(Element::DARK, 25)}, {"magic4", lirienSpell}}},
}};

}  // namespace
}  // namespace vm::family
