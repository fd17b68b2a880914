// A number that depends only on the IDENTIFY data of the first hard disk.
#pragma once

#include "platform/bytes.h"

namespace corl {

// The machine, as far as the readers need it.
class DiskDevices {
public:
    virtual ~DiskDevices() = default;

    // Opens the device and sends it one control code. The input may be the start of the output.
    virtual bool Control(const char* device, std::uint32_t code, ByteView input, std::span<std::uint8_t> output) = 0;

    virtual bool AllowsPortAccess() = 0;
    virtual std::uint8_t InByte(std::uint16_t port) = 0;
    virtual std::uint16_t InWord(std::uint16_t port) = 0;
    virtual void OutByte(std::uint16_t port, std::uint8_t value) = 0;
};

// Tries SMART, the SCSI miniport and the IDE ports in turn; 0 when none of them works.
std::uint32_t ReadDiskIdentity(DiskDevices& devices);

}  // namespace corl
