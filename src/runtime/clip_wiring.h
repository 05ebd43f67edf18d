#pragma once

#include <map>

#include "runtime/clip.h"

namespace vm {

// The parts of a clip that most clips never need.
struct Clip::Wiring {
    struct Listener {
        Event event;
        bool stageWide;
        PointerHandler handler;
    };

    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::function<void()>> scripts;
    std::function<void()> enterFrame;
    std::vector<Listener> listeners;
    std::vector<std::weak_ptr<Task::State>> tasks;

    void listen(Event event, bool stageWide, PointerHandler handler);
};

}  // namespace vm
