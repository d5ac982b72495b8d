#include "app/VersionText.h"

#include "core/TextConversion.h"

std::string FormatVersion(int majorPart, int minorPart, int patchPart, int buildPart)
{
    const auto lowByte = [](int part) { return static_cast<unsigned>(part) & 0xFFu; };
    return ToString(lowByte(majorPart)) + "." + ToString(lowByte(minorPart)) + "." +
           ToString(lowByte(patchPart)) + "." + ToString(lowByte(buildPart));
}
