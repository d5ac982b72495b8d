#pragma once

#include <cstdint>
#include <string>

#include <qx/Version.h>

static_assert(QX_VERSION_MAJOR >= 0 && QX_VERSION_MAJOR <= 255 && QX_VERSION_MINOR >= 0 && QX_VERSION_MINOR <= 255 &&
                  QX_VERSION_PATCH >= 0 && QX_VERSION_PATCH <= 255 && QX_VERSION_BUILD >= 0 && QX_VERSION_BUILD <= 255,
              "each part of the version in CMakeLists.txt must fit in one byte");

/// The library's own run-time version (the build's version), packed one byte
/// per part, most significant first: 11.8.14.0 is 0x0B080E00. It is what the
/// application shows, what usage reports carry and what saved files are
/// stamped with as the version that wrote them.
inline constexpr std::uint32_t kSdkRuntimeVersion =
    (static_cast<std::uint32_t>(QX_VERSION_MAJOR) << 24) | (static_cast<std::uint32_t>(QX_VERSION_MINOR) << 16) |
    (static_cast<std::uint32_t>(QX_VERSION_PATCH) << 8) | static_cast<std::uint32_t>(QX_VERSION_BUILD);

/// The version of the project data's stored form, written as a project file's
/// ContentVersion: 11.8.11.0. Unlike the run-time version it does not follow
/// the build; it moves only when the stored form changes, together with an
/// update step for files of the older form.
inline constexpr std::uint32_t kProjectContentVersion = 0x0B080B00;

/// The dotted text of a four-part version, most significant part first. Only
/// the low 8 bits of each part count, so a packed version can be passed as
/// (v >> 24, v >> 16, v >> 8, v) without masking: 11, 8, 14, 0 give
/// "11.8.14.0", 256 gives "0", 267 gives "11".
std::string FormatVersion(int majorPart, int minorPart, int patchPart, int buildPart);

/// The dotted text of a packed version (one byte per part, most significant
/// first): 0x0B080E00 gives "11.8.14.0".
std::string FormatPackedVersion(std::uint32_t packedVersion);
