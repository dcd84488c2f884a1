// Writes the seed corpus of every fuzz target: well-formed inputs made with the core's own
// builders, and for the engine the simulator's answers during a connection, a first read, an
// APPLY and the firmware updates, recorded tick by tick as reports to queue before each tick.
// Run it when a format or the protocol changes: make_seeds <corpus folder>.
#include "core/files/SettingsFile.h"
#include "core/files/SettingsJson.h"
#include "core/files/V1SettingsJson.h"
#include "core/model/PresetProfiles.h"
#include "core/model/SettingsModel.h"
#include "core/model/V1OptionTable.h"
#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"
#include "core/sim/SimulatedBus.h"
#include "core/wire/CurveBlock.h"
#include "core/wire/SettingsFrame.h"
#include "support/EngineFuzzWorld.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tunerhub;
using Bytes = std::vector<std::uint8_t>;

// Every report read from the adaptor, in order, since the last time they were taken.
class RecordingTransport : public HidTransport {
public:
    // Enumeration and opening go through to the wrapped transport, which is held by reference and
    // must outlive this one.
    explicit RecordingTransport(HidTransport& inner) : m_inner(inner) {}

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return m_inner.enumerate(vendorId, productId);
    }
    std::unique_ptr<HidConnection> open(const std::string& path) override {
        auto inner = m_inner.open(path);
        // Each opened connection is wrapped to log into m_reads. A failed open stays nullptr, so
        // the caller sees the same failure.
        return inner ? std::make_unique<Connection>(std::move(inner), m_reads) : nullptr;
    }
    // Hands over the reads since the last call and leaves the list empty, so each report is taken
    // exactly once.
    std::vector<Bytes> take() { return std::exchange(m_reads, {}); }

private:
    class Connection : public HidConnection {
    public:
        // reads refers to the transport's list, so a connection must not outlive its
        // RecordingTransport.
        Connection(std::unique_ptr<HidConnection> inner, std::vector<Bytes>& reads)
            : m_inner(std::move(inner)), m_reads(reads) {}
        std::size_t outputReportLength() const override { return m_inner->outputReportLength(); }
        bool writeControlReport(std::span<const std::uint8_t> report) override {
            return m_inner->writeControlReport(report);
        }
        bool writeReport(std::span<const std::uint8_t> report, int timeoutMs) override {
            return m_inner->writeReport(report, timeoutMs);
        }
        int readReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
            // Only a positive count is logged, and only the n bytes read rather than the whole
            // buffer. A timeout or error adds nothing.
            const int n = m_inner->readReport(buffer, timeoutMs);
            if (n > 0)
                m_reads.emplace_back(buffer.begin(), buffer.begin() + n);
            return n;
        }
        const std::string& path() const override { return m_inner->path(); }

    private:
        std::unique_ptr<HidConnection> m_inner;
        std::vector<Bytes>& m_reads;
    };

    HidTransport& m_inner;
    std::vector<Bytes> m_reads;
};

bool writeSeed(const std::string& path, const Bytes& bytes) {
    // No folder is created. If the target's folder does not exist, the open fails and false comes
    // back.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

Bytes withKind(std::uint8_t kind, const Bytes& bytes) {
    // The leading byte is the kind that targets such as firmware_image switch on: 0 picks the .xut
    // reader, 1 the .hgm reader and 2 the .xup text reader.
    Bytes out{kind};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

CurveData sampleCurve(std::uint8_t shape) {
    CurveData curve;
    // With shape 3 at i = 10, the table holds 30 and pointY holds 10. pointX runs evenly from 0 at
    // the first entry to 100 at the last.
    for (std::size_t i = 0; i < kCurveEntries; ++i) {
        curve.table[i] = static_cast<std::uint8_t>((i * shape) % 100);
        curve.pointX[i] = static_cast<std::uint8_t>(i * 100 / (kCurveEntries - 1));
        curve.pointY[i] = static_cast<std::uint8_t>((i * shape / 3) % 101);
    }
    return curve;
}

// Seeds of the targets that read one message or file.
bool writeParserSeeds(const std::string& corpus) {
    bool ok = true;
    EscSettings settings = factoryDefaults();
    ok &= writeSeed(corpus + "/settings_file/defaults.DATA",
                    buildSettingsFile(settings, sampleCurve(3), sampleCurve(5), sampleCurve(7)));

    // Each byte is i * 7 XOR kImageKey. The block reader XORs with the same key, so it decodes the
    // byte back to the low byte of i * 7.
    Bytes block(1500);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>((i * 7) ^ kImageKey);
    ok &= writeSeed(corpus + "/firmware_image/xut", withKind(0, block));
    ok &= writeSeed(corpus + "/firmware_image/hgm", withKind(1, Bytes(block.begin(), block.begin() + 513)));
    const std::string text = "000A000102030405060708090014" + std::string(40, 'A') + "\r\n";
    ok &= writeSeed(corpus + "/firmware_image/xup", withKind(2, Bytes(text.begin(), text.end())));

    // The block is exactly kSettingsBlockSize bytes, so parseSettingsBlock accepts it in the
    // controller_replies target.
    Bytes settingsBlock(kSettingsBlockSize);
    for (std::size_t i = 0; i < settingsBlock.size(); ++i)
        settingsBlock[i] = static_cast<std::uint8_t>(i % 4);
    ok &= writeSeed(corpus + "/controller_replies/settings-block", settingsBlock);
    ok &= writeSeed(corpus + "/controller_replies/poll-current", Bytes{0x2A});
    ok &= writeSeed(corpus + "/controller_replies/poll-v1", Bytes{0x2B, 0x00});

    ok &= writeSeed(corpus + "/version_text/adaptor", Bytes{0xD7, 1, 0, 2, 0, 19, 7, 3});
    ok &= writeSeed(corpus + "/version_text/controller", Bytes{0xD7, 0x00, 0xDD, 5, 24, 11, 30});

    for (std::uint8_t curve = 0; curve < 3; ++curve) {
        const auto sent = buildCurveBlock(sampleCurve(static_cast<std::uint8_t>(3 + curve)));
        // Received: a marker, the 120 data bytes and the checksum, as the controller answers.
        Bytes received{static_cast<std::uint8_t>(4 | curve), 0xD9};
        received.insert(received.end(), sent.begin(), sent.begin() + kReceivedCurveBlockSize - 1);
        ok &= writeSeed(corpus + "/curve_block/curve-" + std::to_string(curve), received);
    }

    ok &=
        writeSeed(corpus + "/v1_reply/subtype10", withKind(0, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ok &= writeSeed(corpus + "/v1_reply/subtype11",
                    withKind(1, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 15}));

    ok &=
        writeSeed(corpus + "/report_descriptor/adaptor",
                  Bytes{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x75, 0x08, 0x95, 0x3F, 0x09,
                        0x01, 0x81, 0x02, 0x85, 0x02, 0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0x91, 0x02, 0xC0});
    return ok;
}

// A curve through the given inner points, from (0, 0) to (100, 100), as the editor stores it.
CurveData curveThrough(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> inner) {
    // Points fill from index 0: {{40, 10}} gives (0, 0), (40, 10) and (100, 100) at indices 0 to
    // 2, and later entries keep their defaults.
    CurveData curve;
    std::size_t i = 0;
    curve.pointX[i] = 0;
    curve.pointY[i++] = 0;
    for (const auto& [x, y] : inner) {
        curve.pointX[i] = x;
        curve.pointY[i++] = y;
    }
    curve.pointX[i] = 100;
    curve.pointY[i] = 100;
    return curve;
}

std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced. When from is absent, the text comes back unchanged.
    if (const std::size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

bool writeText(const std::string& path, const std::string& text) {
    return writeSeed(path, Bytes(text.begin(), text.end()));
}

// The readable copies: the project's own (the kept texts of the tests, the factory set-up, every
// preset, both first-generation subtypes) and damaged ones, as they arrive from team-mates.
bool writeJsonSeeds(const std::string& corpus) {
    const std::string folder = corpus + "/settings_json/";
    bool ok = true;
    for (const char* kept : {"settings-race.json", "v1-settings-11.json"}) {
        // A kept text that fails to open leaves the stream neither good nor at eof, so ok turns
        // false, though an empty seed is still written.
        std::ifstream in(std::string(TUNERHUB_TEST_DATA) + "/" + kept, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ok &= in.good() || in.eof();
        ok &= writeText(folder + kept, text);
    }

    SettingsFileContents contents;
    contents.settings = factoryDefaults();
    contents.boost = curveThrough({});
    contents.brake = curveThrough({{40, 10}});
    contents.throttle = curveThrough({{20, 35}, {55, 60}});
    const std::string factory = settingsToJson(contents);
    ok &= writeText(folder + "factory.json", factory);
    // Each profile from 1 up to below kProfileCount gets a copy of the factory contents. The copy
    // has its profile set and applyProfile run on it.
    for (std::uint32_t profile = 1; profile < kProfileCount; ++profile) {
        SettingsFileContents preset = contents;
        preset.settings.profile = profile;
        applyProfile(preset.settings);
        ok &= writeText(folder + "preset-" + std::to_string(profile) + ".json", settingsToJson(preset));
    }
    V1Settings v1 = v1Defaults();
    v1.v1Subtype = 10;
    const std::string v1Text = v1SettingsToJson(v1);
    ok &= writeText(folder + "v1-10.json", v1Text);
    v1.v1Subtype = 11;
    ok &= writeText(folder + "v1-11.json", v1SettingsToJson(v1));

    // Each damaged copy depends on the exact text that settingsToJson or v1SettingsToJson writes,
    // spacing included. If a searched piece no longer appears, the seed silently duplicates the
    // intact copy.
    const std::pair<const char*, std::string> damaged[] = {
        {"cut-in-half.json", factory.substr(0, factory.size() / 2)},
        {"format-2.json", replacedOnce(factory, "\"format\": 1", "\"format\": 2")},
        {"value-beyond-list.json", replacedOnce(factory, "\"value\": 0", "\"value\": 250")},
        {"text-of-another-value.json", replacedOnce(factory, "\"value\": 0", "\"value\": 1")},
        {"duplicate-member.json", replacedOnce(factory, "\"format\": 1", "\"format\": 1, \"format\": 1")},
        {"unknown-member.json", replacedOnce(factory, "\"format\": 1", "\"format\": 1, \"extra\": []")},
        {"curve-falling.json", replacedOnce(factory, "[20, 35], [55, 60]", "[55, 35], [20, 60]")},
        {"curve-without-end.json", replacedOnce(factory, "[55, 60], [100, 100]]", "[55, 60]]")},
        {"fraction.json", replacedOnce(factory, "\"value\": 0", "\"value\": 0.5")},
        {"v1-subtype-12.json", replacedOnce(v1Text, "\"subtype\": 10", "\"subtype\": 12")},
        {"v1-as-current.json", replacedOnce(v1Text, "\"controller\": \"v1\",", "")},
        {"deep.json", std::string(100, '[') + std::string(100, ']')},
        {"not-an-object.json", "[1, 2, 3]"},
    };
    for (const auto& [name, text] : damaged)
        ok &= writeText(folder + name, text);
    return ok;
}

class Recorder {
public:
    // Members are built in declaration order: the bus, then the recording wrapper over it, then in
    // the body the world on that wrapper. The engine therefore reads every report through the
    // recorder. The bus clock reads the world's scheduler, so the devices and the engine share one
    // manual clock.
    Recorder() : m_bus([this] { return m_world->scheduler.nowMs(); }), m_recording(m_bus) {
        m_bus.plug();
        m_world = std::make_unique<EngineFuzzWorld>(m_recording);
    }

    SimulatedAdaptor& adaptor() { return m_bus.adaptor(); }
    EngineFuzzWorld& world() { return *m_world; }

    // Fires ticks until `done` holds or `limit` ticks have run, writing each down.
    void ticksUntil(const std::function<bool()>& done, int limit = 3000) {
        // The loop stops when done holds, after limit ticks, or when the scheduler has nothing
        // left to fire.
        for (int i = 0; i < limit && !done(); ++i) {
            if (!m_world->scheduler.fireNext())
                return;
            for (const Bytes& report : m_recording.take()) {
                // Each report read during the tick is written as a RawReport op, a length byte and
                // the report bytes, followed by the Tick op. A replay therefore queues the reports
                // before firing that tick.
                m_script.push_back(static_cast<std::uint8_t>(EngineOp::RawReport));
                m_script.push_back(static_cast<std::uint8_t>(report.size()));
                m_script.insert(m_script.end(), report.begin(), report.end());
            }
            m_script.push_back(static_cast<std::uint8_t>(EngineOp::Tick));
        }
    }
    void command(EngineOp op) {
        // The op is written to the script and run at once, so a replay issues it at the same point
        // between ticks.
        m_script.push_back(static_cast<std::uint8_t>(op));
        m_world->userCommand(op);
    }
    bool idleAndRead() const {
        const ConnectionState& c = m_world->state.connection;
        // Idle means the controller is known, its settings are read, no transfer is under way and
        // the engine is back on its Poll step.
        return c.escState && c.settingsRead && !c.transferBusy &&
               m_world->engine.step() == TransferStep::Poll;
    }
    bool write(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(m_script.data()),
                  static_cast<std::streamsize>(m_script.size()));
        const ConnectionState& c = m_world->state.connection;
        // The printed summary lets each recording be checked for the state it reached.
        std::printf("%s: %zu bytes, step %d, busy %d, read %d, link %d, %zu message boxes\n", path.c_str(),
                    m_script.size(), c.transferStep, c.transferBusy, c.settingsRead,
                    static_cast<int>(c.linkType), m_world->host.boxes().size());
        return static_cast<bool>(out);
    }

private:
    SimulatedBus m_bus;
    RecordingTransport m_recording;
    std::unique_ptr<EngineFuzzWorld> m_world;
    std::vector<std::uint8_t> m_script;
};

} // namespace

int main(int argc, char* argv[]) {
    // Any argument count other than a single folder prints the usage and returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string corpus = argv[1];
    const std::string folder = corpus + "/engine_receive";
    // The && skips the JSON seeds when a parser seed failed to write.
    bool ok = writeParserSeeds(corpus) && writeJsonSeeds(corpus);

    {
        // A current controller: connection and first read, then APPLY.
        Recorder r;
        // Each scenario uses a fresh Recorder, so every script starts with a new bus, engine and
        // clock.
        r.adaptor().attach(std::make_unique<SimCurrentController>());
        r.ticksUntil([&] { return r.idleAndRead(); });
        ok &= r.write(folder + "/current-read");
        r.command(EngineOp::SendSettings);
        // A done that never holds runs a fixed 120 ticks, unless the scheduler runs dry first.
        r.ticksUntil([&] { return false; }, 120);
        // The script is never cleared, so this seed holds the whole current-read recording
        // followed by the APPLY.
        ok &= r.write(folder + "/current-read-apply");
    }
    {
        // A current controller's firmware update over the record protocol.
        Recorder r;
        r.adaptor().attach(std::make_unique<SimCurrentController>());
        r.ticksUntil([&] { return r.idleAndRead(); });
        r.command(EngineOp::FirmwareUpdate);
        r.ticksUntil([&] { return false; }, 120);
        ok &= r.write(folder + "/current-update");
    }
    {
        // A V1 controller of the older command set: its reply, Read Settings, a block update.
        Recorder r;
        r.adaptor().attach(std::make_unique<SimV1Controller>(10, 12));
        // The V1 controller is awaited by escState alone, and then 40 further ticks run before
        // Read Settings is issued.
        r.ticksUntil([&] { return r.world().state.connection.escState; });
        r.ticksUntil([&] { return false; }, 40);
        r.command(EngineOp::V1Read);
        r.ticksUntil([&] { return false; }, 40);
        ok &= r.write(folder + "/v1-read");
        r.command(EngineOp::FirmwareUpdate);
        r.ticksUntil([&] { return false; }, 200);
        // v1-update again holds everything recorded before it, the read included.
        ok &= r.write(folder + "/v1-update");
    }
    {
        // The LCD programme box: its mode chosen from the menu, then a block protocol update.
        Recorder r;
        r.adaptor().attach(std::make_unique<SimLcdBox>());
        // The LCD box is awaited by adaptorState rather than escState.
        r.ticksUntil([&] { return r.world().state.connection.adaptorState; });
        r.ticksUntil([&] { return false; }, 10);
        // The two commands follow each other with no tick between them, so the script holds them
        // back to back.
        r.command(EngineOp::LcdBoxMode);
        r.command(EngineOp::FirmwareUpdate);
        r.ticksUntil([&] { return false; }, 200);
        ok &= r.write(folder + "/lcd-update");
    }
    // Exit status 1 means at least one seed failed to write or a kept text failed to read.
    return ok ? 0 : 1;
}
