// What is not sent yet, shown: the value boxes, the page buttons, the curve editors, APPLY, the V1
// screen's lists and the title's modified marker, all from the one difference the core computes
// between the racer's edit and what the controller holds.

#include "ui/window/MainWindow.h"

#include "core/appstate/AppState.h"
#include "core/engine/Session.h"
#include "core/layout/ButtonPictures.h"
#include "core/layout/PageFields.h"
#include "core/pending/ControllerCopy.h"
#include "core/present/UnsentMarks.h"
#include "ui/kit/CoreText.h"
#include "ui/pages/SettingsPageWidget.h"
#include "ui/v1/V1Screen.h"
#include "ui/window/CurveEditors.h"

namespace tunerhub {

void MainWindow::refreshUnsentMarks() {
    const std::vector<FieldDifference> unsent = m_session->unsent();
    for (std::uint32_t number = Page::General; number <= Page::Data; ++number) {
        // A page not made yet is marked when it is.
        if (SettingsPageWidget* page = madeSettingsPage(number))
            page->markUnsent(unsent);
        m_buttons[buttonOfPage(number)]->setUnsentMark(marksPage(settingsPageOf(number), unsent),
                                                       tr("holds changes not sent"));
    }
    m_curveEditors->markUnsent(unsent);
    if (m_v1Screen) {
        m_v1Screen->markUnsent(unsent);
        m_v1Screen->sendButton()->setUnsentMark(!unsent.empty(), tr("changes not sent"));
    }
    m_buttons[ButtonId::Apply]->setUnsentMark(!unsent.empty(), shown(unsentChangesText(unsent.size())) +
                                                                   QLatin1Char(' ') +
                                                                   tr("Press to send them."));
    // Changes not sent while a controller answers; without one, changes not saved to the document.
    setWindowModified(m_session->editModified());
}

} // namespace tunerhub
