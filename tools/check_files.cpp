// Reads every content file before anything is checked. A file that cannot be read is reported once, as
// `file:line: what`, and nothing else is checked until it reads: every other check would only report what is missing
// because of it, such as a layout, a formation or an effect.
#include "art/effect.h"
#include "formations/catalogue.h"
#include "overworld/layout/layout.h"
#include "registry.h"
#include "shell/pending.h"
#include "text/set_strings.h"

namespace vm::dev {
namespace {

const Step kFiles{
    "check", "files",
    [](Run& run) {
        takeFaults();
        for (const auto read : std::initializer_list<void (*)()>{
                 [] { layouts(); },
                 [] { allEffects(); },
                 [] { FormationCatalogue::ofGame(); },
                 [] { isPending("map", "0"); },
                 [] {
                     for (const auto table :
                          {&SetStrings::getNamesFile, &SetStrings::getMenusFile, &SetStrings::getEquipsFile,
                           &SetStrings::getFoesFile, &SetStrings::getItemsFile, &SetStrings::getCardsFile,
                           &SetStrings::getMedalsFile, &SetStrings::getSkillsFile, &SetStrings::getBattlesFile,
                           &SetStrings::getDialogueFile, &SetStrings::getNpcFile})
                         table();
                 },
             }) {
            guarded(read);
        }
        for (const std::string& fault : takeFaults()) run.problem(fault);
    },
    Step::kFirst};

}  // namespace
}  // namespace vm::dev
