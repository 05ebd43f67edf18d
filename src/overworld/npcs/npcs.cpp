/*
 * Joins the people, who are global records, to their looks, texts and story gates. init() fills in
 * voice, facing and look and reopens each quest; init2() then works out from quest and story flags
 * who is present, and has to run again when those change. Names and dialogue come separately,
 * through a hook that SetStrings holds, and the bard's song is put together from the bonds between
 * the heroes.
 */
#include "overworld/npcs/npcs.h"
#include "battle/relationships.h"

#include <algorithm>

#include "overworld/maps.h"
#include "overworld/npcs/figure_parts.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/flags.h"
#include "shell/options.h"
#include "text/set_strings.h"

namespace vm::NPCs {

namespace {

struct SillyVoice {
    std::string_view animal;
    std::vector<std::string_view> voices;
};
// List a voice in one row only, as playSound() takes the first row that has it.
const SillyVoice kSillyVoices[] = {
    {"dog", {"mhowdy", "ryeah", "mchow"}},
    {"dog2", {"mhello", "ryeah2", "omyes"}},
    {"key2", {"ghello", "fchow"}},
    {"sheep", {"fhmm", "mhey", "omhello"}},
    {"parrot", {"fsigh3", "fahh", "mcry"}},
    {"bear", {"mhowdy2", "omgrumpy"}},
    {"Mpur", {"maww", "fhey", "faloha", "fyawn", "mhello3"}},
    {"cow", {"mharr", "mgrr", "mhey3"}},
    {"Mmental", {"mgrunt", "farr"}},
    {"Mwhine", {"mhmm", "fsigh"}},
    {"Mcry", {"bbcry", "fcry"}},
    {"Mmad", {"mweary", "msigh"}},
    {"Mmeow", {"fsigh2", "mthink"}},
    {"Mscream", {"mgasp", "gscream"}},
    {"pig", {"mcough", "evil3", "evil2", "zombie", "pig"}},
    {"goose", {"cyay", "bhello", "screech"}},
    {"pigeon", {"owhello", "mhm", "bsigh", "fshiver"}},
    {"Myell", {"mscream", "flaugh"}},
    {"McuteL", {"mahh", "fhey2"}},
    {"McuteH", {"mhey2", "ghello2"}},
};

// The gate stores the outcome of the condition, not the condition itself, so it stays as it is
// until init2() runs again. The 1 in flag3 matches an outcome of true.
void showWhile(NPC& npc, bool condition) {
    npc.event2 = Gate::fixed(condition);
    npc.flag3 = 1;
}

}  // namespace

const std::vector<NPC*>& all() {
    return Enrolled<NPC>::all();
}

NPC* find(std::string_view key) {
    const auto found = std::ranges::find_if(all(), [key](const NPC* each) { return each->key == key; });
    return found == all().end() ? nullptr : *found;
}

void init() {
    for (NPC* npc : all()) {
        // This throws for a key without a line in people.txt, so a new person needs that line
        // before the game can get past here.
        const Appearance& appearance = appearanceOf(npc->key);
        npc->sound = appearance.voice;
        npc->facing = appearance.facing;
        npc->skin = appearance.look;
        npc->init();
    }
}

void init2() {
    const bool rapture = Flags::RAPTURE_REACHED.quantity != 0;
    // Helmut waits at the camp until the third town is reached; a game loaded or begun after a later one must not
    // keep him away.
    helmutC.flag3 = Flags::TOWN_3_REACHED.quantity != 0 ? 0 : 1;
    // Before the Rapture these two stay even when their quest is done; after it only an open quest
    // keeps them.
    for (NPC* giver : {&shione, &aniki}) showWhile(*giver, giver->flag || !rapture);
    for (NPC* giver : {&moody, &mungus, &sam}) showWhile(*giver, giver->flag);

    // The pairs hold references, so the loop below changes the real records although it copies
    // each pair.
    const std::pair<NPC&, const NPC&> afterQuests[] = {
        {moodyB, moody}, {mungusB, mungus}, {mungusC, mungus}, {shioneB, shione},   {anikiB, aniki},
        {mollyB, molly}, {rebelB, rebel},   {samB, sam},       {wohehivC, wohehiv},
    };
    for (auto [later, giver] : afterQuests) showWhile(later, !giver.flag);
    showWhile(wohehivB, Flags::TOTEM_BUILT.quantity != 0 && !rapture);
}

int countQuests(bool finished) {
    const auto done = std::ranges::count(questList, false, &NPC::flag);
    // Medals are awarded in both modes, since `finished` only chooses the number returned. With 10
    // quests done, each of these medals with a value of 10 or less is unlocked.
    for (Medal* medal :
         {&Medals::helpingHand, &Medals::publicServant, &Medals::questCuck, &Medals::questCompletionist}) {
        if (done >= medal->value) Medals::unlock(*medal);
    }
    for (const NPC* holiday : {&sally, &bunni, &jack, &amy, &lunar}) {
        if (!holiday->flag) Medals::unlock(Medals::genericHoliday);
    }
    return static_cast<int>(finished ? done : std::ranges::count(questList, true, &NPC::flag2));
}

void playSound(std::string_view voice) {
    for (const SillyVoice& silly : kSillyVoices) {
        // With the option on, "mchow" is found in the first row and plays "dog". A voice that is
        // in no row is played as it is.
        if (Options::sillyNPCs && std::ranges::count(silly.voices, voice) > 0) return Maps::playSound(silly.animal);
    }
    Maps::playSound(voice);
}

}  // namespace vm::NPCs

namespace vm {
namespace {

void nameThePeople() {
    const TextTable& texts = SetStrings::getNpcFile();
    for (NPC* npc : NPCs::all()) {
        npc->name = texts.text(npc->nameID);
        npc->dialogue = texts.pages(npc->dialogueID);
        npc->dialogue2 = texts.pages(npc->dialogue2ID);
        // Someone who has only a second dialogue, as quest givers do, opens with its first page.
        if (npc->dialogue.empty() && !npc->dialogue2.empty()) npc->dialogue = {npc->dialogue2.front()};
        npc->location = SetStrings::getNamesFile().text(npc->areaKey);
    }
}

const bool kNamesThePeople = (SetStrings::setNPCStrings = nameThePeople, true);

}  // namespace

// The bard sings of the pairs who have not grown close.
void SetStrings::setBardText() {
    using namespace SaveData;
    const TextTable& texts = getNpcFile();
    // The threshold has to be worked out before the pairs are compared with it.
    calculateEndingTheshold();
    // The position of a pair is also its row in "bardSegments", so the two orders must agree.
    const double pairs[] = {dravikXlirz, tovrekXlirz, tovrekXmireth, mirethXlirz, dravikXmireth, dravikXtovrek};
    Pages song = texts.pages("bardStart");
    const std::size_t opening = song.size();
    // The loop goes one step past the six pairs on purpose. Step 6 adds row 6 only if the song has
    // not grown since its opening, that is, if no pair was sung. Testing the index first keeps
    // pairs[6] from being read.
    for (int pair = 0; pair <= std::ssize(pairs); ++pair) {
        const bool sung = pair < std::ssize(pairs) ? pairs[pair] <= endingThreshhold : song.size() == opening;
        if (sung) song.push_back({texts.row("bardSegments", pair).text, 0});
    }
    NPCs::bard.dialogue = song;
}

}  // namespace vm
