// `sheet foes`: every species; with `--only PREFIX` the clips of a family as film strips, with `--only CLIP` one clip.
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle_screen/status_display.h"
#include "foes/foe_look.h"
#include "harness/contact_sheet.h"
#include "harness/foe_bout.h"
#include "registry.h"
#include "shell/debug.h"
#include "text/set_strings.h"
#include "widgets/key_icons.h"
#include "widgets/record_art.h"

namespace vm::dev {
namespace {

// Three status icons where a battle puts a foe's status row: at its fourth point, as a row of three is scaled.
Ref<Clip> statusRowOf(const Figure& figure) {
    const Ref<Clip> row = make<Clip>();
    const Point at = figure.point(4);
    row->setPosition(at.x, at.y + 12).setScale(0.95);
    for (int place = 0; const Status status : {Status::POISON, Status::STUN, Status::BURN})
        row->addChild(&make<StatusIcon>(iconOf(status), "STATUS_INFO", 0)->setPosition(32 * place++ - 28, -12));
    return row;
}

// A foe at its size in battle, with its status row, under its icon and its figure on the map.
Ref<Clip> portraitOf(const FoeRecord& foe, int skin) {
    const Ref<Clip> portrait = make<Clip>();
    const Ref<Figure> figure = foeFigure(foe, skin);
    figure->scaleX *= foe.graphicScale / 100.0;
    figure->scaleY *= foe.graphicScale / 100.0;
    portrait->addChild(figure);
    portrait->addChild(statusRowOf(*figure));
    if (skin != foe.skins.first) return portrait;
    const Rect box = portrait->bounds();
    portrait->addChild(&foeIcon(foe)->setPosition(box.right() + 44, box.bottom() - 125));
    portrait->addChild(&foeMapFigure(foe.name)->setPosition(box.right() + 44, box.bottom() - 6));
    return portrait;
}

void drawSpecies(Run& run) {
    GameSession game;
    ContactSheet sheet({.cellWidth = 236, .cellHeight = 190, .columns = 8, .rowsPerPage = 6});
    for (const FoeRecord* foe : allFoeRecords()) {
        for (int skin = foe->skins.first; skin <= foe->skins.last; ++skin) {
            const Ref<Clip> portrait = portraitOf(*foe, skin);
            // Small foes are all shown at one scale, so that their sizes can be compared.
            const Rect box = portrait->bounds();
            const Rect view = box.united({box.center().x - 125, box.bottom() - 170, 250, 170}).grown(6);
            const std::string& name = SetStrings::getFoesFile().name(Foe::textKey(foe->name));
            sheet.add(skin == foe->skins.first ? fmt::format("{}: {}", foe->name, name) : "", *portrait, view);
        }
        run.count("foes");
    }
    sheet.save(run.args.out / "foes");
}

// The species that has the clip's moves, or failing that any of the family.
const FoeRecord* playerOf(const ClipScript& clip) {
    const FoeRecord* found = nullptr;
    for (const FoeRecord* foe : allFoeRecords()) {
        if (foe->graphicType != clip.prefix || !foe->takeTurn) continue;
        if (std::ranges::count(moveClipsOf(*foe), &clip) > 0 || foe->dieAnim == clip.action) return foe;
        if (!found) found = foe;
    }
    return found;
}

// Plays the clip in a battle and adds so many of its frames. Close up, the camera follows the figure.
void film(ContactSheet& sheet, const ClipScript& script, int shots, bool closeUp) {
    const FoeRecord* record = playerOf(script);
    if (!record) return;
    FoeBout bout;
    Debug::dialogueEnabled = false;
    bout.fight(Wave{{.foe = std::string(record->name), .x = 780, .y = 340}});
    Foe& foe = bout.foe();
    bout.start(foe, script.action);
    const Ref<TargetMC> clip = foe.graphic->activeMC;
    const double size = std::max(170.0, 1.7 * (clip->getY(1) - clip->getY(4)));
    for (int shot = 1; shot <= shots; ++shot) {
        // The last frame hands over to another clip, so the strip stops just short of it.
        const int frame = std::max(1, (script.length - 1) * shot / shots);
        bout.stepUntil([&] { return clip->currentFrame() >= frame || clip->removed(); }, 4 * script.length);
        const Rect view = closeUp ? Rect{clip->x - 0.7 * size, clip->y - 0.85 * size, 1.2 * size, size}
                                  : Rect{0, 0, kStageWidth, kStageHeight};
        sheet.add(fmt::format("{} {}", script.action, clip->currentFrame()), *Battle::stage, view);
    }
}

void drawFoes(Run& run) {
    const std::string& only = run.args.only;
    if (only.empty()) return drawSpecies(run);
    if (const ClipScript* clip = findClipScript(only)) {
        ContactSheet sheet({.cellWidth = 480, .cellHeight = 270, .columns = 4, .rowsPerPage = 4});
        film(sheet, *clip, 16, false);
        run.count("clips");
        sheet.save(run.args.out / ("foes-" + only));
        return;
    }
    const auto isOfFamily = [&](const ClipScript* clip) { return clip->prefix == only; };
    if (std::ranges::none_of(allClipScripts(), isOfFamily)) return run.problem("there is no clip or family " + only);
    ContactSheet sheet({.cellWidth = 156, .cellHeight = 130, .columns = 12, .rowsPerPage = 12});
    for (const ClipScript* clip : allClipScripts()) {
        if (!isOfFamily(clip) || clip->action == "stand") continue;
        film(sheet, *clip, 12, true);
        run.count("clips");
    }
    sheet.save(run.args.out / ("foes-" + only));
}

const Step kFoeSheets{"sheet", "foes", drawFoes};

}  // namespace
}  // namespace vm::dev
