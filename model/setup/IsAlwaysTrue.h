#pragma once

#include "model/objects/ObjectFilter.h"

/// Accepts every object, null included: the members of a network that
/// restricts nothing.
class IsAlwaysTrue : public ObjectFilter {
public:
    bool IncludeObject(const SimObject* object) const override;
};
