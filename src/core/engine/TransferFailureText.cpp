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

} // namespace

std::string cutOffText(Operation operation, int percent) {
    switch (operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return "The adaptor was unplugged while the settings were being sent, so the ESC may hold only "
               "part of the new settings.\n\nPlug the adaptor back in: the ESC is read again. Check its "
               "settings and send them again.";
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return "The adaptor was unplugged and the firmware update was cut off at " + std::to_string(percent) +
               " %. The device may not work until it is updated again.\n\nPlug the adaptor back in and "
               "press UPDATE.";
    case Operation::Read:
        break;
    }
    return {};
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
