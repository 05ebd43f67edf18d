#include "battle_screen/battle_text.h"

#include <algorithm>

#include "battle_screen/layout.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "shell/options.h"
#include "text/text.h"
#include "widgets/label.h"

namespace vm {
namespace {

constexpr double kHeight = 112, kTextLeft = 142, kTextMargin = 10;

// The lettering of a voice. An effect moves the line whole or in strips, so the text is laid out only once.
class Voice : public Typewriter {
public:
    Voice(const Rect& box, const TextStyle& textStyle, std::string_view effect)
        : Typewriter(box, textStyle), effect_(effect), madeAt_(stage().ticks()) {}

protected:
    void draw(DrawList& list, const DrawState& state) const override {
        const long long age = stage().ticks() - madeAt_;
        Random dice(age / 2 + 1);
        const auto drawMoved = [&](Point way, double opacity = 1, const ColorTransform& tone = {}) {
            Typewriter::draw(list, state.nested(Matrix::translation(way.x, way.y), opacity, tone));
        };
        const auto drawStrip = [&](const Rect& strip, Point way) {
            DrawState cut = state.nested(Matrix::translation(way.x, way.y));
            cut.clipBox = state.matrix.apply(strip);
            Typewriter::draw(list, cut);
        };
        if (effect_ == "shake") {
            drawMoved({dice.between(-1.3, 1.3), dice.between(-1.3, 1.3)});
        } else if (effect_ == "cyclops") {
            const double echo = age % 24 / 24.0;
            for (const double side : {-5, 5})
                drawMoved({side * echo, 0}, 0.45 * (1 - echo), ColorTransform::multiply(0xff6a55));
            drawMoved({});
        } else if (effect_ == "wave") {
            for (double left = -4; left < width; left += 14)
                drawStrip({left, -8, 14, height + 16}, {0, 2.2 * std::sin(age * 0.2 - left / 60)});
        } else if (effect_ == "glitch" && (age % 52 < 6 || age % 37 < 3)) {
            drawMoved({-3, 0}, 0.6, ColorTransform::multiply(0x3df0e0));
            for (double top = 0; top < height; top += 8) drawStrip({-12, top, width + 24, 8}, {dice.between(-5, 5), 0});
        } else if (effect_ == "pixel" && age < 6) {
            for (double top = 0; top < height; top += 6) drawStrip({-4, top, width + 8, age + 1.0}, {});
        } else {
            drawMoved({});
        }
    }

private:
    std::string effect_;
    long long madeAt_;
};

TextStyle voiceStyle() {
    TextStyle style = prose(18, Align::Left, Text::style && Options::GUIskin != 4 ? Text::style->color : 0xffffff);
    style.verticalAlign = VerticalAlign::Middle;
    return style;
}

// Between the party's bars and the weather, so that neither is hidden while someone speaks. A line too long for the
// usual height makes the box taller, upwards.
Rect speechArea(const std::string& line) {
    using namespace BattleLayout;
    const double left = BattleLayout::left() + kPartyWidth + 8;
    const double width = BattleLayout::right() - kCornerWidth - 8 - left;
    const TextField measure(Rect{0, 0, width - kTextLeft - 44, 1000}, voiceStyle(), line);
    const double height = std::max(kHeight, measure.textHeight() + 2 * kTextMargin + 8);
    return {left, kBottom - height, width, height};
}

}  // namespace

BattleText::BattleText(std::string line, const Ref<Emoticon>& speaker, std::string_view effect,
                       std::function<void()> close)
    : Panel(speechArea(line)), emo(speaker), close_(std::move(close)) {
    name = "speechBox";
    handCursor = true;
    addChild(emo);
    emo->setPosition(70, 43).setScale(1.14);

    body = &add<Voice>(Rect{kTextLeft, kTextMargin, width() - kTextLeft - 44, height() - 2 * kTextMargin}, voiceStyle(),
                       Options::language == Options::ENGLISH ? effect : "");
    body->name = "body";
    body->typeOut(std::move(line));

    Clip& prompt = addSprite(*this, "icons/ui#next", {width() - 27, height() - 26}, 26);
    prompt.visible = false;
    onEnterFrame([this, &prompt] {
        prompt.visible = body->done;
        prompt.x = width() - 27 + 2.5 * std::sin(stage().ticks() * 0.22);
    });
    on(Event::Click, [this] { nextText(); });
    alpha = 0;
    tween(alpha, 1, Options::fastText ? 1 : 5);
}

void BattleText::nextText() {
    if (body->done) {
        close_();
    } else {
        body->skip();
    }
}

}  // namespace vm
