/*
 * Shows a painting in a framed panel over the map and starts the heroes' scene about it. The
 * number given at construction picks both the picture and, through a fixed table, the scene. The
 * hub creates the panel, calls comment() once it is in place, and removes it when the ok button
 * asks for that.
 */
#include "overworld/hub/gallery.h"

#include <map>

#include "overworld/hub/map_menu.h"
#include "runtime/pen.h"
#include "widgets/button.h"

namespace vm {

namespace {

// What the heroes say about a painting, once. Comments that share an id on one screen hide one another.
struct Comment {
    std::string_view key;
    int sceneId;
};
// Keyed by painting number; a number left out has no scene. Paintings 62 and 63 share both key and
// id, so they count as one comment.
const std::map<int, Comment> kComments{
    {3, {"concepts3", 2}},         {5, {"concepts2", 0}},        {10, {"concepts1", 1}},
    {15, {"concepts4", 0}},        {17, {"concepts7", 4}},       {21, {"concepts6", 3}},
    {24, {"coolDrawing", 1}},      {25, {"prettyDrawing", 3}},   {27, {"babeDrawing", 4}},
    {28, {"realisticDrawing", 2}}, {29, {"teamDrawing", 4}},     {32, {"grumpyDrawing", 3}},
    {33, {"reactionDrawing", 1}},  {34, {"dynamicDrawing", 2}},  {35, {"evilDrawing", 2}},
    {36, {"dragonDrawing", 1}},    {39, {"qesDrawing", 0}},      {41, {"cuteDrawing", 2}},
    {42, {"monsterDrawing", 3}},   {43, {"familiarDrawing", 5}}, {46, {"tovrekDrawing", 1}},
    {47, {"boobDrawing", 8}},      {49, {"coupleDrawing", 4}},   {50, {"deadDrawing", 3}},
    {51, {"woahDrawing", 5}},      {52, {"seriousDrawing", 6}},  {54, {"cutieDrawing", 8}},
    {55, {"qtx3lirzDrawing", 2}},  {60, {"rippedDrawing", 1}},   {61, {"valentine", 9}},
    {62, {"nowhiskett", 9}},       {63, {"nowhiskett", 9}},      {65, {"conceptMap2", 3}},
    {68, {"conceptMap0", 1}},      {70, {"conceptMap1", 2}},     {71, {"newPainting4", 7}},
    {73, {"newPainting5", 5}},     {75, {"newPainting7", 1}},    {77, {"newPainting6", 3}},
    {79, {"newPainting11", 1}},    {81, {"newPainting12", 8}},   {82, {"newPainting9", 3}},
    {84, {"newPainting8", 2}},     {86, {"newPainting17", 5}},   {87, {"newPainting10", 4}},
    {88, {"newPainting18", 11}},   {89, {"newPainting16", 2}},   {92, {"newPainting3", 8}},
    {93, {"newPainting15", 1}},    {94, {"newPainting2", 6}},    {99, {"newPainting14", 7}},
    {100, {"newPainting0", 4}},    {101, {"newPainting1", 2}},   {104, {"newPainting13", 5}},
    {105, {"newPainting19", 5}},   {106, {"newPainting20", 5}},
};

}  // namespace

// The hub's origin lies at the map's bottom edge, so a negative y reaches up over the map: the
// panel runs from 468 above that edge to 12 above it.
Gallery::Gallery(MapMenu& hub, int number) : Panel({170, -468, 660, 456}), number_(number) {
    name = "gallery";
    add<Panel>(Rect{20, 18, 620, 380}, Surface::Well);
    // The 600 by 360 picture starts 10 further in and down than this well, which leaves a rim of
    // 10 on every side.
    add<Sprite>("paintings/painting" + std::to_string(number)).setPosition(30, 28);
    addButton(*this, "ok", {260, 406, 140, 38}, "treasure1", [&hub] { hub.closePainting(); }).actsOnPress = true;
    popIn();
}

void Gallery::comment() const {
    // A painting without an entry is passed over silently, so the hub can call this for any
    // number.
    if (const auto found = kComments.find(number_); found != kComments.end()) {
        MapData::initScene(found->second.key, found->second.sceneId);
    }
}

}  // namespace vm
