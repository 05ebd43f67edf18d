#include "overworld/objects/markers.h"

#include <algorithm>

#include "overworld/hub/map_menu.h"
#include "overworld/hub/map_text.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "widgets/panel.h"

namespace vm {

namespace {

constexpr std::array<std::string_view, 5> kConsoleSigns{"dravikConsole", "N64", "N642", "mirethPS", "NGC"};
constexpr std::string_view kBookPrefix = "library";
constexpr std::size_t kBookCount = 31;

void countReading(std::string_view key) {
    if (const auto* console = std::ranges::find(kConsoleSigns, key); console != kConsoleSigns.end()) {
        SaveData::consoles.at(console - kConsoleSigns.begin()) = true;
        if (std::ranges::count(SaveData::consoles, false) == 0) Medals::unlock(Medals::videoGames);
    }
    if (key.starts_with(kBookPrefix) && key.find_first_of("0123456789") == kBookPrefix.size()) {
        SaveData::books.insert(std::stoi(std::string(key.substr(kBookPrefix.size()))));
        if (SaveData::books.size() >= kBookCount) Medals::unlock(Medals::bookWorm);
    }
}

}  // namespace

bool Sign::settle() {
    show(lookOr("sign"));
    occupy(key.empty() ? Tile::WALL : fromAnySide ? Tile::SIGN2 : Tile::SIGN);
    return true;
}

void Sign::use() {
    if (!fromAnySide) return;
    maps_.interact = Dir::NONE;
    showText();
}

void Sign::read() {
    if (!fromAnySide && !key.empty()) showText();
}

void Sign::showText() const {
    countReading(key);
    maps_.hub.dialogue().showSign(key);
}

bool ShopCounter::settle() {
    show(lookOr("counter"));
    occupy(shop.kind.empty() ? Tile::WALL : Tile::SHOP);
    return true;
}

void ShopCounter::use() {
    hero().reachOut();
    maps_.hub.showShop(shop);
}

bool Painting::settle() {
    // Unless the layout gives it a look of its own, a painting hangs its picture in small, so that a wall of them can
    // be told apart.
    if (number != 0 && plan.look.empty()) {
        // The picture's top left corner, and its width, in the opening of the frame.
        constexpr double kLeft = -19, kTop = -38, kWidth = 38, kPictureWidth = 600;
        show("picture-frame");
        if (!thumbnail_) thumbnail_ = &add<Sprite>("paintings/painting" + std::to_string(number));
        thumbnail_->setPosition(kLeft, kTop).setScale(kWidth / kPictureWidth);
    } else {
        show(lookOr("painting"));
    }
    occupy(number == 0 ? Tile::WALL : Tile::PAINTING);
    return true;
}

void Painting::read() {
    if (number != 0) maps_.hub.showPainting(number);
}

bool SceneTrigger::settle() {
    occupy(Tile::SCENE);
    return true;
}

void SceneTrigger::stepOnIt() {
    for (const auto& [id, scene] : scenes) {
        if (!std::exchange(Maps::sceneData[mapNo()][id], true)) maps_.hub.dialogue().playScene(scene);
    }
}

bool DoorTile::settle() {
    show(lookOr("none"));
    const bool open = MapData::doorLink(plan.index) != nullptr;
    if (!open) {
        // Stood among the rows, so that a cave mouth or a doorway drawn over the tile does not hide it.
        MapSprite& roadblock = maps_.rowLayer().add<MapSprite>();
        roadblock.picture = drawing("roadblock");
        roadblock.standOn(cell);
        maps_.sortRows();
        maps_.closeWay(cell);
    }
    occupy(open ? Tile::DOOR : Tile::FLOOR);
    return true;
}

void DoorTile::standOnIt() {
    if (maps_.grid.at(cell) == Tile::DOOR) maps_.takeDoor(*MapData::doorLink(plan.index));
}

}  // namespace vm
