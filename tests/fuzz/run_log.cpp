// The run-log history's reader: whatever a file holds, the runs read from it write back to a
// history that reads as exactly the same runs, without a warning; damaged lines only cost
// themselves.
#include "core/files/RunLogCsv.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RunLogParse parsed = parseRunLogCsv(text);
    if (!parsed.headerFound && !parsed.entries.empty())
        std::abort();
    const RunLogParse again = parseRunLogCsv(runLogCsv(parsed.entries));
    if (!again.headerFound || !again.warnings.empty() || again.entries != parsed.entries)
        std::abort();
    return 0;
}
