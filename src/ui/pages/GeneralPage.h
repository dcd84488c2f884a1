#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The General page: the preset profile and the four general parameters. Choosing a profile has
// the session apply its preset to the edit at once; the other pages (and this page's other boxes)
// show it after the next timer tick.
class GeneralPage : public SettingsPageWidget {
    Q_OBJECT
public:
    GeneralPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    // PROMODE names a preset only while the edit holds its values.
    void editChanged() override;

protected:
    void onChosen(Row& row) override;
};

} // namespace tunerhub
