#include "CliFlash.h"

#include "AdaptorPresence.h"
#include "CliCommon.h"
#include "CliExit.h"
#include "CliSession.h"
#include "core/engine/FirmwareFileName.h"
#include "core/engine/ResultMessage.h"

#include <algorithm>

namespace tunerhub {
namespace {

// A controller's firmware is replaced in well under this; the engine ends an update that stops
// making progress by its own limits long before.
constexpr int kUpdateAllowanceMs = 120000;

FlashOutcome cutOff(int exitCode, const OperationResult& result, const std::string& cause,
                    const std::string& whatToDo) {
    const std::string device = result.operation == Operation::UpdateLcdBox ? "LCD box" : "controller";
    return {exitCode, "the firmware update was cut off at " + std::to_string(result.percent) + "%: " + cause +
                          ". The " + device + " may not work until it is updated again: " + whatToDo +
                          ", then run the same flash command again"};
}

} // namespace

FlashOutcome updateOutcome(const std::optional<OperationResult>& result) {
    if (!result)
        return {Refused, "the update did not end in time; the device may not work until it is updated again"};
    if (result->done)
        return {Done, {}};
    const std::string device = result->operation == Operation::UpdateLcdBox ? "LCD box" : "controller";
    switch (result->reason) {
    case FailureReason::NotConnected:
        return {NoController, english(result->message)};
    case FailureReason::WrongImage: {
        // The refusal names the file and both kinds; on one line, as the command line's errors are.
        std::string refusal = english(result->message);
        std::replace(refusal.begin(), refusal.end(), '\n', ' ');
        if (refusal.ends_with('.'))
            refusal.pop_back();
        return {BadFile, refusal + "; nothing was sent"};
    }
    case FailureReason::Declined:
        return {BadFile, "no backup of the settings could be written, so the update was not started "
                         "(--no-backup updates without one)"};
    case FailureReason::Unplugged:
        return cutOff(UpdateUnplugged, *result, "the adaptor was unplugged", "plug the adaptor back in");
    case FailureReason::NoUsableReply:
        return cutOff(UpdateSilent, *result, "the " + device + " stopped answering",
                      "check that it is switched on and firmly connected to the adaptor");
    case FailureReason::Refused:
        return cutOff(UpdateRefused, *result, "the " + device + " refused the image",
                      "check that the file is the firmware for this " + device);
    default:
        break;
    }
    return {Refused, std::string("the update failed (") + failureReasonName(result->reason) + ")" +
                         (result->message.empty() ? "" : ": " + english(result->message))};
}

namespace {

// An image named for the other device than the one asked for: the command that fits, said after
// the refusal.
std::optional<std::string> otherDeviceHint(const FlashRequest& request) {
    const std::optional<FirmwareKind> named = firmwareKindNamed(request.imagePath);
    if (!named)
        return std::nullopt;
    if (!request.lcdBox && *named == FirmwareKind::Xut)
        return "it is an LCD programme box image; to update the box, run: tunerhub-cli flash --lcd " +
               request.imagePath;
    if (request.lcdBox && *named != FirmwareKind::Xut)
        return std::string("it is a controller's firmware image, not the LCD programme box's; to update the "
                           "controller, run flash without --lcd");
    return std::nullopt;
}

} // namespace

FlashOutcome flashFirmware(const FlashRequest& request, HidDeviceLibrary& library, CliHost& host) {
    if (!adaptorPluggedIn(library, host, request.adaptorPath, request.waitMs))
        return {NoAdaptor, noAdaptorText(request.adaptorPath)};
    CliSession session(library, host, request.adaptorPath);
    if (request.lcdBox) {
        // The box does not answer the controller's poll: the adaptor alone answers, and the user
        // tells the program that a box is behind it, as with the window's LCD box command.
        if (const ConnectResult opened = session.waitForAdaptor(request.timeoutMs);
            opened != ConnectResult::Ready)
            return {connectExitCode(opened), connectProblem(opened, session.adaptorHolder())};
        if (!session.enterLcdBoxMode())
            return {Usage, "a controller answers, not an LCD programme box: flash without --lcd"};
    } else if (const ConnectResult connected = session.connect(request.timeoutMs);
               connected != ConnectResult::Ready) {
        return {connectExitCode(connected), connectProblem(connected, session.adaptorHolder())};
    }
    // The session refuses an image of the wrong kind and saves the settings first; without a
    // backup it asks, and the command line's answer is no unless --yes.
    host.setProgressShown(true);
    const std::optional<OperationResult> result =
        session.updateFirmware(request.imagePath, request.backup, request.timeoutMs + kUpdateAllowanceMs);
    host.endProgress();
    FlashOutcome outcome = updateOutcome(result);
    if (result && result->reason == FailureReason::WrongImage)
        if (const std::optional<std::string> hint = otherDeviceHint(request))
            outcome.error += "; " + *hint;
    if (outcome.exitCode == Done && request.say)
        request.say("firmware updated");
    return outcome;
}

} // namespace tunerhub
