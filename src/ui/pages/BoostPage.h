#pragma once

#include "ui/pages/SettingsPageWidget.h"

namespace tunerhub {

// The Boost page: boost timing, the rpm range, stability assist and the boost slope. Without a
// timing the other four boxes are greyed. The end speed is kept above the start speed whenever
// the user picks either of them or opens the curve editor. The help box goes blank whenever the
// timing changes, loses the focus or is typed into.
class BoostPage : public SettingsPageWidget {
    Q_OBJECT
public:
    BoostPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void showValueBoxes() override;
    void hideValueBoxes() override;
    void beforePageSwitch() override;
    void afterPageSwitch() override;

protected:
    void onChosen(Row& row) override;
    void afterCollect() override;
    void openCurveEditor(Row& row) override;
    void helpBoxEdited() override;
    void helpBoxLostFocus() override;
    void valueTextChanged(Row& row) override;

private:
    void blankHelp();
};

} // namespace tunerhub
