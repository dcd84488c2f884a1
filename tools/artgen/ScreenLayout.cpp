#include "ScreenLayout.h"

#include "curves/CurveEditorLayouts.h"
#include "settings/PageLayouts.h"
#include "v1/V1OptionTable.h"
#include "v1/V1ScreenLayout.h"

namespace tunerhub::artgen {

namespace {

constexpr int kDialogUnit = 2;

QRect du(int x, int y, int w, int h) {
    return ScreenLayout::fromDialogUnits(x, y, w, h);
}

} // namespace

QRect ScreenLayout::fromDialogUnits(int x, int y, int w, int h) {
    return {x * kDialogUnit, y * kDialogUnit, w * kDialogUnit, h * kDialogUnit};
}

QRect ScreenLayout::pageArea() {
    return du(0, 79, 395, 223);
}

std::vector<QRect> ScreenLayout::pageButtons() {
    std::vector<QRect> out;
    for (int i = 0; i < 9; ++i)
        out.push_back(du(33 + 40 * i, 12, 37, 41));
    return out;
}

QRect ScreenLayout::englishTab() {
    return du(402, 87, 16, 48);
}
QRect ScreenLayout::chineseTab() {
    return du(402, 138, 16, 48);
}
QRect ScreenLayout::escLabel() {
    return du(403, 200, 15, 8);
}
QRect ScreenLayout::escLamp() {
    return du(401, 208, 18, 18);
}
QRect ScreenLayout::usbLabel() {
    return du(402, 228, 16, 8);
}
QRect ScreenLayout::usbLamp() {
    return du(401, 236, 18, 18);
}

// The settings pages' places come from the program's own page layouts, so the artwork follows them.
std::vector<ScreenLayout::Page> ScreenLayout::settingsPages() {
    const std::pair<SettingsPage, const char*> pages[] = {
        {SettingsPage::General, "GENERAL"}, {SettingsPage::Throttle, "THROTTLE"}, {SettingsPage::Brake, "BRAKE"},
        {SettingsPage::Boost, "BOOST"},     {SettingsPage::Turbo, "TURBO"},       {SettingsPage::Data, "DATA"},
    };
    std::vector<Page> out;
    for (const auto& [settingsPage, name] : pages) {
        const PageLayout& layout = pageLayout(settingsPage);
        Page p{QString::fromLatin1(layout.backgroundFile), QString::fromLatin1(name), {}};
        for (const FieldLayout& field : layout.fields) {
            const DuRect& l = field.labelRect;
            const DuRect& v = field.valueBoxRect;
            p.rows.push_back({QString::fromUtf8(describe(field.field).label), du(l.x, l.y, l.width, l.height),
                              du(v.x, v.y, v.width, v.height)});
        }
        out.push_back(std::move(p));
    }
    return out;
}

ScreenLayout::Page ScreenLayout::firmwarePage() {
    Page p{QStringLiteral("b0.bmp"), QStringLiteral("FIRMWARE"), {}};
    p.rows.push_back({QStringLiteral("DEVICE"), du(73, 44, 61, 8), du(123, 43, 80, 14)});
    p.rows.push_back({QStringLiteral("HARDWARE"), du(73, 80, 58, 8), du(123, 84, 80, 14)});
    p.rows.push_back({QStringLiteral("SOFTWARE"), du(73, 124, 57, 8), du(123, 126, 80, 12)});
    return p;
}

QRect ScreenLayout::helpBox() {
    return du(303, 21, 79, 151);
}

QRect ScreenLayout::firmwareUpdateButton() {
    return du(140, 147, 47, 15);
}

// The three editors share their window, graph, buttons and readouts; the throttle editor's table
// stands for all of them.
QRect ScreenLayout::editorSize() {
    const EditorRect& r = curveEditorLayout(CurveKind::Throttle).window;
    return du(r.x, r.y, r.width, r.height);
}
QRect ScreenLayout::graphArea() {
    const EditorRect& r = curveEditorLayout(CurveKind::Throttle).graphFrame;
    return du(r.x, r.y, r.width, r.height);
}
QRect ScreenLayout::gridImage() {
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    return {layout.graphLeft, layout.graphTop, kGridWidth, kGridHeight};
}

std::vector<QRect> ScreenLayout::editorButtons() {
    std::vector<QRect> out;
    for (const EditorButton& button : curveEditorLayout(CurveKind::Throttle).buttons)
        out.push_back(du(button.rect.x, button.rect.y, button.rect.width, button.rect.height));
    return out;
}

std::vector<QRect> ScreenLayout::editorReadouts() {
    std::vector<QRect> out;
    const CurveEditorLayout& layout = curveEditorLayout(CurveKind::Throttle);
    for (const EditorReadout* readout : {&layout.countReadout, &layout.pointReadout})
        out.push_back(du(readout->rect.x, readout->rect.y, readout->rect.width, readout->rect.height));
    return out;
}

// The V1 screen's places come from the program's own screen layout.
namespace {

QRect du(const V1Rect& rect) {
    return ScreenLayout::fromDialogUnits(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

QRect ScreenLayout::v1Screen() {
    return du(v1ScreenLayout().screen);
}
QRect ScreenLayout::secondV1Screen() {
    return du(v1ScreenLayout().secondScreen);
}

std::vector<ScreenLayout::V1Field> ScreenLayout::v1Fields() {
    std::vector<V1Field> out;
    for (const V1FieldPlace& place : v1ScreenLayout().fields) {
        QString label;
        for (const V1FieldDescriptor& descriptor : tunerhub::v1Fields())
            if (descriptor.field == place.field)
                label = QString::fromUtf8(descriptor.label);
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
    return {du(layout.readButton), du(layout.sendButton), du(layout.updateButton)};
}

QRect ScreenLayout::v1StatusBox() {
    return du(v1ScreenLayout().statusBox);
}

} // namespace tunerhub::artgen
