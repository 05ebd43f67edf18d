#pragma once

#include <map>
#include <string>
#include <vector>

#include "formations/formation.h"
#include "runtime/content.h"

namespace vm {

// Both catalogues of formations, as docs/content/formations.md describes their files.
class FormationCatalogue {
public:
    // The game's own, read from content/formations/ on first use. Its formations keep their addresses for good.
    static const FormationCatalogue& ofGame();

    // Each throws a ContentError at the first line that is unsound. Levels are read after the formations they name.
    void readFormations(const std::vector<ContentLine>& lines);
    void readStoryLevels(const std::vector<ContentLine>& lines);

    const Formation* find(std::string_view name, bool alternative) const;

    // The main catalogue and then the alternative one, each by name.
    std::vector<const Formation*> all() const;

private:
    using ByName = std::map<std::string, Formation, std::less<>>;

    Formation& add(const ContentLine& heading);

    ByName main_, alternative_;
};

}  // namespace vm
