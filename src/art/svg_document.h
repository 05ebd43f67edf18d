#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/pictures.h"
#include "runtime/content.h"

namespace vm {

// An SVG file under content/art/, cut into its top-level groups: the parts of a rig, or the pictures of a sheet.
//
// An element with `data-when="a b"` exists only in a look that has one of those tags ("a+b" asks for both), and one
// with `data-unless` only in a look that has none of them. This holds for `<style>` too, which is how palettes are
// made; a later style wins over an earlier one.
class SvgDocument {
public:
    // The attributes of the root or of a top-level group.
    struct Element {
        std::string file;
        int line = 0;
        std::string id;
        bool empty = false;  // it has no child elements
        std::map<std::string, std::string, std::less<>> attributes;

        // Empty if it is not set.
        std::string_view attribute(std::string_view name) const;

        // An attribute of the form "x y"; nothing if it is not set.
        std::optional<Point> point(std::string_view name) const;

        // Whether the element's own `data-when` and `data-unless` let it into this look.
        bool presentIn(const Tags& tags) const;

        [[noreturn]] void fail(std::string_view what) const;
    };

    // The file content/art/<name>.svg, with the boxes of its ink from <name>.ink beside it if there is one. `load`
    // throws if it is missing; both if it is malformed. The documents used most lately are kept within a budget, and
    // one let go is read again when next asked for; what is handed out stays good however long it is held, and so do
    // the pictures made of it.
    static std::shared_ptr<const SvgDocument> load(std::string_view name);
    static std::shared_ptr<const SvgDocument> find(std::string_view name);

    // Keeps the documents read from files within about this many bytes, with the looks asked of them but not their
    // parsed trees or the pixels painted of them, and lets the rest go now. Gives the budget it replaces.
    static std::size_t keepDocumentsWithin(std::size_t bytes);

    // About what the document takes of the heap with the looks asked of it so far, but for its parsed tree.
    std::size_t bytes() const;

    // For a drawing that is not in a file; `file` is only the name used in errors.
    SvgDocument(std::string file, std::string_view xml);

    // For a drawing that `read` gives, as often as it is asked. Its parsed tree may be let go when the budget of parsed
    // drawings is spent, and is parsed anew from `read` when a picture needs it; the document, its groups and its
    // pictures stay as they are.
    SvgDocument(std::string file, std::function<std::string()> read);

    // The trees of the drawings that can be read again are kept within this many bytes of their text, those used most
    // lately first; the rest are let go now. Gives the budget it replaces.
    static std::size_t keepParsedWithin(std::size_t textBytes);
    SvgDocument(const SvgDocument&) = delete;
    ~SvgDocument();

    const Element& root() const;

    // Back to front. Several may share an id, as variants with different `data-when`.
    const std::vector<Element>& groups() const;
    const Element* group(std::string_view id) const;

    // The root's `<metadata>` children, in file order.
    const std::vector<Element>& metadata() const;
    Rect viewBox() const;

    // The whole drawing, cut off at its view box.
    PicturePtr whole(const Tags& tags = {}) const;

    // The groups with this id alone, with the file's styles and definitions, in the file's coordinates, as large as
    // their ink. Null if there is none in this look. Nothing is parsed or painted until it is measured or drawn, and
    // looks that differ only in tags that do not touch the group share one picture.
    PicturePtr part(std::string_view id, const Tags& tags = {}) const;

    // The box of the ink of each part in a look without tags, one line "id left top width height" for each, in the
    // file's order, as `knowInks` reads them.
    std::string inkLines() const;

    // Takes those boxes, measured before, so that the parts need not be measured when they are first asked for their
    // size: a battle asks its icons for theirs as it lays out its floating words and status rows. Only pictures made
    // after this take them.
    void knowInks(const std::vector<ContentLine>& lines);

private:
    SvgDocument(std::string file, std::string_view xml, const std::function<std::string()>& read);

    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace vm
