// `check ink`: the boxes that the icons take from the .ink file beside their drawing are the boxes their ink has now.
// The game reads them so as not to measure every icon in every sitting, the first battle's dearest work. After a
// drawing changes, `check --part ink write` measures the boxes again.
#include <fmt/format.h>

#include <algorithm>

#include "art/svg_document.h"
#include "registry.h"
#include "runtime/content.h"
#include "runtime/files.h"

namespace vm::dev {
namespace {

constexpr std::string_view kHeading =
    "# Written by `vellmoor-dev check --part ink write` from the drawing of the same name: the box of each part's "
    "ink,\n"
    "# as its id, left, top, width and height.\n";

const Step kInks{
    "check", "ink", [](Run& run) {
        const bool writing = std::ranges::find(run.args.words, "write") != run.args.words.end();
        for (const std::string& drawing : contentFiles("art/icons", ".svg")) {
            const std::string inks = drawing.substr(0, drawing.size() - 4) + ".ink";
            // A document of its own, which measures every part, whatever the file beside it says.
            const std::string measured = std::string(kHeading) + SvgDocument(drawing, readContent(drawing)).inkLines();
            run.count("drawings");
            if (writing) {
                if (const std::error_code error = writeFileSafely(contentFolder() / inks, measured)) {
                    run.problem(fmt::format("{}: cannot be written: {}", inks, error.message()));
                }
                continue;
            }
            if (!contentExists(inks)) {
                run.problem(inks + ": missing; `check --part ink write` measures it");
                continue;
            }
            const std::vector<std::string> want = split(measured, '\n'), have = split(readContent(inks), '\n');
            const auto [wanted, had] = std::ranges::mismatch(want, have);
            if (wanted == want.end() && had == have.end()) continue;
            run.problem(
                fmt::format("{}:{}: the drawing's ink gives \"{}\"; `check --part ink write` measures "
                            "them again",
                            inks, had - have.begin() + 1, wanted == want.end() ? "" : *wanted));
        }
    }};

}  // namespace
}  // namespace vm::dev
