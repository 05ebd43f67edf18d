#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

// Drawings under content/art/ by name. "backgrounds/jungle" is the whole of backgrounds/jungle.svg;
// "icons/items#pizza" is the top-level group "pizza" of icons/items.svg or of any file in the folder icons/items/.
namespace vm {

// The tags of a look. They choose between the elements marked `data-when` and `data-unless`.
using Tags = std::vector<std::string>;

// The same name and tags give the same picture while it is held. Throws a `ContentError` if there is none.
PicturePtr picture(std::string_view name, const Tags& tags = {});

// Null if there is no such file or group.
PicturePtr findPicture(std::string_view name, const Tags& tags = {});

// The ids of the groups of a sheet such as "icons/items", in file order; none if there is no such sheet.
std::vector<std::string> pictureIds(std::string_view sheet);

// The ids that two files of a sheet's folder both draw, each as "id (first file, second file)". Only the first
// file's drawing is ever shown, so the second one is lost wherever a screen means it.
std::vector<std::string> pictureIdsDrawnTwice(std::string_view sheet);

}  // namespace vm
