#pragma once

#include "core/model/V1Settings.h"
#include "core/sim/SimTrafficLog.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class QLineEdit;

namespace tunerhub {
class V1Screen;
} // namespace tunerhub

namespace tunerhub::test {

using V1Pair = std::pair<std::uint8_t, std::uint8_t>;

// The pairs of a V1 settings frame as they go on the wire, written out from the protocol: nine
// settings, for subtype 11 the BEC pair four times, the cut-off code last.
std::vector<V1Pair> expectedV1Pairs(const V1Settings& v1, bool withBec);

// The tag/value pairs among the messages a V1 controller took, from `from` on.
std::vector<V1Pair> sentV1Pairs(const SimTrafficLog& log, std::size_t from = 0);

// How many messages starting with `command` the device took, from `from` on.
int messagesStartingWith(const SimTrafficLog& log, std::uint8_t command, std::size_t from = 0);

// Writes down every text the V1 screen's status box shows, one entry per change.
class StatusRecorder : public QObject {
    Q_OBJECT
public:
    explicit StatusRecorder(V1Screen& screen);
    const QStringList& texts() const { return m_texts; }

private:
    QStringList m_texts;
};

} // namespace tunerhub::test
