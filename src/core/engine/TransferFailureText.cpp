#include "core/engine/TransferFailureText.h"

namespace tunerhub {
namespace {

constexpr const char* kCheckConnection =
    "Check that the ESC is switched on and firmly connected to the adaptor. ";

const char* curveName(CurveId curve) {
    switch (curve) {
    case CurveId::Boost:
        return "boost";
    case CurveId::Brake:
        return "brake";
    case CurveId::Throttle:
        break;
    }
    return "throttle";
}

std::string cutOffCause(FailureReason why, const std::string& device) {
    switch (why) {
    case FailureReason::Refused:
        return "The " + device + " refused what was sent";
    case FailureReason::NoUsableReply:
        return "The " + device + " stopped answering";
    default:
        break;
    }
    return "The adaptor was unplugged";
}

std::string sendCutOffText(const CutOff& cutOff) {
    const std::string held = cutOff.firstGeneration ? "settings" : "settings and curves";
    const std::string again = cutOff.firstGeneration ? "Send Settings" : "APPLY";
    const std::string back = cutOff.why == FailureReason::Unplugged
                                 ? "Plug the adaptor back in: the ESC is read again."
                                 : std::string(kCheckConnection) + "Once it answers, it is read again.";
    return cutOffCause(cutOff.why, "ESC") +
           " and the send was cut off, so the ESC may hold only part of the new " + held + ".\n\n" + back +
           " Check its settings and press " + again + " again.";
}

std::string updateCutOffText(const CutOff& cutOff) {
    const bool box = cutOff.operation == Operation::UpdateLcdBox;
    const std::string device = box ? "LCD box" : "ESC";
    const std::string button = cutOff.firstGeneration ? "Update Firmware" : "UPDATE";
    std::string next;
    switch (cutOff.why) {
    case FailureReason::Refused:
        next =
            "Check that the file is the firmware for this " + device + ", then press " + button + " again.";
        break;
    case FailureReason::NoUsableReply:
        next = box ? "Check that the LCD box is firmly connected to the adaptor, then press " + button +
                         " again."
                   : std::string(kCheckConnection) + "Once it answers, press " + button + " again.";
        break;
    default:
        // The box's mode ends with its adaptor: it is chosen again from the menu.
        next = box ? "Plug the adaptor back in, choose Device > LCD Program Box and press " + button + "."
                   : "Plug the adaptor back in and press " + button + ".";
        break;
    }
    return cutOffCause(cutOff.why, device) + " and the firmware update was cut off at " +
           std::to_string(cutOff.percent) + "%. The " + device +
           " may not work until it is updated again.\n\n" + next;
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
    return std::string(
               "Reading the settings keeps starting over: the ESC answers too slowly or in pieces.\n\n") +
           "Check the cable between the ESC and the adaptor. The reading goes on by itself.";
}

std::string closingDuringText(Operation operation) {
    switch (operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return "The settings are being sent. Closing now stops the send, and the ESC may hold only part of "
               "the new settings.";
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return "A firmware update is running. Closing now cuts it off, and the device may not work until it "
               "is updated again.";
    case Operation::Read:
        break;
    }
    return "The ESC's settings are being read. Closing now stops the read; nothing on the ESC changes.";
}

std::string transferFailedText(FailedTransfer transfer) {
    switch (transfer) {
    case FailedTransfer::Read:
        return std::string("Reading the settings from the ESC failed: the ESC stopped answering.\n\n") +
               kCheckConnection + "Its settings are read again as soon as it answers.";
    case FailedTransfer::Send:
        return std::string("Sending the settings to the ESC failed: the ESC did not confirm them, so it may "
                           "hold only part of the new settings and curves.\n\n") +
               kCheckConnection +
               "Once it answers, its settings are read again; check them and press Apply again.";
    case FailedTransfer::V1Send:
        break;
    }
    return std::string("Sending the settings to the ESC failed: the ESC did not confirm them, so it may hold "
                       "only part of the new settings.\n\n") +
           kCheckConnection + "Once it answers, its settings are read again; check them and send them again.";
}

std::string curvesResetText(std::span<const CurveId> curves) {
    std::string names;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i > 0)
            names += i + 1 == curves.size() ? " and " : ", ";
        names += curveName(curves[i]);
    }
    const bool one = curves.size() == 1;
    return "The " + names + (one ? " curve" : " curves") + " read from the ESC failed " +
           (one ? "its" : "their") + " check three times and " + (one ? "was" : "were") +
           " reset to a straight line.\n\nOpen the curve editor and set " + (one ? "it" : "them") +
           " before pressing Apply, or Apply writes the straight line to the ESC.";
}

} // namespace tunerhub
