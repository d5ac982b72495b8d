#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"

/// An attribute value holding one weighted list of object references (data
/// type 21): the members of a collection, the origins and destinations of
/// events, and the like. Stored in a project file as a group of its own
/// ("GlobalIDs", "Weights", "WeightedType"); shown as text as
/// [[identifier,weight],...] without the weighting kind.
class WeightedGlobalIDVectorAttributeData : public SingleElementAttributeData<WeightedGlobalIDVector> {
public:
    WeightedGlobalIDVectorAttributeData() = default;
    explicit WeightedGlobalIDVectorAttributeData(const WeightedGlobalIDVector& value);
    WeightedGlobalIDVectorAttributeData(const WeightedGlobalIDVectorAttributeData&) = default;
    ~WeightedGlobalIDVectorAttributeData() override;

    int GetDataType() const override;
    /// WeightedGlobalIDVector::HasPositiveWeights.
    bool IsValid() const override;
    bool IsEmpty() const override;
    /// The number of identifiers.
    unsigned GetElementCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetWeightedGlobalIDVector(): an identifier list gives its
    /// identifiers weighted 1/n, an unrelated kind an empty list.
    void Copy(const AttributeData& source) override;
    bool IsList() const override;

    bool HoldsObjectReferences() const override;
    /// One reference per entry at its position.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// Removes the entries at the positions, whatever they hold.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    /// Removes the entries at every position of every list.
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// Empties the lists (the kind stays), then reads the child group `tag`.
    /// Throws zr::Exception when the group has no child `tag`; false when the
    /// child is an element.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Adds the child group `tag` holding the list.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// "[[id,0.5],[id,100]]", "[]" when empty; weights with six significant digits.
    std::string GetString() const override;
    /// Reads the text form as a WeightedNone list; an unreadable entry becomes
    /// (nil, 0) and is kept.
    void SetString(const std::string& value) override;

    const std::vector<double>& GetVectorDoubleRef() const override;
    std::vector<double> GetVectorDoubleCopy() const override;
    const std::vector<qx::GlobalID>& GetVectorGlobalIDRef() const override;
    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override;
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override;
    /// Switches the kind to WeightedNone; weights cut or padded with 0.
    void SetVectorGlobalID(const std::vector<qx::GlobalID>& value) override;
    const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const override;
    WeightedGlobalIDVector GetWeightedGlobalIDVector() const override;
    void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) override;
};
