/*
 * Keeps two tables of dressers, filled as ClipDresser objects are constructed, and dresses a clip
 * from the entry under its own key, else from the one for its kind, else not at all.
 */
#include "clips/clip_look.h"

#include <map>

#include "clips/target_mc.h"

namespace vm {
namespace {

struct Dressers {
    std::map<std::string, Dresser, std::less<>> byName;
    std::map<ClipKind, Dresser> byKind;
};

// Built on first use, so a ClipDresser constructed during another source file's static
// initialisation still finds its tables ready.
Dressers& dressers() {
    static Dressers all;
    return all;
}

}  // namespace

ClipDresser::ClipDresser(std::string_view prefixOrName, Dresser dresser) {
    dressers().byName[std::string(prefixOrName)] = dresser;
}

ClipDresser::ClipDresser(ClipKind kind, Dresser dresser) {
    dressers().byKind[kind] = dresser;
}

std::unique_ptr<ClipLook> ClipLooks::dress(TargetMC& clip) {
    if (!enabled) return nullptr;
    const ClipScript& script = clip.script();
    const auto& [byName, byKind] = dressers();
    // A spell clip has an empty prefix, so it is looked up by name.
    const std::string& key = script.kind == ClipKind::SPELL ? script.name : script.prefix;
    if (const auto own = byName.find(key); own != byName.end()) return own->second(clip);
    if (const auto common = byKind.find(script.kind); common != byKind.end()) return common->second(clip);
    return nullptr;
}

}  // namespace vm
