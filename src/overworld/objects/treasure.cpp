#include "overworld/objects/treasure.h"

#include <algorithm>

#include "items/cards.h"
#include "items/item.h"
#include "overworld/hub/map_menu.h"
#include "overworld/map_player.h"
#include "overworld/maps.h"
#include "progress/medals.h"
#include "progress/save_data.h"
#include "shell/options.h"

namespace vm {

namespace {

constexpr int kOpeningTicks = 26, kFallTicks = 23, kPlacingTicks = 7;
constexpr double kItemHeight = -41, kItemSize = 32;

void countFind(int& found, std::initializer_list<Medal*> medals) {
    ++found;
    for (Medal* medal : medals) {
        if (found >= medal->value) Medals::unlock(*medal);
    }
}

}  // namespace

Chest::Chest(Maps& screen, const Placement& placed)
    : MapObject(screen, placed), secret(placed.options.has("secret")), body_(&add()) {}

int Chest::recorded() const {
    return Maps::entry(Maps::chestData, mapNo(), plan.index);
}

bool Chest::opened() const {
    return recorded() == Maps::kDone;
}

bool Chest::settle() {
    if (opened()) {
        showOpen();
        occupy(Tile::WALL);
        grantMissingCards();
        return true;
    }
    count();
    if (waiting_) return falling_;
    body_->picture = drawing(secret ? "secret" : "chest");
    // A secret's glint lies on whatever hides it.
    if (secret) depth += kCellHeight / 2.0;
    occupy(Tile::CHEST);
    return true;
}

void Chest::count() {
    if (opened() || std::exchange(counted_, true)) return;
    ++Maps::treasures;
    if (Options::treasureFinder && !std::exchange(Maps::treasureSoundPlayed, true)) Maps::playSound("treasure");
}

void Chest::conceal() {
    withheld = true;
    count();
}

void Chest::drop() {
    if (!waiting_ || std::exchange(falling_, true)) return;
    visible = true;
    body_->picture = drawing("chest");
    body_->y = -y - 10;
    body_->tween(body_->y, 0, kFallTicks, Ease::bounce);
    holdScreen(kFallTicks, [this] {
        waiting_ = falling_ = false;
        Maps::chestData[mapNo()][plan.index] = Maps::kDropped;
        active() ? void(settle()) : enter();
    });
}

void Chest::use() {
    if (opened() || waiting_) return;
    hero().reachOut();
    // Recorded with the grant: a hero who leaves before the lid is up must not find it full again.
    Maps::chestData[mapNo()][plan.index] = Maps::kDone;
    --Maps::treasures;
    maps_.hub.showTreasure(contents);
    if (secret) {
        countFind(SaveData::secretsFound, {&Medals::likeABird, &Medals::eagleEye, &Medals::sixthSense});
    } else {
        countFind(SaveData::chestsOpened,
                  {&Medals::treasureHunter, &Medals::chestGrabber, &Medals::professionalBurglar});
    }
    Maps::playSound(secret ? "secret" : "chest");
    showOpen();
    wobble();
    burst(maps_.skyLayer(), {x, y - 22}, drawing("sparkle"), 7);
    afterTicks(kOpeningTicks, [this] { settle(); });
}

void Chest::showOpen() {
    body_->picture = secret ? nullptr : drawing("chest", "open");
    const PicturePtr shut = drawing("chest");
    lidRise_ = body_->picture && shut ? std::max(0.0, shut->bounds().y - body_->picture->bounds().y) : 0;
}

void Chest::grantMissingCards() const {
    for (const Thing& thing : contents) {
        if (!thing.card || thing.card->quantity != 0) continue;
        thing.card->quantity = 1;
        Cards::calculatePerks();
    }
}

bool Pedestal::full() const {
    return Maps::entry(Maps::switchData, id);
}

bool Pedestal::settle() {
    show(lookOr("pedestal"));
    if (!item) {
        occupy(Tile::WALL);
        return true;
    }
    // The item lies on its stand, but no higher than a table top: on a short stand such as a barrel it would
    // otherwise float over the cell above, where a click walks instead of taking it. A prize shown larger
    // rises by what it gains, so that it still rests where a small one would.
    const double size = plan.options.number("size", kItemSize);
    const double rest = picture ? std::max(kItemHeight, picture->bounds().y + 8) : -14;
    icon_ = &addItemIcon(*this, *item, {0, rest - (size - kItemSize) / 2}, size);
    icon_->alpha = full();
    writeCell();
    // The item stands up into the cell above, where a player clicks it; plain ground or wall there leads to it.
    const Tile::Code above = maps_.grid.at(cell + Dir::UP);
    if (picture && (above == Tile::FLOOR || above == Tile::WALL || above == Tile::SOLID)) {
        markHead(Tile::FOE_HEAD, Tile::FOE_HEAD_SOLID);
    }
    return true;
}

void Pedestal::use() {
    hero().reachOut();
    const bool taking = full();
    if (!taking && (item->quantity == 0 || !reusable)) return hintAt(*item);
    Maps::switchData[id] = !taking;
    if (taking) {
        maps_.hub.showTreasure({*item});
    } else {
        --item->quantity;
    }
    Maps::playSound("equip");
    icon_->tween(icon_->alpha, !taking, kPlacingTicks);
    afterTicks(kPlacingTicks, [this] {
        maps_.checkSwitches();
        writeCell();
    });
}

}  // namespace vm
