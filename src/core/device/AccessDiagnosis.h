#pragma once

#include "core/device/HidTransport.h"
#include "core/state/Message.h"

#include <optional>
#include <string>

namespace tunerhub {

// Why the system refused to open a listed adaptor.
enum class OpenRefusal {
    Unexplained,  // nothing usable was said
    AccessDenied, // the node exists but this user may not open it
    Busy,         // another program holds it
    Gone,         // it went between listing and opening
    Other,        // another reason, given in words
};

// Turns a refused open of the adaptor into one plain message for the user: a permission problem
// (the most common one on Linux, where a plain user has no access to hidraw nodes) with its exact
// fix, a busy or vanished node, or the system's reason. Each is said once per plug-in: the
// reconnect tick retries quietly until the adaptor opens or leaves the device list.
class AccessDiagnosis {
public:
    // How a user gets access. The installed rule wins; without one the command that installs it.
    struct Fix {
        std::string installedRule; // path of the installed udev rule; empty when not installed
        std::string installCommand;
    };

    static OpenRefusal classify(const HidOpenError& error);
    // The message for a refusal of node; empty for an unexplained one.
    static Message message(const std::string& node, const HidOpenError& error, const Fix& fix);

    void setFix(Fix fix) { m_fix = std::move(fix); }
    const Fix& fix() const { return m_fix; }

    // The open of node was refused: the message when this is news for the current plug-in.
    std::optional<Message> openRefused(const std::string& node, const HidOpenError& error);
    // The adaptor opened or left the list: the next refusal is news again.
    void clear();

private:
    Fix m_fix;
    std::optional<std::string> m_reportedNode;
    OpenRefusal m_reportedRefusal = OpenRefusal::Unexplained;
};

} // namespace tunerhub
