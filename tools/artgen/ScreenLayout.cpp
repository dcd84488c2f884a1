/*
 * Turns the program's own layout tables, which are in dialog units, into pixel rectangles for the
 * artwork tool by multiplying each coordinate by kDialogUnit, so the mock-ups follow the program's
 * places. Every function is a stateless lookup. Settings, firmware, curve editor and V1 places are
 * read from the core layouts, and field captions come from the core field descriptors. Vectors
 * come back in the tables' own order, which callers pair with picture numbers and sample texts by
 * index.
 */
#include "ScreenLayout.h"

#include "core/layout/CurveEditorLayouts.h"
#include "core/layout/PageLayouts.h"
#include "core/layout/V1ScreenLayout.h"
#include "core/layout/WindowLayouts.h"
#include "core/model/V1OptionTable.h"

namespace tunerhub::artgen {

namespace {

// Short form used throughout for converting a dialog-unit rectangle.
QRect du(const DuRect& rect) {
    return ScreenLayout::fromDialogUnits(rect);
}

// The caption is read as Latin-1, and both its rect and its box rect are converted.
ScreenLayout::LabelledBox labelledBox(const CaptionedBox& row) {
    return {QString::fromLatin1(row.caption), du(row.captionRect), du(row.boxRect)};
}

} // namespace

// Position and size are scaled alike, so with a unit of 2 the rectangle (10, 5, 20, 8) becomes
// (20, 10, 40, 16).
QRect ScreenLayout::fromDialogUnits(int x, int y, int w, int h) {
    return {x * kDialogUnit, y * kDialogUnit, w * kDialogUnit, h * kDialogUnit};
}

QRect ScreenLayout::fromDialogUnits(const DuRect& rect) {
    return fromDialogUnits(rect.x, rect.y, rect.width, rect.height);
}

QRect ScreenLayout::pageArea() {
    return du(kMainWindowLayout.pageArea);
}

std::vector<QRect> ScreenLayout::pageButtons() {
    std::vector<QRect> out;
    for (const ButtonPlace& place : topButtonRow())
        out.push_back(du(place.rect));
    return out;
}

QRect ScreenLayout::englishTab() {
    return du(buttonPlace(ButtonId::English));
}
QRect ScreenLayout::chineseTab() {
    return du(buttonPlace(ButtonId::Chinese));
}
QRect ScreenLayout::escLabel() {
    return du(kMainWindowLayout.escCaption);
}
QRect ScreenLayout::escLamp() {
    return du(buttonPlace(ButtonId::EscLamp));
}
QRect ScreenLayout::usbLabel() {
    return du(kMainWindowLayout.usbCaption);
}
QRect ScreenLayout::usbLamp() {
    return du(buttonPlace(ButtonId::UsbLamp));
}

// The settings pages' places come from the program's own page layouts, so the artwork follows them.
std::vector<ScreenLayout::Page> ScreenLayout::settingsPages() {
    // This array's order sets the order of the returned pages, which mockups relies on when it
    // highlights button i+1 for page i. Names are upper case, and callers lower-case them for file
    // names.
    const std::pair<SettingsPage, const char*> pages[] = {
        {SettingsPage::General, "GENERAL"}, {SettingsPage::Throttle, "THROTTLE"},
        {SettingsPage::Brake, "BRAKE"},     {SettingsPage::Boost, "BOOST"},
        {SettingsPage::Turbo, "TURBO"},     {SettingsPage::Data, "DATA"},
    };
    std::vector<Page> out;
    for (const auto& [settingsPage, name] : pages) {
        const PageLayout& layout = pageLayout(settingsPage);
        Page p{QString::fromLatin1(layout.backgroundFile), QString::fromLatin1(name), {}};
        for (const FieldLayout& field : layout.fields) {
            // Row labels come from the field descriptors as UTF-8, not from the page layout.
            p.rows.push_back({QString::fromUtf8(describe(field.field).label), du(field.labelRect),
                              du(field.valueBoxRect)});
        }
        out.push_back(std::move(p));
    }
    return out;
}

ScreenLayout::Page ScreenLayout::firmwarePage() {
    const FirmwarePageLayout& layout = kFirmwarePageLayout;
    Page p{QString::fromLatin1(layout.backgroundFile), QStringLiteral("FIRMWARE"), {}};
    // Rows come in device, hardware, software order, and the LCD mock-up uses only the first two.
    for (const CaptionedBox& row : {layout.device, layout.hardware, layout.software})
        p.rows.push_back(labelledBox(row));
    return p;
}

QRect ScreenLayout::helpBox() {
    return du(kPageHelpBox);
}

QRect ScreenLayout::firmwareUpdateButton() {
    return du(kFirmwarePageLayout.updateButton);
}

// The three editors share their window, graph, buttons and readouts; the throttle editor's table
// stands for all of them.
QRect ScreenLayout::editorSize() {
    return du(curveEditorLayout(CurveKind::Throttle).window);
}
QRect ScreenLayout::graphArea() {
    return du(curveEditorLayout(CurveKind::Throttle).graphFrame);
}
QRect ScreenLayout::gridImage() {
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    // The grid's origin is taken as pixels without dialog-unit conversion. Its size is the fixed
    // grid picture size, not the graph frame.
    return {layout.graphLeft, layout.graphTop, kGridWidth, kGridHeight};
}

std::vector<QRect> ScreenLayout::editorButtons() {
    std::vector<QRect> out;
    for (const EditorButton& button : curveEditorLayout(CurveKind::Throttle).buttons)
        out.push_back(du(button.rect));
    return out;
}

std::vector<QRect> ScreenLayout::editorReadouts() {
    std::vector<QRect> out;
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    // The count readout comes first, then the point readout.
    for (const EditorReadout* readout : {&layout.countReadout, &layout.pointReadout})
        out.push_back(du(readout->rect));
    return out;
}

// The V1 screen's places come from the program's own screen layout.
QRect ScreenLayout::v1Screen() {
    return du(kMainWindowLayout.v1Screen);
}

std::vector<ScreenLayout::V1Field> ScreenLayout::v1Fields() {
    std::vector<V1Field> out;
    for (const V1FieldPlace& place : v1ScreenLayout().fields) {
        // Scans all descriptors for the field. If several match, the last one wins, and if none
        // matches, the label stays empty.
        QString label;
        for (const V1FieldDescriptor& descriptor : tunerhub::v1Fields())
            if (descriptor.field == place.field)
                label = QString::fromUtf8(descriptor.label);
        // The label position is a point, so it is scaled by hand instead of through du.
        out.push_back(
            {label, QPoint(place.label.x * kDialogUnit, place.label.y * kDialogUnit), du(place.list)});
    }
    return out;
}

QRect ScreenLayout::v1ConnectionCaption() {
    return du(v1ScreenLayout().connectionCaption);
}
QRect ScreenLayout::v1EscLabel() {
    return du(v1ScreenLayout().escLabel);
}
QRect ScreenLayout::v1EscLamp() {
    return du(v1ScreenLayout().escLamp);
}
QRect ScreenLayout::v1UsbLabel() {
    return du(v1ScreenLayout().usbLabel);
}
QRect ScreenLayout::v1UsbLamp() {
    return du(v1ScreenLayout().usbLamp);
}
QRect ScreenLayout::v1GroupCaption() {
    return du(v1ScreenLayout().groupCaption);
}

std::vector<QRect> ScreenLayout::v1Buttons() {
    const V1ScreenLayout& layout = v1ScreenLayout();
    // Returned in read, send, update order.
    return {du(layout.readButton), du(layout.sendButton), du(layout.updateButton)};
}

QRect ScreenLayout::v1StatusBox() {
    return du(v1ScreenLayout().statusBox);
}

} // namespace tunerhub::artgen
