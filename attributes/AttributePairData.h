#pragma once

#include <memory>

class AttributeData;

/// Two attribute values of any kinds held as one, each possibly absent. The
/// pair owns both elements: copies clone them, moves take them over.
class AttributePairData {
public:
    /// Both elements absent.
    AttributePairData();
    /// Clones of both values.
    AttributePairData(const AttributeData& first, const AttributeData& second);
    AttributePairData(const AttributePairData& other);
    AttributePairData(AttributePairData&& other) noexcept;
    AttributePairData& operator=(const AttributePairData& other);
    AttributePairData& operator=(AttributePairData&& other) noexcept;
    ~AttributePairData();

    /// The element, or a shared EmptyAttributeData when it is absent.
    const AttributeData& GetFirst() const;
    const AttributeData& GetSecond() const;

    bool HasFirst() const { return first_ != nullptr; }
    bool HasSecond() const { return second_ != nullptr; }

    /// Stores a clone of the value.
    void SetFirst(const AttributeData& value);
    void SetSecond(const AttributeData& value);

    /// Same element by element: both absent, or both present and IsEqual.
    bool IsEqual(const AttributePairData& other) const;
    friend bool operator==(const AttributePairData& a, const AttributePairData& b) { return a.IsEqual(b); }

private:
    std::unique_ptr<AttributeData> first_;
    std::unique_ptr<AttributeData> second_;
};
