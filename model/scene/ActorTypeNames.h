#pragma once

#include <string>

class EnumNameTable;

/// The actor type name table: identifiers ("RegionActor") are the sub-type
/// names of actors in project files; display names ("Volume") translate in
/// "ctxDefault". 27 rows in listing order; built once, safe against
/// concurrent first use.
const EnumNameTable& GetActorTypeNameTable();
/// The translated display name; the table's default text for an unknown type.
std::string GetActorTypeDisplayName(int actorType);
/// The identifier (the table's default for an unknown type) and the
/// translated display name.
void GetActorTypeNames(int actorType, std::string& identifier, std::string& displayName);
