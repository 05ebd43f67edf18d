/*
 * Turns JSON objects into Base64 text and back, and keeps them as named files in the platform's
 * data folder. A read passes through a size limit, the Base64 decoder, a nesting check and the
 * parser before the caller's `take` judges the object. When any of these fails on a file that
 * exists, its name goes into `damaged`. `write` consults that set and moves such a file out of the
 * way first, so a file is protected only if it was read before it is written.
 */
#include "front_end/save/storage.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "front_end/save/store.h"
#include "runtime/files.h"
#include "runtime/services.h"
#include "shell/main.h"

namespace vm::Storage {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet hold -1, because 0 is a real digit, 'A'. With 256 entries any
// unsigned char is a valid index.
constexpr std::array<signed char, 256> kDigitValues = [] {
    std::array<signed char, 256> values;
    values.fill(-1);
    for (signed char value = 0; const unsigned char digit : kAlphabet) values[digit] = value++;
    return values;
}();

std::set<std::string, std::less<>> damaged;

// Scans the raw text, so that deep nesting is refused before a Json value is built from it. Twelve
// open brackets pass and the thirteenth fails. Surplus closing brackets only drive the depth below
// zero; the parser rejects them afterwards.
bool nestsTooDeep(std::string_view json) {
    int depth = 0;
    bool quoted = false, escaped = false;
    for (const char each : json) {
        // The character after a backslash is skipped whole, so an escaped quote does not end the
        // string and the second of two backslashes escapes nothing.
        if (std::exchange(escaped, false)) continue;
        if (each == '"') quoted = !quoted;
        if (quoted) {
            escaped = each == '\\';
        } else if (each == '[' || each == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (each == ']' || each == '}') {
            --depth;
        }
    }
    return false;
}

bool succeeded(std::error_code error, std::string_view verb, std::string_view name) {
    if (error) Main::log(fmt::format("\nCould not {} {}{}: {}. ", verb, name, kExtension, error.message()));
    return !error;
}

// The status of a link itself is asked for, so a link whose target is missing still counts as
// there.
bool isThere(std::string_view name) {
    std::error_code unknown;
    return std::filesystem::exists(std::filesystem::symlink_status(pathOf(name), unknown));
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Characters leave from the top as soon as 6 bits are held. "M" is 01001101: 010011 is 19,
        // 'T', and the bits 01 stay behind. Older bits linger higher up in `bits`, which is why
        // the mask is needed.
        for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
    }
    // The 2 or 4 bits left over are filled with zeros on the right. For "M", 01 becomes 010000,
    // 16, 'Q', and padding makes the text "TQ==".
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int held = 0;
    bool ended = false;
    for (const unsigned char each : text) {
        // A digit after a '=' fails this test and the two below, so it ends in the refusal: only
        // more '=' and blanks may follow the padding.
        if (const int value = kDigitValues[each]; value >= 0 && !ended) {
            bits = bits << 6 | value;
            // The cast drops the bits of earlier bytes. Fewer than 8 bits left at the end are
            // discarded, so "TQ" decodes just as "TQ==" does.
            if ((held += 6) >= 8) bytes += static_cast<char>(bits >> (held -= 8));
        } else if (each == '=') {
            ended = true;
        } else if (each != ' ' && each != '\n' && each != '\r' && each != '\t') {
            return std::nullopt;
        }
    }
    return bytes;
}

std::string objectToData(const Json& object) {
    // Invalid UTF-8 in a string is replaced; the default handler would throw.
    return toBase64(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool dataToObject(std::string_view text, Json& object) {
    if (text.size() > kLongestText) return false;
    const std::optional<std::string> json = fromBase64(text);
    if (!json || nestsTooDeep(*json)) return false;
    // Bad JSON gives a discarded value instead of an exception. By then `object` has been
    // overwritten, whereas the earlier refusals leave it untouched.
    object = Json::parse(*json, nullptr, false);
    return !object.is_discarded();
}

std::filesystem::path pathOf(std::string_view name) {
    return platform().dataFolder / std::string(name).append(kExtension);
}

bool read(std::string_view name, const std::function<bool(const Json&)>& take) {
    const std::optional<std::string> text = readFile(pathOf(name), kLongestText);
    Json object;
    const bool taken = text && dataToObject(*text, object) && take(object);
    // A missing file also returns false but is not damaged; `isDamaged` tells the two cases apart.
    // The message appears only when the name is newly added, not at each failed read.
    if (taken || !isThere(name)) {
        damaged.erase(std::string(name));
    } else if (damaged.emplace(name).second) {
        Main::log(fmt::format("\n{}{} cannot be read. ", name, kExtension));
    }
    return taken;
}

bool isDamaged(std::string_view name) {
    return damaged.contains(name);
}

bool write(std::string_view name, const Json& object) {
    // If the old file cannot be set aside, nothing is written and the name stays marked, so the
    // next attempt starts here again.
    if (isDamaged(name) && isThere(name)) {
        if (!succeeded(setFileAside(pathOf(name)), "set aside", name)) return false;
        Main::log(fmt::format("\nThe unreadable {}{} was kept aside as .bad. ", name, kExtension));
    }
    damaged.erase(std::string(name));
    return succeeded(writeFileSafely(pathOf(name), objectToData(object)), "write", name);
}

bool keepCopy(std::string_view name, std::string_view suffix) {
    std::error_code error;
    const std::filesystem::path copy = keepCopyAside(pathOf(name), suffix, error);
    if (!succeeded(error, "keep a copy of", name)) return false;
    Main::log(
        fmt::format("\n{}{} was kept as {} before it was replaced. ", name, kExtension, copy.filename().string()));
    return true;
}

bool remove(std::string_view name) {
    std::error_code error;
    // A file that was not there sets no error and therefore counts as deleted.
    std::filesystem::remove(pathOf(name), error);
    return succeeded(error, "delete", name);
}

void removeAbandonedWrites() {
    // The `vm::` is needed: the function of the same name in this namespace would hide the one
    // that takes a folder.
    if (const int removed = vm::removeAbandonedWrites(platform().dataFolder) + Store::removeAbandonedWrites())
        Main::log(fmt::format("\nRemoved {} unfinished writes that a killed game had left. ", removed));
}

void forget() {
    damaged.clear();
}

}  // namespace vm::Storage
