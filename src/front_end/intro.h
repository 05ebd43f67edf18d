#pragma once

#include "runtime/clip.h"

namespace vm {

class HeroFigure;
class Label;

// The short scene before the title, in which Whiskett all but sleeps through the start of the story. It also reads the
// saves, and shows the ferry's poster once.
class IntroMovie : public Clip {
public:
    IntroMovie();
    ~IntroMovie() override;

private:
    void stageScene();
    void writeScript();
    void caption(const std::string& key);
    void bringWhiskett();
    void dropNearStone();
    void showFace(std::string_view expression);
    void doze();
    void jump(Point by, double height);
    void endScene();
    void showPoster();

    Ref<Clip> scene_, sky_, cat_, poster_, cover_;
    Ref<HeroFigure> figure_;
    Ref<Label> caption_;
};

}  // namespace vm
