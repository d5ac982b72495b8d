#pragma once

#include <utility>
#include <vector>

#include "attributes/AttributePairData.h"
#include "attributes/SingleElementAttributeData.h"

/// Two values of any kinds held as one (data type 16), each half possibly
/// absent. Stored as a child group holding the groups "First" and "Second",
/// each with its half's data-type identifier under "Type" and the half under
/// "Data"; reading needs both halves present and reads "First", then "Second".
///
/// The object references of both halves are cached and rebuilt on the next
/// request after the pair changes.
class GenericPairAttributeData : public SingleElementAttributeData<AttributePairData> {
public:
    /// Both halves absent.
    GenericPairAttributeData() = default;
    /// Clones of both values.
    GenericPairAttributeData(const AttributeData& first, const AttributeData& second);
    /// Copies the pair (halves cloned); the reference cache starts empty.
    GenericPairAttributeData(const GenericPairAttributeData& other);
    ~GenericPairAttributeData() override;

    int GetDataType() const override;
    /// Both halves present and valid.
    bool IsValid() const override;
    /// A half absent or empty.
    bool IsEmpty() const override;
    /// A pair is not a single value.
    bool IsSingleElement() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes over source.GetPairRef() half by half: a present half copies the
    /// other's half (defaults when the other's is absent), an absent half
    /// becomes a clone of the other's.
    void Copy(const AttributeData& source) override;

    /// Either half refers to objects.
    bool HoldsObjectReferences() const override;
    /// The references of First, then of Second, as the halves report them.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;

    /// False for a missing group, an empty tag or a child `tag` that is not a
    /// group holding both halves.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag`; false when a half could not be written.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// "[" First's text "," Second's text "]".
    std::string GetString() const override;

    const AttributePairData& GetPairRef() const override;
    AttributePairData GetPair() const override;
    using AttributeData::SetPair;
    void SetPair(const AttributePairData& value) override;
    /// SetPair: the element setter of the base would keep stale cached
    /// references.
    void SetElement(const AttributePairData& value) { SetPair(value); }

protected:
    /// The pair changed: the reference cache is rebuilt on the next request.
    void InvalidateReferences();

private:
    /// Which half (0 First, 1 Second) reported which reference.
    mutable std::vector<std::pair<int, AttributeObjectReference>> referenceCache_;
    mutable bool referenceCacheValid_ = false;
};
