/*
 * Turns the lines of a text file into figures, and each figure into a stack of tinted pictures for
 * one view. On its first call appearanceOf reads the whole file and keeps it; every word becomes a
 * number, its position in one of the word lists here. piecesOf goes the other way, from numbers
 * back to words, and uses those words as picture names. Both directions share the same lists, so
 * changing the order of a list changes what a number already stored elsewhere would mean.
 */
#include "overworld/npcs/figure_parts.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/content.h"

namespace vm {

namespace {

using Words = std::vector<std::string_view>;
using Colors = std::vector<std::pair<std::string_view, Color>>;

// Added when a word is stored and taken off again in wordOf: "peach", at position 1 among the
// skins, is kept as 3. Dyes are the exception and count from 0.
constexpr int kFirstPicture = 2;

// The drawings of each slot, from picture 2 on. An empty word shows nothing.
const std::map<NPC::Slot, Words> kPictures{
    {NPC::SKIN, {"fair", "peach", "sand", "tan", "olive", "brown", "deep", "pale", "green", "steel", "cat"}},
    {NPC::HAIR,
     {"bald", "cropped", "parted", "spiky", "curly", "quiff", "mohawk", "tonsure", "bob", "long", "braids", "bun",
      "ponytail", "pigtails", "streaked"}},
    {NPC::FACE,
     {"smile", "sweet", "grin", "merry", "calm", "sly", "stern", "worried", "weary", "hurt", "startled", "wrinkled",
      "masked", "muffled"}},
    {NPC::SPECS, {"", "spectacles", "shades", "goggles", "eyepatch"}},
    {NPC::BEARD, {"", "moustache", "beard", "longbeard", "goatee"}},
    {NPC::HAT,
     {"", "strawhat", "cap", "beanie", "kerchief", "tophat", "toque", "helmet", "hardhat", "crown", "beret", "pointy",
      "garland", "turban", "ears", "blackhood", "redhood", "furhood"}},
    {NPC::BACK, {"", "satchel", "bedroll", "wings"}},
    {NPC::SHOES, {"boots", "shoes", "sandals", "stockings"}},
    {NPC::ITEM1,
     {"", "staff", "spear", "rod", "fork", "pick", "mallet", "book", "mug", "basket", "lantern", "pot", "lute",
      "flower", "sack", "brush"}},
};

// A body is a cut in a cloth: its number counts through all cloths of the first cut, then of the second, and so on.
const Words kCuts{"tunic", "jersey", "waistcoat", "overalls", "coat", "dress", "apron", "robe", "poncho", "mail"};
// The number of cloths, thirteen, is the step from one cut to the next in a body's number. A cloth
// added here moves the numbers of all later cuts.
const Colors kCloths{
    {"red", 0xd0493f},  {"orange", 0xee8f3c}, {"ochre", 0xd6a53e},  {"green", 0x5aa552}, {"teal", 0x2f9a9a},
    {"blue", 0x4a86d0}, {"navy", 0x3f4a80},   {"violet", 0x8558c0}, {"pink", 0xf08fb0},  {"brown", 0x96653f},
    {"grey", 0x8d93a6}, {"black", 0x453c58},  {"white", 0xf6f1e4},
};

// The dyes of hair and beards, from 0. The last two are the heroes' own.
const Colors kDyes{
    {"silver", 0xCCCCCC}, {"grey", 0x878787},    {"ash", 0x706E6E},     {"black", 0x444444},  {"flaxen", 0xFFCC99},
    {"gold", 0xFFCC33},   {"amber", 0xFF9900},   {"scarlet", 0xFF3300}, {"ginger", 0xFF6600}, {"hazel", 0xAA723B},
    {"brown", 0x85502E},  {"oxblood", 0x631414}, {"wine", 0x8E0202},    {"coral", 0xEF4B4B},  {"rose", 0xFF8585},
    {"pink", 0xDE639F},   {"red", 0xCC0000},     {"lime", 0x6CCB2C},    {"green", 0x63B64B},  {"moss", 0x7C933C},
    {"mint", 0xCCFFCC},   {"teal", 0x2ED2D2},    {"sky", 0x00CCFF},     {"slate", 0x3D6480},  {"blue", 0x0099FF},
    {"indigo", 0x444B88}, {"plum", 0x663366},    {"blond", 0xFEDF9A},   {"auburn", 0xB84830}, {"moonlit", 0xE8ECFF},
};

// The name argument picks what to compare: the word itself in plain lists, the first half of the
// pair in colour lists. The last line relies on fail not returning, since a missing word would
// otherwise yield the list's size.
template <class List, class Name = std::identity>
int placeIn(const List& list, std::string_view word, const ContentLine& line, Name name = {}) {
    const auto found = std::ranges::find(list, word, name);
    if (found == list.end()) line.fail(fmt::format("unknown word \"{}\"", word));
    return static_cast<int>(found - list.begin());
}

// An extra word carries no slot name, so its slot is found by looking through the lists in this
// order. A word that stood in two of them would go to the earlier slot.
void readExtra(FigureLook& look, std::string_view word, const ContentLine& line) {
    for (NPC::Slot slot : {NPC::SPECS, NPC::BEARD, NPC::HAT, NPC::BACK, NPC::SHOES}) {
        // Asked first because placeIn treats a missing word as an error, while here it only means
        // trying the next slot.
        if (std::ranges::count(kPictures.at(slot), word) == 0) continue;
        look[slot] = kFirstPicture + placeIn(kPictures.at(slot), word, line);
        return;
    }
    // The first item named goes to ITEM1 and the next to ITEM2; a third would replace the second.
    // A word that fits no slot at all also ends up here and fails as unknown.
    const NPC::Slot hand = look[NPC::ITEM1] == kFirstPicture ? NPC::ITEM1 : NPC::ITEM2;
    look[hand] = kFirstPicture + placeIn(kPictures.at(NPC::ITEM1), word, line);
}

Appearance readAppearance(const ContentLine& line, const std::vector<std::string>& words) {
    constexpr std::size_t kFirstExtra = 9;
    constexpr auto kName = &Colors::value_type::first;
    if (words.size() < kFirstExtra) line.fail("expected a key, voice, facing, skin, dye, hair, face, cloth and cut");
    Appearance read{words[1] == "-" ? "" : words[1], kDirections[placeIn(kDirections, words[2], line, nameOf)]};
    FigureLook& look = read.look;
    // Every slot starts at its first picture, which is the empty word for the optional ones, so
    // extras not named show nothing. The additions below count from this value.
    look.fill(kFirstPicture);
    look[NPC::SKIN] += placeIn(kPictures.at(NPC::SKIN), words[3], line);
    // Assigned, not added, because dyes have no offset.
    look[NPC::DYE] = placeIn(kDyes, words[4], line, kName);
    look[NPC::HAIR] += placeIn(kPictures.at(NPC::HAIR), words[5], line);
    look[NPC::FACE] += placeIn(kPictures.at(NPC::FACE), words[6], line);
    // A blue coat is cloth 5 and cut 4: 5 + 4 * 13 = 57, stored as 59.
    look[NPC::BODY] +=
        placeIn(kCloths, words[7], line, kName) + placeIn(kCuts, words[8], line) * static_cast<int>(kCloths.size());
    for (std::size_t i = kFirstExtra; i < words.size(); ++i) readExtra(look, words[i], line);
    return read;
}

// Both hands draw from one list, kept under ITEM1. A number outside the list makes at() throw.
std::string wordOf(const FigureLook& look, NPC::Slot slot) {
    return std::string(kPictures.at(slot == NPC::ITEM2 ? NPC::ITEM1 : slot).at(look[slot] - kFirstPicture));
}

// A hat flattens whatever would stick up through it.
std::string hairOf(const FigureLook& look) {
    const std::string hair = wordOf(look, NPC::HAIR), hat = wordOf(look, NPC::HAT);
    // No hat, or one that leaves the top of the head free, keeps the hair as it is.
    if (hat.empty() || hat == "garland" || hat == "ears" || hat == "crown") return hair;
    if (hair == "mohawk") return "bald";
    return hair == "cropped" || hair == "spiky" || hair == "quiff" || hair == "bun" ? "parted" : hair;
}

}  // namespace

const Appearance& appearanceOf(std::string_view key) {
    constexpr char kFile[] = "maps/people.txt";
    // Built once, on the first call, and not changed afterwards, so the references handed out stay
    // good. A bad line anywhere in the file therefore shows up at the first request, whichever key
    // was asked for.
    static const auto all = [&] {
        std::map<std::string, Appearance, std::less<>> read;
        for (const ContentLine& line : readContentLines(kFile)) {
            const std::vector<std::string> words = line.words();
            // emplace keeps the first entry and reports false for a repeated key, which is treated
            // as an error.
            if (!read.emplace(words[0], readAppearance(line, words)).second) line.fail(words[0] + " stands twice");
        }
        return read;
    }();
    const auto found = all.find(key);
    if (found == all.end()) throw ContentError(kFile, 0, fmt::format("no line for \"{}\"", key));
    return found->second;
}

int faceNumber(std::string_view face) {
    // There is no line of a file behind this word, so an empty one stands in for the error report.
    return kFirstPicture + placeIn(kPictures.at(NPC::FACE), face, {});
}

Look piecesOf(const FigureLook& look, const std::string& view) {
    const std::string skin = wordOf(look, NPC::SKIN), hair = hairOf(look);
    // Undoes the sum from readAppearance: 59 becomes 57, and 57 / 13 gives cut 4, 57 % 13 gives
    // cloth 5.
    const int body = look[NPC::BODY] - kFirstPicture, cloths = static_cast<int>(kCloths.size());
    const std::string cut(kCuts.at(body / cloths));
    const ColorTransform dye = ColorTransform::multiply(kDyes.at(look[NPC::DYE]).second);
    const ColorTransform cloth = ColorTransform::multiply(kCloths.at(body % cloths).second);

    Look dressed{{view}};
    // An empty word adds no piece, and a picture that is not found is passed over in silence, so a
    // cut without a trim needs no special case.
    const auto wear = [&](std::string slot, std::string_view sheet, std::string_view id,
                          const ColorTransform& color = {}) {
        if (id.empty()) return;
        PicturePtr piece = findPicture(fmt::format("map/figure/{}#{}", sheet, id), {view, skin});
        if (piece) dressed.pieces.push_back({std::move(slot), std::move(piece), color});
    };
    wear("head", "body", "head");
    wear("hand", "body", "hand");
    wear("leg", "body", wordOf(look, NPC::SHOES));
    wear("torso", "clothes", cut, cloth);
    wear("trim", "clothes", cut + "-trim");
    wear("sleeve", "clothes", "sleeve", cloth);
    wear("cuff", "clothes", "cuff", cloth);
    wear("pack", "clothes", wordOf(look, NPC::BACK));
    wear("face", "faces", wordOf(look, NPC::FACE));
    wear("beard", "faces", wordOf(look, NPC::BEARD), dye);
    wear("specs", "faces", wordOf(look, NPC::SPECS));
    wear("hat", "hats", wordOf(look, NPC::HAT));
    wear("held", "held", wordOf(look, NPC::ITEM1));
    wear("off-held", "held", wordOf(look, NPC::ITEM2));
    // Whiskers use the beard's slot name but are a piece of their own and take no dye; a cat with
    // a beard gets both.
    if (skin == "cat") {
        wear("tail", "body", "tail");
        wear("beard", "faces", "whiskers");
    }
    // The three hoods leave out all hair. Anything that should show under a hood has to be worn
    // before this line.
    if (wordOf(look, NPC::HAT).ends_with("hood")) return dressed;
    wear("hair", "hair", hair, dye);
    wear("locks", "hair", hair + "-locks", dye);
    // These three styles go without the nape piece. The test uses the hair after the hat has had
    // its say, so a mohawk under a cap counts as bald.
    if (hair != "bald" && hair != "mohawk" && hair != "tonsure") wear("nape", "hair", "nape", dye);
    return dressed;
}

}  // namespace vm
