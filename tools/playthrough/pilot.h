#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "harness/game_session.h"
#include "registry.h"

namespace vm::dev {

// The hand on the mouse. A playthrough may read whatever it likes of the game, but this is its only way to change
// anything. Nothing here waits for ever: a game that stops answering ends the run with a `Fault`.
class Pilot {
public:
    // A playthrough starts from the choice of language; a test may start elsewhere.
    explicit Pilot(Run& run, GameSession::Start start = GameSession::Start::Launch);

    Run& run;
    GameSession game;

    // Steps until the condition holds; `what` completes "waited in vain for".
    void await(const std::string& what, const std::function<bool()>& condition, int mostSeconds = 30);

    // Clicks the clip of this name or path, as soon as the pointer can reach it.
    void press(const std::string& path);
    bool canPress(const std::string& path) const { return game.reach(game.find(path)).has_value(); }

    // Records something done; the route asks for these, and they make up the run's last line.
    void note(const std::string& deed);
    int timesDone(const std::string& deed) const;

    // With --shots, saves the screen the first time that a name is given.
    void shoot(const std::string& name);

    // The same, after a pause for what has just opened to settle. The pause is made with or without --shots.
    void glance(const std::string& name);

private:
    void watchFrames(std::stop_token stop) const;

    std::map<std::string, int> deeds_;
    std::set<std::string> shots_;
    std::atomic<long long> frames_ = 0;
    std::jthread watchdog_;
};

}  // namespace vm::dev
