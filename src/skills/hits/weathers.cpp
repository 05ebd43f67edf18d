/*
 * Lands the effects of the weathers, whether one strikes by itself or a foe plays it as a move.
 * The table pairs each weather name with an effect, wrapped so that the shared action and
 * weatherPlaceholder are set up first. Status weathers then send status-only hits from
 * Weather::weatherPlayer and aim them by rewriting the placeholder's target; the touching ones go
 * through heroes and foes directly. Several are harsher when a foe plays them, which is worked out
 * from the caster at the moment of the hit.
 */
#include "runtime/random.h"
#include "skills/hits/hit_table.h"
#include "skills/weather.h"

namespace vm::Skills {

namespace {

constexpr bool kNoStack = true;

// Gives 1 when a foe plays the weather as its own move, which makes it harsher; else 0.
int harshness() {
    // With no caster set the answer is 0, so the weather takes its mild form.
    return Battle::action.caster && !Battle::action.caster->isPlayer ? 1 : 0;
}

// Rolls a status on one side or both, as seen from the weather hero. With `noStack`, a fighter that has the status
// already gains only one stack.
void expose(TargetKind side, Status status, int chance, int stacks, bool noStack = false) {
    // Must be written before sendHit: the stats name no side, and the placeholder still holds the
    // target of the call before.
    weatherPlaceholder.target = side;
    Weather::weatherPlayer->sendHit(HitStats{.statusEffect = status,
                                             .statusChance = chance,
                                             .statusDegree = stacks,
                                             .accuracy = 1000,
                                             .statusOnly = true,
                                             .noStack = noStack});
}

// One stack for the foes and two for the heroes.
void exposeBothSides(Status status, int chance, int extraOnFoes = 0, bool noStack = kNoStack) {
    // Rain played by a foe passes 1 and false: foes get 1 + 1 = 2 stacks and heroes 2, without
    // noStack. Otherwise foes get 1 and heroes 2 with noStack on, a limit that is not passed for
    // the foes.
    expose(TargetKind::ALL_ENEMY, status, chance, 1 + extraOnFoes);
    expose(TargetKind::ALL_ALLY, status, chance, 2, noStack);
}

void hitSnow() {
    expose(TargetKind::ALL_ENEMY, Status::FREEZE, 25, 1 + harshness());
    expose(TargetKind::ALL_ALLY, Status::FREEZE, 20, 2 + harshness(), kNoStack);
}

void hitAcidRain() {
    // A foe's own acid rain rolls 33 + 33 = 66 for 3 stacks that may add up; any other rolls 33
    // for 2 stacks with noStack on.
    expose(TargetKind::ALL, Status::POISON, 33 + 33 * harshness(), 2 + harshness(), harshness() == 0);
}

void hitEvilground() {
    expose(TargetKind::ALL_ENEMY, Status::DOOM, 50, 3);
    expose(TargetKind::ALL_ALLY, Status::DOOM, 50, 5);
}

bool perhapsGive(Target& fighter, double chance, Status status, int turns) {
    const bool given = random01() < chance;
    if (given) giveStatus(fighter, status, turns);
    return given;
}

void touchSunshine(Target& fighter) {
    const int turns = fighter.isPlayer ? 1 : 2;
    // The second roll happens only when the first fails, so one touch never gives both. With even
    // rolls MORALE comes in 20 percent of touches and BRAVE in 0.8 times 0.2, or 16 percent.
    if (!perhapsGive(fighter, 0.2, Status::MORALE, turns)) perhapsGive(fighter, 0.2, Status::BRAVE, turns);
}

void touchHolyground(Target& fighter) {
    if (!perhapsGive(fighter, 0.25, Status::GOOD_LUCK, fighter.isPlayer ? 1 : 2))
        perhapsGive(fighter, 0.12, Status::REGEN, 1);
}

void touchNeon(Target& fighter) {
    constexpr std::array<Stats, 3> kRaised{Stats::ATTACK, Stats::MAGIC_ATTACK, Stats::ACCURACY};
    fighter.buff(rulesRandom().pick(kRaised), 25);
}

void touchRadiation(Target& fighter) {
    constexpr std::array<Stats, 3> kLowered{Stats::DEFENCE, Stats::MAGIC_DEFENCE, Stats::HP};
    // HP stands last so that the smaller bound leaves it out: a player draws from three stats, a
    // foe from the first two. Reordering the array changes who can lose HP.
    fighter.buff(kLowered.at(randomInt(fighter.isPlayer ? 3 : 2)), -25);
}

// Whoever plays a weather's clip, its effect is the weather's own.
HitFunction weather(std::string_view name, std::function<void()> effect) {
    return {name, [effect] {
                // Set anew on each call, since expose leaves the placeholder's target on one side.
                Battle::action.skill = weatherPlaceholder;
                weatherPlaceholder.target = TargetKind::ALL;
                Battle::finalHit = true;
                effect();
            }};
}

// A weather that touches every fighter on the field without a roll.
HitFunction touching(std::string_view name, void (*touch)(Target&)) {
    return weather(name, [touch] {
        // Walks a copy of the list, so a touch that changes Battle::players cannot upset the loop.
        for (Player* hero : std::vector(Battle::players)) touch(*hero);
        for (Foe* foe : wave()) touch(*foe);
    });
}

}  // namespace

HitTable weatherHits() {
    return {
        weather("rain", [] { exposeBothSides(Status::WET, 100, harshness(), harshness() == 0); }),
        weather("earthquake", [] { exposeBothSides(Status::STAGGER, 50, harshness()); }),
        weather("hail", [] { exposeBothSides(Status::CHILL, 100); }),
        weather("sandstorm", [] { exposeBothSides(Status::DRY, 100); }),
        weather("lowgravity", [] { exposeBothSides(Status::LIGHT, 100); }),
        weather("highgravity", [] { exposeBothSides(Status::HEAVY, 100); }),
        weather("ash", [] { expose(TargetKind::ALL, Status::BURN, 66, 1 + harshness()); }),
        weather("wind", [] { expose(TargetKind::ALL, Status::DISPEL, 25, 1); }),
        weather("static", [] { expose(TargetKind::ALL, Status::STUN, 20, 1); }),
        weather("snow", hitSnow),
        weather("acidRain", hitAcidRain),
        weather("evilground", hitEvilground),
        weather("glitchy", [] {}),  // acts on the screen alone
        touching("leaves", [](Target& fighter) { giveStatus(fighter, Status::BLESS, 1); }),
        touching("petals", [](Target& fighter) { perhapsGive(fighter, 0.33, Status::HASTE, 1); }),
        touching("fog", [](Target& fighter) { perhapsGive(fighter, 0.25, Status::SHROUD, 2); }),
        touching("sunshine", touchSunshine),
        touching("holyground", touchHolyground),
        touching("neon", touchNeon),
        touching("radiation", touchRadiation),
    };
}

}  // namespace vm::Skills
