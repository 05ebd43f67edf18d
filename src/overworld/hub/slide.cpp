#include "overworld/hub/slide.h"

#include <fmt/format.h>

#include "art/pictures.h"
#include "clips/heroes/hero_figure.h"
#include "clips/heroes/outfit.h"
#include "clips/target_mc.h"
#include "foes/foe_look.h"
#include "overworld/hub/story_scenes.h"
#include "overworld/npcs/figure_parts.h"
#include "overworld/npcs/map_figure.h"

namespace vm {
namespace {

using namespace Hero;

// Foes stand where a hero's number would.
constexpr int kBeatenCyclops = 0, kZombieHydra = -1, kKneelingGolem = -2;

enum class Facing { Right, Left };

// An actor with a verdict stands on the slide only in that ending, in the pose named after the slide and the verdict.
struct Actor {
    int slide;
    int who;
    Point feet;
    double scale;
    Facing facing = Facing::Right;
    std::string_view verdict = {};
};

// Back to front. Each takes the pose that is named after the slide.
// clang-format off
constexpr Actor kCast[]{
    {3, DRAVIK, {482, 418}, 0.9},
    {5, DRAVIK, {290, 446}, 1.65},   {5, WHISKETT, {650, 446}, 1.65, Facing::Left},
    {6, DRAVIK, {220, 360}, 1.6},    {6, WHISKETT, {490, 360}, 1.6, Facing::Left},
    {7, DRAVIK, {310, 446}, 1.05},   {7, WHISKETT, {170, 452}, 1.05},
    {8, WHISKETT, {140, 450}, 1.35}, {8, DRAVIK, {360, 456}, 1.5},
    {9, DRAVIK, {90, 540}, 1.6},     {9, WHISKETT, {265, 530}, 1.2}, {9, LIRIEN, {905, 540}, 1.6, Facing::Left},
    {10, WHISKETT, {735, 416}, 1.25}, {10, LIRIEN, {520, 436}, 1.35}, {10, DRAVIK, {270, 452}, 1.4},
    {11, kBeatenCyclops, {290, 432}, 0.95, Facing::Right},
    {11, WHISKETT, {900, 420}, 0.95}, {11, LIRIEN, {750, 444}, 1.05}, {11, DRAVIK, {610, 454}, 1.1, Facing::Left},
    // The Wastelands.
    {12, WHISKETT, {130, 452}, 1.15}, {12, DRAVIK, {300, 456}, 1.4},
    {13, WHISKETT, {150, 446}, 1.15}, {13, DRAVIK, {330, 452}, 1.4}, {13, MIRETH, {662, 430}, 1.35, Facing::Left},
    {14, MIRETH, {320, 446}, 1.2},    {14, DRAVIK, {480, 440}, 1.1},  {14, WHISKETT, {640, 430}, 0.95},
    {19, LIRIEN, {250, 420}, 1.0},    {19, MIRETH, {140, 440}, 1.05}, {19, TOVREK, {770, 440}, 1.1, Facing::Left},
    {19, WHISKETT, {640, 456}, 0.9, Facing::Left}, {19, DRAVIK, {360, 456}, 1.1},
    {15, LIRIEN, {700, 330}, 0.95, Facing::Left}, {15, MIRETH, {110, 440}, 1.2}, {15, WHISKETT, {260, 452}, 1.05},
    {15, DRAVIK, {370, 448}, 1.3},
    {17, MIRETH, {200, 430}, 1.2},   {17, DRAVIK, {380, 440}, 1.3},  {17, LIRIEN, {600, 440}, 1.3, Facing::Left},
    {17, WHISKETT, {690, 450}, 1.05, Facing::Left},
    {18, WHISKETT, {745, 268}, 0.95, Facing::Left}, {18, MIRETH, {120, 430}, 1.15}, {18, LIRIEN, {270, 436}, 1.2},
    {18, DRAVIK, {420, 444}, 1.25}, {18, TOVREK, {610, 420}, 1.2, Facing::Left},
    // The Murmuring Woods.
    // The bough: four on hands and knees, Mireth in front, and Whiskett across already on the far trunk.
    {21, WHISKETT, {938, 214}, 0.9, Facing::Left}, {21, MIRETH, {730, 319}, 0.95}, {21, TOVREK, {562, 325}, 1.0},
    {21, LIRIEN, {392, 324}, 0.95}, {21, DRAVIK, {212, 321}, 1.0},
    {22, DRAVIK, {310, 456}, 1.05, Facing::Left}, {22, WHISKETT, {452, 372}, 0.8},
    {22, TOVREK, {640, 446}, 1.0, Facing::Left},  {22, LIRIEN, {760, 452}, 1.0, Facing::Left},
    {22, MIRETH, {905, 452}, 1.0, Facing::Left},
    // The Gullet: the five on the torn rock at the front, the mouth far off at the end of the broken road.
    {32, MIRETH, {60, 436}, 0.95},  {32, DRAVIK, {190, 442}, 1.05}, {32, LIRIEN, {325, 438}, 1.0},
    {32, WHISKETT, {440, 446}, 0.8}, {32, TOVREK, {565, 434}, 1.0, Facing::Left},
    // The back of the page, pressed right: the five on the ruled paper, the blank where the Erratum lay filling white.
    {33, WHISKETT, {300, 452}, 0.82}, {33, DRAVIK, {420, 446}, 1.05}, {33, LIRIEN, {540, 440}, 1.0, Facing::Left},
    {33, TOVREK, {170, 438}, 1.0},    {33, MIRETH, {660, 444}, 0.95, Facing::Left},
    // The Opal River.
    {23, WHISKETT, {684, 376}, 0.8}, {23, TOVREK, {590, 400}, 0.95}, {23, LIRIEN, {480, 400}, 0.95},
    {23, MIRETH, {770, 400}, 0.9},   {23, DRAVIK, {372, 402}, 1.0},
    {24, MIRETH, {700, 384}, 0.9},   {24, TOVREK, {610, 390}, 0.9},  {24, LIRIEN, {520, 395}, 0.9},
    {24, WHISKETT, {430, 400}, 0.75, Facing::Left}, {24, DRAVIK, {310, 408}, 0.95},
    // The Frozen Valley: the old stone in the snow, Whiskett sat on it, Mireth at the rocks piled round it, and
    // Tovrek round the far end of it.
    {25, WHISKETT, {700, 318}, 0.85}, {25, DRAVIK, {150, 452}, 1.1}, {25, LIRIEN, {300, 454}, 1.05},
    {25, MIRETH, {630, 474}, 0.95, Facing::Left}, {25, TOVREK, {895, 470}, 1.0, Facing::Left},
    // Inside the roofless palace, either side of the path worn into its ice floor, Whiskett's nose on it.
    {26, DRAVIK, {150, 456}, 1.1},    {26, TOVREK, {300, 450}, 1.0},  {26, WHISKETT, {425, 472}, 0.9},
    {26, LIRIEN, {720, 450}, 1.05, Facing::Left}, {26, MIRETH, {880, 456}, 1.05, Facing::Left},
    // The golem down on one knee at the east end of the causeway, the party face to face with him.
    {27, kKneelingGolem, {800, 420}, 1.2},
    {27, TOVREK, {95, 414}, 0.95},    {27, LIRIEN, {190, 424}, 1.0},  {27, MIRETH, {295, 420}, 1.0},
    {27, DRAVIK, {410, 428}, 1.1},    {27, WHISKETT, {508, 432}, 0.85},
    // The ford's end: Whiskett's paw in the last puddle of him, the rest looking up the river.
    {28, TOVREK, {300, 446}, 1.05},   {28, WHISKETT, {428, 452}, 0.9},
    {28, DRAVIK, {700, 446}, 1.05, Facing::Left}, {28, LIRIEN, {820, 442}, 1.0, Facing::Left},
    {28, MIRETH, {930, 444}, 1.0, Facing::Left},
    // The Stonefall.
    {29, MIRETH, {100, 426}, 0.95},   {29, TOVREK, {205, 444}, 1.0},  {29, LIRIEN, {312, 430}, 1.0},
    {29, DRAVIK, {425, 448}, 1.08},   {29, WHISKETT, {530, 432}, 0.86},
    {30, MIRETH, {150, 454}, 0.95},   {30, WHISKETT, {368, 446}, 0.82, Facing::Left},
    {30, DRAVIK, {510, 458}, 1.05, Facing::Left}, {30, TOVREK, {630, 452}, 1.0}, {30, LIRIEN, {750, 450}, 1.0},
    // The blood cave: two hydras coiled either side of the earth orb, and the party come face to face with them.
    {31, kZombieHydra, {905, 398}, 0.9}, {31, kZombieHydra, {585, 394}, 0.84, Facing::Right},
    {31, LIRIEN, {70, 462}, 0.95},    {31, TOVREK, {172, 468}, 0.97}, {31, MIRETH, {272, 462}, 0.95},
    {31, DRAVIK, {372, 472}, 1.03},   {31, WHISKETT, {466, 474}, 0.84},
    // The meadow before the paint: the five either side of the checked path, the cottage's wires behind them and the
    // thing at the head of the path watching.
    {34, WHISKETT, {255, 470}, 0.72}, {34, DRAVIK, {355, 466}, 0.9},
    {34, LIRIEN, {660, 462}, 0.88, Facing::Left}, {34, MIRETH, {770, 458}, 0.85, Facing::Left},
    {34, TOVREK, {885, 456}, 0.88, Facing::Left},
    // The ending: home, the six friendships, and the curtain call.
    {44, MIRETH, {135, 446}, 1.15},  {44, WHISKETT, {230, 456}, 0.95}, {44, DRAVIK, {370, 458}, 1.25},
    {44, LIRIEN, {590, 452}, 1.15, Facing::Left}, {44, TOVREK, {720, 458}, 1.15, Facing::Left},
    {38, DRAVIK, {330, 386}, 1.1},   {38, LIRIEN, {470, 386}, 1.1, Facing::Left},
    {39, TOVREK, {230, 388}, 1.2},   {39, LIRIEN, {720, 388}, 1.2, Facing::Left},
    {40, MIRETH, {380, 444}, 1.15},  {40, LIRIEN, {600, 444}, 1.15},
    {41, DRAVIK, {270, 416}, 1.0},   {41, MIRETH, {480, 416}, 1.0, Facing::Left},
    {42, DRAVIK, {300, 456}, 1.25},  {42, TOVREK, {560, 456}, 1.25, Facing::Left},
    {43, TOVREK, {330, 450}, 1.2},   {43, MIRETH, {600, 446}, 1.2, Facing::Left},
    {37, WHISKETT, {190, 402}, 0.95}, {37, LIRIEN, {315, 404}, 1.05}, {37, DRAVIK, {445, 406}, 1.1},
    {37, TOVREK, {575, 404}, 1.05, Facing::Left}, {37, MIRETH, {695, 402}, 1.05, Facing::Left},
    // The coast at evening, as each verdict leaves the five: Dravik at his lunch on the shore with only the cat beside
    // him; all of them back for Midsummer, arguing over who was bravest while Whiskett takes the credit; or all five
    // round one cloth, with too much on Dravik's plate.
    {45, DRAVIK, {290, 452}, 0.8, Facing::Right, "badEnd"}, {45, WHISKETT, {400, 450}, 0.66, Facing::Left, "badEnd"},
    {45, MIRETH, {70, 452}, 0.72, Facing::Right, "okayEnd"},  {45, LIRIEN, {165, 452}, 0.74, Facing::Right, "okayEnd"},
    {45, TOVREK, {285, 452}, 0.74, Facing::Left, "okayEnd"},  {45, DRAVIK, {385, 454}, 0.74, Facing::Right, "okayEnd"},
    {45, WHISKETT, {462, 454}, 0.62, Facing::Left, "okayEnd"},
    {45, MIRETH, {80, 440}, 0.72, Facing::Right, "goodEnd"},  {45, LIRIEN, {180, 440}, 0.72, Facing::Right, "goodEnd"},
    {45, DRAVIK, {285, 442}, 0.76, Facing::Right, "goodEnd"}, {45, TOVREK, {392, 440}, 0.72, Facing::Left, "goodEnd"},
    {45, WHISKETT, {480, 442}, 0.62, Facing::Left, "goodEnd"},
};
// clang-format on

// The folk from home, in their own map figures, who stand behind the heroes.
struct Onlooker {
    int slide;
    std::string_view person;
    Point feet;
    double scale;
    Dir facing = Dir::DOWN;
};

// clang-format off
constexpr Onlooker kOnlookers[]{
    // The last camp: the folk from home who came up to see the party off, Aunt Ottilie behind her own pot and
    // Gaffer Pell at the end of the row.
    {30, "mungusC", {44, 372}, 1.5, Dir::RIGHT}, {30, "mollyB", {282, 384}, 1.55},
    {30, "wohehivC", {180, 366}, 1.4, Dir::RIGHT}, {30, "samB", {446, 374}, 1.45, Dir::LEFT},
};
// clang-format on

bool isFoe(int who) {
    return who <= kBeatenCyclops;
}

FoeCostume foeCostumeFor(int who) {
    switch (who) {
        case kBeatenCyclops: return foeCostume("Cyclops", {.skin = 1, .skinDamage = 3});
        case kKneelingGolem: return foeCostume("GolemBoss", {.skin = 5});
        default: return foeCostume("Wyrm", {.skin = 1});  // the zombie hydras
    }
}

Figure& addFigure(Clip& slide, int who) {
    if (!isFoe(who)) return slide.add<HeroFigure>(outfitWithoutFlairs(who));
    const FoeCostume costume = foeCostumeFor(who);
    return slide.add<Figure>(costume.rig, costume.look);
}

}  // namespace

Slide::Slide(int number) {
    if (number == 0) return;
    clipBox = Rect{0, 0, kWidth, kHeight};
    const std::string key = "slide" + std::to_string(number);
    const std::string_view verdict = endingVerdict();
    add().picture = findPicture("slides/" + key);
    for (const Onlooker& onlooker : kOnlookers) {
        if (onlooker.slide != number) continue;
        MapFigure& figure = add<MapFigure>(appearanceOf(onlooker.person).look);
        figure.face(onlooker.facing);
        figure.setPosition(onlooker.feet.x, onlooker.feet.y).setScale(onlooker.scale);
    }
    for (const Actor& actor : kCast) {
        if (actor.slide != number || (!actor.verdict.empty() && actor.verdict != verdict)) continue;
        Figure& figure = addFigure(*this, actor.who);
        figure.setPosition(actor.feet.x, actor.feet.y).setScale(actor.scale);
        const Facing asDrawn = isFoe(actor.who) ? Facing::Left : Facing::Right;
        if (actor.facing != asDrawn) figure.scaleX = -actor.scale;
        figure.play(actor.verdict.empty() ? key : fmt::format("{}-{}", key, actor.verdict));
    }
    add().picture = findPicture("slides/" + key + "-front");
    // What a verdict brings to the scene stands in front of whoever it brings.
    if (const PicturePtr props = findPicture(fmt::format("slides/{}-{}", key, verdict))) add().picture = props;
}

}  // namespace vm
