// The gigalith, the stone that every other stone fell from, which the heroes meet alone at the mouth of the last
// battle. It feels one element only, and every few turns it spends a free action to feel another: statuses that wear
// it down bring the change sooner, and syphon forces it. It answers every blow with a spell at whoever struck it,
// enchants the heroes so that its stone spells strike twice as hard, and as it dies casts one last doomsday, which
// only hurts on the hard difficulties.
#include "foes/boss/boss.h"
#include "battle/players.h"
#include "progress/save_data.h"
#include "shell/aspect_ratios.h"
#include "shell/constants.h"
#include "text/text.h"

namespace vm::family {
namespace {

constexpr int kWholeSkin = 1, kLastSkin = 4;
constexpr int kShiftAfter = 5;

struct Gigalith {
    bool justEnchanted = false;  // its last spell enchanted the heroes
    int shiftCount = 0;          // towards the next change of element
};

// ---- The element it feels

// Every element glances off it (heals it, on hard and with the extra resistance) but one, which hurts four times over.
void feelAnotherElement(Foe& foe, bool wearOff) {
    if (wearOff) {
        foe.buff(Stats::EVADE, foe.isHard ? 25 : 15);
        for (const Status worn : {Status::WEAKEN, Status::TIRED, Status::CURSE, Status::SYPHON}) foe.status[worn] = 0;
    }
    const double glance = Options::extraFoeResistance ? -1 : foe.isHard ? -0.5 : 0;
    for (const Element element : Element::ELEMENTS) foe.elementalResistance[element] = glance;
    foe.elementalResistance[Element::ELEMENTS[randomInt(static_cast<int>(Element::ELEMENTS.size()))]] = 4;
    foe.recalculateElementalResistance();
}

// ---- Turns

constexpr Action kSpells = "magic1", kScorch = "special1", kShift = "magic3";

// A step of the banter that waits for the hero who answers it to be able to.
BanterOffer answeredBy(int line, double mark, int hero, bool hardOnly = false) {
    return {line, [=](const Foe& foe) {
                const Ptr<Player> answering = Players::byNumber(hero);
                return below(foe, mark) && (!hardOnly || foe.isHard) && answering && answering->canMove();
            }};
}

const BanterLadder kBanter{Text::gigalith, {
    {}, {answeredBy(2, 90, 2)}, {answeredBy(3, 75, 4)}, {answeredBy(4, 60, 1)}, {answeredBy(5, 50, 4)},
    {answeredBy(6, 40, 3)}, {answeredBy(7, 20, 2, true)},
}};

void gigalithTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    Gigalith& stone = foe.state<Gigalith>();

    Action action = kSpells;
    if ((foe.skin == 2 && chance(0.25)) || (foe.skin == 3 && chance(0.5)) || foe.skin >= kLastSkin) action = kScorch;
    if (stone.shiftCount >= kShiftAfter || foe.has(Status::SYPHON)) action = kShift;
    if (action == kScorch && stone.justEnchanted) action = kSpells;
    if (action == kShift) {
        Text::speech(Text::gigalith[12]);
        Text::speech(Text::gigalith[13]);
    }
    kBanter.climb(foe);

    foe.animate(action);
    if (action == kShift) {
        stone.shiftCount = -1;
        foe.turnTaken = false;
    }
    stone.shiftCount += 1 + foe.has(Status::CURSE) + foe.has(Status::WEAKEN) + foe.has(Status::TIRED);
    if (action != kShift) stone.justEnchanted = false;
}

// ---- Moves

void stoneSpell(Foe& foe) {
    switch (randomInt(7)) {
    case 0:
        Battle::action.reach = TargetKind::ALL_ENEMY;
        return foe.castSpell("Syphon2");
    case 1:
        foe.castMultiSpell(Spells::lighten);
        foe.state<Gigalith>().justEnchanted = true;
        return;
    case 2: return foe.castMultiSpell(Spells::lavalance);
    case 3: return foe.castMultiSpell(Spells::lasersword);
    case 4: return foe.castMultiSpell(Spells::glacialglaive);
    case 5: return foe.castMultiSpell(Spells::tempest);
    default: return foe.castMultiSpell(Spells::shreddingshrub);
    }
}

// The spell that answers a blow, at whoever struck: a hex, or one of five strong spells, always a strong one at a
// hero who is already syphoned or enchanted, and on hard the one that hero fears most.
void answerTheBlow(Foe& foe) {
    foe.refreshStatusDisplay();
    FoeAI::targetLastAttackerOf(foe);
    const Ptr<Target> struck = Battle::action.target;
    int draw = struck && (struck->has(Status::SYPHON) || struck->has(Status::ENCHANTED)) ? 4 + randomInt(5)
                                                                                          : randomInt(9);
    if (foe.isHard && draw > 3) {
        static const std::vector<Element> kStrong{Element::FIRE, Element::THUNDER, Element::ICE, Element::WIND,
                                                  Element::BIO};
        draw = 4 + static_cast<int>(std::ranges::find(kStrong, FoeAI::getBestElementVsSingle(kStrong)) -
                                    kStrong.begin()) % 5;
    }
    if ((draw == 2 || draw == 3) && foe.skin == kLastSkin) draw = 0;
    static constexpr std::array<std::string_view, 9> kClips{"Syphon",    "Syphon",   "Lighten",
                                                            "Lighten",   "LavaLance", "LaserSword",
                                                            "IceBerg",   "Tempest",  "Nettle2"};
    foe.castSpell(kClips.at(draw));
}

// Every damaging blow from a hero's own action queues one answer; a summon's or a piece of gear's does not.
void queueAnswer(Foe& foe) {
    if (Battle::autoSpellFlag || Battle::action.skill.summon()) return;
    if (std::ranges::count(Battle::counterStack, &foe) == 0) Battle::counterStack.push_back(&foe);
}

void answer(Foe& foe) {
    if (foe.dead) return;
    Battle::action.target = Battle::randomPlayer();
    foe.animate("magic2");
}

// As it falls it casts a last doomsday, from a stone already dead, and takes every queued answer with it.
void lastDoomsday(Foe& foe) {
    Flags::GIGALITH_DEFEATED.quantity = 1;
    Battle::currentFoe = &foe;
    Battle::action.caster = &foe;
    Battle::action.reach = TargetKind::ALL_ENEMY;
    foe.magicAttack *= 1.2;
    foe.castSpell("Doomsday");
    Battle::counterStack.clear();
}

// ---- Records

const FoeFamily kGigalith{{
    {.name = "BossGigalith", .graphicType = "Gigalith", .graphicScale = 100, .skins = kWholeSkin, .icon = 1156,
     .catchRate = Catching::UNCATCHABLE, .boxSize = 3,
     .stats = {.HP = 6267, .attack = 4.5, .magicAttack = 4.5, .defence = 4, .magicDefence = 4, .accuracy = 4.2,
               .evade = 5.5},
     .hit2HP = 3, .hit3HP = 6,
     .statuses = {.burn = 0, .stun = 0, .freeze = 0, .poison = 0, .death = 0},
     .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5, .evade = 1,
               .HP = Constants::HP_RESISTANCE_LOW},
     .rewards = {.EXP = 800, .AP = 80, .SP = 80, .gold = 1000},
     .drops = {{Items::rune, 100}, {Items::rune, 100}, {Items::rune, 100}, {Items::darkmatter, 50},
               {Items::chili, 30}},
     .scaling = {.when = BossScaling::BEFORE_INIT},
     .beforeInit = [](Foe& foe) {
         foe.xOffset = AspectRatios::horizontalExtraPixels / 2;
         foe.textCount = 2;
         if (SaveData::questNo != 1) foe.catchRate = Catching::MEGA_BOSS_RATE;
         if (Flags::GIGALITH_DEFEATED.quantity != 0) foe.HP /= 2;
         if (Options::counterAttacks) foe.attack = foe.magicAttack = 5;
     },
     .afterInit = [](Foe& foe) {
         if (Flags::battleEvent == Flags::FINAL_BOSS) feelAnotherElement(foe, false);
     },
     .takeTurn = gigalithTurn, .counter = answer, .onHit = queueAnswer,
     .moves = {{"magic1", stoneSpell},
               {"special1", magic(120).split(10, 3).status(Status::SCORCHED, 2, hard(50, 100)).accuracy(100)
                                .on(TargetKind::ALL_ENEMY)},
               {"magic2", answerTheBlow},
               {"magic3", [](Foe& foe) { feelAnotherElement(foe, true); }},
               {"magic4", lastDoomsday},
               {"skinDamage", skinStepsAt(HpMarks{75, 50, 25}, kWholeSkin)}}},
}};

// ---- Clips

const Step kSkinDamage = ownerMove("skinDamage");
const Step kScorchingHit = ownerOrSummon("special1");

// clang-format off
const ClipFamily kGigalithClips{"Gigalith", {
    {"die", at(1, shake("big"), whiteFlash()), at(3, silenceMusic()), at(27, randomDelay(10)), at(55, dropItems()),
            at(76, [] { Battle::extremeMedal(); }), label(116, "die3"), at(121, waitUntilQuiet("die3")),
            at(188, ownerMove("magic4")), each({272, 282, 296}, shake("small")), at(379, dead())},
    {"evade", at(20, k())},
    {"flee", at(15, showPlayers()), at(30, flee())},
    {"heal", at(1, sound("heal2")), at(25, k())},
    {"hit1", at(1, kSkinDamage), at(17, k())},
    {"hit2", at(1, kSkinDamage), at(2, shake("small")), at(27, k())},
    {"hit3", at(1, kSkinDamage, shake("big")), at(33, k())},
    // It lands in the battle from above; a summon comes down at "intro2", where the heroes greet it.
    {"intro", at(31, foeOnly(say("gigalith", 1))), label(80, "intro2"), at(88, summonOnly(say("gigalith", 14, 15))),
              at(119, k())},
    {"intro3", at(2, summonOnly(hidePlayers(), [](TargetMC& clip) {
                   clip.x -= 64;
                   clip.y += 46;
               })),
               at(15, shake("small")), at(26, summonOnTop()), at(27, animate("intro2"))},
    {"magic1", at(56, foeOnly(ownerMove())), at(79, k())},
    {"magic2", at(14, ownerMove()), at(16, say("gigalith", 9, 10, 11)), at(25, k())},
    {"magic3", at(52, ownerMove()), at(65, k())},
    {"special1", each({28, 32, 42, 47, 59, 63, 69}, extraHit(kScorchingHit)), each({36, 53}, partial(kScorchingHit)),
                 at(75, kScorchingHit), each({28, 36, 47, 63, 75}, shake("small")),
                 at(72, foeOnly(say("gigalith", 8))), at(93, k())},
    {"stand", at(1, stand()), at(8, jumpTo("stand"))},
}};
// clang-format on

// ---- Looks

const FoeLook kGigalithLook{"Gigalith", {
    .rig = "foes/gigalith",
    .species = {"gigalith", "gigalith", "gigalith", "gigalith"},
    .palettes = {"dark", "dark", "dark", "dark"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        if (state.skin >= 2) costume.look.tags.emplace_back("cracked");
        if (state.skin >= 3) costume.look.tags.emplace_back("split");
        if (state.skin >= 4) costume.look.tags.emplace_back("shattered");
    },
}};

}  // namespace
}  // namespace vm::family
