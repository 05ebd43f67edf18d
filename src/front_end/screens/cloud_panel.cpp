/*
 * Builds the upload and download buttons, the status line, and the page that joins them with their
 * explanations. A button starts an operation in CloudSaving, and the status line reads
 * CloudSaving's state again each frame, so neither calls the other. Their one link is the child
 * name "cloudStatus", looked up when a press is refused; the two must share a parent for the blink
 * to work.
 */
#include "front_end/screens/cloud_panel.h"

#include <cmath>
#include <numbers>

#include "front_end/save/cloud_saving.h"
#include "shell/sfx.h"
#include "text/set_strings.h"

namespace vm {
namespace {

constexpr int kBlinks = 2;
constexpr int kBlinkTicks = 24;

// A press that cannot start says so: the status line, which already holds the reason, blinks, and the refusal
// sounds, so that the player sees that the button heard them.
void refuse(Clip& parent) {
    SFX::playSound("nope");
    Ref<Clip> status = parent.child("cloudStatus");
    // A parent without a status line still gets the sound.
    if (!status) return;
    status->animate(kBlinkTicks, [&line = *status](double share) {
        // As the share runs from 0 to 1 the cosine makes two full turns. Alpha starts at 1, falls
        // to 0.2 at a quarter, is back at 1 at the half, and ends at 1, so the line is left fully
        // visible.
        line.alpha = 0.6 + 0.4 * std::cos(share * kBlinks * 2 * std::numbers::pi);
    });
}

}  // namespace

Button& addCloudButton(Clip& parent, const Rect& box, CloudAction action) {
    const bool upload = action == CloudAction::Upload;
    Button& button =
        addButton(parent, upload ? "upload" : "download", box, upload ? "cloudUp" : "cloudDown", [&parent, upload] {
            const bool started = upload ? CloudSaving::updateSaveData() : CloudSaving::downloadSavedData();
            if (!started) refuse(parent);
        });
    return button.setIcon(upload ? "title/icons#upload" : "title/icons#download");
}

Label& addCloudStatus(Clip& parent, const Rect& box) {
    using namespace CloudSaving;
    Label& status = addText(parent, box, {}, heading(17));
    status.name = "cloudStatus";
    // The result of an earlier visit would read as news.
    statusMessage.clear();
    const auto update = [&status] {
        const bool working = operationInProgress || loadingInProgress;
        // The order matters: a missing service hides everything else, and running work hides the
        // last message.
        status.setText(unsupported ? SetStrings::menuText("cloudUnsupported")
                       : working   ? SetStrings::menuText("cloudWorking")
                                   : statusMessage);
    };
    // Fills the line at once, without waiting for the first frame.
    update();
    status.onEnterFrame(update);
    return status;
}

CloudPanel::CloudPanel() : Panel({100, 20, 760, 410}) {
    addCloudButton(*this, {65, 36, 250, 66}, CloudAction::Upload);
    addLabel(*this, {40, 116, 300, 100}, "cloudUp3", prose(16, Align::Center));
    addCloudButton(*this, {445, 36, 250, 66}, CloudAction::Download);
    addLabel(*this, {420, 116, 300, 100}, "cloudDown3", prose(16, Align::Center));
    addRule(*this, {379, 36, 2, 170});
    add<Panel>(Rect{40, 222, 680, 56}, Surface::Well);
    addCloudStatus(*this, {52, 224, 656, 52});
    addLabel(*this, {40, 296, 680, 48}, "cloudShare1", prose(15, Align::Center, Palette::kMuted));
    addLabel(*this, {40, 350, 680, 42}, "cloudWarning", prose(15, Align::Center, Palette::kMuted));
}

}  // namespace vm
