#pragma once

#include <unordered_set>

#include "model/objects/ObjectFilter.h"

/// Accepts the objects whose table index is in a fixed set.
class IsObjectWithID : public ObjectFilter {
public:
    explicit IsObjectWithID(std::unordered_set<int> indexes);

    /// False for null.
    bool IncludeObject(const SimObject* object) const override;
    bool Contains(int index) const { return indexes_.count(index) != 0; }

private:
    std::unordered_set<int> indexes_;
};
