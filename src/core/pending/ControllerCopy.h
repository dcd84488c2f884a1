#pragma once

#include "core/model/V1Settings.h"
#include "core/pending/ControllerSetUp.h"
#include "core/pending/SetUpDifference.h"
#include "core/state/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// What the controller holds, as far as the program knows: the set-up of a current controller or
// the settings of a first-generation one, as last read, or as the snapshot the last completed send
// took to it. Empty until then; a controller of the other kind replaces it.
class ControllerCopy {
public:
    void rememberSetUp(const ControllerSetUp& setUp) {
        m_setUp = setUp;
        m_v1.reset();
    }
    void rememberV1(const V1Settings& settings) {
        m_v1 = settings;
        m_setUp.reset();
    }
    void forget() {
        m_setUp.reset();
        m_v1.reset();
    }

    const std::optional<ControllerSetUp>& setUp() const { return m_setUp; }
    const std::optional<V1Settings>& v1() const { return m_v1; }
    bool known() const { return m_setUp.has_value() || m_v1.has_value(); }

private:
    std::optional<ControllerSetUp> m_setUp;
    std::optional<V1Settings> m_v1;
};

// What the racer's edit holds and the controller does not: the controller's copy on side A, the
// edit on side B. Nothing is unsent while the controller's copy is unknown.
std::vector<FieldDifference> unsentChanges(const ControllerCopy& controller, const ControllerSetUp& edit,
                                           const V1Settings& editV1);

// The question's opening: "3 changes have not been sent to the controller."
Message unsentChangesText(std::size_t count);

} // namespace tunerhub
