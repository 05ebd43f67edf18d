#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/picture.h"

namespace vm {

// Gives the XML of a drawing whose view box is the rectangle, stretched to whatever viewport it is drawn in.
using SvgSource = std::function<std::string(const Rect& viewBox)>;

// A picture that is parsed when it is needed. It is cut off at `frame`; without one it is as large as its ink, which is
// measured when it is first asked for unless `ink` gives it already.
PicturePtr svgPicture(std::string file, SvgSource source, std::optional<Rect> frame, std::optional<Rect> ink = {});

}  // namespace vm
