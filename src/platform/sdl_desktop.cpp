/*
 * Connects the game to the desktop through SDL: clipboard, links, clock and data folder, with file
 * choices passed on to the dialog. Failures come back as false or an empty string.
 */
#include "platform/sdl_desktop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

namespace vm {

std::string SdlDesktop::clipboardText() {
    // SDL allocates this text, so SDL_free has to release it, on every path.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SdlDesktop::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlDesktop::openLink(const std::string& address) {
    // The opener would take a leading dash for an option.
    return !address.empty() && !address.starts_with('-') && SDL_OpenURL(address.c_str()) == 0;
}

bool SdlDesktop::chooseFileToOpen(const std::string& extension, PathChosen chosen) {
    return dialog_.askToOpen(extension, std::move(chosen));
}

bool SdlDesktop::chooseFileToSave(const std::string& suggestedName, PathChosen chosen) {
    return dialog_.askToSave(suggestedName, std::move(chosen));
}

long long SdlDesktop::wallClock() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::filesystem::path findDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, and the folder under HOME is used instead, or one
    // under the working directory without HOME.
    if (data && *data == '/') return std::filesystem::path(data) / "vellmoor";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vellmoor";
}

}  // namespace vm
