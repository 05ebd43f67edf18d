/*
 * Looks up the map's drawings and adds two small effects, bubbles and bursts. Lookups go through a
 * cache of folder names that lasts for the whole run, and mapPicture() turns a miss into a Fault.
 * The effects animate clips they add to the caller's layer; burst pieces remove themselves, while
 * a bubble is left to its caller.
 */
#include "overworld/objects/map_sprite.h"

#include <unordered_map>

#include <fmt/format.h>

#include "runtime/random.h"

namespace vm {

PicturePtr findMapPicture(std::string_view id, const Tags& tags) {
    // Every tree and stone of a screen is looked up by its id as the screen is built: the folder that draws each is
    // kept, so that it is looked for there alone.
    static std::unordered_map<std::string, std::string> folders;
    std::string key(id);
    // The tags belong to the key, since the same id may be found in different folders under
    // different tags.
    for (const std::string& tag : tags) (key += '\n') += tag;
    if (const auto known = folders.find(key); known != folders.end()) {
        return known->second.empty() ? nullptr : findPicture(fmt::format("map/{}#{}", known->second, id), tags);
    }
    // The order matters: an id present in two folders is taken from the earlier one.
    for (std::string_view folder : {"objects", "props", "scenery"}) {
        if (PicturePtr found = findPicture(fmt::format("map/{}#{}", folder, id), tags)) {
            folders.emplace(std::move(key), folder);
            return found;
        }
    }
    // An empty folder name records a miss, so the three folders are not searched again for it.
    folders.emplace(std::move(key), "");
    return nullptr;
}

PicturePtr mapPicture(std::string_view id, const Tags& tags) {
    PicturePtr found = findMapPicture(id, tags);
    if (!found) throw Fault(fmt::format("there is no map drawing \"{}\"", id));
    return found;
}

PicturePtr markPicture(std::string_view id, const Tags& tags) {
    return picture(fmt::format("map/ui#{}", id), tags);
}

Clip& popBubble(Clip& holder, PicturePtr symbol, double tipY) {
    Clip& bubble = holder.addPicture(markPicture("bubble"), 0, tipY);
    bubble.addPicture(std::move(symbol));
    bubble.setScale(0.3);
    bubble.animate(
        7, [&bubble](double share) { bubble.setScale(mix(0.3, 1, share)); }, Ease::backOut);
    return bubble;
}

void burst(Clip& layer, Point from, const PicturePtr& piece, int count) {
    for (int i = 0; i < count; ++i) {
        Clip& bit = layer.addPicture(piece, from.x, from.y);
        const double reach = looksRandom().between(-38, 38), height = looksRandom().between(18, 46);
        bit.animate(12 + looksRandom().below(6),
                    [&bit, from, reach, height](double share) {
                        // A piece with a height of 40 is 32 units above its start halfway through
                        // and ends 16 below it. It begins to fade after two thirds of the way.
                        bit.setPosition(from.x + reach * share, from.y + 16 * share - 4 * height * share * (1 - share));
                        bit.alpha = std::min(1.0, 3 * (1 - share));
                    })
            .then([&bit] { bit.remove(); });
    }
}

}  // namespace vm
