/*
 * Checks how the simulators receive a firmware update. Block devices take a trigger byte, a
 * handshake pair and the announced length, then for each block a two-byte length header and the
 * data, acknowledging with kOk. Record devices take two 0xD6 handshakes, then length-prefixed
 * records, each sent as one message and answered 0x11. Each check compares the reassembled image
 * and the block or record sizes, and confirms the device polls normally afterwards. refuseRecords
 * and badRecordAnswers alter the record answers.
 */
#include "SimHarness.h"

#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tunerhub::simtest {
namespace {

// The two-byte answer a block device sends for the handshake pair, each data block and the end
// pair.
const Bytes kOk{0x6F, 0x6B};

Bytes patterned(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    // Each byte is seed + 7i + i/251, cut to a byte; seed 0x11 gives 0x11, 0x18, 0x1F and so on.
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

// A record image: each record a 16-bit big-endian length and that many bytes.
Bytes recordImage(std::initializer_list<std::size_t> lengths) {
    // recordImage({10, 20}) is 2 + 10 + 2 + 20 = 34 bytes, with the data seeded 0x30 and 0x31.
    Bytes image;
    std::uint8_t seed = 0x30;
    for (std::size_t length : lengths) {
        image.push_back(static_cast<std::uint8_t>(length >> 8));
        image.push_back(static_cast<std::uint8_t>(length & 0xFF));
        const Bytes data = patterned(length, seed++);
        image.insert(image.end(), data.begin(), data.end());
    }
    return image;
}

struct BlockDevice {
    std::string name;
    // attach puts a new device on the adaptor, and receiver casts that device back to its own type
    // to reach its receiver.
    std::function<SimDevice&(SimulatedAdaptor&)> attach;
    std::function<const SimBlockReceiver&(SimDevice&)> receiver;
    // trigger is the byte that starts the update, and pollAnswer is what 0xD4 must return once the
    // update is done.
    std::uint8_t trigger;
    std::uint8_t pollAnswer;
};

std::vector<BlockDevice> blockDevices() {
    return {
        {"LCD box", [](SimulatedAdaptor& a) -> SimDevice& { return a.attach(std::make_unique<SimLcdBox>()); },
         [](SimDevice& d) -> const SimBlockReceiver& { return static_cast<SimLcdBox&>(d).firmware(); }, 0xD3,
         0x27},
        {"V1 reply 12",
         [](SimulatedAdaptor& a) -> SimDevice& {
             return a.attach(std::make_unique<SimV1Controller>(10, 12));
         },
         [](SimDevice& d) -> const SimBlockReceiver& {
             return static_cast<SimV1Controller&>(d).blockFirmware();
         },
         0xD6, 0x26},
        {"V1 reply 15",
         [](SimulatedAdaptor& a) -> SimDevice& {
             return a.attach(std::make_unique<SimV1Controller>(11, 15));
         },
         [](SimDevice& d) -> const SimBlockReceiver& {
             return static_cast<SimV1Controller&>(d).blockFirmware();
         },
         0xD6, 0x2B},
    };
}

TEST(SimFirmware, BlockProtocolReassemblesTheImageByteExactly) {
    const Bytes image = patterned(1500, 0x11);
    for (const BlockDevice& d : blockDevices()) {
        SimHarness h;
        SimDevice& device = d.attach(h.adaptor());
        h.openAdaptor();
        const SimBlockReceiver& firmware = d.receiver(device);

        // Two triggers both get 0xD7, and the handshake pair gets kOk.
        EXPECT_EQ(h.ask({d.trigger}), Bytes{0xD7}) << d.name;
        EXPECT_EQ(h.ask({d.trigger}), Bytes{0xD7}) << d.name << ": a repeated trigger is answered again";
        EXPECT_EQ(h.ask({0x13, 0x7E}), kOk) << d.name;
        // 0x05DC is 1500, which is the announcedLength checked below; the length gets no answer.
        EXPECT_TRUE(h.ask({0x05, 0xDC}).empty()) << d.name;
        const std::span<const std::uint8_t> all(image);
        // 1500 bytes go out as 512, 512 and 476. Each block follows a big-endian header that is
        // not answered.
        for (std::size_t offset = 0; offset < image.size(); offset += 512) {
            const std::size_t length = std::min<std::size_t>(512, image.size() - offset);
            EXPECT_TRUE(
                h.ask({static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)}).empty())
                << d.name << " header at " << offset;
            EXPECT_EQ(h.ask(all.subspan(offset, length)), kOk) << d.name << " block at " << offset;
        }
        // The receiver is not finished until the closing 0x13 pairs arrive.
        EXPECT_FALSE(firmware.finished()) << d.name;
        EXPECT_EQ(h.ask({0x13, 0x81}), kOk) << d.name;
        EXPECT_TRUE(h.ask({0x13, 0xCF}).empty()) << d.name;

        EXPECT_TRUE(firmware.finished()) << d.name;
        EXPECT_EQ(firmware.image(), image) << d.name;
        // The recorded block lengths must match the headers that were sent.
        EXPECT_EQ(firmware.blockLengths(), (std::vector<std::size_t>{512, 512, 476})) << d.name;
        EXPECT_EQ(firmware.announcedLength(), std::optional<std::uint16_t>(1500)) << d.name;
        // Back in normal operation.
        EXPECT_EQ(h.ask({0xD4}), Bytes{d.pollAnswer}) << d.name;
    }
}

TEST(SimFirmware, BlockHeaderAndDataMayShareATick) {
    // The last block's header and data go out 30 ms apart within one tick.
    SimHarness h;
    auto& box = h.adaptor().attach(std::make_unique<SimLcdBox>());
    h.openAdaptor();
    const Bytes image = patterned(600, 0x42);
    h.ask({0xD3});
    h.ask({0x13, 0x7E});
    // 0x0258 announces 600 bytes. It is followed by a 512-byte block and then an 88-byte block
    // headed 0x0058.
    h.ask({0x02, 0x58});
    h.ask({0x02, 0x00});
    EXPECT_EQ(h.ask(std::span<const std::uint8_t>(image).first(512)), kOk);
    // The header is sent without waiting for an answer, so the data arrives in the same 30 ms tick
    // as its header.
    h.send({0x00, 0x58});
    h.tick(30);
    EXPECT_EQ(h.ask(std::span<const std::uint8_t>(image).subspan(512)), kOk);
    EXPECT_EQ(box.firmware().image(), image);
}

struct RecordDevice {
    std::string name;
    std::function<SimDevice&(SimulatedAdaptor&)> attach;
    std::function<const SimRecordReceiver&(SimDevice&)> receiver;
    std::uint8_t pollAnswer;
};

std::vector<RecordDevice> recordDevices() {
    return {
        {"current controller",
         [](SimulatedAdaptor& a) -> SimDevice& { return a.attach(std::make_unique<SimCurrentController>()); },
         [](SimDevice& d) -> const SimRecordReceiver& {
             return static_cast<SimCurrentController&>(d).firmware();
         },
         0x2A},
        {"V1 reply 14",
         [](SimulatedAdaptor& a) -> SimDevice& {
             return a.attach(std::make_unique<SimV1Controller>(10, 14));
         },
         [](SimDevice& d) -> const SimRecordReceiver& {
             return static_cast<SimV1Controller&>(d).recordFirmware();
         },
         0x26},
        {"V1 reply 18",
         [](SimulatedAdaptor& a) -> SimDevice& {
             return a.attach(std::make_unique<SimV1Controller>(11, 18));
         },
         [](SimDevice& d) -> const SimRecordReceiver& {
             return static_cast<SimV1Controller&>(d).recordFirmware();
         },
         0x2B},
    };
}

// Handshake, then each record as one payload; returns the answers to the records.
std::vector<Bytes> sendRecords(SimHarness& h, const Bytes& image) {
    // The first 0xD6 is echoed back, and the second gets 0xD7.
    EXPECT_EQ(h.ask({0xD6}), Bytes{0xD6});
    EXPECT_EQ(h.ask({0xD6}), Bytes{0xD7});
    std::vector<Bytes> answers;
    for (std::size_t offset = 0; offset < image.size();) {
        // The record size is its big-endian length plus the two length bytes; for example, 300 is
        // sent as 0x01 0x2C and gives 302.
        const std::size_t size = (std::size_t{image[offset]} << 8 | image[offset + 1]) + 2;
        answers.push_back(h.ask(std::span<const std::uint8_t>(image).subspan(offset, size)));
        offset += size;
    }
    return answers;
}

TEST(SimFirmware, RecordProtocolReassemblesTheImageByteExactly) {
    struct Image {
        Bytes bytes;
        std::vector<std::size_t> payloads;
    };
    const Image images[] = {
        {recordImage({10, 20}), {12, 22}},
        {recordImage({300, 1, 57}), {302, 3, 59}}, // a record spread over six reports
    };
    for (const RecordDevice& d : recordDevices()) {
        for (const Image& image : images) {
            SimHarness h;
            SimDevice& device = d.attach(h.adaptor());
            h.openAdaptor();
            const auto answers = sendRecords(h, image.bytes);
            for (const Bytes& answer : answers)
                EXPECT_EQ(answer, Bytes{0x11}) << d.name;
            const SimRecordReceiver& firmware = d.receiver(device);
            EXPECT_EQ(firmware.image(), image.bytes) << d.name;
            EXPECT_EQ(firmware.recordSizes(), image.payloads) << d.name;
            std::vector<std::size_t> messageSizes;
            // Single-byte messages are the handshakes. Dropping them leaves one message per
            // record.
            for (const SimLogEntry& m : h.adaptor().log().messages)
                if (m.bytes.size() > 1)
                    messageSizes.push_back(m.bytes.size());
            EXPECT_EQ(messageSizes, image.payloads) << d.name << ": each record is one message";

            // In update mode a poll is just more record data; after the adaptor is opened
            // again the controller answers as usual.
            EXPECT_TRUE(h.ask({0xD4}).empty()) << d.name;
            h.openAdaptor();
            EXPECT_EQ(h.ask({0xD4}), Bytes{d.pollAnswer}) << d.name;
            EXPECT_EQ(firmware.image(), image.bytes) << d.name << ": the received image stays for inspection";
        }
    }
}

TEST(SimFirmware, RecordAnswerFaults) {
    const Bytes image = recordImage({10, 20});
    const std::span<const std::uint8_t> first = std::span<const std::uint8_t>(image).first(12);

    SimHarness refusing;
    auto& esc = refusing.adaptor().attach(std::make_unique<SimCurrentController>());
    refusing.openAdaptor();
    refusing.adaptor().faults().refuseRecords = true;
    const auto refused = sendRecords(refusing, image);
    // Each record is answered 0x12 and nothing is kept.
    EXPECT_EQ(refused, (std::vector<Bytes>{{0x12}, {0x12}}));
    EXPECT_TRUE(esc.firmware().image().empty());

    // Two bad answers, then the same record sent again is taken.
    SimHarness garbling;
    auto& other = garbling.adaptor().attach(std::make_unique<SimCurrentController>());
    garbling.openAdaptor();
    // badRecordAnswers counts down with each garbled answer. After two 0x55 answers, the repeated
    // first record is taken and the count is back at 0.
    garbling.adaptor().faults().badRecordAnswers = 2;
    EXPECT_EQ(garbling.ask({0xD6}), Bytes{0xD6});
    EXPECT_EQ(garbling.ask({0xD6}), Bytes{0xD7});
    // first is the 12-byte first record of the image.
    EXPECT_EQ(garbling.ask(first), Bytes{0x55});
    EXPECT_EQ(garbling.ask(first), Bytes{0x55});
    EXPECT_EQ(garbling.ask(first), Bytes{0x11});
    EXPECT_EQ(garbling.ask(std::span<const std::uint8_t>(image).subspan(12)), Bytes{0x11});
    EXPECT_EQ(other.firmware().image(), image);
    EXPECT_EQ(garbling.adaptor().faults().badRecordAnswers, 0);
}

TEST(SimFirmware, HandshakeWaitsForTheEcho) {
    SimHarness h;
    auto& esc = h.adaptor().attach(std::make_unique<SimCurrentController>());
    h.openAdaptor();
    EXPECT_EQ(h.ask({0xD6}), Bytes{0xD6});
    // After the first 0xD6, only the echo moves the handshake on.
    EXPECT_TRUE(h.ask({0x00}).empty()) << "anything but the echo is ignored";
    EXPECT_EQ(h.ask({0xD6}), Bytes{0xD7});
    // A record with length 1 is 3 bytes, and the image keeps the length bytes along with the data.
    EXPECT_EQ(h.ask({0x00, 0x01, 0x99}), Bytes{0x11});
    EXPECT_EQ(esc.firmware().image(), (Bytes{0x00, 0x01, 0x99}));
}

} // namespace
} // namespace tunerhub::simtest
