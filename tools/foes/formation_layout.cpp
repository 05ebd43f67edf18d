// `check --part formations` and `sheet formations`: who stands where, and whether everyone can be seen.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/foe_record.h"
#include "battle_screen/layout.h"
#include "clips/clip_script.h"
#include "foes/foe_look.h"
#include "formations/catalogue.h"
#include "formations/endless_patterns.h"
#include "harness/contact_sheet.h"
#include "harness/game_session.h"
#include "registry.h"
#include "shell/pending.h"

namespace vm::dev {
namespace {

// How much of a foe must show from behind those in front of it, and how much of it must be on the stage.
constexpr double kLeastUncovered = 0.5, kLeastOnStage = 0.75;
// Silhouettes are compared in squares of this many stage units.
constexpr int kGrain = 5;
// How much of a foe may lie under the plates along the top of the stage: a crown's tips or a raised hand, but not a
// head. Above the stage nothing may reach, however little: the window's top edge cuts it off.
constexpr double kMostUnderTheBars = 0.1;

using Square = std::pair<int, int>;

bool underTheBars(const Square& square) {
    return square.second * kGrain < BattleLayout::kUnderFoeBars;
}

std::string titleOf(const Formation& formation, int wave) {
    return fmt::format("{}{} {}", formation.name, formation.alternative ? " (alternative)" : "", wave + 1);
}

// The entry's foe with its feet on the origin.
Ref<Figure> figureOf(const FormationEntry& entry) {
    const FoeRecord& foe = *findFoeRecord(entry.foe);
    const Ref<Figure> figure = foeFigure(foe);
    const double scale = (entry.scale != 0 ? entry.scale : foe.graphicScale) / 100.0;
    figure->scaleX *= scale;
    figure->scaleY *= scale;
    return figure;
}

class Silhouettes {
public:
    // The squares of the stage that the entry's foe fills.
    std::vector<Square> of(const FormationEntry& entry) {
        auto [found, isNew] = aroundFeet_.try_emplace({entry.foe, entry.scale});
        if (isNew) found->second = trace(entry);
        std::vector<Square> squares = found->second;
        for (auto& [column, row] : squares) {
            column += entry.x / kGrain;
            row += entry.y / kGrain;
        }
        return squares;
    }

private:
    static std::vector<Square> trace(const FormationEntry& entry) {
        constexpr int kReach = 160;  // squares from the feet, each way
        const Ref<Figure> figure = figureOf(entry);
        figure->withShadow = false;
        DrawList list;
        figure->render(list, {});
        const Rect view{-kReach * kGrain, -kReach * kGrain, 2 * kReach * kGrain, 2 * kReach * kGrain};
        const Bitmap bitmap = renderBitmap(list, view, 2 * kReach, 2 * kReach, Color().withAlpha(0));
        std::vector<Square> squares;
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                if (bitmap.row(row)[column] >> 24 >= 128) squares.emplace_back(column - kReach, row - kReach);
            }
        }
        return squares;
    }

    std::map<std::pair<std::string, int>, std::vector<Square>> aroundFeet_;
};

// The glitch zones pile their foes up and push them off the edge on purpose.
bool isGlitched(const Wave& wave) {
    const auto odd = [&](const FormationEntry& entry) {
        const auto samePlace = [&](const FormationEntry& other) { return other.x == entry.x && other.y == entry.y; };
        return entry.scale < 0 || entry.y > 500 || std::ranges::count_if(wave, samePlace) > 1;
    };
    return std::ranges::any_of(wave, odd);
}

// A foe whose entrance sends it behind the others, whatever its slot.
bool standsBehind(const FormationEntry& entry) {
    const Ptr<const FoeRecord> foe = findFoeRecord(entry.foe);
    const ClipScript* intro = foe ? findClipScript(std::string(foe->graphicType) + "intro") : nullptr;
    bool behind = false;
    if (intro) intro->forEachStep([&](int, const script::StepData& step) { behind |= step.name == "behindTheWave"; });
    return behind;
}

void checkLayout(Run& run, const std::string& title, const Wave& wave, Silhouettes& silhouettes) {
    const Rect stageArea{0, 0, kStageWidth / kGrain, kStageHeight / kGrain};
    // Back to front: in slot order, but those that stand behind the wave first.
    std::vector<const FormationEntry*> drawn;
    for (const FormationEntry& entry : wave) drawn.push_back(&entry);
    std::ranges::stable_partition(drawn, standsBehind, [](const FormationEntry* entry) { return *entry; });
    std::set<Square> inFront;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const FormationEntry* entry = *it;
        if (!findFoeRecord(entry->foe)) continue;
        const std::vector<Square> squares = silhouettes.of(*entry);
        if (squares.empty()) continue;
        double uncovered = 0, onStage = 0;
        for (const Square& square : squares) {
            uncovered += inFront.insert(square).second;
            onStage += stageArea.contains(Point(square.first, square.second));
        }
        const auto demand = [&](double count, double least, const char* what) {
            if (count >= least * squares.size()) return;
            run.problem(fmt::format("{}: {}: only {:.0f}% of the {} at {},{} {}", entry->written, title,
                                    100 * count / squares.size(), entry->foe, entry->x, entry->y, what));
        };
        demand(uncovered, kLeastUncovered, "can be seen");
        demand(onStage, kLeastOnStage, "is on the stage");
        if (const double under = std::ranges::count_if(squares, underTheBars);
            under > kMostUnderTheBars * squares.size())
            run.problem(fmt::format("{}: {}: {:.0f}% of the {} at {},{} is under the foes' bars", entry->written, title,
                                    100 * under / squares.size(), entry->foe, entry->x, entry->y));
        if (const int top = std::ranges::min(squares, {}, &Square::second).second; top < 0)
            run.problem(fmt::format("{}: {}: the top of the {} at {},{} is {} above the stage", entry->written, title,
                                    entry->foe, entry->x, entry->y, -top * kGrain));
    }
}

void checkClass(Run& run, const std::string& where, std::string_view foeClass) {
    if (!findFoeRecord(foeClass) && !isPending("foe", foeClass))
        run.problem(fmt::format("{}: there is no foe {}", where, foeClass));
}

void checkEndlessPools(Run& run) {
    for (const auto* patterns : {&Battles::kUsualPatterns, &Battles::kHeavyPatterns, &Battles::kTestPatterns}) {
        for (const Battles::Pattern& pattern : *patterns) {
            for (const std::vector<Battles::Pool>& role : pattern.roles) {
                for (const Battles::Pool& pool : role) {
                    for (const std::string_view foeClass : pool) checkClass(run, "the endless battle", foeClass);
                }
            }
        }
    }
}

void checkFormations(Run& run) {
    GameSession game;
    Silhouettes silhouettes;
    for (const Formation* formation : FormationCatalogue::ofGame().all()) {
        if (!run.wants(formation->name)) continue;
        for (int index = 0; const Wave& wave : formation->waves) {
            const std::string title = titleOf(*formation, index++);
            for (const FormationEntry& entry : wave) checkClass(run, entry.written, entry.foe);
            if (!isGlitched(wave)) checkLayout(run, title, wave, silhouettes);
        }
        run.count("formations");
    }
    if (run.args.only.empty()) checkEndlessPools(run);
}

void drawFormations(Run& run) {
    GameSession game;
    ContactSheet sheet({.cellWidth = 270, .cellHeight = 310, .columns = 7, .rowsPerPage = 4});
    for (const Formation* formation : FormationCatalogue::ofGame().all()) {
        if (!formation->name.starts_with(run.args.only)) continue;
        for (int index = 0; const Wave& wave : formation->waves) {
            const Ref<Clip> scene = make<Clip>();
            for (const FormationEntry& entry : wave) {
                if (findFoeRecord(entry.foe)) scene->addChild(&figureOf(entry)->setPosition(entry.x, entry.y));
            }
            const std::string title = titleOf(*formation, index++);
            if (scene->numChildren() == 0) continue;
            sheet.add(title, *scene, {540, 0, kStageWidth - 540, 500});
            run.count("waves");
        }
    }
    sheet.save(run.args.out / "formations");
}

const Step kCheckFormations{"check", "formations", checkFormations};
const Step kFormationSheets{"sheet", "formations", drawFormations};

}  // namespace
}  // namespace vm::dev
