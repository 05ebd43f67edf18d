#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "runtime/services.h"

namespace vm {

// The desktop's own file chooser, run as a program of its own so that the game goes on drawing.
class FileDialog {
public:
    FileDialog() = default;
    FileDialog(const FileDialog&) = delete;
    ~FileDialog();

    // False if the desktop has no chooser, or one is open already.
    bool askToOpen(const std::string& extension, Desktop::PathChosen chosen);
    bool askToSave(const std::string& suggestedName, Desktop::PathChosen chosen);

    // Gives the answer once the chooser has closed. Called between ticks.
    void poll();

private:
    using Command = std::vector<std::string>;

    bool startEither(Command gnome, Command kde, Desktop::PathChosen chosen);
    bool start(Command command);

    pid_t process_ = 0;
    int output_ = -1;
    Desktop::PathChosen chosen_;
};

}  // namespace vm
