#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Longest result of SanitizeFileName in bytes; it leaves room below the
/// 255-byte file-name limit for a suffix or an extension that callers add.
inline constexpr std::size_t kMaxSanitizedFileNameBytes = 200;

/// Turns a name from a project or a caller (object, profile, run, preset or
/// script name) into one file-name component that stays inside the folder it is
/// joined to. The result is never empty, ".", or "..", and holds no "/", "\",
/// NUL, control bytes or invalid UTF-8 (each such byte becomes "_"). Names made
/// only of dots have their dots replaced by "_". Long names are cut to maxBytes
/// (at least 1) at a character boundary. Ordinary names pass unchanged.
std::string SanitizeFileName(std::string_view name,
                             std::size_t maxBytes = kMaxSanitizedFileNameBytes);
