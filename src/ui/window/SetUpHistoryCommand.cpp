// File > Set-up History...: the set-ups kept before sends, the racer's undo.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/files/SetUpHistory.h"
#include "core/files/SettingsFile.h"
#include "ui/kit/CoreText.h"
#include "ui/window/SetUpHistoryDialog.h"

#include <QDateTime>
#include <QFileInfo>

namespace tunerhub {
namespace {

// Pairs a file's settings with its three curves, so a kept copy compares as the same
// ControllerSetUp type the controller holds.
ControllerSetUp setUpOf(const SettingsFileContents& contents) {
    return {contents.settings, {contents.boost, contents.brake, contents.throttle}};
}

// "PUNCH RATE 1, DRAG BRAKE and 2 more", by the captions the pages show.
QString changedCaptions(const std::vector<FieldDifference>& differences) {
    // At most three captions are named: five differences give the first three joined by commas,
    // then "and 2 more".
    constexpr std::size_t kNamed = 3;
    QStringList captions;
    for (std::size_t i = 0; i < differences.size() && i < kNamed; ++i)
        captions << shown(differences[i].shownCaption);
    const QString named = captions.join(MainWindow::tr(", "));
    if (differences.size() <= kNamed)
        return named;
    return MainWindow::tr("%1 and %2 more").arg(named).arg(differences.size() - kNamed);
}

} // namespace

void MainWindow::onSetUpHistory() {
    // Files that fail to read are skipped. Indices into kept, and the dialog's rows, therefore
    // count only readable copies, in the order setUpHistory returned them.
    const std::vector<std::filesystem::path> files = setUpHistory(m_session->backupFolder());
    std::vector<std::pair<QString, SettingsFileContents>> kept;
    for (const std::filesystem::path& file : files)
        if (const SettingsFileResult read = readSettingsFile(file); read.ok())
            kept.emplace_back(QString::fromStdString(file.string()), *read.contents);

    // Each copy against what replaced it: the next newer copy, or for the newest what the
    // controller holds now.
    QStringList entries;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const QString when =
            QFileInfo(kept[i].first).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // With no newer copy and no set-up read from the controller, the entry shows only the
        // date.
        std::optional<ControllerSetUp> after;
        if (i > 0)
            after = setUpOf(kept[i - 1].second);
        else if (m_state.controller.setUp())
            after = *m_state.controller.setUp();
        if (!after) {
            entries << when;
            continue;
        }
        const std::vector<FieldDifference> changed = setUpDifferences(setUpOf(kept[i].second), *after);
        entries << (changed.empty() ? tr("%1: sent again unchanged").arg(when)
                                    : tr("%1: %2 changed by the send (%3)")
                                          .arg(when)
                                          .arg(changed.size())
                                          .arg(changedCaptions(changed)));
    }

    // The dialog is deleted on close and shown without exec, so the window stays usable while it
    // is open.
    auto* dialog = new SetUpHistoryDialog(entries, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Both lambdas capture kept by value, so later requests still see the copies after this method
    // returns. The range check ignores a row of -1.
    connect(dialog, &SetUpHistoryDialog::compareRequested, this, [this, kept](int entry) {
        if (entry >= 0 && static_cast<std::size_t>(entry) < kept.size())
            showComparison(kept[static_cast<std::size_t>(entry)].first,
                           kept[static_cast<std::size_t>(entry)].second);
    });
    connect(dialog, &SetUpHistoryDialog::loadRequested, this, [this, kept](int entry) {
        // The unsent question is asked only for a valid row. The copy replaces the pages only when
        // the racer agrees to drop the unsent changes.
        if (entry >= 0 && static_cast<std::size_t>(entry) < kept.size() &&
            mayDropUnsent(tr("The kept set-up replaces them on the pages.")))
            loadIntoPages(kept[static_cast<std::size_t>(entry)].second);
    });
    dialog->show();
}

} // namespace tunerhub
