#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "overworld/hub/story_scenes.h"
#include "overworld/layout/layout.h"
#include "overworld/map_data.h"
#include "overworld/path_finder.h"
#include "overworld/world_state.h"
#include "runtime/clip.h"

namespace vm {

class MapCursor;
class MapMenu;
class MapObject;
class MapPlayer;
class MapSprite;
class Swisher;

// One screen of the overworld, built from its layout and its script. It lives until the hero leaves it or fights.
class Maps : public Clip, public WorldState, public Errand {
public:
    static constexpr Dir LEFT = Dir::LEFT, RIGHT = Dir::RIGHT, UP = Dir::UP, DOWN = Dir::DOWN;

    static inline Weak<Maps> instance;

    // The closed chests of this screen, and whether the treasure finder has chimed for them.
    static inline int treasures = 0;
    static inline bool treasureSoundPlayed = false;

    // The door or warp being taken.
    static inline std::optional<DoorLink> doorDetails;
    static inline World::Spot tempWarpData{3, {4, 2}};

    // Plays a sound at once, even if it has been played in this frame already.
    static void playSound(std::string_view label);

    // Plays one of the three sounds that are this label and a digit.
    static void playVariant(std::string_view label);

    // Saves, unless the game has asked for this one autosave to be skipped.
    static void autosave();

    Maps(MapMenu& owner, const Layout& plan);
    ~Maps() override;

    MapMenu& hub;
    const Layout& layout;
    WalkGrid grid;
    Ref<MapPlayer> player;
    Ref<Swisher> fader;

    // Above 0 the hero takes no orders. Whatever raises it lowers it again.
    int busy = 0;

    int warpID = -1;

    // ---- Objects

    // Every object of the layout, in the order in which they take their cells.
    const std::vector<Ref<MapObject>>& objects() const { return objects_; }

    // Null if the layout has no object of that name.
    MapObject* object(std::string_view objectName) const;

    template <class Kind>
    std::vector<Kind*> objectsOf() const {
        std::vector<Kind*> found;
        for (const Ref<MapObject>& each : objects_) {
            if (const Ref<Kind> match = each.template as<Kind>()) found.push_back(match.get());
        }
        return found;
    }

    // The scenery named "special" and a number. Several pieces may share a name.
    std::vector<Scenery*> specials(int number) const;

    // True until the script has run and every object has taken its cell.
    bool settingUp() const { return settingUp_; }

    // The layers that things are drawn in: on the ground, standing in rows, and overhead.
    Clip& floorLayer() const { return *floor_; }
    Clip& rowLayer() const { return *rows_; }
    Clip& skyLayer() const { return *sky_; }

    // Puts the standing things back in order after one has changed its row.
    void sortRows();

    // ---- Puzzles

    std::function<void()> success, switchEvent;
    std::vector<Cell> blockPuzzle;  // the goals
    int darkLevel = 0;
    int lightness = 0;
    std::optional<Cell> puzzleTemp;  // the glow tile under the hero

    void checkBlocks();
    void checkSwitches();
    void solveGlowTiles();
    void addLight();
    void showDarkness();
    void centerDarkness(Point on);
    // Thins the tall props whose crowns would hide the hero, or a figure in sight, standing behind them.
    void thinCrowns(Point heroFoot);
    // What a hero on this cell would hide of the things and figures worth seeing that stand on the cell behind him:
    // their box in the stage's coordinates, empty if there are none, and how far the most risen of them stands above
    // its usual top (`MapObject::risen`).
    struct Behind {
        Rect box;
        double risen = 0;
    };
    Behind hiddenBehind(Cell hero) const;
    // The top, in the stage's coordinates, of the highest thing drawn on the cell in front of this one, a prop or an
    // object, or nothing if the cell is bare.
    std::optional<double> topInFront(Cell hero) const;
    // The cells on which a prop or an object stands up from the ground, for the choice of where to stand to use things.
    StandingCells standingCells() const;

    // ---- The hero

    Cell heroCell() const;
    Tile::Code tileUnderPlayer() const { return grid.at(heroCell()); }

    // The steps that a hero who has just come down over the upper edge onto `cell` takes on his own until he shows
    // whole, and whether he stops on the last of them to read the scene that meets him there.
    struct WayIn {
        std::vector<Cell> steps;
        bool readsOnTheWay = false;
    };
    WayIn wayIn(Cell cell) const;
    // A cut-scene that the screen plays as it is built. One that meets a hero coming down over the upper edge waits
    // until he has walked in, so that all of him shows while it is read.
    void playSceneOnArrival(Cutscene scene);

    // False while the ground carries the hero along: a save made then could not put him back.
    bool canSaveHere() const;

    // Where the push blocks stand, by their numbers, for a save.
    std::map<int, Cell> blockCells() const;

    // Sends the hero to a cell, or to use what stands on it.
    void select(Cell clicked);
    // Forgets where the last click sent him: a scene or a page that has opened since has made it stale.
    void dropErrand();

    // What the pointer shows over a cell: nothing that a click there would not do.
    PointerLook lookAt(Cell cell) const;

    // Brings the pointer's look up to date, or puts it away.
    void highlight();
    void hideCursors();

    // The map's share of "back": closes the painting and the treasure box, and moves the dialogue on.
    void clearText();

    // A barricaded door or edge: a way on that leads to what is not open yet.
    void closeWay(Cell cell);
    bool isClosedWay(Cell cell) const;
    // Called when the hero comes to rest: says the way is shut if he was sent to one.
    void tellIfWayClosed();

    // ---- Leaving

    // Gives the screen beyond an edge; nothing if there is none, or it is still pending.
    std::optional<int> mapBeyond(Dir edge) const;

    // Fades out and then fights the battle of a foe marker; false, and nothing happens, if it has none.
    bool startBattle(int marker);

    void takeDoor(const DoorLink& link);

    // Builds the screen that the edge, door or warp in use leads to.
    void nextMap();

    // Starts painting the ground of that screen while this one fades out, so that its first frame need not.
    void prepareNextMap();

    // Starts painting the backdrop of the battle that is about to begin while the shutters close, so that the
    // battle's first frame need not.
    void prepareBattle(int marker);
    // The same for the face of the hero in this seat of the party, in the battle's bars: one a frame, since each
    // figure is dear to draw.
    void prepareBattleFace(int seat);

    void showGrid(bool shown);

    // Paints as many columns beyond each side edge as the window shows, with the props that stand in them.
    void fitMargins();

    // Slides everything but the transition's cover.
    void setShift(Point shift);

protected:
    void runFrame(int frame) override;

private:
    void init();
    void placeHero();
    void rescueHero();
    void layTerrain();
    void closePendingRoads();
    void placeObjects();
    void walkIn();
    void countSeconds();
    Cell cellUnderPointer() const;
    std::optional<Cell> tallThingUnder(Point pointer, Cell plain) const;
    void leaveByEdge();
    int destination() const;

    // A screen's ground; the next screen's is painted while this one fades out, and handed over as it is built.
    struct Ground {
        const Layout* layout = nullptr;
        int margin = 0;
        PicturePtr picture;
    };

    std::deque<Placement> glowTiles_;  // these have no line of their own in the layout
    std::vector<Ref<MapObject>> objects_;
    std::vector<Ref<Scenery>> scenery_;
    std::vector<MapSprite*> planted_;  // the props that the painter plants, margins and all
    std::vector<MapSprite*> crowns_;   // those that reach above the row they stand on
    Ref<Clip> content_, floor_, rows_, sky_, darkness_, lights_, gridOverlay_;
    Ref<MapCursor> cursor_;
    std::vector<Cell> closedWays_;
    std::optional<Cell> closedWayTried_;  // the one the last click sent the hero to
    Ground ground_, nextGround_, preparedGround_;
    Dir arrivalFacing_ = Dir::NONE;
    // How the hero came to his cell. A save, or the end of a battle, may give one that no longer suits him.
    enum class Placed { NORMALLY, BY_SAVE, OFF_THE_GRID };
    Placed placed_ = Placed::NORMALLY;
    int secondTimer_ = 0;
    int margin_ = -1;  // the columns painted beyond each side edge
    bool settingUp_ = true;
    bool walkingIn_ = false;          // the hero is still to walk down from the top row, where his head is out of sight
    bool readingOnTheWayIn_ = false;  // and a scene met on his first steps is read to its end before he goes on
    std::vector<Cutscene> scenesAfterWalkingIn_;
    bool hideCursor_ = true;
};

}  // namespace vm
