#include "core/VersionText.h"

#include "core/TextConversion.h"

std::string FormatVersion(int majorPart, int minorPart, int patchPart, int buildPart)
{
    const auto lowByte = [](int part) { return static_cast<unsigned>(part) & 0xFFu; };
    return ToString(lowByte(majorPart)) + "." + ToString(lowByte(minorPart)) + "." +
           ToString(lowByte(patchPart)) + "." + ToString(lowByte(buildPart));
}

std::string FormatPackedVersion(std::uint32_t packedVersion)
{
    return FormatVersion(static_cast<int>(packedVersion >> 24), static_cast<int>(packedVersion >> 16),
                         static_cast<int>(packedVersion >> 8), static_cast<int>(packedVersion));
}
