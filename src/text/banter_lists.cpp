#include "text/banter_lists.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace vm {

std::span<BanterLine> BanterList::lines() const {
    static std::map<std::string_view, std::vector<BanterLine>> store;
    return store.try_emplace(key, slots).first->second;
}

BanterLine& BanterList::operator[](int index) const {
    if (index >= 0 && index < slots) return lines()[index];
    static BanterLine silent;
    silent = {};
    return silent;
}

namespace Text {

// clang-format off
const std::array<const BanterList*, 135> listOfLists{
    &dravikDies, &lirzDies, &tovrekDies, &mirethDies, &whiskettDies, &dravikRevives, &lirzRevives, &tovrekRevives,
    &mirethRevives, &whiskettRevives, &dravikEats, &lirzEats, &tovrekEats, &mirethEats, &whiskettEats, &tips,
    &dravikHit, &lirzHit, &tovrekHit, &mirethHit, &whiskettHit, &dravikBigHit, &lirzBigHit, &tovrekBigHit,
    &mirethBigHit, &whiskettBigHit, &dravikBackup, &lirzBackup, &tovrekBackup, &mirethBackup, &whiskettBackup,
    &dravikStatus, &lirzStatus, &tovrekStatus, &mirethStatus, &whiskettStatus, &miscStatus, &dravikSkills, &lirzSkills,
    &tovrekSkills, &mirethSkills, &whiskettSkills, &miscSkills, &dravikEquips, &lirzEquips, &tovrekEquips,
    &mirethEquips, &whiskettEquips, &dravikCatching, &lirzCatching, &tovrekCatching, &mirethCatching, &whiskettCatching,
    &dravikSummon, &lirzSummon, &tovrekSummon, &mirethSummon, &whiskettSummon, &dravikFlee, &lirzFlee, &tovrekFlee,
    &mirethFlee, &whiskettFlee, &dravikVictory, &lirzVictory, &tovrekVictory, &mirethVictory, &whiskettVictory, &bushes,
    &idols, &boulders, &dogs, &cats, &wraiths, &sprites, &mirrors, &hands, &flybots, &mammoths, &fallen, &dolls,
    &defenders, &chompers, &bears, &creeps, &golems, &worms, &monoliths, &squids, &fish, &dragons, &slimes, &gloops,
    &chibi, &hydra, &cyclops, &sisters, &poseidon, &vulcan, &snowflake, &glitch, &evilDravik, &evilLirz, &evilTovrek,
    &evilMireth, &evilWhiskett, &cocoon, &nest, &whiskett, &lirien, &mireth, &tovrek, &gigaFortress, &gigalith,
    &devourer, &arcade, &chair, &treagure, &bosh, &robo, &glob, &snek, &guoye, &totom, &phoenix, &pumpkus, &maw,
    &mermaid, &library, &arena, &bunker, &qtx1, &qtx2, &qtx3, &qtx4,
};
// clang-format on

const BanterList& heroList(const BanterList& dravikList, int hero) {
    // The five lists of an event follow one another.
    const auto first = std::ranges::find(listOfLists, &dravikList) - listOfLists.begin();
    return hero >= 1 && hero <= 5 ? *listOfLists.at(first + hero - 1) : bunker;
}

const BanterList& list(std::string_view key) {
    for (const BanterList* candidate : listOfLists) {
        if (candidate->key == key) return *candidate;
    }
    throw std::invalid_argument(fmt::format("there is no banter list '{}'", key));
}

}  // namespace Text
}  // namespace vm

namespace vm::SaveData {

void resetText() {
    for (const BanterList* list : Text::listOfLists) {
        for (BanterLine& line : list->lines()) line.spoken = false;
    }
}

}  // namespace vm::SaveData
