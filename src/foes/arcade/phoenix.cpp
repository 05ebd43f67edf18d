// Cinderwing, the firebird: it keeps a life in hand, rises from its fall at full health and burning, and lays more of
// itself while its flock is thin. After each action it sits in the heat, silently, and takes its spare life back.
#include "battle/background_ids.h"
#include "battle/battle_view.h"
#include "foes/arcade/arcade.h"

namespace vm::family {
namespace {

using namespace arcade;

struct Phoenix {
    bool resting = false;  // between its action and the silent step that renews its spare life
};

// Fewer foes than a flock needs: three, or two with the other foes.
bool flockIsThin() { return Battle::foeCount() < (Options::altFoes ? 2 : 3); }

// ---- Turn

void phoenixTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    if (below(foe, 30)) {
        speak(Text::phoenix, 7);
        speak(Text::phoenix, 9);
    }
    Phoenix& bird = foe.state<Phoenix>();
    if (bird.resting) {
        if (!foe.has(Status::SYPHON) && !foe.has(Status::BERSERK) && !foe.has(Status::AUTOLIFE)) {
            foe.gain(Status::AUTOLIFE, 1);
        }
        bird.resting = false;
        return;
    }
    int choice = roll(3);
    if (noTarget() || flockIsThin()) choice = 3;
    if (keptToBlows(foe)) choice = 0;
    if (noTarget() && choice == 0) return foe.animate("flee");
    switch (choice) {
        case 0: stepUpAndPlay(foe, "attack1c"); break;
        case 1: foe.animate("special6"); break;
        case 2: foe.animate("magic2d"); break;
        default: foe.animate("magic1d");
    }
    foe.turnTaken = false;
    bird.resting = true;
}

// ---- Moves

// It warms itself and lays an egg that hatches into another of it, in the first place that has fallen empty.
void hatch(Foe& foe) {
    foe.gain(Status::REGEN, 3);
    if (flockIsThin()) {
        for (const int line : {3, 4, 5}) speak(Text::phoenix, line);
    }
    foe.spawnFoe({"ArcadePhoenix"}, foe.level, 0, -1, true);
}

// A song or a fireball launched from just before its breast, at a hero of the song's own choosing.
void launch(Foe& foe, std::string_view clip, Ptr<Player> at, double left, double up) {
    Battle::action.target = at;
    Battle::action.caster = &foe;
    foe.graphic->setXY();
    foe.graphic->makeMagic(clip, foe.graphic->x - left, foe.graphic->y - up);
}

void songs(Foe& foe) {
    Random& scatter = looksRandom();
    launch(foe, "BirdSong", Battle::randomPlayer(), 30 + scatter.real() * 25, 40 + scatter.real() * 60);
}

void birdsong(Foe& foe) {
    magic(80.0 / 6).element(Element::DARK, 25).status(foe.isHard ? Status::DEATH : Status::DOOM, 3, 25)
        .debuff(Stats::DEFENCE, -10, hard(50, 100))(foe);
}

void fireballs(Foe& foe) { launch(foe, "BirdBall", Battle::extraRandomPlayer(), 90, 70); }

void fireball(Foe& foe) {
    magic(35.0 / 3).element(Element::FIRE, 25).status(foe.isHard ? Status::SCORCHED : Status::BURN, 2, 25)
        .debuff(Stats::MAGIC_DEFENCE, -10, hard(25, 50))(foe);
}

// Its fall with a life in hand: the spare life is spent, and the entrance plays again to bring it back.
void autorevive(Foe& foe) {
    foe.status[Status::AUTOLIFE] = 0;
    foe.animate("intro2");
}

// Each entrance, the first and every revival, stands it up whole and on fire.
void selfBurn(Foe& foe) {
    foe.dead = false;
    foe.realHP = foe.maxHP;
    foe.gain(Status::BURN, 3);
    if (Battle::menu) Battle::menu->updateFoeBars();
}

void phoenixCounter(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.animate("attack1c");
}

void quickerOnHard(Foe& foe) {
    if (Options::difficulty >= Options::HARD) foe.evade = 6;
}

void keepsALife(Foe& foe) {
    foe.status[Status::AUTOLIFE] = 1;
    bringsBackground(Backgrounds::PHOENIX)(foe);
}

// ---- Record

const FoeFamily kPhoenixFamily{bossFrame(23), {
    {.name = "ArcadePhoenix", .graphicScale = 92, .skins = kPhoenix, .icon = 1206,
     .catchRate = Catching::PHOENIX_RATE, .boxSize = 1,
     .stats = {.HP = 534, .attack = 4, .magicAttack = 4, .defence = 3, .magicDefence = 6, .accuracy = 4, .evade = 5},
     .hit2HP = 15,
     .elements = {.fire = -1, .thunder = 1.5, .ice = 1.5, .earth = 0, .wind = 1.5, .water = 1.5, .bio = 1.5,
                  .holy = 1.5, .dark = -1},
     .statuses = {.stun = 0.2, .freeze = 0.2, .syphon = 0.2, .curse = 0.5, .weak = 0.5, .death = 0},
     .buffs = {.attack = 1.2, .magicAttack = 1.6, .defence = 1.2, .magicDefence = 1.2, .accuracy = 1.6, .evade = 1.2},
     .extraResistance = {.elements = {.thunder = -1, .wind = 1, .holy = 1},
                         .statuses = {.curse = 0.2, .weak = 0.2},
                         .buffs = {.attack = 1.4, .evade = 1.4}},
     .rewards = {.EXP = 75, .AP = 10, .SP = 10, .gold = 100},
     .drops = {{Items::feather, 75}, {Items::cactus, 75}, {Items::amber, 75}, {Items::magma, 75}, {Items::claw, 25}},
     .beforeInit = quickerOnHard,
     .afterInit = keepsALife,
     .takeTurn = phoenixTurn,
     .counter = phoenixCounter,
     .counterChance = 0.33,
     .moves = {{"attack1", strike(50.0 / 2)},
               {"magic1", hatch},
               {"magic2", songs},
               {"birdsong", birdsong},
               {"special6", fireballs},
               {"fireball", fireball},
               {"autorevive", autorevive},
               {"selfBurn", selfBurn}}},
}};

}  // namespace
}  // namespace vm::family
