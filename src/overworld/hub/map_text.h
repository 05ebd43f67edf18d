#pragma once

#include <deque>

#include "overworld/hub/story_scenes.h"
#include "runtime/clip.h"
#include "runtime/text_engine.h"

namespace vm {

class MapMenu;
class Typewriter;
struct NPC;

// Where the words of a page stand in the dialogue box, and how they are lettered in the current language. A page
// with a face (`withFace`: a hero's, or the person's being talked to) leaves room for it on the left.
struct PageLettering {
    Rect box;
    TextStyle style;
};
PageLettering letteringOfPage(std::string_view text, int portrait, bool withFace);

// Whether a page shows a face beside its words: a person's own page (0 or -1) in talk, or any portrait but the
// narrator's.
bool pageHasFace(int portrait, bool talk);

// The one dialogue box of the overworld: signs, talk with the whole quest flow, and cut-scenes with their slides.
class MapText : public Clip {
public:
    explicit MapText(MapMenu& hub);
    ~MapText() override;

    // Who is being talked to, if anyone.
    NPC* NpcData = nullptr;

    void showSign(std::string_view key);
    void showBunny();
    void talkTo(NPC& npc);

    // Holds the hero still until the scene's last page is dismissed. A scene that comes while another runs waits for
    // it.
    void playScene(Cutscene scene);

    // Finishes the typing, or else shows the next page or closes the box.
    void moreText();

    // The whole of the page that is shown, and the number of the slide behind it (0 for none).
    const Page& shownPage() const { return shown_; }
    int shownSlide() const { return slideNumber_; }

private:
    void showText(Page page, bool more);
    void showTalk();
    void showScenePage();
    void showSlide(int number);
    void showLinks();
    void giveRewards();
    void clickOutside();

    MapMenu& hub_;
    Ref<Clip> outside_, box_, portrait_, mark_;
    Ref<Clip> slide_, picture_;
    Ref<Typewriter> words_;
    std::deque<Cutscene> scenes_;  // the first is running
    Page shown_;
    std::size_t page_ = 0;  // the next one
    long long skippableFrom_ = 0;
    int slideNumber_ = 0;
    bool more_ = false, bunny_ = false;
};

}  // namespace vm
