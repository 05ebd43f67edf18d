/*
 * Parses effect definitions into a library, with each heading line followed by its indented layer
 * lines. LayerReader first collects a layer's settings as text, from the common defaults, then the
 * kind, then the line itself, so that later words win. Only then does it fix the frames and
 * convert the rest, because track keys are timed against those frames. An effect joins the library
 * after its last layer has been read, so the effects that it names must come earlier. Mistakes are
 * reported through the line on which they stand.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "art/effect.h"

namespace vm {
namespace {

// A kind of layer is a motion and the settings that suit it; a line's own settings come after these.
struct Kind {
    std::string_view name;
    Motion motion;
    std::string_view settings;
};

// These are defaults: a `burst` has 8 copies, but n=12 on its line makes it 12. The names are the
// first words of layer lines.
constexpr Kind kKit[] = {
    {"show", Motion::STILL, "fade=3,4"},
    {"use", Motion::STILL, ""},
    {"pop", Motion::POP, "fade=0,4"},
    {"spike", Motion::SPIKE, "in=2 out=28 fade=0,3"},
    {"shot", Motion::SHOT, "in=6 out=0 from=-520,0 aim"},
    {"fall", Motion::FALL, "in=10 out=10 from=0,-620 fade=0,4"},
    {"burst", Motion::BURST, "n=8 reach=50~110 dir=0~360 size=.7~1.2 fade=0,3"},
    {"spray", Motion::BURST, "n=8 out=18 reach=80~170 dir=215~325 gravity=120 size=.7~1.2 fade=0,4"},
    {"gather", Motion::GATHER, "n=10 in=12 out=0 reach=90~140 dir=0~360 fade=4,1"},
    {"aura", Motion::STILL, "n=10 life=18 area=48,28 by=0,-90 size=.6~1.1 fade=4,7"},
    {"sheet", Motion::STILL, "n=50 life=20 on=stage at=500,150 area=680,300 by=0,260 size=.7~1.2 fade=3,5"},
    {"storm", Motion::STORM, "n=8 radius=70,22 orbit=16 fade=4,5"},
    {"ring", Motion::RING, "out=11"},
    {"beam", Motion::BEAM, "in=2"},
    {"ray", Motion::RAY, "in=2"},
    {"slash", Motion::SLASH, "in=2 out=8"},
    {"bolt", Motion::BOLT, "in=1 out=6 fade=0,3"},
    {"tint", Motion::TINT, "alpha=.4 fade=8,10"},
    {"flash", Motion::TINT, "out=5 alpha=.75>0 if=flashes"},
    {"sound", Motion::SOUND, "out=0"},
};

// Gives all five tracks a key, which EffectTrack::at needs, and a period other than zero, by which
// the swing is divided. `in` and `out` are here because readFrames() reads both for every layer.
constexpr std::string_view kCommonSettings = "in=0 out=14 at=0,0 size=1 turn=0 alpha=1 radius=0 period=20";

// A closed list, so that a misspelt place fails on reading instead of silently drawing nothing.
constexpr std::string_view kPlaces[] = {"stage",  "caster",   "body", "feet",    "foes",   "foefeet",
                                        "allies", "allyfeet", "all",  "allfeet", "chosen", "chosenfeet"};

// Maps a setting's name to the field it fills. apply() picks the parser by the table that holds
// the name, so a new setting of a known type needs just a field and an entry.
template <class Value>
using Members = std::map<std::string_view, Value EffectLayer::*>;

const Members<EffectTrack> kTracks = {{"at", &EffectLayer::at},
                                      {"size", &EffectLayer::size},
                                      {"turn", &EffectLayer::turn},
                                      {"alpha", &EffectLayer::alpha},
                                      {"radius", &EffectLayer::radius}};
const Members<SpreadPair> kPairs = {{"area", &EffectLayer::area},    {"step", &EffectLayer::step},
                                    {"from", &EffectLayer::from},    {"by", &EffectLayer::by},
                                    {"then", &EffectLayer::then},    {"fade", &EffectLayer::fade},
                                    {"wobble", &EffectLayer::wobble}};
const Members<Spread> kSpreads = {
    {"fan", &EffectLayer::fan},     {"arc", &EffectLayer::arc},         {"reach", &EffectLayer::reach},
    {"dir", &EffectLayer::dir},     {"gravity", &EffectLayer::gravity}, {"spin", &EffectLayer::spin},
    {"orbit", &EffectLayer::orbit}, {"pulse", &EffectLayer::pulse},     {"period", &EffectLayer::period}};
const Members<int> kCounts = {
    {"n", &EffectLayer::copies}, {"over", &EffectLayer::over}, {"trail", &EffectLayer::trail}};

// Cuts what follows the mark off the text and returns it; empty if there is no mark.
std::string cutAfter(std::string& text, char mark) {
    // Cuts at the first mark. A mark with nothing after it gives the same result as no mark.
    const auto position = text.find(mark);
    if (position == std::string::npos) return {};
    std::string rest = text.substr(position + 1);
    text.resize(position);
    return rest;
}

// What the clips name for their effects to read: `$element`, or `$skin:1,2,3` for a choice by its value.
constexpr std::string_view kVariables[] = {"element", "weapon", "skin",  "variant", "hero", "pick",
                                           "item",    "own",    "armor", "outfit",  "hat"};

EffectChoice readChoice(const ContentLine& line, std::string text) {
    if (!text.starts_with('$')) return {"", split(text, ',')};
    // The options are cut off first, so that only the variable's name is left behind the dollar
    // sign.
    const std::string options = cutAfter(text, ':');
    const std::string variable = text.substr(1);
    // Checked here because a scene that lacks a variable raises no error later; choose() just goes
    // on with an empty value.
    if (std::ranges::find(kVariables, variable) == std::end(kVariables))
        line.fail(fmt::format("unknown variable '${}'", variable));
    return {variable, options.empty() ? std::vector<std::string>{} : split(options, ',')};
}

// Reads a single layer line; `settings` and `layer` fill up as it goes, so each line needs a
// reader of its own.
class LayerReader {
public:
    LayerReader(const ContentLine& line, const EffectLibrary& library) : line(line), library(library) {}

    EffectLayer read() {
        const std::vector<std::string> words = line.words();
        if (words.size() < 3) line.fail("a layer needs a kind, a subject and its frames");
        const auto kind = std::ranges::find(kKit, words[0], &Kind::name);
        // The lines below use `kind` at once, so they rely on fail() not returning.
        if (kind == std::end(kKit)) line.fail(fmt::format("unknown kind of layer '{}'", words[0]));

        layer.source = line;
        layer.motion = kind->motion;
        for (const std::string& word : split(kCommonSettings, ' ')) note(word);
        for (const std::string& word : split(kind->settings, ' ')) note(word);
        // Stands between the kind's settings and the line's own: for `use` it sets `out` from the
        // inner effect's length, which the line may still override.
        readSubject(words[1], kind->name == "use");
        std::for_each(words.begin() + 3, words.end(), [this](const std::string& word) { note(word); });

        if (settings.contains("over")) layer.over = line.integer(settings["over"]);
        // Must come before the loop below. It takes `in`, `out` and `life` out of the settings,
        // which apply() would reject as unknown, and it sets the starts and life that readTrack()
        // needs.
        readFrames(words[2]);
        for (const auto& [key, value] : settings) apply(key, value);
        if (layer.copies < 1) line.fail("a layer needs at least one copy");
        return layer;
    }

private:
    void note(std::string word) {
        const std::string value = cutAfter(word, '=');
        if (word == "if" || word == "unless") {
            // Tags add up instead of replacing each other: a `flash` with an `if` of its own still
            // needs the tag `flashes` as well.
            for (const std::string& tag : split(value, ',')) (word == "if" ? layer.only : layer.unless).push_back(tag);
        } else if (!word.empty()) {
            // A bare word such as `aim` is stored with an empty value.
            settings[word] = value;
        }
    }

    void readSubject(const std::string& word, bool wholeEffect) {
        layer.subject = readChoice(line, word);
        // The whole word has to parse as a colour.
        if (layer.motion == Motion::TINT && !Color::parse(word)) line.fail(fmt::format("'{}' is no colour", word));
        for (const std::string& name : layer.subject.options) {
            // Under `use` every option must be an effect; elsewhere only a capitalised name is
            // looked up.
            if (!wholeEffect && !namesEffect(name)) continue;
            // The effect being read is not in the library yet, so names written out here can form
            // no circle for paint() to follow without end.
            const auto used = library.find(name);
            if (used == library.end()) line.fail(fmt::format("no effect '{}' has been defined yet", name));
            // An inner effect of 12 frames gives an `out` of 11, and with no lead a life of 12.
            // Among several options the last one decides.
            if (wholeEffect) settings["out"] = std::to_string(used->second.length - 1);
        }
    }

    std::string take(const std::string& key) {
        // Removes the setting as well as returning it, so that apply() does not meet it again.
        const auto setting = settings.extract(key);
        return setting ? setting.mapped() : "";
    }

    // Frames are stretches ("4-20") or impacts ("4"), and there may be several of one length.
    void readFrames(const std::string& word) {
        layer.lead = line.integer(take("in"));
        const int after = line.integer(take("out"));
        const std::string ownLife = take("life");
        for (std::string part : split(word, ',')) {
            const std::string last = cutAfter(part, '-');
            const int first = line.integer(part);
            // An impact on frame 10 with in=6 and out=0 lasts 7 frames and starts on frame 4. The
            // stretch 4-20 has both ends included, which makes 17 frames.
            const int frames = last.empty() ? layer.lead + after + 1 : line.integer(last) - first + 1;
            if (frames < 1) line.fail("the frames run backwards");
            layer.starts.push_back(last.empty() ? first - layer.lead : first);
            layer.life = frames;
            // A life of its own matters only within a stretch; around an impact `in` and `out`
            // decide.
            if (last.empty() || ownLife.empty()) continue;
            layer.life = std::clamp(line.integer(ownLife), 1, frames);
            // In the stretch 4-20 with life=5, copies are born from frame 4 to frame 16, 12 frames
            // later, and the last one ends on frame 20.
            layer.over = frames - layer.life;
        }
    }

    void apply(const std::string& key, const std::string& value) {
        if (key == "aim") {
            // `aim=no` switches off the aim that a `shot` has by default.
            layer.aim = value != "no";
        } else if (key == "add") {
            layer.additive = true;
        } else if (key == "look") {
            // Parts joined by + all apply together, while commas within a part are options for the
            // copies to take in turn.
            for (const std::string& part : split(value, '+')) layer.look.push_back(readChoice(line, part));
        } else if (key == "on" || (key == "from" && std::isalpha(static_cast<unsigned char>(value[0])))) {
            // `from` gets here only if its value starts with a letter; numbers such as -520,0 go
            // on to the pairs.
            if (std::ranges::find(kPlaces, value) == std::end(kPlaces)) line.fail("unknown place '" + value + "'");
            (key == "on" ? layer.on : layer.fromPlace) = value;
        } else if (kTracks.contains(key)) {
            layer.*kTracks.at(key) = readTrack(value);
        } else if (kPairs.contains(key)) {
            layer.*kPairs.at(key) = readPair(value);
        } else if (kSpreads.contains(key)) {
            layer.*kSpreads.at(key) = readSpread(value);
        } else if (kCounts.contains(key)) {
            layer.*kCounts.at(key) = line.integer(value);
        } else {
            line.fail(fmt::format("unknown setting '{}'", key));
        }
    }

    Spread readSpread(std::string text) const {
        const std::string high = cutAfter(text, '~');
        // 50~110 gives both ends; a single number is used for both, so that every pick returns it.
        return {line.real(text), line.real(high.empty() ? text : high)};
    }

    SpreadPair readPair(std::string text) const {
        const std::string second = cutAfter(text, ',');
        // A single value serves both axes, so size=1 means 1,1.
        return {readSpread(text), readSpread(second.empty() ? text : second)};
    }

    // Keys without a frame of their own are spread evenly over the copy's life.
    EffectTrack readTrack(const std::string& text) const {
        EffectTrack track;
        std::vector<std::string> keys = split(text, '>');
        for (std::string& key : keys) {
            // A key reads value@frame:easing, so the easing is cut off first and the frame next,
            // leaving the value for readPair().
            const std::string easingName = cutAfter(key, ':');
            const std::string frame = cutAfter(key, '@');
            const Easing easing = easingName.empty() ? Ease::linear : Ease::named(easingName);
            if (!easing) line.fail(fmt::format("unknown easing '{}'", easingName));
            // Three keys without frames fall at 0, 0.5 and 1. In a layer that starts on frame 4
            // and lives 17 frames, a key at frame 8 falls at 4 / 16, or 0.25. With several starts,
            // frames count from the first.
            const double time = frame.empty() ? track.keys.size() / std::max(1.0, keys.size() - 1.0)
                                              : (line.real(frame) - layer.starts[0]) / std::max(1, layer.life - 1);
            // EffectTrack::at searches the keys by time and needs them in order. Equal times are
            // allowed and make the value jump.
            if (!track.keys.empty() && time < track.keys.back().time) line.fail("keys out of order in " + text);
            track.keys.push_back({readPair(key), time, easing});
        }
        return track;
    }

    const ContentLine& line;
    const EffectLibrary& library;
    std::map<std::string, std::string> settings;
    EffectLayer layer;
};

EffectLibrary readLibrary() {
    EffectLibrary library;
    std::vector<std::string> files = contentFiles("effects", ".fx");
    // Every other file builds on the shared pieces.
    std::ranges::stable_partition(files, [](const std::string& file) { return file == "effects/pieces.fx"; });
    // The files share one library, so an effect can use those from files read before its own.
    for (const std::string& file : files) readEffects(readContentLines(file), library);
    return library;
}

}  // namespace

void readEffects(const std::vector<ContentLine>& lines, EffectLibrary& library) {
    for (auto line = lines.begin(); line != lines.end();) {
        const std::vector<std::string> words = line->words();
        // Each line must hold at least one word.
        if (words[0] != "effect" || words.size() < 2 || words.size() > 3 || !namesEffect(words[1]))
            line->fail("expected 'effect Name [palette]'");
        if (library.contains(words[1])) line->fail(fmt::format("effect '{}' is defined twice", words[1]));

        Effect effect{words[1], words.size() > 2 ? words[2] : ""};
        // Called only for its check of the variable's name; the result is not needed.
        if (effect.palette.starts_with('$')) readChoice(*line, effect.palette);
        for (++line; line != lines.end() && line->indent > 0; ++line) {
            const EffectLayer& layer = effect.layers.emplace_back(LayerReader(*line, library).read());
            // The last frame on which anything of the layer can show: start 16, an `over` of 0 and
            // a life of 5 give 20.
            effect.length = std::max(effect.length, std::ranges::max(layer.starts) + layer.over + layer.life - 1);
        }
        library.emplace(words[1], std::move(effect));
    }
}

const EffectLibrary& allEffects() {
    // Built by the first call and kept until the program ends, so the pointers from findEffect()
    // stay valid.
    static const EffectLibrary library = readLibrary();
    return library;
}

const Effect* findEffect(std::string_view name) {
    const auto found = allEffects().find(name);
    return found == allEffects().end() ? nullptr : &found->second;
}

bool namesEffect(std::string_view subject) {
    // The cast matters for bytes above 127, since isupper() is undefined for negative values other
    // than EOF.
    return !subject.empty() && std::isupper(static_cast<unsigned char>(subject[0]));
}

}  // namespace vm
