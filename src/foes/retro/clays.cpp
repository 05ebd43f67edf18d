// The clay folk of the third old game: four figures of one mould, told apart by their glaze. The red one throws earth
// and fire, the blue one wind, the dark one haunts the heroes until their strength drains away, and the light one
// brews potions for its own side.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kRed = 1, kBlue = 2, kDark = 3, kLight = 4;

// ---- Turns

// Four faces of one die, and what the clay turns to when its health runs low and when it is syphoned: only a blow,
// half the time the first, the rest the second of its two blows.
struct ClayTurn {
    Action rolls[4];
    int whenLow;
    bool syphonedKeepsToFirst = false;  // the light clay has one blow only
};

Move clayTurn(ClayTurn turn, int speaks = -1) {
    return [turn, speaks](Foe& foe) {
        if (!retro::startTurn(foe)) return;
        if (speaks >= 0) Text::speech(Text::qtx3[speaks]);
        int roll = randomInt(4);
        if (below(foe, 25)) roll = turn.whenLow;
        if (foe.has(Status::SYPHON)) roll = turn.syphonedKeepsToFirst ? 0 : randomInt(2);
        if (foe.has(Status::BERSERK)) roll = 0;
        foe.animate(turn.rolls[roll]);
    };
}

// ---- Moves

// A potion's heal: a clay gets back 40 parts in 130 of its health, a foe of other build by its own measure.
void potionHeal(Target& target, double parts) {
    target.getHeal({.damage = target.maxHP * target.hit2HP / parts, .randomness = 20});
}

Move potion(Stats first, Stats second) {
    return [=](Foe&) {
        const Ptr<Target> target = Battle::action.target;
        if (!target || target->dead) return;
        potionHeal(*target, 130);
        target->buff(first, 70, true);
        target->buff(second, 70, true);
    };
}

void megalixir(Foe&) {
    for (Foe* foe : std::vector(Battle::foes)) {
        if (!foe->dead && !foe->gone) potionHeal(*foe, 260);
    }
    for (Foe* foe : std::vector(Battle::foes)) Skills::giveStatus(*foe, Status::REGEN, 3);
}

struct LightClay {
    bool counterSpell = false;  // the next potion is for itself
};

void brewPotion(Foe& foe) {
    const int roll = randomInt(4);
    if (std::exchange(foe.state<LightClay>().counterSpell, false)) {
        Battle::action.target = &foe;
        return foe.castSpell("ClassicMaxPotion");
    }
    static constexpr std::string_view kPotions[] = {"ClassicMaxPotion", "ClassicAttackPotion", "ClassicMagicPotion",
                                                    "ClassicMegalixir"};
    if (roll < 3) Battle::action.target = Battle::mostDamagedFoe();
    foe.castSpell(kPotions[roll]);
    for (const int line : {11, 12, 13}) {
        if (Text::speech(Text::qtx3[line])) break;
    }
}

void lightCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    foe.state<LightClay>().counterSpell = true;
    foe.animate("magic2");
}

void kickUpDust(Foe& foe) {
    foe.buff(Stats::EVADE, 30, true);
    strike(40).element(Element::WIND, 25).on(TargetKind::ALL_ENEMY)(foe);
}

// Four curses that sap a stat each, then doom.
void haunt(Foe& foe, int step) {
    static constexpr Stats kSapped[] = {Stats::ATTACK, Stats::DEFENCE, Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE};
    Strike curse = magic(15).element(Element::DARK, 100);
    curse = step >= 1 && step <= 4 ? curse.debuff(kSapped[step - 1], -30, hard(33, 50))
                                   : curse.status(Status::DOOM, 3, hard(50, 100));
    curse(foe);
}

const Strike kQuake = strike(70).element(Element::EARTH, 75);

// In the three-hero rush the clays of the protector's wave bring his hall with them. The red ones do it in the usual
// catalogue; in the other, the dark ones, but not those that jack or the protector call in.
void redClayHall(Foe&) {
    if (!Options::altFoes) retro::bringBackground(Flags::THREE_PLAYER_RUSH, Backgrounds::QTX3_PROTECTOR);
}

void darkClayHall(Foe&) {
    if (!Options::altFoes || Foe::spawnedFoe) return;
    retro::bringBackground(Flags::THREE_PLAYER_RUSH, Backgrounds::QTX3_PROTECTOR);
}

// ---- Records

const FoeRecord kClay = retro::commonRecord({
    .graphicType = "ClassicClayMC", .graphicScale = 86, .catchRate = Catching::CLAY_RATE, .boxSize = 2,
    .stats = {.attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4.1},
    .hit2HP = 40,
    .elements = {.thunder = 0, .earth = -1, .water = 1.5, .bio = 0, .bomb = 1.5},
    .statuses = {.burn = 0, .freeze = 0, .poison = 0, .curse = 0, .stagger = 0, .wet = 0, .weight = 0, .weak = 0},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.3, .evade = 1.3},
    .extraResistance = {.elements = {.water = 0.5, .bomb = 1.3}, .statuses = {.stun = 0.5, .death = 0.5}},
    .counterChance = 0.33,
});

const FoeFamily kClays{kClay, {
    {.name = "ClassicClayRed", .skins = kRed, .icon = 1181,
     .stats = {.HP = 225},
     .elements = {.fire = -1, .ice = 2},
     .rewards = {.EXP = 25, .AP = 3, .SP = 3, .gold = 12},
     .drops = {{Items::brick, 75}, {Items::buckle, 35}, {Items::leather, 25}, {Items::geode, 15}},
     .afterInit = redClayHall,
     .takeTurn = clayTurn({.rolls = {"attack1", "attack3", "magic1", "magic1"}, .whenLow = 2}),
     .counter = retro::counter("attack1"),
     .moves = {{"attack1", strike(45).element(Element::EARTH, 25)},
               {"attack3", strike(65.0 / 3).element(Element::EARTH, 25).accuracy(80)},
               {"magic1", castAny({"ClassicQuake", "ClassicEruption"})},
               {"quake", kQuake},
               {"eruption", strike(90).element(Element::FIRE, 75).accuracy(120).debuff(Stats::DEFENCE, -30, hard(25, 50))}}},

    {.name = "ClassicClayBlue", .skins = kBlue, .icon = 1179,
     .stats = {.HP = 225},
     .elements = {.fire = 2, .wind = -1, .water = 0},
     .extraResistance = {.elements = {.water = -1, .bomb = 1.3}, .statuses = {.stun = 0.5, .death = 0.5}},
     .rewards = {.EXP = 25, .AP = 3, .SP = 3, .gold = 12},
     .drops = {{Items::brick, 75}, {Items::buckle, 35}, {Items::leather, 25}, {Items::feather, 25}},
     .takeTurn = clayTurn({.rolls = {"attack1", "attack4", "attack2", "magic2"}, .whenLow = 1}),
     .counter = retro::counter("attack1"),
     .moves = {{"attack1", strike(45).element(Element::WIND, 25)},
               {"attack4", strike(20).element(Element::WIND, 25).accuracy(85)},
               {"attack2", kickUpDust},
               {"magic2", cast("ClassicTornado")},
               {"tornado", magic(65).element(Element::WIND, 100).accuracy(150).debuff(Stats::ATTACK, -30, hard(25, 50))}}},

    {.name = "ClassicClayLight", .skins = kLight, .icon = 1178,
     .stats = {.HP = 253},
     .elements = {.holy = -1, .dark = 2},
     .rewards = {.EXP = 29, .AP = 3, .SP = 3, .gold = 20},
     .drops = {{Items::brick, 75}, {Items::silk, 25}, {Items::satin, 15}, {Items::silver, 10}, {Items::grail, 2}},
     .takeTurn = clayTurn({.rolls = {"attack1", "magic2", "magic2", "magic2"}, .whenLow = 1, .syphonedKeepsToFirst = true}),
     .counter = lightCounter,
     .moves = {{"attack1", strike(22).element(Element::HOLY, 25)},
               {"magic2", brewPotion},
               {"maxPotion", potion(Stats::ACCURACY, Stats::EVADE)},
               {"attackPotion", potion(Stats::ATTACK, Stats::DEFENCE)},
               {"magicPotion", potion(Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE)},
               {"megalixir", megalixir}}},

    {.name = "ClassicClayDark", .skins = kDark, .icon = 1180,
     .stats = {.HP = 297},
     .elements = {.holy = 2, .dark = -1},
     .rewards = {.EXP = 29, .AP = 3, .SP = 3, .gold = 15},
     .drops = {{Items::brick, 75}, {Items::buckle, 35}, {Items::leather, 25}, {Items::opal, 20}, {Items::darkmatter, 2}},
     .beforeInit = darkClayHall,
     .takeTurn = clayTurn({.rolls = {"attack1", "attack3", "magic1", "magic1"}, .whenLow = 2}, 15),
     .counter = retro::counter("attack1"),
     .moves = {{"attack1", strike(55).element(Element::DARK, 25)},
               {"attack3", strike(25).element(Element::DARK, 25).accuracy(80)},
               {"magic1", castAny({"ClassicQuake", "ClassicHaunt"})},
               {"quake", kQuake},
               {"haunt", haunt}}},
}};

// ---- Clips

Step line(int number) { return say("qtx3", number); }

const Step kWalkUp = approach(10, 12), kWalkBack = goHome(12);

// Once more from the label for a summon or on the hard difficulties.
const Step kOneMoreRoundWhenHard = all(setLoops(0), when(isSummon(), setLoops(1)), when(ownerIsHard(), setLoops(1)));
const Step kOneMoreRoundOnHard = all(setLoops(0), when(ownerIsHard(), setLoops(1)));

// A summon's blows before its last are not final; the foe's each are.
const Step kPound = either(isSummon(), partial(effectOf("ClassicClayRed")), ownerMove("attack3"));
const Step kLastPound = either(isSummon(), effectOf("ClassicClayRed"), ownerMove("attack3"));

bool blueOrRed(TargetMC& clip) { return clip.skin < kDark; }

const ClipFamily kClayClips{"ClassicClayMC", {
    {"attack1", at(7, kWalkUp), at(14, swapLayer()), at(21, ownerMove()), at(26, kWalkBack), at(32, resetLayer()),
                at(44, k())},
    {"attack2", at(22, ownerMove()), at(44, k())},
    {"attack3", at(7, kWalkUp), at(14, swapLayer()), at(19, kOneMoreRoundWhenHard), label(20, "loop2"),
                each({21, 27}, kPound), at(32, repeatFrom("loop2")), at(34, kLastPound), at(37, kWalkBack),
                at(43, resetLayer()), at(55, k())},
    {"attack4", at(7, kWalkUp), at(14, swapLayer()), at(18, kOneMoreRoundOnHard), label(24, "loop1"),
                each({21, 25, 29, 33}, ownerMove()), at(35, repeatFrom("loop1")), at(37, kWalkBack),
                at(43, resetLayer()), at(55, k())},
    {"magic1", at(11, shake("small")), at(18, either(isSummon(), effectOf("ClassicClayDark"), ownerMove())),
               at(42, k())},
    {"magic2", at(23, either(isSummon(), either(blueOrRed, effectOf("ClassicClayBlue"), effectOf("ClassicClayLight")),
                             ownerMove())),
               at(43, k())},

    {"intro", at(1, randomDelay(25)), label(26, "intro2"), at(45, foeOnly(line(14))), at(47, retro::summonLine()),
              at(50, k())},
    {"stand", at(1, stand()), at(39, ks())},
    {"hit1", at(1, sound("clayhit1")), at(18, k())},
    {"hit2", at(1, sound("clayhit2")), at(21, k())},
    {"heal", at(1, sound("cheal")), at(31, k())},
    {"evade", at(18, k())},
    {"die", at(1, sound("claydie")), at(2, dropItems()), at(25, foeOnly(line(16))), at(50, dead())},
    {"flee", at(46, flee())},
}};

// ---- Looks

const FoeLook kClayLook{"ClassicClayMC", {
    .rig = "foes/clay",
    .species = {"red", "blue", "dark", "light"},
    .palettes = {"lava", "wind", "shadow", "holy"},
}};

}  // namespace
}  // namespace vm::family
