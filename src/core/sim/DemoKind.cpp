/*
 * Maps the demo kinds to simulated devices and to their command-line names: attachDemoKind puts a
 * new simulated device behind the adaptor, and demoKinds holds the name table that
 * demoKindFromName searches.
 */
#include "core/sim/DemoKind.h"

#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"

#include <memory>

namespace tunerhub {

void attachDemoKind(SimulatedAdaptor& adaptor, DemoKind device) {
    switch (device) {
    case DemoKind::Current:
        adaptor.attach(std::make_unique<SimCurrentController>());
        break;
    case DemoKind::V1Subtype10:
        // v1-10 and v1-10-15 both simulate subtype 10 and differ only in the length of the
        // settings reply.
        adaptor.attach(std::make_unique<SimV1Controller>(10, kV1Subtype10ReplyLength));
        break;
    case DemoKind::V1Subtype10Long:
        adaptor.attach(std::make_unique<SimV1Controller>(10, kV1Subtype10LongReplyLength));
        break;
    case DemoKind::V1Subtype11:
        adaptor.attach(std::make_unique<SimV1Controller>(11, kV1Subtype11ReplyLength));
        break;
    case DemoKind::LcdBox:
        adaptor.attach(std::make_unique<SimLcdBox>());
        break;
    case DemoKind::None:
        // None attaches nothing and detaches what the adaptor had.
        adaptor.detach();
        break;
    }
}

std::span<const DemoKindName> demoKinds() {
    // The static array outlives each call, so the returned span stays valid.
    static constexpr DemoKindName kinds[] = {
        {"current", DemoKind::Current, "a current controller"},
        {"v1-10", DemoKind::V1Subtype10,
         "a first-generation controller without BEC setting: older command set, firmware as .hgm blocks"},
        {"v1-10-15", DemoKind::V1Subtype10Long, "the v1-10 controller answering with 15-byte settings"},
        {"v1-11", DemoKind::V1Subtype11,
         "a first-generation controller with BEC setting: newer command set, firmware as .xup records"},
        {"lcd", DemoKind::LcdBox, "the LCD programme box"},
        {"none", DemoKind::None, "the adaptor alone"},
    };
    return kinds;
}

std::optional<DemoKind> demoKindFromName(std::string_view name) {
    // Exact match, first entry wins; a name not in the table gives nothing.
    for (const DemoKindName& kind : demoKinds())
        if (kind.name == name)
            return kind.kind;
    return std::nullopt;
}

} // namespace tunerhub
