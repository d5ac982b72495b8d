#pragma once

// The one table of attribute data types: number <-> identifier <-> display
// name. Numbers are process-local; files and dumps use the identifiers.
//
// Lookups go through the EnumNameTable itself:
//   GetDataTypeNames().ValueFromIdentifier("DataTypeInt")  -> 2 (0 when unknown)
//   GetDataTypeNames().IdentifierFromValue(2)               -> "DataTypeInt" ("" when unknown)
//   TranslateEnumName(GetDataTypeNames(), 2)                 -> "Integer", translated in "ctxDataType"

#include <string>

#include "core/EnumNameTable.h"

/// The data-type table, filled on first use with the 25 built-in types (0 to 24)
/// and the 19 value kinds registered from outside the attribute core (25 to 43,
/// in one fixed order), plus every type added since by GetOrAddDataType.
/// Lives until unload.
/// Read from any thread once start-up registration is over.
const EnumNameTable& GetDataTypeNames();

/// The number of `identifier`; when the table does not have it yet, adds it
/// with the next free number (44, 45, ... in call order) and `displayName`.
/// For an identifier already present the display name given is ignored.
/// Meant for start-up registration of value kinds. Throws zr::Exception for an
/// empty identifier, which must keep meaning "Unknown".
unsigned GetOrAddDataType(const std::string& identifier, const std::string& displayName);
/// Same, with the display name as a plain character text (null reads as "").
unsigned GetOrAddDataType(const std::string& identifier, const char* displayName);
