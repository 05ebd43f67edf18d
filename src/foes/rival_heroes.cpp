// The heroes who must be fought before they join. They play their own hero clips, mirrored, and those clips hold most
// of their banter.
#include "battle/foe_ai.h"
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


// ---- Tovrek

// What Tovrek and Mireth keep count of in their battles.
struct Campaign {
    int turn = 1;            // every third turn is a fixed one
    bool mealToCome = true;  // each heals once a battle
};

bool inBattle(int event) { return Flags::battleEvent == event; }

bool thirdTurn(Foe& foe) { return foe.state<Campaign>().turn % 3 == 0; }

// In his laboratory he argues with Lirien and Dravik; beside his tank, with the whole party. On the road he says
// nothing: the tank does the talking.
const BanterLadder kLaboratoryBanter{
    Text::tovrek, {{{11}}, {{2}}, {{12}}, {{3}}, {lineBelow(4, 50)}, {lineBelow(10, 20)}}, false};
const BanterLadder kLastStandBanter{
    Text::tovrek, {{{14}}, {{15}}, {lineBelow(16, 80)}, {lineBelow(17, 50)}, {lineBelow(21, 30)}}, false};

void tovrekTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack4", "shoot1", "shoot1", "shoot2", "shoot2", "attack3"});
    if (thirdTurn(foe)) action = "magic1";
    if (below(foe, 20)) action = "attack5";  // out of ideas, he empties the magazine
    if (inBattle(Flags::TOVREK_BATTLE_2)) kLaboratoryBanter.climb(foe);
    if (inBattle(Flags::TOVREK_BATTLE_3)) kLastStandBanter.climb(foe);
    foe.animate(action);
    ++foe.state<Campaign>().turn;
}

// On the hard difficulties he aims first at whoever fears the element most.
Move aimedShot(Element element, std::string_view clip) {
    return [element, clip](Foe& foe) {
        if (foe.isHard) FoeAI::targetPlayerWeakestTo(element);
        foe.castSpell(clip);
    };
}

void callFlybot(Foe& foe) {
    if (Options::altFoes) {
        foe.spawnFoe({"FlybotYellow", "FlybotBlue", "FlybotRed"}, foe.level);
    } else {
        foe.spawnFoe({"FlybotRed"}, foe.level);
    }
}

// The radio: his limit break when the gauge is full, his one medipack when he is hurt, or else an air strike. Beside
// the tank he has no flybots left to send.
void tovrekRadio(Foe& foe) {
    Campaign& campaign = foe.state<Campaign>();
    const bool flybotsLeft = !inBattle(Flags::TOVREK_BATTLE_3);
    if (foe.isHard && foe.zombieLimit) {
        Skills::user = &foe;
        foe.castSpell("Ion");
        foe.zombieLimit = false;
        return;
    }
    if (below(foe, 50) && campaign.mealToCome) {
        campaign.mealToCome = false;
        Battle::selectedTarget = &foe;
        foe.castSpell("Medipack");
        if (foe.isHard && flybotsLeft) callFlybot(foe);
        return;
    }
    if (chance(0.5)) {
        foe.castSpell("AirStrike");
    } else {
        foe.castMultiSpell(Spells::airstrike2);
    }
    if (flybotsLeft) callFlybot(foe);
}

// Beside the tank he is tired, and his limit gauge never fills.
void tovrekAfterInit(Foe& foe) {
    foe.zombieLimit = !foe.isHard;
    if (!inBattle(Flags::TOVREK_BATTLE_3)) return;
    foe.zombieAggroMax = 9999;
    foe.attack *= 0.75;
    foe.magicAttack *= 0.75;
    foe.HP *= 0.75;
    foe.maxHP = toInt(foe.maxHP * 0.75);
    foe.realHP = toInt(foe.realHP * 0.75);
    foe.dropList = {{Items::bomb, 100}, {Items::powder, 100}, {Items::silk, 100}};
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

    {.name = "NormalTovrek", .graphicType = "Tovrek", .icon = 1162, .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 1602, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
     .hit2HP = 12,
     .elements = {.fire = 0.8, .thunder = 0.8, .holy = 2, .dark = 0},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0},
     .extraResistance = {.elements = {.holy = 1.5}, .statuses = {.curse = 0.5, .weak = 0.5}, .buffs = {.all = 1.2}},
     .rewards = {.EXP = 160, .AP = 25, .SP = 25, .gold = 330},
     .drops = {{Items::bomb, 100}, {Items::bomb, 100}, {Items::bomb, 100}, {Items::bomb, 100}},
     .beforeInit = [](Foe& foe) {
         foe.textCount = 1;
         foe.zombieAggroMax = 70;
     },
     .afterInit = tovrekAfterInit, .takeTurn = tovrekTurn, .counter = retaliate("attack4"), .counterChance = 1,
     // Only the last battle, which he loses for good, puts him in the bestiary.
     .onDeath = [](Foe& foe) {
         if (foe.graphic && inBattle(Flags::TOVREK_BATTLE_3)) Foes::scan(foe, false);
     },
     .moves = {{"attack4", strike(80).element(Element::BOMB, 50).split(2, 2)},
               {"attack5", aimedAt(anyHero, strike(240).element(Element::BOMB, 50).split(6, 6))},
               {"shoot1", anyMove({aimedShot(Element::FIRE, "FlameShot"), aimedShot(Element::THUNDER, "Plasma")})},
               {"shoot2", castAny({"FlameBurst", "PlasmaWave"})},
               {"magic1", tovrekRadio}}},
}};

}  // namespace
}  // namespace vm::family
