#pragma once

// Attribute type ids are process-local: they are handed out once per process
// and are never written to files (files name attributes by their keys).
//
// Every id is handed out in one go, the first time any id is asked for, by
// walking the attribute key catalogue in its fixed order: the model family
// (AttributeKeyCatalogue::ModelKeys) receives 0, 1, 2, ... and the analysis
// family (AnalysisKeys) 1000, 1001, ... So a declaration's id depends only on
// the catalogue, never on which declaration a program happens to use first,
// and the two families meet in one attribute set without clashing.

#include <string_view>

/// The model family's counter: its current value, then it moves on by one.
/// Starts at 0. Only the one registration walk calls it.
int NextAttributeTypeId();
/// The analysis family's counter; starts at 1000.
int NextQueryAttributeTypeId();

/// The first id of the analysis family; model ids stay below it.
inline constexpr int kFirstQueryAttributeTypeId = 1000;

/// The type id of the declaration with this key, or -1 when the catalogue
/// has no such key. Keys compare exactly (letter case included). Thread-safe.
int FindAttributeTypeId(std::string_view key);
/// Same, but throws zr::Exception naming the key when it is not catalogued.
int AttributeTypeIdOfKey(std::string_view key);
