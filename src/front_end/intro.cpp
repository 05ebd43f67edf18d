/*
 * Plays the opening film from a script keyed by frame. The constructor sets up a scene, a black
 * cover over it and a poster on top, then writeScript ties each step to its frame. Early steps
 * create the sky, the caption and the cat that later steps use, so their order must hold. The skip
 * button and the normal ending meet at frame 560, where the cover closes. The poster may follow
 * before control goes back to the game's root.
 */
#include "front_end/intro.h"

#include "art/pictures.h"
#include "clips/heroes/hero_figure.h"
#include "front_end/save/save_slots.h"
#include "front_end/screens/title_scene.h"
#include "progress/medals.h"
#include "runtime/stage.h"
#include "shell/bgm.h"
#include "shell/debug.h"
#include "shell/links.h"
#include "shell/main.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "widgets/backdrop.h"
#include "widgets/button.h"

namespace vm {
namespace {

constexpr int kWhiskett = 5;
constexpr Point kNapPlace{200, 484}, kLeap{310, 6};

// She dresses for how far the player has come in any game: the last medal won counts.
Outfit costume() {
    // Holds a reference to the medal, so unlocked is read afresh whenever the costume is chosen.
    struct Costume {
        const Medal& medal;
        int weapon, hat, armor;
    };
    using namespace Medals;
    // The order of the rows decides, as each unlocked medal overwrites the look before it. With
    // wanderingOut and overTheWall won but not slipNSlide, she gets 10, 10, 13.
    const Costume costumes[] = {{wanderingOut, 2, 3, 11},    {slipNSlide, 6, 12, 5},  {overTheWall, 10, 10, 13},
                                {swamped, 13, 16, 15},       {riverRapids, 14, 2, 2}, {arcticExpedition, 3, 18, 18},
                                {alienLandscape, 9, 17, 17}, {worldSaved, 8, 21, 7}};
    // The look before any of these medals is won. The last four numbers are the same in every
    // look.
    std::array looks{1, 13, 12, 2, 2, 2, 1};
    for (const Costume& each : costumes) {
        if (each.medal.unlocked) looks = {each.weapon, each.hat, each.armor, 2, 2, 2, 1};
    }
    return outfitOf(kWhiskett, looks, realDeal.unlocked);
}

}  // namespace

IntroMovie::IntroMovie() {
    name = "intro";
    scene_ = &add();
    cover_ = &addPicture(solidPicture(kWidestStage, 0x000000));
    poster_ = &add();
    writeScript();
}

IntroMovie::~IntroMovie() = default;

void IntroMovie::writeScript() {
    setScript(3, [this] {
        if (Debug::skipIntros) gotoAndPlay("skip");
    });
    // Loaded before costume reads the medals at frame 113. The skip button appears only at frame
    // 8, so pressing it cannot pass over this step.
    setScript(5, SaveSlots::loadAllFiles);
    setScript(6, [] { BGM::play(BGM::OF_RAINBOWS, true); });
    setScript(8, [this] { stageScene(); });
    setScript(30, [this] { caption("introLine1"); });
    setScript(113, [this] { bringWhiskett(); });
    setScript(150, [this] { caption("introLine2"); });
    for (const auto& [frame, x] : {std::pair{158, 520}, {184, 330}, {203, 440}, {246, 560}}) {
        // x = x copies the value out of the structured binding, since the step runs long after the
        // loop has ended. sky_ is read only when the step runs, after stageScene has set it.
        setScript(frame, [this, x = x] { dropFarStone(*sky_, x); });
    }
    setScript(182, [this] { showFace("starry"); });
    setScript(219, [this] { showFace("happy"); });
    setScript(228, [this] { jump(kLeap, 90); });
    setScript(284, [this] { dropNearStone(); });
    setScript(318, [this] {
        figure_->scaleX = -1;
        showFace("doubt");
    });
    // Her first leap took her from 200,484 to 510,490. This one moves her by -205,10 to 305,500,
    // which is 105 to the right of the crater.
    setScript(345, [this] { jump({105 - kLeap.x, 10}, 70); });
    setScript(372, [this] { showFace("think"); });
    setScript(400, [this] {
        figure_->scaleX = 1;
        showFace("smug");
        caption("introLine3");
    });
    setScript(427, [this] { doze(); });

    setLabel("skip", 560);
    setScript(560, [this] { endScene(); });
    setScript(570, [this] {
        scene_->removeChildren();
        // exchange sets the flag and returns its old value, so a player who has seen the poster
        // goes straight to skip2. Otherwise the flag is saved before the poster shows, and
        // quitting in front of it still counts.
        if (std::exchange(Options::QTX4adShown, true)) return gotoAndPlay("skip2");
        Options::save();
        showPoster();
    });
    // The poster's fade of 10 ticks is over by now, so it takes clicks from here. The script waits
    // until the close button calls play.
    setScript(581, [this] {
        stop();
        poster_->mouseChildren = true;
    });
    setScript(582, [this] {
        // Stops a second press while the poster fades.
        poster_->mouseChildren = false;
        poster_->tween(poster_->alpha, 0, 8);
    });
    setLabel("skip2", 592);
    setScript(594, [this] {
        poster_->removeChildren();
        cover_->tween(cover_->alpha, 0, 16);
        Game::root->introDone();
    });
    // The cover's fade of 16 ticks from frame 594 ends before the intro is removed.
    setScript(615, [] { Game::root->removeIntro(); });
}

void IntroMovie::stageScene() {
    scene_->add<Backdrop<>>().picture = vm::picture("title/coast", {"quiet"});
    // Added after the backdrop and before the caption, so the stones fall between the two.
    sky_ = &scene_->add();
    caption_ = &addText(*scene_, {150, 70, 700, 80}, {}, lettering(30, Align::Center, 0xfff1d6));
    addButton(*scene_, "skip", {864, 504, 120, 42}, "introSkip", [this] { gotoAndPlay("skip"); });
    cover_->tween(cover_->alpha, 0, 24);
}

void IntroMovie::endScene() {
    // Another press on skip would jump back to frame 560 and start the fade again. The fade takes
    // 9 ticks, so the scene is hidden when frame 570 clears it.
    scene_->mouseChildren = false;
    cover_->tween(cover_->alpha, 1, 9);
}

void IntroMovie::caption(const std::string& key) {
    // The text changes only once the old line has faded out. The key is captured by value because
    // the callback runs after this call has returned.
    caption_->tween(caption_->alpha, 0, 8).then([this, key] {
        caption_->setKey(key);
        caption_->tween(caption_->alpha, 1, 14);
    });
}

void IntroMovie::bringWhiskett() {
    // cat_ carries the position and the stretch of a jump, while figure_ inside it is mirrored and
    // tilted, so these movements do not overwrite each other. She starts at x -200, out of view,
    // and two hops of 200 bring her to 200. The second waits 15 ticks because a jump lasts 12.
    cat_ = &scene_->add().setPosition(kNapPlace.x - 400, kNapPlace.y);
    figure_ = &cat_->add<HeroFigure>(costume());
    figure_->play("stand");
    jump({200, 0}, 50);
    afterTicks(15, [this] { jump({200, 0}, 40); });
}

void IntroMovie::showFace(std::string_view expression) {
    figure_->expression = findExpression(expression);
}

void IntroMovie::jump(Point by, double height) {
    cat_->animate(12, [this, from = cat_->position(), by, height](double share) {
        const Point at = from + by * share;
        // A parabola that is 0 at both ends and 1 halfway. With a height of 90, a quarter of the
        // way gives 0.75 and lifts her by 67.5. At the top she is stretched by a tenth.
        const double arc = 4 * share * (1 - share);
        cat_->setPosition(at.x, at.y - height * arc);
        cat_->scaleY = 1 + 0.1 * arc;
    });
}

// It lands exactly where she sat a moment ago.
void IntroMovie::dropNearStone() {
    Clip& crater = sky_->add().setPosition(kNapPlace.x, kNapPlace.y);
    // Placed 560 above the crater, its parent, so that falling to y 0 lands it there.
    Clip& stone = crater.add().setPosition(0, -560);
    Clip& trail = stone.addPicture(vm::picture("title/stones#trail-near"));
    stone.addPicture(vm::picture("title/stones#near"));
    stone.tween(stone.y, 0, 12, Ease::in).then([this, &crater, &trail] {
        SFX::playSound("explosion");
        showFace("shocked");
        jump({}, 45);
        trail.tween(trail.alpha, 0, 10);
        crater.addPicture(vm::picture("title/stones#rubble"));
        // The outer puffs drift 130 sideways and rise 10; the inner ones drift 58.5 and rise 32.
        for (const double side : {-1.0, -0.45, 0.45, 1.0}) {
            Clip& dust = crater.addPicture(vm::picture("title/stones#dust"));
            dust.tween(dust.x, side * 130, 24, Ease::strongOut);
            dust.tween(dust.y, std::abs(side) * 40 - 50, 24, Ease::out);
            dust.tween(dust.alpha, 0, 24, Ease::in);
        }
    });
}

void IntroMovie::doze() {
    showFace("asleep");
    figure_->tween(figure_->rotation, -16, 24, Ease::inOut);
    cat_->every(800, [this] {
        Clip& snore = cat_->addPicture(vm::picture("title/stones#snore"));
        snore
            .animate(40,
                     [&snore](double share) {
                         snore.setPosition(25 + 55 * share, -150 - 70 * share).setScale(0.7 + share);
                         // Fully opaque for the first two thirds of the way, then fading to 0: at
                         // 0.9 the alpha is 0.3.
                         snore.alpha = std::min(1.0, 3 * (1 - share));
                     })
            .then([&snore] { snore.remove(); });
    });
}

void IntroMovie::showPoster() {
    const auto inked = [](double size, Color color) {
        return TextStyle{.size = size, .color = color, .align = Align::Center, .verticalAlign = VerticalAlign::Middle};
    };
    poster_->add<Backdrop<>>().picture = vm::picture("title/poster");
    Clip& board = poster_->add().setPosition(kStageWidth / 2, 254);
    addLabel(board, {-180, -198, 360, 54}, "nowMobile", inked(42, 0xb4402a)).wordWrap = false;
    addLabel(board, {-185, 68, 370, 66}, "posterText", inked(24, kInk));
    addLabel(board, {-165, 138, 330, 44}, "posterSmallPrint", inked(15, 0x6a4a3a));
    // Without an address there is only the one way on, under the middle of the poster.
    const bool linked = !Links::vellmoor4.empty();
    if (linked) {
        addButton(*poster_, "posterLink", {290, 494, 200, 48}, "posterLink", [] { Links::openLink(Links::vellmoor4); });
    }
    // Two buttons of 200 with a gap of 20 run from 290 to 710; a single one runs from 400 to 600.
    // Both are centred on 500.
    addButton(*poster_, "posterClose", {linked ? 510.0 : 400.0, 494, 200, 48}, "appRaterNo", [this] {
        play();
    }).selected = true;
    // Clicks stay off until frame 581, when the poster is fully visible.
    poster_->mouseChildren = false;
    poster_->alpha = 0;
    poster_->tween(poster_->alpha, 1, 10);
}

}  // namespace vm
