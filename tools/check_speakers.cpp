// Who says a line: a hero's face on words that call that same hero by name shows the wrong speaker.
#include <regex>
#include <string>

#include <fmt/format.h>

#include "harness/headless.h"
#include "registry.h"
#include "shell/options.h"
#include "text/text.h"
#include "text/text_table.h"

namespace vm::dev {
namespace {

constexpr std::string_view kSpokenKinds[] = {"dialogue", "battles", "npcs"};

// The ways of calling someone: opening the line with his name and a comma ("Dravik, look"), ending a clause with it
// ("Come on, Dravik.") or saying it alone after a sentence ("Nobody touch anything. Dravik."). Someone speaking of
// himself uses none of them; a name alone at the start of the line is a hero giving it ("Mireth. Warden.").
std::regex callOf(const std::string& name) {
    return std::regex("(^" + name + ",)|(, " + name + "[.!?,])|([.!?] " + name + "[.!?]( |$))");
}

const Step kSpeakers{"check", "speakers", [](Run& run) {
                         const Headless host;
                         const TextTable& names = textTable(Options::ENGLISH, "names");
                         std::vector<std::regex> calls;
                         for (int hero = 0; hero < std::ssize(names.rows("playerNames")); ++hero)
                             calls.push_back(callOf(names.row("playerNames", hero).text));
                         for (const std::string_view kind : kSpokenKinds) {
                             for (const auto& [key, entry] : textTable(Options::ENGLISH, kind).entries()) {
                                 for (int index = 0; index < std::ssize(entry.rows); ++index) {
                                     const TextRow& row = entry.rows[index];
                                     for (const int face : {row.portrait, row.altPortrait}) {
                                         const int hero = face > 0 ? Text::getPlayerNumberFromEmoticon(face) : 0;
                                         if (hero < 1 || hero > std::ssize(calls)) continue;
                                         run.count("lines");
                                         if (std::regex_search(row.text, calls[hero - 1]))
                                             run.problem(fmt::format("{}: line {} of '{}' is said by the hero it calls",
                                                                     entry.placeOf(row), index, key));
                                     }
                                 }
                             }
                         }
                     }};

}  // namespace
}  // namespace vm::dev
