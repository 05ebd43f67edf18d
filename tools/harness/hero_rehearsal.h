#pragma once

#include <memory>
#include <string>

#include "harness/game_session.h"

namespace vm {
class GraphicController;
class Target;
struct FoeRecord;
struct Summon;
}  // namespace vm

namespace vm::dev {

// One hero's figure on a battle stage whose turn engine never steps. The fighter behind it is a stand-in that only
// notes the moves that its clips call.
class HeroRehearsal : public GameSession {
public:
    enum class Role { Hero, StoryFoe, Double, Summon };

    HeroRehearsal(int hero, Role role, std::uint64_t seed = 1);
    ~HeroRehearsal() override;

    // The moves called by the last action, as "attack3(1)@24? attack3(2)@85"; the question mark is on partial hits.
    std::string moves;

    // Called with the name of each move.
    std::function<void(std::string_view)> onMove;

    // Plays an action, and whatever it hands over to. False if the figure is still busy long after.
    bool play(const std::string& action);

    // Neither exists for a summon.
    Target& fighter() const;
    GraphicController& figure() const;

private:
    template <class Fighter>
    class StandIn;

    void enterHero();
    void enterFoe();
    void startSummon(const std::string& action);
    void note(std::string_view move, int argument);
    bool settle();
    bool busy() const;

    const int hero_;
    const Role role_;
    std::string foeClass_;
    std::unique_ptr<FoeRecord> record_;
    std::unique_ptr<Summon> summon_;
    std::unique_ptr<Target> fighter_;
};

}  // namespace vm::dev
