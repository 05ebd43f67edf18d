#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vm {

// The whole of a regular file; nothing if it is missing, unreadable or longer than `mostBytes`.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t mostBytes = 64 << 20);

// Writes through a temporary file that is flushed to disk and renamed, so that a crash at any moment leaves the old
// file or the new one. Makes missing folders. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code writeFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Renames a file to its name plus ".bad" (".bad2" and so on if that is taken), so that it is not written over.
[[nodiscard]] std::error_code setFileAside(const std::filesystem::path& path);

// Copies a file, safely as above, to its name plus `suffix` (then `suffix` and 2, and so on, if that is taken), so
// that it outlasts what replaces it. Gives the copy's path, or nothing with the error.
std::filesystem::path keepCopyAside(const std::filesystem::path& path, std::string_view suffix, std::error_code& error);

// Removes the temporary files of safe writes into `folder` that were never renamed because their process was killed.
// Those of running processes are left alone, and so are those written less than `settled` ago (in a folder shared
// with other computers, whose processes cannot be asked). Gives how many went.
int removeAbandonedWrites(const std::filesystem::path& folder, std::filesystem::file_time_type::duration settled = {});

enum class WriteStep { Create, Write, Flush, Rename };

// For tests: called before each step of a safe write, which fails with the error that it returns.
void interceptWrites(std::function<std::error_code(WriteStep)> interceptor);

}  // namespace vm
