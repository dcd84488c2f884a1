// The engine's receive path: an adaptor that answers with whatever the input says, tick by tick,
// under the manual clock, while the user may press APPLY, Read Settings or UpData in between.
#include "support/EngineScript.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    EngineScript script;
    script.run({data, size});
    // Nothing goes out longer than a report.
    for (const auto& report : script.adaptor().interruptReports)
        if (report.size() > EngineScript::kReportLength)
            std::abort();
    return 0;
}
