#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/thing.h"
#include "overworld/map_data.h"
#include "runtime/clip.h"

namespace vm {

class Gallery;
class MapMenu;
class MapText;
class Maps;
class MenuBar;
class Player;
class SplashAlert;
class TipBubble;
class TreasureMenu;

// A page that lies over the map. It places itself in the hub's coordinates, whose origin is the map's lower left
// corner.
class MenuPage : public Clip {
public:
    MapMenu& hub() const;

    // Takes one step back inside the page (a list closes, a detail view ends). False: there is none, close the menu.
    virtual bool back() { return false; }

    // The heroes' HP has changed while the page is open.
    virtual void partyHealed() {}
};

// Says how a menu is built. Define one beside the page:
//     const MenuBuilder kItems{"items", [](MapMenu& hub) { hub.makeMenu<ItemSelect>("itemsSelect"); }};
// The bar opens "party" as "players", and "items", "skills", "equips", "goals", "options" and "save"; a counter opens
// "shop" (see `MapMenu::shop`); pages open the rest. A menu without a builder opens nothing.
struct MenuBuilder {
    MenuBuilder(std::string menuKey, std::function<void(MapMenu&)> build);
};

// The indexes of the tip flags.
namespace Tip {
enum : int { STEROIDS, FORGING, MAP, SUMMONS, SKILLS, OPTIONS, INFO, PARTY, SETS, CHEATS };
}

// The overworld as a whole: the map screen, the menu bar, and every box and page above them. Make one and add it to
// the document; it builds the screen of a new game, or the one in `Game::tempSave`.
class MapMenu : public Clip {
public:
    // Where the hero left the last screen, while the next one is being built.
    struct KeptHero {
        Cell cell;
        Dir facing = Dir::NONE;
        bool watered = false;
    };
    static inline std::optional<KeptHero> tempMapVars;

    // The frame after which the next screen's transition carries on; 0 for a plain fade-in.
    static inline int faderFrame = 0;

    // By `Tip`. A tip shows while it is started and not complete. Both are saved.
    static inline std::map<int, bool> tipStartFlag, tipCompleteFlag;
    // By the tip's key: how long its words have stood on the screen. Once read, a tip that is still due shows only its
    // pointer over the button, in this game and every game loaded from a later save.
    static inline std::map<std::string, int, std::less<>> tipTicksRead;
    // The keys of the tips whose words have been read, as a save keeps them, and back.
    static std::vector<std::string> tipsRead();
    static void restoreTipsRead(const std::vector<std::string>& keys);
    static bool isTip(std::string_view key);

    // For the whole run: the page of medals shown last, and how many voices the quests page has played.
    static inline int medalPage = 1, soundCount = 0;

    MapMenu();
    ~MapMenu() override;

    Ref<Maps> maps;
    Ref<MapText> textbox;
    Ref<TreasureMenu> treasurebox;
    Ref<Gallery> gallery;
    Ref<SplashAlert> splash;

    // ---- Menus and pages

    std::string currentMenu;
    Shop shop;              // the shop whose counter was used last
    bool dragging = false;  // a page is dragging something, so a swipe does not mean "back"

    // Opens a menu, or closes it if it is the open one. Returns whether it is open now.
    bool openMenu(std::string_view menuKey);

    // Adds a page on top and keeps it under its key, in place of any page that has the key.
    template <class Page, class... Args>
    Page& makeMenu(std::string pageKey, Args&&... args) {
        const Ref<Page> made = make<Page>(std::forward<Args>(args)...);
        addPage(std::move(pageKey), made);
        return *made;
    }

    // Null if no such page is open.
    template <class Page = MenuPage>
    Page* page(std::string_view pageKey) const {
        const auto found = pages_.find(pageKey);
        return found == pages_.end() ? nullptr : dynamic_cast<Page*>(found->second.get());
    }

    void teardownMenu(std::string_view pageKey);

    // Removes every page but remembers the menu, whose button then takes two presses.
    void clearMenus();

    // Removes the pages that the goals selector switches between.
    void clearGoalMenus();
    void closeMenus();

    // "Back": a right click, or a swipe downwards.
    void onRightClick();

    // Brings the buttons of the bar up to date with what is open.
    void refreshBar();

    // Draws the bar again, after a change of skin or language.
    void reskinGUI();

    // Tells the open pages that HP has changed.
    void updatePlayerBars();

    // ---- Boxes

    // Gives the dialogue box, opening it if need be.
    MapText& dialogue();
    // Closes the box. For a moment after, a press is taken by nothing: the box covers the bar, and a quick click meant
    // for one more page would otherwise open whatever its closing uncovers.
    void closeDialogue();

    // Shows and grants the first three things; `handedOver` is what a quest took for them.
    void showTreasure(const Things& things, const Things& handedOver = {});

    // Shows what a quest asks for.
    void showWants(const Things& wants);
    void closeTreasure();

    void showShop(const Shop& counter);
    void showPainting(int number);
    void closePainting();

    // ---- Tips

    static void startTips();
    void showTipBubbles();

    // ---- The map screen

    // Replaces the map screen with the one of this number.
    void makeMap(int number);

    // Takes up the window's present shape, should the player have resized it since the last screen was laid out.
    void followWindow();

    // Refits the map screen and its bar to the window at once, as the player resizes it; the hero, the boxes and the
    // pages stay as they are.
    void windowResized();

    // Slides the bar away, on a screen wide enough for the map to take its place.
    void minimize();

    // Leaves the overworld, for the title or (with false) for a battle.
    void teardown(bool toTitle = true);
    void quit(bool yes);

protected:
    void runFrame(int frame) override;

private:
    void addPage(std::string pageKey, const Ref<MenuPage>& made);
    void build(std::string_view menuKey);
    void openTreasure(const Ref<TreasureMenu>& box);

    std::map<std::string, Ref<MenuPage>, std::less<>> pages_;
    Ref<MenuBar> bar_;
    Ref<TipBubble> tipBubble_;
};

}  // namespace vm
