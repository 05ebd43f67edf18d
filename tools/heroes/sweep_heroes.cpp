// `sweep --part heroes`: every hero clip, played by each kind of fighter that uses it, with multi-hits and idle
// animations on and off. The moves themselves are the business of the skills' and the foes' sweeps.
#include <fmt/format.h>

#include <algorithm>

#include "clips/clip_script.h"
#include "clips/heroes/hero_number.h"
#include "harness/hero_rehearsal.h"
#include "registry.h"
#include "runtime/content.h"
#include "shell/options.h"

namespace vm::dev {
namespace {

using Role = HeroRehearsal::Role;

// Plays hero clips one at a time in a HeroRehearsal and checks that each ends, or keeps waiting,
// as waits() expects. kHeroSweep goes through heroes and roles, actionsOf() gives the action names
// for the pair, and rehearse() plays one action under one setting of the options. A Repertoire
// holds those names, parted by single spaces, for the three roles other than Hero.
struct Repertoire {
    std::string_view storyFoe, evilDouble, summon;
};

// Beyond what every foe plays.
constexpr Repertoire kRepertoires[] = {
    {"", "attack1 attack2 attack3 attack6 magic1 magic2 magic4 special3 special4 itemeat defend defhit",
     "magic2 itemeat flee"},
    {"attack1 magic4 magic5 flee", "attack1 magic1 magic2 magic4 magic5 magic6 special3 special4 defhit",
     "magic1 equip magic4 flee"},
    {"attack3 attack4 attack5 magic1 shoot1 shoot2 flee",
     "attack3 attack4 attack5 magic1 magic2 shoot1 special1 special3 special4 equip", "magic1 magic2 flee"},
    {"attack1 magic1 shoot1 shoot3 itemeat flee",
     "attack2 magic1 shoot1 shoot2 shoot4 shoot5 special3 special4 itemthrow equip defend defhit",
     "magic1 defend flee"},
    {"attack1 attack2 defend flee",
     "attack1 attack2 attack3 attack4 attack5 magic4 special1 special3 special4 itemeat equip defend defhit evade2",
     "evade special4 special1"},
};

std::vector<std::string> actionsOf(int hero, Role role) {
    // Hero numbers start at 1, so the rows must stay in hero order, and a new hero needs a row
    // before the sweep reaches it.
    const Repertoire& own = kRepertoires[hero - 1];
    if (role == Role::Summon) return split(own.summon, ' ');
    if (role == Role::Double) return split(fmt::format("{} hit1 evade freeze heal die2", own.evilDouble), ' ');
    // Without this line the five common actions would still be added, and hero 1 would be played
    // as a story foe.
    if (role == Role::StoryFoe && own.storyFoe.empty()) return {};
    if (role == Role::StoryFoe) return split(fmt::format("{} hit1 evade freeze heal die", own.storyFoe), ' ');
    std::vector<std::string> actions;
    for (const ClipScript* clip : allClipScripts()) {
        // Left out for the hero role; the double plays all three, from its row and from the die2
        // added above.
        const bool doubleOnly = clip->action == "die2" || clip->action == "special3" || clip->action == "special4";
        if (clip->kind == ClipKind::HERO && clip->prefix == Hero::prefix(hero) && !doubleOnly)
            actions.push_back(clip->action);
    }
    return actions;
}

// These stay busy on purpose, until something brings the figure back.
bool waits(int hero, Role role, std::string_view action) {
    if (role == Role::StoryFoe) return hero == Hero::MIRETH && action == "flee";
    return role == Role::Hero &&
           (action == "flee" || action == "dragout" || (hero == Hero::TOVREK && action == "magic4"));
}

void rehearse(Run& run, int hero, Role role, const std::string& action, bool multihits, bool idle) {
    constexpr std::array kRoles{"hero", "story foe", "double", "summon"};
    const std::string what = fmt::format("{}{} as a {}, multi-hits {}, idle animations {}", Hero::prefix(hero), action,
                                         kRoles[static_cast<int>(role)], multihits, idle);
    HeroRehearsal rehearsal(hero, role, run.args.seed);
    // These options are static and outlive the rehearsal, so each run sets all three afresh.
    Options::multihits = multihits;
    Options::idlePlayers = Options::idleFoes = idle;
    // play() gives true when the clip ended, so equal values are the failure: it ended and should
    // wait, or did not end and should.
    if (rehearsal.play(action) == waits(hero, role, action))
        run.problem(what + (waits(hero, role, action) ? ": should wait, but ends" : ": never ends"));
    run.reportFaults(what);
    run.count("hero clip runs");
}

const Step kHeroSweep{"sweep", "heroes", [](Run& run) {
                          for (const int hero : Hero::ALL) {
                              for (const Role role : {Role::Hero, Role::StoryFoe, Role::Double, Role::Summon}) {
                                  for (const std::string& action : actionsOf(hero, role)) {
                                      // The name carries no role, so one chosen clip is still
                                      // played in each role that has it.
                                      if (!run.wants(std::string(Hero::prefix(hero)) + action)) continue;
                                      // Bit 0 is multi-hits and bit 1 idle animations, so 0 to 3
                                      // covers the four pairings. A quick run starts at 3 and
                                      // plays just the one with both on.
                                      for (int options = run.args.quick ? 3 : 0; options < 4; ++options)
                                          rehearse(run, hero, role, action, options & 1, options & 2);
                                  }
                              }
                          }
                      }};

}  // namespace
}  // namespace vm::dev
