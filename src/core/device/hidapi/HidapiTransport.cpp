#include "core/device/hidapi/HidapiTransport.h"

#include "core/device/hidapi/HidapiConnection.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <cwchar>

namespace tunerhub {

namespace {

// hidapi's texts are wide strings; the program's are UTF-8.
std::string narrow(const wchar_t* text) {
    std::mbstate_t state{};
    const wchar_t* source = text;
    const std::size_t length = std::wcsrtombs(nullptr, &source, 0, &state);
    if (length == static_cast<std::size_t>(-1)) {
        std::string ascii;
        for (; *text; ++text)
            ascii += (*text > 0 && *text < 0x80) ? static_cast<char>(*text) : '?';
        return ascii;
    }
    std::string out(length, '\0');
    source = text;
    state = {};
    std::wcsrtombs(out.data(), &source, length, &state);
    return out;
}

} // namespace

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
        if (!info->path)
            continue;
        // A device with several top-level collections may be listed once per collection under
        // the same path; it is still one device.
        bool listed = false;
        for (const HidDeviceInfo& device : devices)
            listed = listed || device.path == info->path;
        if (!listed)
            devices.push_back({info->path, info->vendor_id, info->product_id});
    }
    hid_free_enumeration(list);
    return devices;
}

std::unique_ptr<HidConnection> HidapiTransport::open(const std::string& path) {
    m_lastOpenError = {};
    if (!m_initialised) {
        m_lastOpenError.text = "the HID library could not be initialised";
        return nullptr;
    }
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        // The hidraw backend fails right after open() on the node, so errno still says why; its
        // text says the same in words (translated, so the number decides).
        m_lastOpenError.errorNumber = errno;
        const wchar_t* reason = hid_error(nullptr);
        if (reason)
            m_lastOpenError.text = narrow(reason);
        return nullptr;
    }
    return std::make_unique<HidapiConnection>(device, path);
}

} // namespace tunerhub
