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

// At his war table he argues with Lirien and Dravik; beside his tank, with the whole party. On the road he says
// nothing: the tank does the talking.
const BanterLadder kWarTableBanter{
    Text::tovrek, {{{11}}, {{2}}, {{12}}, {{3}}, {lineBelow(4, 50)}, {lineBelow(10, 20)}}, false};
const BanterLadder kLastStandBanter{
    Text::tovrek, {{{14}}, {{15}}, {lineBelow(16, 80)}, {lineBelow(17, 50)}, {lineBelow(21, 30)}}, false};

void tovrekTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"attack4", "shoot1", "shoot1", "shoot2", "shoot2", "attack3"});
    if (thirdTurn(foe)) action = "magic1";
    if (below(foe, 20)) action = "attack5";  // out of ideas, he empties the magazine
    if (inBattle(Flags::TOVREK_BATTLE_2)) kWarTableBanter.climb(foe);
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
        Battle::action.caster = &foe;
        foe.castSpell("Ion");
        foe.zombieLimit = false;
        return;
    }
    if (below(foe, 50) && campaign.mealToCome) {
        campaign.mealToCome = false;
        Battle::action.target = &foe;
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

// ---- Mireth

// She counts what ails her, and her wounds; at four she has had enough.
constexpr Status kAilments[] = {Status::BURN,   Status::POISON, Status::WET,     Status::WEAKEN,
                                Status::CURSE,  Status::TIRED,  Status::STAGGER, Status::BAD_LUCK};
constexpr Status kStings[] = {Status::BURN,  Status::POISON, Status::STAGGER, Status::WEAKEN,
                              Status::TIRED, Status::CURSE,  Status::BAD_LUCK};

int soreness(const Foe& foe) {
    int count = static_cast<int>(std::ranges::count_if(kAilments, [&](Status key) { return foe.has(key); }));
    for (const double mark : {30, 20, 10, 5}) count += below(foe, mark);
    return count;
}

// Her half of a conversation with Dravik, who has the other lines.
const BanterLadder kWardenBanter{Text::mireth, {{{2}}, {{3}}, {{5}}, {{4}}, {{6}}, {{7}}}, false};

void mirethTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Campaign& campaign = foe.state<Campaign>();
    Action action = anyOf({"attack1", "shoot3", "shoot1", "shoot1"});
    if (below(foe, 60) && campaign.mealToCome) action = "itemeat";
    if (thirdTurn(foe) || noTarget()) action = "magic1";
    if (soreness(foe) >= 4) {
        Medals::unlock(Medals::childMinder);
        Text::speech(Text::mireth[11]);
        return surrender(foe);  // no clip: she leaves on her next turn
    }
    if (below(foe, 66) && std::ranges::any_of(kStings, [&](Status key) { return foe.has(key); }))
        Text::speech(Text::mireth[10]);
    if (below(foe, 25)) {
        Text::speech(Text::mireth[13]);
        foe.textCount = 10;  // past the ladder: she has stopped talking to Dravik
    }
    kWardenBanter.climb(foe);
    if (action == "itemeat") Global::itemIcon = Items::pumpkin.icon;
    foe.animate(action);
    ++campaign.turn;
}

void poisonStrike(Foe& foe) {
    Global::element = Element::BIO;
    strike(30).element(Element::BIO, 50).status(Status::POISON, hard(1, 2), 100)(foe);
}

void piercingShot(Foe& foe) {
    Global::element = Element::BIO;
    foe.castSpell("PiercingShot");
}

// A water, spark or frost arrow. On hard a hero who is already wet gets one of the other two, and those two go first
// to whoever fears their element most.
void elementalArrow(Foe& foe) {
    int pick = randomInt(3);
    if (foe.isHard && pick == 0 && targetHas(Status::WET)) pick = 1 + randomInt(2);
    if (pick == 0) return foe.castSpell("AquaArrow2");
    if (foe.isHard) FoeAI::targetPlayerWeakestTo(pick == 1 ? Element::THUNDER : Element::ICE);
    foe.castSpell(pick == 1 ? "SparkArrow2" : "FrostArrow2");
}

// Help from the woods, twice once she is down to half.
void callTheWoods(Foe& foe) {
    const std::vector<std::string_view> woods = Options::altFoes
                                                    ? std::vector<std::string_view>{"CatSniper", "CatBomber", "CatNinja"}
                                                    : std::vector<std::string_view>{"BushGreen", "IdolWood", "WormPutrid"};
    foe.spawnFoe(woods, foe.level);
    if (below(foe, 50)) foe.spawnFoe(woods, foe.level);
}

// Her limit break once the gauge is full; otherwise wind, or leaves over everyone, and then help.
void mirethFlute(Foe& foe) {
    if (foe.zombieLimit) {
        Text::speech(Text::mireth[9]);
        Text::speech(Text::mireth[8]);
        Battle::action.caster = &foe;
        foe.castSpell("MightyOak");
        foe.zombieLimit = false;
        return;
    }
    if (foe.isHard || noTarget()) {
        foe.castSpell(chance(0.5) ? "RazorLeaf" : "Hurricane");
    } else {
        foe.castSpell("Whirlwind");
    }
    callTheWoods(foe);
}

void eatPumpkin(Foe& foe) {
    foe.state<Campaign>().mealToCome = false;
    foe.getHeal({.damage = foe.maxHP * 0.25, .randomness = 10});
}

// ---- Records

const FoeRecord kRival{
    .graphicScale = 68, .skins = 1, .catchRate = Catching::UNCATCHABLE, .zombieMode = true,
    .hit2Anim = "hit1",
    .statuses = {.stun = 0, .freeze = 0, .death = 0},
    .beforeInit = [](Foe& foe) {
        foe.textCount = 1;
        foe.zombieLimit = true;  // a full gauge never fills: Whiskett and Lirien have no limit break to spend it on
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

    {.name = "NormalMireth", .graphicType = "Mireth", .icon = 1164, .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 1102, .attack = 4, .magicAttack = 7, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
     .hit2HP = 15,
     .elements = {.fire = 1.8, .earth = 0.5, .wind = 1.5, .water = 0.5, .bio = 0.5},
     .statuses = {.burn = 2},
     .extraResistance = {.elements = {.fire = 1.5, .wind = 1}, .statuses = {.curse = 0.5, .weak = 0.5},
                         .buffs = {.all = 1.2}},
     .rewards = {.EXP = 125, .AP = 20, .SP = 20, .gold = 200},
     .drops = {{Items::herb, 100}, {Items::herb, 100}, {Items::herb, 100}, {Items::root, 100}, {Items::wood, 100}},
     .beforeInit = [](Foe& foe) {
         foe.textCount = 1;
         foe.zombieLimit = false;  // her gauge fills with every half of her health that she loses
         foe.zombieAggroMax = 50;
     },
     .takeTurn = mirethTurn, .counter = retaliateWithAny({"attack1", "shoot3"}), .counterChance = 0.5,
     .moves = {{"attack1", poisonStrike},
               {"bonusSpell", cast("RazorLeaf2")},
               {"shoot3", piercingShot},
               {"shoot1", elementalArrow},
               {"magic1", mirethFlute},
               {"eatItem", eatPumpkin}}},
}};

}  // namespace
}  // namespace vm::family
