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
        adaptor.detach();
        break;
    }
}

std::optional<DemoKind> demoKindFromName(std::string_view name) {
    if (name == "current")
        return DemoKind::Current;
    if (name == "v1-10")
        return DemoKind::V1Subtype10;
    if (name == "v1-10-15")
        return DemoKind::V1Subtype10Long;
    if (name == "v1-11")
        return DemoKind::V1Subtype11;
    if (name == "lcd")
        return DemoKind::LcdBox;
    if (name == "none")
        return DemoKind::None;
    return std::nullopt;
}

} // namespace tunerhub
