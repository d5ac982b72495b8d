#pragma once

// Object identifiers read back from attribute and XML texts.

#include <string_view>
#include <vector>

#include "core/GlobalID.h"

/// The identifier written in the text: 32 hexadecimal digits of either case,
/// plain or in the 8-4-4-4-12 form with hyphens, optionally in braces, with
/// blanks (spaces) at both ends ignored. `defaultId` for an empty or blank text
/// and for any text that does not read as an identifier; never throws.
qx::GlobalID ParseGlobalID(std::string_view text, const qx::GlobalID& defaultId);

/// Appends every identifier of a list text to `list` (not cleared first). Items
/// are split at `separator` outside nested brackets; one bracket pair that
/// encloses the whole list is dropped ("[a,b]" and "a,b" give the same two
/// items). Each item is read by ParseGlobalID, so an empty or unreadable item
/// appends `defaultId`. An empty text and "[]" append nothing.
void ParseGlobalIDList(std::string_view text, char separator, const qx::GlobalID& defaultId,
                       std::vector<qx::GlobalID>& list);
