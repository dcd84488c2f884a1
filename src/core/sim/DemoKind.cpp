#include "core/sim/DemoKind.h"

#include "core/sim/SimCurrentController.h"
#include "core/sim/SimLcdBox.h"
#include "core/sim/SimV1Controller.h"

#include <memory>

namespace tunerhub {

void attachDemoDevice(SimulatedAdaptor& adaptor, DemoDevice device) {
    switch (device) {
    case DemoDevice::Current:
        adaptor.attach(std::make_unique<SimCurrentController>());
        break;
    case DemoDevice::V1Subtype10:
        adaptor.attach(std::make_unique<SimV1Controller>(10, kV1Subtype10ReplyLength));
        break;
    case DemoDevice::V1Subtype11:
        adaptor.attach(std::make_unique<SimV1Controller>(11, kV1Subtype11ReplyLength));
        break;
    case DemoDevice::LcdBox:
        adaptor.attach(std::make_unique<SimLcdBox>());
        break;
    case DemoDevice::None:
        adaptor.detach();
        break;
    }
}

std::optional<DemoDevice> demoDeviceFromName(std::string_view name) {
    if (name == "current")
        return DemoDevice::Current;
    if (name == "v1-10")
        return DemoDevice::V1Subtype10;
    if (name == "v1-11")
        return DemoDevice::V1Subtype11;
    if (name == "lcd")
        return DemoDevice::LcdBox;
    if (name == "none")
        return DemoDevice::None;
    return std::nullopt;
}

} // namespace tunerhub
