#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "art/pose.h"
#include "runtime/draw_list.h"

namespace vm {

class SvgDocument;

// A picture worn in one of a rig's slots.
struct Piece {
    std::string slot;
    PicturePtr picture;
    ColorTransform color;
};

// How one figure differs from others of its rig.
struct Look {
    Tags tags;
    std::vector<Piece> pieces;
};

// The anchors and the shadow of a rig, in the figure's units.
struct RigMeasures {
    std::array<Point, 5> points{{{0, 0}, {-50, 0}, {0, -60}, {0, -130}, {0, -50}}};
    double shadow = 0;
    double scale = 1;
};

// A cut-out drawing and its poses, as docs/content/figures.md describes them.
class Rig {
public:
    // The rig content/art/<name>.svg; null if it has not been drawn. The rigs found most lately are kept, and one let
    // go is made again when next asked for; what is handed out stays good however long it is held.
    static std::shared_ptr<const Rig> find(std::string_view name);

    // `poses` is the text of the pose file, which is read when first needed; `poseFile` names it in errors.
    Rig(std::shared_ptr<const SvgDocument> drawing, std::string poseFile, std::string poses);
    Rig(const Rig&) = delete;
    ~Rig();

    RigMeasures measures(const Tags& tags) const;

    // The poses, parsed from the kept text when first needed and kept for the rigs used most lately within a budget;
    // a rig whose poses were let go parses them again. What is handed out stays good however long it is held.
    std::shared_ptr<const PoseSet> poses() const;

    // Keeps the parsed poses of the rigs used most lately within about this many bytes, and lets the rest go now.
    // Gives the budget it replaces.
    static std::size_t keepPosesWithin(std::size_t bytes);

    // One moment of a pose (of "stand" if there is none of that name), with "always" at a frame of its own.
    PoseSample sample(std::string_view pose, double frame, double ambientFrame, const Tags& tags) const;

    void draw(DrawList& list, const DrawState& state, const Look& look, const PoseSample& sample,
              bool withShadow) const;

    // Where a part's pivot has moved to, in the figure's units; nothing if this look has no such part.
    std::optional<Point> pivotOf(std::string_view id, const Tags& tags, const PoseSample& sample) const;

    // The place of a part in a sample; past its end if the rig has no such part.
    size_t partNumber(std::string_view id) const { return idOf(id); }

private:
    struct Part {
        size_t element = 0;  // which of the drawing's groups
        size_t id = 0;       // indexes `ids_` and a sample's parts
        size_t parent = 0;
        Point pivot;
        Point fit{1, 1};
        std::string slot;
        bool hidden = false;
    };
    class Placer;
    struct ParsedPoses;

    void letGoOfPoses() const;

    size_t idOf(std::string_view name) const;
    void checkParents() const;

    std::shared_ptr<const SvgDocument> drawing_;
    std::vector<std::string> ids_{"all", "mid", "shadow"};
    std::vector<Part> parts_;
    std::string poseFile_, poseText_;
    mutable std::shared_ptr<const PoseSet> poses_;
    mutable std::size_t posesBytes_ = 0;
    mutable bool broken_ = false;
    mutable std::list<const Rig*>::iterator keptAt_;
};

}  // namespace vm
