// Where a hero learns and improves skills, and picks the bonus skills to carry.
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "battle/player.h"
#include "items/equips.h"
#include "menus/hero_select.h"
#include "menus/icon_grid.h"
#include "menus/skill_display.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/spells.h"
#include "text/set_strings.h"
#include "widgets/emoticon.h"

namespace vm {
namespace {

// The portrait of each hero at some moment.
using Faces = std::array<int, 5>;
// Indexed by playerNo - 1, and the numbers count from one: emoShow takes one off before it asks
// for the face. Hero 2 browsing reads 31 and gets face 30.
constexpr Faces kBrowsing{1, 31, 61, 91, 121};
constexpr Faces kMastered{5, 36, 66, 92, 126};
constexpr Faces kCurious{12, 42, 72, 102, 133};
constexpr Faces kAmbitious{2, 38, 68, 102, 128};
constexpr Faces kLearned{4, 34, 64, 94, 124};
constexpr Faces kImproved{3, 33, 63, 93, 123};
constexpr Faces kRefused{17, 47, 77, 107, 137};

// The bonus skills and the bonus limit breaks differ only in this.
struct BonusKind {
    std::vector<Spell*> Player::*slots;
    // The bonus slots are a stretch inside the hero's vector, behind the hero's own entries: 13 to
    // 20 for skills, 3 to 6 for limit breaks. The vector must reach that far, since carriedIn
    // looks it up with at().
    int firstSlot, slotCount;
    std::span<Spell* const> choices;
    int columns;
    const char* slotName;
    const char* heading;
    Faces putIn, takenOut;
};
// Slots point at this object, and its address is what equipSkill and forgetSkill compare to tell
// skills from limit breaks, so a copy would not be recognised.
const BonusKind kBonusSkills{.slots = &Player::skillsMain,
                             .firstSlot = 13,
                             .slotCount = 8,
                             .choices = Spells::BASE_BONUS_SKILLS,
                             .columns = 8,
                             .slotName = "bonusSlot",
                             .heading = "skills3",
                             .putIn = {2, 32, 62, 92, 122},
                             .takenOut = {19, 49, 79, 109, 139}};
const BonusKind kBonusLimits{.slots = &Player::skillsLimit,
                             .firstSlot = 3,
                             .slotCount = 4,
                             .choices = Spells::BONUS_LIMITS,
                             .columns = 5,
                             .slotName = "limitSlot",
                             .heading = "skills5",
                             .putIn = {5, 34, 66, 96, 128},
                             .takenOut = {16, 46, 76, 106, 136}};

// Where a bonus skill is carried; no `kind` for a hero's own.
struct BonusSlot {
    const BonusKind* kind = nullptr;
    int position = 0;
};

constexpr double kLeft = 182, kRight = 960, kIconScale = 1.3;
constexpr Point kAlertPoint{570, 200};
// A refusal plays over the price, where the player looks for the reason.
constexpr Point kRefusalPoint{635, 394};
constexpr double kOutOfReach = 0.5;  // the opacity of what the hero cannot pay for

// Level 0 is dealt with first, so an unlearned skill shows a plus or nothing and never a level.
// After that, having no next step is what counts as the maximum.
std::string badgeOf(const Player& hero, const Spell& skill) {
    if (skill.level == 0) return Spells::canLearnSkill(hero, skill) ? "+" : "";
    if (!skill.nextStep()) return SetStrings::getString("names", "max");
    return SetStrings::menuText("lvl") + std::to_string(skill.getDisplayableLevel());
}

// Expects the result of nextStep, which is null for a mastered skill. AP[n] is the price of going
// from level n to n + 1, so the test against maxLevel has to come before the lookup: at the top
// level there is no step left to price.
bool canPay(const Player& hero, const Spell* step) {
    return step && step->level < step->maxLevel() && step->AP[step->level] <= hero.AP;
}

// One page with three views: the list, the card of a skill and the choices for an empty slot. Each
// view is built anew through begin, and the buttons lead from one to the next; what lasts between
// views lives in the hero and the skill records.
class SkillsMenu : public FramedPage {
public:
    explicit SkillsMenu(Player& hero) : hero_(hero) { showSkills(); }

    bool back() override {
        if (onList_) return false;
        showSkills();
        return true;
    }

private:
    // Starts a view with what they all have: its title, the hero and the AP to spend.
    void begin(std::string titleKey, const Faces& faces) {
        constexpr double kWidth = 156;
        // Everything of the former view goes here, so begin has to be the first call of a view. It
        // also marks the page as off the list, which showSkills then reverses.
        clear();
        onList_ = false;
        Battle::action.caster = &hero_;
        Panel& well = addWell(*this, {16, 16, kWidth, 302});
        addValue(well, "player", {6, 8, kWidth - 12, 32}, SetStrings::getPlayerName(hero_.playerNo - 1), heading(22));
        addValue(well, "level", {6, 39, kWidth - 12, 22}, levelText(hero_.level), lettering(15, Align::Center));
        // An empty holder, which emoShow fills. Keeping it lets a refusal change the face without
        // rebuilding the card.
        portrait_ = &well.add().setPosition(kWidth / 2, 140).setScale(1.3);
        addLabel(well, {8, 216, kWidth - 16, 78}, std::move(titleKey), lettering(17, Align::Center));
        addCounter(*this, "ap", {16, 326, kWidth, 66}, "icons/ui#ap", "AP", GUI::formatNumber(hero_.AP));
        emoShow(faces);
    }

    void emoShow(const Faces& faces) {
        const Ref<Emoticon> face = Emoticon::makeEmoticon(faces.at(hero_.playerNo - 1) - 1);
        face->name = "emo";
        face->playerNo = hero_.playerNo;
        portrait_->removeChildren();
        portrait_->addChild(face);
    }

    // Needs a slot whose kind is set. Returns the entry itself and not a copy, so that equipSkill
    // and forgetSkill can assign to it. The third limit slot, position 2, is entry 3 + 2 = 5 of
    // skillsLimit.
    Spell*& carriedIn(BonusSlot slot) { return (hero_.*slot.kind->slots).at(slot.kind->firstSlot + slot.position); }

    // ---- The list

    void showSkills(const Faces& faces = kBrowsing) {
        constexpr double kSecondColumn = 616, kSecondRow = 276;
        begin("skills1", faces);
        onList_ = true;

        IconGrid& own = addGroup(1, {kLeft, 14, 424, 256}, 5, 3);
        // Entries can be null and are passed over. What is stored may be an earlier form, so the
        // icon stands for what getUpgrades returns.
        for (Spell* skill : std::span(hero_.skillsMain).first(kBonusSkills.firstSlot)) {
            if (skill) addSkill(own, *Spell::getUpgrades(skill));
        }
        // The first limit entry is shown among the hero's own skills and must not be null. The
        // loop below therefore starts at 1 and covers entries 1 and 2, which fill its two columns.
        addSkill(own, *hero_.skillsLimit.at(0));
        addBonusSlots(addGroup(2, {kSecondColumn, 14, kRight - kSecondColumn, 256}, 4, 2), kBonusSkills);

        IconGrid& limits = addGroup(3, {kLeft, kSecondRow, 424, 116}, 2, 1);
        for (int slot = 1; slot < kBonusLimits.firstSlot; ++slot) {
            if (Spell* limit = hero_.skillsLimit.at(slot)) addSkill(limits, *limit);
        }
        addBonusSlots(addGroup(4, {kSecondColumn, kSecondRow, kRight - kSecondColumn, 116}, 4, 1), kBonusLimits);
    }

    IconGrid& addGroup(int number, const Rect& box, int columns, int rows) {
        constexpr double kHeading = 30;
        addLabel(*this, {box.x + 4, box.y, box.width - 40, kHeading}, fmt::format("skills{}", number + 1),
                 heading(18, Align::Left));
        addHint(*this, {box.right() - 16, box.y + 14}, fmt::format("skilltip{}", number));
        return add<IconGrid>(Point{box.x, box.y + kHeading}, columns, rows, kIconScale, 7)
            .widen({box.width, box.height - kHeading});
    }

    void addSkill(IconGrid& grid, Spell& skill, BonusSlot slot = {}) {
        Icon& icon =
            grid.put(&skill, [this, &skill, slot] { selectSkill(skill, slot); },
                     {.badge = badgeOf(hero_, skill), .param = Icon::kSkillPage, .tooltip = TooltipKind::SKILL_PAGE});
        // A mastered skill has no next step, so it is dimmed as well.
        icon.alpha = canPay(hero_, skill.nextStep()) ? 1 : kOutOfReach;
    }

    void addBonusSlots(IconGrid& grid, const BonusKind& kind) {
        for (int position = 0; position < kind.slotCount; ++position) {
            const BonusSlot slot{&kind, position};
            if (Spell* carried = carriedIn(slot)) {
                addSkill(grid, *Spell::getUpgrades(carried), slot);
            } else {
                grid.put(&Equips::empty, [this, slot] { showChoices(slot); }, {.mode = Icon::EQUIP}).name =
                    fmt::format("{}{}", kind.slotName, position + 1);
            }
        }
    }

    // ---- The card of one skill

    void selectSkill(Spell& skill, BonusSlot slot) {
        constexpr double kFooter = 346, kButtonHeight = 46;
        Spell* step = skill.nextStep();
        // No step means mastered. A step from level 0 is learning, shown on one centred card; from
        // a higher level it is an upgrade, shown as two cards side by side.
        const bool upgrading = step && skill.level > 0;
        if (upgrading) {
            begin("skills13", kAmbitious);
        } else if (step) {
            begin("skills8", kCurious);
        } else {
            begin("skills6", kMastered);
        }

        // A single card starts at (182 + 960 - 386) / 2 = 378. Two cards span 182 to 568 and 574
        // to 960, and the sprite between them is placed in the gap, at 571.
        const double centred = (kLeft + kRight - SkillDisplay::kSize.x) / 2;
        SkillDisplay& now = add<SkillDisplay>(Point{upgrading ? kLeft : centred, 16}, skill, hero_);
        now.name = "display1";
        if (upgrading) addPreview(*step, now);

        addBackButton(*this, {kLeft, kFooter, 140, kButtonHeight}, [this] { showSkills(); });
        if (slot.kind) {
            addButton(*this, "forget", {kLeft + 146, kFooter, 140, kButtonHeight}, "remove",
                      [this, &skill, slot] { forgetSkill(skill, slot); });
        }
        if (!step) return;
        const int price = step->AP.at(step->level);
        const bool affordable = canPay(hero_, step);
        const Color priceColour = affordable ? Palette::kGold : Color(GUI::RED_TINT);
        // Short of AP, the price moves up to make room for what is missing.
        const double priceHeight = affordable ? kButtonHeight : 28;
        addCaption(*this, {500, kFooter, 110, priceHeight}, "skills11", Align::Right);
        addValue(*this, "price", {620, kFooter, 150, priceHeight}, apText(price),
                 lettering(22, Align::Left, priceColour));
        Button& learn = addButton(*this, "learn", {kRight - 180, kFooter, 180, kButtonHeight},
                                  upgrading ? "upgrade" : "learn", [this, step] { learnSkill(*step); });
        learn.selected = affordable;
        if (affordable) return;
        // Still pressable, so that a press says why, but dimmed like the skills on the list that are out of reach.
        learn.alpha = kOutOfReach;
        addValue(*this, "short", {500, kFooter + 28, 270, 20},
                 fmt::format("{} {}", SetStrings::menuText("skillsShort"), apText(price - hero_.AP)),
                 lettering(15, Align::Center, priceColour));
    }

    static std::string apText(int amount) {
        return fmt::format("{} {}", GUI::formatNumber(amount), SetStrings::menuText("AP"));
    }

    // The card of the next level is filled while the record briefly has that level.
    void addPreview(Spell& step, const SkillDisplay& now) {
        const Point corner{kRight - SkillDisplay::kSize.x, 16};
        // The card on the left has to exist by now: if both cards show the same record, it would
        // otherwise be filled with the raised level too.
        ++step.level;
        SkillDisplay& next = add<SkillDisplay>(corner, step, hero_);
        --step.level;
        next.name = "display2";
        next.highlightChangesFrom(now);
        addSprite(*this, "icons/ui#next", {corner.x - 3, 90}, 52);
    }

    void learnSkill(Spell& step) {
        // Checked at the press because the button stays pressable without the AP, and because
        // canLearnSkill can refuse for reasons that the card does not test. A refusal leaves AP
        // and level as they were.
        if (!canPay(hero_, &step) || !Spells::canLearnSkill(hero_, step)) {
            emoShow(kRefused);
            return alert("noAP", kRefusalPoint);
        }
        // Pay before raising the level, since the level picks the price. From level 1 with prices
        // {30, 50} this takes 50; the other way round it would look up entry 2.
        hero_.AP -= step.AP[step.level];
        ++step.level;
        MapMenu::tipCompleteFlag[Tip::SKILLS] = true;
        // Tested after the raise. A form that replaces an earlier one also passes through level 1,
        // and upgradesFrom keeps that from counting as a new skill.
        const bool isNew = step.level == 1 && !step.upgradesFrom;
        if (isNew) Medals::unlock(Medals::skilledLearner);
        showSkills(isNew ? kLearned : kImproved);
        alert(isNew ? "newskill" : "skillup", kAlertPoint);
    }

    // ---- Bonus slots

    bool canCarry(const Spell& skill) const { return Options::learnAllSkills || skill.suitsHero(hero_.playerNo); }

    void showChoices(BonusSlot slot) {
        const BonusKind& kind = *slot.kind;
        begin("skillsChoose", kBrowsing);
        addLabel(*this, {kLeft + 4, 14, 500, 38}, kind.heading, heading(22, Align::Left));
        addButton(*this, "cancel", {kRight - 130, 14, 130, 38}, "cancel", [this] { showSkills(); });
        // The number of choices must be a multiple of the columns, since the division drops a
        // remainder. Ten choices in 5 columns give 2 rows and larger icons; from 3 rows on they
        // shrink.
        const int rows = static_cast<int>(kind.choices.size()) / kind.columns;
        IconGrid& grid = add<IconGrid>(Point{kLeft, 58}, kind.columns, rows, rows > 2 ? 1.2 : 1.7, rows > 2 ? 4 : 10);
        grid.widen({kRight - kLeft, 334}).name = "skillEquip";
        for (Spell* base : kind.choices) {
            if (!base->owned) {
                grid.skip();
                continue;
            }
            // The form is what is shown and tested, but the base is what the press hands to
            // equipSkill and what the slot stores. The list finds the form again with getUpgrades.
            Spell* form = Spell::getUpgrades(base);
            const int carrier = Spells::inUseBy(*form);
            Icon& icon = grid.put(form, [this, base, slot] { equipSkill(*base, slot); },
                                  {.enabled = canCarry(*form) && carrier == Spells::NOT_IN_USE,
                                   .param = Icon::kSkillPage,
                                   .tooltip = TooltipKind::SKILL_PAGE});
            icon.setMarker(carrier);
            if (!canCarry(*form)) icon.alpha = 0.3;
        }
    }

    void equipSkill(Spell& base, BonusSlot slot) {
        if (!canCarry(base) || Spells::inUseBy(base) != Spells::NOT_IN_USE) return;
        if (slot.kind == &kBonusSkills) Medals::unlock(Medals::skilledCustomisation);
        Maps::playSound("equip");
        carriedIn(slot) = &base;
        showSkills(slot.kind->putIn);
    }

    void forgetSkill(Spell& skill, BonusSlot slot) {
        if (slot.kind == &kBonusSkills) {
            // Every form goes, or the battle menu would go on offering one of them as a recent skill.
            for (Spell* form = skill.getBase(); form; form = form->upgradesInto) {
                std::erase(hero_.recentSkills, form);
                form->cooldown = 0;
            }
        }
        // Only the slot is emptied: the level stays, and the AP spent on it is not given back.
        carriedIn(slot) = nullptr;
        Maps::playSound("unequip");
        showSkills(slot.kind->takenOut);
    }

    Player& hero_;
    Ref<Clip> portrait_;
    bool onList_ = true;
};

}  // namespace

void showSkillsPage(MapMenu& hub, Player& hero) {
    hub.makeMenu<SkillsMenu>("skillsMenu", hero);
}

}  // namespace vm
