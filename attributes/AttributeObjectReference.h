#pragma once

#include <compare>

#include "core/GlobalID.h"

/// One project object that an attribute value names: the object's identifier
/// and where in the value it sits (-1 for the whole value, else the position
/// of the identifier in a list).
struct AttributeObjectReference {
    qx::GlobalID id;
    int index = -1;

    friend bool operator==(const AttributeObjectReference&, const AttributeObjectReference&) = default;
};
