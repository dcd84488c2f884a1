/*
 * Places every control of the first-generation screen: eleven setting rows, each a caption and a
 * drop-down list, plus the lamps, buttons and status box, all returned as one static layout. The
 * `fields` span points into `kFields`, which has static storage, so the span stays valid for as
 * long as the program runs.
 */
#include "core/layout/V1ScreenLayout.h"

#include <array>

namespace tunerhub {
namespace {

// Captions have a position only; they get the height of one line of text and room for the
// longest caption of their column.
constexpr int kLabelHeight = 10;
// Every drop-down list gets this same height, whatever its width.
constexpr int kListHeight = 13;

// Caption and list heights are fixed here, so each row gives only positions and widths; for
// example, the caption at (65, 21), 130 wide, becomes {65, 21, 130, 10}.
constexpr V1FieldPlace field(std::uint32_t V1Settings::*setting, int labelId, int labelX, int labelY,
                             int labelWidth, int listId, int listX, int listY, int listWidth) {
    return {setting,
            labelId,
            {labelX, labelY, labelWidth, kLabelHeight},
            listId,
            {listX, listY, listWidth, kListHeight}};
}

// The rows are in screen order: the first row holds two fields, and the rows below hold three
// columns starting near x 64, 179 and 290.
constexpr std::array kFields{
    field(&V1Settings::v1RunningMode, 1199, 65, 21, 130, 1158, 64, 35, 131),
    field(&V1Settings::v1BecVoltage, 1218, 210, 21, 56, 1147, 209, 35, 56),
    field(&V1Settings::v1MotorTiming, 1200, 66, 59, 110, 1201, 64, 73, 86),
    field(&V1Settings::v1InitialAcceleration, 1202, 180, 59, 110, 1138, 179, 73, 86),
    field(&V1Settings::v1MotorRotation, 1203, 291, 59, 110, 1140, 290, 73, 86),
    field(&V1Settings::v1ReversePercent, 1205, 65, 96, 112, 1159, 64, 109, 86),
    field(&V1Settings::v1ThrottleLimit, 1206, 180, 96, 110, 1210, 179, 109, 86),
    field(&V1Settings::v1NeutralRange, 1207, 291, 96, 110, 1141, 290, 109, 86),
    field(&V1Settings::v1BrakePercent, 1208, 65, 130, 112, 1143, 64, 144, 87),
    field(&V1Settings::v1DragBrake, 1211, 180, 130, 110, 1144, 179, 144, 87),
    field(&V1Settings::v1CutoffVoltage, 1072, 291, 130, 110, 1145, 290, 144, 86),
};

} // namespace

const V1ScreenLayout& v1ScreenLayout() {
    // Designated initializers must follow the member order of V1ScreenLayout. The function-local
    // static is built once, on the first call.
    static const V1ScreenLayout layout{
        .screen = {0, 45, 424, 255},
        .secondScreen = {0, 82, 424, 255},
        .connectionCaption = {312, 7, 50, 8},
        .escLabel = {304, 19, 15, 8},
        .escLamp = {303, 28, 18, 18},
        .usbLabel = {342, 19, 16, 8},
        .usbLamp = {341, 28, 18, 18},
        .fields = kFields,
        .groupCaption = {94, 170, 80, 8},
        .readButton = {74, 184, 55, 14},
        .sendButton = {132, 184, 56, 14},
        .updateButton = {191, 184, 63, 14},
        .statusBox = {271, 185, 94, 12},
    };
    return layout;
}

} // namespace tunerhub
