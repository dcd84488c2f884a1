/*
 * Appends a byte, first dropping a half message whose last byte came more than kGapMs earlier.
 */
#include "core/sim/SimCollector.h"

namespace tunerhub {

void SimCollector::push(std::uint8_t byte, std::uint64_t nowMs) {
    if (!m_bytes.empty() && expired(nowMs))
        m_bytes.clear();
    m_bytes.push_back(byte);
    m_lastMs = nowMs;
}

} // namespace tunerhub
