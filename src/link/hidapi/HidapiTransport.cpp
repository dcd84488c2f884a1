/*
 * Finds and opens HID devices through hidapi. The constructor records whether hid_init succeeded;
 * without it enumerate returns an empty list, open returns null and the destructor skips hid_exit.
 * An opened device is handed, with its path, to a new HidapiConnection.
 */
#include "link/hidapi/HidapiTransport.h"

#include "link/hidapi/HidapiConnection.h"

#include <hidapi/hidapi.h>

namespace tunerhub {

HidapiTransport::HidapiTransport() : m_initialised(hid_init() == 0) {}

HidapiTransport::~HidapiTransport() {
    if (m_initialised)
        hid_exit();
}

std::vector<HidDeviceInfo> HidapiTransport::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<HidDeviceInfo> devices;
    if (!m_initialised)
        return devices;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* info = list; info; info = info->next) {
        // An entry without a path could not be reopened by open(), so it is left out.
        if (!info->path)
            continue;
        // A device with several top-level collections may be listed once per collection under
        // the same path; it is still one device.
        bool listed = false;
        // The first entry for a path is kept; later entries with the same path add nothing.
        for (const HidDeviceInfo& device : devices)
            listed = listed || device.path == info->path;
        if (!listed)
            devices.push_back({info->path, info->vendor_id, info->product_id});
    }
    // The enumeration is freed only after every entry has been read.
    hid_free_enumeration(list);
    return devices;
}

std::unique_ptr<HidConnection> HidapiTransport::open(const std::string& path) {
    if (!m_initialised)
        return nullptr;
    hid_device* device = hid_open_path(path.c_str());
    if (!device)
        return nullptr;
    return std::make_unique<HidapiConnection>(device, path);
}

} // namespace tunerhub
