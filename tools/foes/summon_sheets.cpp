// `sheet summons [--only PREFIX]`: a film strip of every caught foe fighting for the party.
#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle_screen/battle_menu.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/battle_session.h"
#include "harness/contact_sheet.h"
#include "registry.h"

namespace vm::dev {
namespace {

constexpr int kShots = 8;

// Calls the summon, and `onFrame` with the number of every frame until it has gone. Gives the number of frames.
int playSummon(const std::string& foeClass, const std::function<void(int)>& onFrame) {
    BattleSession battle({}, true);
    battle.setParty({1, 2, 3}, 20);
    battle.begin({"SlimeMud", "BushGreen", "DogTanuki"});
    for (Foe* foe : Battle::foes) {
        foe->HP *= 1000;
        foe->setHP();
    }
    Summon& summon = *Summons::find(foeClass);
    Battle::SP = Battle::maxSP = summon.SP;
    battle.command(static_cast<Spell*>(&summon));
    int frames = 0;
    const Ptr<Player> caller = Battle::currentPlayer;
    battle.await([&] {
        onFrame(++frames);
        return battle.over() || Battle::menu->turnStarted || Battle::currentPlayer != caller;
    });
    return frames;
}

std::vector<std::string> summonsToDraw(const Run& run) {
    GameSession game;
    std::vector<std::string> classes;
    for (const Summon* summon : Summons::ALL_SUMMONS) {
        if (summon->exists() && summon->fname.starts_with(run.args.only)) classes.push_back(summon->fname);
    }
    return classes;
}

void drawSummons(Run& run) {
    ContactSheet sheet({.cellWidth = 236, .cellHeight = 133, .columns = kShots, .rowsPerPage = 10});
    for (const std::string& foeClass : summonsToDraw(run)) {
        // The same seed plays the same battle twice: once to time it, once to film it.
        const int length = playSummon(foeClass, [](int) {});
        playSummon(foeClass, [&, shot = 1](int frame) mutable {
            if (shot > kShots || frame < length * shot / (kShots + 1)) return;
            sheet.add(fmt::format("{} {}", foeClass, frame), *Battle::stage, {0, 0, kStageWidth, kStageHeight});
            ++shot;
        });
        run.count("summons");
    }
    sheet.save(run.args.out / "summons");
}

const Step kSummonSheets{"sheet", "summons", drawSummons};

}  // namespace
}  // namespace vm::dev
