/*
 * Chooses how an operation's result is shown, and gives operations and failure reasons fixed
 * English names. A result with a message becomes a text, a caption and an icon. Failures get the
 * warning icon under the application title, finished firmware updates get their own caption, and
 * other finished operations get the plain title.
 */
#include "core/engine/ResultMessage.h"

#include "core/state/Translatable.h"

#include "core/state/AppConstants.h"

namespace tunerhub {
namespace {

constexpr const char* kLcdUpdateCaption = TUNERHUB_TEXT("Messages", "Lcd Update");
constexpr const char* kControllerUpdateCaption = TUNERHUB_TEXT("Messages", "Firmware Update");

} // namespace

std::optional<ResultMessage> resultMessage(const OperationResult& result) {
    // An empty message means nothing is shown at all, whether the operation succeeded or failed.
    if (result.message.empty())
        return std::nullopt;
    // Every failure, whatever the operation, gets the application title and the warning icon; the
    // update captions are only for finished updates.
    if (!result.done)
        return ResultMessage{result.message, Message::plain(kApplicationTitle), MessageIcon::Warning};
    switch (result.operation) {
    case Operation::UpdateLcdBox:
        return ResultMessage{result.message, Message("Messages", kLcdUpdateCaption), MessageIcon::None};
    case Operation::UpdateController:
        return ResultMessage{result.message, Message("Messages", kControllerUpdateCaption),
                             MessageIcon::None};
    default:
        return ResultMessage{result.message, Message::plain(kApplicationTitle), MessageIcon::None};
    }
}

// These names are plain ASCII and not marked for translation, unlike the message texts above.
const char* operationName(Operation operation) {
    switch (operation) {
    case Operation::Read:
        return "Read";
    case Operation::Send:
        return "Send";
    case Operation::SendV1:
        return "SendV1";
    case Operation::ApplyPreset:
        return "ApplyPreset";
    case Operation::ResetDefaults:
        return "ResetDefaults";
    case Operation::UpdateController:
        return "UpdateController";
    case Operation::UpdateLcdBox:
        // The last enumerator breaks out to the return after the switch, so even a value outside
        // the enum gets a name.
        break;
    }
    return "UpdateLcdBox";
}

const char* failureReasonName(FailureReason reason) {
    switch (reason) {
    case FailureReason::None:
        return "None";
    case FailureReason::NotConnected:
        return "NotConnected";
    case FailureReason::WrongImage:
        return "WrongImage";
    case FailureReason::NoUsableReply:
        return "NoUsableReply";
    case FailureReason::Refused:
        return "Refused";
    case FailureReason::Unplugged:
        return "Unplugged";
    case FailureReason::ControllerGone:
        return "ControllerGone";
    case FailureReason::Superseded:
        return "Superseded";
    case FailureReason::Declined:
        // As above: Declined, and any value outside the enum, reach the final return.
        break;
    }
    return "Declined";
}

} // namespace tunerhub
