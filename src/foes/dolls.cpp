// The dolls: a rag likeness of each hero. What is done to a doll is done to its hero as well.
#include <algorithm>

#include "battle/players.h"
#include "foes/family.h"
#include "text/text.h"

namespace vm::family {
namespace {

// A doll's skin is the number of its hero.
constexpr int kDravik = 1, kLirien = 2, kTovrek = 3, kMireth = 4, kWhiskett = 5;

// ---- The bond

struct Doll {
    // Starts a point above full health, so a first blow that leaves the doll at 90 counts as 11.
    double oldPercentageHP = 101;
    double percentageHurt = 0;  // owed to the hero; below 0 it heals
};

// Turns points lost by the doll into points owed to the hero: at difficulty 2, a loss of 30
// becomes 21. An endless battle passes them on unchanged, and at() throws if the difficulty is
// outside 0 to 4.
double shareFelt() {
    constexpr std::array kByDifficulty{0.2, 0.4, 0.7, 1.0, 1.5};
    return Battle::endlessBattle ? 1 : kByDifficulty.at(Options::difficulty);
}

// Runs before a killing blow is cut down to the HP that was left, so overkill is felt in full.
void noteChange(Foe& foe) {
    Doll& doll = foe.state<Doll>();
    const double now = foe.getHpPercent();
    // std::exchange stores the new percentage and returns the old one, so this is the change since
    // the last call. A fall from 60 to 45 gives 15, a heal from 60 to 75 gives -15, and a blow
    // from 20 down to -30 gives 50.
    const double lost = std::exchange(doll.oldPercentageHP, now) - now;
    // Returns only after the new percentage is stored, so what happens under syphon is forgotten
    // and not charged to the hero later.
    if (foe.has(Status::SYPHON)) return;
    doll.percentageHurt += lost * shareFelt();
    // Several hits may come before the counter does. They add up in percentageHurt, and the doll
    // is queued once, so the hero feels them as one blow.
    if (std::ranges::count(Battle::counterStack, &foe) == 0) Battle::counterStack.push_back(&foe);
}

// The doll's counter, which comes even if it is dead. `outcry` is the hero's line, if they have one.
Move passOnTo(const Ptr<Player>& hero, int outcry = 0) {
    // The hero is captured by reference, so the pointer is read when the counter runs and not
    // while the records are being built. Whatever is passed in must outlive the move, as the
    // Players pointers do; a temporary would not.
    return [&hero, outcry](Foe& foe) {
        double& hurt = foe.state<Doll>().percentageHurt;
        // A debt of one point or less is kept, not dropped: two scratches of 0.6 make 1.2 and then
        // go through.
        if (!Battle::isPlayerInBattle(hero.get()) || std::abs(hurt) <= 1) return;
        Battle::action.target = hero;
        Battle::finalHit = false;
        if (Options::counterAttacks) hurt *= 2;
        // The debt is a percentage of the hero's own maxHP: 21 points on a hero with 500 make 105,
        // and -10 points make -50, which heals. No spread, no critical and a huge accuracy keep
        // the amount as worked out.
        send({.type = Stats::NONE, .damage = hero->maxHP * hurt / 100, .randomness = 0, .accuracy = 99999, .critical = 0,
              .isCounter = true});
        // 0 stands for no line, so entry 0 of Text::dolls cannot serve as an outcry.
        if (outcry != 0) Text::speech(Text::dolls[outcry]);
        // Cleared once paid, or the next counter would charge the same loss again.
        hurt = 0;
    };
}

// ---- Turns

void rageIfSyphoned(Foe& foe) {
    // Called after the action is drawn but before the last checks for syphon or keptToBlows, which
    // still replace the spell with a plain blow.
    if (foe.isHard && foe.has(Status::SYPHON)) foe.gain(Status::BERSERK, 1);
}

void healAndGiveUp(Foe& foe, Action heal) {
    surrender(foe);
    foe.animate(heal);
}

void dravikTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return foe.quickFlee();
    Action action = anyOf({"attack1", "magic1", "magic2"});
    rageIfSyphoned(foe);
    if (keptToBlows(foe)) action = "attack1";
    foe.animate(action);
}

void lirienTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return healAndGiveUp(foe, "magic4");
    // magic4, the heal, is one entry in five.
    Action action = anyOf({"magic2", "magic2", "magic2", "magic2", "magic4"});
    if (foe.has(Status::BERSERK)) action = "magic2";
    rageIfSyphoned(foe);
    if (foe.has(Status::SYPHON)) action = "attack2";
    foe.animate(action);
}

void tovrekTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = foe.getHpPercent() < 80 ? anyOf({"magic3", "magic4"}) : "magic3";
    rageIfSyphoned(foe);
    if (keptToBlows(foe)) action = "attack2";
    if (noTarget()) {
        // The evade clip fires no move, so a doll kept to blows with nobody to hit lets the turn
        // pass.
        if (keptToBlows(foe)) return foe.animate("evade");
        action = "magic4";
    }
    // Checked last, so a charge gained through magic4 overrules the picks above and goes into the
    // air strike.
    if (foe.has(Status::CHARGE)) action = "magic3";
    foe.animate(action);
}

void mirethTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (noTarget()) return healAndGiveUp(foe, "magic2");
    Action action = "magic6";
    // The heal needs health below 80% and then comes up one time in seven; otherwise she shoots.
    if (foe.getHpPercent() < 80 && !foe.has(Status::BERSERK) && chance(1.0 / 7)) action = "magic2";
    rageIfSyphoned(foe);
    if (foe.has(Status::SYPHON)) action = "attack2";
    foe.animate(action);
}

void whiskettTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Action action = anyOf({"magic4", "magic5"});
    rageIfSyphoned(foe);
    if (foe.has(Status::BERSERK)) action = "magic5";
    if (foe.has(Status::SYPHON)) action = "attack2";
    // Without a target this doll flees only if it is syphoned as well; otherwise it still casts.
    if (noTarget() && foe.has(Status::SYPHON)) return foe.quickFlee();
    foe.animate(action);
}

// ---- Moves

Move tend(std::string_view spell) {
    return [spell](Foe& foe) {
        // The ally is chosen when the clip fires the move, replacing the target the turn had, so
        // damage taken or healed by then counts.
        Battle::action.target = Battle::mostDamagedFoe();
        foe.castSpell(spell);
    };
}

// Attack comes first, then defence, both on the doll itself. With attack at 130 and defence at 100
// it casts Guardian on itself; once both are above 110, Guardian goes to the most damaged foe.
void steel(Foe& foe) {
    Battle::action.target = &foe;
    if (foe.buffs[Stats::ATTACK] <= 110) return foe.castSpell("Temper");
    if (foe.buffs[Stats::DEFENCE] > 110) Battle::action.target = Battle::mostDamagedFoe();
    foe.castSpell("Guardian");
}

void heal(Foe& foe) {
    if (foe.isHard) return foe.castSpell("HealMore");
    tend("Heal")(foe);
}

// The charge buys one AirStrike3 and is then cleared, so the next call is back to the weighted
// draw of the other two.
void callAirStrike(Foe& foe) {
    if (!foe.has(Status::CHARGE)) return foe.castSpell(chance(0.8) ? "AirStrike2" : "AirStrike");
    foe.castSpell("AirStrike3");
    foe.status[Status::CHARGE] = 0;
}

void shoot(Foe& foe) {
    Global::arrow = 1;
    foe.castSpell(anyOf({"AquaArrow2", "FrostArrow2", "SparkArrow2", "BombArrow2", "SoulArrow2"}));
}

// Casts on the foe that the picker gives or, if that one has the status already, on any other.
Move favour(Ptr<Foe> (*picker)(), Status status, std::string_view spell) {
    return [=](Foe& foe) {
        Ptr<Foe> chosen = picker();
        // The replacement is not tested for the status and may have it too. A lone foe gets the
        // spell again.
        if (chosen->has(status) && Battle::foeCount() > 1) chosen = Battle::randomFoeButNot(chosen.get());
        Battle::action.target = chosen;
        foe.castSpell(spell);
    };
}

// ---- Records

const FoeRecord kDoll{
    .graphicType = "Doll", .graphicScale = 82, .catchRate = Catching::DOLL_RATE, .boxSize = 1,
    .stats = {.attack = 4, .magicAttack = 4, .accuracy = 4, .evade = 4},
    .hit2HP = 33,
    .elements = {.fire = 1.5, .holy = 1.8, .dark = -1},
    .extraResistance = {.elements = {.fire = 0, .thunder = 0, .ice = 0, .earth = 0, .wind = 0, .water = 0, .bio = 0,
                                     .bomb = 0, .holy = 0},
                        .statuses = {.syphon = 0.5}},
    .rewards = {.EXP = 55, .AP = 5, .SP = 5, .gold = 37},
    .onHit = noteChange,
    .onHeal = noteChange,
};

// The skin and the player given to passOnTo must name the same hero, or one hero's doll would hurt
// another. No counterChance is set here, since noteChange queues the counter itself.
const FoeFamily kDolls{kDoll, {
    {.name = "DollDravik", .skins = kDravik, .icon = 1001,
     .stats = {.HP = 240, .defence = 4.4, .magicDefence = 3.7},
     .extraResistance = {.elements = {.earth = 2, .water = 2}},
     .drops = {{Items::wool, 100}, {Items::steel, 50}, {Items::tape, 30}, {Items::plastic, 40}},
     .takeTurn = dravikTurn,
     .counter = passOnTo(Players::player1),
     .moves = {{"attack1", sequence({strike(12), showEffect("EffectStab2")})},
               {"magic1", cast("LightBlade")},
               {"magic2", steel}}},

    {.name = "DollLirien", .skins = kLirien, .icon = 1002,
     .stats = {.HP = 190, .magicAttack = 3.6, .defence = 3.7, .magicDefence = 4.4},
     .extraResistance = {.elements = {.thunder = 2, .ice = 2}},
     .drops = {{Items::wool, 100}, {Items::tape, 30}, {Items::flower, 30}, {Items::silk, 30}, {Items::satin, 10}},
     .takeTurn = lirienTurn,
     .counter = passOnTo(Players::player2),
     .moves = {{"attack2", strike(12)},
               {"magic2", castAny({"Fireball", "Thunderbolt", "Iceshard"})},
               {"magic4", heal}}},

    {.name = "DollTovrek", .skins = kTovrek, .icon = 1003,
     .stats = {.HP = 210, .defence = 3.9, .magicDefence = 4.1},
     .extraResistance = {.elements = {.bomb = 2, .holy = 2}},
     .drops = {{Items::wool, 100}, {Items::floppy, 50}, {Items::powder, 50}, {Items::tape, 30}, {Items::plastic, 25}},
     .takeTurn = tovrekTurn,
     .counter = passOnTo(Players::player3, 8),
     .moves = {{"attack2", strike(14)},
               {"magic3", callAirStrike},
               {"magic4", anyMove({tend("Medipack"), gain(Status::CHARGE, 2)})}}},

    {.name = "DollMireth", .skins = kMireth, .icon = 1004,
     .stats = {.HP = 220, .attack = 3, .defence = 4.1, .magicDefence = 3.9, .evade = 4.1},
     .extraResistance = {.elements = {.fire = 2, .wind = 2}},
     .drops = {{Items::wool, 100}, {Items::herb, 75}, {Items::butterflywing, 30}, {Items::wood, 50}, {Items::tape, 30}},
     .takeTurn = mirethTurn,
     .counter = passOnTo(Players::player4, 10),
     .moves = {{"attack2", strike(16)}, {"magic2", tend("Renew")}, {"magic6", shoot}}},

    {.name = "DollWhiskett", .skins = kWhiskett, .icon = 1005,
     .stats = {.HP = 150, .defence = 3.6, .magicDefence = 3.6, .evade = 6},
     .extraResistance = {.elements = {.water = 2, .bio = 2}},
     .drops = {{Items::wool, 100}, {Items::feather, 50}, {Items::silk, 10}, {Items::tape, 30}, {Items::plastic, 30}},
     .takeTurn = whiskettTurn,
     .counter = passOnTo(Players::player5, 12),
     .moves = {{"attack2", strike(16)},
               {"magic4", anyMove({favour(Battle::leastDamagedFoe, Status::BERSERK, "Berserk"),
                                   favour(Battle::mostDamagedFoe, Status::LOVED, "Charm")})},
               {"magic5", anyMove({castOnEach(Spells::darkslash), castOnEach(Spells::waterslash),
                                   castOnEach(Spells::windslash)})}}},
}};

// ---- Clips

Step remarkOf(int hero, int line) {
    // The dolls share their clips, so a line has to be tied to a skin: magic2 is a buff for one
    // doll and an attack spell or a heal for others.
    return when(skinIs(hero), say("dolls", line));
}

// attack1 fires its move three times, at 32, 39 and 48, the first two as partial. In intro the
// lines inside foeOnly are kept for dolls that fight as foes, while those of kDravik and kWhiskett
// stand outside it.
const ClipFamily kDollClips{"Doll", {
    {"attack1", at(4, glideTo(50, 20)), at(15, swapLayer()), each({32, 39}, partial(ownerMove())), at(48, ownerMove()),
                at(64, glideHome(24)), at(72, resetLayer()), at(89, k())},
    {"attack2", at(4, glideTo(50, 24)), at(12, swapLayer()), at(33, ownerMove()), at(56, glideHome(24)),
                at(70, resetLayer()), at(81, k())},
    {"magic1", at(17, ownerOrSummon()), at(31, k())},
    {"magic2", at(18, remarkOf(kLirien, 5)), at(27, ownerOrSummon()), at(36, k())},
    {"magic3", at(26, ownerOrSummon()), at(43, k())},
    {"magic4", at(34, ownerMove()), at(47, k())},
    {"magic5", at(34, ownerOrSummon()), at(40, k())},
    {"magic6", at(45, ownerOrSummon()), at(59, k())},

    {"intro", at(1, randomDelay(20)), label(21, "intro2"),
              at(54, remarkOf(kDravik, 1), foeOnly(remarkOf(kLirien, 4), remarkOf(kTovrek, 7), remarkOf(kMireth, 9)),
                 remarkOf(kWhiskett, 11)),
              at(55, k())},
    {"stand", at(1, stand()), at(48, ks())},
    {"hit1", at(1, sound("294")), at(2, sound("295")), at(21, k())},
    {"hit2", at(1, sound("296")), at(2, sound("297")), at(21, sound("298")), at(27, k())},
    {"evade", at(1, sound("293")), at(18, k())},
    {"heal", at(1, sound("heal")), at(30, k())},
    {"freeze", at(1, freezeSound()), at(16, frozen())},
    {"die", at(1, sound("299")), at(2, sound("300")), at(13, sound("301")),
            at(14, remarkOf(kDravik, 3), remarkOf(kLirien, 6)), at(25, sound("302")), at(31, randomDelay(20)),
            at(55, dropItems()), at(79, dead())},
    {"flee", at(35, flee())},
}};

// Listed in skin order from 1, so kMireth, 4, takes "mireth" and "gold"; the order must stay that
// of the constants at the top.
const FoeLook kDollLook{"Doll", {
    .rig = "foes/doll",
    .species = {"dravik", "lirien", "tovrek", "mireth", "whiskett"},
    .palettes = {"teal", "violet", "steel", "gold", "ginger"},
}};

}  // namespace
}  // namespace vm::family
