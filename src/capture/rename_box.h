#pragma once

#include <functional>
#include <string>

#include "runtime/clip.h"

namespace vm {

class TextField;
struct Summon;

// Lets the player give a summon a nickname. It covers the whole screen, wherever its parent lies, until it is closed.
class RenameBox : public Clip {
public:
    // `onClosed` runs after either button, when the box has removed itself.
    RenameBox(Summon& summon, std::function<void()> onClosed);

    // Keeps what was typed: the foe's own name clears the nickname, and an empty box changes nothing.
    void confirm();
    void close();

protected:
    void runFrame(int frame) override;

private:
    std::string foeClass_;
    std::string ownName_;
    std::function<void()> onClosed_;
    Ref<TextField> input_;
};

}  // namespace vm
