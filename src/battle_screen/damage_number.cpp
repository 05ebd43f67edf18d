#include "battle_screen/damage_number.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/graphic_controller.h"
#include "battle/player.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/layout.h"
#include "battle_screen/status_display.h"
#include "battle_screen/turn_timer.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "runtime/random.h"
#include "shell/options.h"
#include "skills/skills.h"
#include "skills/weather.h"
#include "text/set_strings.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"

namespace vm {
namespace {

using Style = DamageNumber;

constexpr int kFirstStatus = Status::FIRST_STYLE, kFirstBuff = 58, kBuffCount = 7;
constexpr int kTopCritical = Style::CRITICAL + 2;
constexpr int kPopTicks = 6, kFadeTicks = 8;
constexpr double kLineHeight = 27;
constexpr double kRise = 22, kFadingRise = 12, kMissAside = 18;
constexpr double kHighestLine = 92, kLowestLine = 460;
// How far from where its fighter's words start a word may go to find room: further, it reads as another fighter's.
constexpr double kReachUp = 3 * kLineHeight, kReachDown = 4 * kLineHeight, kStepAside = 40, kAsideCost = 1.5;
constexpr int kLongestWait = 240;           // ticks; past that a word shows where it starts, room or none
constexpr double kBuffPitch = 26;           // between the icons of a row of buffs
constexpr std::size_t kMostExtents = 4096;  // of words, kept
constexpr double kStandbyScale = 0.7;       // what floats over a standby hero stays about the size of his plate

// The words of the buffs' styles from kFirstBuff on; a status's word is its record's.
constexpr std::array kBuffWords{"hp", "atk", "matk", "acc", "def", "mdef", "eva"};
static_assert(kFirstStatus + std::ssize(Status::LIST) <= kFirstBuff, "the statuses' styles run into the buffs'");

bool isAmount(int style) {
    return style < Style::DEATH && style != Style::MISS;
}
bool isCritical(int style) {
    return style >= Style::CRITICAL && style <= kTopCritical;
}
bool isStatus(int style) {
    return style >= kFirstStatus && style < Style::CRITICAL;
}
bool isBuff(int style) {
    return style >= kFirstBuff && style < kFirstBuff + 2 * kBuffCount;
}

int lifetimeOf(int style) {
    return isAmount(style) ? 54 : style == Style::MISS || style == Style::CRITICAL ? 32 : 46;
}

struct Look {
    double size;
    Color color;
    std::string icon;
};

Look lookOf(int style) {
    if (isCritical(style)) return {24.0 + 3 * (style - Style::CRITICAL), 0xffb13d};
    if (isBuff(style)) {
        const bool raised = style < kFirstBuff + kBuffCount;
        return {19, raised ? 0xa5f0b0 : 0xffa9a0,
                buffIconOf(Buff::BUFFS.at((style - kFirstBuff) % kBuffCount), raised)};
    }
    if (isStatus(style)) {
        const Status status = Status::LIST.at(style - kFirstStatus);
        const bool good = std::ranges::count(Status::POSITIVES, status) > 0;
        const bool bad = std::ranges::count(Status::NEGATIVES, status) > 0;
        return {19, good ? 0xffeea0 : bad ? 0xe6b8ff : 0xb8e4ff, iconOf(status)};
    }
    switch (style) {
        case Style::HEAL: return {34, Palette::kGood};
        case Style::MISS: return {24, 0xd8d4ea};
        case Style::HEAL_MP:
        case Style::LOSE_MP: return {28, Palette::kExperience};
        case Style::SUPER_EFFECTIVE: return {42, Palette::kGold};
        case Style::NOT_EFFECTIVE: return {26, 0xb4bdd6};
        case Style::DEATH: return {26, Palette::kBad, iconOf(Status(Status::DEATH))};
        case Style::LIMIT: return {23, Palette::kLimit, "icons/ui#limit"};
        case Style::SP: return {20, Palette::kSummon, "icons/ui#sp"};
        case Style::SCAN: return {20, Palette::kExperience, "icons/ui#inspect"};
        case Style::CAUGHT: return {26, Palette::kGold, "icons/ui#caught"};
        case Style::STEAL: return {34, Palette::kGold, "icons/ui#steal"};
        default: return {34, Palette::kWhite};
    }
}

// The steps from where its fighter's words start that a word tries in turn for a free line, nearest first: a third of
// a line at a time up or down and a little to either side. A step aside counts for more than one up or down: it soon
// nears the next fighter.
const std::vector<Point>& stepsFromHome() {
    static const std::vector<Point> steps = [] {
        std::vector<Point> all;
        for (double rise = -kReachDown; rise <= kReachUp; rise += kLineHeight / 3) {
            for (const double aside : {0.0, -kStepAside, kStepAside, -2 * kStepAside, 2 * kStepAside})
                all.push_back({aside, -rise});
        }
        std::ranges::stable_sort(all, {},
                                 [](const Point& step) { return std::abs(step.y) + kAsideCost * std::abs(step.x); });
        return all;
    }();
    return steps;
}

std::vector<DamageNumber*>& everyNumber() {
    static std::vector<DamageNumber*> numbers;
    return numbers;
}

void awardDamageMedals(const Target& target, int amount) {
    const Ptr<Target> attacker = target.lastAttacker;
    if (target.isPlayer || !attacker || !attacker->isPlayer || attacker == Weather::weatherPlayer.get()) return;
    for (Medal* medal : {&Medals::damage1, &Medals::damage2, &Medals::damage3, &Medals::damage4, &Medals::damage5}) {
        if (amount > medal->value) Medals::unlock(*medal);
    }
    SaveData::maxDamage = std::max(SaveData::maxDamage, amount);
}

// A standby hero's numbers float over his plate, which lies above the stage.
Clip& layerOf(const Target& target) {
    return target.isPlayer && target.isStandby() ? static_cast<Clip&>(*Battle::menu) : *Battle::stage;
}

// Where the numbers of a fighter start; nothing for one who is nowhere to be seen.
std::optional<Point> spotOf(const Target& target) {
    for (const int place : {0, 1}) {
        if (Battle::standbyPlayers.at(place) == &target) return BattleLayout::standbySpot(place) + Point{20, 16};
    }
    if (!target.graphic) return {};
    const Point scatter{looksRandom().between(-15, 15), looksRandom().between(0, 15)};
    return Point(target.graphic->getX(4), target.graphic->getY(4) + 16) + scatter;
}

}  // namespace

void DamageNumber::displayDamage(int style, int amount, Target& target) {
    const Ref<DamageNumber> live = target.damageNumber.as<DamageNumber>();
    if (live && live->parent() && isAmount(style) && (style != HEAL || live->style == HEAL)) {
        amount = live->number = toInt(static_cast<double>(live->number) + amount);
        live->style = style;
        live->replay();
    } else if (Battle::stage && isBuff(style) && joinBuffRow(style, target)) {
        // It is shown with the others.
    } else if (const std::optional<Point> spot = Battle::stage ? spotOf(target) : std::nullopt) {
        const bool standby = target.isPlayer && target.isStandby();
        DamageNumber& made = layerOf(target).add<DamageNumber>(
            style, amount, standby ? SetStrings::getPlayerName(target.asPlayer()->playerNo - 1) + ":" : "");
        made.setPosition(spot->x, spot->y).setScale(standby ? kStandbyScale : 1);
        made.makeRoom(target);
        if (isAmount(style)) target.damageNumber = &made;
    }
    if (style != HEAL) awardDamageMedals(target, amount);
    if (style == kTopCritical && Battle::action.caster && Battle::action.caster->isPlayer)
        Medals::unlock(Medals::criticalCondition);
}

void DamageNumber::displayStatus(Status status, Target& target) {
    if (status != Status::NONE && status.record().style >= kFirstStatus)
        displayDamage(status.record().style, 0, target);
}

void DamageNumber::displayBuff(Stats stat, Target& target, bool raised) {
    const int index = Buff::indexOf(stat);
    if (index >= 0 && index < kBuffCount) displayDamage(kFirstBuff + index + (raised ? 0 : kBuffCount), 0, target);
}

DamageNumber::DamageNumber(int shownStyle, int amount, std::string prefix)
    : style(shownStyle), number(amount), number2(std::move(prefix)) {
    everyNumber().push_back(this);
    constexpr std::array kCaughtWords{1, 1, 2, 2, 3, 4, 5, 6};
    name = "damageNumber";
    if (style == CAUGHT) caughtWord_ = looksRandom().pick(kCaughtWords);
    setLength(lifetimeOf(style));
}

DamageNumber::~DamageNumber() {
    std::erase(everyNumber(), this);
}

std::string DamageNumber::text() const {
    using SetStrings::menuText;
    if (isAmount(style)) return std::to_string(number);
    if (isStatus(style) || isCritical(style)) return menuText(Status::LIST.at(style - kFirstStatus).record().popup);
    if (isBuff(style)) {
        const int index = style - kFirstBuff;
        return menuText(fmt::format("{}_{}", kBuffWords.at(index % kBuffCount), index < kBuffCount ? "up" : "down"));
    }
    switch (style) {
        case MISS: return menuText("miss");
        case DEATH: return menuText("death");
        case LIMIT: return menuText("limitBreak");
        case SP: return fmt::format("+{} {}", number, menuText("SP"));
        case SCAN: return menuText("newdata");
        case CAUGHT: return menuText(fmt::format("caught{}", caughtWord_));
        default: return {};
    }
}

// More than two buffs at a stroke would bury a fighter in words, so they close up into one row of icons.
bool DamageNumber::joinBuffRow(int style, const Target& target) {
    std::vector<Ref<DamageNumber>> fresh;
    for (const Ref<Clip>& each : layerOf(target).children()) {
        const Ref<DamageNumber> shown = each.as<DamageNumber>();
        if (shown && shown->target_ == &target && isBuff(shown->style) && shown->age() == 0) fresh.push_back(shown);
    }
    if (fresh.empty()) return false;
    DamageNumber& first = *fresh.front();
    if (first.buffRow_.empty()) {
        if (fresh.size() < 2) return false;
        first.buffRow_ = {first.style, fresh[1]->style};
        fresh[1]->remove();
        // Under the amount that may have come with them.
        const Point spot = target.isStandby() ? *spotOf(target) + Point{0, 30}
                                              : Point(target.graphic->getX(3), target.graphic->getY(3) + 50);
        first.setPosition(spot.x, spot.y);
        first.line_ = spot.y;
        first.home_ = spot;
    }
    first.buffRow_.push_back(style);
    first.letterAnew();
    first.giveWay(obstacles());
    return true;
}

// A blow that adds to the amount shows it anew, longer perhaps: if it now meets another word, it finds a free line.
void DamageNumber::replay() {
    letterAnew();
    if (waiting_) return;
    moveToTop();
    gotoAndPlay(1);
    if (const std::vector<Rect> others = othersInk(); crowds(inkBox({x, line_}), others)) {
        std::optional<Point> free = freePlace(obstacles(), others);
        if (!free) free = freePlace(overhead(), others);
        if (free) standAt(*free);
    }
    giveWay(obstacles());
}

int DamageNumber::age() const {
    return currentFrame() - 1;
}
int DamageNumber::ticksLeft() const {
    return totalFrames() - currentFrame();
}

void DamageNumber::makeWay() {
    if (!everyNumber().empty()) makeWay(statusIconBoxes());
}

void DamageNumber::makeWay(std::vector<Rect> statusIcons) {
    if (everyNumber().empty()) return;
    // Numbers are not in one another's way, so what is in the way stays the same while they move.
    const std::vector<Rect> inTheWay = obstacles(std::move(statusIcons));
    for (DamageNumber* number : std::vector(everyNumber())) {
        if (number->parent() && !number->waiting_) number->giveWay(inTheWay);
    }
}

void DamageNumber::runFrame(int) {
    if (ticksLeft() == 0) remove();
}

// A status row or the turn arrow may come up where it floats, as a row shows again once its figure stands still, or
// it may have grown. What stays has the place: this moves aside at once, as a slide would drag it across.
void DamageNumber::giveWay(const std::vector<Rect>& inTheWay) {
    if (isBlocked(restingBox({x, line_}), inTheWay)) {
        const std::vector<Rect> others = othersInk();
        std::optional<Point> free = freePlace(inTheWay, others);
        if (const std::vector<Rect> above = overhead(); !free && isBlocked(restingBox({x, line_}), above))
            free = freePlace(above, others);
        if (free) standAt(*free);
    }
    standAsideFromStandby();
}

void DamageNumber::standAt(Point place) {
    x = place.x;
    y = line_ = place.y;
}

// The standby heroes' plates lie over the stage by its left edge, where the hindmost fighter's numbers rise: what
// would hang under one stands to its right instead.
void DamageNumber::standAsideFromStandby() {
    constexpr double kGap = 4;
    if (!Battle::stage || !Battle::menu || parent() != Battle::stage.get()) return;
    for (const int place : {0, 1}) {
        if (!Battle::standbyPlayers.at(place)) continue;
        const Rect plate = BattleLayout::standbyPlate(place);
        const Point topLeft = Battle::stage->globalToLocal(Battle::menu->localToGlobal({plate.x, plate.y}));
        const Point bottomRight =
            Battle::stage->globalToLocal(Battle::menu->localToGlobal({plate.right(), plate.bottom()}));
        const Rect over{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (const Rect box = restingBox({x, line_}); box.overlaps(over)) x += over.right() + kGap - box.x;
    }
}

// Moves to the nearest place by its fighter where nothing else floats, and keeps clear of the bars. Where the words
// already there leave no room, it waits, unseen and not yet ageing, until one of them has faded: each is there to
// read for the whole of its time, by its own fighter.
void DamageNumber::makeRoom(const Target& target) {
    target_ = &target;
    home_ = {std::clamp(x, leftmost(), BattleLayout::right() - 80),
             std::clamp(y + (style == MISS ? 20 : 0), kHighestLine, kLowestLine)};
    if (!findRoom()) {
        waiting_ = true;
        stop();
        onEnterFrame([this] {
            if (findRoom() || ++waited_ >= kLongestWait) {
                if (waited_ >= kLongestWait) standAt(home_);
                waiting_ = false;
                play();
                onEnterFrame(nullptr);
            }
        });
    }
}

// Status icons may take every place by a crowded foe: a word may then lie over them, but never under what the menu
// draws over the stage. A word that waits asks on every tick, while what it avoids mostly stands still: it looks again
// only once that has changed, since the same search would find no room again.
bool DamageNumber::findRoom() {
    Surroundings now{obstacles(), othersInk(), home_, {leftmost(), BattleLayout::right() - 80}, {scaleX, scaleY}};
    if (now == noRoomAmong_) return false;
    std::optional<Point> free = freePlace(now.inTheWay, now.othersInk);
    if (!free) free = freePlace(overhead(), now.othersInk);
    if (!free) {
        noRoomAmong_ = std::move(now);
        return false;
    }
    standAt(*free);
    standAsideFromStandby();
    return true;
}

double DamageNumber::leftmost() const {
    return BattleLayout::left() + 80 * scaleX;
}

// The nearest place to where its fighter's words start where it meets nothing.
std::optional<Point> DamageNumber::freePlace(const std::vector<Rect>& inTheWay,
                                             const std::vector<Rect>& othersInk) const {
    const double left = leftmost(), right = BattleLayout::right() - 80;
    for (std::size_t tried = 0; tried < stepsFromHome().size(); ++tried) {
        const Place& place = placeToTry(tried);
        if (place.at.x < left || place.at.x > right) continue;
        if (place.at.y < kHighestLine || place.at.y > kLowestLine || crowds(place.ink, othersInk) ||
            isBlocked(place.resting, inTheWay))
            continue;
        return place.at;
    }
    return std::nullopt;
}

// The boxes of each place are the same on every search while it looks about the same spot at the same size.
const DamageNumber::Place& DamageNumber::placeToTry(std::size_t index) const {
    const std::pair<Point, Point> about{home_, {scaleX, scaleY}};
    if (placesAbout_ != about) {
        places_.clear();
        places_.reserve(stepsFromHome().size());
        placesAbout_ = about;
    }
    while (places_.size() <= index) {
        const Point at = home_ + stepsFromHome().at(places_.size());
        places_.push_back({at, inkBox(at), restingBox(at)});
    }
    return places_[index];
}

// Whether, hanging from this line, what it paints would meet what another number paints, until either has faded
// away. An amount is reckoned at its full pop, since it pops again each time a blow adds to it.
bool DamageNumber::crowds(const Rect& mine, const std::vector<Rect>& othersInk) {
    constexpr double kGap = 3;
    return std::ranges::any_of(othersInk, [&](const Rect& theirs) {
        return mine.x < theirs.right() && theirs.x < mine.right() && mine.y < theirs.bottom() + kGap &&
               theirs.y < mine.bottom() + kGap;
    });
}

// What the other numbers by it paint where they stand: those that show, and have not yet faded. Nothing moves while a
// word tries its places, so they are gathered once for all of them.
std::vector<Rect> DamageNumber::othersInk() const {
    std::vector<Rect> boxes;
    for (const DamageNumber* other : everyNumber()) {
        if (other == this || other->parent() != parent() || other->ticksLeft() == 0 || other->waiting_) continue;
        boxes.push_back(other->standingInkBox());
    }
    return boxes;
}

// The box of what it paints while it hangs from a line and as it rises from it to fade: its letters and icon, or its
// row of icons, across, a miss as far aside as it slips; their height about the middle of the words, where the outline
// ends, not the line's ascent and descent.
Rect DamageNumber::inkBox(Point at) const {
    if (!inkExtent_) inkExtent_ = extentOfInk();
    return (Matrix::translation(at.x, at.y) * Matrix::scaling(scaleX, scaleY) * Matrix::translation(0, -kRise))
        .apply(*inkExtent_);
}

// Where it stands changes far less often than others ask, each once for every place they try.
Rect DamageNumber::standingInkBox() const {
    const std::array<double, 4> standing{x, line_, scaleX, scaleY};
    if (!standingInk_ || standingInk_->first != standing) standingInk_.emplace(standing, inkBox({x, line_}));
    return standingInk_->second;
}

// Every word asks this of every other on each step of its search for a line, so it is worked out once for what it
// reads.
Rect DamageNumber::extentOfInk() const {
    if (!letteringBox_) letteringBox_ = extentOfLetters();
    const Look look = lookOf(style);
    const double popped = isAmount(style) || isCritical(style) ? 1.5 : 1.15;
    const double tall = !buffRow_.empty() ? kBuffPitch + 4 : look.icon.empty() ? look.size * 1.1 : look.size * 1.4;
    const double above = tall / 2 + (number2.empty() ? 0 : 20);
    const double aside = style == MISS ? kMissAside : 0;
    return {letteringBox_->x * popped + aside, -above * popped - kFadingRise, letteringBox_->width * popped,
            (above + tall / 2) * popped + kFadingRise};
}

// The status icons, and what is drawn over the words.
std::vector<Rect> DamageNumber::obstacles() {
    return obstacles(statusIconBoxes());
}

std::vector<Rect> DamageNumber::obstacles(std::vector<Rect> statusIcons) {
    std::vector<Rect> boxes = std::move(statusIcons);
    std::ranges::copy(overhead(), std::back_inserter(boxes));
    return boxes;
}

// The turn arrow and the foes' info bubbles, which the battle menu draws over the stage: a word under one could not
// be read, while a word over a status icon only hides the icon for a moment.
std::vector<Rect> DamageNumber::overhead() {
    std::vector<Rect> boxes;
    if (const Ref<BattleMenu> menu = BattleMenu::shown()) {
        if (menu->playerArrow) boxes.push_back(menu->playerArrow->reach());
        const std::vector<Rect> bubbles = menu->bubbleBoxes();
        boxes.insert(boxes.end(), bubbles.begin(), bubbles.end());
    }
    return boxes;
}

// Whether, floating from this line, it would lie on one of them. Only what floats over the stage can: a standby hero's
// numbers keep to his plate.
bool DamageNumber::isBlocked(const Rect& box, const std::vector<Rect>& obstacles) const {
    if (!Battle::stage || parent() != Battle::stage.get()) return false;
    return std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.overlaps(box); });
}

// Where it hangs from a line, and rises to as it fades.
Rect DamageNumber::restingBox(Point at) const {
    const double aside = style == MISS ? kMissAside : 0;
    if (!letteringBox_) letteringBox_ = extentOfLetters();
    const Rect hanging =
        (Matrix::translation(at.x, at.y) * Matrix::scaling(scaleX, scaleY) * Matrix::translation(aside, -kRise))
            .apply(*letteringBox_);
    return {hanging.x, hanging.y - kFadingRise * scaleY, hanging.width, hanging.height + kFadingRise * scaleY};
}

// Laying words out is the dearest part of finding a free line, and the same words come again and again: the extent of
// each is kept, by what decides it.
Rect DamageNumber::extentOfLetters() const {
    using Key = std::tuple<int, int, std::string, std::string, std::vector<int>>;
    static std::map<Key, Rect> extents;
    Key key{Options::language, buffRow_.empty() ? style : 0, buffRow_.empty() ? text() : "", number2, buffRow_};
    auto known = extents.find(key);
    if (known == extents.end()) {
        if (extents.size() >= kMostExtents) extents.clear();
        known = extents.emplace(std::move(key), letters().bounds()).first;
    }
    return known->second;
}

void DamageNumber::letterAnew() {
    noRoomAmong_.reset();
    places_.clear();
    lettering_ = nullptr;
    letteringBox_.reset();
    inkExtent_.reset();
    standingInk_.reset();
}

const Clip& DamageNumber::letters() const {
    if (!lettering_) lettering_ = letter();
    return *lettering_;
}

Ref<Clip> DamageNumber::letter() const {
    const Look look = lookOf(style);
    const Ref<Clip> holder = make<Clip>();
    if (!buffRow_.empty()) {
        for (double left = -kBuffPitch * (std::ssize(buffRow_) - 1) / 2; const int buff : buffRow_) {
            addSprite(*holder, lookOf(buff).icon, {left, 0}, kBuffPitch + 4);
            left += kBuffPitch;
        }
        return holder;
    }
    TextStyle textStyle = lettering(look.size, Align::Center, look.color);
    textStyle.outline = look.size / 7;
    const double iconSize = look.icon.empty() ? 0 : look.size * 1.4;
    Label& words = addText(*holder, {iconSize / 2 - 200, -30, 400, 60}, text(), textStyle);
    if (iconSize > 0) addSprite(*holder, look.icon, {-words.textWidth() / 2 - 3, 0}, iconSize);
    if (!number2.empty()) addText(*holder, {-80, -look.size / 2 - 19, 160, 20}, number2, lettering(14, Align::Center));
    return holder;
}

void DamageNumber::drawSparks(DrawList& list, const DrawState& state) const {
    constexpr int kSparks = 6, kTicks = 14;
    if (!Options::particles || age() >= kTicks ||
        (style != SUPER_EFFECTIVE && style != HEAL && style != CAUGHT && !isCritical(style)))
        return;
    const double flown = Ease::out(static_cast<double>(age()) / kTicks);
    const ColorTransform tone = ColorTransform::multiply(lookOf(style).color);
    for (int spark = 0; spark < kSparks; ++spark) {
        const double angle = 2 * kPi * (spark + 0.3) / kSparks;
        const Matrix place{0.4, 0, 0, 0.4, std::cos(angle) * (20 + 50 * flown), std::sin(angle) * (10 + 26 * flown)};
        list.add(vm::picture("icons/ui#twinkle"), state.nested(place, 1 - flown * flown, tone));
    }
}

// It pops up, hangs, and rises as it fades. A resisted amount shudders instead of popping, and a miss slips aside.
void DamageNumber::draw(DrawList& list, const DrawState& state) const {
    if (waiting_) return;
    const double popped = std::min(1.0, (age() + 1.0) / kPopTicks);
    const double faded = std::max(0.0, 1 - static_cast<double>(ticksLeft()) / kFadeTicks);
    const double scale =
        style == NOT_EFFECTIVE ? 1 : 1 + (isAmount(style) || isCritical(style) ? 0.5 : 0.15) * std::sin(popped * kPi);
    const double aside = style == MISS                          ? kMissAside * Ease::out(popped)
                         : style == NOT_EFFECTIVE && age() < 12 ? (age() % 2 * 2 - 1) * (12 - age()) / 3.0
                                                                : 0;
    const DrawState placed =
        state.nested(Matrix::translation(aside, -kRise * Ease::backOut(popped) - kFadingRise * faded), 1 - faded);
    drawSparks(list, placed);
    letters().render(list, placed.nested(Matrix::scaling(scale, scale)));
}

}  // namespace vm
