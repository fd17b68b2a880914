#include "commands/disk_identity.h"

#include <algorithm>
#include <numeric>

#include "frame/command.h"
#include "platform/handles.h"

namespace corl {
namespace {

using IdentifyData = std::array<std::uint16_t, 256>;
enum IdentifyWord {
    kCylinders = 1,
    kHeads = 3,
    kSectors = 6,
    kSerial = 10,
    kSerialEnd = 20,
    kBufferSize = 21,
    kFirmware = 23,
    kModel = 27,
    kModelEnd = 47
};
constexpr std::uint8_t kIdentify = 0xEC, kIdentifyPacket = 0xA1, kMasterDrive = 0xA0;

struct DriveCommand {
    std::uint32_t bufferSize = 0;
    std::uint8_t features = 0, sectorCount = 0, sectorNumber = 0, cylinder[2] = {}, driveHead = 0, command = kIdentify;
    std::uint8_t driveNumberAndReserved[21] = {};
};
static_assert(sizeof(DriveCommand) == 32);

struct MiniportRequest {
    std::uint32_t headSize = 28;
    char signature[8] = {'S', 'C', 'S', 'I', 'D', 'I', 'S', 'K'};
    std::uint32_t timeOut = 10000, identifyCode = 0x1B0501, returnCode = 0, length = 529;
    DriveCommand command;
};
static_assert(sizeof(MiniportRequest) == 60);

constexpr std::size_t kReplyHeadSize = 16;

std::uint32_t Identity(const IdentifyData& words) {
    const auto sum = [&](int first, int end) { return std::accumulate(&words[first], &words[end], 0u); };
    const std::uint32_t geometry = words[kBufferSize] + words[kCylinders] + words[kHeads] + words[kSectors];
    return sum(kSerial, kSerialEnd) + sum(kFirmware, kModelEnd) + (geometry << 16);
}

std::uint32_t ThroughSmart(DiskDevices& devices) {
    constexpr const char* kDrive = R"(\\.\PhysicalDrive0)";
    constexpr std::uint32_t kGetVersion = 0x74080, kReceiveData = 0x7C088, kDeviceMapOffset = 3, kPacketDevice = 0x10;
    std::uint8_t version[24] = {}, reply[kReplyHeadSize + sizeof(IdentifyData)] = {};
    if (!devices.Control(kDrive, kGetVersion, {}, version) || version[kDeviceMapOffset] == 0) return 0;
    const DriveCommand command{.bufferSize = sizeof(IdentifyData),
                               .sectorCount = 1,
                               .sectorNumber = 1,
                               .driveHead = kMasterDrive,
                               .command = version[kDeviceMapOffset] & kPacketDevice ? kIdentifyPacket : kIdentify};
    if (!devices.Control(kDrive, kReceiveData, BytesOf(command), reply)) return 0;
    return Identity(LoadAs<IdentifyData>(reply + kReplyHeadSize));
}

std::uint32_t ThroughMiniport(DiskDevices& devices) {
    constexpr std::uint32_t kMiniportControl = 0x4D008;
    constexpr MiniportRequest kRequest;
    std::uint8_t buffer[kRequest.headSize + kRequest.length] = {};
    StoreAs(buffer, kRequest);
    if (!devices.Control(R"(\\.\Scsi0:)", kMiniportControl, ByteView(buffer, sizeof kRequest), buffer)) return 0;
    const auto words = LoadAs<IdentifyData>(buffer + kRequest.headSize + kReplyHeadSize);
    return LOBYTE(words[kModel]) ? Identity(words) : 0;
}

enum Port : std::uint16_t { kData = 0x1F0, kFeatures, kDriveSelect = 0x1F6, kStatusAndCommand, kDeviceControl = 0x3F6 };
enum Status : std::uint8_t { kDataRequest = 0x08, kReady = 0x40, kBusy = 0x80 };

// Waits until the drive is not busy and shows the wanted bits.
bool AwaitStatus(DiskDevices& devices, std::uint8_t wanted) {
    constexpr int kMaxPolls = 0xF000;
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        if ((devices.InByte(kStatusAndCommand) & (kBusy | wanted)) == wanted) return true;
    }
    return false;
}

std::uint32_t ThroughPorts(DiskDevices& devices) {
    if (!devices.AllowsPortAccess()) return 0;
    devices.OutByte(kDriveSelect, kMasterDrive);
    if (!AwaitStatus(devices, 0)) return 0;
    devices.OutByte(kDeviceControl, 0);
    for (std::uint16_t port = kFeatures; port < kDriveSelect; ++port) devices.OutByte(port, 0);
    if (!AwaitStatus(devices, kReady)) return 0;
    devices.OutByte(kStatusAndCommand, kIdentify);
    if (!AwaitStatus(devices, kDataRequest)) return 0;
    IdentifyData words;
    for (std::uint16_t& word : words) word = devices.InWord(kData);
    devices.InByte(kStatusAndCommand);
    return std::count(&words[0], &words[kFirmware], 0) < kFirmware ? Identity(words) : 0;
}

class MachineDevices : public DiskDevices {
    bool Control(const char* device, std::uint32_t code, ByteView input, std::span<std::uint8_t> output) override {
        const KernelHandle handle(CreateFileA(device, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD size;
        return handle && DeviceIoControl(handle, code, const_cast<std::uint8_t*>(input.data()), input.size(),
                                         output.data(), output.size(), &size, nullptr);
    }

    bool AllowsPortAccess() override {
        OSVERSIONINFOA version{};
        version.dwOSVersionInfoSize = sizeof version;
        return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    }

    std::uint8_t InByte(std::uint16_t port) override { return In<std::uint8_t>(port); }
    std::uint16_t InWord(std::uint16_t port) override { return In<std::uint16_t>(port); }
    void OutByte(std::uint16_t port, std::uint8_t value) override {
        asm volatile("out %0, %1" : : "a"(value), "d"(port));
    }

    template <class T>
    static T In(std::uint16_t port) {
        T value;
        asm volatile("in %1, %0" : "=a"(value) : "d"(port));
        return value;
    }
};

int MachineIdentity() {
    MachineDevices devices;
    return ReadDiskIdentity(devices);
}

const CommandSet kCommands{Category::Other,
                           {{433, "取硬盘特征字", "GetHDiskCode", "返回只与第一块硬盘有关的整数，读不到时返回 0。",
                             Implemented<MachineIdentity>}}};

}  // namespace

std::uint32_t ReadDiskIdentity(DiskDevices& devices) {
    for (const auto reader : {ThroughSmart, ThroughMiniport, ThroughPorts}) {
        if (const std::uint32_t identity = reader(devices)) return identity;
    }
    return 0;
}

}  // namespace corl
