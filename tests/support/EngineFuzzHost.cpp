#include "support/EngineFuzzHost.h"

#include "core/files/FirmwareImage.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace tunerhub {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A keyed block image of 1500 bytes: two full blocks and a shorter last one.
std::string blockImageFile() {
    std::string bytes(1500, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(i * 7) ^ kImageKey);
    return bytes;
}

// Two records of 10 and 20 bytes as hexadecimal text.
std::string recordImageFile() {
    static const char* kDigits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t record : {10u, 20u}) {
        std::uint8_t bytes[22] = {0, static_cast<std::uint8_t>(record)};
        for (std::size_t i = 0; i < record; ++i)
            bytes[2 + i] = static_cast<std::uint8_t>(i * 13);
        for (std::size_t i = 0; i < record + 2; ++i) {
            text += kDigits[bytes[i] >> 4];
            text += kDigits[bytes[i] & 0x0F];
        }
    }
    return text;
}

class ImageFolder {
public:
    ImageFolder()
        : m_path(std::filesystem::temp_directory_path() / ("tunerhub-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_path);
        writeFile(m_path / "image.xut", blockImageFile());
        writeFile(m_path / "image.hgm", blockImageFile());
        writeFile(m_path / "image.xup", recordImageFile());
    }
    ~ImageFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

const std::filesystem::path& EngineFuzzHost::imageFolder() {
    static const ImageFolder folder;
    return folder.path();
}

std::optional<std::string> EngineFuzzHost::chooseFirmwareFile(FirmwareKind kind) {
    RecordingHost::chooseFirmwareFile(kind);
    switch (kind) {
    case FirmwareKind::Xut:
        return (imageFolder() / "image.xut").string();
    case FirmwareKind::Hgm:
        return (imageFolder() / "image.hgm").string();
    case FirmwareKind::Xup:
        break;
    }
    return (imageFolder() / "image.xup").string();
}

} // namespace tunerhub
