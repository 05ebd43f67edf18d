// The map's side of the way into a battle and back.
#include "battle/map_link.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_data.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "shell/game.h"
#include "shell/main.h"

namespace vm {
namespace {

// Battle code reaches the map through the MapLink pointer that is set below, so it needs none of
// the map's own types.
class MapSide : public MapLink {
public:
    // No battle data for the marker gives an empty result. The weather is passed as a pointer to
    // what chosenWeather() returns, not as a copy.
    std::optional<Encounter> encounter(int marker) const override {
        const MapBattle* const battle = MapData::battle(marker);
        if (!battle) return std::nullopt;
        return Encounter{.formation = battle->chosenFormation(),
                         .background = battle->background,
                         .music = battle->music,
                         .weather = &battle->chosenWeather(),
                         .event = battle->event,
                         .respawn = battle->respawn};
    }

    void leave() override {
        MapData::wasInBattle = true;
        // The cell must be read before the teardown below, which sets Game::maps to null.
        const Cell cell = Game::maps->player->cell;
        Game::tempSave =
            Game::Position{.mapX = Maps::mapX, .mapY = Maps::mapY, .x = cell.x, .y = cell.y, .mapNo = MapData::mapNo};
        // False keeps the teardown from returning to the title screen.
        Game::mapMenu->teardown(false);
    }

    void comeBack(bool lost) override {
        // After a loss no hub is built; otherwise the new one reads tempSave in its first frame
        // and reopens the map saved in leave().
        if (!lost) Game::mapMenu = &Game::root->add<MapMenu>();
        Game::root->raiseMedalBox();
    }

    void markBeaten(int mapNo, int battle, bool respawns) override {
        Maps::foeData[mapNo][battle] = respawns ? Maps::kRespawns : Maps::kDone;
    }

    void updatePlayerBars() override {
        if (Game::mapMenu) Game::mapMenu->updatePlayerBars();
    }

    void reskin() override {
        if (Game::mapMenu) Game::mapMenu->reskinGUI();
    }
};

const bool kLinked = [] {
    static MapSide side;
    MapLink::map = &side;
    return true;
}();

}  // namespace
}  // namespace vm
