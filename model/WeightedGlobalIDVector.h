#pragma once

#include <vector>

#include "core/GlobalID.h"

/// A list of object identifiers with one weight each, such as the targets of a
/// weighted choice. Identifier sets read only the identifiers.
class WeightedGlobalIDVector {
public:
    /// No entries, weighting kind 0.
    WeightedGlobalIDVector() = default;
    /// Throws zr::Exception when the lists differ in length.
    WeightedGlobalIDVector(std::vector<qx::GlobalID> ids, std::vector<double> weights);

    const std::vector<qx::GlobalID>& GetGlobalIDs() const { return ids_; }
    const std::vector<double>& GetWeights() const { return weights_; }
    int GetWeightingType() const { return weightingType_; }
    std::size_t Size() const { return ids_.size(); }
    bool IsEmpty() const { return ids_.empty(); }

    friend bool operator==(const WeightedGlobalIDVector&, const WeightedGlobalIDVector&) = default;

private:
    int weightingType_ = 0;
    std::vector<qx::GlobalID> ids_;
    std::vector<double> weights_;
};
