#pragma once

#include "core/appstate/AppState.h"
#include "core/device/HidLink.h"
#include "core/engine/DeviceChangeHandler.h"
#include "core/engine/EngineHost.h"
#include "core/engine/FirmwareRules.h"
#include "core/engine/OperationResult.h"
#include "core/engine/TransferFailureText.h"
#include "core/files/FirmwareImage.h"
#include "core/pending/ControllerSetUp.h"
#include "core/state/AppConstants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// The steps of the transfer engine. The numbers are what `transferStep` holds, so they stay.
enum class TransferStep : std::uint8_t {
    Idle = 0,
    AwaitAdaptor = 1,     // waiting for the adaptor's version message
    Poll = 2,             // polling until a controller answers, then polling on
    ReadVersion = 3,      // the controller's version (0xD7)
    ReadSettings = 4,     // the settings block or the V1 reply (0xD8)
    SettingsAck = 5,      // acknowledgement of a settings pair
    LcdHandshake = 6,     // block protocol: the device's 0xD7 and "ok"
    BlockHeader = 7,      // block protocol: the length of the next full block
    BlockData = 8,        // block protocol: the 512 bytes of the block
    BlockAck = 9,         // block protocol: "ok" for the block
    LastBlock = 10,       // block protocol: the last, shorter block
    ImageEnd = 11,        // block protocol: "ok" for the last block
    BlockFinish = 12,     // block protocol: "ok" for the end of the image
    RecordHandshake = 13, // record protocol: 0xD6 echoed, 0xD7 starts the records
    NextRecord = 14,      // record protocol: send a record, or finish
    RecordAnswer = 15,    // record protocol: the record's answer
    ReadCurves = 16,      // the three curve blocks
    WriteCurves = 17,     // the three curves' write commands and blocks
};

// The tick-driven exchange with the adaptor and what is attached to it: connecting, polling,
// reading and sending the settings and curves, the firmware updates. One step per tick of the
// transfer timer; everything outside the core (timers, waits, windows) goes through the host.
class TransferEngine {
public:
    // Blocking waits; the device needs the quiet time.
    static constexpr int kV1SendCloseWaitMs = 100;
    static constexpr int kV1CloseCommandWaitMs = 10;
    static constexpr int kLastBlockHeaderWaitMs = 30; // busy wait between the last block's length and data
    static constexpr int kBlockFinishWaitMs = 2000;
    static constexpr int kAdaptorCloseWaitMs = 1000;

    // Limits.
    static constexpr std::uint8_t kUnansweredPollsTolerated = 11; // the 12th in a row means gone
    static constexpr std::uint8_t kControllerGone = 255;
    static constexpr std::uint8_t kVersionRetries = 20;       // the 21st tick without a version fails
    static constexpr std::uint8_t kRecordTries = 4;           // a record goes out at most this often
    static constexpr std::uint8_t kHandshakeResendTicks = 20; // about 4 s at 200 ms
    // A block's "ok" may keep the device quiet for this many ticks of 50 ms, about 10 s.
    static constexpr std::uint8_t kBlockAckTicks = 200;
    // A read or a settings send that gets nothing it can use for this long has failed; the
    // controller counts as gone. Firmware updates keep their own limits.
    static constexpr int kNoUsableReplyLimitMs = 3000;
    static constexpr int kNoUsableReplyTicks = kNoUsableReplyLimitMs / kTransferPeriodMs;
    // The waits of an update the device's protocol leaves open (the handshakes, the "ok" to the last
    // block and to the image's end, a record's answer, the LCD box's answer once its adaptor is
    // back) end the update when this long passes without the step moving on. Long enough for the
    // box's handshake to be sent five times.
    static constexpr int kUpdateStepLimitMs = 20000;
    // The adaptor may drop off the bus during an LCD box update and come back; the update waits
    // this long for it.
    static constexpr int kAdaptorReturnLimitMs = 20000;
    // A read that starts over this often without completing is told of, once.
    static constexpr int kReadRestartsTold = 3;
    // A curve block failing its check is asked for this many more times before it is reset.
    static constexpr std::uint8_t kCurveRereads = 2;

    // Buffers.
    static constexpr std::size_t kReceiveAreaSize = 200;
    static constexpr std::size_t kTransmitBufferSize = 520;
    static constexpr std::size_t kCollectionSize = 256;

    TransferEngine(AppState& state, HidLink& link, EngineHost& host);
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;

    // The main window's timer handler: a changed preset profile takes the tick; otherwise the
    // transfer timer runs one engine step and the reconnect timer tries to open the adaptor.
    void onTimer(TimerId id);
    // One step: whatever arrived since the last tick, handled by the current step.
    void engineTick();

    // The operations. Each is given what it needs and ends exactly once, in the host's finished().
    // The controller's settings (and curves) anew: a current controller's on its next poll
    // answer, a first-generation controller's at once.
    void read();
    // Settings and curves to a current controller: APPLY, DEFAULT, Reset Default, an import. What
    // goes out is this snapshot, whatever the edit does meanwhile; once the controller has taken
    // all of it, it is the controller's copy.
    void sendSettings(const EscSettings& settings, const CurveSet& curves,
                      Operation operation = Operation::Send);
    // The running send of settings and curves starts over with the same snapshot, within the same
    // operation: the input is dropped and the first pair goes out again.
    void restartSettingsSend();
    // A first-generation controller's settings, as a snapshot like sendSettings().
    void sendV1Settings(const V1Settings& settings, Operation operation = Operation::SendV1);
    // A preset profile: the edit takes its values at once, the pages show them on the next tick,
    // and that tick sends them to a connected controller. A profile already applied ends at once.
    void applyPreset(std::uint32_t profile);
    // Where a completed read goes: the controller's copy and the edit are the session's. `after`
    // runs once the read has ended, for what must be asked then.
    void setReadListener(std::function<void(const ControllerSetUp&)> setUp,
                         std::function<void(const V1Settings&)> v1, std::function<void()> after) {
        m_onSetUpRead = std::move(setUp);
        m_onV1Read = std::move(v1);
        m_afterRead = std::move(after);
    }
    // A firmware image, loaded and checked, to the controller or to the LCD box.
    void updateFirmware(Operation operation, const FirmwareImage& image);
    // At exit: the transfer timer stops, the adaptor closes and its notifications end.
    void closeAdaptor();
    // Back to the start-up connection state after a controller update.
    void resetAfterUpdate();

    // The operation running, if any.
    std::optional<Operation> operation() const { return m_operation; }
    // Device notifications and what failing I/O finds take this one handler.
    DeviceChangeHandler& deviceChanges() { return m_deviceChanges; }

    TransferStep step() const { return static_cast<TransferStep>(m_state.connection.transferStep); }
    // The subtype the first-generation controller's poll answer gave.
    std::uint32_t v1Subtype() const { return m_v1Subtype; }
    // The snapshot the last send of settings and curves took, or tried to take, to the controller;
    // none before the first.
    const ControllerSetUp* lastSnapshot() const { return m_snapshotTaken ? &m_sending : nullptr; }
    const V1Settings* lastV1Snapshot() const { return m_v1SnapshotTaken ? &m_sendingV1 : nullptr; }
    // The loaded firmware image.
    std::span<const std::uint8_t> image() const { return {m_imageBuffer.data(), m_imageLength}; }

private:
    // Reads, sends and controller updates start their bar here.
    static constexpr std::uint32_t kProgressStart = 1;
    // The adaptor passes a reply on within this time of the command it answers. An operation that
    // starts sooner after the last command waits out the rest before it drops the input, or it
    // would take that late reply for the answer to its own first command.
    static constexpr int kLateReplyMs = 40;

    // Curve steps 1..3 are the boost, brake and throttle curves.
    static CurveId curveAt(std::uint8_t curveStep) { return static_cast<CurveId>(curveStep); }

    // The adaptor is listed but the system refused to open it: the user learns why and how to fix it.
    void reportAdaptorProblem(const Message& text);

    // Steps.
    void awaitAdaptor();
    void poll();
    void readVersion();
    void readSettings();
    void readV1Settings();
    void readCurrentSettings();
    void settingsAck();
    void lcdHandshake();
    void blockHeader();
    void blockData();
    void blockAck();
    void lastBlock();
    void imageEnd();
    void blockFinish();
    void recordHandshake();
    void nextRecord();
    void recordAnswer();
    void readCurves();
    void writeCurves();

    void openAdaptor();
    void changeProfile();
    // What an operation's first command needs: the replies still on their way have come, and
    // the input holds nothing of earlier commands.
    void dropLateReplies();
    // An operation starts; one still running ends as superseded.
    void begin(Operation operation);
    // The running operation ends; `fallback` names it when none was begun (a read the controller's
    // answer started).
    void finish(Operation fallback, bool done, FailureReason reason, Message message = {});
    void adaptorWentAway();
    // The adaptor dropped off the bus during an LCD box update; the reconnect ticks look for it.
    void adaptorDroppedOff();
    // A reconnect tick while the update waits for the adaptor: past the limit the update ends.
    void awaitAdaptorReturn();
    // The settings frame of the snapshot being sent: its first pair goes out.
    void sendCurrentSettings();
    void declareControllerGone();
    // A read or send that can go no further: it ends as if the controller had gone, with the
    // progress window closed, the commands free again, and a message to the user.
    void failTransfer(FailedTransfer transfer);
    // The transfer the current step belongs to, when that step waits for the controller.
    std::optional<FailedTransfer> waitingTransfer() const;
    void tellResetCurves();
    void settingsDone();
    void finishCurveRead();
    void finishCurveWrite();
    // A transfer ended: the commands are free again and the progress window closes.
    void endTransfer();
    void sendCurvePiece();
    void finishRecordUpdate();
    // An update the device stopped answering (NoUsableReply) or refused (Refused) ends with the
    // progress window closed and UPDATE free again; a controller's connection starts anew.
    void cutOffUpdate(FailureReason why);
    // After a controller update, whole or cut off: the adaptor closes and the reconnect timer
    // opens it anew, so the controller is read from the start.
    void reconnectAfterUpdate();
    bool updateRunning() const;
    // The part of the image the device acknowledged.
    int updatePercent() const;
    // The read began by a poll answer went back to polling without completing.
    void readStartsOver();
    // A first-generation controller's read that got no reply: nothing was read.
    void v1ReadUnanswered();
    // The update's step has waited longer than its limit.
    bool updateStepTimedOut() const;
    void prepareUpdateProgress();

    // Sending: a single command (kept as the last command) or bytes through the transmit buffer.
    void sendCommand(std::uint8_t command);
    void sendTransmitBuffer(std::size_t offset, std::size_t count);
    void send(std::span<const std::uint8_t> bytes);

    void setStep(TransferStep step);
    // The transfer timer at `periodMs`; the engine keeps the period to count the time of its limits.
    void startTransferTimer(int periodMs);
    void progressUpdate();
    int progressPercent() const;
    void collect(std::span<const std::uint8_t> bytes, bool refreshPerByte);
    bool collectAck(std::span<const std::uint8_t> bytes);
    void clearAck() { m_ackCount = 0; }
    std::uint8_t v1PollCommand() const;

    std::span<const std::uint8_t> received() const { return {m_receiveArea.data(), m_received}; }
    std::uint8_t firstByte() const { return m_receiveArea[0]; }
    std::uint8_t lastByte() const { return m_receiveArea[m_received - 1]; }

    AppState& m_state;
    HidLink& m_link;
    EngineHost& m_host;
    // Removals found by failing I/O and adaptors found on reconnect ticks take the same way as
    // device notifications.
    DeviceChangeHandler m_deviceChanges{m_link, m_state, m_host};

    std::array<std::uint8_t, kReceiveAreaSize> m_receiveArea{};
    std::size_t m_received = 0; // n: bytes received in this tick

    std::uint8_t m_pollToggle = 1;
    std::array<std::uint8_t, kTransmitBufferSize> m_transmitBuffer{}; // byte 0 is the last command
    std::uint32_t m_sendRemaining = 0;
    std::uint32_t m_sendOffset = 0;
    std::array<std::uint8_t, kCollectionSize> m_collection{};
    std::size_t m_collectCount = 0;
    std::uint8_t m_curveStep = 0;
    std::uint8_t m_curvePart = 0;
    bool m_markerSeen = false;
    bool m_writeAckPending = false;
    int m_ticksWithoutUse = 0;          // ticks of the current waiting step without a usable reply
    std::uint8_t m_curveRereads = 0;    // of the curve being read
    std::vector<CurveId> m_resetCurves; // reset in this read after failing every check
    bool m_failureTold = false;         // a failed transfer was told of and none has completed since
    int m_readRestarts = 0;             // reads started over since the last completed one
    std::optional<Operation> m_operation;
    bool m_presetPending = false; // a chosen preset waits for the next tick
    ControllerSetUp m_sending;    // the snapshot a settings send takes to the controller
    bool m_snapshotTaken = false; // a settings send has taken a snapshot
    bool m_v1SnapshotTaken = false;
    V1Settings m_sendingV1; // the same for a first-generation controller
    ControllerSetUp m_read; // a read of settings and curves as it comes in
    V1Settings m_readV1;    // a first-generation controller's read
    std::uint32_t m_v1Subtype = 10;
    std::uint64_t m_lastSentMs = 0; // when the last command went out
    bool m_sentAny = false;
    std::function<void(const ControllerSetUp&)> m_onSetUpRead;
    std::function<void(const V1Settings&)> m_onV1Read;
    std::function<void()> m_afterRead;
    int m_transferPeriodMs = kTransferPeriodMs;
    int m_stepWaitMs = 0;               // time the running update has spent in its current step
    std::optional<int> m_adaptorAwayMs; // how long an LCD box update has waited for its adaptor

    std::array<std::uint8_t, kImageBufferSize> m_imageBuffer{};
    std::size_t m_imageLength = 0;
    std::size_t m_imageOffset = 0;
    std::size_t m_recordLength = 0;
    std::array<std::uint8_t, 2> m_ackCollector{};
    std::size_t m_ackCount = 0;
};

} // namespace tunerhub
