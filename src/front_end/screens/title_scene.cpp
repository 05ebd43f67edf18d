/*
 * Sets up the title's scenery, heroes and logo in layers, and animates them. The layers are added
 * from back to front, so falling stones pass behind the heroes and the logo. A repeating timer
 * drops the stones, while `playOpening` and `showCast` are called from outside to start the logo's
 * fall and to show or hide the cast.
 */
#include "front_end/screens/title_scene.h"

#include "art/pictures.h"
#include "clips/heroes/hero_figure.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "widgets/backdrop.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace vm {
namespace {

constexpr Point kLogoPlace{500, 168};
constexpr double kHorizon = 332;
constexpr int kLirien = 2;

struct Place {
    int hero;
    Point feet;
};
// From the back to the front.
constexpr Place kLineUp[] = {{3, {100, 470}}, {2, {296, 474}}, {4, {196, 496}}, {5, {502, 492}}, {1, {396, 500}}};

}  // namespace

// `x` is where the stone lands, not where it starts: for 250 it sets out at 360 and drifts left as
// it falls.
void dropFarStone(Clip& sky, double x) {
    constexpr double kDrift = 110;
    Clip& stone = sky.addPicture(picture("title/stones#far"), x + kDrift, -10);
    stone.rotation = 18;
    stone
        .animate(
            46,
            [&stone, x](double share) {
                stone.setPosition(x + kDrift * (1 - share), mix(-10, kHorizon, share));
                // Opaque until the last eighth of the way, then fading: at a share of 0.95 the
                // alpha is 0.4.
                stone.alpha = std::min(1.0, (1 - share) * 8);
            },
            Ease::in)
        .then([&stone] { stone.remove(); });
}

TitleScene::TitleScene() {
    add<Backdrop<Sprite>>("title/coast");
    sky_ = &add();
    cast_ = &add();
    for (const Place& place : kLineUp) {
        HeroFigure& hero = cast_->add<HeroFigure>(place.hero);
        hero.setPosition(place.feet.x, place.feet.y).setScale(0.78);
        // Lirien's pendant rings when poked here, and only hers.
        if (place.hero == kLirien) {
            hero.pendantSound = "boing3";
            hero.allowPokes();
        }
    }
    logo_ = &add().setPosition(kLogoPlace.x, kLogoPlace.y);
    logo_->add<Sprite>("title/logo").setScale(0.84);
    addLabel(*logo_, {-300, 62, 600, 28}, "mobileVersion", lettering(18, Align::Center, 0xfff1d6));
    every(7000, [this] {
        // The option is read at each turn of the timer, so changing it needs no new scene.
        if (Options::idleBackgrounds) dropFarStone(*sky_, looksRandom().between(150, 560));
    });
}

void TitleScene::playOpening() {
    logo_->y = -120;
    logo_->tween(logo_->y, kLogoPlace.y, 26, Ease::bounce);
    dropFarStone(*sky_, 250);
    showCast(true);
}

void TitleScene::showCast(bool shown) {
    cast_->visible = logo_->visible = shown;
    for (int phase = 0; const Ref<Clip>& child : cast_->children()) {
        // The cast is not checked, so `cast_` must hold nothing but hero figures.
        HeroFigure& hero = *child.as<HeroFigure>();
        // Phases of 13, 26, 39 and so on keep the heroes from idling in step.
        hero.phase = phase += 13;
        shown ? hero.idle() : hero.hold("stand");
    }
}

}  // namespace vm
