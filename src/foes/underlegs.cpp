// The Understudy, the small thing that holds the Misprint's scenery up from underneath: a snow-white puff slung low
// between four tall legs, drawn in the square pixels of the world it came from. It acts twice every round, kicks,
// throws its world's fish, rice balls and forks, and rains swords when pressed. It goes through four stages of wear on
// its way down, each in its own colour, and tells its own story as it goes.
#include <algorithm>
#include <array>

#include "battle/background_ids.h"
#include "battle/battle_view.h"
#include "foes/boss/boss.h"
#include "progress/medals.h"
#include "shell/constants.h"
#include "text/text.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

constexpr int kUnhurt = 1, kSummoned = 6;

struct Underlegs {
    bool onSecondAction = false;
};

// Its look steps to skins 2 to 5 as its health passes these marks, and so do its moves.
const HpMarks kStages{80, 65, 50, 35};

// ---- Turns

constexpr std::array<Action, 7> kByRoll{"attack1", "magic1", "attack2", "magic2", "attack3", "magic2", "magic2"};

// The heroes' first word, its name, then its narration once it has been hurt. Step 1 is never reached: the ladder
// starts on the second.
const BanterLadder kNarration{Text::snowflake, {
    {}, {{12}}, {{2}}, {lineBelow(3, 90)}, {lineBelow(4, 80)}, {lineBelow(5, 80)}, {lineBelow(6, 80)},
    {lineBelow(7, 80)}, {lineBelow(8, 80)}, {lineBelow(9, 80)}, {lineBelow(10, 80)},
}};

// Two even choices a stage, the stages overlapping by one; once badly worn, the six kicks a third of the time.
int roll(const Foe& foe) {
    int move = randomInt(2);
    for (const double mark : {80, 65, 50}) move += below(foe, mark);
    if (below(foe, 35)) move = 4 + randomInt(3);
    if (noTarget() && move == 1) move = 0;
    return move;
}

void underlegsTurn(Foe& foe) {
    if (!foe.startTurn()) return;
    actAgainEveryOther(foe, foe.state<Underlegs>().onSecondAction, true);
    kNarration.climb(foe);
    foe.animate(kByRoll[roll(foe)]);
}

// ---- Moves

// A kick at any hero, drawn afresh for every kick of a series. Only on the hard difficulties does it stagger.
Move kick(double power, int hardStagger) {
    return aimedAt(anyHero, strike(power).status(Status::STAGGER, 1, hard(0, hardStagger)).on(TargetKind::ONE_ENEMY));
}

void throwLunch(Foe& foe) { foe.castSpell(chance(0.5) ? "PixelFish" : "PixelRiceball"); }

const std::vector<std::string_view> kCats{"CatWizard", "CatSniper", "CatWarrior", "CatBomber", "CatNinja"};

// With the cats about, a fallen one is replaced first. The wider spells come only once it is below 40.
void pixelStorm(Foe& foe) {
    if (Options::altFoes) foe.spawnFoe(kCats, foe.level);
    int spell = randomInt(2);
    if (below(foe, 40)) spell = randomInt(4);
    if (spell == 1 && noTarget()) spell = 0;
    switch (spell) {
        case 0: return foe.castSpell("PixelSwords");
        case 1: return foe.castSpell("PixelFork");
        case 2: return foe.castMultiSpell(Spells::pixelfish);
        default: return foe.castRandomMultiSpell(Spells::pixelriceball, 2);
    }
}

// ---- Records

const FoeFamily kUnderlegs{{
    {.name = "Underlegs", .graphicType = "UnderLegs", .graphicScale = 66, .skins = kUnhurt, .icon = 1150,
     .catchRate = Catching::SNOWFLAKE, .boxSize = 2, .cantFlee = true,
     .stats = {.HP = 10000, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.4,
               .evade = 4.5},
     .hit2HP = 5,
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .death = 0},
     .buffs = {.all = 1.3, .HP = Constants::HP_RESISTANCE_HIGH},
     .extraResistance = {.statuses = {.burn = 0.5, .poison = 0.5, .curse = 0.5, .stagger = 0.5, .wet = 0.5,
                                      .weight = 0.5, .weak = 0.5, .dispel = 0.5},
                         .buffs = {.all = 1.4}},
     .rewards = {.EXP = 2200, .AP = 60, .SP = 60, .gold = 500},
     .drops = {{Items::plastic, 100}, {Items::plastic, 100}, {Items::lego, 100}, {Items::gamechild, 100},
               {Items::espresso, 100}},
     .scaling = {.when = BossScaling::AFTER_INIT, .fixed = true},
     .beforeInit = [](Foe& foe) { foe.textCount = 2; },
     .takeTurn = underlegsTurn, .counter = retaliate("attack1"), .counterChance = 0.5,
     .moves = {{"attack1", kick(200, 33)}, {"attack2", kick(350.0 / 3, 66)}, {"attack3", kick(500.0 / 6, 100)},
               {"magic1", throwLunch}, {"magic2", pixelStorm}, {"skinDamage", skinStepsAt(kStages, kUnhurt)}}},
}};

// ---- Clips

// A line of its narration, in the face of the stage it has reached.
Step narrate(int line) {
    return [line](TargetMC& clip) { Text::speech(Text::snowflake[line], {clip.skin, clip.skinDamage}); };
}

void takeIntoItsWorld(TargetMC& clip) {
    clip.setSkinEverywhere(kSummoned);
    clip.refreshLook();
}

void showItsWorld() {
    if (Battle::menu) Battle::menu->changeBackground(Backgrounds::OTHER_WORLD);
}

void giveBackTheWorld() {
    if (Battle::menu) Battle::menu->resetBackground();
}

void recordTheFall() {
    Medals::unlock(Medals::determination);
    Flags::UNDERLEGS_DEFEATED.quantity = 1;
}

const Step kFlinch = all(ownerMove("skinDamage"), eyes("hit"));
const Step kKick = ownerOrSummon({}, 2);
const Step kThud = sound("understudyKick");

// clang-format off
const ClipFamily kUnderlegsClips{"UnderLegs", {
    {"attack1", at(2, glideTo(60, 9)), at(11, eyes("hit"), part("mouth", "heal")), at(14, ownerMove(), kThud),
                at(17, glideHome(9)), at(21, say("snowflake", 19)), at(28, k())},
    // Three kicks, whatever the multi-hit option says.
    {"attack2", at(2, glideTo(60, 7)), at(8, eyes("hit")), each({10, 19}, partial(ownerMove()), kThud), at(29, ownerMove(), kThud),
                at(31, glideHome(9)), at(34, say("snowflake", 13)), at(41, k())},
    // Six, with every leg in turn; the summon's trample is the same dance.
    {"attack3", at(2, glideTo(60, 10)), at(13, eyes("hit")), each({15, 23, 31, 39, 47}, partial(kKick), kThud),
                at(34, foeOnly(say("snowflake", 14))), at(55, kKick, kThud), at(57, glideHome(10)), at(67, k())},
    {"die", at(1, whiteFlash(), kFlinch, part("mouth", "hit"), sound("understudyHit2")), at(2, shake("big")), at(117, shake("small")),
            at(237, shake("tiny")), at(200, sound("understudyMelt")), at(238, dropItems()), at(293, recordTheFall), at(302, [] { Battle::bossDefeated(); }),
            at(332, dead())},
    {"evade", at(1, part("mouth", "heal"), sound("understudyHop")), at(19, k())},
    // The summon's last action. The boss is never offered surrender; should it surrender all the same, it goes up its
    // thread for good, rather than hanging about unseen and giving up again every turn.
    {"flee", at(28, summonOnly(giveBackTheWorld, shake("small"))), at(31, summonOnly(showPlayers())), at(45, flee())},
    {"heal", at(1, eyes("heal"), part("mouth", "heal"), sound("understudyHeal")), at(29, k())},
    {"hit1", at(1, kFlinch, sound("understudyHit")), at(4, say("snowflake", 15)), at(21, k())},
    {"hit2", at(1, kFlinch, part("mouth", "hit"), sound("understudyHit2")), at(5, say("snowflake", 15)), at(27, k())},
    {"intro", label(6, "intro2"), at(9, summonOnly(takeIntoItsWorld)), at(18, summonOnly(hidePlayers())), at(34, sound("understudyLand")),
              at(48, summonOnly(showItsWorld, shake("small"))),
              at(51, either(isSummon(), narrate(11), narrate(1))), at(54, k())},
    {"magic1", at(10, foeOnly(part("mouth", "heal"))), at(22, ownerOrSummon({}, 3)), at(40, k())},
    {"magic2", at(10, eyes("hit")), at(18, ownerOrSummon(), kThud), at(21, summonOnly(narrate(11))), at(40, k())},
    {"stand", at(1, stand()), at(52, ks())},
}};
// clang-format on

// ---- Looks

const FoeLook kUnderlegsLook{"UnderLegs", {
    .rig = "foes/underlegs",
    .species = {"underlegs", "underlegs", "underlegs", "underlegs", "underlegs", "underlegs"},
    .palettes = {"ice", "water", "gold", "orange", "red", "violet"},
}};

// Its narration shows its face as it is now; the summoned form speaks in its own.
Ref<Clip> face(int skin) {
    const FoeCostume costume = foeCostume("UnderLegs", {.skin = skin});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.45).setPosition(10, 100);
    return Ref<Clip>(figure);
}

const PortraitArt kNarrator{184, [](const Emoticon& sitter) { return face(std::clamp(sitter.skin, 1, 5)); }};
const PortraitArt kSummonedVoice{189, [](const Emoticon&) { return face(kSummoned); }};

}  // namespace
}  // namespace vm::family
