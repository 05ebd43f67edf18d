/*
 * Builds the pages of a story scene and the list of slides that runs beside them. An ordinary key
 * takes its pages from the dialogue texts and its slides from a table of runs, while "ending" is
 * joined from several such scenes, chosen by the closeness values in the save data. After each
 * joined part the slides are brought to the same length as the pages, so that the next part starts
 * level.
 */
#include "overworld/hub/story_scenes.h"

#include <algorithm>
#include <map>

#include "progress/save_data.h"
#include "text/set_strings.h"

namespace vm {

namespace {

// So many pages in front of one slide.
struct Run {
    int pages;
    int slide;
};

// The runs of "gameIntro" give 3 + 3 + 3 + 2 = 11 slides: 1 1 1 2 2 2 3 3 3 4 4. The page counts
// of a key have to add up to the pages of its text, or slides and pages drift apart.
const std::map<std::string_view, std::vector<Run>> kSlides{
    {"gameIntro", {{3, 1}, {3, 2}, {3, 3}, {2, 4}}},
    {"whiskettJoins", {{2, 5}, {5, 6}}},
    {"firstMonolith", {{4, 7}, {4, 8}}},
    {"lirienJoins", {{7, 9}, {10, 10}}},
    {"firstBossBeat", {{7, 11}}},
    {"lirienGone", {{7, 12}}},
    {"mirethJoins", {{6, 13}, {8, 14}}},
    {"lirienFound", {{3, 15}, {4, 16}}},
    {"lirienRescued", {{10, 17}}},
    {"tovrekJoins", {{17, 18}}},
    {"butWhy", {{6, 19}}},
    {"bigTrees", {{4, 20}}},
    {"crawling", {{7, 21}}},
    {"boss3Beat", {{11, 22}}},
    {"raftGet", {{6, 23}, {4, 24}}},
    {"ruins1", {{8, 25}}},
    {"ruins2", {{10, 26}}},
    {"boss4Beat", {{4, 27}, {3, 28}}},
    {"rapture1", {{9, 29}}},
    {"rapture2", {{7, 30}}},
    {"bloodCave1", {{6, 31}}},
    {"space0", {{6, 32}}},
    {"glitch4", {{6, 33}}},
    {"snowflake1", {{7, 34}}},
    {"badEnd", {{8, 45}}},
    {"okayEnd", {{10, 45}}},
    {"goodEnd", {{11, 45}}},
};

constexpr int kOpeningSlide = 44, kClosingSlide = 37;

struct Pair {
    // A reference, so the count follows the save data as it stands when the ending is asked for.
    const double& closeness;
    std::string_view key;
    int slide;
};
const Pair kPairs[] = {
    {SaveData::dravikXlirz, "dravikXlirz", 38},     {SaveData::tovrekXlirz, "tovrekXlirz", 39},
    {SaveData::mirethXlirz, "mirethXlirz", 40},     {SaveData::dravikXmireth, "dravikXmireth", 41},
    {SaveData::tovrekXmireth, "tovrekXmireth", 43}, {SaveData::dravikXtovrek, "dravikXtovrek", 42},
};

int friendshipsPastTheBar() {
    // A closeness equal to the threshold does not count; assembleEnding uses the same strict test,
    // so the scenes shown and the verdict agree.
    return static_cast<int>(
        std::ranges::count_if(kPairs, [](const Pair& pair) { return pair.closeness > SaveData::endingThreshhold; }));
}

Cutscene assembleEnding() {
    Cutscene ending;
    // Without a slide of its own, a scene brings its list.
    const auto append = [&ending](std::string_view key, int slide = 0) {
        const Cutscene scene = storyScene(key);
        ending.pages.insert(ending.pages.end(), scene.pages.begin(), scene.pages.end());
        ending.slides.insert(ending.slides.end(), scene.slides.begin(), scene.slides.end());
        // Fills the pages that have no slide yet with the given one. A scene with its own runs is
        // already at full length and keeps them; surplus slides would be cut off here.
        ending.slides.resize(ending.pages.size(), slide);
    };
    append("ending1", kOpeningSlide);
    for (const Pair& pair : kPairs) {
        if (pair.closeness > SaveData::endingThreshhold) append(pair.key, pair.slide);
    }
    append(endingVerdict());
    for (std::string_view key : {"shillingAM", "stopShilling", "newgamePlusM"}) append(key, kClosingSlide);
    append("gameIntro");
    return ending;
}

}  // namespace

std::string_view endingVerdict() {
    const int friendships = friendshipsPastTheBar();
    // Six is the number of rows in kPairs, so a new pair has to change it too. Four or five give
    // "okayEnd", three or fewer "badEnd".
    return friendships == 6 ? "goodEnd" : friendships >= 4 ? "okayEnd" : "badEnd";
}

Cutscene storyScene(std::string_view key) {
    // The ending calls back into this function for its parts, which ends because none of their
    // keys is "ending".
    if (key == "ending") return assembleEnding();
    Cutscene scene{SetStrings::getCutscene(key), {}};
    if (const auto runs = kSlides.find(key); runs != kSlides.end()) {
        for (const Run& run : runs->second) scene.slides.insert(scene.slides.end(), run.pages, run.slide);
    }
    return scene;
}

}  // namespace vm
