// `check record-pages`: the pages that show what items, gear, skills, foes, cards and medals are called and do fit
// those words in every language, in a small window and a wide one. No text may run out of its box, be drawn below
// 12 units or cover another.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle.h"
#include "battle/foe.h"
#include "battle/foe_record.h"
#include "battle/players.h"
#include "capture/summon.h"
#include "capture/summons.h"
#include "harness/battle_by_hand.h"
#include "harness/contact_sheet.h"
#include "harness/menu_session.h"
#include "items/cards.h"
#include "items/equips.h"
#include "items/items.h"
#include "menus/skill_display.h"
#include "overworld/hub/map_menu.h"
#include "progress/medals.h"
#include "registry.h"
#include "runtime/utf8.h"
#include "shell/debug.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/options.h"
#include "skills/spells.h"
#include "text/set_strings.h"
#include "widgets/gui.h"
#include "widgets/panel.h"
#include "widgets/record.h"
#include "widgets/tooltip_kind.h"

namespace vm::dev {
namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{1280, 720}, {2560, 1080}};

// Looks at one page after another in one language and one window: checks every page for words that do not fit, or,
// given a contact sheet, photographs a sample of them, with the wordiest record of each kind.
class Inspector {
public:
    Inspector(Run& run, int language, WindowSize size, ContactSheet* sheet = nullptr)
        : run_(run),
          where_(fmt::format("{} {}x{}", kLanguageFolders[language], size.width, size.height)),
          sheet_(sheet) {}

    bool sampling() const { return sheet_ != nullptr; }

    void look(Headless& game, const std::string& page, const Panel* card = nullptr) {
        // The pointer rests where it raises no tooltip of its own.
        if (!GUI::tooltip) {
            game.hover({500, 556});
            game.step();
        }
        page_ = page;
        if (sheet_) {
            sheet_->addStage(fmt::format("{}, {}", where_, page));
        } else {
            for (const std::string& fault : game.textFaults())
                run_.problem(fmt::format("{}, {}: {}", where_, page, fault));
            if (card && card->bounds().bottom() > card->height() + 4)
                run_.problem(fmt::format("{}, {}: the words run over the card", where_, page));
        }
        reportFaults();
        run_.count("record pages");
    }

    // Reports what went wrong since the last page, as it happened on or after that page.
    void reportFaults() { run_.reportFaults(fmt::format("{}, at {}", where_, page_)); }

    // The records to look at: all of them, or when sampling the one with the longest description.
    template <class Records>
    auto chosen(const Records& records) const {
        std::vector<std::remove_cvref_t<decltype(*std::begin(records))>> list;
        for (auto* record : records) {
            if (record) list.push_back(record);
        }
        if (sampling() && !list.empty()) {
            const auto wordiest = std::ranges::max_element(
                list, {}, [](auto* record) { return utf8::length(descriptionOf(Record(record))); });
            list = {*wordiest};
        }
        return list;
    }

private:
    Run& run_;
    std::string where_, page_ = "the start";
    ContactSheet* sheet_;
};

// Every record's tooltip, in the layout that its icons ask for.
void lookAtTooltips(MenuSession& game, Inspector& inspector) {
    stage().run([&] { game.hub().closeMenus(); });
    const auto show = [&](const std::string& page, const Record& record, int kind) {
        stage().run([&] { GUI::showTooltip(Game::root.get(), 500, 280, record, kind); });
        inspector.look(game, page);
        stage().run(GUI::removeTooltip);
    };
    for (Item* item : inspector.chosen(Items::ALL_ITEMS)) show("the tooltip of " + item->key, item, TooltipKind::ITEM);
    for (Equip* piece : inspector.chosen(Equips::ALL_EQUIPS)) {
        if (piece != &Equips::empty) show("the tooltip of " + piece->key, piece, TooltipKind::EQUIP);
    }
    for (Spell* skill : inspector.chosen(Spells::ALL_SPELLS))
        show("the tooltip of " + skill->key, skill, TooltipKind::SKILL);
    for (Spell* tactic : inspector.chosen(Spells::ALL_TACTICS))
        show("the tooltip of " + tactic->key, tactic, TooltipKind::SKILL);
    for (Summon* summon : inspector.chosen(Summons::OWNED_SUMMONS))
        show("the tooltip of " + summon->key, static_cast<Spell*>(summon), TooltipKind::SUMMON);
    for (Card* card : inspector.chosen(Cards::ALL_CARDS)) show("the tooltip of " + card->key, card, TooltipKind::CARD);
    for (Medal* medal : inspector.chosen(Medals::MEDALS_DISPLAY_PREMIUM))
        show("the tooltip of " + medal->SID, medal, TooltipKind::DESCRIPTION);
}

void lookAtShops(MenuSession& game, Inspector& inspector) {
    for (const Shop& shop : everyKindOfShop()) {
        game.openShop(shop);
        game.click("buy");
        game.step(12);
        inspector.look(game, fmt::format("the {} list", shop.kind));
        if (!shop.equips) continue;
        for (const Equip* piece : *shop.equips) {
            // The list shows a page of the stock at a time.
            if (!game.find(piece->key)) continue;
            if (inspector.sampling() && piece != shop.equips->front()) break;
            game.click(piece->key);
            game.step(4);
            inspector.look(game, fmt::format("the {} offering {}", shop.kind, piece->key));
        }
    }
}

// Each foe's page, and every piece at its highest level in the forge, where its description is longest.
void lookAtBestiaryAndForge(MenuSession& game, Inspector& inspector) {
    game.open("collectibles", {"bestiary", "SlimeLava"});
    for (std::size_t turned = 0; turned < (inspector.sampling() ? 1 : allFoeRecords().size()); ++turned) {
        game.click("next");
        inspector.look(game, "the bestiary page of " + game.textOf("foe"));
    }
    for (Equip* piece : Equips::ALL_EQUIPS) {
        piece->level = piece->maxLevel();
        SetStrings::setEquipStrings(*piece);
    }
    for (Equip* piece : inspector.chosen(Equips::ALL_EQUIPS)) {
        if (piece == &Equips::empty) continue;
        game.open("equips", {"forge"});
        for (const int shelf : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22}) {
            if (!game.find("grid/" + piece->key)) game.click(fmt::format("forge{}", shelf));
        }
        game.click("grid/" + piece->key);
        inspector.look(game, "the forge of " + piece->key, game.find("forgeMenu2").as<Panel>().get());
    }
    stage().run([&] { game.hub().closeMenus(); });
    for (Spell* skill : inspector.chosen(Spells::ALL_SPELLS)) {
        Ref<Panel> card;
        stage().run([&] { card = &game.hub().add<SkillDisplay>(Point{0, -400}, *skill, *Players::player1); });
        inspector.look(game, "the skill card of " + skill->key, card.get());
        card->remove();
    }
}

void lookAtCollections(MenuSession& game, Inspector& inspector) {
    Debug::getMedals();
    game.open("collectibles", {"medals"});
    for (const char* page : {"page1", "page2", "page3"}) {
        if (inspector.sampling() && page != std::string_view("page1")) break;
        game.click(page);
        game.step(8);
        inspector.look(game, fmt::format("the medals, {}", page));
    }
    game.open("collectibles", {"cards"});
    for (const Card* card : inspector.chosen(Cards::ALL_CARDS)) {
        game.click(card->key);
        // The card turns over before its words can be read, and the tooltip of its icon goes.
        stage().run(GUI::removeTooltip);
        game.step(10);
        inspector.look(game, "the cards page showing " + card->key);
    }
}

// A battle won by a party that gains levels, up to the screen of its rewards.
void lookAtRewards(int language, WindowSize size, Inspector& inspector) {
    GameSession game(GameSession::Start::Catalogues, {.width = size.width, .height = size.height}, language);
    game.setParty({1, 2, 3, 4, 5}, 12);
    Debug::dialogueEnabled = false;
    BattleByHand hand(game);
    hand.begin({{{"SlimeLava", 0, 680, 250}, {"BushGreen", 0, 830, 230}, {"SlimeWater", 0, 780, 320}}});
    do {
        for (Foe* foe : Battle::foes) foe->realHP = std::min(foe->realHP, 1);
        for (Player* hero : Battle::allPlayers()) hero->EXP = hero->EXPnext - 1;
        hand.attack();
    } while (hand.waitForTurn());
    game.stepUntil([&] { return bool(game.find("rewards/done")); });
    game.step(90);
    inspector.look(game, "the rewards");
}

// Every page of the records in one language and one window.
void walk(int language, WindowSize size, Inspector& inspector) {
    guarded([&] {
        MenuSession game({.width = size.width, .height = size.height}, language);
        Debug::dialogueEnabled = false;
        // The outfitter sells one of each, so the shops come before the party owns everything.
        Debug::getMoney();
        guarded([&] { lookAtShops(game, inspector); });
        inspector.reportFaults();
        game.ownEverything();
        for (const auto look : {lookAtTooltips, lookAtBestiaryAndForge, lookAtCollections}) {
            guarded([&] { look(game, inspector); });
            inspector.reportFaults();
        }
    });
    guarded([&] { lookAtRewards(language, size, inspector); });
    inspector.reportFaults();
}

const Step kRecordPages{"check", "record-pages", [](Run& run) {
                            // `--language N` looks at that language alone.
                            const int first = run.args.language, last = first ? first : Options::LANGUAGE_COUNT - 1;
                            for (int language = first; language <= last; language += run.args.quick ? 10 : 1) {
                                for (const WindowSize size : kWindowSizes) {
                                    Inspector inspector(run, language, size);
                                    walk(language, size, inspector);
                                }
                            }
                        }};

// One sheet per language of the pages above, at both sizes, with the wordiest record of each kind.
const Step kRecordSheet{
    "sheet", "record-pages", [](Run& run) {
        ContactSheet sheet({.cellWidth = 853, .cellHeight = 360, .columns = 2, .rowsPerPage = 4});
        for (const WindowSize size : kWindowSizes) {
            Inspector inspector(run, run.args.language, size, &sheet);
            walk(run.args.language, size, inspector);
        }
        sheet.save(run.args.out / fmt::format("record-pages-{}", kLanguageFolders[run.args.language]));
    }};

}  // namespace
}  // namespace vm::dev
