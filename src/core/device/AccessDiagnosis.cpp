#include "core/device/AccessDiagnosis.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace tunerhub {

namespace {

constexpr std::string_view kKeepsTrying = "Tuner Hub keeps trying and connects as soon as it can.";

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool containsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

std::string accessFix(const AccessDiagnosis::Fix& fix) {
    if (!fix.installedRule.empty())
        return "Its access rule is installed at " + fix.installedRule +
               ". Unplug the adaptor and plug it in again so that the rule applies to it.";
    if (!fix.installCommand.empty())
        return "To give access, run this command once:\n    " + fix.installCommand +
               "\nthen unplug the adaptor and plug it in again.";
    return "To give access, install a udev rule that tags the adaptor's hidraw node (USB vendor 10c4, "
           "product 8468) with TAG+=\"uaccess\", then unplug the adaptor and plug it in again.";
}

} // namespace

OpenRefusal AccessDiagnosis::classify(const HidOpenError& error) {
    // The number decides; the words, possibly translated, only when no number came with them.
    switch (error.errorNumber) {
    case EACCES:
    case EPERM:
        return OpenRefusal::AccessDenied;
    case EBUSY:
        return OpenRefusal::Busy;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return OpenRefusal::Gone;
    case 0:
        break;
    default:
        return OpenRefusal::Other;
    }
    const std::string text = lowerCase(error.text);
    if (text.empty())
        return OpenRefusal::Unexplained;
    if (containsAny(text, {"permission denied", "operation not permitted", "access denied"}))
        return OpenRefusal::AccessDenied;
    if (containsAny(text, {"busy"}))
        return OpenRefusal::Busy;
    if (containsAny(text, {"no such file", "no such device"}))
        return OpenRefusal::Gone;
    return OpenRefusal::Other;
}

std::string AccessDiagnosis::message(const std::string& node, const HidOpenError& error, const Fix& fix) {
    switch (classify(error)) {
    case OpenRefusal::AccessDenied:
        return "The USB adaptor is plugged in at " + node +
               ", but it is not accessible to this user (permission denied).\n\n" + accessFix(fix) + "\n\n" +
               std::string(kKeepsTrying);
    case OpenRefusal::Busy:
        return "The USB adaptor at " + node + " is busy: another program is using it. Close that program. " +
               std::string(kKeepsTrying);
    case OpenRefusal::Gone:
        return "The USB adaptor at " + node +
               " went away while it was being opened. Check its cable and plug it in again.";
    case OpenRefusal::Other: {
        const std::string reason =
            error.text.empty() ? "system error " + std::to_string(error.errorNumber) : error.text;
        return "The USB adaptor at " + node + " could not be opened: " + reason + ". " +
               std::string(kKeepsTrying);
    }
    case OpenRefusal::Unexplained:
        break;
    }
    return {};
}

std::optional<std::string> AccessDiagnosis::openRefused(const std::string& node, const HidOpenError& error) {
    const OpenRefusal refusal = classify(error);
    if (refusal == OpenRefusal::Unexplained)
        return std::nullopt;
    if (m_reportedNode == node && m_reportedRefusal == refusal)
        return std::nullopt;
    m_reportedNode = node;
    m_reportedRefusal = refusal;
    return message(node, error, m_fix);
}

void AccessDiagnosis::clear() {
    m_reportedNode.reset();
    m_reportedRefusal = OpenRefusal::Unexplained;
}

} // namespace tunerhub
