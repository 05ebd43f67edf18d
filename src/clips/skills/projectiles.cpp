/*
 * Describes things thrown or launched at a target as rows of steps tied to frame numbers, in three
 * tables: thrown items, projectiles and boulders. A launched clip starts its approach in the first
 * frames and strikes once it has arrived, either with a common hit or by having the caster perform
 * a named move. The free functions are steps for rows that must choose a gem, a target or a second
 * spell. They write to the clip or to the current battle action, so later steps of the same row
 * depend on their having run.
 */
#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/skills/spell_words.h"
#include "clips/spell_mc.h"
#include "runtime/random.h"
#include "shell/game.h"
#include "skills/skills.h"

namespace vm {
namespace {

using namespace script;

// Chosen at frame 1 and read again by the strike at frame 33, so the gem that hits is the gem that
// was seen flying.
void pickGem(SpellMC& clip) {
    clip.variant = 1 + randomInt(7);
}

void strikeWithGem(SpellMC& clip) {
    // A summoned throw has no caster's move to use, so the effect comes from the summon itself;
    // both ways receive the same gem number.
    if (clip.isSummon)
        Ptr<Summon>(Summons::find("ArcadeTreagure"))->effect(2, clip.variant);
    else
        Battle::action.caster->perform("gem", clip.variant);
}

// FallenSword lists this ahead of approach() at frame 1, so the position is copied before the clip
// is set moving.
void rememberStart(SpellMC& clip) {
    clip.OX = clip.x;
    clip.OY = clip.y;
}

// The blast is a cast of its own, and must not start a chain.
void detonateMissile(SpellMC& clip) {
    // Must be set before castSpell(), so that the new cast already finds it. The caster has to be
    // a Foe, since the dynamic cast gives null for any other kind. Skins 3 and 4 cast "EnergyBomb"
    // and the rest "Blast".
    Battle::multiSpell = -1;
    Ptr<Foe>(dynamic_cast<Foe*>(Battle::action.caster.get()))
        ->castSpell(clip.skin == 3 || clip.skin == 4 ? "EnergyBomb" : "Blast");
}

// Both boulder rows that use this list it just before move(), so the new values are in place when
// the movement starts.
void aimOffStage(SpellMC& clip) {
    clip.X = -150;
    clip.Y = 300;
}

// Skins 1, 3 and 4 add a splash of their own; other skins make none, but the caster's move follows
// for every skin.
Step bounce() {
    return all(when(skinIs(1), makeMagic("EffectWater")), when(skinIs(3), makeMagic("EffectPurple")),
               when(skinIs(4), makeMagic("EffectFire")), casterMove("boulderBounce"));
}

// True from a party of four upwards, as three can fight at once. BoulderBowl then has a line about
// them at frame 30.
bool someoneOnStandby() {
    return Game::party.size() > 3;
}

void aimBigBomb(SpellMC& clip) {
    // A bomb thrown by a player is turned into a summon's. This has to happen at frame 1, because
    // the row's steps at 8 and 18 test the flag, and the target below is chosen by it: a random
    // foe, or else the player in slot 1.
    if (Battle::action.caster->isPlayer) clip.isSummon = true;
    if (clip.isSummon)
        Battle::action.target = Battle::randomFoe();
    else
        Battle::action.target = Battle::player(1);
}

// clang-format off
const SpellClips kThrownItems{
    {"Bomb", onTarget(kBody), at(2, shake("small")), at(3, hitOr("bomb", "CatBomber")), endAt(30)},
    {"Shuriken", onTarget(kBody), at(3, hit("shuriken")), endAt(13)},
    {"Brick", onTarget(kBody), at(1, randomizeRotation()), at(2, hit("brick")), endAt(18)},
    {"Snowball", onTarget(kBody), at(2, hit("snowball")), endAt(21)},
};

// The strike is timed to the flight. BirdSong starts an approach of 38 at frame 2, is there by 40
// and strikes at 41, so changing one number means checking the other. The bombs wait after
// landing: FlyBomb arrives at about 26 and goes off at 52.
const SpellClips kProjectiles{
    {"BirdBall", launchAt(kBody), at(2, approach(0, 20)), at(21, randomizeRotation()),
     at(22, own(casterMove("fireball"))), endAt(32)},
    {"BirdSong", launchAt(kBody), at(2, approach(0, 38, Ease::out)), at(21, gotoTargetDepth()),
     at(41, own(casterMove("birdsong"))), endAt(46)},
    {"BlackBall", launchAt(kBody), at(2, approach(0, 30, Ease::out)), at(21, gotoTargetDepth()),
     at(33, own(casterMove("ball"))), endAt(39)},
    {"MermaidSong", launchAt(kBody), at(2, approach(0, 38, Ease::out)), at(21, gotoTargetDepth()),
     at(40, randomizeRotation()), at(41, own(casterMove("mermaidsong"))), endAt(46)},
    {"GemThrow", at(1, pickGem), launchAt(kBody), at(2, approach(0, 30, Ease::out)), at(33, own(strikeWithGem)),
     endAt(39)},
    {"BubbleBall", launchAt(kBody), at(2, approach(0, 40, Ease::out)), at(21, gotoTargetDepth()),
     at(44, own(hit("bubbleball"))), endAt(54)},
    {"PlasmaBall", launchAt(kBody), at(5, approach(0, 40, Ease::inOut)), at(25, gotoTargetDepth()),
     at(48, own(hit("plasmaball"))), endAt(57)},
    {"LaserShot", launchAt(kBody), at(1, approach(0, 6)), at(3, gotoTargetDepth()), at(6, hit("lasershot")), endAt(18)},
    {"FlyBomb", launchAt(kHead), at(2, approach(0, 24)), at(14, gotoTargetDepth()),
     at(52, own(hit("flybomb")), randomizeRotation()), endAt(75)},
    {"FlyBomb2", launchAt(kHead), at(2, approach(0, 24)), at(14, gotoTargetDepth()), at(51, randomizeRotation()),
     at(53, own(hit("flybomb2")), shake("tiny")), endAt(75)},
    {"FairyBomb", launchAt(kHead), at(2, approach(0, 26)), at(14, nextSpell()), at(17, gotoTargetDepth()),
     at(61, own(hit("fairybomb")), randomizeRotation()), endAt(86)},
    {"FallenSword", onTarget(kBody), at(1, rememberStart, approach(60, 15, Ease::out)), at(20, goHome(15, Ease::in)),
     endAt(38)},
    {"FishMissile", onTarget(kFeet), at(26, say("fish", 1, 2)), at(37, detonateMissile), endAt(58)},
};

// BoulderBounce chains its flights the same way: the approach of 15 from frame 1 leads to the
// bounce at 17, and approaches of 12 lead to those at 31 and 44. The first two bounces are
// partial, and the last sends the boulder away.
const SpellClips kBoulders{
    {"BoulderBounce", onTarget(kBody), at(1, approach(0, 15)), each({17, 31}, partial(bounce()), approach(0, 12)),
     at(44, bounce(), aimOffStage, move(0, 14)), endAt(60)},
    {"BoulderBowl", onTarget(kBody), at(1, approach(0, 6)),
     at(7, when(skinIs(2) || skinIs(5), makeMagic("EffectEarth")), casterMove("boulderBowl1"), aimOffStage, move(0, 11)),
     at(19, shake("small")), at(21, makeMagic("BackupHit")), at(24, casterMove("boulderBowl2")),
     at(30, when(someoneOnStandby, say("boulders", 5))), endAt(42)},
    {"BoulderDirt1", onTarget(kBody), at(1, approach(0, 17)), at(18, casterMove("boulderDirt")),
     at(25, say("boulders", 4)), endAt(35)},
    {"BoulderSand", onTarget(kBody), at(1, approach(0, 15)), at(18, casterMove("boulderSand")),
     at(24, say("boulders", 6)), endAt(43)},
    {"BoulderExplode", onTarget(kBody), at(1, approach(0, 6)), at(9, shake("small")),
     at(10, casterMove("boulderExplode")), endAt(27)},
    {"BoulderBomb", onTarget(kBody), at(1, aimBigBomb, approach(0, 17)), at(8, summonOnTop()),
     at(18, either(isSummon(), summonEffect(1), casterMove("bigBomb")), shake("big")), endAt(47)},
};
// clang-format on

}  // namespace
}  // namespace vm
