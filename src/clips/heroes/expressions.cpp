/*
 * Holds one table of faces and picks from it by position, by name or by number. Portraits take the
 * leading rows, poses may look up any row, and a struck hero's face is a row chosen by number. A
 * fallen hero's face is put together on the spot and has no row of its own.
 */
#include "clips/heroes/expressions.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vm {
namespace {

constexpr std::size_t kPortraits = 30;

// Order matters: the first kPortraits rows are the portraits, so a new portrait goes before the
// gap and raises that count, while a face for poses alone goes after it. Names must be unique,
// since a search stops at the first match.
constexpr Expression kExpressions[] = {
    {"calm", "open", "level", "line"},
    {"smile", "open", "level", "smile", {}, -2},
    {"happy", "happy", "raised", "beam", "blush", -5},
    {"laugh", "happy", "raised", "laugh", {}, -9},
    {"grin", "open", "angry", "grin", {}, 2},
    {"smug", "half", "quirk", "smirk", {}, -7},
    {"wink", "wink", "quirk", "beam", "sparkle", 6},
    {"starry", "star", "raised", "laugh", "sparkle", -4},
    {"smitten", "heart", "sad", "beam", "hearts", 7},
    {"hungry", "up", "sad", "drool", "blush", -5},
    {"talk", "open", "raised", "talk", {}, 1},
    {"think", "up", "quirk", "pout", {}, -8},
    {"puzzled", "open", "quirk", "oh", "query", 9},
    {"doubt", "side", "quirk", "frown", {}, -3},
    {"deadpan", "half", "low", "line"},
    {"sigh", "shut", "sad", "oh", "puff", 8},
    {"sheepish", "happy", "sad", "grin", "sweat", 5},
    {"worried", "sad", "sad", "wavy", "sweat", 2},
    {"surprised", "wide", "raised", "oh", "bang", -5},
    {"shocked", "tiny", "raised", "gape", "bang", -8},
    {"scared", "tiny", "sad", "wail", "gloom", -4},
    {"sad", "sad", "sad", "frown", "tear", 8},
    {"cry", "squeeze", "sad", "wail", "tears", -7},
    {"annoyed", "side", "angry", "pout", "vein", -2},
    {"fierce", "angry", "angry", "grit", {}, 5},
    {"furious", "blaze", "angry", "shout", "vein", 6},
    {"hurt", "squeeze", "sad", "grit", "sweat", -6},
    {"sick", "tired", "sad", "wavy", "queasy", 7},
    {"dizzy", "spiral", "sad", "tongue", "stars", 10},
    {"asleep", "shut", "level", "drool", "bubble", 11},

    {"keen", "open", "angry", "smirk"},
    {"stern", "angry", "angry", "line"},
    {"shout", "angry", "angry", "shout"},
    {"blaze", "blaze", "angry", "grit"},
    {"focus", "shut", "angry", "line"},
    {"chant", "shut", "level", "talk"},
    {"serene", "shut", "raised", "smile"},
    {"aim", "wink", "angry", "line"},
    {"weary", "tired", "sad", "frown", "sweat"},
    {"bite", "happy", "raised", "gape"},
    {"chew", "happy", "raised", "chew", "blush"},
    {"tune", "shut", "raised", "oh", "note"},
    {"reading", "half", "level", "pout"},
    {"howl", "squeeze", "angry", "wail"},
    {"yelp", "wide", "sad", "gape"},
    {"wince", "wink", "sad", "grit"},
};

}  // namespace

std::span<const Expression> portraitExpressions() {
    return std::span(kExpressions).first(kPortraits);
}

const Expression* findExpression(std::string_view name) {
    const auto found = std::ranges::find(kExpressions, name, &Expression::name);
    return found == std::end(kExpressions) ? nullptr : found;
}

// Returned by value because it is made up here; its views point at string literals, so they stay
// valid.
Expression fallenExpression(int number) {
    // The two lengths share no factor, so neighbouring numbers differ in both.
    constexpr std::array kEyes{"cross", "spiral", "shut", "squeeze"};
    constexpr std::array kMouths{"tongue", "wavy", "oh", "drool", "gape"};
    // The sign is dropped, so -7 gives the same face as 7: eyes 7 % 4 = 3, "squeeze", and mouth 7
    // % 5 = 2, "oh". The pairs repeat after 20 numbers.
    const std::size_t index = std::abs(number);
    return {"fallen", kEyes[index % kEyes.size()], "sad", kMouths[index % kMouths.size()]};
}

const Expression& struckExpression(int number) {
    // Each of these must be the name of a row in kExpressions, as the search result is
    // dereferenced without a check. For example, -6 gives 6 % 4 = 2, "yelp".
    constexpr std::array kNames{"hurt", "howl", "yelp", "wince"};
    return *findExpression(kNames[std::abs(number) % kNames.size()]);
}

}  // namespace vm
