#pragma once

#include <string>
#include <vector>

#include "attributes/AttributeData.h"

/// A value kind holding one element of type T. Supplies comparison (same data
/// type and equal elements), the single-element answers and the one-element
/// list views, which go through the kind's scalar getters (GetInt, GetDouble,
/// GetString, GetGlobalID). Concrete kinds supply the data type, Clone, Copy,
/// text and XML.
template <typename T>
class SingleElementAttributeData : public AttributeData {
public:
    using ElementType = T;

    SingleElementAttributeData() : element_() {}
    explicit SingleElementAttributeData(const T& element) : element_(element) {}

    const T& GetElement() const { return element_; }
    void SetElement(const T& element) { element_ = element; }

    bool IsEqual(const AttributeData& other) const override
    {
        if (&other == this) {
            return true;
        }
        if (other.GetDataType() != GetDataType()) {
            return false;
        }
        const auto* same = dynamic_cast<const SingleElementAttributeData*>(&other);
        return same != nullptr && ElementsEqual(element_, same->element_);
    }
    bool IsValid() const override { return true; }
    bool IsEmpty() const override { return false; }
    unsigned GetElementCount() const override { return IsEmpty() ? 0u : 1u; }
    bool IsSingleElement() const override { return true; }

    void GetVectorInt(std::vector<int>& out) const override { out.push_back(GetInt()); }
    std::vector<int> GetVectorIntCopy() const override { return {GetInt()}; }
    void GetVectorDouble(std::vector<double>& out) const override { out.push_back(GetDouble()); }
    std::vector<double> GetVectorDoubleCopy() const override { return {GetDouble()}; }
    void GetVectorString(std::vector<std::string>& out) const override { out.push_back(GetString()); }
    std::vector<std::string> GetVectorStringCopy() const override { return {GetString()}; }
    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override { out.push_back(GetGlobalID()); }
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override { return {GetGlobalID()}; }

protected:
    SingleElementAttributeData(const SingleElementAttributeData&) = default;
    SingleElementAttributeData& operator=(const SingleElementAttributeData&) = default;

    /// Exact by default; kinds with a tolerance replace it.
    virtual bool ElementsEqual(const T& a, const T& b) const { return a == b; }

    T element_;
};
