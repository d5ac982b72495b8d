#pragma once

#include <memory>

#include "attributes/GenericPairAttributeData.h"

/// A pair whose halves start as default values of the kinds `First` and
/// `Second`, so that reading a stored pair knows what each half holds.
template <typename First, typename Second>
class PairAttributeData : public GenericPairAttributeData {
public:
    PairAttributeData() : GenericPairAttributeData(First(), Second()) {}
    PairAttributeData(const First& first, const Second& second) : GenericPairAttributeData(first, second) {}
    PairAttributeData(const PairAttributeData&) = default;
    ~PairAttributeData() override = default;

    std::unique_ptr<AttributeData> Clone() const override { return std::make_unique<PairAttributeData>(*this); }
};
