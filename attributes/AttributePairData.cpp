#include "attributes/AttributePairData.h"

#include <utility>

#include "attributes/EmptyAttributeData.h"

AttributePairData::AttributePairData() = default;

AttributePairData::AttributePairData(const AttributeData& first, const AttributeData& second)
    : first_(first.Clone()), second_(second.Clone())
{
}

AttributePairData::AttributePairData(const AttributePairData& other)
    : first_(other.first_ ? other.first_->Clone() : nullptr),
      second_(other.second_ ? other.second_->Clone() : nullptr)
{
}

AttributePairData::AttributePairData(AttributePairData&& other) noexcept = default;

AttributePairData& AttributePairData::operator=(const AttributePairData& other)
{
    if (this != &other) {
        // Clone first, so a failing clone leaves this pair as it was.
        std::unique_ptr<AttributeData> first = other.first_ ? other.first_->Clone() : nullptr;
        std::unique_ptr<AttributeData> second = other.second_ ? other.second_->Clone() : nullptr;
        first_ = std::move(first);
        second_ = std::move(second);
    }
    return *this;
}

AttributePairData& AttributePairData::operator=(AttributePairData&& other) noexcept = default;

AttributePairData::~AttributePairData() = default;

const AttributeData& AttributePairData::GetFirst() const
{
    static const EmptyAttributeData S_empty;
    if (first_) {
        return *first_;
    }
    return S_empty;
}

const AttributeData& AttributePairData::GetSecond() const
{
    static const EmptyAttributeData S_empty;
    if (second_) {
        return *second_;
    }
    return S_empty;
}

void AttributePairData::SetFirst(const AttributeData& value) { first_ = value.Clone(); }
void AttributePairData::SetSecond(const AttributeData& value) { second_ = value.Clone(); }

bool AttributePairData::IsEqual(const AttributePairData& other) const
{
    if (this == &other) {
        return true;
    }
    const auto same = [](const std::unique_ptr<AttributeData>& a, const std::unique_ptr<AttributeData>& b) {
        if (!a || !b) {
            return !a && !b;
        }
        return a->IsEqual(*b);
    };
    return same(first_, other.first_) && same(second_, other.second_);
}
