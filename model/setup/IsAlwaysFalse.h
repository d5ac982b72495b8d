#pragma once

#include "model/objects/ObjectFilter.h"

/// Accepts nothing: the members of a network whose include list names no
/// network actor.
class IsAlwaysFalse : public ObjectFilter {
public:
    bool IncludeObject(const SimObject* object) const override;
};
