#pragma once

namespace tunerhub {

// The three curves a racer can shape in an editor.
enum class CurveKind { Throttle, Brake, Boost };

} // namespace tunerhub
