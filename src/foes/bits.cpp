// The rock bits: seven splinters of ore, each with one spell in it. Casting it is the end of them.
#include "foes/family.h"

namespace vm::family {
namespace {

// ---- Turns

constexpr Action kBump = "attack1", kFirstSpell = "magic1", kSecondSpell = "magic2";

Action eitherSpell() {
    return anyOf({kFirstSpell, kSecondSpell});
}

// On hard a bit is loath to spend itself on heroes who would shrug its element off.
bool savesItself(const Foe& foe, Element element, double eagerness) {
    // Off hard the test stops before any roll, so the spell is never held back. With an eagerness
    // of 0.3 and a weakness of 1.5 the sum is 0.3 + 0.5 = 0.8, and only a roll above 0.8 saves the
    // bit; at a weakness of 0 a roll above 0.3 is enough.
    return foe.isHard && random01() > eagerness + weaknessTo(element) / 3.0;
}

// Judges by one foe picked at random, not by the whole side, so the answer can differ between
// calls when only some foes stand at 115 or more. The foe it looked at is not kept as the target.
bool guardIsWasted(Stats stat) {
    return Battle::randomFoe()->buffs[stat] >= 115 || Battle::foeCount() == 1;
}

// The last word of every turn.
void play(Foe& foe, Action action) {
    // Being kept to blows overrides whatever the turn chose, support spells included. Only that
    // path checks for a target here, because a blow needs a hero while a spell on the foes' own
    // side does not.
    if (!keptToBlows(foe)) return foe.animate(action);
    if (noTarget()) return foe.giveUp();
    foe.animate(kBump);
}

// A spell that fills the row is carried to its middle.
void playAtTheRow(Foe& foe, Action action) {
    // The target has to be set before play starts the clip. Heroes count from 0, so player(1) is
    // the second of the row, and any hero serves when that place is empty. A bit kept to blows
    // will only bump, so its target is left alone.
    if (action == kSecondSpell && !keptToBlows(foe))
        Battle::action.target = Battle::player(1) ? Battle::player(1) : anyHero();
    play(foe, action);
}

// For the bits whose two spells both do harm to one hero.
Move turnOf(Element element, double eagerness) {
    return [=](Foe& foe) {
        if (!foe.startTurn()) return;
        if (noTarget()) return foe.giveUp();
        const Action spell = eitherSpell();
        play(foe, savesItself(foe, element, eagerness) ? kBump : spell);
    };
}

void windTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.giveUp();
    play(foe, eitherSpell());
}

void thunderTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = eitherSpell();
    // This comes before the next line so that a blast put in place of a wasted Protect can still
    // be held back. On hard, against a weakness of 1.5, such a blast becomes a bump on a roll
    // above 0.2 + 0.5 = 0.7.
    if (action == kFirstSpell && guardIsWasted(Stats::DEFENCE)) action = kSecondSpell;
    if (action == kSecondSpell && savesItself(foe, Element::THUNDER, 0.2)) action = kBump;
    playAtTheRow(foe, action);
}

void holyTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = eitherSpell();
    // The heal stands only while the worst hurt foe is below 66 percent: at 65 it is kept, at 66
    // it becomes the attack.
    if (action == kFirstSpell && Battle::mostDamagedFoe()->getHpPercent() >= 66) action = kSecondSpell;
    if (action == kSecondSpell && savesItself(foe, Element::HOLY, 0.3)) action = kBump;
    // Stays last to overrule both lines above: with no hero to aim at, the bit picks the heal even
    // for a healthy side.
    if (noTarget()) action = kFirstSpell;
    play(foe, action);
}

void waterTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = eitherSpell();
    // Unlike the thunder, holy and ice turns, this does not ask which spell was drawn, so either
    // one can give way to a bump.
    if (savesItself(foe, Element::WATER, 0.3)) action = kBump;
    if (noTarget()) action = kSecondSpell;
    playAtTheRow(foe, action);
}

void iceTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = eitherSpell();
    if (action == kFirstSpell && guardIsWasted(Stats::MAGIC_DEFENCE)) action = kSecondSpell;
    if (action == kSecondSpell && savesItself(foe, Element::ICE, 0.2)) action = kBump;
    if (noTarget()) action = kFirstSpell;
    play(foe, action);
}

// ---- The fire golem's ore

constexpr int kKilnWind = 3, kKilnPoison = 5;

bool inTheKiln() {
    return Flags::battleEvent == Flags::FIRE_GOLEM_BATTLE || Flags::battleEvent == Flags::SUPER_BOSS_RUSH;
}

void firePoison(Foe& foe) {
    // Skins 5 and 6 share a species and a palette in kBitLook, so the swap changes the skin's
    // number but not those.
    if (inTheKiln()) foe.skin = kKilnPoison;
}

void fireWind(Foe& foe) {
    if (!inTheKiln()) return;
    foe.skin = kKilnWind;
    const double weak = Options::extraFoeResistance ? 1 : 1.5;
    // A reference, so the writes below land on the foe itself. Fire, earth and bio are not
    // touched, while thunder, for one, goes from the record's 0.5 to 1.8 and holy from -1 to 1.
    ElementHolder& takes = foe.elementalResistance;
    takes[Element::THUNDER] = 1.8;
    takes[Element::WIND] = -1;
    takes[Element::ICE] = takes[Element::WATER] = takes[Element::BOMB] = weak;
    takes[Element::HOLY] = takes[Element::DARK] = 1;
}

// ---- Records

const FoeRecord kBit{
    .graphicType = "RockBit", .graphicScale = 88, .catchRate = Catching::ROCKBIT_RATE, .boxSize = 1,
    .stats = {.HP = 101, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .elements = {.earth = 0, .wind = 1.5, .bio = 0.5, .bomb = 1.5},
    .statuses = {.poison = 0},
    .rewards = {.EXP = 12, .AP = 1, .SP = 1, .gold = 5},
    .counterChance = 0.33,
    .moves = {{"attack1", strike(32)}},
};

// Takes the 1.5 that its users have for ice, wind and bomb down to 1. BitIce has a set of its own,
// as an ice value of 1 would clash with its -1.
const Resistances kTempered{.elements = {.ice = 1, .wind = 1, .bomb = 1}};

// The move names must match both the actions that the turns pick and the clips in kBitClips;
// "attack1" comes from kBit. Where magic1 is a support spell (Protect, HealMax, Barrier), the
// counter uses magic2, so that it strikes back.
const FoeFamily kBits{kBit, {
    {.name = "BitFire", .skins = 1, .icon = 1141,
     .stats = {.magicAttack = 4.5},
     .elements = {.fire = -1, .thunder = 0.5, .ice = 1.5, .water = 1.8},
     .extraResistance = kTempered,
     .drops = {{Items::magma, 25}, {Items::gems, 5}},
     .takeTurn = turnOf(Element::FIRE, 0.3),
     .counter = retaliateUnlessSyphoned(kFirstSpell),
     .moves = {{"magic1", cast("FireCrystals")}, {"magic2", cast("FireBlast")}}},

    {.name = "BitThunder", .skins = 2, .icon = 1142,
     .elements = {.thunder = -1, .ice = 1.8, .water = 1.5},
     .extraResistance = {.elements = {.wind = 1, .water = 1, .bomb = 1}},
     .drops = {{Items::amber, 15}, {Items::gems, 5}},
     .takeTurn = thunderTurn,
     .counter = retaliateUnlessSyphoned(kSecondSpell),
     .moves = {{"magic1", cast("Protect")}, {"magic2", cast("ThunderBlast")}}},

    {.name = "BitWind", .skins = 4, .spareSkins = -1, .icon = 1143,
     .stats = {.magicAttack = 5},
     .elements = {.fire = 0.5, .thunder = 0.5, .ice = 0.5, .wind = 0, .water = 0.5, .holy = -1, .dark = 1.8},
     .extraResistance = {.elements = {.bomb = 0.5}},
     .drops = {{Items::satin, 10}, {Items::gems, 5}},
     .beforeInit = fireWind,
     .takeTurn = windTurn,
     .counter = retaliateUnlessSyphoned(kFirstSpell),
     .moves = {{"magic1", cast("LaserCrystals")}, {"magic2", cast("EnergyBomb")}}},

    {.name = "BitPoison", .skins = 6, .spareSkins = -1, .icon = 1140,
     .elements = {.fire = 1.8, .thunder = 0.5, .ice = 1.5, .water = 0.5, .bio = -1},
     .extraResistance = kTempered,
     .drops = {{Items::geode, 50}, {Items::gems, 5}},
     .beforeInit = firePoison,
     .takeTurn = turnOf(Element::BIO, 0.2),
     .counter = retaliateUnlessSyphoned(kFirstSpell),
     .moves = {{"magic1", cast("Nettle2")}, {"magic2", cast("Acid2")}}},

    {.name = "BitWater", .skins = 7, .icon = 1137,
     .stats = {.magicAttack = 2.5},
     .elements = {.fire = 0.5, .thunder = 1.8, .ice = 1.5, .water = -1},
     .extraResistance = kTempered,
     .drops = {{Items::ice, 35}, {Items::gems, 5}},
     .takeTurn = waterTurn,
     .counter = retaliateUnlessSyphoned(kFirstSpell),
     .moves = {{"magic1", cast("Flood")}, {"magic2", cast("BubbleBlast")}}},

    {.name = "BitHoly", .skins = 8, .icon = 1139,
     .stats = {.magicAttack = 4.4},
     .elements = {.thunder = 0.5, .ice = 1.5, .holy = -1, .dark = 1.8},
     .extraResistance = kTempered,
     .drops = {{Items::rune2, 20}, {Items::gems, 5}},
     .takeTurn = holyTurn,
     .counter = retaliateUnlessSyphoned(kSecondSpell),
     .moves = {{"magic1", cast("HealMax")}, {"magic2", cast("HolyFire")}}},

    {.name = "BitIce", .skins = 9, .icon = 1138,
     .stats = {.magicAttack = 1.5},
     .elements = {.fire = 1.8, .ice = -1},
     .extraResistance = {.elements = {.wind = 1, .water = 0.5, .bomb = 1}},
     .drops = {{Items::water, 35}, {Items::gems, 5}},
     .takeTurn = iceTurn,
     .counter = retaliateUnlessSyphoned(kSecondSpell),
     .moves = {{"magic1", cast("Barrier")}, {"magic2", cast("SnowBlast")}}},
}};

// ---- Clips

void aimAmongTheFoes(TargetMC& clip) {
    // Replaces the point that setXY has just set, so it must run between setXY and move. A clip at
    // y 200 gets a Y of 350.
    clip.X = 660;
    clip.Y = clip.y + 150;
}

// Both spell clips end in dead() unless the bit is a summon, and the "die" clip is not played for
// them, so they drop the items themselves. The spell's own frame has to come before that end.
const ClipFamily kBitClips{"RockBit", {
    {"attack1", at(17, approach(-20, 12, Ease::in)), at(24, swapLayer()), at(29, ownerMove(), makeMagic("EffectSmash")),
                at(30, goHome(18, Ease::out)), at(35, resetLayer()), at(49, k())},
    {"magic1", at(24, shake("tiny")), at(25, dropItems()), at(32, ownerOrSummon()),
               at(43, either(isSummon(), k(), dead()))},
    {"magic2", at(17, setXY(), either(isSummon(), all(aimAmongTheFoes, move(60, 14, Ease::in)), move(-60, 14, Ease::in))),
               at(26, either(isSummon(), summonOnTop(), swapLayer())), at(30, say("golems", 9, 10)),
               at(31, ownerOrSummon()), at(33, dropItems()), at(35, resetXY(), resetLayer(), move(0, 1)),
               at(38, either(isSummon(), all(summonOnTop(false), k()), dead()))},

    {"intro", at(2, randomDelay(20)), label(23, "intro2"), at(27, shake("tiny")), at(49, k())},
    {"stand", at(1, stand()), at(42, ks())},
    {"hit1", at(1, sound("431")), at(17, k())},
    {"hit2", at(1, sound("432")), at(22, k())},
    {"evade", at(17, k())},
    {"heal", at(1, sound("heal")), at(28, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("433")), at(13, sound("434")), at(14, shake("tiny")), at(24, randomDelay(30)),
            at(57, dropItems()), at(81, dead())},
    {"flee", at(30, flee())},
}};

const FoeLook kBitLook{"RockBit", {
    .rig = "foes/bit",
    .species = {"ruby", "topaz", "amethyst", "amethyst", "peridot", "peridot", "sapphire", "quartz", "zircon"},
    .palettes = {"red", "thunder", "violet", "violet", "acid", "acid", "blue", "holy", "ice"},
}};

}  // namespace
}  // namespace vm::family
