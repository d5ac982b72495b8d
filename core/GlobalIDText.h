#pragma once

// The canonical text of an object identifier: 32 lower-case hexadecimal digits
// in groups of 8-4-4-4-12 joined by "-". Reading identifiers back is
// ParseGlobalID (app/IdentifierText.h).

#include <iosfwd>
#include <string>
#include <vector>

#include "core/GlobalID.h"

namespace qx {

/// Writes the canonical text; found by ToString and the list formatters.
std::ostream& operator<<(std::ostream& stream, const GlobalID& id);

/// The canonical text, e.g. "00112233-4455-6677-8899-aabbccddeeff".
std::string GlobalIDToString(const GlobalID& id);

}  // namespace qx

/// "[" identifier texts joined by `separator` "]", "[]" when empty. The
/// precision only switches the stream to fixed notation, which identifiers
/// ignore; kept so every list formatter has the same shape.
std::string FormatGlobalIDVector(const std::vector<qx::GlobalID>& ids, char separator, int precision);
/// With separator ",".
std::string FormatGlobalIDVector(const std::vector<qx::GlobalID>& ids);
