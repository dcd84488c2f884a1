// File > Compare with File...: a .DATA or .json file beside the pages and the controller, by the
// same difference that marks what is not sent.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/files/SetUpFiles.h"
#include "core/files/SettingsFile.h"
#include "core/files/SettingsImport.h"
#include "ui/kit/CoreText.h"
#include "ui/window/CompareDialog.h"
#include "ui/window/CompareNotes.h"

#include <QFile>

#include <algorithm>

namespace tunerhub {
namespace {

const FieldDifference* findField(const std::vector<FieldDifference>& differences, const std::string& name) {
    for (const FieldDifference& difference : differences)
        if (difference.name == name)
            return &difference;
    return nullptr;
}

} // namespace

std::vector<CompareDialog::Row> MainWindow::compareRows(const ControllerSetUp& file) const {
    const ControllerSetUp pagesSetUp = m_session->edit();
    const std::optional<ControllerSetUp>& held = m_state.controller.setUp();
    const std::vector<FieldDifference> withPages = setUpDifferences(file, pagesSetUp);
    const std::vector<FieldDifference> withController =
        held ? setUpDifferences(file, *held) : std::vector<FieldDifference>{};
    const std::vector<FieldDifference> pagesWithController =
        held ? setUpDifferences(pagesSetUp, *held) : std::vector<FieldDifference>{};

    // Each field once, as the first difference that lists it.
    std::vector<const FieldDifference*> fields;
    for (const auto* list : {&withPages, &withController, &pagesWithController})
        for (const FieldDifference& difference : *list)
            if (std::find_if(fields.begin(), fields.end(), [&](const FieldDifference* seen) {
                    return seen->name == difference.name;
                }) == fields.end())
                fields.push_back(&difference);
    std::vector<CompareDialog::Row> rows;
    for (const FieldDifference* field : fields) {
        const FieldDifference* pages = findField(withPages, field->name);
        const FieldDifference* controller = findField(withController, field->name);
        // A field differs between the file and at least one other side, so the file's text is known.
        const QString fileText = shown(pages        ? pages->shownFrom
                                       : controller ? controller->shownFrom
                                                    : Message());
        rows.push_back({shown(field->shownCaption), fileText, pages ? shown(pages->shownTo) : fileText,
                        held ? (controller ? shown(controller->shownTo) : fileText) : QString()});
    }
    return rows;
}

void MainWindow::onCompareWithFile() {
    if (isBusy())
        return;
    const std::optional<QString> chosen = chooseSettingsFile(false);
    if (!chosen)
        return;
    const std::filesystem::path path(QFile::encodeName(*chosen).toStdString());
    // The import's reader: the same checks, and the same words for a file it refuses.
    const SettingsImportResult read = readSettingsForImport(path);
    if (!read.ok()) {
        messageBox(read.error, Message("Messages", kImportErrorCaption), MessageIcon::None,
                   MessageButtons::Ok);
        return;
    }
    showComparison(*chosen, *read.contents);
}

void MainWindow::showComparison(const QString& fileName, const SettingsFileContents& contents) {
    const ControllerSetUp file{contents.settings, {contents.boost, contents.brake, contents.throttle}};
    auto* dialog = new CompareDialog(fileName, compareRows(file), this);
    // The notes live in the file's readable copy.
    const SetUpNotes notes =
        readSetUpFile(std::filesystem::path(QFile::encodeName(fileName).toStdString())).notes;
    showCompareNotes(*dialog, notes);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CompareDialog::loadRequested, this, [this, contents] {
        if (mayDropUnsent(tr("The file replaces them on the pages.")))
            loadIntoPages(contents);
    });
    dialog->show();
}

} // namespace tunerhub
