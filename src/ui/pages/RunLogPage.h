#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Data page: the controller's run log of the last run, shown only. It has no option lists,
// changes nothing and ignores clicks on its background; the boxes stay empty until the first
// settings arrive from the controller or a file.
class RunLogPage : public SettingsPageWidget {
    Q_OBJECT
public:
    RunLogPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void collectSettings() override {}
    void showDefaults() override {}

protected:
    bool reactsToBackgroundClicks() const override { return false; }
};

} // namespace tunerhub
