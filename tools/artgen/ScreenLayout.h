#pragma once

#include "core/layout/WindowLayouts.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace tunerhub::artgen {

// Where the program puts its controls on each skinned surface, in pixels of that surface (one
// dialog unit is two pixels). The artwork leaves room for them: dark ground under the white
// labels, light slots under the black value boxes, recesses under the pictures.
class ScreenLayout {
public:
    struct LabelledBox {
        QString label;
        QRect labelRect;
        QRect valueRect;
    };

    struct Page {
        QString skinFile;
        QString name;
        std::vector<LabelledBox> rows;
    };

    struct V1Field {
        QString label;
        QPoint labelPos;
        QRect list;
    };

    static constexpr int kDialogUnit = 2;
    static constexpr int kWindowWidth = kMainWindowLayout.client.width * kDialogUnit;
    static constexpr int kWindowHeight = kMainWindowLayout.client.height * kDialogUnit;
    // The curve grid picture, of which the editors show the top-left part.
    static constexpr int kGridWidth = 453;
    static constexpr int kGridHeight = 242;

    static QRect fromDialogUnits(int x, int y, int w, int h);
    static QRect fromDialogUnits(const DuRect& rect);

    // The main window and the Firmware page come from the program's own layout tables.
    static QRect pageArea();
    static std::vector<QRect> pageButtons();
    static QRect englishTab();
    static QRect chineseTab();
    static QRect escLabel();
    static QRect escLamp();
    static QRect usbLabel();
    static QRect usbLamp();

    // The settings pages in the order General, Throttle, Brake, Boost, Turbo, Data; Throttle and
    // Boost share one background.
    static std::vector<Page> settingsPages();
    static Page firmwarePage();
    static QRect helpBox();
    static QRect firmwareUpdateButton();

    // The curve editors.
    static QRect editorSize();
    static QRect graphArea();
    static QRect gridImage();
    static std::vector<QRect> editorButtons();
    static std::vector<QRect> editorReadouts();

    // The V1 screen.
    static QRect v1Screen();
    static std::vector<V1Field> v1Fields();
    static QRect v1ConnectionCaption();
    static QRect v1EscLabel();
    static QRect v1EscLamp();
    static QRect v1UsbLabel();
    static QRect v1UsbLamp();
    static QRect v1GroupCaption();
    static std::vector<QRect> v1Buttons();
    static QRect v1StatusBox();
};

} // namespace tunerhub::artgen
