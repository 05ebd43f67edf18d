// `check speech`: a speech box that takes its height from the widths of its line's letters, without laying the line
// out, is never wrong about it. Every line of banter in every language is laid out at a few widths and compared.
#include <fmt/format.h>

#include "battle_screen/battle_text.h"
#include "front_end/screens/parts.h"
#include "harness/game_session.h"
#include "registry.h"
#include "runtime/text_field.h"
#include "shell/options.h"
#include "text/text_table.h"
#include "widgets/label.h"

namespace vm::dev {
namespace {

const Step kSpeech{
    "check", "speech", [](Run& run) {
        GameSession game;
        const Font before = defaultFont();
        for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
            setDefaultFont(fontOfLanguage(language));
            for (const auto& [key, entry] : textTable(language, "battles").entries()) {
                for (const TextRow& row : entry.rows) {
                    if (!row.present || row.text.empty()) continue;
                    for (const double width : {240.0, 450.0, 590.0, 900.0}) {
                        const TextField laidOut(Rect{0, 0, width, 1000}, prose(18), row.text);
                        for (int lines = 1; lines <= 4; ++lines) {
                            if (!speechFitsLines(row.text, width, lines)) continue;
                            run.count("lines said to fit");
                            if (laidOut.numLines() <= lines) continue;
                            run.problem(fmt::format("{}: \"{}\" takes {} lines of {}, not {} at most", entry.place,
                                                    row.text, laidOut.numLines(), width, lines));
                        }
                    }
                }
            }
        }
        setDefaultFont(before);
    }};

}  // namespace
}  // namespace vm::dev
