#include "art/svg_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "art/svg_picture.h"
#include "runtime/content.h"

namespace vm {
namespace {

using Node = pugi::xml_node;
using Names = std::set<std::string, std::less<>>;

// A parsed drawing takes about six times its text. The trees of the drawings used most lately are kept within this
// much text, enough for the busiest battle's heroes, gear, foes and icons to be painted anew without reading a file.
constexpr std::size_t kParsedDrawingsKept = 1536 * 1024;

// All the game's drawings take some 3.8 MiB without their trees and looks. Those used most lately are kept within this
// much with their looks, several screens' and battles' worth, so that coming back to a screen seldom reads a file
// again.
constexpr std::size_t kDocumentsKept = 1536 * 1024;

// What a picture of one look holds besides its tags and its file's name: the picture with its count and the means to
// write it. With these, a look of one tag is weighed at what it takes of the heap, some 480 bytes.
constexpr std::size_t kPictureOfALook = 320;

// A node of a tree map holds its key and value beside four words of links and colour.
constexpr std::size_t kMapNode = 4 * sizeof(void*);

std::size_t heldBy(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

bool named(Node node, std::string_view name) {
    return node.name() == name;
}

// Whether the look has one of the alternatives in "a b+c".
bool matches(std::string_view alternatives, const Tags& tags) {
    const auto has = [&](const std::string& tag) { return std::ranges::find(tags, tag) != tags.end(); };
    return std::ranges::any_of(split(alternatives, ' '), [&](const std::string& alternative) {
        return !alternative.empty() && std::ranges::all_of(split(alternative, '+'), has);
    });
}

bool present(std::string_view when, std::string_view unless, const Tags& tags) {
    return (when.empty() || matches(when, tags)) && (unless.empty() || !matches(unless, tags));
}

bool present(Node node, const Tags& tags) {
    return present(node.attribute("data-when").value(), node.attribute("data-unless").value(), tags);
}

// Calls `visit` for the node and everything in it; where it returns false, what is inside is left out.
template <class Visit>
void walk(Node node, const Visit& visit) {
    if (node.type() != pugi::node_element || !visit(node)) return;
    for (const Node child : node) walk(child, visit);
}

void gatherReferences(std::string_view text, Names& ids) {
    for (std::size_t at = 0; (at = text.find("url(#", at)) != text.npos;) {
        at += 5;
        ids.emplace(text.substr(at, text.find(')', at) - at));
    }
}

// The ids that one element refers to.
void gatherReferences(Node node, Names& ids) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name.ends_with("href") && value.starts_with('#')) ids.emplace(value.substr(1));
        gatherReferences(value, ids);
    }
    if (named(node, "style")) gatherReferences(node.text().get(), ids);
}

// An attribute as the node has or inherits it; empty if nothing sets it.
std::string_view inherited(Node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    return node.attribute(name).value();
}

// The library gives whatever has an opacity a layer as large as the whole picture. A shape that is only filled, or only
// stroked, looks the same with translucent paint, which costs nothing.
void foldOpacityIntoPaint(Node shape) {
    pugi::xml_attribute opacity = shape.attribute("opacity");
    if (!opacity || named(shape, "g") || named(shape, "use")) return;
    const std::string_view stroke = inherited(shape, "stroke");
    if (inherited(shape, "fill") != "none" && !stroke.empty() && stroke != "none") return;
    if (!inherited(shape, "fill-opacity").empty() || !inherited(shape, "stroke-opacity").empty()) return;
    opacity.set_name("fill-opacity");
    shape.append_attribute("stroke-opacity") = opacity.value();
}

// Copies what this look has of `node`, but for styles.
void copyLook(Node node, Node into, const Tags& tags) {
    if (node.type() != pugi::node_element || named(node, "style") || !present(node, tags)) return;
    Node copy = into.append_child(node.name());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!std::string_view(attribute.name()).starts_with("data-")) copy.append_copy(attribute);
    }
    foldOpacityIntoPaint(copy);
    for (const Node child : node) copyLook(child, copy, tags);
}

}  // namespace

struct SvgDocument::Data {
    // What one picture is made of: the elements to draw, and the tags that can change it.
    struct Piece {
        std::vector<Node> drawn;  // in the parsed tree, so emptied with it
        std::optional<Names> tagsThatMatter;
        std::map<Tags, PicturePtr> looks;
        std::optional<Rect> ink;  // of the look without tags, as measured before
    };

    std::string file;
    Element root;
    std::vector<Element> groups, metadata;
    std::map<std::string, Piece, std::less<>> parts;
    Piece everything;

    // The parsed tree, which is many times larger than the file. A drawing read from a file may let it go to keep
    // within the budget of parsed drawings, and reads the file again when it is next needed; a drawing made from text
    // in the code has no file to read again, and keeps it.
    std::function<std::string()> read;
    pugi::xml_document xml;
    std::multimap<std::string_view, Node> byId;
    std::vector<Node> styles;
    bool planted = false;
    std::size_t treeSize = 0;  // bytes of the text it was parsed from
    // About what the document takes of the heap but for its tree and its looks, and what the looks take.
    std::size_t ownBytes = 0, looksBytes = 0;
    std::list<Data*>::iterator keptAt;

    Data() = default;
    Data(const Data&) = delete;
    ~Data() { letGo(); }

    std::size_t weighOwn() const {
        const auto weigh = [](const Element& element) {
            std::size_t total = sizeof(Element) + heldBy(element.file) + heldBy(element.id);
            for (const auto& [name, value] : element.attributes) {
                total += kMapNode + sizeof(name) + sizeof(value) + heldBy(name) + heldBy(value);
            }
            return total;
        };
        std::size_t total = sizeof(Data) + weigh(root);
        for (const Element& element : groups) total += weigh(element);
        for (const Element& element : metadata) total += weigh(element);
        for (const auto& [id, piece] : parts) total += kMapNode + sizeof(id) + heldBy(id) + sizeof(piece);
        return total;
    }

    // Parses the text into the tree, and gives each piece its elements.
    pugi::xml_parse_result plant(std::string_view text) {
        const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
        if (!parsed) return parsed;
        const Node svg = xml.document_element();
        for (const Node child : svg) {
            everything.drawn.push_back(child);
            if (named(child, "g")) parts[child.attribute("id").value()].drawn.push_back(child);
            walk(child, [&](Node node) {
                if (const auto id = node.attribute("id")) byId.emplace(id.value(), node);
                if (named(node, "style") && !named(child, "g")) styles.push_back(node);
                return true;
            });
        }
        planted = true;
        treeSize = text.size();
        if (read) {
            ParsedDrawings& kept = parsedDrawings();
            kept.order.push_front(this);
            keptAt = kept.order.begin();
            kept.size += treeSize;
            kept.trim();
        }
        return parsed;
    }

    // The tree, parsed again if it was let go, and kept as the one used most lately.
    void needTree() {
        if (planted) {
            if (read) parsedDrawings().order.splice(parsedDrawings().order.begin(), parsedDrawings().order, keptAt);
            return;
        }
        const std::string text = read();
        if (const pugi::xml_parse_result parsed = plant(text); !parsed) {
            throw ContentError(file, 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n'),
                               parsed.description());
        }
    }

    void letGo() {
        if (!planted || !read) return;
        ParsedDrawings& kept = parsedDrawings();
        kept.order.erase(keptAt);
        kept.size -= treeSize;
        planted = false;
        xml.reset();
        byId.clear();
        styles.clear();
        everything.drawn.clear();
        for (auto& [id, piece] : parts) piece.drawn.clear();
    }

    // The drawings whose trees are kept, the one used most lately first.
    struct ParsedDrawings {
        std::list<Data*> order;
        std::size_t size = 0, budget = kParsedDrawingsKept;

        void trim() {
            while (size > budget && order.size() > 1) order.back()->letGo();
        }
    };

    // Never destroyed, as drawings kept until the program ends still leave it.
    static ParsedDrawings& parsedDrawings() {
        static ParsedDrawings& kept = *new ParsedDrawings;
        return kept;
    }

    // The elements outside `drawn` that it refers to, directly or through others, and the styles that apply to it.
    // Without tags: in any look.
    std::vector<Node> needs(const std::vector<Node>& drawn, const Tags* tags) const {
        std::vector<Node> needed;
        std::set<Node> seen;
        Names wanted, resolved;
        const auto include = [&](Node top) {
            walk(top, [&](Node node) {
                if (tags && !present(node, *tags)) return false;
                if (!seen.insert(node).second) return false;
                if (named(node, "style")) needed.push_back(node);
                gatherReferences(node, wanted);
                return true;
            });
        };
        std::ranges::for_each(styles, include);
        std::ranges::for_each(drawn, include);
        while (!wanted.empty()) {
            const std::string id = wanted.extract(wanted.begin()).value();
            if (!resolved.insert(id).second) continue;
            for (auto [at, end] = byId.equal_range(id); at != end; ++at) {
                if (seen.contains(at->second)) continue;
                needed.push_back(at->second);
                include(at->second);
            }
        }
        return needed;
    }

    std::string write(const Piece& piece, const Tags& tags, const Rect& viewBox) {
        needTree();
        const std::vector<Node>& drawn = piece.drawn;
        pugi::xml_document out;
        Node svg = out.append_child("svg");
        for (const pugi::xml_attribute attribute : xml.document_element().attributes()) svg.append_copy(attribute);
        for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) svg.remove_attribute(name);
        svg.append_attribute("viewBox") =
            fmt::format("{} {} {} {}", viewBox.x, viewBox.y, viewBox.width, viewBox.height).c_str();
        svg.append_attribute("preserveAspectRatio") = "none";
        Node style = svg.append_child("style"), defs = svg.append_child("defs");
        std::string rules;
        for (const Node node : needs(drawn, &tags)) {
            if (named(node, "style")) rules += node.text().get();
            copyLook(node, defs, tags);
        }
        style.text() = rules.c_str();
        for (const Node node : drawn) copyLook(node, svg, tags);
        std::ostringstream text;
        out.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

    Names tagsMentioned(const Piece& piece) {
        needTree();
        const std::vector<Node>& drawn = piece.drawn;
        Names mentioned;
        const auto gather = [&](Node node) {
            for (const char* name : {"data-when", "data-unless"}) {
                std::string list = node.attribute(name).value();
                std::ranges::replace(list, '+', ' ');
                for (std::string& tag : split(list, ' ')) mentioned.insert(std::move(tag));
            }
            return true;
        };
        for (const Node node : drawn) walk(node, gather);
        for (const Node node : needs(drawn, nullptr)) walk(node, gather);
        return mentioned;
    }

    static PicturePtr pictureOf(const std::shared_ptr<Data>& data, Piece& piece, Tags tags, std::optional<Rect> frame) {
        if (!tags.empty() && !piece.tagsThatMatter) piece.tagsThatMatter = data->tagsMentioned(piece);
        std::erase_if(tags, [&](const std::string& tag) { return !piece.tagsThatMatter->contains(tag); });
        std::ranges::sort(tags);
        const auto [look, isNew] = piece.looks.try_emplace(tags);
        if (!isNew) return look->second;
        data->needTree();
        if (std::ranges::any_of(piece.drawn, [&](Node node) { return present(node, tags); })) {
            const auto source = [data, &piece, tags](const Rect& viewBox) { return data->write(piece, tags, viewBox); };
            look->second = svgPicture(data->file, source, frame, tags.empty() ? piece.ink : std::nullopt);
        }
        data->looksBytes += weightOfLook(tags, look->second ? heldBy(data->file) + kPictureOfALook : 0);
        return look->second;
    }

    // A look is kept as long as its document, however many tags a game asks of it, so its weight counts with the
    // document's: its entry, its tags (in the entry and in the picture's source) and its picture.
    static std::size_t weightOfLook(const Tags& tags, std::size_t picture) {
        std::size_t total = kMapNode + sizeof(std::pair<const Tags, PicturePtr>) + picture;
        for (const std::string& tag : tags) total += (picture ? 2 : 1) * (sizeof(tag) + heldBy(tag));
        return total;
    }
};

std::string_view SvgDocument::Element::attribute(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second;
}

std::optional<Point> SvgDocument::Element::point(std::string_view name) const {
    if (attribute(name).empty()) return {};
    const ContentLine value{file, line, 0, std::string(attribute(name))};
    const std::vector<std::string> words = value.words();
    if (words.size() != 2) fail(fmt::format("{} must be two numbers", name));
    return Point{value.real(words[0]), value.real(words[1])};
}

bool SvgDocument::Element::presentIn(const Tags& tags) const {
    return present(attribute("data-when"), attribute("data-unless"), tags);
}

void SvgDocument::Element::fail(std::string_view what) const {
    throw ContentError(file, line, what);
}

namespace {

// The documents read from files: those used most lately are held, within a budget; one let go is still found while
// anything else holds it, so that a drawing is never read twice at once.
struct LoadedDocuments {
    struct Known;
    struct Held {
        std::shared_ptr<const SvgDocument> document;
        Known* known;
    };
    struct Known {
        std::weak_ptr<const SvgDocument> document;
        bool missing = false;
        std::optional<std::list<Held>::iterator> heldAt;
    };
    std::map<std::string, Known, std::less<>> byName;
    std::list<Held> held;  // the one used most lately first
    std::size_t budget = kDocumentsKept;

    void hold(Known& known, std::shared_ptr<const SvgDocument> document) {
        if (known.heldAt) {
            held.splice(held.begin(), held, *known.heldAt);
        } else {
            held.push_front({std::move(document), &known});
            known.heldAt = held.begin();
        }
        trim();
    }

    // Weighed as they stand, since a document grows by every look asked of it while it is held.
    void trim() {
        std::size_t bytes = 0;
        for (const Held& each : held) bytes += each.document->bytes();
        while (bytes > budget && held.size() > 1) {
            bytes -= held.back().document->bytes();
            held.back().known->heldAt.reset();
            held.pop_back();
        }
    }

    static LoadedDocuments& all() {
        // Never destroyed, as pictures kept until the program ends may still hold its documents.
        static LoadedDocuments& loaded = *new LoadedDocuments;
        return loaded;
    }
};

}  // namespace

std::shared_ptr<const SvgDocument> SvgDocument::find(std::string_view name) {
    LoadedDocuments& loaded = LoadedDocuments::all();
    auto found = loaded.byName.find(name);
    if (found != loaded.byName.end()) {
        if (found->second.missing) return nullptr;
        if (std::shared_ptr<const SvgDocument> document = found->second.document.lock()) {
            loaded.hold(found->second, document);
            return document;
        }
    }
    const std::string file = fmt::format("art/{}.svg", name);
    if (!contentExists(file)) {
        loaded.byName[std::string(name)].missing = true;
        return nullptr;
    }
    auto document = std::make_shared<SvgDocument>(file, [file] { return readContent(file); });
    if (const std::string inks = fmt::format("art/{}.ink", name); contentExists(inks)) {
        document->knowInks(readContentLines(inks));
    }
    if (found == loaded.byName.end()) found = loaded.byName.emplace(name, LoadedDocuments::Known{}).first;
    found->second.document = document;
    loaded.hold(found->second, document);
    return document;
}

std::shared_ptr<const SvgDocument> SvgDocument::load(std::string_view name) {
    if (std::shared_ptr<const SvgDocument> document = find(name)) return document;
    throw ContentError(fmt::format("art/{}.svg", name), 0, "cannot be read");
}

std::size_t SvgDocument::keepDocumentsWithin(std::size_t bytes) {
    LoadedDocuments& loaded = LoadedDocuments::all();
    const std::size_t before = std::exchange(loaded.budget, bytes);
    loaded.trim();
    return before;
}

std::size_t SvgDocument::bytes() const {
    return sizeof(*this) + data_->ownBytes + data_->looksBytes;
}

SvgDocument::SvgDocument(std::string file, std::string_view xml, const std::function<std::string()>& read)
    : data_(std::make_shared<Data>()) {
    Data& data = *data_;
    data.file = std::move(file);
    std::ptrdiff_t counted = 0;
    int line = 1;
    const auto lineAt = [&](std::ptrdiff_t offset) {
        offset = std::clamp<std::ptrdiff_t>(offset, counted, xml.size());
        return line += std::count(xml.begin() + std::exchange(counted, offset), xml.begin() + offset, '\n');
    };
    const auto describe = [&](Node node) {
        Element element{data.file, lineAt(node.offset_debug()), node.attribute("id").value(), !node.first_child()};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
                element.fail(fmt::format("{} is set twice", attribute.name()));
            }
        }
        return element;
    };

    data.read = read;
    if (const auto parsed = data.plant(xml); !parsed) {
        throw ContentError(data.file, lineAt(parsed.offset), parsed.description());
    }
    const Node svg = data.xml.document_element();
    data.root = describe(svg);
    if (!named(svg, "svg")) data.root.fail("this is no SVG drawing");
    for (const Node child : svg) {
        if (named(child, "metadata")) data.metadata.push_back(describe(child));
        if (named(child, "g")) data.groups.push_back(describe(child));
    }
    data.ownBytes = data.weighOwn();
}

SvgDocument::SvgDocument(std::string file, std::function<std::string()> read)
    : SvgDocument(std::move(file), read(), read) {}

SvgDocument::SvgDocument(std::string file, std::string_view xml) : SvgDocument(std::move(file), xml, {}) {}

std::size_t SvgDocument::keepParsedWithin(std::size_t textBytes) {
    Data::ParsedDrawings& kept = Data::parsedDrawings();
    const std::size_t before = std::exchange(kept.budget, textBytes);
    kept.trim();
    return before;
}

// Pictures share the data, so that they may outlive the document; it lets go of them to break the circle.
SvgDocument::~SvgDocument() {
    data_->everything.looks.clear();
    for (auto& [id, piece] : data_->parts) piece.looks.clear();
}

const SvgDocument::Element& SvgDocument::root() const {
    return data_->root;
}
const std::vector<SvgDocument::Element>& SvgDocument::groups() const {
    return data_->groups;
}
const std::vector<SvgDocument::Element>& SvgDocument::metadata() const {
    return data_->metadata;
}

const SvgDocument::Element* SvgDocument::group(std::string_view id) const {
    const auto found = std::ranges::find(data_->groups, id, &Element::id);
    return found == data_->groups.end() ? nullptr : &*found;
}

Rect SvgDocument::viewBox() const {
    const ContentLine value{root().file, root().line, 0, std::string(root().attribute("viewBox"))};
    const std::vector<std::string> words = value.words();
    if (words.size() != 4) root().fail("viewBox must be four numbers");
    return {value.real(words[0]), value.real(words[1]), value.real(words[2]), value.real(words[3])};
}

PicturePtr SvgDocument::whole(const Tags& tags) const {
    return Data::pictureOf(data_, data_->everything, tags, viewBox());
}

PicturePtr SvgDocument::part(std::string_view id, const Tags& tags) const {
    const auto found = data_->parts.find(id);
    return found == data_->parts.end() ? nullptr : Data::pictureOf(data_, found->second, tags, {});
}

std::string SvgDocument::inkLines() const {
    std::string lines;
    Names written;
    for (const Element& group : groups()) {
        if (!written.insert(group.id).second) continue;
        if (const PicturePtr picture = part(group.id)) {
            const Rect ink = picture->bounds();
            lines += fmt::format("{} {} {} {} {}\n", group.id, ink.x, ink.y, ink.width, ink.height);
        }
    }
    return lines;
}

void SvgDocument::knowInks(const std::vector<ContentLine>& lines) {
    for (const ContentLine& line : lines) {
        const std::vector<std::string> words = line.words();
        if (words.size() != 5) line.fail("an ink is a part's id and four numbers: left, top, width and height");
        const auto found = data_->parts.find(words[0]);
        if (found == data_->parts.end()) line.fail(fmt::format("{} has no part {}", data_->file, words[0]));
        found->second.ink = Rect{line.real(words[1]), line.real(words[2]), line.real(words[3]), line.real(words[4])};
    }
}

}  // namespace vm
