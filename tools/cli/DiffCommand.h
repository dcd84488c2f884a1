#pragma once

#include "core/model/V1Settings.h"
#include "core/pending/ControllerSetUp.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tunerhub {

// The command line's exit codes the diff command uses.
inline constexpr int kDiffUsageExit = 1;
inline constexpr int kDiffBadFileExit = 5;
// `diff --exit-code` found a difference.
inline constexpr int kDiffDiffersExit = 6;

// One side of a comparison: a current controller's set-up or a first-generation one's settings.
struct DiffSide {
    std::optional<ControllerSetUp> setUp;
    std::optional<V1Settings> v1;
};

// What reading the controller gave: a side, or the exit code of why there is none (the reader has
// said why on standard error).
struct ControllerRead {
    std::optional<DiffSide> side;
    int failure = 0;
};

// `diff [A] [B] [--exit-code]`: each side is `controller`, a settings file (.DATA, .json),
// `defaults` or `preset:NAME`; A defaults to `defaults` and B to `controller`. Prints one line per
// differing field, `name: A-text -> B-text`, or with `json` one JSON object. `readController` reads
// the controller when a side names it.
int runDiff(const std::vector<std::string>& args, bool json,
            const std::function<ControllerRead()>& readController);

} // namespace tunerhub
