#pragma once

#include <memory>

#include "clips/spell_mc.h"
#include "harness/battle_session.h"

namespace vm {
class Foe;
}

namespace vm::dev {

// A battle that stands still on a hero's turn, in which any spell clip can be played by itself. Nobody falls in it.
class Rehearsal : public BattleSession {
public:
    enum class Caster { Hero, Foe, Summon };

    explicit Rehearsal(const Setup& setup = {}, bool withLooks = false, int leadingHero = 1);
    ~Rehearsal() override;

    // Starts a clip as a cast of its skill would, aimed at the middle fighter of the side that it is meant for.
    Ref<SpellMC> cast(std::string_view clipName, Caster caster);

    // Steps until no spell clip is left and the figures have settled. False if that never comes.
    bool finish();

    // Who can play the clip, the most usual first.
    std::vector<Caster> castersOf(const ClipScript& clip) const;

private:
    std::unique_ptr<Foe> understudy_;
};

}  // namespace vm::dev
