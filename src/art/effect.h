#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content.h"
#include "runtime/draw_list.h"
#include "runtime/easing.h"

// Spell and hit effects, as read from content/effects/; docs/content/effects.md gives the format. An effect keeps no
// state: what it shows follows from the frame number and a seed.
namespace vm {

// A number that each copy of a layer picks for itself between two ends.
struct Spread {
    double low = 0;
    double high = 0;

    double pick(double share) const { return low + (high - low) * share; }
};

struct SpreadPair {
    Spread x, y;
};

// A pair of numbers that changes over a copy's life.
struct EffectTrack {
    struct Key {
        SpreadPair value;
        double time = 0;  // 0 at the copy's birth, 1 at its end
        Easing easing = Ease::linear;
    };
    std::vector<Key> keys;

    // `shares` are the copy's own picks from the keys' spreads.
    Point at(double time, Point shares) const;
};

// Names that the copies of a layer take in turn, unless a variable of the scene chooses among them or is the name.
struct EffectChoice {
    std::string variable;
    std::vector<std::string> options;
};

enum class Motion { STILL, POP, SPIKE, SHOT, FALL, BURST, GATHER, STORM, RING, BEAM, RAY, SLASH, BOLT, TINT, SOUND };

struct EffectLayer {
    ContentLine source;
    Motion motion = Motion::STILL;
    EffectChoice subject;  // sprites, other effects (capitalised), a colour or a sound
    std::vector<EffectChoice> look;
    std::vector<std::string> only, unless;
    std::string on, fromPlace;
    bool aim = false;
    bool additive = false;

    std::vector<int> starts;  // the layer plays once from each of these frames
    int life = 1;             // the frames that one copy lasts
    int lead = 0;             // those of them that come before its impact
    int over = 0;             // the last copy is born this much later than the first
    int copies = 1;
    int trail = 0;

    EffectTrack at, size, turn, alpha, radius;
    SpreadPair area, step, from, by, then, fade, wobble;
    Spread fan, arc, reach, dir, gravity, spin, orbit, pulse, period;
};

struct Effect {
    std::string name;
    std::string palette;  // empty: that of the layer which uses this effect
    int length = 0;
    std::vector<EffectLayer> layers;
};

using EffectLibrary = std::map<std::string, Effect, std::less<>>;

// Draws something that is no sprite, such as a hero as dressed now, this many frames after it came on.
using EffectGuest = std::function<void(DrawList& list, const DrawState& state, int age)>;

// What an effect knows of the battle around it.
struct EffectScene {
    std::uint64_t seed = 1;
    std::set<std::string, std::less<>> tags;                        // for `if` and `unless`; "flashes" allows flashes
    std::map<std::string, std::string, std::less<>> variables;      // for `$name`
    std::map<std::string, std::vector<Point>, std::less<>> places;  // for `on` and `from`, in stage coordinates
    std::map<std::string, EffectGuest, std::less<>> guests;         // for `@name`
    bool mirrored = false;                                          // it plays from right to left
};

// Adds the effects of one file to a library. An effect may use those that the library already holds.
void readEffects(const std::vector<ContentLine>& lines, EffectLibrary& library);

// Every effect of the game, read on first use.
const EffectLibrary& allEffects();
const Effect* findEffect(std::string_view name);

// Draws one frame. `state` places the effect's origin; `stageMatrix` takes the scene's places to the same space.
void drawEffect(const Effect& effect, int frame, const EffectScene& scene, DrawList& list, const DrawState& state,
                const Matrix& stageMatrix, const EffectLibrary& library = allEffects());

// The sounds that begin on a frame.
std::vector<std::string> effectSounds(const Effect& effect, int frame, const EffectScene& scene,
                                      const EffectLibrary& library = allEffects());

// Whether a layer's subject is another effect rather than a sprite.
bool namesEffect(std::string_view subject);

}  // namespace vm
