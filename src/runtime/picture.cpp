/*
 * Makes pictures from a painting callback or a flat colour and numbers each one as it is
 * constructed. The factories hand out shared pointers, so a picture lives as long as somebody
 * holds it; the keyed factory also holds one itself, in a static table that it sweeps once enough
 * entries gather. A rim is an ordinary painted picture whose callback keeps its source alive.
 */
#include "runtime/picture.h"

#include <unordered_map>

#include "runtime/pen.h"

namespace vm {
namespace {

class PaintedPicture : public Picture {
public:
    PaintedPicture(const Rect& bounds, std::function<void(Pen&)> paint) : bounds_(bounds), paint_(std::move(paint)) {}
    Rect bounds() const override { return bounds_; }
    void paint(Pen& pen) const override { paint_(pen); }

private:
    Rect bounds_;
    std::function<void(Pen&)> paint_;
};

class SolidPicture : public Picture {
public:
    SolidPicture(const Rect& bounds, Color color) : bounds_(bounds), color_(color) {}
    Rect bounds() const override { return bounds_; }
    void paint(Pen& pen) const override { pen.rect(bounds_).fill(color_); }
    std::optional<Color> solidColor() const override { return color_; }

private:
    Rect bounds_;
    Color color_;
};

}  // namespace

Picture::Picture() {
    static std::uint64_t lastId = 0;
    id_ = ++lastId;
}

// The token is made on the first request and the picture keeps the strong reference to it, so what
// is returned expires when the picture is destroyed.
std::weak_ptr<void> Picture::lifetime() const {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

PicturePtr paintedPicture(const Rect& bounds, std::function<void(Pen&)> paint) {
    return std::make_shared<PaintedPicture>(bounds, std::move(paint));
}

PicturePtr paintedPicture(const std::string& key, const Rect& bounds, std::function<void(Pen&)> paint) {
    // Pictures that nobody holds stay until the table fills, so a button that comes and goes is painted once.
    constexpr std::size_t kRoom = 512;
    static std::unordered_map<std::string, PicturePtr> shared;
    static std::size_t sweepAt = kRoom;
    if (const auto found = shared.find(key); found != shared.end()) return found->second;
    // A use count of 1 means that the table is the last holder. If 500 of 512 entries survive, the
    // next sweep waits for 1012, so a table of held pictures is not scanned on every miss.
    if (shared.size() >= sweepAt) {
        std::erase_if(shared, [](const auto& entry) { return entry.second.use_count() == 1; });
        sweepAt = shared.size() + kRoom;
    }
    return shared[key] = paintedPicture(bounds, std::move(paint));
}

PicturePtr rimOf(PicturePtr picture, double width) {
    const Rect bounds = picture->bounds();
    return paintedPicture(bounds, [picture = std::move(picture), width](Pen& pen) { pen.drawRim(*picture, width); });
}

PicturePtr solidPicture(const Rect& bounds, Color color) {
    return std::make_shared<SolidPicture>(bounds, color);
}

}  // namespace vm
