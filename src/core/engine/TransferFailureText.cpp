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

// Whole sentences per cause and device, so that each language can say them its own way; the
// caption of the button to press and the part of the image are filled in.
std::string sendCutOffText(const CutOff& cutOff) {
    const std::string held = cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "settings")
                                                    : TUNERHUB_TEXT("Messages", "settings and curves");
    const std::string again = cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "Send Settings")
                                                     : TUNERHUB_TEXT("Messages", "APPLY");
    switch (cutOff.why) {
    case FailureReason::Refused:
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The ESC refused what was sent and the send was cut off, so the ESC may "
                                    "hold only part of the new %1.\n\nCheck that the ESC is switched on and "
                                    "firmly connected to the adaptor. Once it answers, it is read again. "
                                    "Check its settings and press %2 again."),
                      {held, again});
    case FailureReason::NoUsableReply:
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The ESC stopped answering and the send was cut off, so the ESC may hold "
                                    "only part of the new %1.\n\nCheck that the ESC is switched on and "
                                    "firmly connected to the adaptor. Once it answers, it is read again. "
                                    "Check its settings and press %2 again."),
                      {held, again});
    default:
        break;
    }
    return fillIn(TUNERHUB_TEXT("Messages",
                                "The adaptor was unplugged and the send was cut off, so the ESC may hold "
                                "only part of the new %1.\n\nPlug the adaptor back in: the ESC is read "
                                "again. Check its settings and press %2 again."),
                  {held, again});
}

const char* escUpdateCutOffTemplate(FailureReason why) {
    switch (why) {
    case FailureReason::Refused:
        return TUNERHUB_TEXT("Messages",
                             "The ESC refused what was sent and the firmware update was cut off at %1%. The "
                             "ESC may not work until it is updated again.\n\nCheck that the file is the "
                             "firmware for this ESC, then press %2 again.");
    case FailureReason::NoUsableReply:
        return TUNERHUB_TEXT("Messages",
                             "The ESC stopped answering and the firmware update was cut off at %1%. The ESC "
                             "may not work until it is updated again.\n\nCheck that the ESC is switched "
                             "on and firmly connected to the adaptor. Once it answers, press %2 again.");
    default:
        break;
    }
    return TUNERHUB_TEXT("Messages",
                         "The adaptor was unplugged and the firmware update was cut off at %1%. The ESC may "
                         "not work until it is updated again.\n\nPlug the adaptor back in and press %2.");
}

const char* boxUpdateCutOffTemplate(FailureReason why) {
    switch (why) {
    case FailureReason::Refused:
        return TUNERHUB_TEXT("Messages",
                             "The LCD box refused what was sent and the firmware update was cut off at %1%. "
                             "The LCD box may not work until it is updated again.\n\nCheck that the file "
                             "is the firmware for this LCD box, then press %2 again.");
    case FailureReason::NoUsableReply:
        return TUNERHUB_TEXT("Messages",
                             "The LCD box stopped answering and the firmware update was cut off at %1%. The "
                             "LCD box may not work until it is updated again.\n\nCheck that the LCD box "
                             "is firmly connected to the adaptor, then press %2 again.");
    default:
        break;
    }
    // The box's mode ends with its adaptor: it is chosen again from the menu.
    return TUNERHUB_TEXT("Messages",
                         "The adaptor was unplugged and the firmware update was cut off at %1%. The LCD box "
                         "may not work until it is updated again.\n\nPlug the adaptor back in, choose "
                         "Device > LCD Program Box and press %2.");
}

std::string updateCutOffText(const CutOff& cutOff) {
    const std::string button = cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "Update Firmware")
                                                      : TUNERHUB_TEXT("Messages", "UPDATE");
    const char* text = cutOff.operation == Operation::UpdateLcdBox ? boxUpdateCutOffTemplate(cutOff.why)
                                                                   : escUpdateCutOffTemplate(cutOff.why);
    return fillIn(text, {std::to_string(cutOff.percent), button});
}

} // namespace

std::string cutOffText(const CutOff& cutOff) {
    switch (cutOff.operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return sendCutOffText(cutOff);
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return updateCutOffText(cutOff);
    case Operation::Read:
        break;
    }
    return {};
}

std::string readRestartsText() {
    return TUNERHUB_TEXT("Messages",
                         "Reading the settings keeps starting over: the ESC answers too slowly or in "
                         "pieces.\n\nCheck the cable between the ESC and the adaptor. The reading goes on "
                         "by itself.");
}

std::string closingDuringText(Operation operation) {
    switch (operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return TUNERHUB_TEXT(
            "Messages",
            "The settings are being sent. Closing now stops the send, and the ESC may hold only part of "
            "the new settings.");
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return TUNERHUB_TEXT(
            "Messages",
            "A firmware update is running. Closing now cuts it off, and the device may not work until it "
            "is updated again.");
    case Operation::Read:
        break;
    }
    return TUNERHUB_TEXT(
        "Messages",
        "The ESC's settings are being read. Closing now stops the read; nothing on the ESC changes.");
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
