#pragma once

#include <string>

#include "model/objects/SimObjectType.h"

class EnumNameTable;
namespace zr {
class Log;
}

/// The kind name table: identifiers ("AgentAction") are stored in files and
/// parsed exactly; display names ("Action") are translated in "ctxDefault".
const EnumNameTable& GetObjectTypeNameTable();

/// Translated display name of a kind; the translation of "Undefined" when unlisted.
std::string GetObjectTypeName(int kind);
/// Untranslated identifier of a kind; "<unknown>" when unlisted.
std::string GetObjectTypeIdentifier(int kind);
/// The kind of an identifier (exact, case-sensitive); -1 when unlisted. Callers
/// that must tell -1 from a listed kind ask the table's HasIdentifier first.
int GetObjectTypeFromIdentifier(const std::string& identifier);

/// Writes the kind's identifier ("AgentAction") into a log.
zr::Log& operator<<(zr::Log& log, SimObjectType kind);
