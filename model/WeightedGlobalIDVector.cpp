#include "model/WeightedGlobalIDVector.h"

#include <utility>

#include "core/Exception.h"

WeightedGlobalIDVector::WeightedGlobalIDVector(std::vector<qx::GlobalID> ids, std::vector<double> weights)
    : ids_(std::move(ids)), weights_(std::move(weights))
{
    if (ids_.size() != weights_.size()) {
        throw zr::Exception("A weighted identifier list needs exactly one weight per identifier.");
    }
}
