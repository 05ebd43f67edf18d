#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vm {
using Json = nlohmann::json;
}

// Everything the game stores is one line: the Base64 of an object's JSON.
namespace vm::Storage {

inline constexpr std::string_view kExtension = ".meow";

// Several times the size and the depth of any real save.
inline constexpr std::size_t kLongestText = 1 << 20;
inline constexpr int kDeepestNesting = 12;

std::string toBase64(std::string_view bytes);

// Blanks and line breaks are skipped; anything else that is not Base64 gives nothing.
std::optional<std::string> fromBase64(std::string_view text);

std::string objectToData(const Json& object);

// False for a text that is not the Base64 of JSON, or that is too long or too deeply nested.
bool dataToObject(std::string_view text, Json& object);

// ---- The files of the data folder, by name without the extension

std::filesystem::path pathOf(std::string_view name);

// Hands a file's object to `take`, which says whether it is sound. A file that is there but was not taken counts as
// damaged from then on.
bool read(std::string_view name, const std::function<bool(const Json&)>& take);
bool isDamaged(std::string_view name);

// True once the new file is safely on disk. A damaged file is first set aside; failures are logged.
bool write(std::string_view name, const Json& object);

// Keeps a copy of the file beside it, under its name plus `suffix`, before something replaces it. True once the copy
// is safely on disk; failures are logged.
bool keepCopy(std::string_view name, std::string_view suffix);

// True if the file is gone; failures are logged.
bool remove(std::string_view name);

// Removes what writes left behind in the data folder and the cloud folder when the game was killed in the middle of
// them.
void removeAbandonedWrites();

// Forgets which files were damaged, as at a launch.
void forget();

}  // namespace vm::Storage
