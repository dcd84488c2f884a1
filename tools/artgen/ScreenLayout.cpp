#include "ScreenLayout.h"

namespace tunerhub::artgen {

namespace {

constexpr int kDialogUnit = 2;

struct RowPlacement {
    const char* label;
    int lx, ly, lw, lh;
    int vx, vy, vw;
};

ScreenLayout::Page page(const char* skin, const char* name, std::initializer_list<RowPlacement> placements) {
    ScreenLayout::Page p{QString::fromLatin1(skin), QString::fromLatin1(name), {}};
    for (const RowPlacement& s : placements)
        p.rows.push_back({QString::fromLatin1(s.label), ScreenLayout::fromDialogUnits(s.lx, s.ly, s.lw, s.lh),
                          ScreenLayout::fromDialogUnits(s.vx, s.vy, s.vw, 12)});
    return p;
}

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

std::vector<ScreenLayout::Page> ScreenLayout::settingsPages() {
    return {
        page("b4.bmp", "GENERAL",
             {{"PROMODE", 51, 26, 49, 8, 122, 27, 80},
              {"RUN MODE", 51, 60, 59, 8, 122, 59, 80},
              {"VOLTAGE CUTOFF", 51, 90, 67, 8, 122, 89, 80},
              {"ESC HEAT PROTECT", 51, 121, 72, 8, 122, 120, 80},
              {"MOT HEAT PROTECT", 51, 152, 71, 8, 122, 152, 80}}),
        page("b5.bmp", "THROTTLE",
             {{"PUNCH RATE1", 60, 27, 63, 8, 121, 28, 80},
              {"PUNCH RATE2", 60, 60, 65, 8, 121, 59, 80},
              {"THREVERSE SPD", 60, 91, 68, 8, 121, 90, 80},
              {"SWITCHPOINT", 60, 121, 57, 8, 121, 121, 80},
              {"THCURVE", 60, 153, 73, 8, 121, 151, 80}}),
        page("b7.bmp", "BRAKE",
             {{"INITIAL BRAKE", 58, 27, 59, 8, 125, 25, 80},
              {"DRAG BRAKE", 58, 51, 58, 8, 125, 49, 80},
              {"BRAKE STRENGTH", 58, 76, 64, 8, 125, 74, 80},
              {"BRAKE RATE1", 58, 101, 57, 8, 125, 99, 80},
              {"SWITCH POINT", 58, 125, 56, 8, 125, 124, 82},
              {"BRAKE RATE2", 58, 149, 53, 8, 125, 149, 80},
              {"BRAKE CURVE", 58, 173, 55, 8, 125, 174, 80}}),
        page("b5.bmp", "BOOST",
             {{"BOOST TIMING", 66, 30, 64, 8, 126, 30, 80},
              {"START RPM", 66, 60, 61, 8, 126, 60, 80},
              {"END RPM", 66, 92, 57, 8, 126, 91, 80},
              {"STABLITY ASSSIST", 66, 121, 57, 8, 126, 122, 80},
              {"SLOPE", 66, 152, 44, 8, 126, 152, 80}}),
        page("b6.bmp", "TURBO",
             {{"TURBO TIMING", 51, 25, 64, 8, 123, 25, 80},
              {"ACTIVATION METHOD", 51, 53, 72, 8, 123, 53, 80},
              {"TURBO DELAY", 51, 80, 57, 8, 123, 80, 80},
              {"START RPM", 51, 107, 51, 8, 123, 107, 80},
              {"TURBO SLOPE ON", 51, 133, 71, 8, 123, 133, 80},
              {"TURBO SLOPE OFF", 51, 162, 74, 8, 123, 162, 80}}),
        page("b3.bmp", "DATA",
             {{"BATT MIN VOLTAGE", 53, 42, 80, 8, 120, 42, 80},
              {"ESC MAX TEMP", 53, 76, 79, 8, 120, 76, 80},
              {"MOT MAX TEMP", 53, 110, 79, 8, 120, 110, 80},
              {"MOT MAX RPM", 53, 144, 80, 8, 120, 144, 80}}),
    };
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
