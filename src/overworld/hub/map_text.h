#pragma once

#include <deque>

#include "overworld/hub/story_scenes.h"
#include "runtime/clip.h"

namespace vm {

class MapMenu;
class Typewriter;
struct NPC;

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
