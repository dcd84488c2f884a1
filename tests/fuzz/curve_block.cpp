// The receipt of a curve block as the engine collects it: decoded, stored into the curve and,
// for a custom curve, loaded into its editor. The first byte picks the curve and whether it is
// marked custom.
#include "core/appstate/AppState.h"
#include "core/engine/CurveBlockReceipt.h"
#include "core/model/CurveData.h"
#include "core/model/SettingsModel.h"
#include "support/RecordingHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tunerhub;
    if (size == 0)
        return 0;
    AppState app;
    app.settings = factoryDefaults();
    app.boostCurve.initialise();
    app.brakeCurve.initialise();
    app.throttleCurve.initialise();
    const auto curve = static_cast<CurveId>(1 + data[0] % 3);
    app.settings.*curveTypeField(curve) = (data[0] >> 2) & 3;
    RecordingHost host;
    parseCurveBlock(app, host, curve, std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}
