#include "ScreenLayout.h"

#include "rules/WindowLayouts.h"
#include "settings/PageLayouts.h"

namespace tunerhub::artgen {

namespace {

QRect du(int x, int y, int w, int h) {
    return ScreenLayout::fromDialogUnits(x, y, w, h);
}

QRect du(const DuRect& rect) {
    return ScreenLayout::fromDialogUnits(rect);
}

ScreenLayout::LabelledBox labelledBox(const CaptionedBox& row) {
    return {QString::fromLatin1(row.caption), du(row.captionRect), du(row.boxRect)};
}

} // namespace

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
    const FirmwarePageLayout& layout = kFirmwarePageLayout;
    Page p{QString::fromLatin1(layout.backgroundFile), QStringLiteral("FIRMWARE"), {}};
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

QRect ScreenLayout::editorSize() {
    return du(0, 0, 415, 223);
}
QRect ScreenLayout::graphArea() {
    return du(92, 24, 228, 124);
}
QRect ScreenLayout::gridImage() {
    return {186, 48, 453, 242};
}

std::vector<QRect> ScreenLayout::editorButtons() {
    return {du(125, 165, 50, 16), du(185, 165, 50, 16), du(245, 165, 50, 16)};
}

std::vector<QRect> ScreenLayout::editorReadouts() {
    return {du(165, 12, 50, 12), du(225, 12, 50, 12)};
}

QRect ScreenLayout::v1Screen() {
    return du(kMainWindowLayout.v1Screen);
}
QRect ScreenLayout::secondV1Screen() {
    return du(kMainWindowLayout.secondV1Screen);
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
