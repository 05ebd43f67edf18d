#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

namespace vm {

// Each font falls back to the others for characters that it lacks.
enum class Font {
    Default,  // whichever `setDefaultFont` chose for the language
    Round,    // the game's own face, for Latin scripts
    Plain,    // Cyrillic, Vietnamese and symbols
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
};

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    double size = 16;  // stage units
    Color color = 0xffffff;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool bold = true;
    bool italic = false;
    double outline = 0;  // how far the outline reaches beyond the letters
    Color outlineColor = kInk;
    double lineSpacing = 1;
    Font font = Font::Default;

    bool operator==(const TextStyle&) const = default;
};

// Characters from `begin` up to, not including, `end` in another colour.
struct TextSpan {
    int begin = 0;
    int end = 0;
    Color color;

    bool operator==(const TextSpan&) const = default;
};

struct TextBlock {
    std::string text;
    TextStyle style;
    double wrapWidth = 0;  // 0: lines break only at line feeds
    std::vector<TextSpan> spans;
    int shownCharacters = -1;  // -1: all

    bool operator==(const TextBlock&) const = default;
};

struct TextLayout {
    double width = 0;  // of the longest line
    double height = 0;
    int lines = 0;
    bool brokeAWord = false;
    Point end;  // the top of a caret after the last character

    // Its origin is the top left corner of a box as wide as the wrap width, or without one as the text.
    PicturePtr picture;
};

// Shapes and measures text. The runtime only says what it needs; `render/` supplies it.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual TextLayout layOut(const TextBlock& block) = 0;

    // The characters of the text that no font can draw.
    virtual std::u32string missingGlyphs(std::string_view text, Font font) = 0;
};

void setDefaultFont(Font font);
Font defaultFont();

}  // namespace vm
