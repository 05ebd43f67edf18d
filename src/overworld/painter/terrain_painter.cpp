/*
 * Draws a screen from the cells of a Layout and the materials of its Theme, back to front: grounds
 * in theme order, shade, markings, then walls. The cells of a material become one Outline, which
 * is traced repeatedly to stroke, fill and clip, so the order of those steps decides what stays
 * visible. Patterns, patches and scatter share one Random, so a draw added or dropped changes the
 * random work after it. Props that stand up are not painted but returned with their foot points,
 * using a Random of their own. Thumbnails colour the same cells directly, and blocks reuse the
 * outline technique.
 */
#include "overworld/painter/terrain_painter.h"

#include <algorithm>

#include "overworld/objects/map_sprite.h"
#include "overworld/painter/outline.h"
#include "overworld/painter/patterns.h"

namespace vm {

namespace {

constexpr Rect kScreen{0, 0, kMapWidth, kMapHeight};
const Color kShadow{0x1c1230, 0.2};

using CellTest = std::function<bool(Cell)>;

Rect boxOf(Cell cell) {
    return {1.0 * cell.x * kCellWidth, 1.0 * cell.y * kCellHeight, kCellWidth, kCellHeight};
}

// The cells of the screen, and of `margin` columns beyond each side, where the test holds.
std::vector<Cell> cellsWhere(const CellTest& test, int margin = 0) {
    // The order of the list is part of the look, because scatter and patches take their random
    // numbers while going through it. Screen cells come first, by index, then the margin row by
    // row, alternating left and right: with a margin of 2, row 0 adds columns -1, gridWidth, -2
    // and gridWidth + 1.
    std::vector<Cell> cells;
    for (int index = 0; index < Constants::gridSquares; ++index) {
        if (test(Cell::ofIndex(index))) cells.push_back(Cell::ofIndex(index));
    }
    for (int y = 0; y < Constants::gridHeight; ++y) {
        for (int column = 0; column < margin; ++column) {
            for (const Cell beyond : {Cell{-1 - column, y}, Cell{Constants::gridWidth + column, y}})
                if (test(beyond)) cells.push_back(beyond);
        }
    }
    return cells;
}

Rect boxAround(std::span<const Cell> cells) {
    Rect box;
    for (Cell cell : cells) box = box.united(boxOf(cell));
    return box;
}

// Paints one screen. Its scatter comes from the map number, so a screen looks the same on every visit.
class GroundPainter {
public:
    // The layout, its theme and the pen are held by reference, so layout.theme must be set and all
    // three must outlive the painter.
    GroundPainter(const Layout& layout, Pen& pen, int margin)
        : layout_(layout), theme_(*layout.theme), pen_(pen), random_(layout.map), margin_(margin) {}

    void paint() {
        // The first ground that has cells is painted under everything, so that no gap stays bare
        // where later outlines curve away. A ground without cells is skipped before the exchange
        // and does not use up that turn.
        bool first = true;
        for (const Theme::Material& ground : theme_.grounds) {
            const std::vector<Cell> cells =
                cellsWhere([&](Cell cell) { return layout_.groundAt(cell) == ground.symbol; }, margin_);
            if (!cells.empty()) paintGround(ground, cells, std::exchange(first, false));
        }
        paintUndergrowth();
        paintMarkings();
        for (const Theme::Material& wall : theme_.walls) {
            const std::vector<Cell> cells =
                cellsWhere([&](Cell cell) { return layout_.terrainAt(cell) == wall.symbol; }, margin_);
            if (!cells.empty()) paintWall(wall, cells);
        }
    }

private:
    // A soft ground runs on under the later ones that it touches, so nothing older peeps out between them.
    bool liesOn(const Theme::Material& ground, Cell cell) const {
        // Comparing the pointers compares places in theme_.grounds, where later means painted on
        // top. With water, sand and grass in that order, a grass cell touching sand counts as sand
        // too, and the grass is then painted over it; the sand cell never counts as grass.
        const Theme::Material* here = theme_.ground(layout_.groundAt(cell));
        if (here == &ground) return true;
        // Water also runs under all that stands in it, however wide that is.
        if (ground.code == Tile::WATER && here > &ground && here->code == Tile::WALL) return true;
        return !ground.square && here > &ground &&
               std::ranges::any_of(kDirections, [&](Dir dir) { return layout_.groundAt(cell + dir) == ground.symbol; });
    }

    void paintGround(const Theme::Material& ground, std::vector<Cell> cells, bool everywhere) {
        const Outline outline([&](Cell cell) { return everywhere || liesOn(ground, cell); }, ground.square);
        if (ground.stilts) paintPierFooting(ground, outline, cells);
        paintRims(ground, outline);
        // The fill comes after the rims to cover their inner halves, and before the clip that
        // keeps patches, pattern and bands inside the shape.
        outline.trace(pen_).fill(ground.fill);
        pen_.save();
        if (!everywhere) outline.trace(pen_).clip();
        paintPatches(ground, cells);
        paintPattern(pen_, ground.pattern, boxAround(cells), ground.line, random_);
        paintBands(ground, outline);
        pen_.restore();
        // Only cells with bare terrain keep their scatter, so none lies under a wall or a prop. It
        // is painted after the restore, so a piece may hang over the edge of its ground.
        std::erase_if(cells, [&](Cell cell) { return layout_.terrainAt(cell) != Layout::kBare; });
        scatter(ground, cells);
    }

    // Darkens the ground under woods, so that what cannot be walked reads as one mass.
    void paintUndergrowth() {
        const auto shadeAt = [&](Cell cell) {
            const Theme::Prop* prop = theme_.prop(layout_.terrainAt(cell));
            return prop ? prop->shade : std::nullopt;
        };
        const std::vector<Cell> shaded = cellsWhere([&](Cell cell) { return shadeAt(cell).has_value(); }, margin_);
        if (shaded.empty()) return;
        // One shade serves the whole screen, that of the first shaded cell in list order, even if
        // props with different shades stand on it. The check above guarantees that there is a
        // first cell.
        const Color shade = *shadeAt(shaded.front());
        const Outline outline([&](Cell cell) { return shadeAt(cell).has_value(); }, false);
        outline.trace(pen_).stroke(shade.withAlpha(shade.a * 0.35), 16).fill(shade);
    }

    void paintPierFooting(const Theme::Material& pier, const Outline& outline, const std::vector<Cell>& cells) {
        const Color timber = pier.fill.mixed(kInk, 0.4);
        outline.trace(pen_, {5, 14}).fill(kShadow);
        for (Cell cell : cells) {
            // Posts stand only where the ground below the cell is water. The ground of every
            // neighbour is looked up without a null check, so each symbol that groundAt returns,
            // beyond the edges too, must be known to the theme.
            if (theme_.ground(layout_.groundAt(cell + Dir::DOWN))->code != Tile::WATER) continue;
            const Rect box = boxOf(cell);
            for (double x : {box.x + 5, box.right() - 13})
                pen_.roundedRect({x, box.bottom(), 8, 17}, 3).fill(timber).stroke(kInk, 1.5);
        }
        // The edge of the deck is the whole outline moved down by 6. It covers the top 6 of each
        // post's 17, leaving 11 in view, and paintGround later fills the unmoved outline over it,
        // so that only a strip 6 high remains.
        outline.trace(pen_, {0, 6}).stroke(kInk, 3).fill(timber);
        // A soft shore curves away from its cells, so a ramp reaches out to it.
        for (Cell cell : cells) {
            for (Dir dir : kDirections) {
                const Theme::Material& beside = *theme_.ground(layout_.groundAt(cell + dir));
                const Theme::Material& behind = *theme_.ground(layout_.groundAt(cell + opposite(dir)));
                // A ramp belongs only at the end of a pier, where the cell on the opposite side is
                // pier or water. Without this test, a pier running along a shore would get ramps
                // all down its side.
                const bool landward = behind.stilts || behind.code == Tile::WATER;
                if (beside.stilts || !landward || layout_.codeAt(cell + dir) != Tile::FLOOR) continue;
                const Point middle = boxOf(cell).center() * 0.55 + boxOf(cell + dir).center() * 0.45;
                pen_.rect({middle.x - 19, middle.y - 15, 38, 30}).stroke(kInk, 3).fill(pier.fill.mixed(kInk, 0.12));
            }
        }
    }

    // The top of a wall is what is left of its shape when that is slid up by the height of its front. The front's
    // pattern lies on its tallest band; a band above that one is a ledge over it.
    void paintWall(const Theme::Material& wall, std::vector<Cell> cells) {
        const Outline outline([&](Cell cell) { return layout_.terrainAt(cell) == wall.symbol; }, wall.square);
        outline.trace(pen_, {6, 8}).fill(kShadow);
        paintRims(wall, outline);
        pen_.save();
        outline.trace(pen_).clip();
        const Theme::Band* patterned = nullptr;
        // Widths are measured from the foot of the wall, so a band's own height is its width less
        // the one before. Widths of 20, 60 and 70 give heights of 20, 40 and 10, and the second
        // band gets the pattern. On a tie the upper band wins.
        for (double below = 0, tallest = 0; const Theme::Band& face : wall.faces) {
            if (face.width - below >= tallest) {
                tallest = face.width - below;
                patterned = &face;
            }
            below = face.width;
        }
        double height = 0;
        for (const Theme::Band& face : wall.faces) {
            outline.trace(pen_, {0, -height}).fill(face.color);
            if (&face == patterned) paintFronts(wall, cells);
            if (height > 0) outline.trace(pen_, {0, -height}).stroke(kInk.withAlpha(0.35), 2);
            // The clip climbs by one cell at most, so every row between foot and top has to be
            // wall. Take wall in rows 0 and 2 with row 1 open, and a front two cells high: slid up
            // in one go, row 2 would land on row 0 and make it a top, though its front should show
            // there.
            while (height < face.width) {
                height = std::min(height + kCellHeight, face.width);
                // std::min returns the width itself on the last step, so the comparison of doubles
                // is exact. The shadow reaches 5 lower than the top will, which leaves a dark
                // strip under the lip once the top is filled.
                if (height == wall.faces.back().width) outline.trace(pen_, {0, 5 - height}).fill(kShadow);
                outline.trace(pen_, {0, -height}).clip();
            }
        }
        outline.trace(pen_, {0, -height}).fill(wall.fill);
        paintPatches(wall, cells);
        // The clip has shrunk to the top by now. The outline in place edges it at the back, and
        // the one slid up by the height edges it in front; either alone would leave a side without
        // its band.
        paintBands(wall, outline, {{}, {0, -height}});
        pen_.restore();
        std::erase_if(cells, [&](Cell cell) { return showsFront(wall, cell); });
        scatter(wall, cells);
    }

    bool showsFront(const Theme::Material& wall, Cell cell) const {
        // Rounding up makes a partly covered cell count as front. A front 1.5 cells high gives 2
        // rows, so a cell is all top only if both cells below it are the same wall. A wall without
        // faces has no front, and all its cells take scatter.
        const int rows = wall.faces.empty() ? 0 : ceilToInt(wall.faces.back().width / kCellHeight);
        for (int below = 1; below <= rows; ++below) {
            if (layout_.terrainAt(cell + Cell{0, below}) != wall.symbol) return true;
        }
        return false;
    }

    void paintFronts(const Theme::Material& wall, std::vector<Cell> cells) {
        std::erase_if(cells, [&](Cell cell) { return !showsFront(wall, cell); });
        // Each row gets its own strip, so the pattern starts afresh at every cell height. A strip
        // also spans gaps between its cells, and relies on the clip set by paintWall to keep the
        // pattern off them.
        for (int row = 0; row < Constants::gridHeight; ++row) {
            Rect strip;
            for (Cell cell : cells) strip = cell.y == row ? strip.united(boxOf(cell)) : strip;
            if (!strip.empty()) paintPattern(pen_, wall.pattern, strip, wall.line, random_);
        }
    }

    void paintRims(const Theme::Material& material, const Outline& outline) {
        // A stroke is centred on the outline, so a rim 4 wide needs a stroke of 8: the inner half
        // disappears under the fill that follows. Bands double their width for the same reason,
        // with the clip hiding the outer half.
        for (const Theme::Band& rim : material.rims) outline.trace(pen_).stroke(rim.color, rim.width * 2);
    }

    void paintBands(const Theme::Material& material, const Outline& outline, std::vector<Point> shifts = {{}}) {
        for (const Theme::Band& band : material.bands) {
            for (Point shift : shifts) outline.trace(pen_, shift).stroke(band.color, band.width * 2);
        }
    }

    void paintPatches(const Theme::Material& material, const std::vector<Cell>& cells) {
        // Integer division gives one patch for every seven cells: 20 cells get 2, and fewer than 7
        // get none, so pick is not called on an empty list. The three lobes form one path with a
        // single fill, so their overlaps do not darken.
        for (std::size_t count = material.patches.empty() ? 0 : cells.size() / 7; count > 0; --count) {
            const Point centre = boxOf(random_.pick(cells)).center();
            for (int lobe = 0; lobe < 3; ++lobe) {
                const double width = random_.between(20, 46);
                pen_.ellipse(centre + Point{random_.between(-30, 30), random_.between(-11, 11)}, width, width * 0.36);
            }
            pen_.fill(random_.pick(material.patches));
        }
    }

    void scatter(const Theme::Material& material, const std::vector<Cell>& cells) {
        for (const Theme::Scatter& kind : material.scatter) {
            const PicturePtr piece = mapPicture(kind.picture, theme_.tags);
            for (Cell cell : cells) {
                // The place is drawn even when the piece is then left out, so changing a
                // percentage does not move the other pieces. The braces also fix the order of the
                // two draws, which the arguments of an ordinary call would leave to the compiler.
                const Point at = boxOf(cell).center() + Point{random_.between(-13, 13), random_.between(-6, 12)};
                if (random_.real() * 100 < kind.percent) pen_.stamp(*piece, Matrix::translation(at.x, at.y));
            }
        }
    }

    void paintMarkings() {
        const Outline pushSpace([&](Cell cell) { return cell.onGrid() && layout_.codeAt(cell) == Tile::PUSH_SPACE; },
                                true);
        if (!pushSpace.empty()) pushSpace.trace(pen_).stroke(kShadow, 3);
        // No margin is passed, so markings appear on the screen's own cells only.
        for (Cell cell : cellsWhere([&](Cell each) { return layout_.markingAt(each); })) {
            const Marking& marking = *layout_.markingAt(cell);
            if (marking.picture.empty()) continue;
            Tags tags = theme_.tags;
            tags.emplace_back(marking.tag);
            // Grooves run the way a block slides, so a track reads as one even where a single cell of it shows.
            if (marking.code == Tile::PUSH_SPACE) {
                const auto track = [&](Dir dir) {
                    return (cell + dir).onGrid() && layout_.codeAt(cell + dir) == Tile::PUSH_SPACE;
                };
                // A cell where a track turns, with neighbours to the right and below, gets both
                // tags; a cell without neighbours gets neither.
                if (track(Dir::LEFT) || track(Dir::RIGHT)) tags.emplace_back("across");
                if (track(Dir::UP) || track(Dir::DOWN)) tags.emplace_back("along");
            }
            pen_.stamp(*mapPicture(marking.picture, tags), Matrix::translation(cell.footX(), cell.footY()));
        }
    }

    const Layout& layout_;
    const Theme& theme_;
    Pen& pen_;
    Random random_;
    int margin_;
};

// Whether a tall drawing on this cell would cover open ground or an object.
bool hidesSomething(const Layout& layout, Cell cell) {
    const Cell above = cell + Dir::UP;
    const auto holdsObject = [&](Cell other) {
        return std::ranges::count(layout.objects, other, &Placement::cell) > 0;
    };
    const auto open = [&](Cell other) { return layout.codeAt(other) != Tile::WALL || holdsObject(other); };
    // A lane one cell wide would vanish between two crowns.
    const auto lane = [&](Dir side) { return open(above + side) && !open(above + side + side); };
    // The lane tests are reached only when the cell above is closed. A lane is then an open cell
    // diagonally above with a closed one beyond it: if column 4 is closed, 5 open and 6 closed, a
    // prop in column 4 has to stay low.
    return open(above) || open(above + Dir::UP) || lane(Dir::LEFT) || lane(Dir::RIGHT);
}

}  // namespace

// A new GroundPainter is made for each painting, which restarts the random numbers, so painting
// the picture again gives the same result.
PicturePtr groundPicture(const Layout& layout, int margin) {
    const double beyond = margin * kCellWidth;
    return paintedPicture(Rect{-beyond, 0, kMapWidth + 2 * beyond, kMapHeight},
                          [&layout, margin](Pen& pen) { GroundPainter(layout, pen, margin).paint(); });
}

std::vector<PlantedProp> plantProps(const Layout& layout, int margin) {
    std::vector<PlantedProp> planted;
    Random random(layout.map);
    // One row beyond the lower edge too: its crowns reach up into the screen. The side margins come last, so that the
    // screen itself looks the same with them or without.
    std::vector<Cell> cells;
    for (int index = 0; index < Constants::gridSquares + Constants::gridWidth; ++index)
        cells.push_back(Cell::ofIndex(index));
    for (int y = 0; y <= Constants::gridHeight; ++y) {
        for (int column = 0; column < margin; ++column) {
            cells.push_back({-1 - column, y});
            cells.push_back({Constants::gridWidth + column, y});
        }
    }
    for (const Cell cell : cells) {
        const Theme::Prop* prop = layout.theme->prop(layout.terrainAt(cell));
        // In the row below the screen only props with low pictures are planted. Skipped cells take
        // no random numbers, so giving one a prop changes the jitter and the choice of picture for
        // all cells after it.
        if (!prop || (cell.y >= Constants::gridHeight && prop->low.empty())) continue;
        const bool low = !prop->low.empty() && hidesSomething(layout, cell);
        const Point jitter{std::round(random.between(-1, 1) * prop->jitter),
                           std::round(random.between(-0.7, 0.7) * prop->jitter)};
        Tags tags = layout.theme->tags;
        // Only the right and lower neighbours are looked at, so a joint between two cells is
        // tagged on just one of them, the left or the upper.
        if (prop->joined && layout.terrainAt(cell + Dir::RIGHT) == prop->symbol) tags.emplace_back("east");
        if (prop->joined && layout.terrainAt(cell + Dir::DOWN) == prop->symbol) tags.emplace_back("south");
        planted.push_back({mapPicture(random.pick(low ? prop->low : prop->pictures), tags),
                           Point{cell.footX(), cell.footY()} + jitter});
    }
    return planted;
}

void paintThumbnail(Pen& pen, const Layout& layout, const Rect& box) {
    const Point size{box.width / Constants::gridWidth, box.height / Constants::gridHeight};
    for (int index = 0; index < Constants::gridSquares; ++index) {
        const Cell cell = Cell::ofIndex(index);
        const char terrain = layout.terrainAt(cell);
        // Later tests override earlier ones: a wall replaces the ground colour, a prop tints
        // whatever is there, and kUnderScenery beats them all.
        Color color = layout.theme->ground(layout.groundAt(cell))->fill;
        if (const Theme::Material* wall = layout.theme->wall(terrain)) color = wall->fill.mixed(kInk, 0.25);
        if (layout.theme->prop(terrain)) color = color.mixed(0x0f3d30, 0.5);
        if (terrain == Layout::kUnderScenery) color = 0xb5593c;
        // Dots are 0.6 larger than their share to close the seams between them, and are cut to the
        // box so that the last column and row do not spill out.
        const Rect dot{box.x + cell.x * size.x, box.y + cell.y * size.y, size.x + 0.6, size.y + 0.6};
        pen.rect(dot.intersected(box)).fill(color);
    }
}

PicturePtr blockPicture(std::span<const Cell> shape, bool wooden) {
    constexpr double kHeight = 15;
    const Point origin{-Cell{}.footX(), -Cell{}.footY()};
    // The cells must be counted from the shape's top left corner: the bounds and the loop over
    // emblems both start at column 0 and row 0.
    const Rect area = boxAround(shape);
    const Outline outline([&](Cell cell) { return std::ranges::count(shape, cell) > 0; }, true);
    const Rect bounds = Rect{origin.x, origin.y - kHeight, area.width, area.height + kHeight}.grown(6);
    return paintedPicture(bounds, [=](Pen& pen) {
        const Color top = wooden ? 0xd9a866 : 0xc9c2b4, side = wooden ? 0x96603a : 0x857d8a;
        const Point lid{0, -kHeight};
        Random random(7);
        // A little smaller than its cells, so that neighbours read as two blocks.
        pen.transform(Matrix::translation(origin.x + 2, origin.y + 1) *
                      Matrix::scaling(1 - 4 / area.width, 1 - 3 / area.height));
        // From here on everything is drawn in shrunken coordinates. A shape 100 wide is scaled by
        // 0.96 and starts 2 in, which leaves 2 free on either side.
        outline.trace(pen, {4, 3}).fill(kShadow);
        // Both outlines are inked before either is filled, so the fills cover the inner halves and
        // the ink stays around the outside.
        for (Point shift : {Point{}, lid}) outline.trace(pen, shift).stroke(kInk, 4);
        outline.trace(pen).fill(side);
        outline.trace(pen, lid).stroke(kInk, 2.5).fill(top);
        pen.save();
        outline.trace(pen, lid).clip();
        paintPattern(pen, wooden ? Theme::Pattern::PLANKS : Theme::Pattern::NONE,
                     {0, -kHeight, area.width, area.height}, kInk.withAlpha(0.3), random);
        outline.trace(pen, lid).stroke(side.withAlpha(0.55), 13).stroke(top.mixed(0xffffff, 0.3), 9);
        pen.restore();
        for (double y = kCellHeight / 2.0; y < area.height; y += kCellHeight) {
            for (double x = kCellWidth / 2.0; x < area.width; x += kCellWidth) {
                // Skips the cells of the bounding box that the shape leaves out, such as the notch
                // of an L.
                if (std::ranges::count(shape, Cell{toInt(x / kCellWidth), toInt(y / kCellHeight)}) == 0) continue;
                pen.draw(*mapPicture(wooden ? "block-brand" : "block-carving"), Matrix::translation(x, y - kHeight));
            }
        }
    });
}

}  // namespace vm
