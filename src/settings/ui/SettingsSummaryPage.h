#pragma once

#include "settings/ParameterTable.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tunerhub {

class SkinLibrary;
struct EscSettings;

// A settings page that shows the record's values for its fields on the page's own background:
// captions, value boxes and the help box, at the page's positions. Choosing options on the page
// is not offered here; values change through presets, defaults, files and the controller.
class SettingsSummaryPage : public QWidget {
    Q_OBJECT
public:
    SettingsSummaryPage(SettingsPage page, EscSettings& settings, const SkinLibrary& skins, QWidget* parent);

    SettingsPage page() const { return m_page; }

    // Clamps the page's fields to their option lists (the Data page shows its run log unclamped)
    // and shows the values.
    void showSettings();
    void clearHelpBox();

    QString valueText(std::uint32_t EscSettings::*field) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        std::uint32_t EscSettings::*field;
        QLineEdit* valueBox;
    };

    SettingsPage m_page;
    EscSettings& m_settings;
    QImage m_background;
    std::vector<Row> m_rows;
    QPlainTextEdit* m_helpBox = nullptr;
};

} // namespace tunerhub
