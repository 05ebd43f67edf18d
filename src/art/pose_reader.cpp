/*
 * Parses the text of pose files line by line into a set of poses, and throws a ContentError with
 * the file and line at the first mistake. A heading opens a pose, the lines below fill it, and it
 * enters the set when the next heading, stance, include or end of file closes it. Names of poses
 * and stances must therefore be defined above the lines that use them. An included file is read in
 * place and shares the stances and poses gathered so far. The stack of open files serves the
 * messages, the check for circular includes and the leniency towards unknown parts.
 */
#include "art/pose_reader.h"

#include "runtime/content.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <span>

namespace vm {
namespace {

using Words = std::span<const std::string_view>;
using Ease = PoseKey::Ease;
using PartChannel = std::pair<size_t, Channel>;

// One name may stand for several channels, as "s" does for both scales. Names begin with a
// lowercase letter, because that is how forEachChannel tells the next channel from a value.
const std::map<std::string_view, std::vector<Channel>> kChannels{
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"r", {Channel::Turn}},
    {"skew", {Channel::Skew}},
    {"s", {Channel::ScaleX, Channel::ScaleY}},
    {"sx", {Channel::ScaleX}},
    {"sy", {Channel::ScaleY}},
    {"a", {Channel::Alpha}},
    {"show", {Channel::Show}},
    {"z", {Channel::Depth}},
    {"white", {Channel::White}},
    {"black", {Channel::Black}},
    {"red", {Channel::Red}},
    {"gold", {Channel::Gold}},
    {"green", {Channel::Green}},
    {"blue", {Channel::Blue}},
    {"violet", {Channel::Violet}},
};

// The empty name belongs to a key written without a slash. The letter "s" means a step, not a
// smooth ease.
const std::map<std::string_view, Ease> kEases{
    {"", Ease::Smooth}, {"i", Ease::In},     {"o", Ease::Out},  {"l", Ease::Linear},
    {"b", Ease::Back},  {"e", Ease::Spring}, {"s", Ease::Step},
};

// A run of separators counts as one, so no piece is empty and callers may look at its first
// character. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> piecesOf(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    return piecesOf(text, " \t\r");
}

// The text before and after the first separator; without one, the second half is empty.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Channels that jump from value to value instead of blending: their keys step, and they take no
// motions.
bool switches(Channel channel) {
    return channel == Channel::Show || channel == Channel::Depth;
}

// The channels that change sign for a part written with a leading minus: "a,-b x 5 y 2" moves a by
// 5 and b by -5 sideways, but both by 2 in y.
bool mirrors(Channel channel) {
    return channel == Channel::X || channel == Channel::Turn || channel == Channel::Skew;
}

// A whole-body key: values for some channels of some parts, and tags for the look.
struct Stance {
    std::map<PartChannel, double> values;
    std::vector<std::string> tags;
};

// Reads one source with all that it includes. The open pose is empty between poses, and the
// methods that fill a pose count on its being there. The parts and the includer are held by
// reference and must outlive the reader. Since reading moves the finished set out, a reader serves
// for one source.
class PoseReader {
public:
    PoseReader(const std::vector<std::string>& parts, const PoseIncluder& includer)
        : parts_(parts), includer_(includer) {}

    PoseSet read(const PoseSource& source) {
        readFile(source);
        return std::move(poses_);
    }

private:
    struct Place {
        std::string file;
        int line = 0;
    };

    // Needs an open file. The check at the top of readFile cannot fail for the first file, since
    // the stack is still empty.
    [[noreturn]] void fail(const std::string& what) const {
        throw ContentError(places_.back().file, places_.back().line, what);
    }

    void readFile(const PoseSource& source) {
        // Only a file that is still open is refused, as it would include itself without end; the
        // same file may be included twice in a row. The message points at the include line,
        // because the new place is not yet on the stack.
        if (std::ranges::find(places_, source.file, &Place::file) != places_.end()) fail("this file includes itself");
        places_.push_back({source.file});
        for (std::string_view rest = source.text; !rest.empty();) {
            const auto [line, after] = cut(rest, '\n');
            rest = after;
            // Counted before the line is read, so that messages number lines from 1.
            ++places_.back().line;
            readLine(cut(line, '#').first);
        }
        // The last pose ends with its file, so it cannot run on into the file that included this
        // one.
        closePose();
        places_.pop_back();
    }

    void readLine(std::string_view line) {
        const auto all = wordsOf(line);
        if (all.empty()) return;
        const std::string_view first = all.front();
        const Words rest = Words(all).subspan(1);
        if (first == "include") return readInclude(rest);
        if (first == "stance") return readStance(line);
        if (first == "pose") return readHeading(rest);
        // The three keywords above close any open pose themselves and so may stand outside one;
        // everything below adds to the open pose.
        if (!pose_) fail(fmt::format("'{}' stands outside any pose", first));
        if (first == "keys") return readKeys(rest);
        if (first == "use") return readUse(rest);
        if (first == "tag") return readTag(rest);
        readTracks(all);
    }

    void closePose() {
        if (pose_) poses_.add(std::move(*pose_));
        // An optional that has been moved from still holds a value, so it has to be emptied by
        // hand.
        pose_.reset();
    }

    void readInclude(Words words) {
        closePose();
        if (words.size() != 1) fail("include takes one name");
        const auto source = includer_(words[0]);
        if (!source) fail(fmt::format("there are no poses '{}' to include", words[0]));
        readFile(*source);
    }

    double number(std::string_view text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The test of the end refuses trailing characters, as in "5x", which from_chars would
        // otherwise read as 5.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
            fail(fmt::format("'{}' is not a number", text));
        return value;
    }

    // Frames count from 1 to the pose's length and may be fractions. The length must be known
    // before this is called.
    double frame(std::string_view text) const {
        const double value = number(text);
        if (value < 1 || value > pose_->length)
            fail(fmt::format("frame {} lies outside the pose's {} frames", text, pose_->length));
        return value;
    }

    FrameSpan span(std::string_view text) const {
        const auto [from, to] = cut(text, '-');
        if (to.empty()) fail(fmt::format("'@{}' should be @from-to", text));
        const FrameSpan result{frame(from), frame(to)};
        // A span of no length would make offsetAt divide by zero.
        if (result.to <= result.from) fail(fmt::format("'@{}' should end after it starts", text));
        return result;
    }

    Ease ease(std::string_view text) const {
        const auto found = kEases.find(text);
        if (found == kEases.end()) fail(fmt::format("unknown easing '/{}'", text));
        return found->second;
    }

    const Stance& stance(std::string_view name) const {
        const auto found = stances_.find(name);
        if (found == stances_.end()) fail(fmt::format("unknown stance '{}'", name));
        return found->second;
    }

    // The number of a part. Shared files are written for many rigs, so they may name parts that this one lacks.
    std::optional<size_t> part(std::string_view name) const {
        const auto found = std::ranges::find(parts_, name);
        if (found != parts_.end()) return found - parts_.begin();
        // With one file open, this is the rig's own file and the name must be right. Inside an
        // include the caller gets nothing and passes over the part.
        if (places_.size() == 1) fail(fmt::format("the rig has no part '{}'", name));
        return std::nullopt;
    }

    // Calls `visit(channel, terms)` for each run of "channel term term ..." in the words.
    template <class Visit>
    void forEachChannel(Words words, Visit visit) const {
        if (words.empty()) fail("a part needs a channel");
        while (!words.empty()) {
            const auto channels = kChannels.find(words.front());
            if (channels == kChannels.end()) fail(fmt::format("unknown channel '{}'", words.front()));
            // A run ends at the next word that begins with a lowercase letter: "x 1:0 5:10 y 3"
            // visits x with two terms and then y with one.
            const auto end = std::find_if(words.begin() + 1, words.end(),
                                          [](auto word) { return word[0] >= 'a' && word[0] <= 'z'; });
            const Words terms(words.begin() + 1, end);
            if (terms.empty()) fail(fmt::format("channel '{}' has no value", words.front()));
            for (const Channel channel : channels->second) visit(channel, terms);
            words = Words(end, words.end());
        }
    }

    // Bases are laid down in the order written, a later one winning where they meet, and the
    // stance's own values go on top. Tags are not merged: the last base that has any supplies
    // them, unless the stance names its own.
    void readStance(std::string_view line) {
        closePose();
        const auto [heading, body] = cut(line, ':');
        const auto names = wordsOf(heading);
        if (names.size() < 2 || body.empty()) fail("write: stance NAME [BASE ...]: part channel value, ...");
        Stance result;
        // The first two words are the keyword and the stance's own name, so the bases begin at the
        // third.
        for (const auto base : Words(names).subspan(2)) {
            const Stance& from = stance(base);
            for (const auto& [where, value] : from.values) result.values[where] = value;
            if (!from.tags.empty()) result.tags = from.tags;
        }
        std::vector<std::string> tags;
        for (const auto clause : piecesOf(body, ",")) {
            const auto words = wordsOf(clause);
            if (words.empty()) continue;
            if (words[0].starts_with('+')) {
                // Only the first word needs the plus: "+a b +c" adds the tags a, b and c.
                for (const auto word : words) tags.emplace_back(word.substr(word.starts_with('+')));
                continue;
            }
            const auto index = part(words[0]);
            forEachChannel(Words(words).subspan(1), [&](Channel channel, Words terms) {
                if (terms.size() != 1) fail("a stance takes one value for a channel");
                const double value = number(terms[0]);
                // The value is parsed even where the part is unknown, so that a mistake in a
                // shared file shows with every rig.
                if (index) result.values[{*index, channel}] = value;
            });
        }
        if (!tags.empty()) result.tags = std::move(tags);
        stances_[std::string(names[1])] = std::move(result);
    }

    void readHeading(Words words) {
        closePose();
        if (words.empty()) fail("a pose needs a name");
        pose_ = Pose{.name = std::string(words[0])};
        words = words.subspan(1);
        // This pose may leave its length out, but only if nothing or "when" comes next; any other
        // word is read as the length.
        if (pose_->name == "always" && (words.empty() || words[0] == "when")) {
            pose_->length = kEndless;
        } else {
            if (words.empty()) fail("a pose needs a length");
            const double length = number(words[0]);
            // The upper limit also keeps the conversion to int in range.
            if (length < 2 || length > kEndless || length != std::floor(length))
                fail("a length is a whole number from 2");
            pose_->length = static_cast<int>(length);
            words = words.subspan(1);
        }
        for (size_t i = 0; i < words.size(); ++i) {
            const auto [mark, at] = cut(words[i], '=');
            // A lone "=" gives the rest of the heading to readUse: "pose b 20 = a x2" plays a
            // twice within 20 frames. The length has been set by now, which matters because the
            // use spans the whole pose by default.
            if (words[i] == "=") return readUse(words.subspan(i + 1));
            if (words[i] == "loop")
                pose_->loops = true;
            else if (words[i] == "when" && i + 1 < words.size())
                pose_->when = words[++i];
            else if (!at.empty())
                pose_->marks[std::string(mark)] = frame(at);
            else
                fail(fmt::format("'{}' does not belong in a pose's heading", words[i]));
        }
    }

    void addKey(std::vector<PoseKey>& keys, PoseKey key) const {
        // Interpolation relies on strictly rising frames, both for its search and so as not to
        // divide by zero between two keys.
        if (!keys.empty() && key.frame <= keys.back().frame) fail(fmt::format("frame {} is out of order", key.frame));
        keys.push_back(key);
    }

    // A wave is written "~5/20+3@1-30": size 5, period 20, head start 3, over frames 1 to 30. An
    // arc such as "^8@4-10" and a shudder, which begins with "*", have just a size and a span.
    PoseMotion motion(std::string_view term) const {
        using Kind = PoseMotion::Kind;
        const auto [body, when] = cut(term.substr(1), '@');
        PoseMotion result;
        if (!when.empty()) result.span = span(when);
        if (term[0] == '~') {
            const auto [size, rhythm] = cut(body, '/');
            const auto [period, headStart] = cut(rhythm, '+');
            result.size = number(size);
            result.period = period.empty() ? 0 : number(period);
            result.headStart = headStart.empty() ? 0 : number(headStart);
            // A period left out has become 0 and is caught here, since offsetAt divides by it.
            if (result.period <= 0) fail(fmt::format("'{}' needs a period", term));
            return result;
        }
        // Arcs and shudders measure their progress across the span; a wave can do without one and
        // runs through the whole pose.
        if (!result.span) fail(fmt::format("'{}' needs @from-to", term));
        result.kind = term[0] == '^' ? Kind::Arc : Kind::Shudder;
        result.size = number(body);
        return result;
    }

    // A key "5:10/o" puts the value 10 on frame 5 and eases out on the way there. A bare number is
    // a key on frame 1, so it can only come first among the keys.
    PoseTrack track(Channel channel, Words terms) const {
        PoseTrack result{.channel = channel};
        for (const auto term : terms) {
            if (term[0] == '~' || term[0] == '^' || term[0] == '*') {
                if (switches(channel)) fail("show and z take keys only");
                result.motions.push_back(motion(term));
            } else if (term[0] == '@') {
                if (channel != Channel::Show) fail("only show takes a bare @from-to");
                const FrameSpan shown = span(term.substr(1));
                // "@5-8" hides the part from frame 1, shows it from 5 and hides it again from 8.5,
                // so that frame 8 still shows. "@5-8 @9-12" therefore works, while a second span
                // that begins on 8 is out of order.
                if (result.keys.empty() && shown.from > 1) addKey(result.keys, {1, 0});
                addKey(result.keys, {shown.from, 1, Ease::Step});
                addKey(result.keys, {shown.to + 0.5, 0, Ease::Step});
            } else if (const auto [at, rest] = cut(term, ':'); !rest.empty()) {
                const auto [value, how] = cut(rest, '/');
                addKey(result.keys, {frame(at), number(value), switches(channel) ? Ease::Step : ease(how)});
            } else {
                addKey(result.keys, {1, number(term)});
            }
        }
        // Without this key the first value would hold from frame 1 on; with it the part starts at
        // rest and moves there.
        if (!result.keys.empty() && result.keys.front().frame > 1)
            result.keys.insert(result.keys.begin(), {1, restValue(channel)});
        return result;
    }

    void readTracks(Words words) {
        // The terms are parsed afresh for each name, so each part gets a track of its own. For a
        // part that the rig lacks they are checked and then dropped.
        for (const auto name : piecesOf(words[0], ",")) {
            const bool mirrored = name.starts_with('-');
            const auto index = part(name.substr(mirrored));
            forEachChannel(words.subspan(1), [&](Channel channel, Words terms) {
                PoseTrack result = track(channel, terms);
                if (!index) return;
                result.part = *index;
                result.sign = mirrored && mirrors(channel) ? -1 : 1;
                pose_->tracks.push_back(std::move(result));
            });
        }
    }

    // Turns a row of stances into one track for each channel that any of them sets.
    void readKeys(Words words) {
        // The two lists run side by side: a key gives the frame and ease, and the stance at the
        // same index gives the values.
        std::vector<PoseKey> keys;
        std::vector<const Stance*> stances;
        for (const auto word : words) {
            const auto [at, rest] = cut(word, ':');
            const auto [name, how] = cut(rest, '/');
            // A row that begins later starts from "rest" on frame 1, so "10:jump" alone moves from
            // rest into jump over the first ten frames.
            if (keys.empty() && frame(at) > 1) {
                keys.push_back({});
                stances.push_back(&stance("rest"));
            }
            addKey(keys, {frame(at), 0, ease(how)});
            stances.push_back(&stance(name));
        }
        // Tags and switching channels cannot blend, so a stance takes over about halfway to its
        // key: between keys on 1 and 10 that is floor(5.5) + 1, frame 6. A stepped key takes over
        // on its own frame. The index past the last key gives the end of the pose.
        const auto takesOver = [&](size_t i) -> double {
            if (i == 0) return 1;
            if (i == keys.size()) return pose_->length + 1;
            return keys[i].ease == Ease::Step ? keys[i].frame : std::floor((keys[i - 1].frame + keys[i].frame) / 2) + 1;
        };
        std::set<PartChannel> touched;
        for (size_t i = 0; i < keys.size(); ++i) {
            for (const auto& [where, value] : stances[i]->values) touched.insert(where);
            // A span includes both of its ends, so stopping just short keeps the tags of two
            // neighbouring stances from showing together on the frame of the change.
            for (const auto& tag : stances[i]->tags)
                pose_->tags.push_back({tag, {takesOver(i), takesOver(i + 1) - 1e-6}});
        }
        for (const PartChannel& where : touched) {
            PoseTrack result{.part = where.first, .channel = where.second, .keys = keys};
            for (size_t i = 0; i < keys.size(); ++i) {
                const auto found = stances[i]->values.find(where);
                // A stance that leaves out a channel takes it back to rest; it does not keep what
                // the stance before it set.
                const double value = found == stances[i]->values.end() ? restValue(where.second) : found->second;
                result.keys[i].value = value;
                if (switches(where.second)) result.keys[i] = {takesOver(i), value, Ease::Step};
            }
            pose_->tracks.push_back(std::move(result));
        }
    }

    void readTag(Words words) {
        if (words.empty()) fail("write: tag NAME [@from-to ...]");
        // The span reaches one frame past the length because a looping pose passes through
        // fractions beyond its last frame, up to that point.
        if (words.size() == 1) pose_->tags.push_back({std::string(words[0]), {1, pose_->length + 1.0}});
        for (const auto word : words.subspan(1)) {
            if (!word.starts_with('@')) fail(fmt::format("'{}' should be @from-to", word));
            pose_->tags.emplace_back(words[0], span(word.substr(1)));
        }
    }

    // A frame of a used pose, given by number or by one of its marks.
    double frameOf(const Pose& used, std::string_view mark) const {
        // An empty mark goes this way too, and number() refuses it.
        if (mark.empty() || (mark[0] >= '0' && mark[0] <= '9')) return number(mark);
        const auto found = used.marks.find(mark);
        if (found == used.marks.end()) fail(fmt::format("pose '{}' has no mark '{}'", used.name, mark));
        return found->second;
    }

    void readUse(Words words) {
        if (words.empty()) fail("use needs a pose");
        // The pose being read is not in the set yet, so it cannot use itself, and uses cannot form
        // a circle. A new version of a pose may use the earlier one of the same name. As no tags
        // are given, the ordinary version is found.
        PoseUse use{.pose = poses_.find(words[0]), .span = {1, static_cast<double>(pose_->length)}};
        if (!use.pose) fail(fmt::format("there is no pose '{}' above this line", words[0]));
        std::vector<PoseKey> pins;
        for (const auto word : words.subspan(1)) {
            if (const auto [mark, at] = cut(word, '='); !at.empty())
                pins.push_back({frame(at), frameOf(*use.pose, mark), Ease::Linear});
            else if (word.starts_with('@'))
                use.span = span(word.substr(1));
            else if (word == "hold")
                use.hold = true;
            else if (word.starts_with('x'))
                use.repeats = static_cast<int>(std::clamp(number(word.substr(1)), 1.0, 1000.0));
            else
                fail(fmt::format("'{}' does not belong in a use", word));
        }
        // Repeats run the same timing over and over, whereas a pin ties one frame of the pose to
        // one frame of the used pose.
        if (use.repeats > 1 && !pins.empty()) fail("a repeated pose cannot be retimed");
        // Pins may be written in any order. Once they are sorted, addKey still refuses two on one
        // frame and any that lie outside the span.
        std::ranges::sort(pins, {}, &PoseKey::frame);
        // Ends without a pin run from the used pose's frame 1 to its last. A pose of 20 frames
        // used over "@1-11" with "hit=5", where hit is its frame 8, gets the keys 1 to 1, 5 to 8
        // and 11 to 20, so frame 3 shows 4.5.
        if (pins.empty() || pins.front().frame != use.span.from) use.timing.push_back({use.span.from, 1});
        for (const PoseKey& pin : pins) addKey(use.timing, pin);
        if (use.timing.back().frame != use.span.to)
            addKey(use.timing, {use.span.to, static_cast<double>(use.pose->length), Ease::Linear});
        pose_->uses.push_back(std::move(use));
    }

    // Leaves room in an int for the length + 1 that readKeys works out.
    static constexpr int kEndless = 1'000'000'000;

    const std::vector<std::string>& parts_;
    const PoseIncluder& includer_;
    std::vector<Place> places_;
    // Begins with a stance that sets nothing, which readKeys looks up by this name.
    std::map<std::string, Stance, std::less<>> stances_{{"rest", {}}};
    std::optional<Pose> pose_;
    PoseSet poses_;
};

}  // namespace

PoseSet readPoses(const PoseSource& source, const std::vector<std::string>& parts, const PoseIncluder& includer) {
    // A new reader each time, so stances do not carry over from one source to the next.
    return PoseReader(parts, includer).read(source);
}

}  // namespace vm
