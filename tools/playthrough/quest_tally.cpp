// Before the last battle, which starts the next quest over, the thorough road tells how the quests stand.
#include <string>

#include <fmt/format.h>

#include "overworld/npcs/npc.h"
#include "overworld/npcs/npcs.h"
#include "playthrough/quest_proofs.h"
#include "playthrough/route.h"
#include "registry.h"

namespace vm::dev {
namespace {

void tellQuests(Run& run) {
    int closed = 0;
    for (const NPC* giver : NPCs::questListForDisplay) closed += giver->flag ? 0 : 1;
    run.say(fmt::format("quests: {} of {} closed", closed, NPCs::questListForDisplay.size()));
    for (const NPC* giver : NPCs::questListForDisplay) {
        if (!giver->flag) {
            run.say(fmt::format("  {}: closed", giver->key.view()));
            continue;
        }
        run.say(fmt::format("  {} of {}: {}; {}", giver->key.view(), giver->areaKey.view(),
                            giver->flag2 ? "asked" : "never asked", wantsOf(*giver)));
    }
}

const SideLeg kQuestTally{296, "quest tally", {}, {}, {}, [](Journey& trip) { tellQuests(trip.pilot.run); }};

}  // namespace
}  // namespace vm::dev
