/*
 * Sorts a failed adaptor open into an OpenRefusal, by errno when one is given and by the
 * lower-cased error text otherwise. It then builds the matching user message, adding the
 * configured Fix when access was denied. openRefused remembers the node and refusal it last
 * reported, and returns nothing for a repeat of the same pair. clear forgets that pair, so the
 * next refusal is reported again.
 */
#include "core/device/AccessDiagnosis.h"

#include "core/state/Translatable.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace tunerhub {

namespace {

// Closes the access-denied, busy and other messages. It is not added for a vanished node.
constexpr const char* kKeepsTrying =
    TUNERHUB_TEXT("Messages", "Tuner Hub keeps trying and connects as soon as it can.");

// Only ASCII A-Z are lowered; every other byte, including multibyte text, passes through
// unchanged.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// A plain substring test that is true at the first word found; an empty word list gives false.
bool containsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// The installed rule wins over the install command, and the generic instructions are used only
// when both are empty.
Message accessFix(const AccessDiagnosis::Fix& fix) {
    if (!fix.installedRule.empty())
        return TUNERHUB_MESSAGE("Messages", "Its access rule is installed at %1. Unplug the adaptor and plug "
                                            "it in again so that the rule applies to it.")
            .arg(fix.installedRule);
    if (!fix.installCommand.empty())
        return TUNERHUB_MESSAGE("Messages", "To give access, run this command once:\n    %1\nthen unplug the "
                                            "adaptor and plug it in again.")
            .arg(fix.installCommand);
    return Message("Messages",
                   TUNERHUB_TEXT("Messages",
                                 "To give access, install a udev rule that tags the adaptor's hidraw node "
                                 "(USB vendor 10c4, product 8468) with TAG+=\"uaccess\", then unplug the "
                                 "adaptor and plug it in again."));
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
    // Zero errno with no text is Unexplained: openRefused reports nothing for it and message
    // returns an empty Message.
    if (text.empty())
        return OpenRefusal::Unexplained;
    // The checks run in order, so text such as "device or resource busy" reaches Busy, and "no
    // such device" reaches Gone.
    if (containsAny(text, {"permission denied", "operation not permitted", "access denied"}))
        return OpenRefusal::AccessDenied;
    if (containsAny(text, {"busy"}))
        return OpenRefusal::Busy;
    if (containsAny(text, {"no such file", "no such device"}))
        return OpenRefusal::Gone;
    return OpenRefusal::Other;
}

Message AccessDiagnosis::message(const std::string& node, const HidOpenError& error, const Fix& fix) {
    switch (classify(error)) {
    case OpenRefusal::AccessDenied:
        return TUNERHUB_MESSAGE("Messages",
                                "The USB adaptor is plugged in at %1, but it is not accessible to "
                                "this user (permission denied).\n\n%2\n\n%3")
            .arg(node)
            .arg(accessFix(fix))
            .arg(Message("Messages", kKeepsTrying));
    case OpenRefusal::Busy:
        return TUNERHUB_MESSAGE("Messages",
                                "The USB adaptor at %1 is busy: another program is using it. Close that "
                                "program. %2")
            .arg(node)
            .arg(Message("Messages", kKeepsTrying));
    case OpenRefusal::Gone:
        return TUNERHUB_MESSAGE("Messages",
                                "The USB adaptor at %1 went away while it was being opened. Check "
                                "its cable and plug it in again.")
            .arg(node);
    case OpenRefusal::Other: {
        // With no text the errno is shown instead: an errorNumber of 5 with empty text reads
        // "system error 5".
        Message reason = error.text.empty()
                             ? TUNERHUB_MESSAGE("Messages", "system error %1").arg(error.errorNumber)
                             : Message::plain(error.text);
        return TUNERHUB_MESSAGE("Messages", "The USB adaptor at %1 could not be opened: %2. %3")
            .arg(node)
            .arg(reason)
            .arg(Message("Messages", kKeepsTrying));
    }
    case OpenRefusal::Unexplained:
        break;
    }
    // Reached only for Unexplained.
    return {};
}

std::optional<Message> AccessDiagnosis::openRefused(const std::string& node, const HidOpenError& error) {
    const OpenRefusal refusal = classify(error);
    // Unexplained returns before the record is updated, so it is never stored as the reported
    // refusal.
    if (refusal == OpenRefusal::Unexplained)
        return std::nullopt;
    // A different refusal on the same node, or any refusal on another node, is reported and
    // replaces the record.
    if (m_reportedNode == node && m_reportedRefusal == refusal)
        return std::nullopt;
    m_reportedNode = node;
    m_reportedRefusal = refusal;
    return message(node, error, m_fix);
}

void AccessDiagnosis::clear() {
    // This reset state cannot match any later report, because Unexplained is never recorded.
    m_reportedNode.reset();
    m_reportedRefusal = OpenRefusal::Unexplained;
}

} // namespace tunerhub
