#include "core/engine/TransferFailureText.h"

#include "core/state/Translatable.h"

#include <vector>

namespace tunerhub {
namespace {

const char* curveName(CurveId curve) {
    switch (curve) {
    case CurveId::Boost:
        return TUNERHUB_TEXT("Messages", "boost");
    case CurveId::Brake:
        return TUNERHUB_TEXT("Messages", "brake");
    case CurveId::Throttle:
        break;
    }
    return TUNERHUB_TEXT("Messages", "throttle");
}

} // namespace

std::string cutOffText(Operation operation, int percent) {
    switch (operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return TUNERHUB_TEXT("Messages",
                             "The adaptor was unplugged while the settings were being sent, so the ESC may "
                             "hold only part of the new settings.\n\nPlug the adaptor back in: the ESC is "
                             "read again. Check its settings and send them again.");
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The adaptor was unplugged and the firmware update was cut off at %1 %. "
                                    "The device may not work until it is updated again.\n\nPlug the adaptor "
                                    "back in and press UPDATE."),
                      {std::to_string(percent)});
    case Operation::Read:
        break;
    }
    return {};
}

std::string transferFailedText(FailedTransfer transfer) {
    switch (transfer) {
    case FailedTransfer::Read:
        return TUNERHUB_TEXT("Messages",
                             "Reading the settings from the ESC failed: the ESC stopped answering.\n\nCheck "
                             "that the ESC is switched on and firmly connected to the adaptor. Its settings "
                             "are read again as soon as it answers.");
    case FailedTransfer::Send:
        return TUNERHUB_TEXT(
            "Messages", "Sending the settings to the ESC failed: the ESC did not confirm them, so it may "
                        "hold only part of the new settings and curves.\n\nCheck that the ESC is "
                        "switched on and firmly connected to the adaptor. Once it answers, its settings "
                        "are read again; check them and press Apply again.");
    case FailedTransfer::V1Send:
        break;
    }
    return TUNERHUB_TEXT(
        "Messages", "Sending the settings to the ESC failed: the ESC did not confirm them, so it may hold "
                    "only part of the new settings.\n\nCheck that the ESC is switched on and firmly "
                    "connected to the adaptor. Once it answers, its settings are read again; check them "
                    "and send them again.");
}

std::string curvesResetText(std::span<const CurveId> curves) {
    // One sentence per number of curves, so that each language can say it its own way.
    std::vector<std::string> names;
    for (const CurveId curve : curves)
        names.emplace_back(curveName(curve));
    switch (names.size()) {
    case 0:
        return {};
    case 1:
        return fillIn(
            TUNERHUB_TEXT("Messages",
                          "The %1 curve read from the ESC failed its check three times and was reset "
                          "to a straight line.\n\nOpen the curve editor and set it before pressing "
                          "Apply, or Apply writes the straight line to the ESC."),
            {names[0]});
    case 2:
        return fillIn(
            TUNERHUB_TEXT("Messages",
                          "The %1 and %2 curves read from the ESC failed their check three times and "
                          "were reset to a straight line.\n\nOpen the curve editor and set them "
                          "before pressing Apply, or Apply writes the straight line to the ESC."),
            {names[0], names[1]});
    default:
        break;
    }
    return fillIn(
        TUNERHUB_TEXT("Messages",
                      "The %1, %2 and %3 curves read from the ESC failed their check three times and "
                      "were reset to a straight line.\n\nOpen the curve editor and set them before "
                      "pressing Apply, or Apply writes the straight line to the ESC."),
        {names[0], names[1], names[2]});
}

} // namespace tunerhub
