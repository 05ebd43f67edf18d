// The Devourer, which has been dropping the stones on Vellmoor to soften it, and waits at the end of the Gullet with
// its mouth open. It grows back its arms and eyes, the sooner the fewer stand by it; mends its allies when they are
// held down; charges twice as it is worn and slices the world on a later turn; and once badly hurt it begins to
// delete the world, a little more of every hero each round, until it falls or they do. Its fall ends the story.
#include "foes/devourer.h"

#include "battle/background_ids.h"
#include "battle/battle_view.h"
#include "foes/boss/boss.h"
#include "progress/save_data.h"
#include "shell/aspect_ratios.h"
#include "shell/bgm.h"
#include "shell/constants.h"
#include "shell/game.h"
#include "text/text.h"
#include "widgets/emoticon.h"

namespace vm::family {
namespace {

constexpr int kUnhurt = 1;
constexpr int kFullRefill = 30;  // respawn points above which every gone part comes back at once
constexpr int kAfterTheWorldBreaks = 50;

struct Devourer {
    int respawnCount = 0;
    int healCount = 0;  // its turns in a row with two foes held down
    int ultimates = 0;  // charges spent: 1 below three quarters, 2 below half, 3 once the world is being deleted
    int sp = 0;         // what "magic1" does: 0 deletes the world, 1 mends every ally
};

bool deleting() { return Flags::deleting != 0; }

// ---- Its parts

const std::vector<std::string_view> kArms{"BossDevourerTentacle", "BossDevourerClub"};

std::vector<std::string_view> eyes(bool strays) {
    if (strays) return {"Glitch2", "BossDevourerEyeball", "BossDevourerEyeball", "BossDevourerEyeball"};
    return {"BossDevourerEyeball"};
}

std::vector<std::string_view> arms(bool strays) {
    if (strays) return {"Glitch2", "BossDevourerTentacle", "BossDevourerClub"};
    return kArms;
}

// After a world-breaking spell every part that is gone grows back; the other foes may bring a Typo into the row.
void regrowEverything(Foe& boss) {
    const bool strays = Options::altFoes;
    boss.spawnFoe(arms(strays), boss.level, 0, 4);
    boss.spawnFoe(eyes(strays), boss.level, 0, 1);
    boss.spawnFoe(kArms, boss.level, 0, 0);
    boss.spawnFoe(eyes(strays), boss.level, 0, 3);
}

// One part, in the first slot that has lost its own; the points are spent even when that part has not yet gone.
void regrowOne(Foe& boss) {
    const bool strays = Options::altFoes;
    for (const int slot : {4, 1, 0, 3}) {
        const Ptr<Foe> part = Battle::foe(slot);
        if (part && !part->dead) continue;
        const std::vector<std::string_view> classes =
            slot == 4 ? kArms : slot == 0 ? arms(strays) : eyes(strays);
        boss.spawnFoe(classes, boss.level, 0, slot);
        return;
    }
}

int respawnThreshold(const Foe& boss) { return boss.skin == 4 ? 3 : boss.skin == 3 ? 4 : 5; }

// The fewer foes stand by it, the faster it regrows.
int respawnGain() {
    constexpr int kGainByCount[] = {4, 4, 3, 2, 1, 0};
    return kGainByCount[std::clamp(Battle::foeCount(), 0, 5)];
}

int heldDown() {
    return static_cast<int>(std::ranges::count_if(Battle::foes, [](const Foe* foe) {
        return !foe->dead && (foe->has(Status::STUN) || foe->has(Status::SYPHON) || foe->has(Status::FREEZE));
    }));
}

// ---- Turns

constexpr Action kFireBurst = "attack1", kWindBlast = "special1", kBombBlast = "special2", kTentacles = "magic2",
                 kGreatSpell = "magic1", kCharge = "special4", kRelease = "special3";

// Its story, one line a turn, in the voice of its current look. Whatever it tries, the speech box shows one new line at
// most, and the rest wait for later turns.
void speak(Foe& boss, int code) {
    const BanterList& lines = Text::devourer;
    const double health = boss.getHpPercent();
    if (deleting()) {
        Text::speech(lines[29]);
        Text::speech(lines[12]);
    }
    if (boss.textCount >= 6 && health < 50) Text::speech(lines[19]);
    if (boss.textCount >= 7 && health < 40) Text::speech(lines[20]);
    if (health < 40 && !deleting()) Text::speech(lines[11]);

    // Lines 2 to 8, one for each step of the story, each once its health is below the step's mark.
    static constexpr double kStoryMarks[] = {102, 85, 75, 70, 60, 55, 45};
    const int step = boss.textCount;
    if (code == 6) {
        Text::speech(lines[health > 52 ? 9 : 10]);
    } else if (step >= 1 && step <= 7 && health < kStoryMarks[step - 1]) {
        if (sayInOwnVoice(boss, lines[step + 1])) ++boss.textCount;
    } else if (health < 20) {
        Text::speech(lines[13]);
    }
}

void devourerTurn(Foe& boss) {
    if (!boss.startTurn()) return;
    Devourer& maw = boss.state<Devourer>();
    if (deleting()) ++Flags::deleting;

    int code = randomInt(4);
    const int threshold = respawnThreshold(boss);
    if (maw.respawnCount > kFullRefill) {
        maw.respawnCount = 0;
        regrowEverything(boss);
    }
    maw.respawnCount += respawnGain();
    if (maw.respawnCount >= threshold) {
        maw.respawnCount -= threshold;
        regrowOne(boss);
    }
    maw.healCount = heldDown() >= 2 ? maw.healCount + 1 : 0;

    const double health = boss.getHpPercent();
    if (maw.healCount >= 2) {
        code = 4;
        maw.sp = 1;
    } else {
        const bool charged = boss.has(Status::CHARGE);
        if (charged && (!boss.isHard || chance(0.5) || boss.status[Status::CHARGE] == 1)) code = 6;
        if (!charged && ((health < 75 && maw.ultimates == 0) || (health < 50 && maw.ultimates == 1))) {
            code = 5;
            ++maw.ultimates;
        }
        if (health < 30 && !deleting()) {
            code = 4;
            maw.sp = 0;
            maw.ultimates = 3;
        }
    }
    speak(boss, code);

    static constexpr std::array<Action, 7> kClips{kFireBurst, kWindBlast, kBombBlast, kTentacles,
                                                  kGreatSpell, kCharge,   kRelease};
    boss.animate(kClips.at(code));
    if (code == 4 && maw.sp == 1) {
        maw.healCount = 0;
        boss.turnTaken = false;
    }
}

// ---- Moves

Move fireBurst() {
    return [](Foe& boss, int hit) {
        constexpr double kPowers[] = {45, 70, 45};
        const double power = Options::multihits ? kPowers[std::clamp(hit, 1, 3) - 1] : 160;
        strike(power).element(Element::FIRE, 50).status(Status::SCORCHED, hard(2, 4), 100).accuracy(100)
            .on(TargetKind::ALL_ENEMY)(boss);
        if (boss.graphic) boss.graphic->makeMagic("EffectFire3", 0, 0, true);
    };
}

Move bombBlast() {
    return [](Foe& boss, int hit) {
        constexpr double kPowers[] = {70, 35, 30, 25, 15};
        const double power = Options::multihits ? kPowers[std::clamp(hit, 1, 5) - 1] : 87;
        magic(power).element(Element::BOMB, 50).accuracy(100).on(TargetKind::ALL_ENEMY)(boss);
    };
}

void chargeUp(Foe& boss) {
    Skills::giveStatus(boss, Status::CHARGE, 3);
    if (boss.graphic) boss.graphic->makeMagic("EffectThunder2", 0, 0, true);
    magic(60).element(Element::THUNDER, 50).status(Status::DISPEL, 1, hard(0, 100)).accuracy(100)
        .on(TargetKind::ALL_ENEMY)(boss);
}

void sliceTheWorld(Foe& boss) {
    boss.status[Status::CHARGE] = 0;
    boss.castSpell("SliceEarth");
    boss.state<Devourer>().respawnCount = kAfterTheWorldBreaks;
}

void greatSpell(Foe& boss) {
    Devourer& maw = boss.state<Devourer>();
    if (maw.sp == 1) return boss.castAllyMultiSpell(Spells::devHeal);
    boss.castSpell("DeleteEarth");
    maw.respawnCount = kAfterTheWorldBreaks;
}

// From here on the world is going: every round takes more of every hero, and there is no running.
void deleteTheWorld(Foe& boss) {
    boss.status[Status::CHARGE] = 0;
    Flags::deleting = 1;
    Game::fleeable = false;
    if (Battle::menu) Battle::menu->changeBackground(Backgrounds::FINAL_BOSS_2);
}

// Its parts fall with it, each in its own death.
void killHelpers(Foe& boss) {
    for (const int slot : {0, 1, 3, 4}) {
        const Ptr<Foe> part = Battle::foe(slot);
        if (part && part.get() != &boss && !part->dead) part->quickKill2();
    }
}

// ---- Records

const FoeFamily kDevourer{{
    {.name = "BossDevourer", .graphicType = "Devourer", .graphicScale = 100, .skins = kUnhurt, .icon = 1157,
     .boxSize = 3,
     .stats = {.HP = 9999, .attack = 4, .magicAttack = 4, .defence = 4, .magicDefence = 4, .accuracy = 4.4,
               .evade = 3},
     .hit2HP = 3, .hit3HP = 6,
     .elements = {.bio = -0.5, .holy = 1.8, .dark = 1.8},
     .statuses = {.stun = 0, .freeze = 0, .syphon = 0, .curse = 0.5, .weak = 0.5, .dispel = 0.5, .death = 0},
     .buffs = {.attack = 1.5, .magicAttack = 1.5, .defence = 1.5, .magicDefence = 1.5, .accuracy = 1.5, .evade = 1,
               .HP = Constants::HP_RESISTANCE_LOW},
     .extraResistance = {.elements = {.earth = 0, .wind = 0, .bomb = -0.5, .holy = 1.5, .dark = 1.5}},
     .rewards = {.EXP = 3000, .AP = 300, .SP = 300, .gold = 10000},
     .drops = {{Items::orangejuice, 0}, {Items::espresso, 0}, {Items::chili, 0}, {Items::pizza, 0}},
     .scaling = {.when = BossScaling::BEFORE_INIT},
     .beforeInit = [](Foe& boss) {
         boss.xOffset = AspectRatios::horizontalExtraPixels / 2;
         boss.catchRate = SaveData::questNo == 1 ? Catching::UNCATCHABLE : Catching::MEGA_BOSS_RATE;
         boss.textCount = 1;
     },
     .takeTurn = devourerTurn,
     .moves = {{"attack1", fireBurst()},
               {"special1", magic(120).split(6).element(Element::WIND, 50)
                                .status(Status::CONFUSE, 1, hard(30, 100)).accuracy(300).on(TargetKind::ALL_ENEMY)},
               {"special2", bombBlast()},
               {"special4", chargeUp},
               {"special3b", [](Foe& boss) { boss.castSpell("DevExplosion"); }},
               {"special3", sliceTheWorld},
               {"magic1", greatSpell},
               {"magic2", [](Foe& boss) { boss.castRandomMultiSpell(Spells::devTentacle, 4); }},
               {"deleteEarth", deleteTheWorld},
               {"devHeal", mendAlly},
               {"killHelpers", killHelpers},
               {"returnEarth", [](Foe& boss) { boss.castSpell("ReturnEarth"); }},
               {"skinDamage", skinStepsAt(HpMarks{75, 50, 30}, kUnhurt)}}},
}};

// ---- Clips

// A line in its own voice, the portrait showing how far its mouth has split.
Step gloat(int line) {
    return [line](TargetMC& clip) { Text::speech(Text::devourer[line], {clip.skin}); };
}

Condition healthBelow(double mark) {
    return [mark](TargetMC& clip) { return clip.self && clip.self->getHpPercent() < mark; };
}
Condition storyPast(int step) {
    return [step](TargetMC& clip) {
        const Ptr<Foe> boss = clip.self ? clip.self->asFoe() : nullptr;
        return boss && boss->textCount >= step;
    };
}
Condition lookAtLeast(int look) {
    return [look](TargetMC& clip) { return clip.skin >= look; };
}

const Step kLookLines = all(when(lookAtLeast(2), say("devourer", 24)), when(lookAtLeast(3), say("devourer", 25)),
                            when(lookAtLeast(4), say("devourer", 26)));
const Step kHealthLines =
    all(when(storyPast(1) && healthBelow(90), say("devourer", 15)),
        when(storyPast(2) && healthBelow(80), say("devourer", 16)),
        when(storyPast(7) && healthBelow(35), say("devourer", 21)),
        when(storyPast(8) && healthBelow(20) && Condition([] { return deleting(); }), say("devourer", 31)));
const Step kLookStep = ownerMove("skinDamage");

// Dying, its mouth splits one step further than its wounds had taken it.
void splitFurther(TargetMC& clip) { clip.setSkinEverywhere(clip.skin + 1); }

const Step kFinalBattleTheme = [] { BGM::play(BGM::FINAL_BATTLE); };

// clang-format off
const ClipFamily kDevourerClips{"Devourer", {
    {"attack1", at(28, shake("small")), at(30, extraHit(ownerMove("attack1", 1))),
                at(57, either(multihits(), partial(ownerMove("attack1", 2)), ownerMove("attack1", 2)), shake("small")),
                at(69, when(multihits(), ownerMove("attack1", 3), shake("small"))), at(113, k())},
    {"die", at(2, splitFurther, part("head", "hit"), whiteFlash()), at(3, silenceMusic()),
            at(12, ownerMove("killHelpers")), at(27, [] { Battle::extremeMedal(); }),
            each({101, 125, 146, 163, 219, 228}, shake("small")), label(176, "die3"), at(181, waitUntilQuiet("die3")),
            at(233, shake("big")), at(237, ownerMove("special3b")), at(282, ownerMove("returnEarth")), at(283, done())},
    {"evade", at(32, k())},
    {"heal", at(2, sound("heal2")), at(33, k())},
    {"hit1", at(2, kLookStep), at(15, kLookLines), at(17, kHealthLines), at(23, k())},
    {"hit2", at(2, kLookStep), at(3, part("head", "hit")), at(11, when(healthBelow(40), say("devourer", 22))),
             at(23, kLookLines), at(25, kHealthLines), at(31, k())},
    {"hit3", at(1, kLookStep), at(2, part("head", "hit")), at(12, say("devourer", 22)), at(26, kLookLines),
             at(28, kHealthLines), at(34, k())},
    // It opens out of the dark; summoned, it makes room for itself first and brings its own theme from the top.
    // Its arms and eyes grow out of it and stand before it, those that came before it in the wave too.
    {"intro", at(1, behindTheWave()), at(2, summonOnly(hidePlayers(), [](TargetMC& clip) {
                  clip.x -= 80;
                  clip.y += 90;
              })),
              at(3, summonOnly(silenceMusic())), at(28, foeOnly(gloat(1))),
              at(89, summonOnly([] { BGM::play(BGM::FINAL_BATTLE, true); })), at(91, kFinalBattleTheme),
              at(138, summonOnly(gloat(33))), at(182, k())},
    {"magic1", at(53, ownerMove()), at(64, k())},
    {"magic2", at(36, ownerMove()), at(60, say("devourer", 23)), at(64, k())},
    {"special1", each({11, 24, 28, 33, 37, 43, 47, 56}, shake("small")), at(21, makeMagic("WhiteFlash")),
                 each({34, 39, 44, 54}, extraHit(ownerMove())), at(41, say("devourer", 18, 27)),
                 at(49, either(multihits(), partial(ownerMove()), ownerMove())),
                 at(59, when(multihits(), ownerMove())), at(100, k())},
    {"special2", at(13, shake("small")), at(25, makeMagic("WhiteFlash")), each({27, 36, 51, 63}, shake("big")),
                 at(31, partial(ownerMove("special2", 1))), at(33, say("devourer", 18, 27)),
                 at(42, extraHit(ownerMove("special2", 2))),
                 at(54, either(multihits(), partial(ownerMove("special2", 3)), ownerMove("special2", 3))),
                 at(67, extraHit(ownerMove("special2", 4))), at(82, shake("small")),
                 at(88, when(multihits(), ownerMove("special2", 5))), at(104, k())},
    {"special3", each({23, 38}, shake("small")), at(44, shake("big")), at(50, makeMagic("WhiteFlash"), shake("big")),
                 at(53, ownerOrSummon("special3b", 1)), at(97, ownerOrSummon("special3", 2)), at(127, k())},
    {"special4", each({23, 44}, shake("small")), at(38, foeOnly(say("devourer", 28)), shake("small")),
                 at(51, foeOnly(ownerMove())), at(70, k())},
    {"stand", at(1, foeOnly(stand())), at(53, summonOnly(k())), at(54, ks())},
}};
// clang-format on

// ---- Looks

const FoeLook kDevourerLook{"Devourer", {
    .rig = "foes/devourer",
    .species = {"devourer", "devourer", "devourer", "devourer", "devourer"},
    .palettes = {"dark", "dark", "dark", "dark", "dark"},
    .adjust = [](const FigureState& state, FoeCostume& costume) {
        constexpr const char* kWounds[] = {"torn", "split", "gaping", "undone"};
        for (int step = 2; step <= std::min(state.skin, 5); ++step) costume.look.tags.emplace_back(kWounds[step - 2]);
    },
}};

// The speech box shows its mouth and the eye above it, split as far as the line's look says.
const PortraitArt kPortrait{190, [](const Emoticon& sitter) {
    const FoeCostume costume = foeCostume("Devourer", {.skin = std::max(sitter.skin, 1)});
    const Ref<Figure> figure = make<Figure>(costume.rig, costume.look);
    figure->hold("portrait");
    figure->setScale(0.32).setPosition(40, 58);
    return Ref<Clip>(figure);
}};

}  // namespace
}  // namespace vm::family
