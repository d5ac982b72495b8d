#pragma once

#include <cstdint>
#include <string>

/// The library's own run-time version, packed one byte per part, most
/// significant first: 11.8.14.0.
inline constexpr std::uint32_t kSdkRuntimeVersion = 0x0B080E00;

/// The dotted text of a four-part version, most significant part first. Only
/// the low 8 bits of each part count, so a packed version can be passed as
/// (v >> 24, v >> 16, v >> 8, v) without masking: 11, 8, 14, 0 give
/// "11.8.14.0", 256 gives "0", 267 gives "11".
std::string FormatVersion(int majorPart, int minorPart, int patchPart, int buildPart);

/// The dotted text of a packed version (one byte per part, most significant
/// first): 0x0B080E00 gives "11.8.14.0".
std::string FormatPackedVersion(std::uint32_t packedVersion);
