#pragma once

#include "core/files/RunLogEntry.h"
#include "ui/pages/SettingsPageWidget.h"

#include <span>

class QPushButton;

namespace tunerhub {

class RunChart;

// The Data page: the controller's run log of the last run, shown only. It has no option lists,
// changes nothing and ignores clicks on its background; the boxes stay empty until the first
// settings arrive from the controller or a file. Below them the chart of the last runs kept in the
// run-log history, whose chosen run the help box describes, and "Export Run Log...".
class RunLogPage : public SettingsPageWidget {
    Q_OBJECT
public:
    RunLogPage(Session& session, std::function<bool()> browsing, const SkinLibrary& skins, QWidget* parent);

    void collectSettings() override {}
    void showDefaults() override {}

    // The runs kept, oldest first.
    void showRunHistory(std::span<const RunLogEntry> history);
    RunChart* chart() const { return m_chart; }
    QPushButton* exportButton() const { return m_export; }

signals:
    void exportRunLogRequested();

protected:
    bool reactsToBackgroundClicks() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describeShownRun();

    RunChart* m_chart = nullptr;
    QPushButton* m_export = nullptr;
};

} // namespace tunerhub
