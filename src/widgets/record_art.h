#pragma once

#include <functional>

#include "runtime/clip.h"
#include "widgets/record.h"

namespace vm {

// A still picture that is put together only when it is first drawn, so that unseen screens cost next to nothing.
class LazyArt : public Clip {
public:
    explicit LazyArt(std::function<Ref<Clip>()> build = {}) : build_(std::move(build)) {}

    // Starts over with another picture; none if `build` is null or gives nothing.
    void show(std::function<Ref<Clip>()> build);

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::function<Ref<Clip>()> build_;
    mutable std::optional<Ref<Clip>> built_;
};

// A record's picture in a box of 48 by 48 around the origin; empty if it has none.
Ref<Clip> recordArt(const Record& record);

// ---- Defined beside the rigs that they show.

// A piece of equipment and a foe, in the same box.
Ref<Clip> gearIcon(const Equip& piece);
Ref<Clip> foeIcon(const FoeRecord& foe);

// The head of hero 1 to 5 with expression 1 to 30, dressed as he is now, in a box of 100 by 100 around the origin.
Ref<Clip> heroFaceArt(int playerNo, int expression, bool evilDouble = false);

// The head and shoulders of someone from a map, in the same box. The map's figures draw it: overworld/ sets
// `npcFaceArtist` as the program starts.
Ref<Clip> npcFaceArt(const NPC& npc);
inline Ref<Clip> (*npcFaceArtist)(const NPC& npc) = nullptr;

}  // namespace vm
