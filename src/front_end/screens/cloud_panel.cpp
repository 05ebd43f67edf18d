#include "front_end/screens/cloud_panel.h"

#include "front_end/save/cloud_saving.h"
#include "text/set_strings.h"

namespace vm {

Button& addCloudButton(Clip& parent, const Rect& box, CloudAction action) {
    if (action == CloudAction::Upload) {
        return addButton(parent, "upload", box, "cloudUp", CloudSaving::updateSaveData).setIcon("title/icons#upload");
    }
    return addButton(parent, "download", box, "cloudDown", CloudSaving::downloadSavedData)
        .setIcon("title/icons#download");
}

Label& addCloudStatus(Clip& parent, const Rect& box) {
    using namespace CloudSaving;
    Label& status = addText(parent, box, {}, heading(17));
    status.name = "cloudStatus";
    // The result of an earlier visit would read as news.
    statusMessage.clear();
    const auto update = [&status] {
        const bool working = operationInProgress || loadingInProgress;
        status.setText(unsupported ? SetStrings::menuText("cloudUnsupported")
                       : working   ? SetStrings::menuText("cloudWorking")
                                   : statusMessage);
    };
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
