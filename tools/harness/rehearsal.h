#pragma once

#include <memory>

#include "clips/spell_mc.h"
#include "harness/battle_session.h"

namespace vm {
class Foe;
}

namespace vm::dev {

// A battle that stands still on a hero's turn, in which any spell clip can be played by itself. Nobody falls in it.
// The middle foe answers every move that a clip may ask of it; with a hero's double named, it is that double.
class Rehearsal : public BattleSession {
public:
    enum class Caster { Hero, Foe, Double, Summon };

    explicit Rehearsal(const Setup& setup = {}, bool withLooks = false, int leadingHero = 1, int doubleOf = 0);
    ~Rehearsal() override;

    // Starts a clip as a cast of its skill would, aimed at the middle fighter of the side that it is meant for. A
    // double casts it only in a rehearsal that has one.
    Ref<SpellMC> cast(std::string_view clipName, Caster caster);

    // The spell clips that a hero's double casts, and the hero whose double casts a clip (0 if none does).
    static const std::vector<std::string_view>& spellsOfDouble(int hero);
    static int doubleWhoCasts(const ClipScript& clip);

    // Steps until no spell clip is left and the figures have settled. False if that never comes.
    bool finish();

    // Who can play the clip, the most usual first.
    std::vector<Caster> castersOf(const ClipScript& clip) const;

private:
    std::unique_ptr<Foe> understudy_;
};

}  // namespace vm::dev
