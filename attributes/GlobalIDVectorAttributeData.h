#pragma once

#include "attributes/VectorAttributeData.h"

/// A list of references to project objects (data type 20). Reports one object
/// reference per element (nil ones included) at the element's position.
class GlobalIDVectorAttributeData : public VectorAttributeData<qx::GlobalID> {
public:
    GlobalIDVectorAttributeData() = default;
    explicit GlobalIDVectorAttributeData(std::vector<qx::GlobalID> values);
    GlobalIDVectorAttributeData(const GlobalIDVectorAttributeData&) = default;
    ~GlobalIDVectorAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetVectorGlobalIDCopy().
    void Copy(const AttributeData& source) override;
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    bool HoldsObjectReferences() const override;
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// One position: erases that element when it holds `id`. Several: each
    /// position holding `id` becomes nil, then every nil element is removed.
    /// No positions: nothing. Positions outside the list are skipped.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    /// For each identifier, its positions holding it become nil; then every
    /// nil element is removed.
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    std::string GetString() const override;
    /// Empties the list, then reads the identifiers (unreadable ones give nil).
    void SetString(const std::string& value) override;

    const std::vector<qx::GlobalID>& GetVectorGlobalIDRef() const override;
    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override;
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override;
    void SetVectorGlobalID(const std::vector<qx::GlobalID>& value) override;

    /// The identifiers in order, each weighted 1/n.
    WeightedGlobalIDVector GetWeightedGlobalIDVector() const override;
    /// Keeps the identifiers, drops the weights.
    void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) override;
};
