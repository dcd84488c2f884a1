/*
 * Polls the HID link until the programming adaptor is listed (the one at a given path, or any
 * adaptor when the path is empty) or a deadline passes. While it waits it tells the host once what
 * it is waiting for. It also builds the text used when no adaptor is found.
 */
#include "AdaptorPresence.h"

#include "core/device/HidLink.h"
#include "core/state/AppConstants.h"

#include <chrono>

namespace tunerhub {
namespace {

// After this long without an adaptor, the user is told what is awaited.
constexpr int kSilentWaitMs = 1000;

} // namespace

bool adaptorPluggedIn(HidDeviceLibrary& library, CliHost& host, const std::string& path, int waitMs) {
    HidLink link(library);
    const auto listed = [&] {
        // The lambda runs again on each poll, so an adaptor plugged in during the wait is seen. An
        // empty path accepts any listed adaptor; otherwise the link must find that exact path.
        return path.empty() ? !link.listAdaptorPath().empty() : link.findAdaptorIndex(path).has_value();
    };
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // With waitMs 0 the limit equals start, so a missing adaptor returns false on the first pass
    // without sleeping or printing.
    const Clock::time_point limit = start + std::chrono::milliseconds(waitMs);
    bool said = false;
    while (!listed()) {
        const Clock::time_point now = Clock::now();
        if (now >= limit)
            return false;
        if (!said && now - start >= std::chrono::milliseconds(kSilentWaitMs)) {
            // The remaining time is rounded up by adding one after duration_cast truncates: with
            // 3400 ms left this gives 3, and the note says 4 s.
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(limit - now).count() + 1;
            host.note("waiting up to " + std::to_string(left) +
                      " s for the programming adaptor to be plugged in" +
                      (path.empty() ? std::string() : " at " + path));
            said = true;
        }
        host.sleepMs(kReconnectPeriodMs);
    }
    return true;
}

std::string noAdaptorText(const std::string& path) {
    return "no programming adaptor is plugged in" + (path.empty() ? std::string() : " at " + path);
}

} // namespace tunerhub
