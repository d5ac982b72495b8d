#pragma once

// Names of the selection's component types, as shown in mode pickers.

#include <string>

class EnumNameTable;

/// The component type bits with their identifiers ("ComponentVertex") and
/// display names ("Vertex"); context "ctxSelectionMode". The bits 256, 4096
/// and 8192 have no entry.
const EnumNameTable& GetSelectionModeNameTable();

/// The translated display name of a component type bit.
std::string GetSelectionModeDisplayName(int componentType);
