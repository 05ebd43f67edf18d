// Coralie, the mermaid: twice a round, first a spell (poison, a flood or fish) and then a song that syphons a hero and
// lowers one of its stats, or a preen that stacks her own, in a fixed round of three.
#include <array>

#include "battle/background_ids.h"
#include "foes/arcade/arcade.h"
#include "shell/constants.h"
#include "shell/game.h"

namespace vm::family {
namespace {

using namespace arcade;

enum Spell : int { kPoison, kFlood, kShoal, kOneFish };

struct Mermaid {
    int s = 1;        // 1 before the round's spell, 0 before the song or preen that follows it
    int spell = kPoison;
    int mirror = 0;   // where she is in her round of preens
};

// Its looks follow its wounds: marked below 60 % of its health and worse below 30 %.
const Move kWounds = woundsAt({60, 30});

// ---- Turn

void mermaidTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Mermaid& mermaid = foe.state<Mermaid>();
    speak(Text::mermaid, 6);
    if (below(foe, 80)) speak(Text::mermaid, 7);
    if (below(foe, 40)) speak(Text::mermaid, 9);
    if (below(foe, 25)) speak(Text::mermaid, 10);
    if (below(foe, 90)) speak(Text::mermaid, 11);
    if (mermaid.s == 1) {
        foe.turnTaken = false;
        mermaid.s = 0;
    } else {
        mermaid.s = 1;
    }
    int choice = roll(3);
    if (mermaid.s == 1) choice = random01() < 0.66 ? 4 : 3;
    if (foe.has(Status::BERSERK)) choice = kShoal;
    if (choice == 3) return foe.animate("magic2m");
    if (choice == 4) return foe.animate("magic3m");
    mermaid.spell = choice;
    foe.animate("magic1m");
}

// ---- Moves

void spell(Foe& foe) {
    if (below(foe, 90)) speak(Text::mermaid, 1);
    const int waves = 2 + below(foe, 70) + below(foe, 40);
    switch (foe.state<Mermaid>().spell) {
        case kPoison: return foe.castMultiSpell(Spells::arcadePoison);
        case kFlood: return foe.castRandomMultiSpell(Spells::arcadeFlood, waves);
        case kShoal: return foe.castMultiSpell(Spells::arcadeFish);
        default: return foe.castSpell("MermaidFish");
    }
}

void song(Foe& foe) {
    if (below(foe, 70)) speak(Text::mermaid, 3);
    Battle::action.target = Battle::randomPlayer();
    foe.graphic->setXY();
    Random& scatter = looksRandom();
    const double left = 30 + scatter.real() * 25, up = 40 + scatter.real() * 60;
    foe.graphic->makeMagic("MermaidSong", foe.graphic->x - left, foe.graphic->y - up);
}

// Each note lowers a stat drawn afresh, HP among them.
void note(Foe& foe) {
    const Stats lowered = Stats::STATS.at(randomInt(static_cast<int>(Stats::STATS.size())));
    magic(190.0 / 7).element(Element::WIND, 25).status(Status::SYPHON, 1, 100)
        .debuff(lowered, -25, hard(50, 100))(foe);
}

// Her round of preens: a status on the hard difficulties, then two stats raised by 35 each, on top of what she has.
struct Preen {
    Status onHard;
    Stats first, second;
};
constexpr std::array<Preen, 3> kPreens{{{Status::LOVED, Stats::ATTACK, Stats::DEFENCE},
                                        {Status::DEFEND, Stats::MAGIC_ATTACK, Stats::MAGIC_DEFENCE},
                                        {Status::REGEN, Stats::DEFENCE, Stats::MAGIC_DEFENCE}}};

void preen(Foe& foe) {
    if (below(foe, 50)) speak(Text::mermaid, 2);
    if (below(foe, 30)) speak(Text::mermaid, 4);
    if (below(foe, 70)) speak(Text::mermaid, 8);
    int& mirror = foe.state<Mermaid>().mirror;
    const Preen& now = kPreens.at(mirror);
    if (foe.isHard) foe.gain(now.onHard, 1);
    foe.buff(now.first, 35, true);
    foe.buff(now.second, 35, true);
    mirror = (mirror + 1) % static_cast<int>(kPreens.size());
}

void mermaidCounter(Foe& foe) {
    if (foe.dead) return;
    FoeAI::targetLastAttackerOf(foe);
    foe.state<Mermaid>().spell = kOneFish;
    foe.animate("magic1m");
}

// Only a mermaid on the stage keeps up with the party; her page in the bestiary shows her as she is made.
void mermaidArrives(Foe& foe) {
    if (Game::mode == Game::BATTLE) {
        BossDevourer::finalBossBuff(foe);
        BossDevourer::levelBoost(foe, 33);
    }
    bringsBackground(Backgrounds::MERMAID)(foe);
}

// ---- Record

FoeRecord mermaidFrame() {
    FoeRecord frame = bossFrame(33);
    frame.scaling = {};
    return frame;
}

const FoeFamily kMermaidFamily{mermaidFrame(), {
    {.name = "ArcadeMermaid", .graphicScale = 115, .skins = kMermaid, .icon = 1207,
     .catchRate = Catching::MERMAID_RATE, .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 2878, .attack = 3.6, .magicAttack = 3.6, .defence = 4, .magicDefence = 4, .accuracy = 5.5,
               .evade = 4.5},
     .hit2HP = 4,
     .elements = {.thunder = 1.5, .ice = -1, .wind = 0.5, .water = -1, .bio = 1.5, .holy = -1, .dark = 1.5},
     .statuses = {.burn = 0.3, .stun = 0, .freeze = 0, .poison = 0.3, .syphon = 0, .curse = 0.5, .weak = 0.5,
                  .dispel = 0.5, .death = 0},
     .buffs = {.all = 1.4, .HP = Constants::HP_RESISTANCE_HIGH},
     .extraResistance = {.elements = {.fire = 0.5, .wind = -1, .dark = 1},
                         .statuses = {.burn = 0, .poison = 0},
                         .buffs = {.accuracy = 1.8, .evade = 1.8}},
     .rewards = {.EXP = 888, .AP = 55, .SP = 55, .gold = 555},
     .drops = {{Items::ice, 100}, {Items::ice, 100}, {Items::ice, 100}, {Items::gold, 100}, {Items::grail, 100}},
     .afterInit = mermaidArrives,
     .takeTurn = mermaidTurn,
     .counter = mermaidCounter,
     .counterChance = 0.5,
     .onHit = kWounds,
     .moves = {{"magic1", spell}, {"magic2", song}, {"mermaidsong", note}, {"magic3", preen}}},
}};

}  // namespace
}  // namespace vm::family
