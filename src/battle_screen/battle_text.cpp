#include "battle_screen/battle_text.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "battle_screen/layout.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "runtime/utf8.h"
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

double boxHeightFor(const TextField& text) {
    return std::max(kHeight, text.textHeight() + 2 * kTextMargin + 8);
}

// The most lines of lettering that the usual height holds. The height of a text depends on its number of lines alone.
int linesInTheUsualHeight() {
    using Key = std::tuple<Font, double>;
    static std::map<Key, int> known;
    const TextStyle style = voiceStyle();
    const auto [found, isNew] = known.try_emplace({defaultFont(), style.size}, 1);
    for (std::string lines = "x\nx"; isNew && found->second < 9; lines += "\nx") {
        if (boxHeightFor(TextField(Rect{0, 0, 1000, 1000}, style, lines)) > kHeight) break;
        ++found->second;
    }
    return found->second;
}

// The width of a character laid out alone, kept for each face and size.
double widthAlone(char32_t character, const TextStyle& style) {
    using Key = std::tuple<Font, Font, bool, double, char32_t>;
    static std::map<Key, double> widths;
    const Key key{defaultFont(), style.font, style.bold, style.size, character};
    auto found = widths.find(key);
    if (found == widths.end()) {
        const TextField alone(Rect{0, 0, 1000, 1000}, style, utf8::encode(std::u32string(1, character)));
        found = widths.emplace(key, alone.textWidth()).first;
    }
    return found->second;
}

// As wide as a space between two letters, or a space alone if that is wider.
double spaceBetweenWords(const TextStyle& style) {
    const auto widthOf = [&](const char* text) { return TextField(Rect{0, 0, 1000, 1000}, style, text).textWidth(); };
    using Key = std::tuple<Font, Font, bool, double>;
    static std::map<Key, double> widths;
    const auto [found, isNew] = widths.try_emplace({defaultFont(), style.font, style.bold, style.size}, 0);
    if (isNew) found->second = std::max(widthAlone(' ', style), widthOf("x x") - 2 * widthOf("x"));
    return found->second;
}

bool isOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool isLatin(char32_t character) {
    return (character >= 0x20 && character < 0x7f) || (character >= 0xa0 && character < 0x250 && character != 0xad);
}

bool isLetterOrDigit(char32_t character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z') || character >= 0xc0;
}

// Between the party's bars and the weather, so that neither is hidden while someone speaks. A line too long for the
// usual height makes the box taller, upwards.
double speechLeft() {
    return BattleLayout::left() + BattleLayout::kPartyWidth + 8;
}

double speechWidth() {
    return BattleLayout::right() - BattleLayout::kCornerWidth - 8 - speechLeft();
}

Rect speechArea(const std::string& line) {
    using namespace BattleLayout;
    const double left = speechLeft(), width = speechWidth(), textWidth = speechTextWidth();
    const double height = speechFitsLines(line, textWidth, linesInTheUsualHeight())
                              ? kHeight
                              : boxHeightFor(TextField(Rect{0, 0, textWidth, 1000}, voiceStyle(), line));
    return {left, kBottom - height, width, height};
}

}  // namespace

TextStyle speechStyle() {
    return voiceStyle();
}

double speechTextWidth() {
    return speechWidth() - kTextLeft - 44;
}

// Lines broken before each word that does not fit come out no fewer as the words grow wider. So a line whose words,
// each as wide as its letters laid out alone and a twentieth more, break into no more than `lines`, takes no more when
// it is laid out: pairing and kerning widen Latin lettering by under a hundredth (`check --part speech` holds every
// line of banter to it). Words that the rules of breaking keep together across a space (before "!", after an opening
// quote) count as one; anything but Latin goes to the text shaper.
bool speechFitsLines(std::string_view line, double width, int lines) {
    constexpr double kLooseness = 1.05;
    const TextStyle style = voiceStyle();
    const std::u32string characters = utf8::decode(line);
    if (!std::ranges::all_of(characters, isLatin)) return false;
    const double space = spaceBetweenWords(style);
    int taken = 1;
    double used = 0, gap = 0, word = 0;
    bool brokenWord = false;  // one wider than the line, which is broken between its letters
    const auto place = [&] {
        if (word == 0) return;
        brokenWord |= word * kLooseness > width;
        if (used > 0 && (used + gap + word) * kLooseness > width) {
            ++taken;
            used = 0;
        }
        used += (used > 0 ? gap : 0) + word;
        gap = word = 0;
    };
    char32_t before = ' ';
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        if (character == ' ') {
            const char32_t next = at + 1 < characters.size() ? characters[at + 1] : ' ';
            const bool apart = isLetterOrDigit(next) && (isLetterOrDigit(before) || isOneOf(before, U".,!?;:"));
            if (apart || word == 0) {
                place();
                gap += space;
            } else {
                word += space;
            }
        } else {
            word += widthAlone(character, style);
        }
        before = character;
    }
    place();
    return !brokenWord && taken <= lines;
}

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
