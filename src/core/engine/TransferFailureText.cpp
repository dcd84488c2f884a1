/*
 * Builds the translatable messages shown when a transfer fails or is cut off, when the program is
 * closed during one, and when curves read from the ESC were reset. cutOffText hands send-type
 * operations to sendCutOffText and updates to updateCutOffText, which picks a template by device
 * (ESC or LCD box) and cause. Each sentence is one whole marked text whose %1, %2 and %3 are
 * filled in order through Message::arg. The filled-in parts, such as button captions and what may
 * have been lost, depend on whether the controller is first-generation.
 */
#include "core/engine/TransferFailureText.h"

#include "core/state/Message.h"
#include "core/state/Translatable.h"

#include <vector>

namespace tunerhub {
namespace {

constexpr const char* kContext = "Messages";

// Throttle and any value not listed share the return after the switch, so every curve gets a name.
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
Message sendCutOffText(const CutOff& cutOff) {
    // A first-generation controller holds only settings and is sent with its Send Settings button;
    // a current one holds curves too and uses APPLY.
    const Message held(kContext, cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "settings")
                                                        : TUNERHUB_TEXT("Messages", "settings and curves"));
    const Message again(kContext, cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "Send Settings")
                                                         : TUNERHUB_TEXT("Messages", "APPLY"));
    switch (cutOff.why) {
    case FailureReason::Refused:
        return Message(kContext,
                       TUNERHUB_TEXT("Messages",
                                     "The ESC refused what was sent and the send was cut off, so the ESC may "
                                     "hold only part of the new %1.\n\nCheck that the ESC is switched on and "
                                     "firmly connected to the adaptor. Once it answers, it is read again. "
                                     "Check its settings and press %2 again."))
            .arg(held)
            .arg(again);
    case FailureReason::NoUsableReply:
        return Message(
                   kContext,
                   TUNERHUB_TEXT("Messages",
                                 "The ESC stopped answering and the send was cut off, so the ESC may hold "
                                 "only part of the new %1.\n\nCheck that the ESC is switched on and "
                                 "firmly connected to the adaptor. Once it answers, it is read again. "
                                 "Check its settings and press %2 again."))
            .arg(held)
            .arg(again);
    // Unplugged, and any reason not listed above, gets the unplugged text after the switch.
    default:
        break;
    }
    return Message(kContext,
                   TUNERHUB_TEXT("Messages",
                                 "The adaptor was unplugged and the send was cut off, so the ESC may hold "
                                 "only part of the new %1.\n\nPlug the adaptor back in: the ESC is read "
                                 "again. Check its settings and press %2 again."))
        .arg(held)
        .arg(again);
}

// %1% is the percent followed by a literal percent sign, so 42 shows as 42%. The unplugged text
// after the switch also covers any reason not listed.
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

// Same causes as the ESC's templates; besides the wording, only the unplugged case differs, by
// telling how to choose the box's mode again.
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

// Any operation but UpdateLcdBox takes the ESC's texts; the percent fills %1 and the generation's
// update button caption fills %2.
Message updateCutOffText(const CutOff& cutOff) {
    const Message button(kContext, cutOff.firstGeneration ? TUNERHUB_TEXT("Messages", "Update Firmware")
                                                          : TUNERHUB_TEXT("Messages", "UPDATE"));
    const char* text = cutOff.operation == Operation::UpdateLcdBox ? boxUpdateCutOffTemplate(cutOff.why)
                                                                   : escUpdateCutOffTemplate(cutOff.why);
    return Message(kContext, text).arg(cutOff.percent).arg(button);
}

} // namespace

// Read, and any value not listed, falls to the empty Message after the switch.
Message cutOffText(const CutOff& cutOff) {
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

Message readRestartsText() {
    return Message(
        kContext,
        TUNERHUB_TEXT("Messages",
                      "Reading the settings keeps starting over: the ESC answers too slowly or in "
                      "pieces.\n\nCheck the cable between the ESC and the adaptor. The reading goes on "
                      "by itself."));
}

// Read and any unlisted operation get the read text, the only one saying the ESC is left
// unchanged.
Message closingDuringText(Operation operation) {
    switch (operation) {
    case Operation::Send:
    case Operation::ApplyPreset:
    case Operation::ResetDefaults:
    case Operation::SendV1:
        return Message(
            kContext,
            TUNERHUB_TEXT(
                "Messages",
                "The settings are being sent. Closing now stops the send, and the ESC may hold only part of "
                "the new settings."));
    case Operation::UpdateController:
    case Operation::UpdateLcdBox:
        return Message(
            kContext,
            TUNERHUB_TEXT(
                "Messages",
                "A firmware update is running. Closing now cuts it off, and the device may not work until it "
                "is updated again."));
    case Operation::Read:
        break;
    }
    return Message(
        kContext,
        TUNERHUB_TEXT(
            "Messages",
            "The ESC's settings are being read. Closing now stops the read; nothing on the ESC changes."));
}

// V1Send, and any unlisted value, falls to a text that names neither curves nor Apply, matching
// the first-generation wording of sendCutOffText.
Message transferFailedText(FailedTransfer transfer) {
    switch (transfer) {
    case FailedTransfer::Read:
        return Message(
            kContext,
            TUNERHUB_TEXT("Messages",
                          "Reading the settings from the ESC failed: the ESC stopped answering.\n\nCheck "
                          "that the ESC is switched on and firmly connected to the adaptor. Its settings "
                          "are read again as soon as it answers."));
    case FailedTransfer::Send:
        return Message(
            kContext,
            TUNERHUB_TEXT("Messages",
                          "Sending the settings to the ESC failed: the ESC did not confirm them, so it may "
                          "hold only part of the new settings and curves.\n\nCheck that the ESC is "
                          "switched on and firmly connected to the adaptor. Once it answers, its settings "
                          "are read again; check them and press Apply again."));
    case FailedTransfer::V1Send:
        break;
    }
    return Message(
        kContext,
        TUNERHUB_TEXT("Messages",
                      "Sending the settings to the ESC failed: the ESC did not confirm them, so it may hold "
                      "only part of the new settings.\n\nCheck that the ESC is switched on and firmly "
                      "connected to the adaptor. Once it answers, its settings are read again; check them "
                      "and send them again."));
}

Message curvesResetText(std::span<const CurveId> curves) {
    // One sentence per number of curves, so that each language can say it its own way.
    std::vector<Message> names;
    for (const CurveId curve : curves)
        names.emplace_back(kContext, curveName(curve));
    // No curves gives an empty Message; one and two fill their own sentences; three or more fill
    // the three-curve sentence with the first three names, so any further curves go unnamed.
    switch (names.size()) {
    case 0:
        return {};
    case 1:
        return Message(
                   kContext,
                   TUNERHUB_TEXT("Messages",
                                 "The %1 curve read from the ESC failed its check three times and was reset "
                                 "to a straight line.\n\nOpen the curve editor and set it before pressing "
                                 "Apply, or Apply writes the straight line to the ESC."))
            .arg(names[0]);
    case 2:
        return Message(
                   kContext,
                   TUNERHUB_TEXT("Messages",
                                 "The %1 and %2 curves read from the ESC failed their check three times and "
                                 "were reset to a straight line.\n\nOpen the curve editor and set them "
                                 "before pressing Apply, or Apply writes the straight line to the ESC."))
            .arg(names[0])
            .arg(names[1]);
    default:
        break;
    }
    return Message(
               kContext,
               TUNERHUB_TEXT("Messages",
                             "The %1, %2 and %3 curves read from the ESC failed their check three times and "
                             "were reset to a straight line.\n\nOpen the curve editor and set them before "
                             "pressing Apply, or Apply writes the straight line to the ESC."))
        .arg(names[0])
        .arg(names[1])
        .arg(names[2]);
}

} // namespace tunerhub
