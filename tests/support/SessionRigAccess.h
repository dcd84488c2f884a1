#pragma once

#include "core/engine/Session.h"

namespace tunerhub {

// What a test rig reaches beneath a session: the state to set a scene up, the link and the engine
// to drive them step by step. Front ends have only the session's own door.
struct SessionRigAccess {
    static AppState& state(Session& session) { return session.m_state; }
    static HidLink& link(Session& session) { return session.m_link; }
    static TransferEngine& engine(Session& session) { return session.m_engine; }
};

} // namespace tunerhub
