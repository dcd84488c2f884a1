#pragma once

#include "core/sim/SimulatedBus.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tunerhub::simtest {

// The program's side of the simulated adaptor at report level, on a manual clock: payloads go
// out cut into data reports, input reports are joined again. It stands in for the HID link so
// the simulator is checked on its own.
struct SimHarness {
    std::uint64_t now = 10'000;
    SimulatedBus bus{[this] { return now; }};
    std::unique_ptr<HidConnection> connection;

    SimulatedAdaptor& adaptor() { return bus.adaptor(); }

    // Plugs the adaptor in, opens it, sends the connect report and takes the version message.
    std::vector<std::uint8_t> openAdaptor() {
        bus.plug();
        connection = bus.open(bus.path());
        if (!connection)
            return {};
        std::vector<std::uint8_t> connect(connection->outputReportLength(), 0x00);
        connect[0] = 0xFD;
        std::copy_n("CONN", 4, connect.begin() + 1);
        connection->writeControlReport(connect);
        tick();
        return receive();
    }

    bool send(std::span<const std::uint8_t> payload) {
        const std::size_t length = connection->outputReportLength();
        for (std::size_t pos = 0; pos < payload.size(); pos += 59) {
            const std::size_t n = std::min<std::size_t>(59, payload.size() - pos);
            std::vector<std::uint8_t> report(length, 0x00);
            report[0] = 0x02;
            report[1] = static_cast<std::uint8_t>(n);
            std::copy_n(payload.begin() + static_cast<std::ptrdiff_t>(pos), n, report.begin() + 2);
            if (!connection->writeReport(report, 1000))
                return false;
        }
        return true;
    }
    bool send(std::initializer_list<std::uint8_t> payload) {
        return send(std::span<const std::uint8_t>(payload.begin(), payload.size()));
    }

    // Whole input reports that are due now.
    std::vector<std::vector<std::uint8_t>> receiveReports() {
        std::vector<std::vector<std::uint8_t>> reports;
        std::vector<std::uint8_t> buffer(connection->outputReportLength());
        while (connection->readReport(buffer, 0) > 0)
            reports.push_back(buffer);
        return reports;
    }

    // The payload bytes of every report due now, joined.
    std::vector<std::uint8_t> receive() {
        std::vector<std::uint8_t> payload;
        for (const auto& report : receiveReports())
            payload.insert(payload.end(), report.begin() + 2, report.begin() + 2 + report[1]);
        return payload;
    }

    void tick(std::uint64_t ms = 100) { now += ms; }

    // Sends, lets one transfer tick pass, and returns what came back.
    template <typename Payload> std::vector<std::uint8_t> ask(const Payload& payload) {
        send(std::span<const std::uint8_t>(payload));
        tick();
        return receive();
    }
    std::vector<std::uint8_t> ask(std::initializer_list<std::uint8_t> payload) {
        send(payload);
        tick();
        return receive();
    }
};

using Bytes = std::vector<std::uint8_t>;

} // namespace tunerhub::simtest
