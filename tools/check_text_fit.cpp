// `check text-fit`: every page of a scene, a sign or a person's talk fits the dialogue box, every line of banter the
// speech box and every person's name the plate under the portrait, in every language, at the size that language is
// drawn at.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "battle_screen/battle_text.h"
#include "front_end/screens/parts.h"
#include "harness/headless.h"
#include "overworld/hub/map_text.h"
#include "registry.h"
#include "runtime/text_field.h"
#include "shell/options.h"
#include "text/text_table.h"
#include "widgets/emoticon.h"

namespace vm::dev {
namespace {

// A page too long for its box is drawn smaller, but no smaller than this share of its size, or it would no longer read
// as the same voice as its neighbours.
constexpr double kSmallestPageShare = 0.8;

// The speech box grows upwards for a long line; past this many lines it would reach the foes.
constexpr int kMostSpeechLines = 5;

// The pages of one table in one language, each lettered as the box letters it, with the portrait that English gives.
void checkPages(Run& run, int language, std::string_view kind) {
    const TextTable& english = textTable(Options::ENGLISH, kind);
    const TextTable table = readTextTable(language, kind);
    const bool talk = kind == "npcs";
    for (const auto& [key, entry] : table.entries()) {
        if (!entry.list) continue;
        for (int index = 0; index < std::ssize(entry.rows); ++index) {
            const TextRow& row = entry.rows[index];
            const TextRow& model = english.row(key, index);
            if (!row.present || row.text.empty() || !model.present) continue;
            run.count("pages laid out");
            const int portrait = model.portrait;
            const PageLettering fit = letteringOfPage(row.text, portrait, pageHasFace(portrait, talk));
            const TextField field(Rect{0, 0, fit.box.width, fit.box.height}, fit.style, row.text);
            const double smallest = kSmallestPageShare * fit.style.size;
            if (!field.overflows() && field.shownSize() >= smallest - 0.05) continue;
            run.problem(
                fmt::format("{}: page {} of '{}' is too long for its box: it takes {} lines of {:.0f} units at "
                            "{:.0f}, and would have to be drawn below {:.1f}",
                            entry.placeOf(row), index, key, field.numLines(), fit.box.width, fit.style.size, smallest));
        }
    }
}

// The names of the people, under their portraits: a long one is drawn smaller, but must not run out of its plate.
void checkNames(Run& run, int language) {
    const TextTable table = readTextTable(language, "npcs");
    for (const auto& [key, entry] : table.entries()) {
        if (entry.list || entry.rows.empty() || entry.rows.front().text.empty()) continue;
        run.count("names laid out");
        const Rect box = Emoticon::kNameCaption;
        TextField field(Rect{0, 0, box.width, box.height}, Emoticon::nameLettering(), entry.rows.front().text);
        field.wordWrap = false;
        if (field.overflows())
            run.problem(fmt::format("{}: the name '{}' is too long for the plate under its portrait, {:.0f} units wide",
                                    entry.place, key, box.width));
    }
}

void checkBanter(Run& run, int language) {
    const TextTable table = readTextTable(language, "battles");
    const TextStyle style = speechStyle();
    const double width = speechTextWidth();
    for (const auto& [key, entry] : table.entries()) {
        for (int index = 0; index < std::ssize(entry.rows); ++index) {
            const TextRow& row = entry.rows[index];
            if (!row.present || row.text.empty()) continue;
            run.count("banter lines laid out");
            const TextField field(Rect{0, 0, width, 1000}, style, row.text);
            if (field.numLines() <= kMostSpeechLines) continue;
            run.problem(fmt::format("{}: line {} of '{}' takes {} lines of {:.0f} in the speech box, not {} at most",
                                    entry.placeOf(row), index, key, field.numLines(), width, kMostSpeechLines));
        }
    }
}

const Step kFit{"check", "text-fit", [](Run& run) {
                    const Headless host;
                    const int language = Options::language;
                    const Font font = defaultFont();
                    for (int each = 0; each < Options::LANGUAGE_COUNT; ++each) {
                        Options::language = each;
                        setDefaultFont(fontOfLanguage(each));
                        checkPages(run, each, "dialogue");
                        checkPages(run, each, "npcs");
                        checkNames(run, each);
                        checkBanter(run, each);
                    }
                    Options::language = language;
                    setDefaultFont(font);
                }};

}  // namespace
}  // namespace vm::dev
