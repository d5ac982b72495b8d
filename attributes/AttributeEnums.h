#pragma once

#include <cstdint>

/// Carries the flag bits of an attribute's flag word. Bits not named here
/// (0x8, 0x10, 0x80, 0x100, 0x200) belong to the declaring objects: the
/// attribute keeps, copies and compares them without reading them.
class AttributeEnums {
public:
    enum Flags : std::uint32_t {
        /// Neither written to nor read from project XML.
        NotSaved = 0x0002,
        /// Skipped when two attribute sets are compared.
        NotCompared = 0x0004,
        /// Skipped by validation.
        NotValidated = 0x0020,
        /// An empty value is acceptable.
        EmptyAllowed = 0x0040,
        /// Resetting the attribute first updates every geometry component.
        ResetsComponents = 0x1000,
        /// Never reset to the default (file reads, object resets, new defaults).
        KeepOnReset = 0x2000,
    };
};
