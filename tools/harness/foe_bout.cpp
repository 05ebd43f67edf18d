/*
 * Runs battles in which the foes act and the heroes only endure, and finds out which clips and
 * waves suit a class of foe. A fight() replaces the running battle, and from then on watch() runs
 * after each frame to read speech away, keep the heroes controllable and note the actions that
 * foes begin. The calls that wait end in settle(), which hands control back at the heroes' turn or
 * once the battle is over.
 */
#include "harness/foe_bout.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "formations/catalogue.h"
#include "shell/global.h"
#include "skills/skills.h"

namespace vm::dev {
namespace {

constexpr int kPatience = 9000;  // frames
constexpr double kSturdiness = 1e6;

// These would take a hero's turn out of our hands, or end it for good.
constexpr Status kUnrulyStatuses[] = {Status::CONFUSE, Status::HUNGRY, Status::BERSERK, Status::STUN, Status::DOOM};

}  // namespace

FoeBout::FoeBout(std::uint64_t seed) : GameSession(Setup{.seed = seed}) {
    afterFrame = [this] { watch(); };
}

FoeBout::~FoeBout() {
    if (Battle::stage) stage().run(Battle::teardown);
}

// The HP bonus is assigned, not added, so it does not pile up from one fight to the next. It is
// set before setHP(), and after setParty() has settled the levels.
void FoeBout::fight(const Formation& formation, bool awaitEntrances) {
    if (Battle::stage) stage().run(Battle::teardown);
    played_.clear();
    setParty({1, 2, 3, 4, 5}, kLevel);
    for (Player* hero : Players::PLAYERS) {
        hero->dead = false;
        hero->bonus[Stats::HP] = kSturdiness;
        hero->setHP();
    }
    Global::battleMode = true;
    stage().run([&] { Battle::begin(formation, 1); });
    // Catches what the foes are already playing before the first frame is stepped, even if the
    // entrances are not awaited.
    watch();
    if (awaitEntrances) settle();
}

// The formation is kept in a member, so it outlasts this call while the battle goes on.
void FoeBout::fight(const Wave& wave, bool awaitEntrances) {
    made_ = {.name = "bout", .waves = {wave}};
    fight(made_, awaitEntrances);
}

// Places the foes in two staggered columns, each 45 units below the last: slot 0 at (740, 240),
// slot 1 at (860, 285), slot 2 at (740, 330).
void FoeBout::fight(std::initializer_list<std::string_view> foeClasses) {
    Wave wave;
    for (const std::string_view foeClass : foeClasses) {
        const int slot = static_cast<int>(wave.size());
        wave.push_back({.foe = std::string(foeClass), .x = slot % 2 == 0 ? 740 : 860, .y = 240 + 45 * slot});
    }
    fight(wave);
}

Foe& FoeBout::foe(int slot) const {
    return *Battle::foe(slot);
}

bool FoeBout::over() const {
    return !Battle::stage || Battle::end || Battle::foes.empty();
}

// An action is told apart by its clip, so one that lasts many frames is noted once, while the same
// action begun again in a new clip is noted again. Standing does not count as an action.
void FoeBout::watch() {
    if (!Battle::stage) return;
    if (const Ref<BattleText> speech = BattleMenu::shown()->speechBox) stage().run([&] { speech->nextText(); });
    for (Player* hero : Battle::players) {
        for (const Status status : kUnrulyStatuses) hero->status[status] = 0;
    }
    for (const Foe* foe : Battle::foes) {
        const Ref<Clip> clip = foe->graphic ? foe->graphic->activeMC : nullptr;
        if (!clip || foe->graphic->lastAnim == "stand") continue;
        if (std::ranges::none_of(played_, [&](const Played& seen) { return seen.clip == clip; }))
            played_.push_back({foe->className(), foe->graphic->lastAnim, clip});
    }
}

// Steps once before looking, since the turn that was open before a command may still seem open. In
// the condition over() comes first, because it is also what guards against a battle without a
// stage.
void FoeBout::settle() {
    step();
    if (stepUntil([this] { return over() || (BattleMenu::shown()->turnStarted && Battle::stage->busy == 0); },
                  kPatience))
        return;
    throw Fault("the battle hangs: " + Battle::stage->printBusy());
}

void FoeBout::passRound() {
    if (over()) return;
    stage().run([] {
        BattleMenu::shown()->timeUp();
        BattleMenu::shown()->resetTurnTimer();
    });
    settle();
}

// Fills in the caster, target and reach that the battle shares before animate(), which is told
// only the action's name. Call settle() afterwards to see the action through.
void FoeBout::start(Foe& foe, std::string_view action) {
    stage().run([&] {
        Battle::action.caster = Battle::currentFoe = &foe;
        Battle::action.target = Battle::randomPlayer();
        Battle::action.reach = TargetKind::ONE_ENEMY;
        Battle::multiSpell = -1;
        foe.animate(action);
    });
}

// The hit is taken by value, and its damage, randomness, critical, accuracy, bonus and sender are
// overwritten; the rest stays as given. A share of 0.25 against 400 maximum HP makes 100 damage.
void FoeBout::strike(Foe& foe, double share, HitStats hit) {
    hit.damage = share * foe.maxHP;
    hit.randomness = hit.critical = 0;
    hit.accuracy = 1e9;
    hit.bonus = HitBonus::STATUS_DAMAGE;
    stage().run([&] {
        Battle::action.caster = hit.sender = Battle::players.at(0);
        Battle::action.target = &foe;
        foe.takeHit(hit);
    });
    settle();
}

std::vector<std::string> FoeBout::actionsOf(std::string_view foeClass) const {
    std::vector<std::string> actions;
    for (const Played& seen : played_) {
        if (seen.foeClass == foeClass) actions.push_back(seen.action);
    }
    return actions;
}

// Keeps a clip only if it has at least one MOVE step and the foe knows the move of every such
// step. Classes may share a graphic type, so one known and one unknown move rule the clip out.
std::vector<const ClipScript*> moveClipsOf(const FoeRecord& foe) {
    std::vector<const ClipScript*> clips;
    for (const ClipScript* clip : allClipScripts()) {
        const auto begins = [&](const char* start) { return clip->action.starts_with(start); };
        if (clip->prefix != foe.graphicType || begins("die") || begins("hit") || begins("intro")) continue;
        int known = 0, unknown = 0;
        clip->forEachStep([&](int, const script::StepData& step) {
            if (step.names != script::Names::MOVE) return;
            // A step without a name stands for the move named like the clip's action.
            ++(foe.findMove(step.name.empty() ? clip->action : step.name) ? known : unknown);
        });
        if (known > 0 && unknown == 0) clips.push_back(clip);
    }
    return clips;
}

// Takes the first wave of three or more, not the largest: with fitting waves of 2, 4 and 6 foes,
// the one of 4 is returned. Waves with a foe that has no record are passed over.
Wave companyOf(const FoeRecord& foe) {
    Wave best{{.foe = std::string(foe.name), .x = 780, .y = 330}};
    for (const Formation* formation : FormationCatalogue::ofGame().all()) {
        for (const Wave& wave : formation->waves) {
            const bool holdsIt = std::ranges::count(wave, foe.name, &FormationEntry::foe) > 0;
            if (holdsIt && wave.size() > best.size() && isBuilt(wave)) best = wave;
            if (best.size() >= 3) return best;
        }
    }
    return best;
}

bool isBuilt(const Wave& wave) {
    return std::ranges::all_of(wave, [](const FormationEntry& entry) { return findFoeRecord(entry.foe) != nullptr; });
}

}  // namespace vm::dev
