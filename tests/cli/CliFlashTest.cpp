// `tunerhub-cli flash` against the simulator, on the real clock as the command runs: the device
// ends up with exactly the file's image, and an update cut off part-way exits with a code of its
// own and says how far it got.

#include "cli/CliFlash.h"
#include "cli/CliExit.h"
#include "core/files/FirmwareImage.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"
#include "core/sim/SimulatedBus.h"
#include "core/wire/Commands.h"
#include "support/FirmwareKindCases.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tunerhub {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the device must end up with, read from the file here rather than by the program's loader:
// ".xup" holds hexadecimal pairs, ".xut" and ".hgm" bytes under the image key.
Bytes imageOf(const std::string& path) {
    std::string text = fileText(path);
    Bytes image;
    if (path.ends_with(".xup")) {
        // A line end after the last pair is harmless.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // Each two characters make one byte, so "0064" gives 0x00, 0x64; an odd character left at
        // the end is dropped because i + 1 must still be inside the text.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
            image.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        return image;
    }
    // Every byte of the other kinds is XORed with kImageKey; there is no header or line handling.
    for (const char c : text)
        image.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ kImageKey));
    return image;
}

// Forty records of 100 bytes, as a ".xup" file.
std::string fortyRecordText() {
    std::string text;
    char pair[3];
    // Each record is "0064", the length 100 as two bytes, then 100 data bytes counting on across
    // records modulo 256. For example, record 3 byte 5 is 305 & 0xFF = 0x31. In all that is 40 ×
    // 102 = 4080 bytes, 8160 characters, with no line ends.
    for (int record = 0; record < 40; ++record) {
        text += "0064";
        for (int i = 0; i < 100; ++i) {
            // A size of 3 leaves room for the two digits and the terminator.
            std::snprintf(pair, sizeof pair, "%02X", (record * 100 + i) & 0xFF);
            text += pair;
        }
    }
    return text;
}

// A current controller that, once it holds `records` records, does `then` when the next one
// comes: the racer pulls the adaptor out or the controller falls silent.
class InterruptedController : public SimDevice {
public:
    InterruptedController(std::size_t records, std::function<void(SimLine&)> then)
        : m_records(records), m_then(std::move(then)) {}

    const SimCurrentController& controller() const { return m_controller; }

    SimDeviceKind kind() const override { return m_controller.kind(); }
    // The check comes before forwarding, so the cut happens on the first message to arrive once
    // `records` records are stored. That message is still passed on to the controller afterwards,
    // and m_done keeps the cut to once.
    void receive(std::span<const std::uint8_t> bytes, SimLine& line) override {
        if (!m_done && m_controller.firmware().recordSizes().size() >= m_records) {
            m_done = true;
            m_then(line);
        }
        m_controller.receive(bytes, line);
    }
    void reset() override { m_controller.reset(); }

private:
    SimCurrentController m_controller;
    std::size_t m_records;
    std::function<void(SimLine&)> m_then;
    bool m_done = false;
};

class CliFlashTest : public ::testing::Test {
protected:
    // The bus is plugged in from the start; its clock counts real milliseconds since the fixture
    // was made.
    CliFlashTest() {
        library.addTransport(bus);
        bus.plug();
    }

    FlashOutcome flash(const std::string& path, bool lcdBox = false) {
        // 10000 ms is the command's --timeout.
        const FlashRequest request{bus.path(), path, lcdBox, false, 10000, 0, {}};
        return flashFirmware(request, library, host);
    }

    SimulatedBus bus{[start = std::chrono::steady_clock::now()] {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    }};
    HidDeviceLibrary library;
    CliHost host{true, false};
    TempFolder folder;
};

struct SampleImage {
    const char* file;
    // The lambda attaches the device and returns a reference to the bytes it stored, which is read
    // only after flashing.
    std::function<const Bytes&(SimulatedAdaptor&)> attach; // the device; what it received
    bool lcdBox;
};

TEST_F(CliFlashTest, TheDeviceReceivesExactlyTheFilesImage) {
    const std::string data = TUNERHUB_CLI_TEST_DATA;
    const SampleImage samples[] = {
        {"good.xup",
         [](SimulatedAdaptor& a) -> const Bytes& {
             return a.attach(std::make_unique<SimCurrentController>()).firmware().image();
         },
         false},
        {"good.hgm",
         [](SimulatedAdaptor& a) -> const Bytes& {
             return a.attach(std::make_unique<SimV1Controller>(10, 15)).blockFirmware().image();
         },
         false},
        {"good.xut",
         [](SimulatedAdaptor& a) -> const Bytes& {
             return a.attach(std::make_unique<SimLcdBox>()).firmware().image();
         },
         true},
    };
    for (const SampleImage& sample : samples) {
        SCOPED_TRACE(sample.file);
        const std::string path = data + "/" + sample.file;
        // The reference is taken before flashing and compared afterwards, when the device holds
        // what the command sent.
        const Bytes& received = sample.attach(bus.adaptor());
        const FlashOutcome outcome = flash(path, sample.lcdBox);
        EXPECT_EQ(outcome.exitCode, Done) << outcome.error;
        // imageOf decodes the file independently of the program's loader, so a loader mistake
        // cannot hide itself.
        EXPECT_EQ(received, imageOf(path));
    }
}

TEST_F(CliFlashTest, AFortyRecordImageArrivesWhole) {
    const std::string path = folder.write("forty.xup", fortyRecordText());
    const SimCurrentController& esc = bus.adaptor().attach(std::make_unique<SimCurrentController>());
    const FlashOutcome outcome = flash(path);
    EXPECT_EQ(outcome.exitCode, Done) << outcome.error;
    // Forty records means none was merged, split or lost, not only that the bytes match.
    EXPECT_EQ(esc.firmware().recordSizes().size(), 40u);
    EXPECT_EQ(esc.firmware().image(), imageOf(path));
}

TEST_F(CliFlashTest, AnUpdateCutOffExitsWithTheCausesCodeAndSaysHowFarItGot) {
    struct Cut {
        const char* name;
        std::function<void(SimulatedBus&, SimLine&)> then;
        int exitCode;
        const char* cause;
    };
    const Cut cuts[] = {
        {"unplugged", [](SimulatedBus& b, SimLine&) { b.unplug(); }, UpdateUnplugged,
         "the adaptor was unplugged"},
        {"silent", [](SimulatedBus&, SimLine& line) { line.faults().silent = true; }, UpdateSilent,
         "the controller stopped answering"},
    };
    const std::string path = folder.write("forty.xup", fortyRecordText());
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        // Each cut starts from a fault-free, plugged-in adaptor, since the previous cut may have
        // unplugged it.
        bus.adaptor().faults() = SimFaults{};
        bus.plug();
        auto& esc = bus.adaptor().attach(
            std::make_unique<InterruptedController>(11, [&](SimLine& line) { cut.then(bus, line); }));
        const FlashOutcome outcome = flash(path);
        EXPECT_EQ(outcome.exitCode, cut.exitCode) << outcome.error;
        // 11 of 40 records of 102 bytes were acknowledged.
        EXPECT_NE(outcome.error.find("cut off at 27%"), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find(cut.cause), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find("run the same flash command again"), std::string::npos) << outcome.error;
        // The device must not hold the whole image after a cut.
        EXPECT_LT(esc.controller().firmware().recordSizes().size(), 40u);
    }
}

TEST_F(CliFlashTest, ARefusedImageExitsWithItsOwnCode) {
    const std::string path = folder.write("forty.xup", fortyRecordText());
    bus.adaptor().attach(std::make_unique<SimCurrentController>());
    // Every record is refused, so no progress is ever acknowledged and the message reads 0%.
    bus.adaptor().faults().refuseRecords = true;
    const FlashOutcome outcome = flash(path);
    EXPECT_EQ(outcome.exitCode, UpdateRefused) << outcome.error;
    EXPECT_NE(outcome.error.find("cut off at 0%"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("refused the image"), std::string::npos) << outcome.error;
}

TEST_F(CliFlashTest, AFileOfAnotherKindIsRefusedAndNothingIsSent) {
    // Cases without a fileIs text are skipped; each remaining one is expected to be refused as
    // BadFile.
    for (const test::FirmwareKindCase& c : test::firmwareKindCases()) {
        if (c.fileIs == nullptr)
            continue;
        SCOPED_TRACE(test::firmwareCaseName(c));
        // The device kind picks the simulator, and the LCD box also switches the command to its
        // --lcd form.
        const bool lcdBox = c.device == FirmwareKind::Xut;
        if (lcdBox)
            bus.adaptor().attach(std::make_unique<SimLcdBox>());
        else if (c.device == FirmwareKind::Hgm)
            bus.adaptor().attach(std::make_unique<SimV1Controller>(10, 15));
        else
            bus.adaptor().attach(std::make_unique<SimCurrentController>());
        // Clearing the log leaves only this case's messages for the check below.
        bus.adaptor().log().clear();
        const std::string path =
            folder.write(std::string("fw") + c.extension, test::firmwareSampleFile(c.content)).string();

        const FlashOutcome outcome = flash(path, lcdBox);
        EXPECT_EQ(outcome.exitCode, BadFile) << outcome.error;
        EXPECT_NE(outcome.error.find(c.fileIs), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find(std::string("takes ") + test::firmwareKindWords(c.device)),
                  std::string::npos)
            << outcome.error;
        EXPECT_NE(outcome.error.find("nothing was sent"), std::string::npos) << outcome.error;
        // Neither update trigger went out: the device never left its normal mode.
        const auto& messages = bus.adaptor().log().messages;
        // The first byte of each message is compared with both update-mode commands, so neither
        // device kind was told to enter its update mode.
        EXPECT_TRUE(std::none_of(messages.begin(), messages.end(), [](const SimLogEntry& m) {
            return !m.bytes.empty() && (m.bytes[0] == Cmd::EscUpdateMode || m.bytes[0] == Cmd::LcdUpdateMode);
        }));
    }
}

} // namespace
} // namespace tunerhub
