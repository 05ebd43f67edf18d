/*
 * Draws a hero or a double as layers over a rig: the outfit, then a face and props that the pose
 * asks for by tag. The outfit's part is cached until wear() brings a different one, while face and
 * props are added afresh to a copy each time a look is asked for. Pokes and strokes start
 * animations that only store how much of a swing is left, and adjust() turns that into movement of
 * single parts. While the figure idles, the end of a round decides whether a pastime starts, goes
 * on or changes.
 */
#include "clips/heroes/hero_figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "clips/heroes/gear_art.h"
#include "items/items.h"
#include "progress/medals.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "shell/global.h"
#include "shell/options.h"
#include "widgets/record_art.h"

namespace vm {
namespace {

constexpr std::array kRestingFaces{"keen", "calm", "keen", "calm", "smile"};
constexpr int kHitBubbles = 8, kPlanBubbles = 7, kGraves = 9;
constexpr int kPokesForMedal = 10;
constexpr Color kDoublesLight{0xff3d6e};

bool has(const Tags& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

PicturePtr prop(std::string_view id, const Tags& tags = {}) {
    return picture(fmt::format("heroes/props#{}", id), tags);
}

// Darkness is black on the panels, which would make a hole rather than a light.
Color elementLight() {
    // An element without a colour gives white, which as a multiplier leaves a prop's own colours
    // alone.
    return Global::element == Element::DARK ? 0x9b5cf0 : Global::getElementColor().value_or(0xffffff);
}

// The doubles throw a venom that is no item.
PicturePtr itemPicture(int icon) {
    const Item* item = Items::findByIcon(icon);
    return item ? findPicture("icons/items#" + item->key) : prop("venom");
}

}  // namespace

HeroFigure::HeroFigure(int hero, bool evilDouble) : HeroFigure(outfitOf(hero, evilDouble)) {}

// The luck is drawn once per figure, so that bubble, news page and struck face do not change from
// one redraw to the next.
HeroFigure::HeroFigure(const Outfit& outfit)
    : Figure(fmt::format("heroes/{}", Hero::key(outfit.hero))), luck_(looksRandom().below(10'000)) {
    phase = 17 * outfit.hero;
    wear(outfit);
}

void HeroFigure::wear(const Outfit& outfit) {
    // Clips call this again and again, so the costly dressing is thrown away only when something
    // about the outfit has changed.
    if (outfit != outfit_) dressed_.reset();
    outfit_ = outfit;
    setTag("double", outfit.evilDouble);
}

void HeroFigure::setTag(const std::string& tag, bool present) {
    // Erasing first keeps a tag from being listed twice, however often it is set.
    std::erase(look.tags, tag);
    if (present) look.tags.push_back(tag);
}

void HeroFigure::idle() {
    idling_ = outfit_.evilDouble ? Options::idleFoes : Options::idlePlayers;
    standsStill_ = !idling_;
    if (idling_)
        play("stand");
    else
        hold("stand");
}

// Hair, trinkets and pets follow the heroes' idle option alone, whoever the figure plays.
bool HeroFigure::ambientRuns(bool timelinePlays) const {
    if (!Options::idlePlayers) return false;
    // The second half is for a double whose own idle option is off: idle() holds it in "stand",
    // yet its hair and trinkets move as long as the players' option is on.
    return timelinePlays || (standsStill_ && pose() == "stand");
}

void HeroFigure::runFrame(int frame) {
    Figure::runFrame(frame);
    // Choosing on the last frame alone lets a round finish before the pose changes.
    if (idling_ && frame == totalFrames()) chooseNextIdlePose();
}

namespace {

// Where a round of a pastime may lead: the hero, the pose whose round ends, and the poses it goes on to, by weight. A
// pastime is a lead-in, "idle1" or "idle2", then its loop, and goes on until the hero has something better to do.
struct PastimeTurn {
    int hero;
    std::string_view from;
    std::array<std::pair<std::string_view, int>, 2> to;
};
// Weights count within a row: Lirien goes on with 3 rounds in 4 and rests after the fourth part.
// Whiskett's two loops lead to each other or themselves with even odds.
constexpr PastimeTurn kPastimeTurns[] = {
    {Hero::LIRIEN, "idle1-on", {{{"idle1-on", 3}, {"idle1-rest", 1}}}},
    {Hero::LIRIEN, "idle2-on", {{{"idle2-on", 3}, {"idle2-rest", 1}}}},
    {Hero::WHISKETT, "idle1-on", {{{"idle1-on", 1}, {"idle1-on2", 1}}}},
    {Hero::WHISKETT, "idle1-on2", {{{"idle1-on", 1}, {"idle1-on2", 1}}}},
};
constexpr int kCarvings = 3;

}  // namespace

void HeroFigure::chooseNextIdlePose() {
    constexpr int kOdds = 200;
    if (pose() == "idle1" || pose() == "idle2") return play(pose() + "-on");
    for (const PastimeTurn& turn : kPastimeTurns) {
        if (turn.hero != outfit_.hero || turn.from != pose()) continue;
        const auto& [first, second] = turn.to;
        // With weights 3 and 1 the draw is 0 to 3: 0, 1 and 2 take the first pose, 3 the second.
        const std::string_view next =
            looksRandom().below(first.second + second.second) < first.second ? first.first : second.first;
        // If the draw falls on the pose already shown, it is left to run rather than started
        // again.
        if (next != pose()) play(std::string(next));
        return;
    }
    if (pose() != "stand" || outfit_.evilDouble) return;
    const int draw = looksRandom().below(kOdds);
    const bool tooTiredToSing = lowHP && outfit_.hero == Hero::LIRIEN;
    // Of 200 draws only 0 and 1 lead anywhere, so a round of standing ends in a pastime about once
    // in 100. 0 means "idle1", and 1 means "idle2" unless Lirien is low on health.
    if (draw >= 2) return;
    // Mireth picks up one of her three carvings.
    carving_ = looksRandom().below(kCarvings);
    play(draw == 0 || tooTiredToSing ? "idle1" : "idle2");
}

// A piece that bounces when poked: the ticks from the poke to the end of one bounce, how far it swings, and where it
// can be poked, from its pivot.
struct HeroFigure::Bouncy {
    // Also the key of bounces_ and bounceTasks_, which keep views and not copies, so it must point
    // at text that lasts, as the literals in the tables do.
    std::string_view part;
    int ticks;
    double swing;
    Rect zone;
    bool restarts;  // a poke in the middle of a bounce starts it again, rather than letting it run on
};

namespace {

// Lirien's pendant and braids are one piece: poking any of them swings that one anew.
const HeroFigure::Bouncy kLirienBouncies[] = {{"charm", 31, 60, {-16, -2, 34, 36}, true},
                                              {"braid", 32, 16, {-18, 0, 32, 74}, true},
                                              {"braid-far", 33, 16, {-14, 0, 30, 70}, true}};
// Mireth's are four, and each finishes its bounce whatever the pointer does.
const HeroFigure::Bouncy kMirethBouncies[] = {{"charm", 14, 60, {-16, -2, 34, 36}, false},
                                              {"hat", 12, 8, {-44, -92, 88, 44}, false},
                                              {"quiver", 13, 12, {-38, -58, 38, 66}, false},
                                              {"cape", 16, 7, {-60, 10, 24, 88}, false}};

}  // namespace

void HeroFigure::allowPokes() {
    if (outfit_.hero == Hero::WHISKETT) return allowStrokes();
    if (!rig()) return;
    if (outfit_.hero == Hero::LIRIEN && Options::titties) {
        for (const Bouncy& bouncy : kLirienBouncies) addPokeZone(bouncy);
    } else if (outfit_.hero == Hero::MIRETH) {
        for (const Bouncy& bouncy : kMirethBouncies) {
            // Hat and cape are checked once, as the zones are made. A later wear() neither adds
            // nor removes a zone.
            const bool worn = bouncy.part == "hat"    ? !outfit_.hat.key.empty()
                              : bouncy.part == "cape" ? gearPicture("armor", outfit_.armor, "-cape") != nullptr
                                                      : true;
            if (worn) addPokeZone(bouncy);
        }
    }
}

// Each piece listens where it hangs as the hero stands.
void HeroFigure::addPokeZone(const Bouncy& bouncy) {
    // The part's position comes in the coordinates around the figure, while the zone is a child of
    // the figure, so the matrix is undone first.
    const Point pivot = matrix().inverted().apply(partPosition(bouncy.part));
    Clip& zone = add();
    zone.name = bouncy.part;
    zone.hitArea = Rect{pivot.x + bouncy.zone.x, pivot.y + bouncy.zone.y, bouncy.zone.width, bouncy.zone.height};
    // The handler keeps a reference to the table row, which is sound only because the tables live
    // as long as the program.
    zone.on(Event::Click, [this, &bouncy] { poke(bouncy); });
}

// Under a hat there is nothing to stroke, but the double's mane is her own.
void HeroFigure::allowStrokes() {
    constexpr int kTwitchFrames = 18;
    if (!rig() || (!outfit_.evilDouble && Options::showWhiskettHat)) return;
    const Point overhead = rig()->measures(look.tags).points[3];
    hitArea = Rect{overhead.x - 46, overhead.y + 6, 100, 50};
    on(Event::RollOut, [this] {
        // An older twitch has to stop first, or two animations would write twitch_ in turn.
        twitching_.cancel();
        twitching_ = animate(kTwitchFrames, [this](double share) { twitch_ = 1 - share; });
    });
}

void HeroFigure::poke(const Bouncy& bouncy) {
    // A poke counts and is heard even if the piece is already bouncing and the poke changes
    // nothing else.
    ++Global::bounce;
    const std::string_view sound = outfit_.hero == Hero::LIRIEN ? pendantSound : "squeek";
    if (!sound.empty()) Global::playSound(sound);
    if (bounces_.contains(bouncy.part) && !bouncy.restarts) return;
    if (bouncy.restarts) {
        // All tasks are cancelled, not just this piece's, because only one of Lirien's pieces may
        // swing at a time.
        for (auto& [part, task] : bounceTasks_) task.cancel();
        bounces_.clear();
    }
    bounces_[bouncy.part] = 1;
    bounceTasks_[bouncy.part] = animate(bouncy.ticks, [this, part = bouncy.part](double share) {
        bounces_[part] = 1 - share;
        // The medal is looked at only when a bounce runs out. A tenth poke that restarts a bounce
        // therefore earns it later, once the swinging is left to end.
        if (share < 1) return;
        bounces_.erase(part);
        if (Global::bounce >= kPokesForMedal) Medals::unlock(Medals::pervert);
    });
}

void HeroFigure::adjust(PoseSample& sample) const {
    if (!Options::showFlashes) {
        // Adding the negative of the part's own value brings the white flash to zero.
        for (PartState& part : sample.parts) part.combine(Channel::White, -part[Channel::White]);
    }
    if (expression) sample.parts.at(rig()->partNumber("head")).combine(Channel::Turn, expression->tilt);
    if (twitch_ > 0) {
        // The sine runs through 19 radians, about three swings, while twitch_ fades from 1 to 0,
        // so the movement starts and ends at rest. A quarter of the way in, twitch_ is 0.75 and
        // the sway about -0.75, which turns the head by -3 and the hat by about -5.2.
        const double sway = twitch_ * std::sin(19 * (1 - twitch_));
        sample.parts.at(rig()->partNumber("head")).combine(Channel::Turn, 4 * sway);
        sample.parts.at(rig()->partNumber("hat")).combine(Channel::Turn, 7 * sway);
    }
    for (const auto& [part, left] : bounces_) {
        // Both heroines have a "charm" with different numbers, so the table must be chosen by hero
        // before the part is looked up.
        const auto& bouncies = outfit_.hero == Hero::LIRIEN ? std::span<const Bouncy>(kLirienBouncies)
                                                            : std::span<const Bouncy>(kMirethBouncies);
        const auto bouncy = std::ranges::find(bouncies, part, &Bouncy::part);
        if (bouncy == bouncies.end()) continue;
        PartState& piece = sample.parts.at(rig()->partNumber(part));
        piece.combine(Channel::Turn, bouncy->swing * left * std::sin(20 * (1 - left)));
        if (part == "charm") piece.combine(Channel::ScaleY, 1 + 0.4 * left * std::sin(31 * (1 - left)));
    }
}

Look HeroFigure::lookWith(const Tags& poseTags) const {
    if (!dressed_) dressed_ = dressedIn(outfit_);
    // Work on a copy: faces and props added to the cached look would pile up from call to call.
    Look worn = *dressed_;
    addFace(worn, poseTags);
    addProps(worn, poseTags);
    return worn;
}

Expression HeroFigure::expressionFor(const Tags& poseTags) const {
    if (expression) return *expression;
    // Tags are read from the back, so the last one that names a face wins. If none does, a double
    // looks stern, a hero low on health weary, and the others wear their resting face.
    for (auto tag = poseTags.rbegin(); tag != poseTags.rend(); ++tag) {
        if (*tag == "fallen") return fallenExpression(deathFace);
        if (*tag == "struck") return struckExpression(luck_);
        if (const Expression* named = findExpression(*tag)) return *named;
    }
    return *findExpression(outfit_.evilDouble ? "stern" : lowHP ? "weary" : kRestingFaces.at(outfit_.hero - 1));
}

void HeroFigure::addFace(Look& worn, const Tags& poseTags) const {
    Expression face = expressionFor(poseTags);
    // Only open or half-open eyes blink; other shapes are a part of the expression and stay.
    if (has(poseTags, "blink") && (face.eyes == "open" || face.eyes == "half")) face.eyes = "shut";
    // This comes after the blink so that glowing lenses are not shut by it.
    if (has(poseTags, "lenses") && (outfit_.armor.key == "officercoat" || outfit_.armor.key == "dragonarmor"))
        face.eyes = "blaze";
    // An empty id is skipped in the loop below, so nothing is drawn over what covers the mouth.
    if (outfit_.mouthCovered) face.mouth = {};
    Tags colours{std::string(Hero::key(outfit_.hero))};
    if (outfit_.evilDouble) colours.emplace_back("double");
    for (const auto& [slot, id] :
         {std::pair{"eyes", face.eyes}, {"brows", face.brows}, {"mouth", face.mouth}, {"mark", face.mark}}) {
        if (!id.empty())
            worn.pieces.push_back({slot, vm::picture(fmt::format("heroes/face#{}-{}", slot, id), colours)});
    }
}

void HeroFigure::addProps(Look& worn, const Tags& poseTags) const {
    const bool evil = outfit_.evilDouble;
    const auto add = [&](std::string slot, PicturePtr shown, ColorTransform light = {}) {
        // A null picture adds no piece, so callers may pass on a lookup that found nothing.
        if (shown) worn.pieces.push_back({std::move(slot), std::move(shown), light});
    };

    const ColorTransform light = ColorTransform::multiply(evil ? kDoublesLight : elementLight());
    for (const char* slot : {"glow", "ward", "beam"}) add(slot, prop(slot), light);
    add("beam", prop("beam-core"));
    for (const char* slot : {"smear", "sparkles", "dust", "shock", "flash"}) add(slot, prop(slot));
    // The dark circle has a drawing of its own and keeps its colours; the other one takes the
    // element's.
    add("circle", prop(evil ? "circle-dark" : "circle"), evil ? ColorTransform{} : light);
    add("charm", findPicture(fmt::format("heroes/props#charm-{}", Hero::key(outfit_.hero)), worn.tags));
    if (evil) add("aura", prop("aura"));
    if (outfit_.hero == Hero::WHISKETT && outfit_.hat.key.empty()) add("hat", prop("ear-bow"));

    for (const std::string& tag : poseTags) {
        if (tag == "item") add("item", itemPicture(itemIcon));
        if (tag.starts_with("loose-")) add("item", prop(std::string_view(tag).substr(6)));
        // The division comes first, so this bubble does not go in step with the plan's. A luck of
        // 100 gives 14, then 6, and so ouch7, while the plan below gets plan3.
        if (tag == "ouch" && !isFoe) add("bubble", prop(fmt::format("ouch{}", 1 + luck_ / 7 % kHitBubbles)));
        if (tag == "plan")
            add("bubble", prop(isFoe || evil ? "plan-foe" : fmt::format("plan{}", 1 + luck_ % kPlanBubbles)));
        if (tag == "porter") add("porter", kitten > 0 ? prop("kitten", {fmt::format("coat{}", kitten)}) : prop("crab"));
        if (tag == "grave") {
            add("grave", prop(isFoe ? "white-flag" : fmt::format("grave{}", std::clamp(grave, 1, kGraves))));
            if (!isFoe) add("ghost", prop("ghost"));
        }
        // These two tags must be tested before the general "with-", which would take the rest of
        // the tag as the prop's name. A luck of 100 among six pages shows news5, and "next-page"
        // adds one for news6; after the last page it wraps to news1.
        if (tag == "with-news")
            add("toy",
                prop(fmt::format("news{}", 1 + (luck_ + has(poseTags, "next-page")) % (Options::mature ? 6 : 4))));
        else if (tag == "with-carving")
            add("toy", prop(std::array{"carving", "carving-fish", "carving-cat"}.at(carving_)));
        else if (tag.starts_with("with-"))
            add("toy", prop(std::string_view(tag).substr(5)));
    }
}

Ref<Clip> heroFaceArt(int playerNo, int expression, bool evilDouble) {
    constexpr double kScale = 0.8, kNeckY = 32;
    const auto expressions = portraitExpressions();
    const Ref<Clip> frame = make<Clip>();
    frame->clipBox = Rect{-50, -50, 100, 100};
    HeroFigure& sitter = frame->add<HeroFigure>(playerNo, evilDouble);
    sitter.withShadow = false;
    sitter.expression = &expressions[std::clamp<int>(expression, 1, expressions.size()) - 1];
    sitter.hold("portrait");
    // Without a rig there is nothing to measure, so the caller gets an empty frame and not null.
    if (!sitter.rig()) return frame;
    // Dividing by the rig's own scale evens out heroes drawn at different sizes. It must come
    // before the neck is read, since scaling moves it. The position then puts the neck at x -2 and
    // y 32 of the frame, whatever the pose.
    sitter.setScale(kScale / sitter.rig()->measures({}).scale);
    const Point neck = sitter.partPosition("head");
    sitter.setPosition(-neck.x - 2, kNeckY - neck.y);
    return frame;
}

}  // namespace vm
