/*
 * Puts one hero's figure on a battle stage as a player, a foe or a summon, plays actions on it and
 * writes down the moves that its clips call. The constructor builds the battle and waits out the
 * entrance; `play` then fills in the global `Battle::action`, starts the clip and steps frames
 * until `busy` turns false. `Battle` and `Summons` refer to objects owned here, so the destructor
 * clears those references before the members go.
 */
#include "harness/hero_rehearsal.h"

#include <fmt/format.h>

#include <limits>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "capture/catch_rates.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/heroes/hero_number.h"
#include "shell/game.h"
#include "skills/skills.h"

namespace vm::dev {

// Wraps a `Player` built from a hero number or a `Foe` built from a record. Its `perform` notes
// the move in place of running the fighter's own.
template <class Fighter>
class HeroRehearsal::StandIn : public Fighter {
public:
    template <class Source>
    StandIn(HeroRehearsal& rehearsal, const Source& source) : Fighter(source), rehearsal_(rehearsal) {}

    bool perform(std::string_view move, int argument) override {
        rehearsal_.note(move, argument);
        // An eating clip has no ending of its own.
        if (move == "eatItem") this->graphic->k();
        return true;
    }

private:
    HeroRehearsal& rehearsal_;
};

HeroRehearsal::HeroRehearsal(int hero, Role role, std::uint64_t seed)
    : GameSession(Setup{.seed = seed}), hero_(hero), role_(role) {
    setParty({1, 2, 3}, 20);
    stage().run([&] {
        Game::mode = Game::BATTLE;
        Battle::init();
        Battle::stage->busyDelay = std::numeric_limits<int>::max();
        // Stays at the front of `Battle::foes`, since `enterFoe` appends behind it, and so is the
        // target in `play` for a hero or a summon.
        Foe& dummy = Battle::makeFoe("SlimeLava", 0, 760, 300, 0);
        dummy.immortal = true;
        Battle::foes = {&dummy};
        if (role == Role::Hero) enterHero();
        if (role == Role::StoryFoe || role == Role::Double) enterFoe();
    });
    if (!settle()) reportFault("the entrance does not end");
}

HeroRehearsal::~HeroRehearsal() {
    stage().run([&] {
        if (fighter_) fighter_->removeGraphic();
        Battle::teardown();
        Battle::players.clear();
        Battle::foes.clear();
        Battle::currentPlayer = nullptr;
        Battle::action.caster = nullptr;
        Summons::currentSummon = nullptr;
    });
}

void HeroRehearsal::enterHero() {
    auto standIn = std::make_unique<StandIn<Player>>(*this, hero_);
    standIn->graphicScale = Battle::players.front()->graphicScale;
    Battle::currentPlayer = standIn.get();
    fighter_ = std::move(standIn);
    fighter_->createGraphic(330, 420);
}

void HeroRehearsal::enterFoe() {
    const bool evil = role_ == Role::Double;
    foeClass_ = fmt::format("{}{}", evil ? "Evil" : "Normal", Hero::prefix(hero_));
    // Held in a member declared before `fighter_`, so the record outlives the foe built from it.
    record_ = std::make_unique<FoeRecord>(FoeRecord{.name = foeClass_,
                                                    .graphicType = Hero::prefix(hero_),
                                                    .graphicScale = 68,
                                                    .skins = 1,
                                                    .catchRate = evil ? 10 : Catching::UNCATCHABLE,
                                                    .zombieMode = true,
                                                    .stats = {.HP = 500}});
    auto standIn = std::make_unique<StandIn<Foe>>(*this, *record_);
    Foe& foe = *standIn;
    // `note` reads the figure through `fighter_`, so it is set before `setUp` can lead to a move.
    fighter_ = std::move(standIn);
    Battle::currentPlayer = nullptr;
    Battle::foes.push_back(&foe);
    foe.setUp(0, 800, 400, 0);
}

void HeroRehearsal::startSummon(const std::string& action) {
    summon_ = std::make_unique<Summon>();
    summon_->isSummon = true;
    summon_->animations = {"intro", action};
    summon_->effects[0] = [this](Summon&, int) { note("effect", 0); };
    Summons::currentSummon = summon_.get();
    Battle::action.skill = *summon_;
    Battle::summonFlag = true;
    const Ref<GraphicController> summoned = make<GraphicController>();
    Battle::summonController = summoned;
    summoned->graphicType = Hero::prefix(hero_);
    summoned->scaleX = summoned->scaleY = 0.68;
    summoned->isSummon = true;
    summoned->animate("intro");
}

Target& HeroRehearsal::fighter() const {
    return *Ptr(fighter_.get());
}

GraphicController& HeroRehearsal::figure() const {
    return role_ == Role::Summon ? *Battle::summonController : *fighter().graphic;
}

// Appends the move with the clip's current frame: "eatItem" with argument 0 at frame 12 gives
// "eatItem@12", the zero left out. `onMove` runs last, when `moves` already holds the new entry.
void HeroRehearsal::note(std::string_view move, int argument) {
    moves += fmt::format("{}{}{}@{}{}", moves.empty() ? "" : " ", move, argument ? fmt::format("({})", argument) : "",
                         figure().activeMC->currentFrame(), Battle::finalHit ? "" : "?");
    // Reset so that one partial hit does not put a question mark on the next move.
    Battle::finalHit = true;
    if (onMove) onMove(move);
}

bool HeroRehearsal::play(const std::string& action) {
    moves.clear();
    stage().run([&] {
        const bool onFoesSide = role_ == Role::StoryFoe || role_ == Role::Double;
        Battle::action.target = onFoesSide ? Ptr<Target>(Battle::players.front()) : Ptr<Target>(Battle::foes.front());
        Battle::action.skill = Players::byNumber(hero_)->skillsLimit.front();
        Battle::action.caster = fighter_ ? fighter_.get() : Battle::players.front();
        if (role_ == Role::Summon)
            startSummon(action);
        else
            fighter_->animate(action);
    });
    return settle();
}

// Steps at most 600 frames. The state is tested again after the loop, so an action that ends on
// the last step still counts as settled.
bool HeroRehearsal::settle() {
    constexpr int kLongestAction = 600;
    for (int frame = 0; frame < kLongestAction && busy(); ++frame) {
        // An open speech box is advanced before each step, as no player is there to do it.
        if (BattleMenu::shown()->speechBox) stage().run([] { BattleMenu::shown()->speechBox->nextText(); });
        step();
    }
    return !busy();
}

bool HeroRehearsal::busy() const {
    // A summon is over once its handle is empty; `figure` dereferences that handle, so it must not
    // be called afterwards.
    if (role_ == Role::Summon) return static_cast<bool>(Battle::summonController);
    return figure().activeMC->busy;
}

}  // namespace vm::dev
