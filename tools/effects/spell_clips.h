#pragma once

#include <vector>

#include "clips/clip_script.h"

namespace vm::dev {

// The spell clips that are shown by an effect: all but the capture boxes.
inline std::vector<const ClipScript*> effectClips() {
    std::vector<const ClipScript*> clips = allClipScripts();
    std::erase_if(
        clips, [](const ClipScript* clip) { return clip->kind != ClipKind::SPELL || clip->name.starts_with("Box"); });
    return clips;
}

}  // namespace vm::dev
