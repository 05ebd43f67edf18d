// The pieces from which the one screen of the mine maze builds each of its rooms.
#include "overworld/maps.h"
#include "overworld/objects/scenery.h"

namespace vm::MapData {

namespace {

// A side given 0 matches no row of the table and so stays open.
constexpr int kWall = 1, kRubble = 2, kInnerRubble = 3;

// One way in which a side can be shut: the specials that show it, and the cells from corner to corner.
struct Blockage {
    Dir side;
    int kind;
    std::vector<int> specials;
    Cell from, to;
    // One more blocked cell that lies outside the rectangle, where the rubble is not square.
    std::optional<Cell> spill;
};

// Rubble and inner rubble of the left side share special 0, and those of the right side share
// special 1; the frame tells them apart. One side takes one kind at a time, so the two never
// compete.
const Blockage kBlockages[] = {
    {Dir::LEFT, kWall, {4}, {0, 5}, {7, 8}},
    {Dir::RIGHT, kWall, {5}, {12, 5}, {19, 8}},
    {Dir::UP, kWall, {8, 6}, {8, 0}, {11, 4}},
    {Dir::DOWN, kWall, {7}, {8, 9}, {11, 11}},
    {Dir::LEFT, kRubble, {0}, {0, 5}, {3, 8}},
    {Dir::RIGHT, kRubble, {1}, {16, 5}, {19, 8}, Cell{15, 5}},
    {Dir::UP, kRubble, {2}, {8, 0}, {11, 3}},
    {Dir::DOWN, kRubble, {3}, {8, 9}, {11, 11}},
    {Dir::LEFT, kInnerRubble, {0}, {3, 5}, {6, 8}, Cell{2, 8}},
    {Dir::RIGHT, kInnerRubble, {1}, {13, 5}, {16, 8}},
};

// The cells each label blocks. Labels with an empty list are only drawn, yet they must stand here,
// since setClutter refuses a label it cannot find.
const std::map<std::string_view, std::vector<Cell>> kClutter{
    {"bigWoodLeft", {{2, 5}, {3, 5}, {4, 5}}},
    {"bigWoodLeft2", {{2, 5}, {3, 5}, {4, 5}, {6, 5}}},
    {"bigWoodRight", {{15, 5}, {16, 5}, {17, 5}}},
    {"woodLeft", {{6, 5}}},
    {"woodRight", {{12, 5}}},
    {"barrelLeft", {{7, 5}}},
    {"barrelRight", {{14, 5}}},
    {"barrels", {{6, 5}, {7, 5}}},
    {"box", {{6, 5}}},
    {"boxes", {{12, 5}, {13, 5}}},
    {"bucket", {{13, 5}}},
    {"bucketShovel", {{12, 5}, {13, 5}}},
    {"coffins", {{8, 5}, {11, 5}}},
    {"spike", {{10, 7}, {11, 7}}},
    {"spikes", {{8, 7}, {9, 7}}},
    {"ladderLeft", {}},
    {"exit", {}},
    {"ladderRight", {}},
    {"shovelRight", {}},
    {"bottle", {}},
    {"buckler", {}},
    {"chain", {}},
};

}  // namespace

void setPaths(int up, int down, int left, int right) {
    constexpr int kLastSideSpecial = 8;
    // Indexed by Dir, so the order has to follow the values of that enum and not the order of the
    // parameters. The first slot is for no direction.
    const int kinds[] = {0, left, right, up, down};
    // Specials 0 to 8 are hidden first, so that an open side shows nothing and only the blockages
    // chosen below come back.
    for (int number = 0; number <= kLastSideSpecial; ++number) {
        for (Scenery* piece : map->specials(number)) piece->visible = false;
    }
    for (const Blockage& blockage : kBlockages) {
        if (kinds[static_cast<int>(blockage.side)] != blockage.kind) continue;
        for (int number : blockage.specials) {
            showSpecial(number, true);
            special(number).showFrame(blockage.kind == kInnerRubble ? 2 : 1);
        }
        // Both corners count as blocked: {0, 5} to {3, 8} shuts 4 by 4, sixteen cells.
        for (int y = blockage.from.y; y <= blockage.to.y; ++y) {
            for (int x = blockage.from.x; x <= blockage.to.x; ++x) blockTheseOff({{x, y}});
        }
        if (blockage.spill) blockTheseOff({*blockage.spill});
    }
}

void setDecor(int a, int b, int c, int d, int e) {
    // The third argument goes to special 9, ahead of the others in number, so the arguments do not
    // simply run from 9 to 13.
    for (auto [number, frame] : {std::pair{10, a}, {11, b}, {9, c}, {12, d}, {13, e}}) special(number).showFrame(frame);
}

void setClutter(int number, std::string_view label) {
    // The label is checked before the special or the grid is changed.
    if (!kClutter.contains(label)) throw Fault("there is no clutter \"" + std::string(label) + "\"");
    special(number).showTag(std::string(label));
    for (Cell cell : kClutter.at(label)) blockTheseOff({cell});
}

void setRockPile(int number) {
    // The pile follows from the room's place alone, so a room shows the same tools on each visit.
    // Room 4, 4 gives 16, which leaves 1 when divided by 3: a shovel. Room 5, 2 gives 10, a
    // multiple of five: both. A product of 0 also counts as such a multiple.
    const int product = MX * MY;
    const std::string tools[] = {"", "shovel", "pick"};
    special(number).showTag(product % 5 == 0 ? "both" : tools[std::abs(product) % 3]);
}

}  // namespace vm::MapData
