// What a hero does with a turn: skills, items, reviving and cooldowns.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/battle_view.h"
#include "battle/foe.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle/specials.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "clips/spell_mc.h"
#include "items/equips.h"
#include "items/items.h"
#include "progress/medals.h"
#include "shell/flags.h"
#include "shell/game.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "skills/weather.h"
#include "text/text.h"

namespace vm {
namespace {

struct Drink {
    const Item* item;
    Stats stat;
};

constexpr Drink kDrinks[] = {{&Items::beer, Stats::ATTACK},
                             {&Items::cola, Stats::MAGIC_ATTACK},
                             {&Items::bru, Stats::ACCURACY},
                             {&Items::energy, Stats::EVADE}};

struct Missile {
    const Item* item;
    std::string_view clip;
};

constexpr Missile kMissiles[] = {
    {&Items::bomb, "Bomb"}, {&Items::shuriken, "Shuriken"}, {&Items::brick, "Brick"}, {&Items::snowball, "Snowball"}};

int reviveBuff(const Equip& flair) {
    return toInt(flair.specials[0].valueAt(flair.level));
}

// Starts a chain of clips at the first fighter of a side who is still up.
template <class Side>
void startChainOn(const Side& side) {
    // With the first two fighters down, multiSpell becomes 2 and the third is the target. When the
    // whole side is down, target and multiSpell keep their old values.
    const auto first = std::ranges::find(side, false, &Target::dead);
    if (first == side.end()) return;
    Battle::multiSpell = static_cast<int>(first - side.begin());
    Battle::action.target = *first;
}

void startChain(TargetKind kind) {
    if (kind == TargetKind::ALL_ALLY) startChainOn(Battle::players);
    if (kind == TargetKind::ALL_ENEMY) startChainOn(Battle::foes);
    if (kind == TargetKind::RANDOM_ENEMY) {
        Battle::action.target = Battle::randomFoe();
        Battle::multiSpell = 1;
        Battle::arrows = Battle::foeCount();
    }
}

void bringOn(Summon& summon) {
    if (const auto caught = Summons::info.find(summon.fname); caught != Summons::info.end()) {
        summon.skin = summon.skinOr(caught->second.skin);
    }
    const Ref<GraphicController> figure = make<GraphicController>();
    Battle::summonController = figure;
    figure->graphicType = summon.MC;
    figure->scaleX = figure->scaleY = summon.graphicScale / 100;
    figure->isSummon = true;
    figure->skin = summon.skin;
    figure->animate(summon.animations.at(0));
}

}  // namespace

void Player::startTurn() {
    drainableDamage = 0;
    for (Player* hero : Game::party) {
        // The turnTaken test must come first: a hero whose turn is gone then keeps hasteFlag, and
        // the owed action is paid at a later call. Testing the flag first would clear it without
        // giving the stack.
        if (!hero->turnTaken && std::exchange(hero->hasteFlag, false)) Skills::giveStatus(*hero, Status::HASTE, 1);
    }
}

// With two haste stacks a hero acts three times: the first two calls lower the stack to 1 and 0,
// and the third sets turnTaken.
void Player::spendTurn() {
    if (has(Status::HASTE)) {
        --status[Status::HASTE];
    } else {
        turnTaken = true;
    }
}

// The action is filled in before a clip starts, because the clip's frames work from it. A jumping
// skill plays jump1 first; its own clip needs a second call with afterJump set.
void Player::useSkill(Spell& skill, bool afterJump) {
    BattleView::hasAlternative = false;
    Battle::action.skill = skill;
    Battle::action.caster = this;
    if (skill.jump && !afterJump) {
        animate("jump1");
    } else if (skill.animation.size() == 1) {
        animate(skill.animation[0]);
    } else {
        // One clip name per hero: hero 3 takes entry 2. A list that is too short throws, and so
        // does hero 0.
        animate((skill.animation2.empty() ? skill.animation : skill.animation2).at(playerNo - 1));
    }
}

void Player::useItem(Item& item) {
    Battle::action.skill = item;
    Battle::action.caster = this;
    Global::itemIcon = item.icon;
    Battle::action.reach = item.target;
    if (Battle::action.target && !Battle::action.target->isPlayer) {
        animate("itemthrow");
        return;
    }
    animate(Battle::action.target == this ? "itemeat" : "itempass");
    if (Flags::isArcadeBattle()) Text::speech(Text::arcade[7]);
}

bool Player::eatItem(Item* eaten) {
    const bool inBattle = Battle::running();
    // In battle the argument is ignored. Outside it the caller must give an item, since the
    // argument is dereferenced.
    const Item& item = inBattle ? *Battle::action.skill.item() : *Ptr(eaten);
    const int boosts = inBattle && Battle::currentPlayer ? countSpecials(*Battle::currentPlayer, Equip::BOOST_FOOD) : 0;
    const bool heals = item.type == Item::HP || item.type == Item::HP_COOLDOWN;
    const bool cools = item.type == Item::COOLDOWN || item.type == Item::HP_COOLDOWN;
    // This has to be judged before the effects below, which change the HP and cooldowns it looks
    // at. An item that neither heals nor cools counts as useful unless its own branch below says
    // otherwise.
    bool useful = !(heals || cools) || (heals && realHP < maxHP) || (cools && getMaxCooldown() > 0);
    const Ref<TargetMC> eating = clip();

    if (heals) {
        // The better of a flat amount and a share of maxHP: power 100 and subPower 20 at 800 maxHP
        // give 160, and one food special doubles that to 320.
        const double amount =
            (1 + boosts) * std::max<double>(item.power, static_cast<double>(maxHP) * item.subPower / 100);
        getHeal({.damage = amount, .randomness = 0});
    }
    // For HP_COOLDOWN items subPower serves twice, as the percentage above and as the number of
    // turns here.
    if (cools) reduceCooldowns(item.subPower);
    if (inBattle && item.stuffing > 0) {
        Skills::giveStatus(*this, Status::STUFFED, item.stuffing);
        status[Status::HUNGRY] = 0;
    }
    for (const Drink& drink : kDrinks) {
        if (drink.item == &item) buff(drink.stat, item.power + 10 * boosts);
    }
    if (&item == &Items::orangejuice) {
        buff(Stats::HP, item.power + 10 * boosts);
        getHeal({.damage = realHP / 2.0, .randomness = 0});
    } else if (&item == &Items::banana || &item == &Items::pretzel) {
        dispelBadBuffs();
    } else if (&item == &Items::garlic) {
        dispelBadStatus();
    } else if (&item == &Items::chili) {
        // The exchange fills the gauge and hands back the old value, so chili is useful at 60 and
        // not at 100. The limit skill that addLimit asks for is not needed here.
        useful = std::exchange(limit, 100) < 100;
        if (inBattle) {
            Battle::displayDamage(NumberStyle::LIMIT, 0, *this);
            Battle::updatePlayerBars();
            Skills::giveStatus(*this, Status::SCORCHED, 5);
        }
    } else if (&item == &Items::coffee) {
        // Read before revive, which clears dead.
        useful = dead;
        if (dead) revive(item.power);
    }

    // A heal plays a clip of its own, which ends the action; any other meal ends here.
    if (eating && eating == clip()) graphic->k();
    return useful;
}

void Player::passItem() {
    const Item& item = *Battle::action.skill.item();
    if (&item == &Items::coffee || &item == &Items::espresso) {
        Battle::action.target->asPlayer()->revive(item.power, &item == &Items::espresso);
    } else if (item.target == ONE_ALLY) {
        Battle::action.target->animate("itemcatch");
    } else if (item.target == ALL_ALLY) {
        // The loop runs over a copy, so a change to Battle::players while the clips start cannot
        // upset it. Fallen and stuffed heroes get nothing.
        for (Player* hero : std::vector(Battle::players)) {
            if (!hero->dead && !hero->has(Status::STUFFED)) hero->animate("itemcatch");
        }
    }
}

void Player::throwItem() {
    for (const Missile& missile : kMissiles) {
        if (missile.item != Battle::action.skill.item()) continue;
        SpellMC::create(missile.clip);
    }
}

void Player::castSpell(bool immediate, std::string_view clipName) {
    const SelectedSkill& selected = Battle::action.skill;
    const Ptr<Spell> skill = selected.spell();
    std::string clipToPlay = clipName.empty() ? selected.MC() : std::string(clipName);
    Battle::currentFoe = nullptr;
    if (Spell::SUMMON) Battle::action.caster = Weather::weatherPlayer;

    // With no clip to play, or when asked for at once, the hit lands here and no chain is started.
    // The selected skill must be a spell on this path, since it is dereferenced.
    if (immediate || clipToPlay.empty()) {
        Battle::action.reach = skill->target;
        sendHit(skill->getStats());
        return;
    }
    if (skill && skill->multiMC) startChain(skill->target);
    if (skill == &Spells::capture) clipToPlay = "Box" + std::to_string(Battle::action.target->asFoe()->boxSize);
    if (Battle::summonFlag) {
        bringOn(*selected.summon());
    } else if (const Ref<SpellMC> clip = SpellMC::create(clipToPlay)) {
        clip->isSummon = !clipName.empty();
        Battle::stage->busyDelay = 2;
        if (!Spell::SUMMON) clip->start();
    }
}

void Player::revive(int percent, bool espresso) {
    dead = false;
    if (hasFlair(Equips::companioncube)) {
        buff(Stats::HP, reviveBuff(Equips::companioncube), false, false);
        // The cube overrides whatever percentage was asked for, even the 0 from autoRevive.
        percent = 120;
    }
    if (espresso) buff(Stats::HP, Items::espresso.subPower);
    // Both factors are percentages, hence 10000: 1000 maxHP, an HP buff of 100 and 33 percent give
    // 330. The HP buffs above come first because they enter this product.
    getHeal({.damage = maxHP * buffs[Stats::HP] * percent / 10000});
    animate("revive");
    // AUTOLIFE is cleared in either case. The turn is taken away only when there was none to spend
    // and noReviveTurn is on.
    if (std::exchange(status[Status::AUTOLIFE], 0) == 0 && Options::noReviveTurn) turnTaken = true;

    const auto inspire = [this](const Equip& flair, Stats first, Stats second) {
        if (!hasFlair(flair)) return;
        buff(first, reviveBuff(flair), false, false);
        buff(second, reviveBuff(flair), false, false);
    };
    inspire(Equips::dogtags, Stats::ATTACK, Stats::MAGIC_ATTACK);
    inspire(Equips::narutomaki, Stats::DEFENCE, Stats::MAGIC_DEFENCE);
}

void Player::autoRevive() {
    Medals::unlock(Medals::secondChance);
    Flags::battleEvent == Flags::EVIL_LIRIEN ? revive(0) : revive();
}

void Player::outsideHeal(int amount) {
    realHP = std::min(toInt(static_cast<double>(realHP) + amount), maxHP);
    Battle::updatePlayerBars();
}

void Player::getHealMP(const HitStats& heal) {
    // The amount is rolled once and shared by the gauge and the number on screen. The number
    // ignores the cap: 20 at 95 of 100 MP shows 20 although 5 are gained.
    const int amount = toInt(randomize(heal.damage, heal.randomness));
    outsideHealMP(amount);
    if (!Battle::running()) return;
    animate("heal");
    Battle::displayDamage(NumberStyle::HEAL_MP, amount, *this);
}

void Player::outsideHealMP(int amount) {
    realMP = std::min(toInt(static_cast<double>(realMP) + amount), maxMP);
    Battle::updatePlayerBars();
}

void Player::drainHP() {
    Battle::action.reach = ONE_ALLY;
    // A third of the stored damage comes back: 90 heals 30. Clearing the store afterwards keeps
    // the same damage from being drained twice.
    getHeal({.damage = drainableDamage / 3.0, .randomness = 0});
    drainableDamage = 0;
}

void Player::reduceCooldowns(int turns) {
    for (Spell* skill : skillsMain) {
        if (!skill) continue;
        int& cooldown = Spell::getUpgrades(skill)->cooldown;
        cooldown = std::max(cooldown - turns, 0);
    }
}

// Looks at the same list as reduceCooldowns, so eatItem's test agrees with what a cooldown item
// can lower. Returns 0 when nothing is cooling down.
int Player::getMaxCooldown() const {
    int longest = 0;
    for (Spell* skill : skillsMain) {
        if (skill) longest = std::max(longest, Spell::getUpgrades(skill)->cooldown);
    }
    return longest;
}

}  // namespace vm
