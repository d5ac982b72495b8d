#pragma once

#include <cstdint>
#include <string>

/// Packs a dotted version text into four bytes, the first part in the highest
/// byte. Each part is read as an unsigned decimal number (a part that is no
/// number counts 0) and kept to its lowest 8 bits; missing parts are 0 and
/// parts after the fourth are ignored. Never fails.
std::uint32_t PackVersionText(const std::string& versionText);
