/*
 * Fills the overworld's dialogue box and turns its pages. Signs, the bunny's line, talk and scenes
 * come in by different methods, but all end in showText, and a press that turns the page goes
 * through moreText. There NpcData decides where the next page comes from: the person's dialogue if
 * it is set, the front of scenes_ if it is null. page_ already stands one past the page on view,
 * so showTalk and showScenePage compare it with the number of pages to tell whether more follow.
 * Talk and signs are refused while a scene is queued.
 */
#include "overworld/hub/map_text.h"

#include <algorithm>

#include "overworld/hub/map_menu.h"
#include "overworld/hub/slide.h"
#include "overworld/maps.h"
#include "overworld/npcs/npcs.h"
#include "overworld/objects/map_sprite.h"
#include "runtime/picture.h"
#include "runtime/stage.h"
#include "runtime/utf8.h"
#include "shell/links.h"
#include "shell/options.h"
#include "text/set_strings.h"
#include "text/text.h"
#include "widgets/button.h"
#include "widgets/emoticon.h"
#include "widgets/typewriter.h"

namespace vm {

namespace {

// In the hub's coordinates: from 17 above the map's lower edge to 80 below it.
constexpr Rect kBox{3, -17, 994, 97};
constexpr double kTextLeft = 28, kTextLeftOfFace = 132, kTextRight = 946;
constexpr int kSkipDelayTicks = 28;
constexpr int kLinksSlide = 37;
constexpr int kNpcOtherPortrait = 151;
constexpr Color kSlideSurround{0x1b1226};
constexpr char kMissingText[] =
    "no text here for some reason. index out of bounds probably, or no translation available.";

// Where the words stand in the box and how large they are. The two Chinese scripts need larger characters to stay
// readable, and stand higher so that three lines of them keep inside the box; every other language shares the first.
struct Lettering {
    double top, size;
};
constexpr Lettering kLettering{10, 19}, kChineseLettering{2, 22};

// Ideographs, kana, hangul and the full-width punctuation and forms that go with them.
bool isCJKCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// A line not yet translated stays in English in a Chinese game, and is set as in an English one.
Lettering letteringOf(std::string_view text) {
    // A single matching character is enough, so a Chinese line with a Latin name in it still takes
    // size 22.
    return Options::isCJ() && std::ranges::any_of(utf8::decode(text), isCJKCharacter) ? kChineseLettering : kLettering;
}

// An index past the end gives an empty page, for which showText puts in kMissingText.
Page pageOf(const Pages& pages, std::size_t index) {
    return index < pages.size() ? pages[index] : Page{};
}

}  // namespace

PageLettering letteringOfPage(std::string_view text, int portrait, bool withFace) {
    const Lettering fit = letteringOf(text);
    const double left = withFace ? kTextLeftOfFace : kTextLeft;
    TextStyle style = lettering(fit.size);
    style.italic = portrait == kNarration && !Options::isCJK();
    // The words get 946 - 28 = 918 across, or 946 - 132 = 814 beside a face. Their height is 97 -
    // 10 - 10 = 77, or 97 - 2 - 10 = 85 in the Chinese lettering.
    return {{left, fit.top, kTextRight - left, kBox.height - fit.top - 10}, style};
}

bool pageHasFace(int portrait, bool talk) {
    return (talk && portrait <= 0) || (portrait > 0 && portrait != kNarration);
}

MapText::MapText(MapMenu& hub) : hub_(hub) {
    name = "textbox";
    slide_ = &add();

    outside_ = &add();
    outside_->name = "hey";
    outside_->hitArea = Rect{kWidestStage.x, -kMapHeight, kWidestStage.width, kWidestStage.height};
    outside_->on(Event::Press, [this] { clickOutside(); });

    box_ = &add<Panel>(kBox);
    box_->name = "close";
    box_->handCursor = true;
    box_->on(Event::Press, [this] { moreText(); });
    words_ = &box_->add<Typewriter>(
        Rect{kTextLeft, kLettering.top, kTextRight - kTextLeft, kBox.height - kLettering.top - 10},
        lettering(kLettering.size));
    words_->name = "words";
    mark_ = &box_->add().setPosition(966, 72);
}

MapText::~MapText() = default;

void MapText::showText(Page page, bool more) {
    // Replaced before the page is stored, so that shownPage gives the words really on the screen.
    if (page.text.empty()) page.text = kMissingText;
    shown_ = page;
    more_ = more;
    mark_->picture = markPicture(more ? "more" : "last");

    if (portrait_) std::exchange(portrait_, nullptr)->remove();
    if (page.portrait > 0 && page.portrait != kNarration) {
        const Ref<Emoticon> face = Emoticon::makeEmoticon(page.portrait - 1);
        if (const int hero = Text::getPlayerNumberFromEmoticon(page.portrait)) face->playerNo = hero;
        if (NpcData && (page.portrait == Emoticon::kNpcPortrait || page.portrait == kNpcOtherPortrait))
            face->skinNPC(*NpcData);
        face->setPosition(64, 31).setScale(1.08);
        box_->addChild(portrait_ = face);
    }
    // Has to follow the choice of portrait_, which decides the left edge of the words.
    const PageLettering fit = letteringOfPage(page.text, page.portrait, portrait_ != nullptr);
    words_->setPosition(fit.box.x, fit.box.y);
    words_->width = fit.box.width;
    words_->height = fit.box.height;
    words_->style = fit.style;
    words_->typeOut(page.text);
    // showTalk has replaced 0 and -1 by now, so talk is typed out, while signs, the bunny and
    // scene pages without a portrait appear at once.
    if (page.portrait <= 0) words_->skip();
    if (hub_.maps) hub_.maps->hideCursors();
}

void MapText::showSign(std::string_view key) {
    if (scenes_.empty()) showText(pageOf(SetStrings::getDialogue(key), 0), false);
}

void MapText::showBunny() {
    bunny_ = true;
    showText({SetStrings::menuText("bunny2"), 0}, false);
}

void MapText::talkTo(NPC& npc) {
    if (!scenes_.empty()) return;
    NpcData = &npc;
    page_ = 0;
    showTalk();
}

// The case is chosen anew for every page. A quest giver's second dialogue is the request, the thanks and the afterword.
void MapText::showTalk() {
    NPC& npc = *NpcData;
    const Pages* pages = &npc.dialogue;
    // The first talk shows the request and sets flag2; later ones take the next branch, which
    // picks the page itself: 0 while things are lacking, 1 when they are handed over, 2 once
    // giveRewards has cleared flag.
    if (!npc.quest.empty() && npc.flag && !npc.flag2) {
        npc.flag2 = true;
        hub_.showWants(npc.quest);
    } else if (npc.flag2) {
        pages = &npc.dialogue2;
        if (!npc.flag) {
            page_ = 2;
        } else if (npc.checkQuest()) {
            giveRewards();
            NPCs::countQuests();
            page_ = 1;
        } else {
            hub_.showWants(npc.quest);
            page_ = 0;
        }
    } else if (npc.event.quantity() != 0) {
        pages = &npc.dialogue2;
        // Later pages of the same talk pass through here again; with flag cleared they grant
        // nothing more.
        if (npc.flag && !npc.rewards.empty()) giveRewards();
        npc.flag = false;
    }
    Page page = pageOf(*pages, page_++);
    if (page.portrait == 0) page.portrait = Emoticon::kNpcPortrait;
    if (page.portrait == -1) page.portrait = kNpcOtherPortrait;
    // With a quest the pages are alternatives, not a sequence, so the box closes after one.
    showText(page, page_ < pages->size() && (!npc.flag2 || npc.quest.empty()));
}

void MapText::giveRewards() {
    hub_.showTreasure(NpcData->rewards, NpcData->quest);
    NpcData->flag = false;
}

void MapText::playScene(Cutscene scene) {
    // Counted for waiting scenes too: with two queued, busy goes from 2 to 1 between them and the
    // hero stays held.
    ++hub_.maps->busy;
    hub_.maps->dropErrand();
    scenes_.push_back(std::move(scene));
    if (scenes_.size() > 1) return;
    NpcData = nullptr;
    bunny_ = false;
    page_ = 0;
    showScenePage();
}

void MapText::showScenePage() {
    const Cutscene& scene = scenes_.front();
    // Set on the first page only: a scene begun at tick 1000 ignores presses outside the box until
    // 1028, while the box itself answers at once.
    if (page_ == 0) skippableFrom_ = stage().ticks() + kSkipDelayTicks;
    showSlide(page_ < scene.slides.size() ? scene.slides[page_] : 0);
    const Page page = pageOf(scene.pages, page_++);
    showText(page, page_ < scene.pages.size());
}

void MapText::showSlide(int number) {
    // A slide kept over several pages is not rebuilt, and blocks outside presses only on its first
    // page.
    if (std::exchange(slideNumber_, number) == number) return;
    slide_->removeChildren();
    picture_ = nullptr;
    if (number != 0) {
        // The picture stands whole on the box, however wide the stage; the map is dark around it.
        slide_->addPicture(
            solidPicture({kWidestStage.x, -kMapHeight, kWidestStage.width, kWidestStage.height}, kSlideSurround));
        picture_ = &slide_->add<Slide>(number);
        picture_->setPosition((kStageWidth - Slide::kWidth) / 2, kBox.y - Slide::kHeight);
    }
    // A new picture is not to be clicked away by accident.
    if (number != 0) outside_->visible = false;
    if (number == kLinksSlide) showLinks();
}

void MapText::showLinks() {
    const std::pair<const char*, const std::string&> links[] = {
        {"moreGamesFull", Links::moreGames}, {"discordLink", Links::discord}, {"harrowinLink", Links::mysite},
        {"youtubeLink", Links::youtube},     {"musicLink", Links::music},
    };
    // As on the title, a link with nowhere to go is left out rather than shown dead, and with none there is no panel.
    const auto given = std::ranges::count_if(links, [](const auto& link) { return !link.second.empty(); });
    if (given == 0 || child("ad")) return;
    // All five links give 26 + 250 = 276; the last button ends at 16 + 200 + 44 = 260, leaving the
    // same margin of 16 below as above.
    Panel& panel = add<Panel>(Rect{740, -330, 240, 26 + 50.0 * static_cast<double>(given)});
    panel.name = "ad";
    double top = 16;
    for (const auto& [key, address] : links) {
        if (address.empty()) continue;
        Button& button = addButton(panel, key, {16, top, 208, 44}, key, [link = address] { Links::openLink(link); });
        button.actsOnPress = true;
        top += 50;
    }
}

void MapText::clickOutside() {
    if (stage().ticks() >= skippableFrom_) return moreText();
    shakeForAttention(*box_, kBox.y);
}

void MapText::moreText() {
    if (!words_->done) return words_->skip();
    // Must come before the next page is shown, since showSlide may hide the area again for a new
    // picture.
    outside_->visible = true;
    hub_.closeTreasure();
    if (more_) return NpcData ? showTalk() : showScenePage();

    // Gives back the one count that playScene took for this scene; talk and the bunny took none.
    if (!NpcData && !bunny_ && hub_.maps->busy > 0) --hub_.maps->busy;
    if (!scenes_.empty()) scenes_.pop_front();
    if (!scenes_.empty()) {
        page_ = 0;
        return showScenePage();
    }
    RateApplication::showRatingIfBossBeaten();
    hub_.closeDialogue();
}

}  // namespace vm
