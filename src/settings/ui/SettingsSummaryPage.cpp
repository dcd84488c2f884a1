/*
 * Lays out a settings page that shows values only, with no editing. The constructor places one
 * caption and one read-only value box for each field of the page layout and keeps a row for each
 * of them. showSettings fills the boxes from the shared settings record, so they stay empty until
 * it is called. valueText reads a box back, and paintEvent draws the page background.
 */
#include "settings/ui/SettingsSummaryPage.h"

#include "widgets/DialogUnits.h"
#include "widgets/SkinLibrary.h"
#include "settings/PageLayouts.h"
#include "rules/WindowLayouts.h"
#include "settings/SettingsModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace tunerhub {
namespace {

// Converts a rectangle in dialog units to a pixel QRect through duRect.
QRect toPixels(const DuRect& rect) {
    return duRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

SettingsSummaryPage::SettingsSummaryPage(SettingsPage page, EscSettings& settings, const SkinLibrary& skins,
                                         QWidget* parent)
    : QWidget(parent), m_page(page), m_settings(settings) {
    // The page size is fixed to the main window's page area, whatever the layout holds.
    setFixedSize(duRect(kMainWindowLayout.pageArea).size());
    const PageLayout& layout = pageLayout(page);
    m_background = skins.load(QString::fromLatin1(layout.backgroundFile));

    for (const FieldLayout& field : layout.fields) {
        auto* label = new QLabel(QString::fromUtf8(describe(field.field).label), this);
        QRect labelRect = toPixels(field.labelRect);
        // The caption is made four units taller than its converted layout rectangle.
        labelRect.setHeight(labelRect.height() + 4);
        label->setGeometry(labelRect);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

        auto* valueBox = new QLineEdit(this);
        valueBox->setGeometry(toPixels(field.valueBoxRect));
        valueBox->setReadOnly(true);
        valueBox->setAlignment(Qt::AlignCenter);
        valueBox->setFrame(false);
        valueBox->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        // Rows keep the layout's order, and both showSettings and valueText walk them in that
        // order.
        m_rows.push_back({field.field, valueBox});
    }

    m_helpBox = new QPlainTextEdit(this);
    m_helpBox->setGeometry(duRect(kPageHelpBox));
    m_helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SettingsSummaryPage::showSettings() {
    // Clamping is skipped on the Data page so that its run-log values are shown as the record
    // holds them.
    if (m_page != SettingsPage::Data)
        clampPage(m_settings, m_page);
    for (const Row& row : m_rows) {
        const FieldDescriptor& descriptor = describe(row.field);
        const std::uint32_t value = m_settings.*(row.field);
        // A field with no option list is formatted as a run-log value. Any other field shows the
        // option text its stored index selects.
        const std::string text =
            descriptor.optionCount() == 0 ? formatRunLog(row.field, value) : optionText(descriptor, value);
        row.valueBox->setText(QString::fromStdString(text));
    }
}

void SettingsSummaryPage::clearHelpBox() {
    m_helpBox->setPlainText(QStringLiteral(" "));
}

// Returns the text of the first row bound to the field. It returns an empty QString when the page
// has no such field or showSettings has not run yet.
QString SettingsSummaryPage::valueText(std::uint32_t EscSettings::*field) const {
    for (const Row& row : m_rows)
        if (row.field == field)
            return row.valueBox->text();
    return {};
}

void SettingsSummaryPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // When the background image did not load, a solid dark fill is drawn in its place.
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(24, 28, 36));
    else
        painter.drawImage(QPoint(0, 0), m_background); // 1:1 from the top-left corner, not stretched
}

} // namespace tunerhub
