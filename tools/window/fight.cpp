// vellmoor-fight: one formation fought in the real window, straight from the catalogue, with no map around it.
// The heroes can be left to choose for themselves, so that a foe's clips, banter and summons can be watched to the end.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/battle_text.h"
#include "battle_screen/foe_naming.h"
#include "battle_screen/target_button.h"
#include "formations/formation.h"
#include "platform/host.h"
#include "runtime/content.h"
#include "runtime/random.h"
#include "runtime/services.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/main.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "skills/spells.h"

namespace vm {
namespace {

struct Choices {
    std::string formation;
    bool alternative = false;
    std::vector<int> party{1, 2, 3};
    int level = 30;
    int background = 1;
    int difficulty = Options::NORMAL;
    bool multiHits = false;
    bool still = false;  // foes without their idle moves
    bool automatic = false;
    bool fast = false;
    bool skilled = false;  // every skill at its top level, and SP without end
};

// A line of banter stays this long, in frames, before it is read on.
constexpr int kReadingTime = 75;
// And the battle's end this long.
constexpr int kClosingTime = 120;

// The hero whose turn it is strikes with a skill at random, once nothing is moving or speaking.
void chooseForTheHero() {
    static int reading = 0;  // the handler may be copied, so what it counts is kept here
    const Ref<BattleMenu> menu = BattleMenu::shown();
    if (!menu || Battle::end) return;
    if (menu->speechOpen() && menu->speechBox) {
        if (++reading >= kReadingTime) {
            reading = 0;
            menu->speechBox->nextText();
        }
        return;
    }
    reading = 0;
    if (!menu->turnStarted || Battle::stage->checkBusy() != 0) return;
    if (menu->naming && menu->naming->busy()) return menu->naming->close();
    Player& hero = *Battle::currentPlayer;
    std::vector<Spell*> offered{hero.skillsLimit.at(0)};
    for (Spell* skill : hero.skillsMain) {
        if (!skill || skill->level == 0) continue;
        Spell* const form = Spell::getUpgrades(skill);
        if (form->cooldown == 0 && (form->unsyphonable || !hero.has(Status::SYPHON))) offered.push_back(form);
    }
    menu->selectSkill(offered[looksRandom().below(std::ssize(offered))]);
    if (!menu->turnStarted || menu->crosshairs.empty()) return;
    const TargetButton& button = *menu->crosshairs[looksRandom().below(std::ssize(menu->crosshairs))];
    menu->selectTarget(button.target, button.alternative, button.ring);
}

void startFight(const Choices& choices) {
    startGame();
    Game::root->gotoAndStop("game");
    Game::root->initMore();
    Options::altFoes = choices.alternative;
    Options::multihits = choices.multiHits;
    Options::idleFoes = !choices.still;
    Options::difficulty = static_cast<Options::Difficulty>(choices.difficulty);
    if (choices.fast) Debug::toggleSpeed();
    Global::battleMode = false;
    Main::newGame();
    Game::mode = Game::BATTLE;

    const Formation* formation =
        choices.alternative ? BattlesAlt::find(choices.formation) : Battles::find(choices.formation);
    if (!formation) throw Fault(fmt::format("there is no formation \"{}\"", choices.formation));
    if (choices.skilled) {
        Debug::infiniteSP = true;
        for (Spell* skill : Spells::ALL_SPELLS) {
            skill->owned = true;
            skill->level = std::max(skill->maxLevel(), skill->level);
        }
    }
    Game::party.clear();
    for (const int number : choices.party) Game::party.push_back(&*Players::byNumber(number));
    for (Player* hero : Players::PLAYERS) Debug::setLevel(choices.level - toInt(hero->level), *hero);

    Game::background = choices.background;
    Battle::begin(*formation, choices.background);
    Battle::menu->addFrame();

    // Once the battle has ended, its last moments are shown and the run ends with what became of it.
    Clip& watcher = Game::root->add<Clip>();
    watcher.onEnterFrame([automatic = choices.automatic] {
        static int afterTheEnd = 0;
        if (automatic && Battle::stage && !Battle::end) chooseForTheHero();
        if (afterTheEnd == 0 && Battle::stage && !Battle::end) return;
        if (afterTheEnd++ == 0) fmt::print("{} in wave {}\n", Battle::foes.empty() ? "won" : "lost", Battle::wave);
        if (afterTheEnd == kClosingTime) platform().window->quit();
    });
}

}  // namespace
}  // namespace vm

int main(int argc, char** argv) {
    vm::Choices choices;
    CLI::App app("Fights one formation in the window, with no map around it. The battle ends the run.",
                 "vellmoor-fight");
    app.add_option("formation", choices.formation, "The formation, by its name in the catalogue")->required();
    app.add_flag("--alternative", choices.alternative, "From the catalogue of the alternative foes");
    app.add_option("--party", choices.party, "The heroes' numbers, 1 to 5")->delimiter(',')->check(CLI::Range(1, 5));
    app.add_option("--level", choices.level, "The level of every hero")->check(CLI::Range(1, 99));
    app.add_option("--background", choices.background, "The battle's background");
    app.add_option("--difficulty", choices.difficulty, "From 0 (the foes hit softly) to 4; 3 is hard")
        ->check(CLI::Range(0, 4));
    app.add_flag("--multi-hits", choices.multiHits, "Blows land as several hits");
    app.add_flag("--still", choices.still, "Foes without their idle animations");
    app.add_flag("--auto", choices.automatic, "The heroes choose for themselves");
    app.add_flag("--skilled", choices.skilled, "Every skill at its top level, and SP without end");
    app.add_flag("--fast", choices.fast, "120 frames a second");
    CLI11_PARSE(app, argc, argv);
    try {
        vm::runInWindow([&] { vm::startFight(choices); }, false);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellmoor-fight: {}\n", error.what());
        return 1;
    }
}
