/*
 * Pays out a won battle and then plays the result as an animation. The constructor draws the
 * heading, counters and heroes, and pay then hands out the pools, writing the boosted amounts back
 * to Battle, where the count reads them. shares_, indexed by playerNo - 1, ties each hero's face,
 * level and bar to the EXP he gained. From there runFrame drives everything by frame number:
 * slide, music, count, level-ups and the done button. An arena battle pays nothing, stays hidden
 * and exits by itself.
 */
#include "battle_screen/rewards_menu.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/players.h"
#include "items/cards.h"
#include "items/equip.h"
#include "progress/save_data.h"
#include "shell/bgm.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/sfx.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"
#include "widgets/gui.h"

namespace vm {
namespace {

constexpr double kWidth = 560;
// High enough that the face of a line spoken over the spoils, which rises out of the top of its box, leaves the
// panel's lower edge whole.
constexpr double kTop = 60;
constexpr double kRestingX = 400;
// The count takes frames 27 to 76, and the constructor adds one more frame, 77, for the done
// button.
constexpr int kSlideFrame = 2, kMusicFrame = 3, kFirstCountFrame = 27, kCountSteps = 50;
constexpr int kLastCountFrame = kFirstCountFrame + kCountSteps - 1;

bool inArena() {
    return Flags::battleEvent == Flags::ARENA_BATTLE;
}

// pay asks this twice, first to count the shares and then to hand them out, so both passes must
// get the same answer.
bool canTakeExp(const Player& hero) {
    const bool fallenShare = Flags::isBunkerBattle() || Options::instantHealing || Options::threePlayerMode ||
                             Options::twoPlayerMode || Options::onePlayerMode || Options::alwaysScaleFoes;
    return hero.inParty() && hero.playerNo != Players::playerJustUnlocked && (!hero.dead || fallenShare);
}

// The pool is an int again after each factor, so several boosts compound on rounded amounts.
void multiply(int& pool, double factor) {
    pool = toInt(pool * factor);
}

// Only the first special of each piece counts. A gold boost of 25 from cards gives a factor of
// 1.25, and a MORE_GOLD piece at level 9 doubles the pool.
void applyBoosts() {
    multiply(Battle::goldPool, 1 + Cards::goldBoost / 100.0);
    for (const Player* hero : Game::party) {
        for (const Equip* piece : hero->equips()) {
            const Special& special = piece->specials[0];
            if (special.code == Equip::MORE_GOLD) multiply(Battle::goldPool, 1 + piece->level / 9.0);
            if (special.code == Equip::MORE_AP) multiply(Battle::abilityPool, special.valueAt(piece->level));
        }
    }
}

std::string levelOf(const Player& hero) {
    return fmt::format("{} {}", SetStrings::menuText("lvl"), hero.level);
}

}  // namespace

// The order matters: addHeroes must read levels and bars before pay changes them, and showCount
// needs the labels from addCounters as well as the final pools.
RewardsMenu::RewardsMenu() : Panel({1150, kTop, kWidth, 356}) {
    name = "rewards";
    visible = false;
    setLength(kLastCountFrame + 1);
    addHeading();
    addCounters();
    addHeroes();
    done_ = &addButton(*this, "done", {kWidth / 2 - 95, 290, 190, 50}, "victory3", [this] {
        // Disabled before leaving, so a second press cannot call Battle::exit again.
        done_->setEnabled(false);
        Battle::exit();
    });
    done_->selected = done_->actsOnPress = true;
    done_->visible = false;
    pay();
    showCount(0);
}

void RewardsMenu::pay() {
    // Emptied before the boosts, which only multiply, so an arena battle's pools stay at zero
    // through all that follows.
    if (inArena()) Battle::goldPool = Battle::experiencePool = Battle::abilityPool = 0;
    applyBoosts();
    SaveData::addMoney(Battle::goldPool);

    // The share of whoever cannot take it goes to the others.
    int shares = 5;
    // AP is not split: each party member gets the whole pool, fallen or not. Heroes outside the
    // party are skipped before the count, so they do not lower the number of shares and a small
    // party gets no extra EXP for its empty places.
    for (Player* hero : Players::PLAYERS) {
        if (!hero->inParty()) continue;
        hero->AP = toInt(static_cast<double>(hero->AP) + Battle::abilityPool);
        if (!canTakeExp(*hero)) --shares;
    }
    // With a pool of 1000 and one party member unable to take it, 4 shares remain and each hero
    // gets 1250. The test for zero avoids a division when nobody can.
    Battle::experiencePool = shares > 0 ? toInt(Battle::experiencePool * 5.0 / shares) : 0;
    for (Player* hero : Players::PLAYERS) {
        // Whoever gets no EXP keeps an empty percents, by which showCount and announceLevels pass
        // him over.
        if (canTakeExp(*hero)) shares_.at(hero->playerNo - 1).percents = hero->addExp(Battle::experiencePool);
    }
}

void RewardsMenu::addHeading() {
    constexpr double kLaurelSize = 42, kLaurelsApart = 122, kLaurelGap = 6;
    Label& title = addLabel(*this, {kWidth / 2 - 110, 12, 220, 50}, "victory1", heading(38));
    title.name = "title";
    title.wordWrap = false;
    // A long word for victory would run into the laurels: they stand aside for it.
    const double apart = std::max(kLaurelsApart, title.inkedBox().width / 2 + kLaurelSize / 2 + kLaurelGap);
    for (const double side : {-1.0, 1.0}) {
        Sprite& laurel = addSprite(*this, "battle/scenes#laurel", {kWidth / 2 + side * apart, 40}, kLaurelSize);
        laurel.name = "laurel";
        // Mirrors the right laurel only, as side is -1 on the left and leaves the scale as it was.
        laurel.scaleX *= -side;
    }
    const bool noExp = Flags::expStyle == Flags::NO_EXP && !Options::alwaysScaleFoes;
    addLabel(*this, {20, 64, kWidth - 40, 24}, noExp ? "victory6" : "victory2", lettering(16, Align::Center));
    if (Options::cheatsOn()) addSprite(*this, "icons/ui#cheats", {40, 38}, 38).name = "cheats";
    if (Options::challengesOn()) addSprite(*this, "icons/ui#challenges", {kWidth - 40, 38}, 38).name = "challenges";
}

void RewardsMenu::addCounters() {
    double x = 18;
    // Each call moves x on through the reference, so the wells stand at 18, 194.5 and 371, with
    // the same margin of 18 left on the right.
    const auto addCounter = [&](const std::string& kind, Color color) {
        Panel& well = add<Panel>(Rect{x, 96, 171, 48}, Surface::Well);
        x += 176.5;
        addSprite(well, "icons/ui#" + kind, {25, 24}, 36);
        Label& counter = addText(well, {47, 0, 118, 48}, {}, lettering(20, Align::Center, color));
        counter.name = kind + "Box";
        counter.wordWrap = false;
        return &counter;
    };
    exp_ = addCounter("exp", Palette::kExperience);
    gold_ = addCounter("gold", Palette::kGold);
    ap_ = addCounter("ap", 0xdcb0ff);
}

namespace {

// The heroes in the order of the party's bars: those who fought as the swaps left them, then any who sat it out.
std::vector<const Player*> heroesInBarOrder() {
    const std::vector<Player*> fought = Battle::allPlayers();
    std::vector<const Player*> order(fought.begin(), fought.end());
    for (const Player* hero : Game::party) {
        if (std::ranges::find(order, hero) == order.end()) order.push_back(hero);
    }
    // Done last, so it drops heroes outside the party from both sources.
    std::erase_if(order, [](const Player* hero) { return !hero->inParty(); });
    return order;
}

}  // namespace

// Drawn before anything is paid, so the faces, levels and bars are those that the battle ended with.
void RewardsMenu::addHeroes() {
    constexpr double kPitch = 104;
    const std::vector<const Player*> heroes = heroesInBarOrder();
    // Centres the row for any number of heroes: five stand at 72, 176, 280, 384 and 488.
    double x = kWidth / 2 - kPitch * (std::ssize(heroes) - 1) / 2;
    for (const Player* hero : heroes) {
        Share& share = shares_.at(hero->playerNo - 1);
        share.spot = {x, 204};
        PartyFace& face = add<PartyFace>(76);
        face.setPosition(x, share.spot.y);
        face.update(hero->playerNo);
        share.level = &addText(*this, {x - 46, 244, 92, 20}, levelOf(*hero), lettering(15, Align::Center));
        const Rect box{x - 46, 266, 92, 15};
        const double before = (hero->getExpPercent() - 1) / 100;
        share.gained = &add<Bar>(box, Palette::kGold);
        share.gained->setShare(before);
        // Lies over the gold bar and starts at the same length. Only the gold one grows later, so
        // the gain shows as a gold stretch beyond the old EXP; a track here would cover it.
        Bar& earlier = add<Bar>(box, Palette::kExperience);
        earlier.showTrack = false;
        earlier.setShare(before);
        x += kPitch;
    }
}

// Takes a fraction from 0 to 1. Rounding down keeps the figures from running ahead: a pool of 1250
// shows 25 at 0.02, and exactly 1250 at 1.
void RewardsMenu::showCount(double fraction) {
    const auto counted = [&](int pool) { return GUI::formatNumber(std::floor(pool * fraction)); };
    exp_->setText(counted(Battle::experiencePool) + " " + SetStrings::menuText("victory4"));
    gold_->setText(SetStrings::filledIn(SetStrings::menuText("victoryGold"), "gold", counted(Battle::goldPool)));
    ap_->setText(counted(Battle::abilityPool) + " " + SetStrings::menuText("victory5"));
    for (const Share& share : shares_) {
        if (share.percents)
            share.gained->setShare((mix((*share.percents)[0], (*share.percents)[1], fraction) - 1) / 100);
    }
}

void RewardsMenu::announceLevels() {
    for (const Player* hero : Players::PLAYERS) {
        const Share& share = shares_.at(hero->playerNo - 1);
        // The bar's scale starts at 1, so 101 is a full bar and means that a level was reached.
        if (!share.percents || (*share.percents)[1] < 101) continue;
        SFX::playSound("levelup");
        share.level->setText(levelOf(*hero));
        share.level->style.color = Palette::kGold;
        Clip& mark = add().setPosition(share.spot.x, share.spot.y);
        mark.name = fmt::format("lvl{}", hero->playerNo);
        addLabel(mark, {-50, -12, 100, 24}, "levelUp", heading(18)).wordWrap = false;
        // It comes to rest in the gap between the spoils and the face, touching neither.
        mark.tween(mark.y, share.spot.y - 47, 14, Ease::backOut);
    }
}

void RewardsMenu::runFrame(int frame) {
    if (frame == kSlideFrame) {
        visible = !inArena();
        tween(x, kRestingX, 20, Ease::out);
    }
    if (frame == kMusicFrame) BGM::play(BGM::VICTORY);
    if (frame == kFirstCountFrame && Battle::goldPool != 0) {
        SFX::playSound(Battle::goldPool > 15000 ? "coins3" : Battle::goldPool > 500 ? "coins2" : "coins1");
    }
    // The first frame already shows one fiftieth, and frame 76 gives 50 / 50, so the count ends on
    // the exact amounts.
    if (frame >= kFirstCountFrame && frame <= kLastCountFrame)
        showCount((frame - kFirstCountFrame + 1.0) / kCountSteps);
    if (frame == kLastCountFrame) announceLevels();
    if (frame == totalFrames()) {
        stop();
        done_->visible = true;
        // The panel was never made visible here, so there is no button to press.
        if (inArena()) Battle::exit();
    }
}

}  // namespace vm
