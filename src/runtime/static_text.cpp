#include "runtime/static_text.h"

#include <set>
#include <string>

namespace vm {

StaticText StaticText::kept(std::string_view text) {
    // A set never moves its strings, and this one is never emptied.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(text);
    return StaticText(*(found != names.end() ? found : names.emplace(text).first), Piece{});
}

}  // namespace vm
