#include "render/text_shaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "render/cairo_pen.h"
#include "render/glyph_outlines.h"
#include "render/line_breaks.h"
#include "runtime/numbers.h"
#include "runtime/utf8.h"

namespace vm {
namespace {

// All text is shaped at one size and scaled: it then wraps alike in every window, and each font is opened only once.
constexpr double kShapingSize = 64;
constexpr double kLineHeight = 1.25;
constexpr double kBaseline = 0.98;
constexpr double kItalicSlant = 0.2;
// The bold round face sets its 4 in margins twice as wide as its other digits', which opens a gap in "1440"; the 4 is
// drawn closer by this share of the size.
constexpr double kBoldRoundFourTightening = 0.085;

struct Face {
    const char* families;
    const char* language;
};

// By `Font`.
constexpr Face kFaces[] = {
    {"Quicksand,DejaVu Sans,Noto Sans CJK SC", "en"},
    {"Quicksand,DejaVu Sans,Noto Sans CJK SC", "en"},
    {"DejaVu Sans Condensed,DejaVu Sans,Noto Sans CJK SC", "en"},
    {"Noto Sans CJK SC,DejaVu Sans", "zh-cn"},
    {"Noto Sans CJK TC,DejaVu Sans", "zh-tw"},
    {"Noto Sans CJK JP,DejaVu Sans", "ja"},
    {"Noto Sans CJK KR,DejaVu Sans", "ko"},
};

// Outlines of the glyphs drawn lately: some 1,100 glyphs of Chinese or 1,300 of Latin letters, more than the 119
// screens of the screens sheet show in Chinese between them (about 900). A glyph let go is traced again in 20 to 75
// microseconds.
constexpr std::size_t kGlyphOutlineBytes = 2 << 20;

GlyphOutlines& glyphOutlines() {
    // Never destroyed, as the text engine is not: it holds the fonts.
    static GlyphOutlines* const outlines = new GlyphOutlines(kGlyphOutlineBytes);
    return *outlines;
}

// Glyphs of one font and colour, placed at the shaping size.
struct GlyphRun {
    std::shared_ptr<cairo_scaled_font_t> font;
    Color color;
    std::vector<cairo_glyph_t> glyphs;
};

class TextPicture : public Picture {
public:
    TextPicture(std::vector<GlyphRun> runs, const TextStyle& style, const Rect& bounds)
        : runs_(std::move(runs)), style_(style), bounds_(bounds) {}

    Rect bounds() const override { return bounds_; }

    void paint(Pen& pen) const override {
        const double scale = style_.size / kShapingSize;
        pen.save().transform(Matrix::scaling(scale, scale));
        if (style_.outline > 0) {
            for (const GlyphRun& run : runs_) trace(pen, run).stroke(style_.outlineColor, 2 * style_.outline / scale);
        }
        for (const GlyphRun& run : runs_) trace(pen, run).fill(run.color);
        pen.restore();
    }

private:
    // Each glyph from its outline at the shaping size, placed, and slanted for italics, by the pen's transform.
    Pen& trace(Pen& pen, const GlyphRun& run) const {
        cairo_t* cairo = CairoPen::of(pen).cairo();
        cairo_new_path(cairo);
        cairo_matrix_t placed;
        cairo_get_matrix(cairo, &placed);
        const cairo_matrix_t unplaced = placed;
        const cairo_matrix_t slant{1, 0, -kItalicSlant, 1, 0, 0};
        for (const cairo_glyph_t& glyph : run.glyphs) {
            const cairo_path_t& outline = glyphOutlines().of(run.font.get(), glyph.index);
            if (outline.status != CAIRO_STATUS_SUCCESS || outline.num_data == 0) continue;
            placed = unplaced;
            cairo_matrix_translate(&placed, glyph.x, glyph.y);
            if (style_.italic) cairo_matrix_multiply(&placed, &slant, &placed);
            cairo_set_matrix(cairo, &placed);
            cairo_append_path(cairo, &outline);
        }
        // Outlines are stroked in the picture's own units.
        cairo_set_matrix(cairo, &unplaced);
        return pen;
    }

    std::vector<GlyphRun> runs_;
    TextStyle style_;
    Rect bounds_;
};

// The picture of a text that was measured without being shaped: it is shaped when it is first painted, which a text
// that is only measured, or drawn on no screen, never is.
class UnshapedTextPicture : public Picture {
public:
    UnshapedTextPicture(TextBlock block, const Rect& bounds, std::function<PicturePtr(const TextBlock&)> shape)
        : block_(std::move(block)), bounds_(bounds), shape_(std::move(shape)) {}

    Rect bounds() const override { return bounds_; }

    void paint(Pen& pen) const override {
        if (!shaped_) shaped_ = shape_(block_);
        shaped_->paint(pen);
    }

private:
    TextBlock block_;
    Rect bounds_;
    std::function<PicturePtr(const TextBlock&)> shape_;
    mutable PicturePtr shaped_;
};

Color colorAt(const TextBlock& block, int character) {
    for (const TextSpan& span : block.spans) {
        if (character >= span.begin && character < span.end) return span.color;
    }
    return block.style.color;
}

// Adds the shown glyphs of a line whose baseline starts at `pen`. `characterAt` finds the character of the block's
// text that a byte of the shaped text belongs to.
void gatherGlyphs(const TextBlock& block, const PangoLayoutLine& line, Point pen,
                  const std::function<int(int)>& characterAt, std::vector<GlyphRun>& runs) {
    const bool counting = block.shownCharacters >= 0 || !block.spans.empty();
    for (const GSList* link = line.runs; link; link = link->next) {
        const auto& [item, glyphs] =
            std::pair(static_cast<PangoGlyphItem*>(link->data)->item, static_cast<PangoGlyphItem*>(link->data)->glyphs);
        PangoFont* pangoFont = item->analysis.font;
        cairo_scaled_font_t* font = pangoFont ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(pangoFont)) : nullptr;
        for (int index = 0; index < glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = glyphs->glyphs[index];
            const Point at = pen + Point{pango_units_to_double(info.geometry.x_offset),
                                         pango_units_to_double(info.geometry.y_offset)};
            pen.x += pango_units_to_double(info.geometry.width);
            const int character = counting ? characterAt(item->offset + glyphs->log_clusters[index]) : 0;
            const bool drawable = font && info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
            if (!drawable || (block.shownCharacters >= 0 && character >= block.shownCharacters)) continue;
            const Color color = colorAt(block, character);
            if (runs.empty() || runs.back().font.get() != font || runs.back().color != color) {
                runs.push_back({{cairo_scaled_font_reference(font), cairo_scaled_font_destroy}, color});
            }
            runs.back().glyphs.push_back({info.glyph, at.x, at.y});
        }
    }
}

class TextShaper : public TextEngine {
public:
    TextShaper() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, false);
        layout_ = pango_layout_new(context_);
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_auto_dir(layout_, false);
    }

    TextLayout layOut(const TextBlock& block) override {
        if (std::optional<TextLayout> figures = layOutFigures(block)) return std::move(*figures);
        return layOutByShaping(block);
    }

    TextLayout layOutByShaping(const TextBlock& block) {
        const TextStyle& style = block.style;
        const double scale = std::max(style.size, 1.0) / kShapingSize;
        shape(block.text, style.font, style.bold, block.wrapWidth / scale);

        TextLayout result{.lines = pango_layout_get_line_count(layout_)};
        std::vector<double> widths;
        for (int index = 0; index < result.lines; ++index) {
            PangoRectangle extents;
            pango_layout_line_get_extents(line(index), nullptr, &extents);
            widths.push_back(pango_units_to_double(extents.width) * scale);
            result.brokeAWord |= index > 0 && startsInsideAWord(*line(index));
        }
        const double pitch = style.size * kLineHeight * style.lineSpacing;
        result.width = std::ranges::max(widths);
        result.height = (result.lines - 1) * pitch + style.size * kLineHeight;

        const double room = block.wrapWidth > 0 ? block.wrapWidth : result.width;
        const double share = static_cast<int>(style.align) / 2.0;
        std::vector<GlyphRun> runs;
        for (int index = 0; index < result.lines; ++index) {
            const Point corner{(room - widths[index]) * share, index * pitch};
            gatherGlyphs(
                block, *line(index), (corner + Point{0, style.size * kBaseline}) * (1 / scale),
                [this](int byte) { return breaks_.original(characterAt(byte)); }, runs);
            result.end = corner + Point{widths[index], 0};
        }
        result.picture = std::make_shared<TextPicture>(std::move(runs), style, pictureBounds(result, room, style));
        return result;
    }

    std::vector<std::string> lines(const TextBlock& block) {
        shape(block.text, block.style.font, block.style.bold,
              block.wrapWidth / (std::max(block.style.size, 1.0) / kShapingSize));
        std::vector<std::string> shown;
        const std::vector<int> starts = lineStarts();
        for (std::size_t index = 0; index < starts.size(); ++index) {
            const int end = index + 1 < starts.size() ? starts[index + 1] : std::ssize(breaks_.text);
            std::u32string characters = breaks_.text.substr(starts[index], end - starts[index]);
            std::erase(characters, U'\u200b');
            shown.push_back(utf8::encode(characters));
        }
        return shown;
    }

    std::u32string missingGlyphs(std::string_view text, Font font) override {
        const auto lacksAny = [&](std::string_view part) {
            shape(part, font, true, 0);
            return pango_layout_get_unknown_glyphs_count(layout_) > 0;
        };
        std::u32string missing;
        if (!lacksAny(text)) return missing;
        for (const char32_t character : utf8::decode(text)) {
            if (lacksAny(utf8::encode(std::u32string(1, character)))) missing += character;
        }
        return missing;
    }

private:
    static Rect pictureBounds(const TextLayout& layout, double room, const TextStyle& style) {
        const double share = static_cast<int>(style.align) / 2.0;
        const Rect used{(room - layout.width) * share, 0, layout.width, layout.height};
        return used.grown(style.outline + style.size * (style.italic ? 0.3 : 0.15));
    }

    // A line of digits, as the amounts that float over a battle are, is as wide as the advances of its digits with
    // what each pair of neighbours adds or takes away (the tightening of a bold round 4 falls on its sides that have a
    // neighbour): that is laid out from digits and pairs shaped once, and shaped itself only when it is painted.
    std::optional<TextLayout> layOutFigures(const TextBlock& block) {
        const TextStyle& style = block.style;
        if (block.text.empty() || block.text.size() > kLongestFigures || !block.spans.empty() ||
            block.shownCharacters >= 0 || !std::ranges::all_of(block.text, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        Figures& figures = figuresOf(style.font == Font::Default ? defaultFont() : style.font, style.bold);
        long long units = 0;
        for (std::size_t at = 0; at < block.text.size(); ++at) {
            const int digit = block.text[at] - '0';
            units += advanceOf(figures, digit, style);
            if (at > 0) units += pairingOf(figures, block.text[at - 1] - '0', digit, style);
        }
        const double scale = std::max(style.size, 1.0) / kShapingSize;
        if (block.wrapWidth > 0 && units >= toInt(block.wrapWidth / scale * PANGO_SCALE)) return std::nullopt;

        TextLayout result{.lines = 1};
        result.width = pango_units_to_double(static_cast<int>(units)) * scale;
        const double pitch = style.size * kLineHeight * style.lineSpacing;
        result.height = (result.lines - 1) * pitch + style.size * kLineHeight;
        const double room = block.wrapWidth > 0 ? block.wrapWidth : result.width;
        const double share = static_cast<int>(style.align) / 2.0;
        result.end = Point{(room - result.width) * share, 0} + Point{result.width, 0};
        // In the face of the language of now, whatever the language when it is painted.
        TextBlock kept = block;
        if (kept.style.font == Font::Default) kept.style.font = defaultFont();
        result.picture = std::make_shared<UnshapedTextPicture>(
            std::move(kept), pictureBounds(result, room, style),
            [this](const TextBlock& shaped) { return layOutByShaping(shaped).picture; });
        return result;
    }

    // What the digits of one face and weight measure, in the font library's units, found as they are first needed.
    struct Figures {
        std::array<std::optional<int>, 10> advances;
        std::array<std::array<std::optional<int>, 10>, 10> pairings;
    };
    static constexpr std::size_t kLongestFigures = 24;

    Figures& figuresOf(Font font, bool bold) { return figures_[static_cast<int>(font)][bold ? 1 : 0]; }

    int unitsOf(std::string_view text, const TextStyle& style) {
        shape(text, style.font, style.bold, 0);
        PangoRectangle extents;
        pango_layout_line_get_extents(line(0), nullptr, &extents);
        return extents.width;
    }
    int advanceOf(Figures& figures, int digit, const TextStyle& style) {
        std::optional<int>& known = figures.advances[digit];
        if (!known) known = unitsOf(std::string(1, static_cast<char>('0' + digit)), style);
        return *known;
    }
    int pairingOf(Figures& figures, int left, int right, const TextStyle& style) {
        std::optional<int>& known = figures.pairings[left][right];
        if (!known) {
            const std::string pair{static_cast<char>('0' + left), static_cast<char>('0' + right)};
            known = unitsOf(pair, style) - advanceOf(figures, left, style) - advanceOf(figures, right, style);
        }
        return *known;
    }

    void shape(std::string_view text, Font font, bool bold, double wrapWidth) {
        const Face& face = kFaces[static_cast<int>(font == Font::Default ? defaultFont() : font)];
        pango_context_set_language(context_, pango_language_from_string(face.language));
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family_static(description, face.families);
        pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_, description);
        pango_font_description_free(description);
        pango_layout_set_width(layout_, wrapWidth > 0 ? toInt(wrapWidth * PANGO_SCALE) : -1);

        breaks_ = planLineBreaks(utf8::decode(text));
        shapedText_ = utf8::encode(breaks_.text);
        byteOfCharacter_.clear();
        for (std::size_t at = 0; at <= shapedText_.size(); ++at) {
            if (at == shapedText_.size() || (static_cast<unsigned char>(shapedText_[at]) & 0xc0) != 0x80)
                byteOfCharacter_.push_back(static_cast<int>(at));
        }
        pango_layout_set_text(layout_, shapedText_.c_str(), -1);
        tightenFours_ = bold && std::string_view(face.families) == kFaces[static_cast<int>(Font::Round)].families;
        applyAttributes(true);
        if (wrapWidth <= 0) return;
        // A Korean word wider than its line on its own is broken after all, as a long word of any language is.
        const bool keepWords = breaks_.words.empty() || widestLine() <= pango_layout_get_width(layout_);
        if (!keepWords) applyAttributes(false);
        if (breaks_.keepCompany(lineStarts())) applyAttributes(keepWords);
    }

    void applyAttributes(bool keepWords) {
        PangoAttrList* list = pango_attr_list_new();
        if (tightenFours_) {
            for (std::size_t at = shapedText_.find('4'); at != std::string::npos; at = shapedText_.find('4', at + 1)) {
                PangoAttribute* tighter =
                    pango_attr_letter_spacing_new(-toInt(kBoldRoundFourTightening * kShapingSize * PANGO_SCALE));
                tighter->start_index = static_cast<guint>(at);
                tighter->end_index = static_cast<guint>(at + 1);
                pango_attr_list_insert(list, tighter);
            }
        }
        const auto keep = [&](const Unbroken& range) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = static_cast<guint>(byteOfCharacter_[range.first]);
            unbroken->end_index = static_cast<guint>(byteOfCharacter_[range.end]);
            pango_attr_list_insert(list, unbroken);
        };
        std::ranges::for_each(breaks_.pairs, keep);
        if (keepWords) std::ranges::for_each(breaks_.words, keep);
        pango_layout_set_attributes(layout_, list);
        pango_attr_list_unref(list);
    }

    PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(layout_, index); }

    // The character of the shaped text that a byte of it belongs to.
    int characterAt(int byte) const {
        return static_cast<int>(std::ranges::upper_bound(byteOfCharacter_, byte) - byteOfCharacter_.begin()) - 1;
    }

    std::vector<int> lineStarts() const {
        std::vector<int> starts;
        for (int index = 0; index < pango_layout_get_line_count(layout_); ++index)
            starts.push_back(characterAt(line(index)->start_index));
        return starts;
    }

    int widestLine() const {
        int widest = 0;
        for (int index = 0; index < pango_layout_get_line_count(layout_); ++index) {
            PangoRectangle extents;
            pango_layout_line_get_extents(line(index), nullptr, &extents);
            widest = std::max(widest, extents.width);
        }
        return widest;
    }

    bool startsInsideAWord(const PangoLayoutLine& start) const {
        int count = 0;
        const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout_, &count);
        const int character = characterAt(start.start_index);
        return character < count && (!breaks[character].is_line_break || breaks_.insideAWord(character));
    }

    PangoContext* context_;
    PangoLayout* layout_;
    // Of the text shaped last.
    LineBreaks breaks_;
    std::string shapedText_;
    std::vector<int> byteOfCharacter_;  // and one past the last
    bool tightenFours_ = false;
    std::array<std::array<Figures, 2>, std::size(kFaces)> figures_;
};

}  // namespace

TextEngine& textShaper() {
    // Never destroyed: the font libraries may have shut down by then.
    static TextEngine* const shaper = new TextShaper;
    return *shaper;
}

TextLayout shapedLayout(const TextBlock& block) {
    return static_cast<TextShaper&>(textShaper()).layOutByShaping(block);
}

std::vector<std::string> shapedLines(const TextBlock& block) {
    return static_cast<TextShaper&>(textShaper()).lines(block);
}

}  // namespace vm
