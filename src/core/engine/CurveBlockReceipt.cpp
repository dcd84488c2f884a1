#include "core/engine/CurveBlockReceipt.h"

#include "core/appstate/AppState.h"
#include "core/engine/EngineHost.h"
#include "core/wire/CurveBlock.h"

namespace tunerhub {

void parseCurveBlock(AppState& app, EngineHost& host, CurveId curve,
                     std::span<const std::uint8_t> collected) {
    CurveEditorModel& editor = app.curve(curve);
    if (const auto contents = decodeCurveBlock(collected)) {
        contents->copyInto(editor.data());
        std::uint32_t& type = app.settings.*curveTypeField(curve);
        if (type != 0) {
            type = 1;
            editor.loadCurve();
        }
    } else {
        editor.resetCurve();
    }

    if (curve == CurveId::Throttle) {
        app.connection.firstReadPending = false;
        host.changed(Change::Settings | Change::RunLog);
        host.changed(Change::Attention);
    }
    host.changed(Change::Controls);
}

} // namespace tunerhub
