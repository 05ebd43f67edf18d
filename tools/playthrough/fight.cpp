#include "playthrough/fight.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle/players.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/command_menu.h"
#include "battle_screen/target_button.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "formations/formation.h"
#include "harness/battle_by_hand.h"
#include "items/item.h"
#include "playthrough/pilot.h"
#include "playthrough/tactics.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "skills/spells.h"

namespace vm::dev {
namespace {

constexpr std::size_t kSummonsWanted = 5;

class Fight {
public:
    Fight(Pilot& pilot, const std::function<void()>& wayBack) : pilot_(pilot), hand_(pilot.game), wayBack_(wayBack) {}

    FightReport play() {
        report_.formation = Battle::foeWaves->name;
        const std::size_t caughtBefore = Summons::OWNED_SUMMONS.size();
        while (awaitTurn()) {
            ++report_.turns;
            report_.endlessWave = Battle::endlessBattle ? Battle::endlessBattleWave : 0;
            // The endless battle is left as soon as the wave of its medal has begun: there is nothing more to win,
            // unless the party came for something else.
            const bool held =
                leaveOnceHeld ? leaveOnceHeld() && Game::fleeable : Battle::endlessBattle && Medals::endgame.unlocked;
            if (held) {
                runFrom();
                report_.fled = true;
                continue;
            }
            // A fight that goes nowhere, with a save to come back to, is run from, and met again or left be.
            if (turnsOnThisWave() > mostTurnsOnAWave && wayBack_ && Game::fleeable) {
                runFrom();
                report_.lost = report_.fled = true;
                continue;
            }
            if (turnsOnThisWave() > mostTurnsOnAWave)
                throw Fault(fmt::format("{} is not won in {} turns", report_.formation, mostTurnsOnAWave));
            pilot_.shoot(fmt::format("battle-{}-wave{}", report_.formation, Battle::wave));
            if (report_.turns % 15 == 0)
                pilot_.shoot(fmt::format("battle-{}-turn{}", report_.formation, report_.turns));
            give(chooseOrder(*Battle::currentPlayer, Summons::OWNED_SUMMONS.size() < kSummonsWanted));
        }
        if (report_.fled) return runAway();
        if (Battle::playersDead() && Battle::defeatIsHarmless()) return lose();
        if (Battle::playersDead() && wayBack_) return loseToSave();
        if (Battle::playersDead())
            throw Fault(
                fmt::format("the party fell in {} after {} turns{}", report_.formation, report_.turns, laterWave()));
        for (std::size_t count = caughtBefore; count < Summons::OWNED_SUMMONS.size(); ++count) pilot_.note("captures");
        if (Flags::FINAL_BOSS_DEFEATED.quantity != 0) return endStory();

        // A bout in the arena pays nothing, and its spoils are never shown: the battle ends by itself.
        if (Flags::battleEvent == Flags::ARENA_BATTLE) {
            pilot_.shoot("victory");
        } else {
            pilot_.await("the rewards", [&] { return !read() && pilot_.canPress("rewards/done"); });
            report_.EXP = Battle::experiencePool;
            pilot_.shoot("victory");
            pilot_.press("rewards/done");
        }
        pilot_.await("the map after a battle", [&] { return !read() && !Battle::running(); });
        pilot_.note("battles");
        return report_;
    }

private:
    // A rush or the endless battle brings wave after wave, and each of them may go nowhere; any other battle, as a
    // whole.
    int turnsOnThisWave() {
        const bool waveByWave = Flags::battleEvent >= Flags::FOE_RUSH && Flags::battleEvent <= Flags::ENDLESS_BATTLE;
        if (!waveByWave) return report_.turns;
        if (std::exchange(waveCounted_, Battle::wave) != Battle::wave) turnsBeforeWave_ = report_.turns - 1;
        return report_.turns - turnsBeforeWave_;
    }

    // How much the foes that stood had left, and of a battle of several waves, the one that was reached.
    static double foesLeft() {
        double left = 0, full = 0;
        for (const Foe* foe : Battle::foes) {
            if (foe->dead) continue;
            left += std::max(foe->realHP, 0);
            full += foe->maxHP;
        }
        return full > 0 ? 100 * left / full : 0;
    }

    // The endless battle draws every wave afresh: which foes of it still stood.
    static std::string standingInTheEndless() {
        std::string standing;
        for (const Foe* foe : Battle::foes) {
            if (Battle::endlessBattle && !foe->dead)
                standing += (standing.empty() ? "" : ", ") + std::string(foe->className());
        }
        return standing.empty() ? "" : ", before " + standing;
    }

    static std::string laterWave() {
        const std::size_t waves = Battle::foeWaves->waves.size();
        const std::string wave = waves < 2 ? "" : fmt::format(" in wave {} of {},", Battle::wave, waves);
        return fmt::format(",{} the foes at {:.0f} % of their health{}", wave, foesLeft(), standingInTheEndless());
    }

    void noteWhatWasLeft() {
        report_.lostIn = laterWave();
        report_.foesLeftPercent = static_cast<int>(std::lround(foesLeft()));
    }

    FightReport lose() {
        report_.lost = true;
        noteWhatWasLeft();
        pilot_.shoot("defeat-" + report_.formation);
        pilot_.await("the map after a lost battle", [&] { return !read() && !Battle::running(); });
        pilot_.note("battles lost");
        return report_;
    }

    FightReport runAway() {
        pilot_.shoot("fled-" + report_.formation);
        pilot_.await("the map after running away", [&] { return !read() && !Battle::running(); });
        pilot_.note("battles fled");
        return report_;
    }

    // The last battle pays nothing: the world is saved, and the heroes wake at home.
    FightReport endStory() {
        pilot_.shoot("the-end-" + report_.formation);
        pilot_.await(
            "home after the last battle", [] { return !Battle::running() && Game::mode == Game::MAP; }, 60);
        pilot_.note("battles");
        return report_;
    }

    // The game is over, and comes back from the save made before the battle.
    FightReport loseToSave() {
        report_.lost = report_.reloaded = true;
        noteWhatWasLeft();
        pilot_.shoot("defeat-" + report_.formation);
        wayBack_();
        pilot_.note("battles lost");
        return report_;
    }

    // False once the battle is decided.
    bool awaitTurn() {
        constexpr int kMostSeconds = 200, kMenuFrames = 6;
        const auto settled = [&] {
            watchHealth();
            // Under the challenge of the turn time limit, the pilot gives every order long before the clock runs out.
            if (BattleMenu::shown() && BattleMenu::shown()->timesUp)
                throw Fault("a hero's turn ran out of time in " + report_.formation);
            return !read() && (Battle::end || BattleMenu::shown()->turnStarted);
        };
        do {
            if (!pilot_.game.stepUntil(settled, kMostSeconds * kTicksPerSecond)) {
                throw Fault(
                    fmt::format("no turn comes in {}; busy: {}", report_.formation, Battle::stage->printBusy()));
            }
            pilot_.game.step(kMenuFrames);
        } while (!settled());
        return !Battle::end;
    }

    // Clicks on through a speech or the news of a catch; false if neither is showing.
    bool read() {
        if (!BattleMenu::shown() || !BattleMenu::shown()->isBusy()) return false;
        const std::string box = BattleMenu::shown()->speechBox ? "speechBox" : "naming/confirm";
        if (!pilot_.canPress(box)) return true;
        pilot_.glance(BattleMenu::shown()->speechBox ? "speech-" + report_.formation : "caught");
        if (pilot_.canPress(box)) pilot_.game.click(box);
        return true;
    }

    void watchHealth() {
        health_.watch(Battle::players);
        health_.fillIn(report_);
    }

    void give(const Order& order) {
        const std::string key = order.what.item() ? order.what.item()->key : order.what.spell()->key;
        pilot_.press(fmt::format("commandMenu/{}", order.command));
        // A plain attack has no list.
        if (BattleMenu::shown()->listMenu) {
            pilot_.glance(fmt::format("list-{}", order.command));
            pilot_.press("list/" + key);
        }
        if (BattleMenu::shown()->turnStarted) aim(order.target);
        if (BattleMenu::shown()->commandMenu && BattleMenu::shown()->commandMenu->aiming())
            throw Fault(key + " was not accepted");

        if (order.command == "summon") pilot_.note("summons");
        const TargetKind kind = order.what.target();
        report_.heals += order.command == "item" || kind == TargetKind::ONE_ALLY || kind == TargetKind::ALL_ALLY;
    }

    // The battle, and with it the menu, may be gone as soon as the order is given.
    void runFrom() {
        pilot_.press("commandMenu/tactics");
        pilot_.glance("list-tactics");
        pilot_.press("list/" + Spells::flee.key);
        if (BattleMenu::shown() && BattleMenu::shown()->turnStarted) aim(nullptr);
    }

    // The game offers a single sight in place of a ring, or the other way round, when it makes no difference. One that
    // it offers and covers is no such case: pressing another would do another thing, unless the other is a twin, a foe
    // of the same kind stacked on the very spot, as a player can press only the one on top.
    void aim(const Target* target) {
        std::optional<Point> spot;
        bool offered = false, reachedIt = false;
        const TargetButton* wantedSight = nullptr;
        for (const Ref<TargetButton>& button : BattleMenu::shown()->crosshairs) {
            if (button->shape == TargetButton::Shape::SWAP) continue;
            const bool wanted = button->target.get() == target;
            offered |= wanted;
            if (wanted) wantedSight = button.get();
            if (!wanted && spot) continue;
            if (const auto reached = pilot_.game.reach(button)) {
                spot = reached;
                reachedIt |= wanted;
            }
        }
        if (offered && !reachedIt) {
            for (const Ref<TargetButton>& button : BattleMenu::shown()->crosshairs) {
                if (!isTwin(*button, *wantedSight)) continue;
                if (const auto reached = pilot_.game.reach(button)) return hand_.pressAt(*reached);
            }
        }
        if (offered && !reachedIt)
            throw Fault(fmt::format("the {} is covered in {}", target ? "sight on " + target->name : "ring",
                                    report_.formation));
        if (!spot) throw Fault("there is nothing to aim at in " + report_.formation);
        hand_.pressAt(*spot);
    }

    static bool isTwin(const TargetButton& sight, const TargetButton& wanted) {
        const Target* one = sight.target.get();
        const Target* other = wanted.target.get();
        return one && other && one != other && !one->isPlayer && !other->isPlayer && sight.shape == wanted.shape &&
               sight.position() == wanted.position() && one->className() == other->className();
    }

    Pilot& pilot_;
    BattleByHand hand_;
    FightReport report_;
    HealthWatch health_;
    const std::function<void()>& wayBack_;
    int waveCounted_ = -1, turnsBeforeWave_ = 0;
};

}  // namespace

void HealthWatch::watch(const std::vector<Player*>& row) {
    std::map<const Player*, int> seen;
    long long rowHP = 0;
    for (const Player* hero : row) {
        const int left = std::max(hero->realHP, 0);
        if (100 * left / hero->maxHP < lowestPercent_) {
            lowestPercent_ = 100 * left / hero->maxHP;
            lowestHero_ = hero->name;
        }
        if (!std::exchange(down_[hero], hero->dead) && hero->dead) ++falls_;
        if (const auto before = lastSeen_.find(hero); before != lastSeen_.end() && before->second > left)
            lost_ += before->second - left;
        seen[hero] = left;
        rowHP += hero->maxHP;
    }
    lastSeen_ = std::move(seen);
    fullestRow_ = std::max(fullestRow_, rowHP);
    rowHeroes_ = std::max(rowHeroes_, static_cast<int>(row.size()));
}

void HealthWatch::fillIn(FightReport& report) const {
    report.lowestPercent = lowestPercent_;
    report.lowestHero = lowestHero_;
    report.falls = falls_;
    report.rowHeroes = rowHeroes_;
    report.rowLostPercent = fullestRow_ > 0 ? static_cast<int>(100 * lost_ / fullestRow_) : 0;
}

bool wasARealFight(const FightReport& fight) {
    constexpr int kSafestPercent = 60, kHalf = 50, kWhole = 100, kMostTurnsToFall = 10;
    if (fight.lowestPercent <= kSafestPercent && fight.rowLostPercent > kHalf) return true;
    return fight.rowHeroes == 1 && fight.rowLostPercent > kWhole &&
           fight.rowLostPercent * kMostTurnsToFall >= kWhole * fight.turns;
}

std::string describe(const FightReport& fight) {
    const std::string reached = fight.endlessWave > 0 ? fmt::format(" to wave {}", fight.endlessWave) : "";
    return fmt::format("{}: {} turns{}, {} of them healing; lowest HP {} %, {} % lost by the row, {} falls{}",
                       fight.formation, fight.turns, reached, fight.heals, fight.lowestPercent, fight.rowLostPercent,
                       fight.falls,
                       fight.fled   ? "; fled"
                       : fight.lost ? "; lost" + fight.lostIn
                                    : fmt::format("; {} EXP", fight.EXP));
}

FightReport fight(Pilot& pilot, const std::function<void()>& wayBack) {
    return Fight(pilot, wayBack).play();
}

}  // namespace vm::dev
