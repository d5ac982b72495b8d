#pragma once

#include <vector>

#include "attributes/AttributeData.h"

/// A value kind holding a list of T. Supplies comparison (same data type, same
/// length, elements equal position by position), emptiness and the element
/// count. Concrete kinds supply the data type, Clone, Copy, the list views of
/// their element kind, text and XML.
template <typename T>
class VectorAttributeData : public AttributeData {
public:
    using ElementType = T;

    VectorAttributeData() = default;
    explicit VectorAttributeData(std::vector<T> list) : list_(std::move(list)) {}

    const std::vector<T>& GetList() const { return list_; }
    void SetList(std::vector<T> list) { list_ = std::move(list); }

    bool IsEqual(const AttributeData& other) const override
    {
        if (&other == this) {
            return true;
        }
        if (other.GetDataType() != GetDataType()) {
            return false;
        }
        const auto* same = dynamic_cast<const VectorAttributeData*>(&other);
        if (same == nullptr || same->list_.size() != list_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (!ElementsEqual(list_[i], same->list_[i])) {
                return false;
            }
        }
        return true;
    }
    bool IsValid() const override { return true; }
    bool IsEmpty() const override { return list_.empty(); }
    unsigned GetElementCount() const override { return static_cast<unsigned>(list_.size()); }
    bool IsList() const override { return true; }

protected:
    VectorAttributeData(const VectorAttributeData&) = default;
    VectorAttributeData& operator=(const VectorAttributeData&) = default;

    /// Exact by default; kinds with a tolerance replace it.
    virtual bool ElementsEqual(const T& a, const T& b) const { return a == b; }

    std::vector<T> list_;
};
