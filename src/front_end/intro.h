#pragma once

#include "runtime/clip.h"

namespace vm {

class Figure;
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
    void dropFarStone(Point from);
    void dropNearStone();
    void jump(Point by, double height);
    void endScene();
    void showPoster();

    Ref<Clip> scene_, cat_, snore_, poster_;
    Ref<Figure> figure_;
    Ref<Label> caption_;
};

}  // namespace vm
