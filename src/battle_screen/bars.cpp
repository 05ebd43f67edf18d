/*
 * Builds the plates for foes and heroes once and refills them from the battle at each update. The
 * constructors lay out five rows to a side; the updates decide which rows are visible and where
 * they stand, and show fills in one row. Whether a fighter's values are hidden is asked once per
 * row and refresh, so that its text, colour and gauge agree. heroOfRow ties the heroes' rows to
 * the party, for the plates as well as for the turn mark.
 */
#include "battle_screen/bars.h"

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/battle_stage.h"
#include "battle/foe.h"
#include "battle/player.h"
#include "battle_screen/battle_menu.h"
#include "battle_screen/layout.h"
#include "capture/catch_rates.h"
#include "capture/foes.h"
#include "formations/formation.h"
#include "runtime/random.h"
#include "shell/debug.h"
#include "shell/global.h"
#include "shell/options.h"
#include "skills/weather.h"
#include "text/set_strings.h"

namespace vm {
namespace {

using namespace BattleLayout;

constexpr double kRowPitch = 46;
constexpr double kFoePlateWidth = 126;
constexpr double kMarkSize = 20;
constexpr Color kHiddenValue{0x7d7796};

// A SHROUD hides the values every time. In glitchy weather it is a new draw at each refresh, so
// values come and go; the draw is skipped for a shrouded fighter and in other weather.
bool hidesValues(const Target& fighter) {
    return fighter.has(Status::SHROUD) || (Weather::isGlitchy() && looksRandom().real() < 0.33);
}

// Without the check a fighter whose maxHP is 0 would divide by zero.
double healthShare(const Target& fighter) {
    return fighter.maxHP > 0 ? static_cast<double>(fighter.realHP) / fighter.maxHP : 0;
}

Color healthColor(double share) {
    // With 100 maxHP, 24 still has the low colour, 25 to 48 the middle one, and 49 upwards the
    // healthy one.
    return share < 0.25 ? Palette::kFoeHealth : share < 0.49 ? Color(0xe6d24f) : Palette::kHealth;
}

Label& addLine(Clip& parent, std::string name, const Rect& box, const TextStyle& style) {
    Label& line = addText(parent, box, {}, style);
    line.name = std::move(name);
    line.wordWrap = false;
    return line;
}

}  // namespace

Player* heroOfRow(int row) {
    constexpr int kActiveRows = PlayerBars::kActiveRows;
    // Rows 3 and 4 are standby places 0 and 1; at() throws for a row beyond them.
    return row < kActiveRows ? Battle::player(row) : Battle::standbyPlayers.at(row - kActiveRows);
}

FoeBars::FoeBars() {
    name = "foeBars";
    Panel& waves = add<Panel>(Rect{left(), kEdge, 112, 38}, Surface::Plate);
    addSprite(waves, "icons/ui#wave", {20, 19}, 26);
    addLabel(waves, {36, 3, 70, 14}, "wave", lettering(12, Align::Left, currentSkin().lightText));
    wave_ = &addLine(waves, "waveBox", {36, 15, 70, 20}, lettering(16));

    Panel& weather = add<Panel>(Rect{right() - kCornerWidth, kCommands.y, kCornerWidth, 38}, Surface::Plate);
    weather.name = "weather";
    weatherIcon_ = &addSprite(weather, {}, {21, 19}, 29);
    addLabel(weather, {41, 3, 144, 14}, "weather", lettering(12, Align::Left, currentSkin().lightText));
    weather_ = &addLine(weather, "weatherBox", {41, 15, 144, 20}, lettering(15));
    GUI::attachTooltip(weather, TooltipKind::DESCRIPTION, [] {
        return Note{Weather::shown().name, Weather::shown().desc};
    });

    for (int slot = 0; Row & row : rows_) {
        // Plates are made once and reused. The x of 0 is a placeholder, since updateFoes sets the
        // real one, and the plate stays hidden until a foe fills it.
        row.plate = &add<Panel>(Rect{0, kEdge, kFoePlateWidth, 42}, Surface::Plate);
        row.plate->name = fmt::format("foe{}", slot++);
        row.plate->visible = false;
        row.name = &addLine(*row.plate, "nameBox", {6, 3, kFoePlateWidth - 12, 18}, lettering(13.5, Align::Center));
        row.gauge = &row.plate->add<Bar>(Rect{6, 22, kFoePlateWidth - 12, 14}, Palette::kFoeHealth);
        // Added after the gauge so that the number is drawn over it.
        row.hp = &addLine(*row.plate, "hpBox", {6, 21, kFoePlateWidth - 12, 16}, lettering(12, Align::Center));
        row.mark = &addSprite(*row.plate, {}, {kFoePlateWidth - 14, 0}, kMarkSize);
        row.mark->name = "mark";
    }

    // An undrawn corner of ten by ten pixels that opens and closes the debug box when pressed.
    Clip& debugCorner = add().setPosition(left() - kEdge, 0);
    debugCorner.hitArea = Rect{0, 0, 10, 10};
    debugCorner.on(Event::Press, [this] { toggleDebugBox(); });
}

void FoeBars::updateFoes() {
    // The box holds text taken when it was opened, so a refresh closes it.
    if (debugBox_) toggleDebugBox();
    // Foes beyond the fifth get no plate.
    const int count = std::min<int>(Battle::foes.size(), rows_.size());
    for (int slot = 0; Row & row : rows_) {
        row.plate->visible = false;
        // The row is flush with the right edge. With three foes the first plate starts 3 * 128 - 2
        // = 382 left of right(), and the last 126 left of it, which is its own width.
        row.plate->x = right() + 2 - (kFoePlateWidth + 2) * (count - slot);
        if (slot < count) show(row, *Battle::foes[slot]);
        ++slot;
    }
}

void FoeBars::show(Row& row, const Foe& foe) {
    const bool hidden = hidesValues(foe);
    // A dead foe loses its plate, since updateFoes has just hidden it. While the values are hidden
    // the plate stays, and so does not tell that the foe is dead.
    if (foe.dead && !hidden) return;
    const std::string& unknown = SetStrings::menuText("unknown");
    // This governs the name alone; the hit points are shown for an unscanned foe as well.
    const bool known = Foes::isScanned(&foe) || Debug::bestiary || Options::autoScan;
    const bool caught = Foes::isCaught(&foe);
    if (caught && !hidden) Global::catchTip = true;

    row.plate->visible = true;
    row.plate->resize(kFoePlateWidth, Options::noFoeHPbars ? 25 : 42);
    row.name->setText(known && !hidden ? foe.fname : unknown);
    row.hp->setText(Options::noFoeHPbars ? "" : hidden ? unknown : std::to_string(foe.realHP));
    row.gauge->visible = !Options::noFoeHPbars;
    row.gauge->fillColor = hidden ? kHiddenValue : Palette::kFoeHealth;
    // A hidden gauge is drawn full in the neutral colour, so its length tells nothing.
    row.gauge->slideTo(hidden ? 1 : healthShare(foe));
    // It hangs from the plate's lower edge, under the gauge and the name, whichever the plate's height.
    row.mark->y = row.plate->height() + kMarkSize / 2 - 3;
    // A foe that cannot be caught shows that mark even if it counts as caught.
    row.mark->show(foe.catchRate == Catching::UNCATCHABLE ? "icons/ui#uncatchable" : caught ? "icons/ui#caught" : "");
}

// Refreshes the weather and the foes' plates along with the wave. The demo's count goes before the
// endless one, and that before the formation's; with none of them the text stays as it was.
void FoeBars::updateWave() {
    weather_->setText(Weather::shown().name);
    weatherIcon_->show("icons/weather#" + Weather::shown().SID);
    updateFoes();
    if (Debug::expoDemo) {
        wave_->setText(fmt::format("{}/{}", Battle::wave, Debug::limitedWaves));
    } else if (Battle::endlessBattle) {
        wave_->setText(std::to_string(Battle::endlessBattleWave));
    } else if (Battle::foeWaves) {
        wave_->setText(fmt::format("{}/{}", Battle::wave, Battle::foeWaves->waves.size()));
    }
}

void FoeBars::toggleDebugBox() {
    if (debugBox_) return std::exchange(debugBox_, nullptr)->remove();
    debugBox_ = &add<Panel>(Rect{250, 60, 500, 300}, Surface::Tooltip);
    debugBox_->name = "debugBox";
    // Text longer than the panel is cut off at its edge.
    debugBox_->clipBox = debugBox_->hitArea;
    addText(*debugBox_, {12, 10, 476, 280}, Battle::stage->printBusy(), prose(13));
}

PlayerBars::PlayerBars(BattleMenu& menu) {
    name = "playerBars";
    standbyLabel_ = &addLabel(*this, {left(), 46, 76, 18}, "backup", lettering(13, Align::Center));
    for (int index = 0; Row & row : rows_) {
        if (index < kActiveRows) {
            row.plate = &add<Panel>(Rect{left(), 0, kPartyWidth, kRowPitch - 2}, Surface::Plate);
            buildActive(row);
        } else {
            row.plate = &add<Panel>(standbyPlate(index - kActiveRows), Surface::Plate);
            buildStandby(row);
        }
        // The slot counts from 1, as showStats expects. It is a copy made for each row, because
        // the handler runs long after index has moved on.
        const int slot = ++index;
        // The frame is added after the row's contents and so lies over them. It takes its size
        // from the plate's hitArea, which must be set.
        row.turnMark = &row.plate->add<Panel>(*row.plate->hitArea, Surface::Highlight);
        row.turnMark->visible = false;
        row.plate->name = fmt::format("stats{}", slot);
        row.plate->handCursor = true;
        row.plate->on(Event::Press, [&menu, slot] { menu.showStats(slot); });
    }

    Panel& sp = add<Panel>(Rect{right() - kCornerWidth, kBottom - 38, kCornerWidth, 38}, Surface::Plate);
    addSprite(sp, "icons/ui#sp", {21, 19}, 30);
    addLabel(sp, {41, 2, 50, 18}, "SP", lettering(15, Align::Left, Palette::kSummon));
    sp_ = &addLine(sp, "spBox", {94, 2, 89, 18}, lettering(15, Align::Right));
    spGauge_ = &sp.add<Bar>(Rect{40, 20, 144, 12}, Palette::kSummon);
}

void PlayerBars::buildActive(Row& row) {
    // The gauges start right of the face and end 8 short of the plate's right edge.
    constexpr double kLeft = 49, kWidth = kPartyWidth - kLeft - 8;
    row.face = &row.plate->add<PartyFace>(kActiveFaceSize);
    row.face->setPosition(25, 22);
    row.name = &addLine(*row.plate, "nameBox", {kLeft + 1, 2, 100, 18}, lettering(14));
    row.hp = &addLine(*row.plate, "hpBox", {kLeft + 100, 2, kWidth - 101, 18}, lettering(14, Align::Right));
    row.health = &row.plate->add<Bar>(Rect{kLeft, 20, kWidth, 12}, Palette::kHealth);
    row.limit = &row.plate->add<Bar>(Rect{kLeft, 32, kWidth, 8}, Palette::kLimit);
}

void PlayerBars::buildStandby(Row& row) {
    row.face = &row.plate->add<PartyFace>(kStandbyFaceSize);
    row.face->setPosition(38, 26);
    row.health = &row.plate->add<Bar>(Rect{5, 48, 66, 14}, Palette::kHealth);
    row.limit = &row.plate->add<Bar>(Rect{5, 62, 66, 7}, Palette::kLimit);
    // The number shares its place with the health gauge and is added after it, to be drawn on top.
    row.hp = &addLine(*row.plate, "hpBox", {5, 47, 66, 16}, lettering(12, Align::Center));
    row.name = &addLine(*row.plate, "nameBox", {3, 69, 70, 17}, lettering(12, Align::Center));
}

void PlayerBars::update() {
    const int active = std::ssize(Battle::players);
    for (int index = 0; Row & row : rows_) {
        const Player* hero = heroOfRow(index);
        // Active rows stand on the bottom edge and grow upwards. With two heroes, row 0 is at
        // kBottom - 90 and row 1 at kBottom - 44, which is the height of a plate. Standby plates
        // keep the place the constructor gave them.
        if (index < kActiveRows) row.plate->y = kBottom + 2 - kRowPitch * (active - index);
        row.plate->visible = hero != nullptr;
        if (hero) show(row, *hero);
        ++index;
    }
    standbyLabel_->visible = Battle::standbyPlayers[0] != nullptr;
    sp_->setText(fmt::format("{}/{}", Battle::SP, Battle::maxSP));
    spGauge_->slideTo(Battle::maxSP > 0 ? static_cast<double>(Battle::SP) / Battle::maxSP : 0);
}

void PlayerBars::show(Row& row, const Player& hero) {
    const bool hidden = hidesValues(hero);
    const double health = hidden ? 1 : healthShare(hero);
    // A limit percent of 101 makes a full bar, and from there on the gauge changes colour.
    const double limit = hidden ? 0 : (hero.getLimitPercent() - 1) / 100;
    // When another hero moves into the row, the gauges jump to his values instead of sliding from
    // those of the hero before. This must come before the face is updated, as the face is what
    // remembers the previous hero.
    if (row.face->playerNo() != hero.playerNo) {
        row.health->setShare(health);
        row.limit->setShare(limit);
    }
    row.face->update(hero.playerNo);
    if (row.name) row.name->setText(SetStrings::getPlayerName(hero.playerNo - 1));
    row.hp->setText(hidden ? "???" : hero.getHp());
    row.health->fillColor = hidden ? kHiddenValue : healthColor(health);
    row.health->slideTo(health);
    row.limit->fillColor = limit >= 1 ? Color(0xff6a3d) : Palette::kLimit;
    row.limit->slideTo(limit);
}

void PlayerBars::markTurn(const Player* hero) {
    // An empty row yields null and would match a null hero, hence the second test. The lookup
    // stands first so that index moves on for every row.
    for (int index = 0; Row & row : rows_) row.turnMark->visible = heroOfRow(index++) == hero && hero;
}

}  // namespace vm
