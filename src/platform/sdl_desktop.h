/*
 * Declares the desktop service that the host hands to the platform, and the search for the folder
 * where data is kept.
 */
#pragma once

#include "platform/file_dialog.h"
#include "runtime/services.h"

namespace vm {

class SdlDesktop : public Desktop {
public:
    std::string clipboardText() override;
    bool setClipboardText(const std::string& text) override;
    bool openLink(const std::string& address) override;
    bool chooseFileToOpen(const std::string& extension, PathChosen chosen) override;
    bool chooseFileToSave(const std::string& suggestedName, PathChosen chosen) override;
    long long wallClock() override;

    // The host calls this on each pass of its loop, between ticks.
    void poll() { dialog_.poll(); }

private:
    FileDialog dialog_;
};

// $XDG_DATA_HOME/vellmoor, which by default is ~/.local/share/vellmoor.
std::filesystem::path findDataFolder();

}  // namespace vm
