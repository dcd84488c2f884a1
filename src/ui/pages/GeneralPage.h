#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The General page: the preset profile and the four general parameters. Choosing a profile
// writes its preset into the record at once; the other pages (and this page's other boxes)
// show it after the next timer tick notices the new profile.
class GeneralPage : public SettingsPageWidget {
    Q_OBJECT
public:
    GeneralPage(AppState& state, const SkinLibrary& skins, QWidget* parent);

protected:
    void onChosen(Row& row) override;
};

} // namespace tunerhub
