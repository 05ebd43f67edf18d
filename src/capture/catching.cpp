// The steps of a capture, and what a catch earns.
#include "capture/catching.h"
#include "battle/relationships.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "foes/cyclopes.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/flags.h"
#include "shell/main.h"

namespace vm::Catching {
namespace {

constexpr double kCatchingScore = 100;
// Above this the box skips its wait and the wiggle steps; from 175 to 200 it still waits for the
// first wiggle(), which then finds no shakes left.
constexpr double kInstantScore = 200;
constexpr int kCalmPumpkusSkin = 10;

// What catching a boss earns. Map scripts tell a flag's 1 from its 2.
struct Trophy {
    // Left empty in the trophies that are awarded directly, since only the loop in awardCatch()
    // compares it.
    std::string_view foeClass;
    Medal* medal;
    // Null where the catch sets no flag, as for "ChibiKnightUltra".
    Flag* flag = nullptr;
    int quantity = 2;
    // Whether award() also calls Battle::bossDefeated(); the hydra awards pass false.
    bool breaksTheWave = true;
};

const Trophy kTrophies[] = {
    {"BossCyclopsDesert", &Medals::popEye, &Flags::CYCLOPS_DEFEATED},
    {"BossNestCat", &Medals::barkAndBite, &Flags::NEST_DEFEATED},
    {"BossGolemWater", &Medals::forgottenMyths, &Flags::GOLEM_DEFEATED},
    {"ChibiKnightUltra", &Medals::goldenGod},
    {"BossNestNinja", &Medals::catastrophe, &Flags::SUPER_NEST_DEFEATED},
    {"BossGolemFire", &Medals::fryyoufools, &Flags::SUPER_GOLEM_DEFEATED},
    {"Glitch1", &Medals::reformat, &Flags::GLITCH_DEFEATED, 1},
    {"Underlegs", &Medals::determination, &Flags::UNDERLEGS_DEFEATED, 2, false},
    {"EvilDravik", &Medals::dustToDust, &Flags::EVIL_DRAVIK_DEFEATED, 1},
    {"EvilLirien", &Medals::burnTheWitch, &Flags::EVIL_LIRZ_DEFEATED, 1},
    {"EvilTovrek", &Medals::twistedMetal, &Flags::EVIL_TOVREK_DEFEATED},
    {"EvilMireth", &Medals::demonHunter, &Flags::EVIL_MIRETH_DEFEATED, 1},
    {"EvilWhiskett", &Medals::superSaiyan, &Flags::EVIL_WHISKETT_DEFEATED, 1},
};

Foe& quarry() {
    return *Battle::action.target->asFoe();
}

void award(const Trophy& trophy) {
    Medals::unlock(*trophy.medal);
    if (trophy.flag) trophy.flag->quantity = trophy.quantity;
    if (trophy.breaksTheWave) Battle::bossDefeated();
}

// Hydras count only when the last head is gone.
void awardHydras() {
    // Runs after each catch and tests no foe class: the event and wave tell which fight it was.
    // The last foe caught in wave 4 of MINIBOSS_RUSH earns tripleDead.
    if (Battle::foeCount() > 0) return;
    const auto inWave = [](int event, int wave) { return Flags::battleEvent == event && Battle::wave == wave; };
    if (Flags::battleEvent == Flags::ZOMBIE_HYDRA || inWave(Flags::MINIBOSS_RUSH, 4)) {
        award({{}, &Medals::tripleDead, &Flags::ZOMBIE_HYDRA_DEFEATED, 1, false});
    }
    if (inWave(Flags::BLAZE_HYDRA, 2) || inWave(Flags::MINIBOSS_RUSH, 2)) Medals::unlock(Medals::burningSoul);
    if (Flags::battleEvent == Flags::ICE_HYDRA || inWave(Flags::SUPER_BOSS_RUSH, 5)) {
        award({{}, &Medals::noRespawns, &Flags::ICE_HYDRA_DEFEATED, 2, false});
    }
}

// catchFoe() calls this last, when the summon has been collected and the foe bars updated, because
// it ends the game.
void endTheStory() {
    Battle::extremeMedal();
    Flags::FINAL_BOSS_DEFEATED.quantity = 1;
    SaveData::calculateEndingTheshold();
    Main::newGamePlusFlag = true;
    Battle::endGame();
}

void awardCatch(Foe& foe) {
    Medals::unlock(Medals::slaveTrader);
    if (foe.catchRate <= 10) Medals::unlock(Medals::beastTamer);
    if (foe.catchRate <= 4 || foe.is("BossCyclopsDesert")) Medals::unlock(Medals::bosssBoss);
    for (const Trophy& trophy : kTrophies) {
        if (foe.is(trophy.foeClass)) award(trophy);
    }
    awardHydras();
    const bool sister = foe.is("BossCyclopsGlacial") || foe.is("BossCyclopsInfernal");
    // exchange() sets the mark and returns its old value, so the first sister only leaves the mark
    // and the second earns the medal. The test of sister must stay in front, or any catch would
    // set it.
    if (sister && std::exchange(family::oneSisterDown, true))
        award({{}, &Medals::doubleTrouble, &Flags::SUPER_CYCLOPS_DEFEATED});
    // Must happen before catchFoe() stores the graphic's skin with the summon, so that the calm
    // skin is the one kept.
    if (foe.is("ArcadePumpkus")) foe.skin = foe.graphic->skin = kCalmPumpkusSkin;
}

// Files a summon under party, owned and recent, in that order, and stops at the first list that
// already holds it. An owned summon caught again can thus still take a free party place, but does
// not count twice towards the medals.
void collect(Summon& summon) {
    using namespace Summons;
    const auto holds = [&](const auto& list) { return std::ranges::count(list, &summon) > 0; };
    if (holds(PARTY_SUMMONS)) return;
    // Null marks a free place in the party. When there is none, the summon is still added to the
    // owned ones, without being equipped here.
    if (const auto free = std::ranges::find(PARTY_SUMMONS, nullptr); free != PARTY_SUMMONS.end()) {
        *free = &summon;
        summon.equipped = true;
    }
    if (holds(OWNED_SUMMONS)) return;
    OWNED_SUMMONS.push_back(&summon);
    if (holds(RECENT)) return;
    // Newest first, so going over RECENT_COUNT drops the oldest from the back.
    RECENT.insert(RECENT.begin(), &summon);
    if (RECENT.size() > RECENT_COUNT) RECENT.pop_back();
    for (Medal* medal : {&Medals::noneAreSafe, &Medals::noneAreFree, &Medals::gottaCatchEmAll}) {
        // Each medal's value is the number of owned summons that it takes.
        if (std::ssize(OWNED_SUMMONS) >= medal->value) Medals::unlock(*medal);
    }
}

}  // namespace

void earlyCatch(Clip& box) {
    if (catchScore > kInstantScore) box.gotoAndPlay("catch");
}

// Uses up one shake per call and settles the capture when none are left. With shakes at 2 the box
// wiggles on two calls, and the third goes to "catch" or "fail" by the score.
void wiggle(Clip& box) {
    if (shakes == 0) return box.gotoAndPlay(catchScore >= kCatchingScore ? "catch" : "fail");
    --shakes;
    // Foes of box size 3 draw from two wiggles, as the Box3 script has no third label to jump to.
    box.gotoAndPlay(fmt::format("wiggle{}", 1 + randomInt(quarry().boxSize == 3 ? 2 : 3)));
}

// Takes the foe, pays out the awards and then files the summon. currentFoe is set even when the
// class has no summon, so that openDialogue() finds none and stays shut instead of naming an
// earlier catch.
bool catchFoe() {
    Foe& foe = quarry();
    Battle::displayDamage(NumberStyle::CAUGHT, 0, foe);
    foe.capture();
    awardCatch(foe);
    currentFoe = foe.className();
    // A few foes can be boxed but have no summon.
    if (Summon* summon = Summons::find(currentFoe)) {
        // Replaces an existing entry, so catching the class again clears its nickname and takes
        // over the new skin.
        Summons::info[currentFoe] = {"", foe.graphic->skin};
        collect(*summon);
    }
    Battle::updateFoeBars();
    if (foe.is("BossDevourer")) endTheStory();
    return true;
}

// Clears the nickname before the menu opens; without a summon or a menu it does nothing.
void openDialogue() {
    Summon* summon = Summons::find(currentFoe);
    if (!summon || !Battle::menu) return;
    setFoeName("");
    Battle::menu->nameCatch(*summon);
}

void setFoeName(std::string_view name) {
    const auto caught = Summons::info.find(currentFoe);
    // A name equal to the summon's own is stored as empty, which stands for no nickname. The
    // lookup is dereferenced untested: catchFoe() adds an entry only for a class that find()
    // knows.
    if (caught != Summons::info.end()) caught->second.nickname = name == Summons::find(currentFoe)->name ? "" : name;
}

// Ends a failed capture by tiring the foe, which adds 0.2 to its statusFactor(): with no other
// status the next throw scores 1.2 times as much. A foe that is already tired gains nothing more,
// as only having the status counts.
void makeTired() {
    // A hero's hit goes where the selected record says, and the capture tactic's own kind reaches nobody.
    Battle::action.skill = SelectedSkill::plain(TargetKind::ONE_ENEMY);
    Battle::currentPlayer->sendHit(HitStats{.type = Stats::NONE,
                                            .elementDegree = 100,
                                            .statusEffect = Status::TIRED,
                                            .statusChance = 100,
                                            .statusDegree = 2,
                                            .accuracy = 999999,
                                            .statusOnly = true});
}

}  // namespace vm::Catching
