#pragma once

#include <unordered_set>

#include "model/objects/ObjectFilter.h"

/// Accepts the objects whose table index is not in a fixed set.
class IsObjectWithoutID : public ObjectFilter {
public:
    explicit IsObjectWithoutID(std::unordered_set<int> indexes);

    /// False for null.
    bool IncludeObject(const SimObject* object) const override;

private:
    std::unordered_set<int> indexes_;
};
