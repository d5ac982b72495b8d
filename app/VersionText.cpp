#include "app/VersionText.h"

std::string FormatVersion(int first, int second, int third, int fourth)
{
    // Each part is one byte of a packed version; higher bits are dropped.
    return std::to_string(first & 0xFF) + "." + std::to_string(second & 0xFF) + "." +
           std::to_string(third & 0xFF) + "." + std::to_string(fourth & 0xFF);
}
