/*
 * Plays the idol game behind the choice of language. The constructor places twelve idols; each
 * runs its own timeline and reports back through two callbacks, one that scores the hit and one
 * that frees its row and calls life for a successor. foes holds the idols by row, so that no two
 * share one. The holiday is settled first, as it picks both the meadow and the skins.
 */
#include "front_end/minigame.h"

#include <algorithm>

#include <fmt/format.h>

#include "art/pictures.h"
#include "runtime/random.h"
#include "shell/aspect_ratios.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "widgets/backdrop.h"
#include "widgets/button.h"

namespace vm {
namespace {

// The skins used are firstSkin and the numbers after it: harvest has 4, 5 and 6.
struct Dressing {
    const char* tag;  // of the meadow
    int firstSkin, skins;
};
// By `Minigame::Holiday`.
constexpr Dressing kDressings[] = {{"summer", 1, 24}, {"winter", 1, 3},    {"harvest", 4, 3},
                                   {"spring", 16, 3}, {"lanterns", 10, 3}, {"hearts", 13, 3}};

Minigame::Holiday holidayToday() {
    Flags::checkSeason();
    // The order decides when two seasons overlap: the first one found is taken.
    if (Flags::VALENTINES.quantity) return Minigame::VALENTINES;
    if (Flags::LUNAR.quantity) return Minigame::LUNAR;
    if (Flags::EASTER.quantity) return Minigame::EASTER;
    if (Flags::HALLOWEEN.quantity) return Minigame::HALLOWEEN;
    return Flags::CHRISTMAS.quantity ? Minigame::CHRISTMAS : Minigame::NONE;
}

// Waits underground for a while, comes up, and stands there until it is knocked to pieces.
class Idol : public Clip {
public:
    Idol(int skin, std::function<void()> hit, std::function<void()> gone) : tags_{fmt::format("skin{}", skin)} {
        name = "idol";
        visible = false;
        // Jumps to a frame from 5 to 54, which leaves 4 to 53 frames before the idol rises, so a
        // new set does not come up in step.
        setScript(3, [this] { gotoAndPlay(5 + looksRandom().below(50)); });
        setScript(kRises, [this] { rise(); });
        setScript(kStands, [this] { stand(); });
        setScript(kDies, [this, hit] {
            shatter();
            hit();
        });
        setScript(kGone, gone);
    }

private:
    static constexpr int kRises = 58, kStands = 74, kDies = 136, kGone = 161;
    static constexpr double kHeight = 215;

    PicturePtr part(std::string_view id) const { return vm::picture(fmt::format("title/idol#{}", id), tags_); }

    void rise() {
        visible = true;
        picture = part("hole");
        Clip& aboveGround = add();
        // The mask ends 4 below the ground line, so a body that starts 215 down is hidden and
        // seems to climb out of the hole. The rise lasts 16 frames and is done as stand begins.
        aboveGround.clipBox = Rect{-100, -260, 200, 264};
        body_ = &aboveGround.addPicture(part("body"), 0, kHeight);
        face_ = &body_->addPicture(part("calm"));
        body_->tween(body_->y, 0, kStands - kRises, Ease::backOut);
    }

    void stand() {
        stop();
        hitArea = Rect{-66, -165, 132, 170};
        handCursor = true;
        // Connected only here, so an idol still on its way up cannot be hit.
        on(Event::Press, [this] { gotoAndPlay(kDies); });
        on(Event::RollOver, [this] { face_->picture = part("oh"); });
        on(Event::RollOut, [this] {
            face_->picture = part("phew");
            afterTicks(24, [this] {
                // The face may have changed in the meantime, by another roll over or a hit; only
                // the relieved one calms down.
                if (face_->picture == part("phew")) face_->picture = part("calm");
            });
        });
        if (Options::idlePlayers) every(looksRandom().between(2500, 5000), [this] { hop(); });
    }

    void hop() {
        // A parabola that peaks 17.5 up at half time and ends where it began. A dying idol no
        // longer hops.
        if (mouseEnabled) body_->animate(9, [this](double share) { body_->y = -70 * share * (1 - share); });
    }

    void shatter() {
        // Keeps a second press from starting the death again and scoring twice.
        mouseEnabled = false;
        SFX::playSound(fmt::format("idolPop{}", 1 + looksRandom().below(6)));
        face_->picture = part("oh");
        body_->stopTweens();
        body_
            ->animate(
                8,
                [this](double share) {
                    body_->scaleX = 1 + share * 0.4;
                    body_->scaleY = 1 - share;
                },
                Ease::backIn)
            .then([this] { body_->visible = false; });
        tween(alpha, 0, kGone - kDies, Ease::strongIn);
        for (int count = 0; Options::particles && count < 8; ++count) {
            Clip& chip = addPicture(part("chip"), 0, -90);
            const Point speed{looksRandom().between(-190, 190), looksRandom().between(-520, -240)};
            chip.animate(kGone - kDies - 3, [&chip, speed](double time) {
                // Whatever the speed, a chip starts at -90 and is down at 0, on the ground, when
                // time is 1. With speed.y at -240 it stands at -127.5 half way.
                chip.setPosition(speed.x * time, -90 + speed.y * time + (90 - speed.y) * time * time);
                chip.rotation = speed.x * time * 2;
            });
        }
    }

    Tags tags_;
    Ref<Clip> body_, face_;
};

}  // namespace

Minigame::Minigame() : holiday(holidayToday()) {
    name = "minigame";
    Game::mode = Game::MAIN_MENU;
    add<Backdrop<>>().picture = vm::picture("title/meadow", {kDressings[holiday].tag});
    field_ = &add().setPosition(200, 180);
    for (int count = 0; count < kIdols; ++count) life();

    counter_ = &add().setPosition(915 + AspectRatios::horizontalExtraPixels / 3.0, 38);
    counter_->add<Panel>(Rect{-66, -25, 132, 50}, Surface::Plate);
    for (const char* part : {"title/idol#body", "title/idol#calm"}) {
        counter_->addPicture(vm::picture(part, {"skin7"}), -38, 17).setScale(0.21);
    }
    scoreLabel_ = &addText(*counter_, {-16, -22, 72, 42}, "0", lettering(26, Align::Center));
    addQuickOptions();
}

Minigame::~Minigame() = default;

void Minigame::life() {
    int row = 0;
    // Ends only while a row is free: 12 idols leave some of the 15 empty, so kIdols must not
    // exceed kRows.
    do {
        row = looksRandom().below(kRows);
    } while (foes[row]);

    const Dressing& dressing = kDressings[holiday];
    const int skin = dressing.firstSkin + looksRandom().below(dressing.skins);
    Idol& idol = field_->add<Idol>(
        skin, [this] { addScore(); },
        [this, row] {
            std::exchange(foes[row], {})->remove();
            life();
        });
    const double extra = AspectRatios::horizontalExtraPixels;
    idol.setScale(0.45 * (1 + (AspectRatios::resize - 1) / 2));
    // Without extra width, x runs from -135 to 735 in the field, or 65 to 935 on the stage, and
    // the rows lie from 20 down to 223.
    idol.setPosition(-135 - extra / 4 + (870 + extra / 2) * looksRandom().real(), 20 + 14.5 * row);
    foes[row] = &idol;
    // Idols further down the meadow are drawn later and so stand in front.
    field_->sortChildren([](const Clip& each) { return each.y; });
}

void Minigame::addScore() {
    if (++score >= kWinningScore) win = true;
    scoreLabel_->setText(std::to_string(score));
    scoreLabel_->style.color = win ? Palette::kGold : Palette::kWhite;
    counter_->animate(
        7, [this](double share) { counter_->setScale(mix(1.2, 1, share)); }, Ease::out);
}

// These reach the options file with its next write.
void Minigame::addQuickOptions() {
    struct Quick {
        const char* name;
        void (*toggle)();
        bool (*isOn)();
    };
    const Quick options[] = {{"sound", Options::toggleSound, [] { return Options::sound != 0; }},
                             {"music", Options::toggleMusic, [] { return Options::music != 0; }},
                             {"quality", Options::toggleQuality, [] { return Options::quality != Options::LOW; }}};
    for (double left = 18 - AspectRatios::horizontalExtraPixels / 3.0; const Quick& option : options) {
        Button& button = addButton(*this, option.name, {std::exchange(left, left + 54), 14, 50, 48}, {}, {});
        Clip& icon = addSprite(button, fmt::format("title/icons#{}", option.name), {25, 22}, 34);
        const auto update = [&icon, option] { icon.alpha = option.isOn() ? 1 : 0.3; };
        update();
        // Both are copied, since the array and the loop's variables end with this method.
        button.onClick = [option, update] {
            option.toggle();
            update();
        };
    }
}

}  // namespace vm
