/*
 * Looks up the foe behind a figure and names its sounds by number and skin: idolSound(2) in skin 5
 * plays "idol2b".
 */
#include "clips/foe_mc.h"

#include <fmt/format.h>

#include "battle/foe.h"

namespace vm {

Ptr<Foe> FoeMC::foe() const {
    return self ? self->asFoe() : nullptr;
}

void FoeMC::idolSound(int number) {
    const char voice = skin <= 3 ? 'a' : skin <= 6 ? 'b' : skin <= 9 ? 'c' : 'd';
    playSound(fmt::format("idol{}{}", number, voice));
}

void FoeMC::gloopSound(int number) {
    playSound(fmt::format("gloop{}{}", number, skin <= 4 ? "b" : ""));
}

}  // namespace vm
