#pragma once

// Reading a value by attribute type id where the attribute may be missing.

class AttributeData;
class AttributeSet;

/// The current value of the attribute with type id `typeId` in `attributes`,
/// or a shared EmptyAttributeData when the set has no such attribute, so that
/// the typed getters read the type defaults (GetInt() 0, ...). The project's
/// settings accessors read through it with the settings object's set. The
/// reference is valid while the attribute keeps its value.
const AttributeData& GetAttributeDataOrEmpty(const AttributeSet& attributes, int typeId);
