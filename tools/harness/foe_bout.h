#pragma once

#include <string>
#include <vector>

#include "battle/damage_object.h"
#include "formations/formation.h"
#include "harness/game_session.h"

namespace vm {
class Foe;
struct ClipScript;
struct FoeRecord;
}  // namespace vm

namespace vm::dev {

// A battle for watching foes: the heroes are too sturdy to fall, and never act. Between two calls it stands at the
// heroes' turn, where foes may be struck or set going by hand. Every call that waits throws a Fault if the battle
// hangs.
class FoeBout : public GameSession {
public:
    static constexpr int kLevel = 20;

    explicit FoeBout(std::uint64_t seed = 1);
    ~FoeBout() override;

    // Begins a new battle in place of the last, and by default lets the foes come in.
    void fight(const Formation& formation, bool awaitEntrances = true);
    void fight(const Wave& wave, bool awaitEntrances = true);
    void fight(std::initializer_list<std::string_view> foeClasses);

    Foe& foe(int slot = 0) const;

    // True once the battle has been won, lost or left.
    bool over() const;

    // Reads all that is said, and waits until nothing moves and it is the heroes' turn.
    void settle();

    // Lets the foes have their turns.
    void passRound();

    // Has the foe pick a target as on its turn and play this action, without waiting for it.
    void start(Foe& foe, std::string_view action);

    // A blow from the first hero that cannot miss and is worth this share of the foe's maximum HP, whatever its
    // defence.
    void strike(Foe& foe, double share, HitStats hit = {});

    // The actions that foes of this class have begun since the battle did, in order.
    std::vector<std::string> actionsOf(std::string_view foeClass) const;

private:
    void watch();

    struct Played {
        std::string_view foeClass;
        std::string action;
        Ref<Clip> clip;
    };
    std::vector<Played> played_;
    Formation made_;
};

// The clips in which this class makes a move on its turn or as a counter.
std::vector<const ClipScript*> moveClipsOf(const FoeRecord& foe);

// A wave that holds the class among its usual company, in its usual slot; at worst the class by itself.
Wave companyOf(const FoeRecord& foe);

// Whether every foe of the wave has been built.
bool isBuilt(const Wave& wave);

}  // namespace vm::dev
