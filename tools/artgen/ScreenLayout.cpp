#include "ScreenLayout.h"

#include "curves/CurveEditorLayouts.h"
#include "settings/PageLayouts.h"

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

QRect ScreenLayout::v1Screen() {
    return du(0, 45, 424, 255);
}
QRect ScreenLayout::secondV1Screen() {
    return du(0, 82, 424, 255);
}

std::vector<ScreenLayout::V1Field> ScreenLayout::v1Fields() {
    struct FieldPlacement {
        const char* label;
        int lx, ly, x, y, w;
    };
    const FieldPlacement placements[] = {
        {"Running Mode", 65, 21, 64, 35, 131},        {"BEC", 210, 21, 209, 35, 56},
        {"Motor Timing", 66, 59, 64, 73, 86},         {"Initial Acceleration", 180, 59, 179, 73, 86},
        {"Motor Rotation", 291, 59, 290, 73, 86},     {"Throttle Percent Reverse", 65, 96, 64, 109, 86},
        {"Throttle Limit", 180, 96, 179, 109, 86},    {"Neutral range", 291, 96, 290, 109, 86},
        {"Percentage Braking", 65, 130, 64, 144, 87}, {"Percentage Drag Brake", 180, 130, 179, 144, 87},
        {"Cut-off Voltage", 291, 130, 290, 144, 86},
    };
    std::vector<V1Field> out;
    for (const FieldPlacement& s : placements)
        out.push_back({QString::fromLatin1(s.label), QPoint(s.lx * kDialogUnit, s.ly * kDialogUnit),
                       du(s.x, s.y, s.w, 13)});
    return out;
}

QRect ScreenLayout::v1ConnectionCaption() {
    return du(312, 7, 50, 8);
}
QRect ScreenLayout::v1EscLabel() {
    return du(304, 19, 15, 8);
}
QRect ScreenLayout::v1EscLamp() {
    return du(303, 28, 18, 18);
}
QRect ScreenLayout::v1UsbLabel() {
    return du(342, 19, 16, 8);
}
QRect ScreenLayout::v1UsbLamp() {
    return du(341, 28, 18, 18);
}
QRect ScreenLayout::v1GroupCaption() {
    return du(94, 170, 80, 8);
}

std::vector<QRect> ScreenLayout::v1Buttons() {
    return {du(74, 184, 55, 14), du(132, 184, 56, 14), du(191, 184, 63, 14)};
}

QRect ScreenLayout::v1StatusBox() {
    return du(271, 185, 94, 12);
}

} // namespace tunerhub::artgen
