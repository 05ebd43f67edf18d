#pragma once

#include <concepts>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "shell/options.h"
#include "skills/hits/blow.h"
#include "skills/skills.h"
#include "skills/spells.h"

// What the tables of hit functions in this folder are written with.
namespace vm::Skills {

using namespace Spells;

// What a clip calls by name when its blow lands.
struct HitFunction {
    std::string_view name;
    std::function<void(int phase)> run;

    // A blow that bears the name of its record.
    HitFunction(const Blow& blow) : HitFunction(blow.skill().key, blow) {}
    HitFunction(std::string_view called, const Blow& blow) : name(called), run([blow](int) { blow.send(); }) {}
    HitFunction(std::string_view called, void (*phased)(int)) : name(called), run(phased) {}
    template <std::invocable Action>
    HitFunction(std::string_view called, Action action) : name(called), run([action](int) { action(); }) {}
};

using HitTable = std::vector<HitFunction>;

HitTable dravikHits();
HitTable lirienHits();
HitTable tovrekHits();
HitTable mirethHits();
HitTable whiskettHits();
HitTable bonusHits();
HitTable limitHits();
HitTable thrownHits();
HitTable foeHits();
HitTable foeSpecialHits();
HitTable bossHits();
HitTable weatherHits();

// The fighter that the action is aimed at.
inline Target& aimed() {
    return *Battle::action.target;
}

// A copy of the wave, which may change while its foes are being touched.
inline std::vector<Foe*> wave() {
    return Battle::foes;
}

// Empties the limit gauge of a hero who casts.
void spendLimit();

// Raises a stat by a degree and by what the caster's equipment adds.
void raise(Target& target, Stats stat, int degree);

// Sends a heal to whom Battle::action.reach says.
void sendHeal(DamageObject heal);

// Heals one fighter in proportion to what counts as a big hit on it, as the foes' heals do.
void mend(Target& target, double divisor, int randomness = 20);
void mendWave(double divisor);

// Revives a fallen hero and gives a living one auto-revive.
void reviveOrInsure(Player& hero, int turns);

// Sends a hit to the aimed fighter alone, from one clip of a skill that plays once per foe.
void sendToOne(DamageObject hit);

// Sends a foe's hit on to the standby heroes, without its status.
void sendToStandby(DamageObject& hit, double damage);

// Sends a foe's hit to whom Battle::action.reach says and then on to the standby heroes, as one blow of its series.
void sendToBothRows(DamageObject& hit, double standbyDamage);

// Runs a two-sided skill on the side that was chosen for it, then makes it two-sided again.
void onChosenSide(Spell& skill, const std::function<void(TargetKind)>& act);

}  // namespace vm::Skills
