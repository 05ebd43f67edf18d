/*
 * Parses the command line, checks that the content folders exist and then runs the game in a
 * window. An exception from the check or the run is printed to stderr and turned into exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "host/startup.h"
#include "platform/host.h"
#include "runtime/content.h"

int main(int argc, char** argv) {
    bool timings = false;
    CLI::App app("Vellmoor, a turn-based role-playing game. It is played with a mouse or by touch.", "vellmoor");
    app.footer(
        "Saves and options are kept in $XDG_DATA_HOME/vellmoor (by default ~/.local/share/vellmoor).\n"
        "For cloud saves, set VELLMOOR_CLOUD_DIR to a folder that is synchronised between your machines.");
    app.set_version_flag("--version", "Vellmoor " VELLMOOR_VERSION);
    app.add_flag("--timings", timings, "Print when the first frame was shown and, every second, how many have been");
    // The macro returns from main by itself for --help, --version and bad arguments, so these work
    // without the content folders.
    CLI11_PARSE(app, argc, argv);

    try {
        for (const char* folder : {"art", "text"}) {
            if (!vm::contentExists(folder))
                throw vm::Fault("the game's content is missing from " + vm::contentFolder().string());
        }
        vm::runInWindow(vm::startGame, timings);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellmoor: {}\n", error.what());
        return 1;
    }
}
