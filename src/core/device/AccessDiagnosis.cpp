#include "core/device/AccessDiagnosis.h"

#include "core/state/Translatable.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace tunerhub {

namespace {

constexpr const char* kKeepsTrying =
    TUNERHUB_TEXT("Messages", "Tuner Hub keeps trying and connects as soon as it can.");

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
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "Its access rule is installed at %1. Unplug the adaptor and plug "
                                    "it in again so that the rule applies to it."),
                      {fix.installedRule});
    if (!fix.installCommand.empty())
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "To give access, run this command once:\n    %1\nthen unplug the "
                                    "adaptor and plug it in again."),
                      {fix.installCommand});
    return TUNERHUB_TEXT("Messages",
                         "To give access, install a udev rule that tags the adaptor's hidraw node "
                         "(USB vendor 10c4, product 8468) with TAG+=\"uaccess\", then unplug the "
                         "adaptor and plug it in again.");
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
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The USB adaptor is plugged in at %1, but it is not accessible to "
                                    "this user (permission denied).\n\n%2\n\n%3"),
                      {node, accessFix(fix), kKeepsTrying});
    case OpenRefusal::Busy:
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The USB adaptor at %1 is busy: another program is using it. Close that "
                                    "program. %2"),
                      {node, kKeepsTrying});
    case OpenRefusal::Gone:
        return fillIn(TUNERHUB_TEXT("Messages",
                                    "The USB adaptor at %1 went away while it was being opened. Check "
                                    "its cable and plug it in again."),
                      {node});
    case OpenRefusal::Other: {
        const std::string reason = error.text.empty() ? fillIn(TUNERHUB_TEXT("Messages", "system error %1"),
                                                               {std::to_string(error.errorNumber)})
                                                      : error.text;
        return fillIn(TUNERHUB_TEXT("Messages", "The USB adaptor at %1 could not be opened: %2. %3"),
                      {node, reason, kKeepsTrying});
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
