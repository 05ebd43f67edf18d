// The crystals of the fourth old game, the praetorian's escort: floating gems, one of ice and one of fire. They ram,
// flurry, cast their element's storms and strengthen their side; once a crystal has answered a blow, its magic is
// always its strongest.
#include "battle/background_ids.h"
#include "foes/boss/boss.h"
#include "foes/retro/retro.h"
#include "text/text.h"

namespace vm::family {
namespace {

// Builds two crystal foes on one shared record, each with its own resistances, drops and move
// table. A turn picks an action name, the clip of that name plays, and ownerMove on a set frame
// runs the matching entry of the move table, so the names must agree in all three places. The one
// piece of state, Crystal, is written by the counter and read later by the two magic moves.
constexpr int kIce = 1, kFire = 4;

struct Crystal {
    bool counterSpell = false;  // never cleared: after its first answer it keeps to its strongest spell
};

// A roll of 0 to 5 indexes the six places below; magic1 fills two of them, so a plain turn casts
// it two times in six. Syphon is tested after berserk, so a crystal with both keeps to the flurry
// at index 1.
void crystalTurn(Foe& foe) {
    if (!retro::startTurn(foe)) return;
    int roll = randomInt(6);
    if (foe.has(Status::BERSERK)) roll = 2;
    if (foe.has(Status::SYPHON)) roll = 1;
    const bool ice = foe.skin == kIce;
    // The blue record holds special1 and special2, the red one special3 and special4, so these
    // names have to follow the skin.
    const Action moves[] = {"attack1", "attack2", ice ? "special1" : "special3", ice ? "special2" : "special4",
                            "magic1", "magic1"};
    if (roll <= 1) foe.graphic->setXY();
    foe.animate(moves[roll]);
}

// The flag is set before the clip starts, because magic1 reaches iceMagic or fireMagic at its
// frame 54 and they read it there. A dead or syphoned crystal returns first, so a blow it cannot
// answer leaves its magic as it was.
void crystalCounter(Foe& foe) {
    if (foe.dead || foe.has(Status::SYPHON)) return;
    foe.state<Crystal>().counterSpell = true;
    foe.animate("magic1");
}

// Until the flag is set, Blizzard and Rain are even chances. Afterwards the roll is fixed at 0 and
// Rain no longer comes up.
void iceMagic(Foe& foe) {
    const int roll = foe.state<Crystal>().counterSpell ? 0 : randomInt(2);
    if (roll == 0) return foe.castSpell("Blizzard");
    // The reach is written before castSpell so that it already stands when Rain is cast; the
    // Blizzard path leaves it untouched.
    Battle::action.reach = TargetKind::ALL;
    foe.castSpell("Rain");
}

// The fixed roll is 1 here, not 0 as in iceMagic, because the dragon flame stands second in this
// pair. Reorder the names and the roll must change with them.
void fireMagic(Foe& foe) {
    const int roll = foe.state<Crystal>().counterSpell ? 1 : randomInt(2);
    foe.castSpell(roll == 0 ? "HellFire" : "ClassicDragonFlame");
}

// Strengthens every standing foe of its side.
Move fortifySide(Stats first, Stats second) {
    return [=](Foe& foe) {
        const double degree = foe.isHard ? 30 : 25;
        // Walks a copy of the list, so the loop stays valid even if Battle::foes changes while the
        // buffs are given.
        for (Foe* ally : std::vector(Battle::foes)) {
            if (ally->dead || ally->gone) continue;
            ally->buff(first, degree, true);
            ally->buff(second, degree, true);
        }
    };
}

// A flurry's status chance is a ninth of the single blow's in whole percents, with or without the extra hits.
Move flurry(Element element, Status status, int degree, int normal, int onHard) {
    return [=](Foe& foe) {
        // Whole-number division drops the remainder: the ice figures 25 and 50 become 2 and 5, the
        // fire figures 50 and 100 become 5 and 11. A figure under 9 would become 0.
        const int chance = (foe.isHard ? onHard : normal) / 9;
        strike(70).split(9, 3).element(element, 30).status(status, degree, chance)(foe);
    };
}

void praetorianHall(Foe&) { retro::bringBackground(Flags::THREE_PLAYER_RUSH, Backgrounds::QTX4_PRAETORIAN); }

const FoeRecord kCrystal = retro::commonRecord({
    .graphicType = "ClassicCrystalMC", .graphicScale = 100, .catchRate = Catching::CRYSTAL_RATE, .boxSize = 2,
    .stats = {.HP = 340, .attack = 4, .magicAttack = 6, .defence = 4, .magicDefence = 4, .accuracy = 4, .evade = 4},
    .hit2HP = 33,
    .statuses = {.stun = 0.5, .freeze = 0, .poison = 0},
    .buffs = {.attack = 1.3, .magicAttack = 1.3, .defence = 1.3, .magicDefence = 1.3, .accuracy = 1.3, .evade = 1.3},
    .rewards = {.EXP = 70, .AP = 3, .SP = 3, .gold = 100},
    .afterInit = praetorianHall,
    .counter = crystalCounter,
    .counterChance = 0.25,
});

const FoeFamily kCrystals{kCrystal, {
    {.name = "ClassicCrystalBlue", .skins = kIce, .icon = 1188,
     .elements = {.fire = 2, .ice = -1, .water = -1, .holy = 0, .dark = 2},
     .extraResistance = {.elements = {.fire = 1.5}, .statuses = {.stagger = 0, .weak = 0, .death = 0},
                         .buffs = {.magicAttack = 1.8}},
     .drops = {{Items::water, 50}, {Items::water, 50}, {Items::glass, 40}, {Items::gems, 20}, {Items::sapphire, 5}},
     .takeTurn = crystalTurn,
     .moves = {{"attack1", strike(50).element(Element::ICE, 30).status(Status::SYPHON, 1, hard(25, 50))},
               {"attack2", flurry(Element::ICE, Status::SYPHON, 1, 25, 50)},
               {"special1", cast("SnowBlast")},
               {"special2", fortifySide(Stats::DEFENCE, Stats::MAGIC_DEFENCE)},
               {"magic1", iceMagic}}},

    {.name = "ClassicCrystalRed", .skins = kFire, .icon = 1187,
     .elements = {.fire = -1, .ice = 2, .bomb = -1, .holy = 2, .dark = 0},
     .extraResistance = {.elements = {.ice = 1.5}, .statuses = {.stagger = 0, .weak = 0, .death = 0},
                         .buffs = {.magicAttack = 1.8}},
     .drops = {{Items::magma, 50}, {Items::magma, 50}, {Items::glass, 40}, {Items::gems, 20}, {Items::ruby, 5}},
     .takeTurn = crystalTurn,
     .moves = {{"attack1", strike(50).element(Element::FIRE, 30).status(Status::CURSE, 2, hard(50, 100))},
               {"attack2", flurry(Element::FIRE, Status::CURSE, 2, 50, 100)},
               {"special3", cast("FireBlast")},
               {"special4", fortifySide(Stats::ATTACK, Stats::MAGIC_ATTACK)},
               {"magic1", fireMagic},
               {"dragonflame", magic(65).element(Element::FIRE, 100).accuracy(150)
                                   .status(Status::SCORCHED, 3, hard(50, 200))}}},
}};

// ---- Clips

Step line(int number) { return foeOnly(say("qtx4", number)); }

// In attack2 the three plain frames and the six extra ones make nine blows, matching the 9 and 3
// that flurry gives to split. Add or drop a frame and those numbers must follow.
const ClipFamily kCrystalClips{"ClassicCrystalMC", {
    {"attack1", at(7, either(isSummon(), approach(-10, 12), approach(10, 12))), at(14, swapLayer()),
                at(23, either(isSummon(), effectOf("ClassicCrystalBlue"), ownerMove())), at(32, goHome(24)),
                at(35, line(15)), at(43, resetLayer()), at(57, k())},
    {"attack2", at(7, approach(50, 12)), at(14, swapLayer()), each({32, 38, 44}, ownerMove()),
                each({27, 30, 34, 36, 40, 42}, retro::extraBlow(ownerMove())), at(49, goHome(24)), at(54, line(15)),
                at(60, resetLayer()), at(74, k())},
    {"magic1", at(54, either(isSummon(), summonEffect(), ownerMove())), at(57, line(15)), at(59, k())},
    {"special1", at(49, ownerMove()), at(70, k())},
    {"special2", at(44, ownerMove()), at(71, k())},
    {"special3", at(49, ownerMove()), at(70, k())},
    {"special4", at(52, ownerMove()), at(59, k())},

    {"intro", label(1, "null"), at(1, randomDelay(30)), label(31, "intro2"),
              at(64, foeOnly(when(inBattleEvent(Flags::QTX4B), say("qtx4", 14)))), at(65, retro::summonLine()),
              at(67, k())},
    {"stand", at(1, stand()), at(33, ks())},
    {"hit1", at(1, sound("crystalhit1")), at(21, k())},
    {"hit2", at(1, sound("crystalhit2")), at(28, k())},
    {"heal", at(1, sound("cheal")), at(28, k())},
    {"evade", at(17, k())},
    {"die", at(1, sound("crystaldie")), at(2, dropItems()), at(7, line(16)), at(64, dead())},
    {"flee", at(37, flee())},
}};

// Places count from one, as the skins do: kIce is 1 and kFire is 4, so fire has to stay fourth and
// the places between are filled with ice.
const FoeLook kCrystalLook{"ClassicCrystalMC", {
    .rig = "foes/crystal",
    .species = {"ice", "ice", "ice", "fire"},
}};

}  // namespace
}  // namespace vm::family
